"""The yarn-receipt list under a virtual screen: KNTQ0201_2 opened from the yarn menu, Tab through
every condition, a bad date refused by the date box, a month of the demo's receipts with the
customer cleared (the record count the database holds), the sum levels toggled by their button
and the query again, the sort order changed on the filled grid (the query runs again in the new
order), the export to a workbook, the reset (the totals and labels emptied) and Exit. Screenshots of
each step; run in both work languages:

    tests/gui/run.sh build tests/gui/receipt_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/receipt_query.py
"""
import pyatspi

import gui as g
import yarn_query as y

# The rows the procedure gives for main work (every style but the customer's sample order "샘플"),
# the boxes split by weight: a line's logged boxes by weight, a line without logged boxes once.
ROWS = ("SELECT SUBSTR(A.IPHA_DATE, 1, 7), COUNT(*) FROM (SELECT A.IPHA_DATE, B.IPHA_NO, B.YARN_CODE, B.WS_SERL, B.LOT_NO, "
        "B.CG_CODE, B.BL_CODE, L.BOX_KG FROM MK_YARN_IPHA_MAIN A JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO "
        "AND B.IPHA_DATE = A.IPHA_DATE LEFT JOIN MK_IPGO_LOG L ON L.IPHA_NO = B.IPHA_NO AND L.GUBUN = '1' AND L.LOG_CNT = 1 "
        "AND L.IPGO_DATE = B.IPHA_DATE AND L.YARN_CODE = B.YARN_CODE AND L.WS_SERL = B.WS_SERL AND L.LOT_NO = B.LOT_NO "
        "AND L.CG_CODE = B.CG_CODE AND L.BL_CODE = B.BL_CODE WHERE NOT EXISTS (SELECT 1 FROM MK_JSTYLE WK "
        "WHERE WK.COM_CODE = A.COM_CODE AND WK.PO_NO = A.PO_NO AND WK.STYLE_NO = '샘플') "
        "GROUP BY A.IPHA_DATE, B.IPHA_NO, B.YARN_CODE, B.WS_SERL, B.LOT_NO, B.CG_CODE, B.BL_CODE, L.BOX_KG) A ")


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def receipts(root):
    g.step("KNTQ0201_2: opened from the yarn menu, Tab through the conditions, a bad date, a month, sum levels, sort, export, reset, Exit")
    s = y.Screen(root, "KNTQ0201_2", "원사 입고 내역 조회", "Truy van chi tiet soi nhap kho", "조회기간")
    s.open()
    s.tab_through(16)
    s.calm()
    s.bad_date()
    first, last, n = y.busiest_month(ROWS + "GROUP BY 1 ORDER BY 2 DESC, 1 DESC LIMIT 1", "yarn receipts")
    s.dates(first, last)
    # The customer cleared (the demo's default customer received nothing).
    s.clear_customer()
    s.query()
    count = f"조회레코드수 : {n} 건"
    g.wait_until(lambda: y.label_shown(root, count), 10, what=f"the record count {n}")
    g.check("the period beside the grid", y.label_shown(root, f"조회기간 : {first} ~ {last}"), True)
    s.shot("month")
    print(f"ok  {first} to {last}: {n} rows")
    # The sum levels off by their button, the query again, and on again.
    levels = [g.need(root, name=c) for c in ("계 (스타일)", "소계 (업체)", "창고계 (창고)", "일계 (입고일자)")]
    g.check("every sum level on", [checked(x) for x in levels], [True] * 4)
    g.press(g.need(root, name="소계표시", role="push button"))
    g.wait_until(lambda: not any(checked(x) for x in levels), 10, what="every sum level off")
    s.query()
    g.wait_until(lambda: y.label_shown(root, count), 10, what=f"the record count {n} again")
    s.shot("no-levels")
    g.press(g.need(root, name="소계표시", role="push button"))
    g.wait_until(lambda: all(checked(x) for x in levels), 10, what="every sum level on again")
    print("ok  the sum levels toggled")
    # The sort order on the filled grid: the captions follow and the query runs again.
    g.press(g.need(root, name="업체순"))
    s.calm()
    g.need(root, name="업체계 (업체)")
    g.need(root, name="소계 (창고)")
    g.wait_until(lambda: y.label_shown(root, count), 10, what=f"the record count {n} after the new order")
    s.shot("by-customer")
    print("ok  sorted by customer")
    s.export()
    # The reset: the labels emptied.
    s.press_key("F3")
    g.wait_until(lambda: not y.label_shown(root, count), 10, what="the labels emptied by the reset")
    s.shot("reset")
    s.exit()


if __name__ == "__main__":
    g.main([receipts])
