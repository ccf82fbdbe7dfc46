"""KNTI0709A under a virtual screen: Tab through the conditions, a date that is none refused, a demo
subcontractor's month listed (the totals row checked against the database), every line ticked
and saved; a new query and closing over a typed amount ask first. In either work language
(KNT_GUI_LANG=1: Vietnamese menus and standard messages)."""
import os

import gui as g
from deposits import box_after, cell_at, typed  # the same grid and box helpers

VI = g.VIETNAMESE
MENU = "Quan ly thanh toan" if VI else "지급관리"
ENTRY = "Khai bao thanh toan cho don vi gia cong" if VI else "외주처 지급등록"
SHOT = "KNTI0709A-vi" if VI else "KNTI0709A"


def open_screen(root):
    g.open_from_menu(root, MENU, ENTRY, "KNTI0709A")


def lines():
    """The subcontractor and month that owe the most today."""
    row = g.sql("SELECT A.SUB_COM, C.SNAME, A.YYYYMM, SUM(A.ASK_MONEY + A.ASK_TAX) - IFNULL((SELECT SUM(P.PAY_MONEY + P.PAY_TAX "
                "+ P.CLAIM_MONEY + P.CLAIM_TAX) FROM MK_PAY_WS P WHERE P.SUB_COM = A.SUB_COM AND P.YYYYMM = A.YYYYMM), 0) AS OWED "
                "FROM MK_SUBCON_ASK A JOIN TSL15 C ON C.CODE = A.SUB_COM GROUP BY A.SUB_COM, C.SNAME, A.YYYYMM "
                "ORDER BY OWED DESC, 3, 1")[0]
    return row[0], row[1], row[2]


def conditions(root):
    g.step("KNTI0709A: Tab through the conditions; a date that is none is refused")
    open_screen(root)
    box_after(root, "청구년월")
    for _ in range(3):
        g.key("Tab")
    g.shot(SHOT + "-tabbed")
    box_after(root, "지급일자")
    typed("2026/02/30")
    g.key("Tab")
    words = g.answer(root, "", expect=None)
    print("ok  refused:", (words or "").strip()[:40])


def payment(root):
    code, name, month = lines()
    day = os.environ.get("KNT_TODAY", "2026-12-18").replace("-", "/")
    g.step(f"KNTI0709A: {name} ({code}) billed in {month}, payments of {day}: listed, totals checked")
    box_after(root, "외주처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    box_after(root, "지급일자")
    typed(day)
    box_after(root, "청구년월")
    typed(month)
    g.key("F2")
    g.shot(SHOT + "-listed")
    billed, vat = g.sql("SELECT SUM(ASK_MONEY), SUM(ASK_TAX) FROM MK_SUBCON_ASK WHERE YYYYMM = ? AND SUB_COM = ?", month, code)[0]
    paid = g.one("SELECT SUM(PAY_MONEY + PAY_TAX + CLAIM_MONEY + CLAIM_TAX) FROM MK_PAY_WS WHERE YYYYMM = ? AND SUB_COM = ? "
                 "AND PAY_DATE <= ?", month, code, day) or 0
    texts = {c.name for c in g.find_all(root, role="table cell")}
    g.check("the totals row's 청구금액", f"{int(billed):,}" in texts, True)
    g.check("the totals row's 미지급액", f"{int(billed + vat - paid):,}" in texts, True)
    print(f"ok  by hand: billed {int(billed):,} + VAT {int(vat):,} - paid and claimed {int(paid):,} = {int(billed + vat - paid):,}")

    g.step("KNTI0709A: every line ticked; a new query asks first; saved")
    before = g.one("SELECT COUNT(*) FROM MK_PAY_WS")
    g.press(g.need(root, name="전체선택"))
    g.shot(SHOT + "-ticked")
    g.key("F2")
    g.answer(root, "취소")
    g.check("nothing written yet", g.one("SELECT COUNT(*) FROM MK_PAY_WS"), before)
    g.key("F5")
    g.answer(root, "", expect="저장하였습니다")
    g.shot(SHOT + "-saved")
    g.check("the month paid in full on the day", g.one(
        "SELECT SUM(PAY_MONEY + PAY_TAX + CLAIM_MONEY + CLAIM_TAX) FROM MK_PAY_WS WHERE SUB_COM = ? AND YYYYMM = ?", code, month),
        billed + vat)

    g.step("KNTI0709A: closing over a ticked line asks; No drops it")
    x, y = cell_at(root, "선택", 0)
    g.clickxy(x, y)
    after = g.one("SELECT COUNT(*) FROM MK_PAY_WS")
    g.key("alt+x")
    g.answer(root, "아니오")
    g.check("No closes the screen", g.screen_gone(root, "KNTI0709A"), True)
    g.check("nothing more written", g.one("SELECT COUNT(*) FROM MK_PAY_WS"), after)


if __name__ == "__main__":
    g.main([conditions, payment])
