"""The daily customer requirement log and the production and shipment per machine under a virtual
screen, signed on as S1001: KNTQ0103 opened from the fabric menu, Tab through its conditions to the
grid, the demo's last shipping day (the day's shipments of every customer in its box, the two total
rows); KNTQ03051 opened from the same menu (the first activation resets it: both days today), Tab
through its four rows, a week of production (a "<machine>합계" row per machine, the week's kilograms
in the totals strip), "합계 표시" unticked, KNTQ0103 brought forward and KNTQ03051 again: the
activation queries anew, the subtotal rows gone. Screenshots of each step; run in both work
languages:

    KNT_GUI_USER=S1001 tests/gui/run.sh build tests/gui/customer_log_queries.py
    KNT_GUI_LANG=1 KNT_GUI_USER=S1001 tests/gui/run.sh build tests/gui/customer_log_queries.py
"""
import datetime

import gui as g
import yarn_query as y

TOP = "QL vai" if y.VIETNAMESE else "원단관리"
LOG_ENTRY = "Truy van thong bao dinh muc xuat theo ngay (theo khach hang)" if y.VIETNAMESE else "일 (거래처) 출고 소요량 통보일지 조회"
# No Vietnamese caption: the menu shows the Korean one in both languages.
ROLLS_ENTRY = "호기별 생산 출고 조회"
ROLLS = ("FROM MK_DAYMAKE A JOIN MK_DAY_ORDER O ON REPLACE(O.ORDER_DATE, '-', '/') = A.JOB_DATE AND O.MACH_CODE = A.MACH_CODE "
         "AND O.ORD_SERL = A.ORD_SERL AND O.DAY_GUBUN = A.DAY_GUBUN WHERE A.JOB_DATE BETWEEN ? AND ?")


def open_entry(root, entry, screen_id):
    m = g.need(root, name=TOP)
    e = g.find(m, name=entry, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {entry!r}")
    g.press(e)
    if not g.screen_in_front(root, screen_id):
        raise g.Failed(f"{screen_id} is not in front")


def subtotal_rows(root):
    return {c.name for c in g.find_all(root, role="table cell") if (c.name or "").endswith("합계") and (c.name or "") != "합    계"}


def customer_log(root):
    g.step("KNTQ0103: opened from the fabric menu, Tab to the grid, the last shipping day")
    open_entry(root, LOG_ENTRY, "KNTQ0103")
    today = g.today().strftime("%Y/%m/%d")
    g.shot("KNTQ0103-open" + y.SUFFIX)
    g.check("the day today", today in y.texts(root), True)
    # date, customer, sales team, buyer, division, then the grid
    g.right_of(root, "조 회 일 자", dx=30)
    stops = []
    for _ in range(5):
        g.key("Tab")
        g.dismiss(root, "")
        stops.append(g.focused(root))
    g.check("every Tab lands on a box shown", all(n is not None for n in stops), True)
    g.check("the last Tab reaches the grid", (stops[-1].getRoleName() if stops[-1] else "") in ("table", "table cell"), True)
    day = g.one("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT WHERE CHULHA_DATE <= ?", today)
    shipped = float(g.one("SELECT SUM(CASE WHEN RTRIM(BOOK_NO) = 'R1' THEN -ABS(TOT_KG) ELSE TOT_KG END) FROM MK_CHULHA_LOT "
                          "WHERE CHULHA_DATE = ?", day) or 0)
    g.right_of(root, "조 회 일 자", dx=30)
    g.key("Home")
    g.key("shift+End")
    g.typ(day.replace("/", ""))
    g.key("Tab")
    g.key("F2")
    g.dismiss(root, "")
    want = f"{shipped:,.1f}"
    g.wait_until(lambda: want in y.texts(root), 30, what=f"the day's {want} kg in 금 일 출 고")
    # The total rows stand under the customers, below the view: read once, not polled.
    names = {c.name for c in g.find_all(root, role="table cell")}
    g.check("the two total rows", "일 계" in names and "월 계" in names, True)
    g.shot("KNTQ0103-day" + y.SUFFIX)
    g.check("no message", g.boxes(root), [])
    print(f"ok  {day}: {want} kg shipped, the two total rows")


def machine_rolls(root):
    g.step("KNTQ03051: opened, Tab through the conditions, a week of production, switched away and back")
    s = y.Screen(root, "KNTQ03051", ROLLS_ENTRY, ROLLS_ENTRY, "생 산 일", top=TOP)
    s.open()
    # from-date: to-date, machine, status, the three work kinds; customer, style, lot, the tick;
    # group, team, buyer, division; structure, sub-structure, yarn kind
    stops = s.tab_through(17, each=lambda: g.focused(root))
    g.check("every Tab lands on a box shown", all(n is not None for n in stops), True)
    last = g.one("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE WHERE JOB_DATE <= ?", g.today().strftime("%Y/%m/%d"))
    if not last:
        raise g.Failed("the demo holds no rolls")
    end = datetime.date(int(last[:4]), int(last[5:7]), int(last[8:10]))
    first = (end - datetime.timedelta(days=6)).strftime("%Y/%m/%d")
    s.dates(first, last)
    s.query()
    kg = float(g.one("SELECT SUM(A.WEIGHT) " + ROLLS, first, last) or 0)
    rolls = int(g.one("SELECT COUNT(*) " + ROLLS, first, last) or 0)
    total = f"{kg:,.2f}"
    g.wait_until(lambda: y.cells(root, "합    계") and y.cells(root, total), 30, what=f"the week's {total} kg in the totals strip")
    g.check("the week's rolls counted", bool(y.cells(root, f"{rolls:,}")), True)
    g.check("subtotal rows per machine", len(subtotal_rows(root)) > 0, True)
    s.shot("week")
    print(f"ok  {first} to {last}: {rolls} rolls, {total} kg")
    # The tick off without a query; another screen forward, then this one: it queries again.
    g.press(g.need(root, name="합계 표시"))
    g.check("the subtotals still shown", len(subtotal_rows(root)) > 0, True)
    open_entry(root, LOG_ENTRY, "KNTQ0103")
    open_entry(root, ROLLS_ENTRY, "KNTQ03051")
    g.wait_until(lambda: not subtotal_rows(root), 30, what="the query again, without subtotal rows")
    g.wait_until(lambda: y.cells(root, total), 10, what="the same week's total")
    s.shot("again")
    print("ok  back to the screen: queried again")
    # KNTQ0103 comes forward again as this one closes; then it closes too.
    s.exit()
    g.check("KNTQ0103 in front", g.screen_in_front(root, "KNTQ0103"), True)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("KNTQ0103 closed", g.screen_gone(root, "KNTQ0103"), True)
    g.check("the message line empty", y.status_line(root), "")


if __name__ == "__main__":
    g.main([customer_log, machine_rolls])
