"""KNTI0229_1 under a virtual screen, over the demo and its subsidiary stand-in (KNT_GUI_SCM=1, the
direct connection on the stand-in's file): the focus starts in the style box, a style found by a
partial number, the full load of a style the demo left unmapped; its cells ticked by the mouse and
saved with a tab's own button (the order and the combinations, the codes read back from the
database), a second tick in a subsidiary grid refused, ticks not saved asked about before a full
load (No drops them, Yes saves them); a mapped style typed whole and a screenshot of each of its
four tabs; closing over ticks not saved asks (Cancel stays, No closes and keeps nothing). In either
work language (KNT_GUI_LANG=1: the Vietnamese menu).

The grids' check cells are table cells on the accessibility bus whose name is the cell's text, "0"
or "1"; a click at the cell ticks it as a click of the user does. The cells of the grids on the
tabs not shown report themselves showing too, so a grid's cells are taken from the grid (a
"table" node, showing only on the tab in front), and its columns by their headers."""

import pyatspi

import gui as g

VI = g.VIETNAMESE
ENTRY = "Quan ly don hang tong hop SCM cua Haesol vina" if VI else "해솔비나 SCM 통합 오더관리"
SHOT = "KNTI0229_1-vi" if VI else "KNTI0229_1"
TABS = ["1. 오더현황", "2. 작지현황", "3. 콤보현황", "4. 원사현황"]


def open_screen(root):
    m = g.need(root, name="EDI")
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    g.press(e)
    if not g.screen_in_front(root, "KNTI0229_1"):
        raise g.Failed("KNTI0229_1 is not in front")


def style_box(root):
    """The text box right of the caption "STYLE NO"."""
    lx, ly, lw, lh = g.extents(g.need(root, name="STYLE NO", role="label"))
    best = None
    for n in g.find_all(root, role="text"):
        try:
            x, y, w, h = g.extents(n)
        except Exception:
            continue
        if g.is_showing(n) and x >= lx + lw - 5 and abs(y - ly) < 20 and (best is None or x < g.extents(best)[0]):
            best = n
    if best is None:
        raise g.Failed("no style box")
    return best


def grids(root):
    """The two grids of the tab in front: the mill's (upper) and the subsidiary's (lower)."""
    shown = [t for t in g.find_all(root, role="table") if t.getState().contains(pyatspi.STATE_SHOWING)]
    if len(shown) != 2:
        raise g.Failed(f"{len(shown)} grids shown, want 2")
    return sorted(shown, key=lambda t: g.extents(t)[1])


def rows(table):
    """The data rows of a grid, top to bottom, each {header: cell node} of its shown columns."""
    def place(node):
        try:
            return g.extents(node)
        except NotImplementedError:  # a header or cell without a place on the screen
            return None

    kids = [table.getChildAtIndex(i) for i in range(table.childCount)]
    headers = [(k.name, place(k)) for k in kids if k.getRoleName() == "table column header" and k.name]
    headers = [(name, at) for name, at in headers if at is not None and at[2] > 0]
    by_y = {}
    for k in kids:
        if k.getRoleName() != "table cell" or place(k) is None:
            continue
        x, y, w, h = place(k)
        if w <= 0:
            continue
        for name, (hx, _, hw, _) in headers:
            if hx <= x + w // 2 < hx + hw:
                by_y.setdefault(y, {})[name] = k
    return [by_y[y] for y in sorted(by_y)]


def tick(row):
    """Clicks the row's check cell ("변경"); the program has shown the tick (or refused it) once
    the click is taken."""
    cell = row["변경"]
    before = cell.name
    g.click(cell)
    return before


def ticks(table):
    return [r["변경"].name for r in rows(table)]


def tab(root, i):
    t = g.find(root, name=TABS[i], role="page tab", timeout=5)
    if t is None:
        raise g.Failed(f"no tab {TABS[i]}")
    g.click(t)


def tab_save(root):
    """The save button of the tab in front: the upper of the two right of the grids."""
    right = g.extents(grids(root)[0])
    beside = [b for b in g.find_all(root, role="push button", showing=True) if g.is_showing(b) and g.extents(b)[0] > right[0] + right[2]]
    if len(beside) != 2:
        raise g.Failed(f"{len(beside)} buttons beside the grids, want 2")
    g.press(min(beside, key=lambda b: g.extents(b)[1]))


