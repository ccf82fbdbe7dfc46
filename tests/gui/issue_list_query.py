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
import datetime
import os
import shutil
import tempfile

import gui as g

VIETNAMESE = os.environ.get("KNT_GUI_LANG") == "1"
SUFFIX = "-vn" if VIETNAMESE else ""
TOP = "QL soi" if VIETNAMESE else "원사관리"
ENTRY = "Truy van chi tiet soi mang vao su dung" if VIETNAMESE else "원사 투입 내역 조회"
PERIOD = "조 회 기 간"
LEVELS = ["계 (스타일)", "소계 (업체)", "일계 (입고일자)"]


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


def status_line(root):
    w = g.main_window(root)
    for i in range(w.childCount if w is not None else 0):
        bar = w.getChildAtIndex(i)
        if bar.getRoleName() == "status bar":
            return bar.getChildAtIndex(0).name or "" if bar.childCount else ""
    return ""


def label_shown(root, text):
    return any(g.is_showing(n) for n in g.find_all(root, role="label") if (n.name or "") == text)


def busiest_month():
    """The month of the demo with the most issue lines, and their count."""
    rows = g.sql("SELECT SUBSTR(L.OUT_DATE, 1, 7), COUNT(*) FROM MK_YI_CONTENT L JOIN MK_INPUT_PAPER P "
                 "ON P.PAPER_NO = L.PAPER_NO AND P.OUT_DATE = L.OUT_DATE GROUP BY 1 ORDER BY 2 DESC, 1 DESC LIMIT 1")
    if not rows:
        raise g.Failed("the demo holds no issue lines")
    month, n = rows[0]
    first = datetime.date(int(month[:4]), int(month[5:7]), 1)
    last = (first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1) - datetime.timedelta(days=1)
    return first.strftime("%Y/%m/%d"), last.strftime("%Y/%m/%d"), n


def groups(first, last, keys):
    """The groups of the month's lines by `keys` (the day, the customer's name, the style), as the
    procedure orders them: runs of equal keys."""
    return g.one("SELECT COUNT(*) FROM (SELECT DISTINCT " + keys + " FROM MK_YI_CONTENT L JOIN MK_INPUT_PAPER P "
                 "ON P.PAPER_NO = L.PAPER_NO AND P.OUT_DATE = L.OUT_DATE LEFT JOIN TSL15 C ON C.CODE = L.COM_CODE "
                 "LEFT JOIN MK_JSTYLE J ON J.PO_NO = L.PO_NO AND J.COM_CODE = L.COM_CODE "
                 "WHERE L.OUT_DATE BETWEEN ? AND ?)", first, last)


def issue_list(root):
    g.step("KNTQ0211: opened from the yarn menu, Tab through the conditions, a bad date, a month, levels, export, reset, Exit")
    m = g.need(root, name=TOP)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, "KNTQ0211"):
        raise g.Failed("KNTQ0211 is not in front")
    today = g.today().strftime("%Y/%m/%d")
    g.shot("KNTQ0211-open" + SUFFIX)
    g.check("both dates today", len([n for n in g.find_all(root, role="text") if (n.queryText().getText(0, -1) if n else "") == today]) >= 2, True)
    # The eighteen stops of the panel, row by row, and back to the first date.
    right_of(root, PERIOD, dx=30)
    stops = []
    for _ in range(17):
        g.key("Tab")
        g.dismiss(root, "")  # the thickness box without a yarn group asks for one
        n = g.focused(root)
        stops.append(None if n is None else g.extents(n))
    g.shot("KNTQ0211-tabbed" + SUFFIX)
    g.check("every Tab lands on a box shown", all(s is not None for s in stops), True)
    tops = [s[1] for s in stops if s]
    g.check("Tab walks the panel's rows top to bottom", all(b >= a - 8 for a, b in zip(tops, tops[1:])), True)
    print(f"ok  {len(stops)} Tab stops")
    # A date the box refuses.
    type_date(root, 30, "2026/13/45")
    g.shot("KNTQ0211-bad-date" + SUFFIX)
    g.dismiss(root, "")
    first, last, n = busiest_month()
    type_date(root, 30, first)
    type_date(root, 170, last)
    # A customer typed, then cleared: the query takes none.
    right_of(root, "거래처명", dx=40)
    g.typ("X")
    g.key("Home")
    g.key("shift+End")
    g.key("BackSpace")
    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: label_shown(root, f"조회레코드수 : {n} 건"), 15, what=f"the record label counting {n} lines")
    days = groups(first, last, "L.OUT_DATE")
    customers = groups(first, last, "L.OUT_DATE, RTRIM(C.SNAME)")
    styles = groups(first, last, "L.OUT_DATE, RTRIM(C.SNAME), COALESCE(J.STYLE_NO, '')")
    with_levels = n + styles + customers + days
    g.wait_until(lambda: label_shown(root, str(with_levels)), 10, what=f"the navigator counting the lines and their {with_levels - n} subtotal rows")
    g.shot("KNTQ0211-month" + SUFFIX)
    print(f"ok  {first} to {last}: {n} lines, {with_levels} rows with the subtotals")
    # The levels unticked: the lines alone.
    for caption in LEVELS:
        g.press(g.need(root, name=caption, role="check box"))
    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: label_shown(root, str(n)), 10, what=f"the navigator counting the {n} lines alone")
    g.shot("KNTQ0211-no-levels" + SUFFIX)
    print("ok  the sum levels unticked")
    g.press(g.need(root, name=LEVELS[2], role="check box"))
    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: label_shown(root, str(n + days)), 10, what=f"the lines and a row per day ({n} + {days})")
    print(f"ok  a day row each of {days} days")
    # The export.
    excel = next((b for b in g.find_all(root, role="push button") if "엑셀" in (b.description or b.name or "")), None)
    if excel is None:
        raise g.Failed("no Excel button")
    g.press(excel)
    dlg = g.dialog(root, what="the save dialog")
    out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), "KNTQ0211.xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.shot("KNTQ0211-exported" + SUFFIX)
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out), 10, what="the workbook written")
    shutil.rmtree(os.path.dirname(out), ignore_errors=True)
    print("ok  the workbook written")
    # The reset: one empty row; the ticks and the totals' labels stay.
    g.key("F3")
    g.dismiss(root, "")
    g.wait_until(lambda: not label_shown(root, str(n + days)), 10, what="the navigator following the emptied grid")
    g.check("the record label kept", label_shown(root, f"조회레코드수 : {n} 건"), True)
    g.shot("KNTQ0211-reset" + SUFFIX)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, "KNTQ0211"), True)
    g.check("the message line empty", status_line(root), "")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([issue_list])
