"""The sample fabric shipments under a virtual screen, on the demo, signed on as the office clerk
S1001: KNTQ02252 opened from the receipts-and-disbursements menu, Tab through the four condition
rows, a bad date refused, the conditions folded away and unfolded and the condition frame centred
and put back, the demo month with the most main-work yarn rows queried (the yarn names in the grid,
the day subtotal rows), paging by a held page button, the go-to row box, the export to a workbook,
the graph, a row's invoice opened in the fabric shipment screen, and Exit (the message line
empty). Screenshots of each step; run in both work languages:

    KNT_GUI_USER=S1001 tests/gui/run.sh build tests/gui/sample_shipments.py
    KNT_GUI_USER=S1001 KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/sample_shipments.py
"""
import calendar
import os
import shutil
import tempfile

import gui as g
# the navigator frame's grid, buttons and numbers as the requirement logs' drive reads them
from requirement_logs import grid_top, nav_button, shown_numbers
from yarn_progress import cells


def right_of(root, caption, dx=40):
    g.right_of(root, caption, dx, role="label")


status_line = g.status_line
button = g.toolbar_button

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL thu chi" if VIETNAMESE else "수불관리"
ENTRY = "Truy van thong tin xuat vai mau" if VIETNAMESE else "샘플 원단 출고 내역 조회"
SCREEN = "KNTQ02252"
DAY_ROW = "일 계"


def step_button(root, words):
    """A navigator step acts on the mouse button going down, as the user presses it."""
    x, y = g.center(nav_button(root, words))
    g.xdo("mousemove", str(x), str(y))
    g.xdo("mousedown", "1")
    g.xdo("mouseup", "1")
    g.settle()


def type_date(root, dx, text):
    right_of(root, "일  자", dx=dx)
    g.key("Home")
    g.key("shift+End")
    g.typ(text.replace("/", ""))
    g.key("Tab")


def yarn_month():
    """The demo month whose sample shipments list the most main-work yarn rows, its first and last
    day and the first yarn name of its first day with one."""
    month = g.one("SELECT SUBSTR(L.CHULHA_DATE, 1, 7) AS M FROM MK_CHULHA_LOT L "
                  "JOIN SMP_MAIN B ON B.SMP_NO = L.SMP_NO "
                  "JOIN MK_SMP_JUNG G ON G.CHUL_YYMM = L.CHUL_YYMM AND G.BOOK_NO = L.BOOK_NO AND G.PAPER_NO = L.PAPER_NO "
                  "GROUP BY M ORDER BY COUNT(*) DESC, M LIMIT 1")
    if not month:
        raise g.Failed("the demo's sample shipments list no yarn")
    y, m = int(month[:4]), int(month[5:7])
    first, last = f"{month}/01", f"{month}/{calendar.monthrange(y, m)[1]:02d}"
    yarn = g.one("SELECT I.YARN_NAME FROM MK_CHULHA_LOT L JOIN SMP_MAIN B ON B.SMP_NO = L.SMP_NO "
                 "JOIN MK_SMP_JUNG G ON G.CHUL_YYMM = L.CHUL_YYMM AND G.BOOK_NO = L.BOOK_NO AND G.PAPER_NO = L.PAPER_NO "
                 "JOIN MK_YARN_CODE I ON I.YARN_CODE = G.YARN_CODE WHERE L.CHULHA_DATE BETWEEN ? AND ? "
                 "ORDER BY L.CHULHA_DATE, I.YARN_NAME LIMIT 1", first, last)
    return first, last, (yarn or "").strip()