def no_boxes(root):
    for b in g.boxes(root):
        raise g.Failed(f"unexpected box {b}")


def ticks_asked(root, button):
    words = g.answer(root, button, expect=None)
    if "저장하시겠습니까" not in words and "Bạn có muốn lưu không" not in words:
        raise g.Failed(f"not the question about input not saved: {words!r}")
    print(f"ok  asked about the ticks, answered {button}")


def map_unmapped(root, po):
    g.step("KNTI0229_1: the order tab's customer row and the subsidiary's order ticked, the tab's save")
    mill, sub = grids(root)
    customer = [r for r in rows(mill) if r["거래처코드"].name == "0003"]
    g.check("the customer's row on the order tab", len(customer), 1)
    order = rows(sub)[0]
    pono, code = order["발주번호"].name, order["거래처코드"].name
    g.check("the tick shows", (tick(customer[0]), tick(order), customer[0]["변경"].name, order["변경"].name), ("0", "0", "1", "1"))
    g.shot(SHOT + "-ticked")
    tab_save(root)
    no_boxes(root)
    g.check("the style's order number stored", g.one("SELECT PONO FROM MK_JSTYLE WHERE COM_CODE = '0003' AND PO_NO = ?", po), pono)
    g.check("the customer's code stored", g.one("SELECT VINA_CODE FROM TSL15 WHERE CODE = '0003'"), code)
    mill, sub = grids(root)
    g.check("the tab loaded again, no ticks", ticks(mill) + ticks(sub), ["0"] * (len(rows(mill)) + len(rows(sub))))
    g.check("the mill's row shows the order number", rows(mill)[0]["발주 번호"].name, pono)

    g.step("KNTI0229_1: combination rows ticked with one subsidiary colour, the tab's save")
    tab(root, 2)
    mill, sub = grids(root)
    chosen = rows(sub)[0]
    colour = chosen["COLOR"].name
    picked = rows(mill)[:2]
    for r in picked:
        tick(r)
    tick(chosen)
    keys = [(r["원단명"].name, r["콤보 번호"].name) for r in picked]
    g.check("the style's combinations had no colour", g.one("SELECT COUNT(*) FROM MK_WS_PATTERN WHERE COM_CODE = '0003' AND PO_NO = ? "
                                                           "AND IFNULL(VINA_COLOR, '') <> ''", po), 0)
    tab_save(root)
    no_boxes(root)
    coloured = "SELECT COUNT(*) FROM MK_WS_PATTERN WHERE COM_CODE = '0003' AND PO_NO = ? AND VINA_COLOR = ?"
    g.check("the ticked combinations took the colour", g.one(coloured, po, colour), len(picked))
    print(f"ok  {len(picked)} combination(s) {keys} coloured {colour}")

    g.step("KNTI0229_1: a second tick in a subsidiary grid is refused")
    tab(root, 1)
    mill, sub = grids(root)
    if len(rows(sub)) < 2:
        raise g.Failed("the worksheet tab has fewer than two subsidiary rows")
    tick(rows(sub)[0])
    tick(rows(sub)[1])
    words = g.answer(root, "", expect="두가지 이상을 선택하 수 없습니다.")
    print("ok  refused:", words.split("  ")[0])
    g.check("the first tick kept, the second dropped", ticks(sub)[:2], ["1", "0"])

    g.step("KNTI0229_1: ticks not saved asked about before a full load: No drops them")
    worksheets = "SELECT WS_SERL, IFNULL(FABNO, '') FROM MK_WORKSHEET WHERE COM_CODE = '0003' AND PO_NO = ? ORDER BY WS_SERL"
    before = g.sql(worksheets, po)
    tick(rows(mill)[0])
    g.key("F2")
    ticks_asked(root, "아니오")
    mill, sub = grids(root)
    g.check("loaded again without the ticks", "1" in ticks(mill) + ticks(sub), False)
    g.check("nothing stored", g.sql(worksheets, po), before)

    g.step("KNTI0229_1: ticks not saved asked about before a full load: Yes saves them")
    tab(root, 1)
    mill, sub = grids(root)
    fabno = rows(sub)[0]["원단코드"].name
    tick(rows(mill)[0])
    tick(rows(sub)[0])
    g.key("F2")
    ticks_asked(root, "예")
    g.answer(root, "", expect=None)  # the save's own box
    no_boxes(root)
    g.check("the first worksheet took the fabric number", g.sql(worksheets, po)[0][1], fabno)


