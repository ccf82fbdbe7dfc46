"""KNTQ0930 under a virtual screen: opened from the production menu, Tab through its conditions in
their order, a date that is no date (2024/13/45) going back to the last whole date, F3 putting the
defaults back, and the daily production order sheet of the latest order date shown and saved as
PDF. In either work language (KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/production_report_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/production_report_panel.py
"""
import os

import gui as g
import panel_steps as steps

VI = g.VIETNAMESE
SHOT = "KNTQ0930-vi" if VI else "KNTQ0930"
SHEET = "일 생산지시서"
# the labels of the conditions Tab reaches after the date, in its order
TAB_LABELS = ["거래처명", "STYLE NO", "생산부", "작업자"]
TAB_LATER = ["사업본부", "사업부", "업체팀", "입고처", "생산과", "호기명"]


def panel(root):
    g.step("KNTQ0930: opened from the production menu, Tab through the conditions in their order")
    steps.open_panel(root, "KNTQ0930")
    g.shot(SHOT + "-open")
    # the grouping list between the two runs, then the organisation band
    print("ok  Tab through", steps.tab_walk(root, TAB_LABELS, 1, TAB_LATER), "conditions in order")
    g.dismiss(root)


def bad_date_and_reset(root):
    steps.bad_date_and_reset(root, "KNTQ0930")


def sheet(root):
    day = g.one("SELECT MAX(REPLACE(ORDER_DATE, '-', '/')) FROM MK_DAY_ORDER")
    day = str(day).strip().replace("-", "/")[:10]
    g.step(f"KNTQ0930: the order sheet of {day} shown and saved as PDF")
    steps.report_date(root, day)
    g.press(g.need(root, contains=SHEET, role="push button", cells=False))
    print("ok  the order sheet:", g.viewer_pages(root, timeout=90))
    g.shot(SHOT + "-KNTR0305")
    g.viewer_save_pdf(root, os.environ.get("KNT_GUI_PDF") or os.path.join(g.SHOTS, SHOT + "-KNTR0305.pdf"), timeout=30)
    g.dismiss(root)


if __name__ == "__main__":
    g.main([panel, bad_date_and_reset, sheet])
