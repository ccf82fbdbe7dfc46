"""The yarn issue list under a virtual screen: KNTQ0211 opened from the yarn menu, Tab through
every condition in the panel's order (the thickness without a yarn group asking for one), a bad date
refused by the date box, the busiest month of the demo's issue lines with the customer typed and
cleared (the record label counting the lines the database holds, the navigator the lines and their
"계" / "업체계" / "일계" rows), the sum levels unticked (the navigator then counting the lines alone),
the export to a workbook, the reset (one empty row, the ticks kept) and Exit. Screenshots of each
step; run in both work languages:

    tests/gui/run.sh build tests/gui/issue_list_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/issue_list_query.py
"""
import gui as g
import yarn_query as y

LEVELS = ["계 (스타일)", "소계 (업체)", "일계 (입고일자)"]
LINES = "FROM MK_YI_CONTENT L JOIN MK_INPUT_PAPER P ON P.PAPER_NO = L.PAPER_NO AND P.OUT_DATE = L.OUT_DATE "


def groups(first, last, keys):
    """The groups of the month's lines by `keys` (the day, the customer's name, the style), as the
    procedure orders them: runs of equal keys."""
    return g.one("SELECT COUNT(*) FROM (SELECT DISTINCT " + keys + " " + LINES + "LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE "
                 "LEFT JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO AND J.COM_CODE = L.COM_CODE "
                 "WHERE L.OUT_DATE BETWEEN ? AND ?)", first, last)


def issue_list(root):
    g.step("KNTQ0211: opened from the yarn menu, Tab through the conditions, a bad date, a month, levels, export, reset, Exit")
    s = y.Screen(root, "KNTQ0211", "원사 투입 내역 조회", "Truy van chi tiet soi mang vao su dung", "조 회 기 간")
    s.open()
    # The eighteen stops of the panel, row by row, and back to the first date.
    def focus_box():
        n = g.focused(root)
        return None if n is None else g.extents(n)

    stops = s.tab_through(17, each=focus_box)
    g.check("every Tab lands on a box shown", all(x is not None for x in stops), True)
    tops = [x[1] for x in stops if x]
    g.check("Tab walks the panel's rows top to bottom", all(b >= a - 8 for a, b in zip(tops, tops[1:])), True)
    print(f"ok  {len(stops)} Tab stops")
    s.bad_date()
    first, last, n = y.busiest_month("SELECT SUBSTR(L.OUT_DATE, 1, 7), COUNT(*) " + LINES +
                                     "GROUP BY 1 ORDER BY 2 DESC, 1 DESC LIMIT 1", "issue lines")
    s.dates(first, last)
    # A customer typed, then cleared: the query takes none.
    y.right_of(root, "거래처명", dx=40)
    g.typ("X")
    s.clear_customer()
    s.query()
    g.wait_until(lambda: y.label_shown(root, f"조회레코드수 : {n} 건"), 15, what=f"the record label counting {n} lines")
    days = groups(first, last, "L.OUT_DATE")
    customers = groups(first, last, "L.OUT_DATE, RTRIM(C.SNAME)")
    styles = groups(first, last, "L.OUT_DATE, RTRIM(C.SNAME), COALESCE(J.STYLE_NO, '')")
    with_levels = n + styles + customers + days
    g.wait_until(lambda: y.label_shown(root, str(with_levels)), 10, what=f"the navigator counting the lines and their {with_levels - n} subtotal rows")
    s.shot("month")
    print(f"ok  {first} to {last}: {n} lines, {with_levels} rows with the subtotals")
    # The levels unticked: the lines alone.
    for caption in LEVELS:
        g.press(g.need(root, name=caption, role="check box"))
    s.query()
    g.wait_until(lambda: y.label_shown(root, str(n)), 10, what=f"the navigator counting the {n} lines alone")
    s.shot("no-levels")
    print("ok  the sum levels unticked")
    g.press(g.need(root, name=LEVELS[2], role="check box"))
    s.query()
    g.wait_until(lambda: y.label_shown(root, str(n + days)), 10, what=f"the lines and a row per day ({n} + {days})")
    print(f"ok  a day row each of {days} days")
    s.export()
    # The reset: one empty row; the ticks and the totals' labels stay.
    s.press_key("F3")
    g.wait_until(lambda: not y.label_shown(root, str(n + days)), 10, what="the navigator following the emptied grid")
    g.check("the record label kept", y.label_shown(root, f"조회레코드수 : {n} 건"), True)
    s.shot("reset")
    s.exit(message_line=True)


if __name__ == "__main__":
    g.main([issue_list])
