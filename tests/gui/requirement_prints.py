"""The prints and the drill-downs of the two daily yarn requirement logs under a virtual screen, on
the demo: KNTQ0107_3 and KNTQ0107_1 opened from the yarn menu, an early day queried, the log
printed from the toolbar (F10), a double-click on the first row's style printing its worksheet and
one on its figures its notice, then a double-click on its lot opening the lot's movement query
(KNTQ0210_2 / KNTQ0203) with the lot handed over and queried there. Screenshots of each viewer and
target; run in both work languages:

    tests/gui/run.sh build tests/gui/requirement_prints.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/requirement_prints.py
"""

import gui as g
from requirement_logs import right_of

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
DAY = "2026/01/03"
TOP = "QL soi" if VIETNAMESE else "원사관리"
LOGS = [
    ("KNTQ0107_3", "Truy van thong bao dinh muc soi mang vao su dung" if VIETNAMESE else "일 (S/#) 원사투입 소요량 통보일지 조회",
     "금일투입", "KNTQ0210_2"),
    ("KNTQ0107_1", "Truy van thong bao dinh muc soi nhap kho" if VIETNAMESE else "일 (S/#) 원사입고 소요량 통보일지 조회",
     "금일입고", "KNTQ0203"),
]


def grid(root):
    tables = g.tables(root)
    if not tables:
        raise g.Failed("no grid shown")
    # the result grid is the tallest; the sum grid is one row high
    return max(tables, key=lambda t: g.extents(t)[3])


def first_row_cell(root, caption):
    """The cell of the grid's first row under the column headed `caption`."""
    t = grid(root).queryTable()
    for c in range(t.nColumns):
        if (t.getColumnDescription(c) or "").strip() == caption:
            cell = t.getAccessibleAt(0, c)
            if cell is None:
                break
            return cell
    raise g.Failed(f"no column {caption!r}")


def query_day(root, screen):
    # an early day of the demo year: a log of a few pages, so that the viewer opens at once
    right_of(root, "일  자", dx=30)
    g.key("Home")
    g.key("shift+End")
    g.typ(DAY.replace("/", ""))
    g.key("Tab")
    g.settle()
    g.key("F2")
    words = g.answer(root, "", expect=None, timeout=30)
    print("ok  asked:", (words or "").strip()[:40])
    g.dismiss(root, "")
    g.wait_until(lambda: (first_row_cell(root, "STYLE NO").name or "").strip(), 60, what="the day's first row")
    g.shot(screen + "-prints-queried" + SUFFIX)


def one_log(root, screen, entry, figure, target):
    g.step(f"{screen}: the day queried, printed, a row's worksheet and notice, a lot into {target}")
    m = g.need(root, name=TOP, cells=False)
    e = g.find(m, name=entry, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {entry!r}")
    g.press(e)
    if not g.screen_in_front(root, screen):
        raise g.Failed(f"{screen} is not in front")
    query_day(root, screen)
    style = first_row_cell(root, "STYLE NO").name.strip()
    print("ok  the first row's style:", style)

    g.key("F10")
    pages = g.report_viewer(root, screen + "-log" + SUFFIX, timeout=60)
    print("ok  the log printed:", pages)

    g.click(first_row_cell(root, "STYLE NO"), double=True)
    pages = g.report_viewer(root, screen + "-worksheet" + SUFFIX, timeout=30)
    print("ok  the worksheet of", style, pages)

    g.click(first_row_cell(root, figure), double=True)
    pages = g.report_viewer(root, screen + "-notice" + SUFFIX, timeout=30)
    print("ok  the notice of the row:", pages)

    lot = (first_row_cell(root, "LOT NO").name or "").strip()
    g.click(first_row_cell(root, "LOT NO"), double=True)
    if not g.screen_in_front(root, target, timeout=30):
        raise g.Failed(f"{target} is not in front")
    g.settle()
    shown = [g.text_of(n) for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)]
    if lot:
        g.check("the lot handed over", lot in shown, True)
    g.shot(screen + "-" + target + SUFFIX)
    print("ok  the lot", repr(lot), "queried in", target)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check(f"{target} closed", g.screen_gone(root, target), True)
    if not g.screen_in_front(root, screen):
        raise g.Failed(f"{screen} is not in front again")
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, screen), True)
    g.check("the program still runs", g.alive(), True)


def logs(root):
    for screen, entry, figure, target in LOGS:
        one_log(root, screen, entry, figure, target)


if __name__ == "__main__":
    g.main([logs])
