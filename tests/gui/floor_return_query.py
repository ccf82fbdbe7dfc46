"""The floor-return list under a virtual screen: KNTQ0210 opened from the yarn menu, Tab through
every condition, a bad date refused by the date box, a month of the demo's floor returns with the
customer cleared (the navigator counting the rows the database holds), paging by the navigator,
the export to a workbook, the reset (one empty row, the navigator at "1", the default customer
named) and Exit (the message line empty). Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/floor_return_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/floor_return_query.py
"""
import gui as g
import yarn_query as y

# The floor-return box groups of the demo: a return's lines by yarn, lot, source, block and machine.
GROUPS = ("SELECT DISTINCT A.PAPER_NO, A.IPGO_DATE, A.PO_NO, A.COM_CODE, B.YARN_CODE, B.LOT_NO, B.IPGO_COM, B.CG_CODE, "
          "B.BL_CODE, B.JANSA_YN, B.MACH_CODE FROM MK_JANSA A JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO "
          "AND B.IPGO_DATE = A.IPGO_DATE")


def floor_returns(root):
    g.step("KNTQ0210: opened from the yarn menu, Tab through the conditions, a bad date, a month, paging, export, reset, Exit")
    s = y.Screen(root, "KNTQ0210", "현장 반입 목록 조회", "Truy van muc luc soi xuong san xuat tra lai", "조 회 기 간")
    customer = g.one("SELECT SNAME FROM TSL15 WHERE CODE = '0002' AND SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'") or ""
    today = s.open()
    s.tab_through(14)
    s.calm()
    s.bad_date()
    first, last, n = y.busiest_month("SELECT SUBSTR(A.IPGO_DATE, 1, 7), COUNT(*) FROM (" + GROUPS + ") A "
                                     "GROUP BY 1 ORDER BY 2 DESC, 1 DESC LIMIT 1", "floor returns")
    s.dates(first, last)
    s.clear_customer()
    s.query()
    s.shot("month")
    g.wait_until(lambda: y.label_shown(root, str(n)), 10, what=f"the navigator counting {n} rows")
    print(f"ok  {first} to {last}: {n} rows, the navigator counting them")
    # Paging (over the year where a month of the demo fills less than a page).
    if n < 27:
        year = g.today().replace(month=1, day=1).strftime("%Y/%m/%d")
        s.dates(year, today)
        s.query()
        n = g.one("SELECT COUNT(*) FROM (" + GROUPS + " WHERE A.IPGO_DATE BETWEEN ? AND ?)", year, today)
        g.wait_until(lambda: y.label_shown(root, str(n)), 10, what=f"the navigator counting the year's {n} rows")
        print(f"ok  the year: {n} rows")
    s.last_page(n)
    s.export()
    # The reset.
    s.press_key("F3")
    g.wait_until(lambda: not y.label_shown(root, str(n)), 10, what="the navigator following the emptied grid")
    s.shot("reset")
    if customer:
        g.check("the default customer named after the reset", customer in y.texts(root), True)
    s.exit(message_line=True)


if __name__ == "__main__":
    g.main([floor_returns])
