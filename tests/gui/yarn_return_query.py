"""The yarn return query under a virtual screen: KNTQ0202 opened from the yarn menu, Tab through
every condition, a bad date refused by the date box, the year's supplier returns with a customer
chosen and cleared again (the long-period question answered Yes; the record label counting the
returns, the panel counting them with their style, customer and day sums), paging by the panel,
the export to a workbook, the reset (the panel at "1") and Exit (the message line empty).
Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/yarn_return_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/yarn_return_query.py
"""
import gui as g
import yarn_query as y


def year_rows(first, last):
    """The return lines of the period, and the grid's rows with a style, customer and day sum row
    closing each of their groups."""
    rows = g.sql("SELECT B.BANSONG_DATE, COALESCE(C.SNAME, ''), COALESCE(S.STYLE_NO, '') FROM MK_BANSONG A "
                 "JOIN MK_BANSONG_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.BANSONG_DATE = A.BANSONG_DATE "
                 "LEFT JOIN TSL15 C ON C.CODE = A.COM_CODE LEFT JOIN MK_JSTYLE S ON S.PO_NO = A.PO_NO AND S.COM_CODE = A.COM_CODE "
                 "WHERE A.BANSONG_DATE BETWEEN ? AND ?", first, last)
    keys = {tuple(r) for r in rows}
    customers = {(d, c) for d, c, _ in keys}
    days = {d for d, _, _ in keys}
    return len(rows), len(rows) + len(keys) + len(customers) + len(days)


def returns(root):
    g.step("KNTQ0202: opened from the yarn menu, Tab through the conditions, a bad date, the year, paging, export, reset, Exit")
    s = y.Screen(root, "KNTQ0202", "원사 반품 내역 조회", "Truy van chi tiet soi xuat tra", "조회기간")
    today = s.open()
    s.tab_through(16)
    s.calm()
    s.bad_date()
    first = g.today().replace(month=1, day=1).strftime("%Y/%m/%d")
    s.dates(first, today)
    # A customer chosen by its name, then cleared: the query takes every customer.
    customer = g.one("SELECT C.SNAME FROM MK_BANSONG A JOIN TSL15 C ON C.CODE = A.COM_CODE WHERE C.SELL_COM = 'Y' "
                     "AND C.TRANS_GUBUN = 'Y' ORDER BY A.BANSONG_DATE DESC LIMIT 1") or ""
    y.right_of(root, "거래처명", dx=40)
    g.typ(customer)
    s.press_key("Return")
    s.clear_customer()
    g.key("F2")
    g.answer(root, "예", expect="계속 하시겠습니까")
    s.calm()
    n, grid = year_rows(first, today)
    if n == 0:
        raise g.Failed("the demo holds no supplier returns this year")
    g.wait_until(lambda: y.label_shown(root, f"조회레코드수 : {n} 건"), 20, what=f"the record label counting {n} returns")
    g.wait_until(lambda: y.label_shown(root, str(grid)), 10, what=f"the panel counting {grid} rows")
    s.shot("year")
    print(f"ok  {first} to {today}: {n} returns, {grid} rows with their sums")
    s.last_page(grid)
    s.export()
    s.press_key("F3")
    g.wait_until(lambda: not y.label_shown(root, str(grid)), 10, what="the panel following the emptied grid")
    g.check("the labels emptied", y.label_shown(root, f"조회레코드수 : {n} 건"), False)
    s.shot("reset")
    s.exit(message_line=True)


if __name__ == "__main__":
    g.main([returns])
