"""The knitting data status under a virtual screen, on the demo: KNTQ0107_4 opened from the
production menu, the last week with the busiest fabric group, structure and sub-structure of the
demo's machine orders, sorted by a header click, a row double-clicked into the production
requirement log KNTQ0107_2 (its names and codes handed over, queried there), the log printed
from the toolbar (F10), a row's work order by a double-click on its style and the yarn-input notice
of its combination and knitter by one on its lot, the log closed, the reset and Exit. Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/knitting_data.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/knitting_data.py
"""
import datetime

import gui as g
from requirement_logs import right_of
from requirement_prints import first_row_cell, grid

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL san xuat" if VIETNAMESE else "생산관리"
ENTRY = "Truy van du lieu det" if VIETNAMESE else "편직DATA 현황 조회"
SCREEN = "KNTQ0107_4"
LOG = "KNTQ0107_2"


def shot(what):
    g.shot(f"{SCREEN}-{what}{SUFFIX}")


def busiest(first, last):
    """The fabric group (its place in the list), structure and sub-structure names with the most
    machine-order lines of the week."""
    rows = g.sql(
        "SELECT C.TG_CODE, F.TF_NAME, G.TFS_NAME FROM MK_DAY_ORDER B JOIN MK_WORKSHEET C ON C.COM_CODE = B.COM_CODE "
        "AND C.PO_NO = B.PO_NO AND C.WS_SERL = B.WS_SERL JOIN MK_JSTYLE Z ON Z.COM_CODE = B.COM_CODE AND Z.PO_NO = B.PO_NO "
        "JOIN MK_FORMATION F ON F.TG_CODE = C.TG_CODE AND F.TF_CODE = C.TF_CODE "
        "JOIN MK_TEXTILE_FORMATION G ON G.TG_CODE = C.TG_CODE AND G.TF_CODE = C.TF_CODE AND G.TFS_CODE = C.TFS_CODE "
        "WHERE B.ORDER_DATE BETWEEN ? AND ? GROUP BY C.TG_CODE, F.TF_NAME, G.TFS_NAME ORDER BY COUNT(*) DESC, C.TG_CODE",
        first, last)
    if not rows:
        raise g.Failed("no machine orders in the demo's last week")
    group, tf, tfs = rows[0]
    codes = [r[0] for r in g.sql("SELECT TG_CODE FROM MK_TEXTILE_GROUP ORDER BY COALESCE(SORT_SEQ, 0), TG_CODE")]
    return codes.index(group) + 1, tf, tfs


def cell_under(root, caption):
    """The first row's cell under `caption` in whichever shown grid has that column (both screens'
    grids stand in the main window)."""
    for table in g.tables(root):
        t = table.queryTable()
        for c in range(t.nColumns):
            if (t.getColumnDescription(c) or "").strip() == caption:
                return t.getAccessibleAt(0, c)
    raise g.Failed(f"no grid with a column {caption!r}")


def knitting(root):
    g.step(f"{SCREEN}: a week of one fabric group, sorted, a row into {LOG}, its prints, reset, Exit")
    m = g.need(root, name=TOP)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front")
    today = g.today()
    first = (today - datetime.timedelta(days=6)).strftime("%Y/%m/%d")
    place, tf, tfs = busiest(first, today.strftime("%Y/%m/%d"))
    shot("open")

    # The week from six days back, the group by its place in the list, the structure names.
    right_of(root, "조회기간", dx=30)
    g.key("Home")
    g.key("shift+End")
    g.typ(first.replace("/", ""))
    g.key("Tab")
    g.dismiss(root, "")
    # the list opens on the click: the place counted down from its blank first entry, then taken
    right_of(root, "원단분류", dx=40)
    g.settle()
    for _ in range(place):
        g.key("Down")
    g.key("Return")
    g.settle()
    shot("group")
    for caption, name in (("조직분류", tf), ("조직소분류", tfs)):
        right_of(root, caption, dx=40)
        g.typ(name)
        g.key("Return")
        g.dismiss(root, "")
    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: (first_row_cell(root, "콤보명").name or "").strip(), 60, what="the week's first row")
    shot("queried")
    print("ok  the week of", tf, tfs)

    # A header click sorts by its column, descending first.
    t = grid(root).queryTable()
    col = next(c for c in range(t.nColumns) if (t.getColumnDescription(c) or "").strip() == "RPM")
    header = t.getColumnHeader(col)
    if header is not None:
        g.click(header)
        g.settle()
        shot("sorted")
        print("ok  sorted by RPM")

    combo = (first_row_cell(root, "콤보명").name or "").strip()
    g.click(first_row_cell(root, "콤보명"), double=True)
    if not g.screen_in_front(root, LOG, timeout=30):
        raise g.Failed(f"{LOG} is not in front")
    g.dismiss(root, "")
    g.settle()
    shown = [g.text_of(n) for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)]
    g.check("the combination handed over", combo in shown, True)
    shot("log")

    g.key("F10")
    pages = g.report_viewer(root, f"{LOG}-print{SUFFIX}", timeout=60)
    print("ok  the log printed:", pages)
    # the style's cell spans the style's rows: its place is a data row of the style
    g.click(cell_under(root, "STYLE NO"), double=True)
    pages = g.report_viewer(root, f"{LOG}-work-order{SUFFIX}", timeout=30)
    print("ok  the work order printed:", pages)
    # a production column of the row: the yarn-input notice of its combination and knitter
    g.click(cell_under(root, "LOT NO"), double=True)
    pages = g.report_viewer(root, f"{LOG}-yarn-notice{SUFFIX}", timeout=30)
    print("ok  the yarn-input notice printed:", pages)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check(f"{LOG} closed", g.screen_gone(root, LOG), True)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front again")

    g.key("F3")
    g.dismiss(root, "")
    shot("reset")
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, SCREEN), True)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([knitting])
