"""KNTQ0976 under a virtual screen: opened from the deposit menu, Tab through its conditions, a date
that is none refused by a report button, the organisation lists following the demo's largest
customer, and its receivables item by item shown in the viewer. In either work language
(KNT_GUI_LANG=1: Vietnamese menus and standard messages).

    tests/gui/run.sh build tests/gui/deposit_report_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/deposit_report_panel.py
"""
import os

import gui as g

VI = g.VIETNAMESE
MENU = "QL tien den" if VI else "입금관리"
ENTRY = "In tinh hinh thuc hien tien den" if VI else "입금 진행현황 출력물 버튼"
SHOT = "KNTQ0976-vi" if VI else "KNTQ0976"


def box_after(root, caption, dx=30):
    lab = g.need(root, name=caption)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)


def typed(text):
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(text.replace("/", ""))


def dismiss(root):
    g.dismiss(root)


def panel(root):
    g.step("KNTQ0976: opened, Tab through the conditions, a date that is none refused")
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0976")
    g.shot(SHOT + "-open")
    box_after(root, "조회일자")
    for _ in range(8):
        g.key("Tab")
    g.shot(SHOT + "-tabbed")
    box_after(root, "조회일자")
    typed("2026/13/45")
    g.key("Tab")
    dismiss(root)
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.press(g.need(root, contains="입금 및 미입금 현황"))
    # the date box itself may already have refused the text; either way the button stops
    words = g.answer(root, "", expect="조회")
    print("ok  refused:", (words or "").strip()[:40])
    g.check("nothing logged", g.one("SELECT COUNT(*) FROM MK_PRT_USE"), before)


def receivables(root):
    code, name = g.sql("SELECT A.COM_CODE, C.SNAME FROM MK_MONTH_ASK A JOIN TSL15 C ON C.CODE = A.COM_CODE WHERE C.SELL_COM = 'Y' "
                       "AND C.TRANS_GUBUN = 'Y' GROUP BY A.COM_CODE, C.SNAME ORDER BY SUM(A.ASK_MONEY) DESC")[0]
    g.step(f"KNTQ0976: {name} ({code}): its headquarters listed, its receivables item by item in the viewer")
    box_after(root, "조회일자")
    typed(os.environ.get("KNT_TODAY", "2026-12-18").replace("-", "/"))
    box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    heads = g.sql("SELECT COUNT(*) FROM TSL154 WHERE CUST_CODE = ?", code)[0][0]
    box_after(root, "사업본부")
    g.shot(SHOT + "-headquarters")
    g.key("Escape")
    print(f"ok  {heads} headquarters of {code} in the list")
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.press(g.need(root, contains="미수금 관리 현황"))
    pages = g.report_viewer(root, SHOT + "-receivables")
    dismiss(root)
    print("ok  the receivables in the viewer:", pages)
    g.check("logged once", g.one("SELECT COUNT(*) FROM MK_PRT_USE"), before + 1)


if __name__ == "__main__":
    g.main([panel, receivables])
