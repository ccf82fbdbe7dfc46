"""The daily style requirement log under a virtual screen, on the demo, signed on as the demo clerk S1001:
KNTQ0107 opened from the fabric menu, Tab through every condition to the grid, a bad date refused,
the demo's last shipping day queried in kilograms and then in dollars (the re-query asked first);
before that, the conditions folded away and back and the condition frame centred (still centred on a
second navigator screen, the yarn issue log, opened at the end, and put back left there); the graph and the find box opened
and closed, the grid exported with its header and total rows, the reset and Exit. Screenshots of each
step; run in both work languages:

    tests/gui/run.sh build tests/gui/style_requirement_log.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/style_requirement_log.py
"""
import os
import shutil
import tempfile
import zipfile

import gui as g
from requirement_logs import grid_top, nav_button, shown_numbers

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
FABRIC = "QL vai" if VIETNAMESE else "원단관리"
ENTRY = "Truy van thong bao dinh muc xuat theo ngay (theo style)" if VIETNAMESE else "일 (S/#) 출고 소요량 통보일지 조회"
YARN = "QL soi" if VIETNAMESE else "원사관리"
ISSUE_LOG = "Truy van thong bao dinh muc soi mang vao su dung" if VIETNAMESE else "일 (S/#) 원사투입 소요량 통보일지 조회"
SCREEN = "KNTQ0107"
# from the day: fabric group, team, needles, progress, customer, buyer, division, style, structure,
# sub-structure, yarn kind, combination, the option pair, contact, ship-to, then the grid
TABS = 16

button = g.toolbar_button


def date_box(root):
    g.right_of(root, "일  자", 30, role="label")


def caption_left(root, caption):
    return g.extents(g.need(root, name=caption, role="label"))[0]


def type_day(root, day):
    date_box(root)
    g.key("Home")
    g.key("shift+End")
    g.typ(day.replace("/", ""))
    g.key("Tab")
    g.settle()


def query(root, what, questions):
    """F2, each question answered by its default button (Yes), then the navigator counting rows."""
    g.key("F2")
    for _ in range(questions):
        words = g.answer(root, "", expect=None, timeout=30)
        print(f"ok  {what}: asked", (words or "").strip()[:40])
    g.dismiss(root, "")
    g.wait_until(lambda: any(n > 5 for n in shown_numbers(root)), 60, what=f"the navigator counting {what}")
    g.shot(SCREEN + "-" + what + SUFFIX)
    print(f"ok  {what}: {max(shown_numbers(root))} lines")


def new_window(root, before, what):
    return g.wait_until(lambda: [w for w in g.windows(root) if w not in before], 15, what=what)[0]


