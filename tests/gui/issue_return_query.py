"""The yarn issue-and-floor-return history under a virtual screen: KNTQ0210_2 opened from the yarn
menu, Tab through every condition, the period switch "기간적용" off and on again, the demo's busiest
week queried with the customer cleared (the grand total the week's issued kilograms), a lot picked
from the week's lots (the grand total that lot's), the reset and Exit. Screenshots of each step;
run in both work languages:

    tests/gui/run.sh build tests/gui/issue_return_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/issue_return_query.py
"""
import datetime
import os

import gui as g

VIETNAMESE = os.environ.get("KNT_GUI_LANG") == "1"
SUFFIX = "-vn" if VIETNAMESE else ""
TOP = "QL soi" if VIETNAMESE else "원사관리"
ENTRY = "Truy van chi tiet soi mang vao su dung, xuat tra" if VIETNAMESE else "원사 투입.반입 내역 조회"
PERIOD = "조회기간"
GRAND = "합계"
ISSUES = ("FROM MK_YI_CONTENT A JOIN MK_INPUT_PAPER B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
          "WHERE A.OUT_DATE BETWEEN ? AND ?")


def calm(root):
    """Closes what the step before left open: a message box by its first button, a finder that a
    name no lookup confirmed opened (the period's lookups offer what the period holds) by "닫기"."""
    g.dismiss(root, "닫기", "")


def right_of(root, caption, dx=40):
    lab = g.need(root, name=caption)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)


def type_date(root, dx, text):
    right_of(root, PERIOD, dx=dx)
    g.key("Home")
    g.key("shift+End")
    g.typ(text.replace("/", ""))
    g.key("Tab")


def cells(root, text):
    out = [c for c in g.find_all(root, role="table cell") if (c.name or "") == text and g.is_showing(c)]
    out.sort(key=lambda c: (g.center(c)[1], g.center(c)[0]))
    return out


def busiest_week():
    """The seven days ending on the demo's busiest issue day, and the week's busiest lot."""
    day = g.one("SELECT A.OUT_DATE " + ISSUES.split(" WHERE ")[0] + " GROUP BY A.OUT_DATE ORDER BY COUNT(*) DESC, A.OUT_DATE DESC LIMIT 1")
    if not day:
        raise g.Failed("the demo holds no yarn issues")
    last = datetime.date(int(day[:4]), int(day[5:7]), int(day[8:10]))
    a, b = (last - datetime.timedelta(days=6)).strftime("%Y/%m/%d"), last.strftime("%Y/%m/%d")
    lot = g.one("SELECT A.LOT_NO " + ISSUES + " GROUP BY A.LOT_NO ORDER BY COUNT(*) DESC, A.LOT_NO LIMIT 1", a, b)
    return a, b, lot


def kg_text(v):
    return f"{v:,.2f}"


def to_grand(root):
    g.click(cells(root, "소계")[0])
    g.key("ctrl+End")


def history(root):
    g.step("KNTQ0210_2: opened from the yarn menu, Tab through the conditions, the switch, a week, a lot of the week, reset, Exit")
    m = g.need(root, name=TOP)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, "KNTQ0210_2"):
        raise g.Failed("KNTQ0210_2 is not in front")
    today = g.today().strftime("%Y/%m/%d")
    customer = g.one("SELECT SNAME FROM TSL15 WHERE CODE = '0002'") or ""
    g.shot("KNTQ0210_2-open" + SUFFIX)
    texts = [n.queryText().getText(0, -1) for n in g.find_all(root, role="text") if n is not None]
    g.check("both dates today", texts.count(today) >= 2, True)
    if customer:
        g.check("the default customer named", customer in texts, True)
    right_of(root, PERIOD, dx=30)
    for _ in range(18):
        g.key("Tab")
        calm(root)
    g.shot("KNTQ0210_2-tabbed" + SUFFIX)
    g.check("the program still runs", g.alive(), True)
    # The switch off and on again: nothing emptied, the screen keeps going.
    switch = g.need(root, name="기간적용")
    g.press(switch)
    calm(root)
    g.shot("KNTQ0210_2-switch-off" + SUFFIX)
    g.press(switch)
    calm(root)
    first, last, lot = busiest_week()
    type_date(root, 30, first)
    type_date(root, 170, last)
    # The customer cleared.
    right_of(root, "거래처명", dx=40)
    g.key("Home")
    g.key("shift+End")
    g.key("BackSpace")
    g.key("Tab")
    calm(root)
    g.key("F2")
    calm(root)
    g.wait_until(lambda: cells(root, "소계"), 20, what="a customer's total row")
    g.shot("KNTQ0210_2-week" + SUFFIX)
    kg = float(g.one("SELECT SUM(A.WEIGHT) " + ISSUES, first, last) or 0)
    to_grand(root)
    g.wait_until(lambda: cells(root, kg_text(kg)), 10, what=f"the week's {kg_text(kg)} kg in the grand total")
    print(f"ok  {first} to {last}: the grand total {kg_text(kg)} kg")
    # A lot picked from the week's lots.
    right_of(root, "LOT NO", dx=40)
    g.key("F9")
    finder = g.dialog(root, what="the lot finder")
    g.typ(lot)
    found = g.wait_until(lambda: cells(root, lot), 10, what=f"lot {lot} offered")
    g.click(found[0])
    g.key("Return")
    g.closed(finder, what="the lot finder")
    g.key("F2")
    calm(root)
    lot_kg = float(g.one("SELECT SUM(A.WEIGHT) " + ISSUES + " AND A.LOT_NO = ?", first, last, lot) or 0)
    g.wait_until(lambda: cells(root, "소계"), 20, what="the lot's rows")
    to_grand(root)
    g.wait_until(lambda: cells(root, kg_text(lot_kg)), 10, what=f"lot {lot}'s {kg_text(lot_kg)} kg in the grand total")
    g.shot("KNTQ0210_2-lot" + SUFFIX)
    print(f"ok  lot {lot}: {kg_text(lot_kg)} kg")
    # The reset: the dates today again, the default customer named.
    g.key("F3")
    calm(root)
    g.shot("KNTQ0210_2-reset" + SUFFIX)
    g.wait_until(lambda: [n.queryText().getText(0, -1) for n in g.find_all(root, role="text")].count(today) >= 2, 10,
                 what="the dates today again")
    if customer:
        g.check("the default customer named after the reset",
                any((x.queryText().getText(0, -1) if x else "") == customer for x in g.find_all(root, role="text")), True)
    g.key("alt+x")
    calm(root)
    g.check("closed", g.screen_gone(root, "KNTQ0210_2"), True)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([history])
