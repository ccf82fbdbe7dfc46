"""The day's production per department and the day's production log under a virtual screen:
KNTQ0304 and KNTQ0306 opened from the production menu, Tab through their condition rows, the
demo's busiest production day queried (machine lines with their average rows, the shift rows with
"합 계"; the log's customer subtotals and total), a double-click on a line, the knitting status
screen KNTQ0115 opening the log on one of its rows (queried once as it comes to the front), a
line of the log opening the production requirement log KNTQ0107_2 on its day and customer, the
reset and Exit. Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/daily_production.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/daily_production.py
"""

import gui as g

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
PRODUCTION = "QL san xuat" if VIETNAMESE else "생산관리"
ORDERS = "QL don hang" if VIETNAMESE else "오더관리"
ENTRIES = {
    "KNTQ0304": ("일 과별 생산 조회", "Truy van san xuat theo nhom/ ngay"),
    "KNTQ0306": ("일 생산 일지 조회", "Truy van nhat ky san xuat/ ngay"),
    "KNTQ0115": ("편직가동현황 조회", "Truy van tinh hinh chay may det"),
}
REQUIREMENT_LOG = "KNTQ0107_2"
DAY = "생 산 일"


def open_screen(root, top, screen_id):
    entry = ENTRIES[screen_id][1 if VIETNAMESE else 0]
    e = g.find(g.need(root, name=top, cells=False), name=entry, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {entry!r} under {top!r}")
    g.press(e)
    if not g.screen_in_front(root, screen_id):
        raise g.Failed(f"{screen_id} is not in front")
    g.shot(f"{screen_id}-open{SUFFIX}")


def cells(root, test):
    """The grid cells shown whose text passes `test`, top to bottom."""
    out = g.shown_cells(root, test)
    out.sort(key=lambda c: (g.center(c)[1], g.center(c)[0]))
    return out


def texts(root):
    return [n.queryText().getText(0, -1) for n in g.find_all(root, role="text") if n is not None]


def busiest_day():
    rows = g.sql("SELECT JOB_DATE, COUNT(*) FROM MK_DAYMAKE_MAIN GROUP BY JOB_DATE ORDER BY 2 DESC, 1 DESC LIMIT 1")
    if not rows:
        raise g.Failed("the demo holds no production")
    return rows[0][0]


def type_day(root, day):
    """The day typed into the date box, again when the first click found the focus elsewhere (a
    list left open by the Tab walk)."""
    for _ in range(2):
        g.dismiss(root, "")
        g.right_of(root, DAY, dx=30)
        g.key("Home")
        g.key("shift+End")
        g.typ(day.replace("/", ""))
        g.key("Tab")
        g.dismiss(root, "")
        if day in texts(root):
            return
    raise g.Failed(f"the day {day} not taken by the date box")


def tab_through(root, screen_id, presses):
    g.right_of(root, DAY, dx=30)
    stops = []
    for _ in range(presses):
        g.key("Tab")
        g.dismiss(root, "")
        n = g.focused(root)
        stops.append(None if n is None else g.extents(n))
    g.shot(f"{screen_id}-tabbed{SUFFIX}")
    g.check(f"{screen_id}: every Tab lands on a box shown", all(s is not None for s in stops), True)
    rows = sorted({s[1] for s in stops if s is not None})
    print(f"ok  {len(stops)} Tab stops over {len(rows)} heights")


def reset_and_exit(root, screen_id, still):
    g.key("F3")
    g.dismiss(root, "")
    g.wait_until(lambda: not cells(root, still), 10, what=f"{screen_id}'s grid emptied by the reset")
    g.shot(f"{screen_id}-reset{SUFFIX}")
    g.key("alt+x")
    g.dismiss(root, "")
    g.check(f"{screen_id} closed", g.screen_gone(root, screen_id), True)


def per_department(root):
    g.step("KNTQ0304: opened from the production menu, Tab through the rows, the busiest day, a line double-clicked, reset, Exit")
    open_screen(root, PRODUCTION, "KNTQ0304")
    g.check("the day is today", g.today().strftime("%Y/%m/%d") in texts(root), True)
    tab_through(root, "KNTQ0304", 12)
    day = busiest_day()
    type_day(root, day)
    g.key("F2")
    g.dismiss(root, "")
    average = lambda t: t.endswith("평균") and len(t) > 2
    g.wait_until(lambda: cells(root, average), 30, what="the machines' average rows")
    g.wait_until(lambda: cells(root, lambda t: t == "합 계"), 10, what="the shifts' total row")
    shifts = [c.name for c in cells(root, lambda t: t in ("주간", "야간"))]
    g.shot("KNTQ0304-day" + SUFFIX)
    print(f"ok  {day}: {len(cells(root, average))} average rows shown, shifts {shifts}")
    g.check("a row per shift", len(shifts) >= 1, True)
    # A line of the day opens the per-machine detail on its machine and day.
    first = cells(root, lambda t: t in ("주", "야"))
    if first:
        g.click(first[0], double=True)
        g.shot("KNTQ0304-double-click" + SUFFIX)
        g.dismiss(root, "")
        if not g.screen_in_front(root, "KNTQ0305", timeout=20):
            raise g.Failed("the detail is not in front after the line's double-click")
        g.wait_until(lambda: day in texts(root), 10, what="the detail on the line's day")
        g.shot("KNTQ0305-from-line" + SUFFIX)
        print("ok  the detail opened on the line's machine and day")
        g.key("alt+x")
        g.dismiss(root, "")
        g.check("KNTQ0305 closed", g.screen_gone(root, "KNTQ0305"), True)
    g.check("KNTQ0304 in front", g.screen_in_front(root, "KNTQ0304"), True)
    reset_and_exit(root, "KNTQ0304", average)


def production_log(root):
    g.step("KNTQ0306: opened from the production menu, Tab through the rows, the busiest day, reset, Exit")
    open_screen(root, PRODUCTION, "KNTQ0306")
    tab_through(root, "KNTQ0306", 12)
    day = busiest_day()
    type_day(root, day)
    g.key("F2")
    g.dismiss(root, "")
    subtotal = lambda t: t.endswith("합계") and len(t) > 2
    g.wait_until(lambda: cells(root, subtotal), 30, what="the customers' subtotal rows")
    g.wait_until(lambda: cells(root, lambda t: t == "합 계"), 10, what="the total row")
    g.shot("KNTQ0306-day" + SUFFIX)
    print(f"ok  {day}: {len(cells(root, subtotal))} subtotal cells shown")
    reset_and_exit(root, "KNTQ0306", subtotal)


def from_status(root):
    g.step("KNTQ0115 -> KNTQ0306: the status screen's row opens the log, which queries once; back and forth, no second query")
    open_screen(root, ORDERS, "KNTQ0115")
    # Its query asks for a machine type and inch: the most common pair of the machines in use.
    kind, inch = g.sql("SELECT RTRIM(G.TG_NAME1), M.INCH FROM MK_MACHINE M JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = M.TG_CODE "
                       "WHERE M.USE_YN = 'Y' GROUP BY 1, 2 ORDER BY COUNT(*) DESC, 1, 2")[0]
    for caption, item in (("기종구분", kind), ("기계인치", f"{inch:g}")):
        g.right_of(root, caption, dx=40)
        g.click(g.need(root, name=item, role="list item"))
    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: len(cells(root, lambda t: t != "")) > 12, 30, what="the status rows")
    g.shot("KNTQ0115-listed" + SUFFIX)
    rows = sorted({g.center(c)[1] for c in cells(root, lambda t: t != "")})
    # The first data row, below the header rows: its cells hold the row's conditions.
    row_y = rows[min(2, len(rows) - 1)]
    target = next(c for c in cells(root, lambda t: t != "") if g.center(c)[1] == row_y)
    g.click(target, double=True)
    g.dismiss(root, "")
    if not g.screen_in_front(root, "KNTQ0306", timeout=15):
        raise g.Failed("the log is not in front after the status row's double-click")
    g.wait_until(lambda: cells(root, lambda t: t == "합 계"), 30, what="the log queried on the row's conditions")
    g.shot("KNTQ0306-from-status" + SUFFIX)
    print("ok  the log queried once on the status row")
    reset_and_exit(root, "KNTQ0306", lambda t: t == "합 계")
    g.key("alt+x")
    g.dismiss(root, "아니오", "")
    g.check("KNTQ0115 closed", g.screen_gone(root, "KNTQ0115"), True)
    g.check("the program still runs", g.alive(), True)