def shipments(root):
    g.step("KNTQ02252: Tab through the conditions, a bad date, fold and centre, a month with yarn, paging, "
           "go-to row, export, graph, an invoice opened, Exit")
    m = g.need(root, name=TOP, cells=False)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front")
    today = g.today().strftime("%Y/%m/%d")
    g.shot(SCREEN + "-open" + SUFFIX)
    texts = [g.text_of(n) for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)]
    g.check("both days today", texts.count(today) >= 2, True)

    # Tab from the first day through the four rows: the last day, customer, style, buyer, contact,
    # the two fabric-group lists, structure, sub-structure, yarn kind, needle count, the receipt option.
    right_of(root, "일  자", dx=30)
    stops = g.tab_stops(root, 12)
    g.dismiss(root, "")
    g.check("Tab stopped at every condition box", None not in stops and len(set(stops)) == len(stops), True)
    g.check("Tab went through the conditions as they read", stops == g.reading_order(stops), True)
    rows = len({s[2] for s in stops})
    g.check("Tab went through four rows", rows >= 4, True)
    g.shot(SCREEN + "-tabbed" + SUFFIX)

    # A date the box refuses.
    right_of(root, "일  자", dx=30)
    g.key("Home")
    g.key("shift+End")
    g.typ("20261345")
    g.key("Tab")
    words = g.answer(root, "", expect=None)
    print("ok  refused:", (words or "").strip()[:40])
    g.shot(SCREEN + "-bad-date" + SUFFIX)

    # Fold the conditions away and back; centre the condition frame and put it back at the left.
    before = grid_top(root)
    g.press(button(root, "조회조건 숨기기"))
    g.wait_until(lambda: grid_top(root) < before - 50, 10, what="the grid moved up")
    g.shot(SCREEN + "-folded" + SUFFIX)
    g.press(button(root, "조회조건 보이기"))
    g.wait_until(lambda: abs(grid_top(root) - before) <= 2, 10, what="the grid back under the conditions")
    g.check("the fourth condition row shown again", g.find(root, name="침  수", role="label") is not None, True)
    left = g.extents(g.need(root, name="거래처명", role="label"))[0]
    g.press(button(root, "가운데 정렬"))
    g.wait_until(lambda: g.extents(g.need(root, name="거래처명", role="label"))[0] > left + 20, 10, what="the frame centred")
    g.shot(SCREEN + "-centred" + SUFFIX)
    g.press(button(root, "왼쪽 정렬"))
    g.wait_until(lambda: abs(g.extents(g.need(root, name="거래처명", role="label"))[0] - left) <= 2, 10,
                 what="the frame at the left again")
    print("ok  folded, unfolded, centred and back")

    # The month with the most yarn rows: every condition open, the all-data question answered Yes.
    first, last, yarn = yarn_month()
    type_date(root, 30, first)
    type_date(root, 170, last)
    g.key("F2")
    words = g.answer(root, "", expect=None, timeout=30)
    print("ok  asked:", (words or "").strip()[:40])
    g.dismiss(root, "")
    g.wait_until(lambda: cells(root, DAY_ROW), 60, what="the month's rows with their day rows")
    g.shot(SCREEN + "-queried" + SUFFIX)
    lines = max(shown_numbers(root))
    g.check(f"the yarn {yarn!r} shown", bool(cells(root, yarn)), True)
    print(f"ok  {first} to {last}: {lines} lines, {len(cells(root, DAY_ROW))} day rows shown")

    # A held page button pages on by itself.
    before_numbers = shown_numbers(root)
    down = nav_button(root, "1 페이지 아래로 이동")
    x, y = g.center(down)
    g.xdo("mousemove", str(x), str(y))
    g.xdo("mousedown", "1")
    # held until the view moves on by itself, then let go: the repeat's pace is the machine's, the
    # bound only a guard
    g.wait_until(lambda: [n for n in shown_numbers(root) if n not in before_numbers and 2 < n <= lines], 30)
    g.xdo("mouseup", "1")
    g.settle()
    moved = [n for n in shown_numbers(root) if n not in before_numbers and 2 < n <= lines]
    g.check("the held button paged on by itself", bool(moved), True)
    g.shot(SCREEN + "-paged" + SUFFIX)
    print("ok  auto-repeat to line", max(moved) if moved else "?")
    step_button(root, "최 상위로 이동")

    # The go-to row box: a double-click on the current line's box, a line typed, Enter.
    now = next((n for n in g.find_all(root, role="text", showing=True) + g.find_all(root, role="label")
                if g.is_showing(n) and (g.text_of(n) or "").strip() == "1"), None)
    if now is None:
        raise g.Failed("no current-line box showing 1")
    g.click(now, double=True)
    g.settle()
    g.typ("5")
    g.key("Return")
    g.settle()
    g.shot(SCREEN + "-go-to" + SUFFIX)
    g.check("the grid at line 5", 5 in shown_numbers(root), True)
    print("ok  the go-to row box")

    # The export to a workbook.
    g.press(nav_button(root, "내보내기"))
    dlg = g.dialog(root, what="the save dialog")
    out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), SCREEN + ".xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out) and os.path.getsize(out) > 0, 30, what="the workbook written")
    shutil.rmtree(os.path.dirname(out), ignore_errors=True)
    g.shot(SCREEN + "-exported" + SUFFIX)
    print("ok  the workbook written")

    # The graph of the kilograms by day.
    windows = len(g.windows(root))
    g.press(nav_button(root, "그래프 보기"))
    g.wait_until(lambda: len(g.windows(root)) > windows, 20, what="the graph window")
    g.shot(SCREEN + "-graph" + SUFFIX)
    close = next((b for b in g.find_all(root, role="push button", showing=True) if g.is_showing(b) and (b.name or "").strip() == "닫기"), None)
    if close is None:
        raise g.Failed("the graph window has no close button")
    g.press(close)
    g.wait_until(lambda: len(g.windows(root)) == windows, 10, what="the graph window closed")
    g.check("the program still runs", g.alive(), True)
    print("ok  the graph")

    # A row's invoice in the fabric shipment screen.
    step_button(root, "최 상위로 이동")
    first_cell = cells(root, yarn)
    if not first_cell:
        raise g.Failed(f"no row of the yarn {yarn!r} shown")
    g.click(first_cell[0], double=True)
    if not g.screen_in_front(root, "KNTI0225"):
        raise g.Failed("KNTI0225 is not in front")
    g.shot(SCREEN + "-invoice" + SUFFIX)
    paper = g.one("SELECT L.PAPER_NO FROM MK_CHULHA_LOT L JOIN SMP_MAIN B ON B.SMP_NO = L.SMP_NO "
                  "JOIN MK_SMP_JUNG G ON G.CHUL_YYMM = L.CHUL_YYMM AND G.BOOK_NO = L.BOOK_NO AND G.PAPER_NO = L.PAPER_NO "
                  "JOIN MK_YARN_CODE I ON I.YARN_CODE = G.YARN_CODE WHERE L.CHULHA_DATE BETWEEN ? AND ? AND I.YARN_NAME = ? "
                  "ORDER BY L.CHULHA_DATE LIMIT 1", first, last, yarn)
    shown = [g.text_of(n) for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)]
    g.check("an invoice number of the yarn's shipments in the key box", (paper or "").strip() in [(t or "").strip() for t in shown], True)
    print("ok  invoice", paper, "opened")
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("the shipment screen closed", g.screen_gone(root, "KNTI0225"), True)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front again")
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, SCREEN), True)
    g.check("the message line empty", status_line(root), "")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([shipments])
