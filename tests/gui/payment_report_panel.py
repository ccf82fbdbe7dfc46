"""KNTQ0980 under a virtual screen: opened from the payment menu, Tab through its conditions, a
date that is none refused by the report button, the organisation lists following a demo customer,
and the payment statement of the demo's subcontractor that is owed the most, shown in the viewer
and saved as PDF (KNT_GUI_PDF names the file). In either work language (KNT_GUI_LANG=1: Vietnamese
menus and standard messages).

    tests/gui/run.sh build tests/gui/payment_report_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/payment_report_panel.py
"""
import os

import gui as g
from deposit_report_panel import box_after, dismiss, typed  # the same box helpers

VI = g.VIETNAMESE
MENU = "Quan ly thanh toan" if VI else "지급관리"
ENTRY = "Truy xuat tinh hinh thanh toan" if VI else "지급 진행현황 출력물 버튼"
SHOT = "KNTQ0980-vi" if VI else "KNTQ0980"
DAY = os.environ.get("KNT_TODAY", "2026-12-18").replace("-", "/")


def panel(root):
    g.step("KNTQ0980: opened, Tab through the conditions, a date that is none refused")
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0980")
    g.shot(SHOT + "-open")
    box_after(root, "조회일자")
    stops = g.tab_stops(root, 6)
    for s in stops:
        print("    tab:", s)
    if any(s is None for s in stops):
        raise g.Failed("Tab left the panel")
    # date, customer, style, "전체", the subcontractor: the subcontractor box is on the third row
    if not stops[3][2] > stops[0][2]:
        raise g.Failed("Tab does not go from the style row down to the subcontractor")
    g.shot(SHOT + "-tabbed")
    box_after(root, "조회일자")
    typed("2026/13/45")
    g.key("Tab")
    dismiss(root)
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.press(g.need(root, contains="지급금내역서"))
    words = g.answer(root, "", expect="조회")
    print("ok  refused:", (words or "").strip()[:40])
    g.check("nothing logged", g.one("SELECT COUNT(*) FROM MK_PRT_USE"), before)


def organisation(root):
    code, name = g.sql("SELECT A.COM_CODE, C.SNAME FROM MK_SUBCON_ASK A JOIN TSL15 C ON C.CODE = A.COM_CODE WHERE C.SELL_COM = 'Y' "
                       "AND C.TRANS_GUBUN = 'Y' AND EXISTS (SELECT 1 FROM TSL154 D WHERE D.CUST_CODE = A.COM_CODE) "
                       "GROUP BY A.COM_CODE, C.SNAME ORDER BY SUM(A.ASK_MONEY) DESC")[0]
    heads = g.sql("SELECT COUNT(*) FROM TSL154 WHERE CUST_CODE = ?", code)[0][0]
    g.step(f"KNTQ0980: {name} ({code}), the customer with headquarters that subcontracts the most: its {heads} listed")
    box_after(root, "조회일자")
    typed(DAY)
    box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    box_after(root, "사업본부")
    g.shot(SHOT + "-headquarters")
    g.key("Escape")
    # the customer emptied: the lists go with it, and the statement of every subcontractor needs none
    box_after(root, "거래처명")
    g.key("ctrl+a")
    g.key("BackSpace")
    g.key("Tab")


def statement(root):
    # the subcontractor owed the most for its knitting runs (the work kind "본작업" of the panel)
    code, name, owed = g.sql("SELECT A.SUB_COM, K.SNAME, SUM(A.ASK_MONEY + A.ASK_TAX) - IFNULL((SELECT SUM(P.PAY_MONEY + P.PAY_TAX "
                             "+ P.CLAIM_MONEY + P.CLAIM_TAX) FROM MK_PAY_WS P WHERE P.SUB_COM = A.SUB_COM AND P.PAPER_NO = '' "
                             "AND P.PAY_DATE <= ? AND P.YYYYMM <= ?), 0) AS OWED FROM MK_SUBCON_ASK A JOIN TSL15 K ON K.CODE = A.SUB_COM "
                             "WHERE A.YYYYMM <= ? AND A.PAPER_NO = '' GROUP BY A.SUB_COM, K.SNAME ORDER BY OWED DESC, 1",
                             DAY, DAY[:7], DAY[:7])[0]
    g.step(f"KNTQ0980: the statement of {name} ({code}) at {DAY}, unpaid {owed:,}")
    # clicked as a user does: the accessible toggle would tick the box without its click
    g.click(g.need(root, name="외주처기준"))
    g.click(g.need(root, name="업체별"))
    box_after(root, "외주처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    g.shot(SHOT + "-conditions")
    g.press(g.need(root, contains="외주처 지급금내역서"))
    print("ok  the statement in the viewer:", g.viewer_pages(root, timeout=20))
    g.shot(SHOT + "-statement")
    # the whole width of the page, to see the unpaid column beside the billed one
    zoom = g.find(root, name="150%", timeout=3)
    if zoom is not None:
        g.click(zoom)
        g.key("Home")
        g.key("Return")
        g.shot(SHOT + "-statement-width")
    pdf = os.environ.get("KNT_GUI_PDF")
    save = g.viewer_button(root, timeout=5)
    if pdf and save is not None:
        g.press(save)
        g.dialog(root, what="the PDF's file dialog")
        g.key("ctrl+a")
        g.typ(pdf, delay=20)
        g.key("Return")
        g.wait_until(lambda: os.path.exists(pdf), 10)
        print("pdf written" if os.path.exists(pdf) else "pdf not written", pdf)
    g.key("Escape")
    g.wait_until(lambda: g.viewer_button(root, timeout=0) is None, 5, what="the report viewer to close")
    dismiss(root)


if __name__ == "__main__":
    g.main([panel, organisation, statement])
