"""The yarn-receipt list under a virtual screen: KNTQ0201_2 opened from the yarn menu, Tab through
every condition, a bad date refused by the date box, a month of the demo's receipts with the
customer cleared (the record count the database holds), the sum levels toggled by their button
and the query again, the sort order changed on the filled grid (the query runs again in the new
order), the export to a workbook, the reset (the totals and labels emptied) and Exit. Screenshots of
each step; run in both work languages:

    tests/gui/run.sh build tests/gui/receipt_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/receipt_query.py
"""
import datetime
import os
import shutil
import tempfile

import gui as g

VIETNAMESE = os.environ.get("KNT_GUI_LANG") == "1"
SUFFIX = "-vn" if VIETNAMESE else ""
TOP = "QL soi" if VIETNAMESE else "원사관리"
ENTRY = "Truy van chi tiet soi nhap kho" if VIETNAMESE else "원사 입고 내역 조회"
PERIOD = "조회기간"

# The rows the procedure gives for main work, the boxes split by weight: a line's logged boxes by
# weight, a line without logged boxes once.
ROWS = ("SELECT SUBSTR(A.IPHA_DATE, 1, 7), COUNT(*) FROM (SELECT A.IPHA_DATE, B.IPHA_NO, B.YARN_CODE, B.WS_SERL, B.LOT_NO, "
        "B.CG_CODE, B.BL_CODE, L.BOX_KG FROM MK_YARN_IPHA_MAIN A JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO "
        "AND B.IPHA_DATE = A.IPHA_DATE LEFT JOIN MK_IPGO_LOG L ON L.IPHA_NO = B.IPHA_NO AND L.GUBUN = '1' AND L.LOG_CNT = 1 "
        "AND L.IPGO_DATE = B.IPHA_DATE AND L.YARN_CODE = B.YARN_CODE AND L.WS_SERL = B.WS_SERL AND L.LOT_NO = B.LOT_NO "
        "AND L.CG_CODE = B.CG_CODE AND L.BL_CODE = B.BL_CODE WHERE COALESCE(A.SMP_NO, '') = '' "
        "GROUP BY A.IPHA_DATE, B.IPHA_NO, B.YARN_CODE, B.WS_SERL, B.LOT_NO, B.CG_CODE, B.BL_CODE, L.BOX_KG) A ")


def right_of(root, caption, dx=40):
    lab = g.need(root, name=caption)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)


def type_date(root, dx, text):
    right_of(root, PERIOD, dx=dx)
    g.key("Home")
    g.key("shift+End")
    g.typ(text.replace("/", ""))
    g.key("Tab")


def label_shown(root, text):
    return any(g.is_showing(n) for n in g.find_all(root, role="label") if (n.name or "") == text)


def checked(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_CHECKED)


def busiest_month():
    """The month of the demo with the most receipt rows of main work, and their count."""
    rows = g.sql(ROWS + "GROUP BY 1 ORDER BY 2 DESC, 1 DESC LIMIT 1")
    if not rows:
        raise g.Failed("the demo holds no yarn receipts")
    month, n = rows[0]
    first = datetime.date(int(month[:4]), int(month[5:7]), 1)
    last = (first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1) - datetime.timedelta(days=1)
    return first.strftime("%Y/%m/%d"), last.strftime("%Y/%m/%d"), n


def receipts(root):
    g.step("KNTQ0201_2: opened from the yarn menu, Tab through the conditions, a bad date, a month, sum levels, sort, export, reset, Exit")
    m = g.need(root, name=TOP)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, "KNTQ0201_2"):
        raise g.Failed("KNTQ0201_2 is not in front")
    today = g.today().strftime("%Y/%m/%d")
    g.shot("KNTQ0201_2-open" + SUFFIX)
    g.check("both dates today", len([n for n in g.find_all(root, role="text") if (n.queryText().getText(0, -1) if n else "") == today]) >= 2, True)
    right_of(root, PERIOD, dx=30)
    for _ in range(16):
        g.key("Tab")
        g.dismiss(root, "")  # the thickness box without a yarn group asks for one
    g.shot("KNTQ0201_2-tabbed" + SUFFIX)
    g.dismiss(root, "")
    # A date the box refuses.
    type_date(root, 30, "2026/13/45")
    g.shot("KNTQ0201_2-bad-date" + SUFFIX)
    g.dismiss(root, "")
    first, last, n = busiest_month()
    type_date(root, 30, first)
    type_date(root, 170, last)
    # The customer cleared (the demo's default customer received nothing).
    right_of(root, "거래처명", dx=40)
    g.key("Home")
    g.key("shift+End")
    g.key("BackSpace")
    g.key("F2")
    g.dismiss(root, "")
    count = f"조회레코드수 : {n} 건"
    g.wait_until(lambda: label_shown(root, count), 10, what=f"the record count {n}")
    g.check("the period beside the grid", label_shown(root, f"조회기간 : {first} ~ {last}"), True)
    g.shot("KNTQ0201_2-month" + SUFFIX)
    print(f"ok  {first} to {last}: {n} rows")
    # The sum levels off by their button, the query again, and on again.
    levels = [g.need(root, name=c) for c in ("계 (스타일)", "소계 (업체)", "창고계 (창고)", "일계 (입고일자)")]
    g.check("every sum level on", [checked(x) for x in levels], [True] * 4)
    g.press(g.need(root, name="소계표시", role="push button"))
    g.wait_until(lambda: not any(checked(x) for x in levels), 10, what="every sum level off")
    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: label_shown(root, count), 10, what=f"the record count {n} again")
    g.shot("KNTQ0201_2-no-levels" + SUFFIX)
    g.press(g.need(root, name="소계표시", role="push button"))
    g.wait_until(lambda: all(checked(x) for x in levels), 10, what="every sum level on again")
    print("ok  the sum levels toggled")
    # The sort order on the filled grid: the captions follow and the query runs again.
    g.press(g.need(root, name="업체순"))
    g.dismiss(root, "")
    g.need(root, name="업체계 (업체)")
    g.need(root, name="소계 (창고)")
    g.wait_until(lambda: label_shown(root, count), 10, what=f"the record count {n} after the new order")
    g.shot("KNTQ0201_2-by-customer" + SUFFIX)
    print("ok  sorted by customer")
    # The export.
    excel = next((b for b in g.find_all(root, role="push button") if "엑셀" in (b.description or b.name or "")), None)
    if excel is None:
        raise g.Failed("no Excel button")
    g.press(excel)
    dlg = g.dialog(root, what="the save dialog")
    out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), "KNTQ0201_2.xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.shot("KNTQ0201_2-exported" + SUFFIX)
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out), 10, what="the workbook written")
    shutil.rmtree(os.path.dirname(out), ignore_errors=True)
    print("ok  the workbook written")
    # The reset: the labels emptied.
    g.key("F3")
    g.dismiss(root, "")
    g.wait_until(lambda: not label_shown(root, count), 10, what="the labels emptied by the reset")
    g.shot("KNTQ0201_2-reset" + SUFFIX)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, "KNTQ0201_2"), True)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([receipts])
