"""The order requirement per item under a virtual screen: KNTQ0113 opened from the order menu, Tab
through every condition to the end, a bad date refused, the demo's busiest month of order rounds
(the record label counting the procedure's rows, the navigator those rows with their "계", "품목계"
and "일계" rows), paging to the last page, the export to a workbook, the reset (one empty row, the
navigator off) and Exit. Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/order_requirement_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/order_requirement_query.py
"""
import datetime
import os
import re
import shutil
import tempfile

import gui as g

right_of = g.right_of
status_line = g.status_line

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL don hang" if VIETNAMESE else "오더관리"
ENTRY = "Truy van so luong can thiet cho don hang theo loai hang" if VIETNAMESE else "품목별 오더 필요량현황 조회"
PERIOD = "조회기간"


def date_boxes(root):
    """The two date boxes of the period, left to right: the text boxes on the period's row left
    of the customer's caption."""
    lab = g.need(root, name=PERIOD).queryComponent().getExtents(0)
    cust = g.need(root, name="거래처명").queryComponent().getExtents(0)
    boxes = []
    for n in g.find_all(root, role="text", showing=True):
        if not g.is_showing(n):
            continue
        x, y, w, h = g.extents(n)
        if abs((y + h // 2) - (lab.y + lab.height // 2)) < 12 and lab.x + lab.width <= x < cust.x:
            boxes.append((x, y, w, h))
    boxes.sort()
    if len(boxes) < 2:
        raise g.Failed(f"the period's two date boxes, found {len(boxes)}")
    return boxes[:2]


def type_date(root, which, text):
    x, y, w, h = date_boxes(root)[which]
    g.clickxy(x + w // 3, y + h // 2)
    g.key("Home")
    g.key("shift+End")
    g.typ(text.replace("/", ""))
    g.key("Tab")


def labels(root):
    return [(n.name or "") for n in g.find_all(root, role="label", showing=True) if g.is_showing(n)]


def label_shown(root, text):
    return text in labels(root)


def records(root):
    """The count of the record label, or None while it shows none."""
    for name in labels(root):
        m = re.fullmatch(r"조회레코드수 : (\d+) 건", name)
        if m:
            return int(m.group(1))
    return None


def busiest_month():
    rows = g.sql("SELECT SUBSTR(ORDER_DATE, 1, 7), COUNT(*) FROM MK_WS_STYLE GROUP BY 1 ORDER BY 2 DESC, 1 DESC LIMIT 1")
    if not rows:
        raise g.Failed("the demo holds no order rounds")
    month = rows[0][0]
    first = datetime.date(int(month[:4]), int(month[5:7]), 1)
    last = (first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1) - datetime.timedelta(days=1)
    return first.strftime("%Y/%m/%d"), last.strftime("%Y/%m/%d")


def order_requirement(root):
    g.step("KNTQ0113: opened from the order menu, Tab through the conditions, a bad date, a month, paging, export, reset, Exit")
    m = g.need(root, name=TOP, cells=False)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, "KNTQ0113"):
        raise g.Failed("KNTQ0113 is not in front")
    today = g.today().strftime("%Y/%m/%d")
    g.shot("KNTQ0113-open" + SUFFIX)
    g.check("both dates today", len([n for n in g.find_all(root, role="text") if (n.queryText().getText(0, -1) if n else "") == today]) >= 2, True)
    # The stops of the panel: to date, customer, style, fabric group, then round.
    x, y, w, h = date_boxes(root)[0]
    g.clickxy(x + w // 3, y + h // 2)
    stops = []
    for _ in range(4):
        g.key("Tab")
        g.dismiss(root, "")
        n = g.focused(root)
        stops.append(None if n is None else g.extents(n))
    g.shot("KNTQ0113-tabbed" + SUFFIX)
    g.check("every Tab lands on a box shown", all(s is not None for s in stops), True)
    print(f"ok  {len(stops)} Tab stops")
    # A date the box refuses, then the query's own refusal of what it left.
    type_date(root, 0, "2026/13/45")
    g.shot("KNTQ0113-bad-date" + SUFFIX)
    g.dismiss(root, "")
    first, last = busiest_month()
    type_date(root, 0, first)
    type_date(root, 1, last)
    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: (records(root) or 0) > 0, 30, what="the record label counting the month's rows")
    n = records(root)
    # The navigator counts the rows and their subtotal rows: at least a "계", "품목계" and "일계".
    counts = [int(x) for x in labels(root) if x.isdigit()]
    total = max(counts) if counts else 0
    g.check("the navigator counts the rows with their subtotal rows", total >= n + 3, True)
    g.shot("KNTQ0113-month" + SUFFIX)
    print(f"ok  {first} to {last}: {n} rows, {total} with the subtotals")
    if total > 26:
        last_button = next((b for b in g.find_all(root, role="push button") if "맨 아래로" in (b.description or b.name or "")), None)
        if last_button is None:
            raise g.Failed("no last-page button")
        g.press(last_button)
        g.wait_until(lambda: label_shown(root, str(total - 25)), 10, what=f"the top row {total - 25}")
        g.shot("KNTQ0113-paged" + SUFFIX)
        print("ok  paged to the last page")
    excel = next((b for b in g.find_all(root, role="push button") if "엑셀" in (b.description or b.name or "")), None)
    if excel is None:
        raise g.Failed("no Excel button")
    g.press(excel)
    dlg = g.dialog(root, what="the save dialog")
    out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), "KNTQ0113.xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.shot("KNTQ0113-exported" + SUFFIX)
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out), 10, what="the workbook written")
    shutil.rmtree(os.path.dirname(out), ignore_errors=True)
    print("ok  the workbook written")
    g.key("F3")
    g.dismiss(root, "")
    g.wait_until(lambda: not label_shown(root, str(total)), 10, what="the navigator following the emptied grid")
    g.check("the record label emptied", records(root), None)
    g.shot("KNTQ0113-reset" + SUFFIX)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, "KNTQ0113"), True)
    g.check("the message line empty", status_line(root), "")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([order_requirement])