def log(root):
    g.step(f"{SCREEN}: opened from the fabric menu, its conditions, a day in kilograms and dollars, fold, centre, graph, find, export")
    menu = g.need(root, name=FABRIC, cells=False)
    entry = g.find(menu, name=ENTRY, timeout=5, showing=False)
    if entry is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(entry)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front")
    today = g.today().strftime("%Y/%m/%d")
    g.shot(SCREEN + "-open" + SUFFIX)
    g.check("the day today", any(g.text_of(n) == today for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)), True)
    g.check("kilograms chosen", g.need(root, name="수량(Kg)", role="radio button").getState().contains(
        __import__("pyatspi").STATE_CHECKED), True)

    date_box(root)
    stops = g.tab_stops(root, TABS)
    g.dismiss(root, "")
    boxes = stops[:TABS - 1]
    g.check("Tab stopped at every condition", None not in boxes and len(set(boxes)) == len(boxes), True)
    g.check("Tab went through the conditions as they read", boxes == g.reading_order(boxes), True)
    g.check("after the last condition the grid", stops[-1] is not None and stops[-1][0] == "table", True)
    g.shot(SCREEN + "-tabbed" + SUFFIX)

    date_box(root)
    g.key("Home")
    g.key("shift+End")
    g.typ("20261345")
    g.key("Tab")
    words = g.answer(root, "", expect=None)
    print("ok  refused:", (words or "").strip()[:40])
    g.shot(SCREEN + "-bad-date" + SUFFIX)

    # Before the query, while the grid is small on the bus: fold, unfold, centre.
    before = grid_top(root)
    g.press(button(root, "조회조건 숨기기"))
    g.wait_until(lambda: grid_top(root) < before - 50, 10, what="the grid moved up")
    g.shot(SCREEN + "-folded" + SUFFIX)
    g.press(button(root, "조회조건 보이기"))
    g.wait_until(lambda: abs(grid_top(root) - before) <= 2, 10, what="the grid back under the conditions")
    g.check("the last condition row shown again", g.find(root, name="출 고 처", role="label") is not None, True)
    print("ok  folded and unfolded")

    left = caption_left(root, "일  자")
    g.press(button(root, "가운데 정렬"))
    g.wait_until(lambda: caption_left(root, "일  자") > left + 5, 10, what="the condition frame centred")
    g.shot(SCREEN + "-centred" + SUFFIX)

    day = g.one("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT WHERE CHULHA_DATE <= ?", today)
    print("ok  the demo's last shipping day", day)
    type_day(root, day)
    query(root, "kilograms", 1)  # every data: yes
    g.press(g.need(root, name="금액($)", role="radio button"))
    query(root, "dollars", 2)  # again: yes; every data: yes

    for words, what in (("그래프 보기", "graph"), ("찾기", "find box")):
        shown = g.windows(root)
        g.press(nav_button(root, words))
        w = new_window(root, shown, f"the {what}")
        g.shot(SCREEN + "-" + what.replace(" ", "-") + SUFFIX)
        close = g.find(w, name="닫기", role="push button", timeout=3)
        if close is not None:
            g.press(close)
        else:
            g.key("Escape")
        g.wait_until(lambda: w not in g.windows(root), 10, what=f"the {what} closed")
        print(f"ok  the {what} opened and closed")
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front after the graph and find")

    g.press(nav_button(root, "내보내기"))
    dlg = g.dialog(root, what="the save dialog")
    folder = tempfile.mkdtemp(prefix="knt-export-")
    out = os.path.join(folder, SCREEN + ".xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out) and os.path.getsize(out) > 0, 30, what="the workbook written")
    with zipfile.ZipFile(out) as book:
        strings = book.read("xl/sharedStrings.xml").decode("utf-8") if "xl/sharedStrings.xml" in book.namelist() else ""
        sheets = "".join(book.read(n).decode("utf-8") for n in book.namelist() if n.startswith("xl/worksheets/"))
    text = strings + sheets
    g.check("the header row exported", all(c in text for c in ("거래처", "STYLE NO", "잔량")), True)
    g.check("the subtotal and total rows exported", all(c in text for c in ("거래처계", "합계")), True)
    shutil.rmtree(folder, ignore_errors=True)
    g.shot(SCREEN + "-exported" + SUFFIX)
    print("ok  the workbook written with its header and total rows")

    g.key("F3")
    g.dismiss(root, "")
    g.check("the day today after the reset",
            any(g.text_of(n) == today for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)), True)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, SCREEN), True)
    g.check("the message line empty", g.status_line(root), "")
    g.check("the program still runs", g.alive(), True)

    # The centred frame holds for the next navigator screen opened.
    yarn = g.need(root, name=YARN)
    issue = g.find(yarn, name=ISSUE_LOG, timeout=5, showing=False)
    if issue is None:
        raise g.Failed(f"no menu entry {ISSUE_LOG!r}")
    g.press(issue)
    if not g.screen_in_front(root, "KNTQ0107_3"):
        raise g.Failed("KNTQ0107_3 is not in front")
    g.check("the second screen offers the left placement", g.find(root, name="왼쪽 정렬", timeout=5) is not None, True)
    g.shot("KNTQ0107_3-centred" + SUFFIX)
    g.press(button(root, "왼쪽 정렬"))
    date_box(root)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("the yarn log closed", g.screen_gone(root, "KNTQ0107_3"), True)
    print("ok  centred on both screens, put back left")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([log])
