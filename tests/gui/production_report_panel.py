"""KNTQ0930 under a virtual screen: opened from the production menu, Tab through its conditions in
their order, a date that is no date (2024/13/45) going back to the last whole date, F3 putting the
defaults back, and the daily production order sheet of the latest order date shown and saved as
PDF. In either work language (KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/production_report_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/production_report_panel.py
"""
import os

import gui as g

VI = g.VIETNAMESE
MENU = "QL san xuat" if VI else "생산관리"
ENTRY = "In tinh hinh thuc hien san xuat" if VI else "생산 진행현황 출력물 버튼"
SHOT = "KNTQ0930-vi" if VI else "KNTQ0930"
SHEET = "일 생산지시서"
# the labels of the conditions Tab reaches after the date, in its order
TAB_LABELS = ["거래처명", "STYLE NO", "생산부", "작업자"]
TAB_LATER = ["사업본부", "사업부", "업체팀", "입고처", "생산과", "호기명"]


def typed(text):
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(text.replace("/", ""))


def date_text(root):
    return g.text_of(g.focused(root)).strip()


def panel(root):
    g.step("KNTQ0930: opened from the production menu, Tab through the conditions in their order")
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0930")
    g.shot(SHOT + "-open")
    g.right_of(root, "조회일자", dx=30, role="label")
    for caption in TAB_LABELS:
        g.key("Tab")
        g.settle()
        g.focus_right_of(root, caption)
    # the grouping list, then the organisation band
    g.key("Tab")
    for caption in TAB_LATER:
        g.key("Tab")
        g.settle()
        g.focus_right_of(root, caption)
    print("ok  Tab through", len(TAB_LABELS) + len(TAB_LATER), "conditions in order")
    g.dismiss(root)


def bad_date_and_reset(root):
    g.step("KNTQ0930: 2024/13/45 goes back to the last whole date; F3 puts the defaults back")
    g.right_of(root, "조회일자", dx=30, role="label")
    before = date_text(root)
    # typed over the whole date (emptying it first would make the empty text the last whole one)
    g.key("ctrl+a")
    g.typ("20241345")
    g.key("Tab")
    shown, ok, words = g.box(root)
    title = (shown.name or "").strip()
    print("ok  refused:", title, "|", words.strip()[:50])
    g.press(ok)
    g.closed(shown, what="the date's message box")
    g.right_of(root, "조회일자", dx=30, role="label")
    g.check("the date after 2024/13/45", date_text(root), before)
    g.right_of(root, "STYLE NO", dx=30, role="label")
    g.typ("ZZ-1")
    g.key("F3")
    g.settle()
    g.right_of(root, "STYLE NO", dx=30, role="label")
    g.check("the style after F3", date_text(root), "")
    print("ok  bad date and F3")


def sheet(root):
    day = g.one("SELECT MAX(REPLACE(ORDER_DATE, '-', '/')) FROM MK_DAY_ORDER")
    day = str(day).strip().replace("-", "/")[:10]
    g.step(f"KNTQ0930: the order sheet of {day} shown and saved as PDF")
    g.right_of(root, "조회일자", dx=30, role="label")
    typed(day)
    g.key("Tab")
    g.dismiss(root)
    g.press(g.need(root, contains=SHEET, role="push button", cells=False))
    print("ok  the order sheet:", g.viewer_pages(root, timeout=90))
    g.shot(SHOT + "-KNTR0305")
    g.viewer_save_pdf(root, os.environ.get("KNT_GUI_PDF") or os.path.join(g.SHOTS, SHOT + "-KNTR0305.pdf"), timeout=30)
    g.dismiss(root)


if __name__ == "__main__":
    g.main([panel, bad_date_and_reset, sheet])
