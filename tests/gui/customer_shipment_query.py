"""The customer fabric shipments grouped as the user chooses, under a virtual screen, signed on as the
demo clerk S1001: KNTQ0308 opened from the fabric menu, Tab through its conditions, three levels
picked (customer, style, fabric group), the demo's busiest month of main-work shipments queried (its
customers in the first column, the total row's kilograms those of the month's lot lines, a return
minus), two value lists over the headers narrowing the rows, both headings giving the whole result
again, the export to a workbook and Exit. Screenshots of each step; run in both work languages:

    KNT_GUI_USER=S1001 tests/gui/run.sh build tests/gui/customer_shipment_query.py
    KNT_GUI_USER=S1001 KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/customer_shipment_query.py
"""
import grouped_production_query as gp
import gui as g
import yarn_query as yq

TOTAL = "합  계"
# The main-work lot lines of a period: their customer's name and signed kilograms.
LINES = ("FROM MK_CHULHA_LOT A JOIN MK_JSTYLE Z ON Z.PO_NO = A.PO_NO AND Z.COM_CODE = A.COM_CODE "
         "WHERE A.CHULHA_DATE BETWEEN ? AND ? AND Z.STYLE_NO <> '샘플'")
ALL_LINES = LINES.replace(" AND Z.STYLE_NO <> '샘플'", "")
KG = "CASE WHEN TRIM(A.BOOK_NO) = 'R1' THEN -ABS(IFNULL(A.TOT_KG, 0)) ELSE IFNULL(A.TOT_KG, 0) END"


def grid(root):
    tables = g.tables(root)
    if not tables:
        raise g.Failed("no grid shown")
    return max(tables, key=lambda t: g.extents(t)[3]).queryTable()


def at(t, row, col):
    """The text of grid column `col` (1 the first level; 0 the row numbers) in row `row`."""
    cell = t.getAccessibleAt(row, col)
    return (cell.name or "").strip() if cell is not None else ""


def result(root, shown=25):
    """Once the total row stands last: the first two columns of the first `shown` rows (read by
    place), the count of rows above the total row and its kilograms."""
    def ready():
        t = grid(root)
        return t if t.nRows and at(t, t.nRows - 1, 1) == TOTAL else None
    t = g.wait_until(ready, 30, what="the total row")
    rows = t.nRows - 1
    upto = min(rows, shown)
    return [at(t, r, 1) for r in range(upto)], [at(t, r, 2) for r in range(upto)], rows, at(t, rows, 7)


def pick(s, box, downs):
    """The value list `box` moved to its item `downs` (0 its heading); what it shows then."""
    g.click(box)
    g.key("Home")
    for _ in range(downs):
        g.key("Down")
    g.key("Return")
    s.calm()
    return s.shows(box)


def shipments(root):
    g.step("KNTQ0308: Tab through, three levels, a month, two value lists, both headings, export, Exit")
    s = gp.Grouped(root, "KNTQ0308", "거래처 원단 출고 조회", "Truy van xuat vai theo khach hang", "출 고 일",
                   "phan theo dot" if yq.VIETNAMESE else "차 분류", 0)
    s.top = "QL vai" if yq.VIETNAMESE else "원단관리"
    s.open()
    # From the first date, Tab goes right along the condition row: the second date, the customer,
    # the work kind; then on to the choosers above.
    g.right_of(root, s.period, dx=30)
    stops = []
    for _ in range(5):
        g.key("Tab")
        s.calm()
        stops.append(g.keyboard_focus(root))
    s.shot("tabbed")
    row = stops[:3]
    g.check("Tab along the condition row", all(st is not None for st in row)
            and row[0][1] < row[1][1] < row[2][1] and max(st[2] for st in row) - min(st[2] for st in row) <= 12, True)
    g.check("the work kind after the customer", row[2][0], "radio button")
    g.check("then the Excel button and the first chooser", [st and st[0] for st in stops[3:]], ["push button", "combo box"])
    first, last, n = yq.busiest_month(
        "SELECT SUBSTR(A.CHULHA_DATE, 1, 7), COUNT(*) " + LINES.replace("BETWEEN ? AND ?", "< '2026/12/01'")
        + " GROUP BY 1 ORDER BY 2 DESC LIMIT 1", "main-work shipments")
    s.dates(first, last)
    s.choose(1, 1)  # 거래처
    s.choose(2, 4)  # STYLE_NO
    s.choose(3, 3)  # 원단종류
    s.query()
    customers, styles, count, kg = result(root)
    names = {r[0] for r in g.sql("SELECT DISTINCT C.SNAME " + LINES.replace("WHERE", "JOIN TSL15 C ON C.CODE = A.COM_CODE WHERE"),
                                 first, last)}
    want = g.one(f"SELECT ROUND(SUM({KG}), 1) " + LINES, first, last)
    g.check("the month's customers in the first column", set(customers) <= names and bool(customers), True)
    g.check("the total row's kilograms", kg.replace(",", ""), f"{want:.1f}")
    s.shot("month")
    print(f"ok  {first} to {last}: {n} lot lines, {count} rows, {kg} kg")

    by_customer, by_style = s.value_list("거래처"), s.value_list("스타일 번호")
    # The customer of the first row and then its first row's style, each at its place in the list
    # of the month's values (of either work kind).
    customer = customers[0]
    listed = [r[0] for r in g.sql("SELECT DISTINCT C.SNAME " + ALL_LINES.replace("WHERE", "JOIN TSL15 C ON C.CODE = A.COM_CODE WHERE")
                                  + " ORDER BY C.SNAME COLLATE KNT", first, last)]
    g.check("the customer list's item", pick(s, by_customer, listed.index(customer) + 1), customer)
    g.wait_until(lambda: all(c == customer for c in result(root)[0]), 15, what=f"only {customer!r} left")
    style = result(root)[1][0]
    listed = [r[0] for r in g.sql("SELECT DISTINCT Z.STYLE_NO " + ALL_LINES
                                  + " ORDER BY Z.STYLE_NO COLLATE KNT", first, last)]
    g.check("the style list's item", pick(s, by_style, listed.index(style) + 1), style)
    narrowed, narrowed_styles, narrowed_count, _ = g.wait_until(
        lambda: (lambda r: r if set(r[1]) == {style} else None)(result(root)), 15, what=f"only {style!r} left")
    g.check("only the chosen customer", set(narrowed), {customer})
    s.shot("filtered")
    print(f"ok  narrowed to {customer} / {style}: {narrowed_count} rows")

    pick(s, by_style, 0)
    pick(s, by_customer, 0)
    g.wait_until(lambda: result(root)[2] == count, 15, what="the whole result again")
    s.shot("headings")
    print("ok  both headings: the whole result again")
    s.export(button="엑셀보내기")
    s.exit(message_line=True)


if __name__ == "__main__":
    g.main([shipments])
