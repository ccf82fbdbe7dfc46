"""The yarn progress of a lot under a virtual screen, on the demo: KNTQ0214 opened from the yarn
menu (both days today), Tab through the conditions up to the thickness list, which without a yarn
group says so and sends the focus back to the group, the year's busiest demo lot queried (its rows
with their "원 사 계" rows, the sum grid's totals), the width menu of the navigator's refresh
button, the export to a workbook and Exit (the message line empty). Screenshots of each step; run
in both work languages:

    tests/gui/run.sh build tests/gui/yarn_progress.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/yarn_progress.py
"""
import datetime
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
ENTRY = "Truy van thong tin soi dang su dung va soi ket thuc" if VIETNAMESE else "원사 진행/완료 구분 조회"
SCREEN = "KNTQ0214"
PERIOD = "조회일자"
RUN = "원 사 계"


def type_date(root, dx, text):
    right_of(root, PERIOD, dx=dx)
    g.key("Home")
    g.key("shift+End")
    g.typ(text.replace("/", ""))
    g.key("Tab")


def cells(root, text):
    return [c for c in g.shown_cells(root) if (c.name or "") == text]


def busiest_lot():
    """The demo year's lot received on the most lines of those with boxes still in stock, with the
    year's first and last day."""
    last = g.today()
    first = last - datetime.timedelta(days=364)
    a, b = first.strftime("%Y/%m/%d"), last.strftime("%Y/%m/%d")
    lot = g.one("SELECT LOT_NO FROM MK_YARN_IPHA WHERE IPHA_DATE BETWEEN ? AND ? "
                "AND LOT_NO IN (SELECT LOT_NO FROM MK_BLOCKSTATUS) GROUP BY LOT_NO ORDER BY COUNT(*) DESC, LOT_NO LIMIT 1", a, b)
    if not lot:
        raise g.Failed("the demo holds no yarn receipts this year")
    return a, b, lot


def progress(root):
    g.step("KNTQ0214: opened from the yarn menu, Tab to the thickness list, a demo lot of the year, width menu, export, Exit")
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
    # From the customer on: the grade, the yarn group, the mix ratio, then the thickness list asks
    # for a yarn group first.
    right_of(root, "거래처명", dx=40)
    for _ in range(4):
        g.key("Tab")
    words = g.answer(root, "", expect="사종을 선택하여주십시오", timeout=10)
    print("ok  the thickness list without a group:", (words or "").strip()[:40])
    g.shot(SCREEN + "-no-group" + SUFFIX)
    g.check("the program still runs", g.alive(), True)
    # The year's busiest lot.
    first, last, lot = busiest_lot()
    type_date(root, 30, first)
    type_date(root, 170, last)
    right_of(root, "LOT NO", dx=40)
    g.typ(lot)
    g.key("F2")
    g.wait_until(lambda: cells(root, RUN), 60, what="the lot's rows with their subtotal rows")
    g.shot(SCREEN + "-queried" + SUFFIX)
    kg = float(g.one("SELECT COALESCE(SUM(YARN_KG), 0) FROM MK_BLOCKSTATUS WHERE LOT_NO = ?", lot) or 0)
    print(f"ok  lot {lot} from {first} to {last}: {len(cells(root, RUN))} subtotal rows shown, {kg:,.2f} kg of the lot in stock")
    # The width menu: a right click on the refresh button, the standard widths chosen.
    ref = button(root, "새로고침")
    x, y = g.center(ref)
    g.xdo("mousemove", str(x), str(y))
    g.settle()
    g.xdo("click", "3")
    g.settle()
    g.shot(SCREEN + "-width-menu" + SUFFIX)
    g.key("Down")
    g.key("Down")
    g.key("Return")
    g.settle()
    g.shot(SCREEN + "-standard-widths" + SUFFIX)
    g.check("the program still runs", g.alive(), True)
    print("ok  the width menu")
    # The export to a workbook.
    g.press(button(root, "내보내기"))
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
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, SCREEN), True)
    g.check("the message line empty", status_line(root), "")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([progress])
