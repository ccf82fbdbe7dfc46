"""The yarn issue-and-floor-return history under a virtual screen: KNTQ0210_2 opened from the yarn
menu, Tab through every condition, the period switch "기간적용" off and on again, the demo's busiest
week queried with the customer cleared (the grand total the week's issued kilograms), a lot picked
from the week's lots (the grand total that lot's), the reset and Exit. Screenshots of each step;
run in both work languages:

    tests/gui/run.sh build tests/gui/issue_return_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/issue_return_query.py
"""
import datetime

import gui as g
import yarn_query as y

ISSUES = ("FROM MK_YI_CONTENT A JOIN MK_INPUT_PAPER B ON B.PAPER_NO = A.PAPER_NO AND B.OUT_DATE = A.OUT_DATE "
          "WHERE A.OUT_DATE BETWEEN ? AND ?")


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
    g.click(y.cells(root, "소계")[0])
    g.key("ctrl+End")


def history(root):
    g.step("KNTQ0210_2: opened from the yarn menu, Tab through the conditions, the switch, a week, a lot of the week, reset, Exit")
    # What a step leaves open: a message box by its first button, a finder that a name no lookup
    # confirmed opened (the period's lookups offer what the period holds) by "닫기".
    s = y.Screen(root, "KNTQ0210_2", "원사 투입.반입 내역 조회", "Truy van chi tiet soi mang vao su dung, xuat tra", "조회기간",
                 calm=("닫기", ""))
    customer = g.one("SELECT SNAME FROM TSL15 WHERE CODE = '0002'") or ""
    today = s.open()
    if customer:
        g.check("the default customer named", customer in y.texts(root), True)
    s.tab_through(18)
    g.check("the program still runs", g.alive(), True)
    # The switch off and on again: nothing emptied, the screen keeps going.
    switch = g.need(root, name="기간적용")
    g.press(switch)
    s.calm()
    s.shot("switch-off")
    g.press(switch)
    s.calm()
    first, last, lot = busiest_week()
    s.dates(first, last)
    s.clear_customer(leave=True)
    s.query()
    g.wait_until(lambda: y.cells(root, "소계"), 20, what="a customer's total row")
    s.shot("week")
    kg = float(g.one("SELECT SUM(A.WEIGHT) " + ISSUES, first, last) or 0)
    to_grand(root)
    g.wait_until(lambda: y.cells(root, kg_text(kg)), 10, what=f"the week's {kg_text(kg)} kg in the grand total")
    print(f"ok  {first} to {last}: the grand total {kg_text(kg)} kg")
    # A lot picked from the week's lots.
    y.right_of(root, "LOT NO", dx=40)
    g.key("F9")
    finder = g.dialog(root, what="the lot finder")
    g.typ(lot)
    found = g.wait_until(lambda: y.cells(root, lot), 10, what=f"lot {lot} offered")
    g.click(found[0])
    g.key("Return")
    g.closed(finder, what="the lot finder")
    s.query()
    lot_kg = float(g.one("SELECT SUM(A.WEIGHT) " + ISSUES + " AND A.LOT_NO = ?", first, last, lot) or 0)
    g.wait_until(lambda: y.cells(root, "소계"), 20, what="the lot's rows")
    to_grand(root)
    g.wait_until(lambda: y.cells(root, kg_text(lot_kg)), 10, what=f"lot {lot}'s {kg_text(lot_kg)} kg in the grand total")
    s.shot("lot")
    print(f"ok  lot {lot}: {kg_text(lot_kg)} kg")
    # The reset: the dates today again, the default customer named.
    s.press_key("F3")
    s.shot("reset")
    g.wait_until(lambda: y.texts(root).count(today) >= 2, 10, what="the dates today again")
    if customer:
        g.check("the default customer named after the reset", customer in y.texts(root), True)
    s.exit()


if __name__ == "__main__":
    g.main([history])
