"""The yarn receipt-and-return history under a virtual screen: KNTQ0203 opened from the yarn menu,
Tab through every condition, a bad date refused by the date box, the demo's busiest month with the
customer cleared (the grand total the month's receipt kilograms), the layout by yarn kind (the same
grand total), a receipt line clicked (its blocks in the BLOCK grid), the export to a workbook and
Exit. Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/receipt_return_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/receipt_return_query.py
"""
import gui as g
import yarn_query as y

GRAND = "총    계"


def kg_text(v):
    """A weight as the grid writes it ("#,###.00": no digit before the point under one)."""
    s = f"{v:,.2f}"
    return s[1:] if s.startswith("0.") else s


# Main work by the receipt's style: every style but the customer's sample order "샘플".
MAIN_WORK = ("NOT EXISTS (SELECT 1 FROM MK_JSTYLE WK WHERE WK.COM_CODE = M.COM_CODE AND WK.PO_NO = M.PO_NO "
             "AND WK.STYLE_NO = '샘플')")


def busiest_month():
    """The demo's month with the most receipt lines of main work, its days and its kilograms."""
    a, b, _ = y.busiest_month("SELECT SUBSTR(M.IPHA_DATE, 1, 7), COUNT(*) FROM MK_YARN_IPHA_MAIN M JOIN MK_YARN_IPHA L "
                              "ON L.IPHA_NO = M.IPHA_NO AND L.IPHA_DATE = M.IPHA_DATE WHERE " + MAIN_WORK +
                              " GROUP BY 1 ORDER BY 2 DESC, 1 DESC LIMIT 1", "yarn receipts")
    kg = g.one("SELECT SUM(L.YARN_KG) FROM MK_YARN_IPHA_MAIN M JOIN MK_YARN_IPHA L ON L.IPHA_NO = M.IPHA_NO AND L.IPHA_DATE = "
               "M.IPHA_DATE WHERE M.IPHA_DATE BETWEEN ? AND ? AND " + MAIN_WORK, a, b)
    return a, b, float(kg or 0)


def single_lots(first, last):
    """The lots of the month received on one day from one source only and not returned, with their
    block names."""
    rows = g.sql("SELECT L.LOT_NO, RTRIM(COALESCE(B.BL_NAME, '')) FROM MK_YARN_IPHA_MAIN M JOIN MK_YARN_IPHA L ON L.IPHA_NO = "
                 "M.IPHA_NO AND L.IPHA_DATE = M.IPHA_DATE LEFT JOIN MK_BLOCK B ON B.CG_CODE = L.CG_CODE AND B.BL_CODE = L.BL_CODE "
                 "WHERE M.IPHA_DATE BETWEEN ? AND ? AND " + MAIN_WORK + " AND L.LOT_NO IN (SELECT L2.LOT_NO FROM MK_YARN_IPHA_MAIN M2 "
                 "JOIN MK_YARN_IPHA L2 ON L2.IPHA_NO = M2.IPHA_NO AND L2.IPHA_DATE = M2.IPHA_DATE WHERE M2.IPHA_DATE BETWEEN ? AND ? "
                 "GROUP BY L2.LOT_NO HAVING COUNT(DISTINCT M2.COM_CODE || M2.PO_NO || L2.YARN_CODE || COALESCE(L2.IPGO_COM, '') || "
                 "L2.IPHA_DATE) = 1) AND NOT EXISTS (SELECT 1 FROM MK_BANSONG_SUB S WHERE S.LOT_NO = L.LOT_NO AND S.BANSONG_DATE "
                 "BETWEEN ? AND ?)", first, last, first, last, first, last)
    lots = {}
    for lot, name in rows:
        lots.setdefault(lot, []).append(name)
    return lots


def to_last_row(root, anchors=("누    계",)):
    """The grid scrolled to its last row (the grand total), as the keys do, from the first cell of
    `anchors` that a click reaches."""
    g.click(next(c for a in anchors for c in g.clickable(y.cells(root, a))))
    g.key("ctrl+End")


def history(root):
    g.step("KNTQ0203: opened from the yarn menu, Tab through the conditions, a bad date, a month, both layouts, a line's blocks, export, Exit")
    s = y.Screen(root, "KNTQ0203", "원사 입고.반품 내역 조회", "Truy van chi tiet soi nhap kho, xuat tra", "조 회 기 간")
    customer = g.one("SELECT SNAME FROM TSL15 WHERE CODE = '0002'") or ""
    s.open()
    if customer:
        g.check("the default customer named", customer in y.texts(root), True)
    s.tab_through(18)
    g.check("the program still runs", g.alive(), True)
    s.bad_date()
    first, last, kg = busiest_month()
    s.dates(first, last)
    s.clear_customer(leave=True)
    s.query()
    g.wait_until(lambda: y.cells(root, "누    계"), 15, what="a customer's total row")
    s.shot("month")
    # A line clicked: its blocks beside the grid.
    lots = single_lots(first, last)
    lot = next((c.name for c in g.shown_cells(root) if (c.name or "") in lots), None)
    if lot is None:
        raise g.Failed("no lot of a single receipt shown")
    names = lots[lot]
    g.click(y.cells(root, lot)[0])
    shown = [n for n in names if n]
    if shown:
        g.wait_until(lambda: all(y.cells(root, n) for n in shown), 10, what=f"the blocks {shown} of lot {lot}")
    s.shot("blocks")
    print(f"ok  lot {lot}: blocks {names}")
    want = kg_text(kg)
    to_last_row(root)
    g.wait_until(lambda: y.cells(root, GRAND) and y.cells(root, want), 10, what=f"the month's {want} kg in the grand total")
    s.shot("grand-total")
    print(f"ok  {first} to {last}: the grand total {want} kg")
    # By yarn kind: the columns rebuilt, the same grand total.
    g.press(g.need(root, name="사종별"))
    s.calm()
    # a customer's yarn kinds may fill the view above its total row: its lot stands among them
    anchors = ("누    계", lot)
    g.wait_until(lambda: any(g.clickable(y.cells(root, a)) for a in anchors), 15, what="the rows by yarn kind")
    to_last_row(root, anchors)
    g.wait_until(lambda: y.cells(root, GRAND) and y.cells(root, want), 10, what="the same grand total by yarn kind")
    s.shot("by-yarn")
    print("ok  by yarn kind")
    if shown:
        g.check("the blocks kept", all(y.cells(root, n) for n in shown), True)
    s.export("엑셀보내기")
    s.exit()


if __name__ == "__main__":
    g.main([history])