def run(root):
    g.step("KNTI0229_1: opened on the subsidiary; the focus in the style box")
    open_screen(root)
    # What is typed first lands in the style box.
    g.typ("Q")
    g.check("the style box has the focus", g.text_of(style_box(root)), "Q")
    g.key("BackSpace")
    g.shot(SHOT + "-opened")

    g.step("KNTI0229_1: a style found by the beginning of its number")
    # of two worksheets or more: the worksheet tab's second tick needs two subsidiary rows
    style = g.one("SELECT MIN(STYLE_NO) FROM MK_JSTYLE Z WHERE COM_CODE = '0003' AND IFNULL(PONO, '') = '' AND STYLE_NO NOT LIKE '샘플%' "
                  "AND (SELECT COUNT(*) FROM MK_WORKSHEET W WHERE W.COM_CODE = Z.COM_CODE AND W.PO_NO = Z.PO_NO) >= 2")
    g.typ(style[:-1])
    g.key("Return")
    finder = g.find(root, contains="STYLE 코드 찾기", timeout=5)
    g.check("the finder opened", finder is not None, True)
    g.shot(SHOT + "-finder")
    g.key("Return")
    g.closed(finder, what="the style finder")
    g.check("the style chosen", g.text_of(style_box(root)), style)

    g.step("KNTI0229_1: the full load of the unmapped style")
    g.key("F2")
    no_boxes(root)
    g.shot(SHOT + "-unmapped")
    map_unmapped(root, g.one("SELECT PO_NO FROM MK_JSTYLE WHERE COM_CODE = '0003' AND STYLE_NO = ?", style))

    g.step("KNTI0229_1: a mapped style typed whole, loaded, each tab shown")
    mapped = g.one("SELECT MAX(STYLE_NO) FROM MK_JSTYLE WHERE COM_CODE = '0003' AND IFNULL(PONO, '') <> '' AND IS_OVER = 'N' "
                   "AND STYLE_NO NOT LIKE '샘플%' AND STYLE_NO <> ?", style)
    box = style_box(root)
    g.click(box)
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(mapped)
    g.key("Return")
    # Return is taken: a finder it opened would be open now.
    g.check("no finder for a whole number", g.find(root, contains="STYLE 코드 찾기", timeout=0), None)
    g.key("F2")
    for b in g.boxes(root):
        raise g.Failed(f"unexpected box {b}")
    g.shot(f"{SHOT}-tab1")
    for i, caption in enumerate(TABS[1:], start=1):
        t = g.find(root, name=caption, role="page tab", timeout=5)
        if t is None:
            raise g.Failed(f"no tab {caption}")
        g.click(t)
        g.shot(f"{SHOT}-tab{i + 1}")

    g.step("KNTI0229_1: closing over a tick not saved asks: Cancel stays, No closes and keeps nothing")
    mill, _ = grids(root)
    yarns = "SELECT YARN_CODE, IFNULL(VINA_CODE, ''), IFNULL(VINA_COLOR, '') FROM MK_SYARN WHERE COM_CODE = '0003' ORDER BY PO_NO, YARN_CODE"
    before = g.sql(yarns)
    tick(rows(mill)[0])
    g.key("alt+x")
    ticks_asked(root, "취소")
    g.check("the screen stays", g.find(root, name="KNTI0229_1", role="label", timeout=3) is not None, True)
    g.key("alt+x")
    ticks_asked(root, "아니오")
    g.check("the screen closed", g.screen_gone(root, "KNTI0229_1", timeout=15), True)
    g.check("nothing stored", g.sql(yarns), before)


if __name__ == "__main__":
    g.main([run])
