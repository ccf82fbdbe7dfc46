"""Numbers and dates typed key by key, as a clerk types them, under a virtual screen on the demo:
KNTI0225's weights typed with their point ("24.8", "21.") into the roll grid, no box while they
are typed, Enter, the invoice saved and the weights checked in the database; KNTI0709's 기준일
typed over from its start (a click, Home, 20270131, Tab), which the box then holds.

    tests/gui/run.sh build tests/gui/typed_key_by_key.py
    (KNT_GUI_LANG=1 for the Vietnamese menus)
"""

import gui as g
import shipment_by_hand as ship

VIETNAMESE = g.VIETNAMESE
SUFFIX = "-vi" if VIETNAMESE else ""
INSERT_ASK = ship.INSERT_ASK
SAVED = ship.SAVED
UNSAVED = ship.UNSAVED
WEIGHTS = ("24.8", "21.")


def cell_text(root, x, y):
    """The text of the grid cell at (x, y), asked of the grid that holds the focus."""
    grid = g._focus_node(root)
    if grid is None:
        raise g.Failed("no grid with the focus")
    cell = grid.queryComponent().getAccessibleAtPoint(x, y, 0)
    return (cell.name or "") if cell is not None else ""


def weights(root):
    g.step("KNTI0225: weights typed key by key with their point, Enter after each, saved")
    ship.open_screen(root)
    ship.order_line(root)
    # a machine for each roll: a name only one machine in use begins with
    name = g.one("SELECT MACH_NAME FROM MK_MACHINE M WHERE USE_YN = 'Y' AND (SELECT COUNT(*) FROM MK_MACHINE X "
                 "WHERE X.USE_YN = 'Y' AND X.MACH_NAME LIKE M.MACH_NAME || '%') = 1 ORDER BY MACH_CODE LIMIT 1")
    x, y = ship.grid_xy(root, "호기", 0, "1")
    g.clickxy(x, y)
    while g.boxes(root) or g.find(root, contains="호기명 검색", timeout=0):  # a click on an empty name opens the finder
        g.key("Escape")
    for _ in WEIGHTS:
        g.typ(name)
        g.key("Return")
    for row, weight in enumerate(WEIGHTS, start=1):
        x, y = ship.grid_xy(root, "중량", 0, str(row))
        g.clickxy(x, y)
        for ch in weight:  # one key at a time, each released before the next
            g.typ(ch, delay=120)
            g.check(f"no box after {ch!r} of {weight}", g.boxes(root), [])
            g.check("the program runs", g.alive(), True)
        g.shot(f"KNTI0225-typed-{row}{SUFFIX}")
        g.key("Return")
        g.check(f"no box after Enter on {weight}", g.boxes(root), [])
        g.check(f"row {row} keeps {weight}", cell_text(root, x, y), weight)
    x, y = ship.grid_xy(root, "중량", 0, "계")
    g.check("the line's total", cell_text(root, x, y), "45.80")
    invoices = "SELECT COUNT(*) FROM MK_CHULHA_MAIN"
    before = g.one(invoices)
    g.key("F5")
    g.answer(root, "", expect=INSERT_ASK)
    g.answer(root, "", expect=SAVED)
    g.check("one invoice more", g.one(invoices), before + 1)
    key = g.sql("SELECT CHUL_YYMM, BOOK_NO, PAPER_NO FROM MK_CHULHA_MAIN ORDER BY INS_DATE DESC, PAPER_NO DESC LIMIT 1")[0]
    got = g.sql("SELECT Y_NO, CHULHA_KG FROM MK_CHULHA_SUB WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ? "
                "ORDER BY LINE_NUM, Y_NO", *key)
    g.check("the weights stored", [(r[0], float(r[1])) for r in got], [(1, 24.8), (2, 21.0)])
    g.shot(f"KNTI0225-decimal-weights-saved{SUFFIX}")
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check("KNTI0225 closed", g.screen_gone(root, "KNTI0225"), True)


def rate_date(root):
    g.step("KNTI0709: 기준일 typed over from its start with Home, 20270131, Tab")
    top, entry = ("QL tien den", "Khai bao ty gia") if VIETNAMESE else ("입금관리", "환율 관리 등록")
    g.open_from_menu(root, top, entry, "KNTI0709")
    g.right_of(root, "기준일", dx=40, role="label")
    g.key("ctrl+a")
    g.typ("20270101")
    g.key("Tab")
    g.dismiss(root, "")
    g.right_of(root, "기준일", dx=40, role="label")
    g.key("Home")
    g.typ("20270131", delay=80)
    g.key("Tab")
    g.check("no box", g.boxes(root), [])
    g.right_of(root, "기준일", dx=40, role="label")
    box = g._focus_node(root)
    g.check("the date typed over stands", g.text_of(box) if box is not None else None, "2027/01/31")
    g.shot(f"KNTI0709-typed-over{SUFFIX}")
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check("KNTI0709 closed", g.screen_gone(root, "KNTI0709"), True)


if __name__ == "__main__":
    g.main([weights, rate_date])
