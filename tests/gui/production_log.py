"""The production requirement log under a virtual screen, on the demo: KNTQ0107_2 opened from the
production menu, Tab through every condition to the grid, a bad date refused by the date box, the
demo day of one customer (its name looked up, the navigator counting the procedure's rows with
their subtotal rows), the conditions folded away and unfolded (the grid moving up and back, the
lowest row and the Kg/$ choice shown again), the export to a workbook, the reset and Exit (the
message line empty). Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/production_log.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/production_log.py
"""
import os
import shutil
import tempfile

import gui as g
# the navigator's strip and the grid as the yarn requirement logs' drive reads them
from requirement_logs import grid_top, nav_button, shown_numbers

status_line = g.status_line
button = g.toolbar_button

VIETNAMESE = os.environ.get("KNT_GUI_LANG") == "1"
SUFFIX = "-vn" if VIETNAMESE else ""
TOP = "QL san xuat" if VIETNAMESE else "생산관리"
ENTRY = "Truy van thong bao dinh muc san xuat" if VIETNAMESE else "일 (S/#) 생산소요량 통보일지 조회"
SCREEN = "KNTQ0107_2"
# the demo's customer with open combinations on the demo day
CUSTOMER = "해솔비나"
BUYER = "ADIDAS"
# day, customer, buyer, division, team, style, fabric group, progress, needles, inch, structure,
# sub-structure, yarn kind, combination, the Kg/$ choice, then the grid
TABS = 15


def shot(what):
    g.shot(f"{SCREEN}-{what}{SUFFIX}")


def log(root):
    g.step(f"{SCREEN}: opened from the production menu, Tab, a bad date, a customer's day, fold, export, reset, Exit")
    m = g.need(root, name=TOP, cells=False)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front")
    today = g.today().strftime("%Y/%m/%d")
    shot("open")
    g.check("the day today", any(g.text_of(n) == today for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)), True)

    # Tab from the day through every condition to the grid, a buyer chosen first (the division
    # asks for it before anything else).
    g.right_of(root, "바이어", 40, role="label")
    g.typ(BUYER)
    g.key("Return")
    g.dismiss(root, "")
    g.right_of(root, "일  자", 30, role="label")
    stops = []
    for _ in range(TABS):
        g.key("Tab")
        g.dismiss(root, "")
        n = g.focused(root)
        stops.append(None if n is None else (n.getRoleName(), *g.extents(n)))
    boxes = stops[:TABS - 1]
    g.check("Tab stopped at every condition", None not in boxes and len(set(boxes)) == len(boxes), True)
    g.check("after the last condition the grid", stops[-1] is not None and stops[-1][0] == "table", True)
    shot("tabbed")

    # A date the box refuses.
    g.right_of(root, "일  자", 30, role="label")
    g.key("Home")
    g.key("shift+End")
    g.typ("20261345")
    g.key("Tab")
    words = g.answer(root, "", expect=None)
    print("ok  refused:", (words or "").strip()[:40])
    shot("bad-date")
    g.right_of(root, "일  자", 30, role="label")
    g.key("Home")
    g.key("shift+End")
    g.typ(today.replace("/", ""))
    g.key("Tab")
    g.dismiss(root, "")

    # One customer's day: the name looked up by Enter, then the query.
    g.right_of(root, "거래처명", 40, role="label")
    g.typ(CUSTOMER)
    g.key("Return")
    g.dismiss(root, "")
    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: any(n > 4 for n in shown_numbers(root)), 60, what="the navigator counting the customer's rows")
    shot("queried")
    print(f"ok  the demo day of {CUSTOMER}: {max(shown_numbers(root))} lines")

    # Fold the conditions away: the grid moves up; unfold: back, the lowest row shown.
    before = grid_top(root)
    g.press(button(root, "조회조건 숨기기"))
    g.wait_until(lambda: grid_top(root) < before - 50, 10, what="the grid moved up")
    shot("folded")
    g.press(button(root, "조회조건 보이기"))
    g.wait_until(lambda: abs(grid_top(root) - before) <= 2, 10, what="the grid back under the conditions")
    for caption in ("조직분류", "콤  보"):
        g.check(f"{caption} shown again", g.find(root, name=caption, role="label") is not None, True)
    g.check("the Kg/$ choice shown again", any(g.is_showing(n) for n in g.find_all(root, role="radio button", showing=True)), True)
    print("ok  folded and unfolded")

    # The grid to a workbook.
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
    shot("exported")
    print("ok  the workbook written")

    # The reset after a query asks first; Exit closes the screen.
    g.key("F3")
    g.dismiss(root, "")
    shot("reset")
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, SCREEN), True)
    g.check("the message line empty", status_line(root), "")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([log])
