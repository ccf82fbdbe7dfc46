"""The two daily yarn requirement logs under a virtual screen, on the demo: KNTQ0107_3 and
KNTQ0107_1 opened from the yarn menu, Tab through every condition to the end, a bad date refused
by the date box, the conditions folded away and unfolded (the grid moving up and back), the width
menu of the navigator's refresh button, the demo day queried with every condition open (the
navigator counting the procedure's rows with their subtotal rows), paging by a held line button
(the auto-repeat moving the top row on), the export to a workbook, the reset and Exit (the message
line empty). Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/requirement_logs.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/requirement_logs.py
"""
import os
import shutil
import tempfile

import gui as g


def right_of(root, caption, dx=40):
    g.right_of(root, caption, dx, role="label")


status_line = g.status_line
button = g.toolbar_button

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL soi" if VIETNAMESE else "원사관리"
LOGS = [
    ("KNTQ0107_3", "Truy van thong bao dinh muc soi mang vao su dung" if VIETNAMESE else "일 (S/#) 원사투입 소요량 통보일지 조회", 14),
    ("KNTQ0107_1", "Truy van thong bao dinh muc soi nhap kho" if VIETNAMESE else "일 (S/#) 원사입고 소요량 통보일지 조회", 14),
]


def caption_top(root, caption):
    return g.need(root, name=caption, role="label").queryComponent().getExtents(0).y


def grid_top(root):
    tables = g.tables(root)
    if not tables:
        raise g.Failed("no grid shown")
    return min(g.extents(t)[1] for t in tables)


def nav_button(root, words):
    found = next((b for b in g.find_all(root, role="push button", showing=True) if g.is_showing(b)
                  and words in ((b.description or "") + (b.name or ""))), None)
    if found is None:
        raise g.Failed(f"no navigator button {words!r}")
    return found


def shown_numbers(root):
    # the navigator's boxes and labels; the grids' cells are left out (thousands on the bus)
    out = []
    for n in g.find_all(root, role="label", showing=True) + g.find_all(root, role="text"):
        t = (g.text_of(n) or "").strip().replace(",", "")
        if t.isdigit() and g.is_showing(n):
            out.append(int(t))
    return out


def query_day(root, screen):
    """The demo day with every condition open: the all-data question answered Yes; then a held
    line button pages on by itself, and the grid goes to a workbook."""
    g.key("F2")
    words = g.answer(root, "", expect=None, timeout=30)
    print("ok  asked:", (words or "").strip()[:40])
    g.dismiss(root, "")
    g.wait_until(lambda: any(n > 30 for n in shown_numbers(root)), 60, what="the navigator counting the day's rows")
    g.shot(screen + "-queried" + SUFFIX)
    lines = max(shown_numbers(root))
    print(f"ok  the demo day: {lines} lines")
    before = shown_numbers(root)
    down = nav_button(root, "1 라인 아래로 이동")
    x, y = g.center(down)
    g.xdo("mousemove", str(x), str(y))
    g.xdo("mousedown", "1")
    # held until the view moves on by itself, then let go: the repeat's pace is the machine's, the
    # bound only a guard
    g.wait_until(lambda: [n for n in shown_numbers(root) if n not in before and 2 < n < lines], 30)
    g.xdo("mouseup", "1")
    g.settle()
    after = shown_numbers(root)
    moved = [n for n in after if n not in before and 2 < n < lines]
    g.check("the held button paged on by itself", bool(moved), True)
    g.shot(screen + "-repeated" + SUFFIX)
    print("ok  auto-repeat to line", max(moved) if moved else "?")
    g.press(nav_button(root, "내보내기"))
    dlg = g.dialog(root, what="the save dialog")
    out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), screen + ".xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out) and os.path.getsize(out) > 0, 30, what="the workbook written")
    shutil.rmtree(os.path.dirname(out), ignore_errors=True)
    g.shot(screen + "-exported" + SUFFIX)
    print("ok  the workbook written")


def one_log(root, screen, entry, tabs):
    g.step(f"{screen}: opened from the yarn menu, Tab through the conditions, a bad date, fold, width menu, reset, Exit")
    m = g.need(root, name=TOP, cells=False)
    e = g.find(m, name=entry, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {entry!r}")
    g.press(e)
    if not g.screen_in_front(root, screen):
        raise g.Failed(f"{screen} is not in front")
    today = g.today().strftime("%Y/%m/%d")
    g.shot(screen + "-open" + SUFFIX)
    g.check("the day today", any(g.text_of(n) == today for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)), True)
    # Tab from the day through every condition box to the last one.
    right_of(root, "일  자", dx=30)
    stops = g.tab_stops(root, tabs)
    g.dismiss(root, "")
    boxes = stops[:tabs - 1]
    g.check("Tab stopped at every condition box", None not in boxes and len(set(boxes)) == len(boxes), True)
    g.check("Tab went through the conditions as they read", boxes == g.reading_order(boxes), True)
    g.check("after the last condition the grid", stops[-1] is not None and stops[-1][0] == "table", True)
    g.shot(screen + "-tabbed" + SUFFIX)
    # A date the box refuses.
    right_of(root, "일  자", dx=30)
    g.key("Home")
    g.key("shift+End")
    g.typ("20261345")
    g.key("Tab")
    words = g.answer(root, "", expect=None)
    print("ok  refused:", (words or "").strip()[:40])
    g.shot(screen + "-bad-date" + SUFFIX)
    # Fold the conditions away: the grid moves up; unfold: back where it was.
    before = grid_top(root)
    g.press(button(root, "조회조건 숨기기"))
    g.wait_until(lambda: grid_top(root) < before - 50, 10, what="the grid moved up")
    g.shot(screen + "-folded" + SUFFIX)
    g.press(button(root, "조회조건 보이기"))
    g.wait_until(lambda: abs(grid_top(root) - before) <= 2, 10, what="the grid back under the conditions")
    g.check("the last condition row shown again", g.find(root, name="COLOR", role="label") is not None, True)
    print("ok  folded and unfolded")
    # The width menu: a right click on the refresh button, the standard widths chosen.
    ref = button(root, "새로고침")
    x, y = g.center(ref)
    g.xdo("mousemove", str(x), str(y))
    g.settle()
    g.xdo("click", "3")
    g.settle()
    g.shot(screen + "-width-menu" + SUFFIX)
    # the mode in use (fit to the sheet) first, the text fit greyed before a query: two steps
    # down is the standard widths
    g.key("Down")
    g.key("Down")
    g.key("Return")
    g.settle()
    g.shot(screen + "-standard-widths" + SUFFIX)
    g.check("the program still runs", g.alive(), True)
    print("ok  the width menu")
    query_day(root, screen)
    # The reset after a query asks first; Exit closes the screen.
    g.key("F3")
    g.dismiss(root, "")
    g.shot(screen + "-reset" + SUFFIX)
    g.check("the day today after the reset",
            any(g.text_of(n) == today for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)), True)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, screen), True)
    g.check("the message line empty", status_line(root), "")
    g.check("the program still runs", g.alive(), True)


def logs(root):
    for screen, entry, tabs in LOGS:
        one_log(root, screen, entry, tabs)


if __name__ == "__main__":
    g.main([logs])