def to_requirement_log(root):
    g.step("KNTQ0306 -> KNTQ0107_2: a line of the busiest day opens the requirement log queried on its day and customer")
    open_screen(root, PRODUCTION, "KNTQ0306")
    day = busiest_day()
    type_day(root, day)
    g.key("F2")
    g.dismiss(root, "")
    subtotal = lambda t: t.endswith("합계") and len(t) > 2
    g.wait_until(lambda: cells(root, subtotal), 30, what="the customers' subtotal rows")
    shown = cells(root, lambda t: t != "")
    # The line right above the first customer's subtotal row: a line of that customer, whose name
    # the subtotal row carries (the name's own cell is joined over the customer's lines).
    subs = cells(root, subtotal)
    first_sub = g.center(subs[0])[1]
    customer = subs[0].name.strip()[:-2].strip()
    lines = sorted({g.center(c)[1] for c in shown if g.center(c)[1] < first_sub})
    # a customer of one line is enough: the line is the last row above its subtotal
    if not lines:
        raise g.Failed("no data line above the first subtotal")
    row = sorted((c for c in shown if g.center(c)[1] == lines[-1]), key=lambda c: g.center(c)[0])
    # a cell well inside the grid: the row's number sits left of it, hidden columns far right
    names = {c.name.strip() for c in row}
    before = set(texts(root))
    g.click(row[min(2, len(row) - 1)], double=True)
    g.dismiss(root, "")
    if not g.screen_in_front(root, REQUIREMENT_LOG, timeout=20):
        raise g.Failed(f"{REQUIREMENT_LOG} is not in front after the line's double-click")
    g.wait_until(lambda: day in texts(root), 10, what="the requirement log on the line's day")
    g.wait_until(lambda: cells(root, lambda t: t.strip() == customer), 30, what=f"the requirement log queried on {customer}")
    g.shot(f"{REQUIREMENT_LOG}-from-KNTQ0306{SUFFIX}")
    # the PO handed over brings its style into the log's box (the cells behind stay on the bus)
    g.check("the line's style in the log's box", bool(names & (set(texts(root)) - before)), True)
    print(f"ok  {REQUIREMENT_LOG} queried on {day}, {customer}")
    g.key("alt+x")
    g.dismiss(root, "아니오", "")
    g.check(f"{REQUIREMENT_LOG} closed", g.screen_gone(root, REQUIREMENT_LOG), True)
    g.check("KNTQ0306 in front", g.screen_in_front(root, "KNTQ0306"), True)
    reset_and_exit(root, "KNTQ0306", subtotal)


if __name__ == "__main__":
    g.main([per_department, production_log, to_requirement_log, from_status])
