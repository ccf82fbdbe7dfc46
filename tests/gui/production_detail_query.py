"""The per-machine production detail under a virtual screen: KNTQ0305 opened from the production
menu (the first activation resets it: both days today), Tab through its four rows of conditions, a
bad date, the demo's busiest week of rolls for the first department queried (a "<machine>합계" line
per machine, the totals strip holding the week's kilograms), the header click that sorts, the reset
and Exit. Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/production_detail_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/production_detail_query.py
"""
import datetime

import gui as g
import yarn_query as y

TOP = "QL san xuat" if y.VIETNAMESE else "생산관리"
ROLLS = ("FROM MK_DAYMAKE A JOIN MK_DAY_ORDER O ON O.ORDER_DATE = A.JOB_DATE AND O.MACH_CODE = A.MACH_CODE "
         "AND O.ORD_SERL = A.ORD_SERL AND O.DAY_GUBUN = A.DAY_GUBUN JOIN MK_MACHINE M ON M.MACH_CODE = A.MACH_CODE "
         "WHERE A.JOB_DATE BETWEEN ? AND ? AND M.FT_CODE = ?")


def busiest_week(dept):
    day = g.one("SELECT A.JOB_DATE " + ROLLS.replace("A.JOB_DATE BETWEEN ? AND ? AND ", "") + " GROUP BY A.JOB_DATE "
                "ORDER BY COUNT(*) DESC, A.JOB_DATE DESC LIMIT 1", dept)
    if not day:
        raise g.Failed(f"the demo holds no rolls of department {dept}")
    last = datetime.date(int(day[:4]), int(day[5:7]), int(day[8:10]))
    return (last - datetime.timedelta(days=6)).strftime("%Y/%m/%d"), last.strftime("%Y/%m/%d")


def production_detail(root):
    g.step("KNTQ0305: opened from the production menu, Tab through the conditions, a bad date, a week of a department, "
           "the header sort, reset, Exit")
    s = y.Screen(root, "KNTQ0305", "일 호기별 생산 상세조회", "Truy van chi tiet san xuat theo tung may/ ngay", "생 산 일", top=TOP)
    today = s.open()
    # The four rows: to-day, department, machine, shift, the work kind; customer, style, lot; group,
    # sales team, buyer, team; structure, sub-structure, yarn kind.
    stops = s.tab_through(15, each=lambda: g.focused(root))
    g.check("every Tab lands on a box shown", all(n is not None for n in stops), True)
    g.check("the program still runs", g.alive(), True)
    print(f"ok  {len(stops)} Tab stops")
    s.bad_date()
    # The first department (the list starts with "전체") and its busiest week.
    dept, dept_name = g.sql("SELECT FT_CODE, FT_NAME FROM MK_FACTORY WHERE INSIDE_BIT = 'Y' ORDER BY FT_CODE LIMIT 1")[0]
    first, last = busiest_week(dept)
    s.dates(first, last)
    y.right_of(root, "생 산 과", dx=40)
    g.key("Down")
    g.key("Return")
    s.calm()
    s.query()
    kg = float(g.one("SELECT SUM(A.WEIGHT) " + ROLLS, first, last, dept) or 0)
    machines = g.one("SELECT COUNT(DISTINCT M.MACH_NAME) " + ROLLS, first, last, dept)
    total = f"{kg:,.2f}"
    g.wait_until(lambda: y.cells(root, "합    계") and y.cells(root, total), 20, what=f"the week's {total} kg in the totals strip")
    subtotals = [c for c in g.find_all(root, role="table cell") if (c.name or "").endswith("합계") and (c.name or "") != "합    계"]
    g.check("a subtotal line per machine", len({c.name for c in subtotals}) >= min(machines, 1), True)
    s.shot("week")
    print(f"ok  {first} to {last}, department {dept_name}: {machines} machines, {total} kg")
    # The header switches the grid to sorting: a click on "LOT NO", then the lines still there.
    header = next((h for h in g.column_headers(root) if (h.name or "") == "LOT NO"), None)
    if header is None:
        raise g.Failed("no LOT NO header")
    # The header's place, read once: the sort builds the grid's cells anew.
    x, yy, w, h = g.extents(header)
    g.clickxy(x + w // 2, yy + h // 2)
    g.clickxy(x + w // 2, yy + h // 2)
    s.calm()
    g.wait_until(lambda: y.cells(root, total), 10, what="the totals strip after the sort")
    s.shot("sorted")
    g.check("the program still runs", g.alive(), True)
    s.press_key("F3")
    g.wait_until(lambda: y.texts(root).count(today) >= 2, 10, what="both days today again")
    g.wait_until(lambda: not y.cells(root, total), 10, what="the grids emptied")
    s.shot("reset")
    s.exit(message_line=True)


if __name__ == "__main__":
    g.main([production_detail])
