"""A clerk's day on the order and yarn screens, typed through the keyboard and mouse of a virtual screen:
a pre-order refused while blank, an order round with a knitter chosen by F9 and its allocation typed
across with Tab and saved, the worksheet screen's pages; then the yarn of a style knitted today:
received (brand typed, block found by Enter), corrected, issued to its machine, partly brought back
from the floor, shipped to a subcontractor, moved to another order, counted, and the stock queries
looked at. Every save is checked in the database; every screen is photographed into the shots folder."""
import gui as g

right_of = g.right_of


def cell(root, text, nth=0):
    """A grid cell showing `text` (the nth of them, top to bottom)."""
    cells = [c for c in g.shown_cells(root) if c.name == text]
    cells.sort(key=lambda c: (g.center(c)[1], g.center(c)[0]))
    if len(cells) <= nth:
        raise g.Failed(f"no cell {text!r}")
    return cells[nth]


def grid_name(y):
    """The receipt's yarn grid's name of the yarn of alias `y`: group and count, mix, melange, remark."""
    return (f"({y}.YARN_GROUP_NAME || {y}.THICK || IFNULL('(' || {y}.MIX_RATIO || ')', '') "
            f"|| IFNULL(' (' || {y}.MILANGE || ')', '') || IFNULL(' ' || {y}.ETC, ''))")


def open_screen(root, top, entry):
    m = g.need(root, name=top, cells=False)
    e = g.find(m, name=entry, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {entry!r} under {top!r}")
    g.press(e)  # the caller waits for the screen by its id in the status bar


def shown(root, screen_id, timeout=15):
    """Waits for the screen in front: the status bar names it."""
    if not g.screen_in_front(root, screen_id, timeout=timeout):
        raise g.Failed(f"{screen_id} is not in front")


def finder(root, what):
    """The finder a key has opened, once it takes the keys."""
    return g.dialog(root, what=what)


def take(root, found):
    """Return in the finder: the row chosen, the finder closed."""
    g.key("Return")
    g.closed(found, what="the finder")


def find_row(root, text):
    """In a finder open now: clicks the row showing `text` and takes it."""
    found = finder(root, f"the finder with {text!r}")
    g.click(cell(root, text))
    take(root, found)


def chosen(root, caption):
    """The text a list box right of a caption shows."""
    lab = g.need(root, name=caption)
    lx, ly = g.center(lab)
    boxes = [c for c in g.find_all(root, role="combo box", showing=True) if g.is_showing(c) and abs(g.center(c)[1] - ly) < 8
             and g.center(c)[0] > lx]
    if not boxes:
        raise g.Failed(f"no list box right of {caption!r}")
    box = min(boxes, key=lambda c: g.center(c)[0])
    return (box.name or g.text_of(box)).strip()


def close_screen(root, screen_id):
    g.key("alt+x")
    if g.boxes(root):  # input left unsaved on purpose: let it go (OK where the screen cannot save there)
        g.dismiss(root, "아니오", "확인", most=1)
    if not g.screen_gone(root, screen_id):
        raise g.Failed(f"{screen_id} did not close")


def blank_preorder_refused(root):
    g.step("KNTI0206: F3, then F5 with every box empty")
    before = g.one("SELECT COUNT(*) FROM MK_PRE_ORDER")
    open_screen(root, "오더관리", "본작업 예비오더 등록")
    shown(root, "KNTI0206")
    g.key("F3")
    g.key("F5")
    words = g.answer(root, "확인", "거래처를 선택하여주십시오.")
    g.check("refusal shown", "거래처" in words, True)
    g.check("pre-orders stored", g.one("SELECT COUNT(*) FROM MK_PRE_ORDER"), before)
    g.shot("KNTI0206")
    close_screen(root, "KNTI0206")


def round_with_allocation(root):
    r = picked()["round"]
    g.step(f"KNTI0200 order rounds of {r['style']} ({r['com']}): a knitter by F9 and Enter, 1200 kg Tab 10 cuts, saved")
    open_screen(root, "오더관리", "본작업 작업지시서 등록")
    shown(root, "KNTI0200")
    right_of(root, "거래처명", dx=100)
    g.key("ctrl+a")
    g.typ(g.one("SELECT SNAME FROM TSL15 WHERE CODE = ?", r["com"]))  # the whole name: found without the finder
    g.key("Return")
    right_of(root, "STYLE NO", dx=60)
    g.key("ctrl+a")
    g.typ(r["style"])
    g.key("Return")
    round_x = g.center(cell(root, r["style"]))[0]
    combo_y = g.center(cell(root, r["combo"]))[1]
    g.clickxy(round_x, combo_y)
    g.press(g.need(root, name="차수 추가", role="push button"))
    # The allocation grid's first line, placed beside the entry panel (caption "원  단  명").
    lx, ly = g.center(g.need(root, name="원  단  명"))
    knitter_x, kg_x, row_y = lx + 400, lx + 672, ly + 17
    g.clickxy(knitter_x, row_y)
    g.key("F9")
    if not g.alive():
        raise g.Failed("the program died on the knitter finder opened by F9")
    take(root, finder(root, "the knitter finder on F9"))
    if not g.alive():
        raise g.Failed("the program died on the knitter finder opened by F9")
    g.clickxy(kg_x, row_y)
    g.typ("1200")
    g.key("Tab")
    g.typ("10")
    g.key("Tab")
    right_of(root, "납  기  일", dx=60)
    g.key("ctrl+a")
    g.typ("20261230")
    g.key("Tab")
    g.shot("KNTI0200_rounds_typed")
    g.press(g.need(root, contains="저       장", role="push button"))
    # The round's save asks nothing; only its completion box.
    g.answer(root, "확인", "저장되었습니다")
    got = g.sql("SELECT SUBCON_COM, ALLOC_KG, CUT_CNT FROM MK_WS_STYLE_SUB S JOIN MK_JSTYLE J ON J.PO_NO = S.PO_NO "
                "AND J.COM_CODE = S.COM_CODE WHERE J.COM_CODE = ? AND J.STYLE_NO = ? AND S.STEP = 1 AND S.NAME_NO = 1 "
                "AND S.WS_SERL = 1", r["com"], r["style"])
    g.check("allocation stored", [(a[0].strip(), float(a[1]), float(a[2])) for a in got],
            [(picked()["knitter"], 1200.0, 10.0)])
    g.shot("KNTI0200_rounds")
    # A price typed and the round cell clicked again: the unsaved-input question first; No lets it go.
    right_of(root, "단가(US$)", dx=60)
    g.key("ctrl+a")
    g.typ("9.75")
    g.clickxy(round_x, combo_y)
    g.answer(root, "아니오", "저장하지 않은 입력")
    price = g.sql("SELECT W.UNIT_PRICE FROM MK_WS_STYLE W JOIN MK_JSTYLE J ON J.PO_NO = W.PO_NO AND J.COM_CODE = W.COM_CODE "
                  "WHERE J.COM_CODE = ? AND J.STYLE_NO = ? AND W.STEP = 1 AND W.WS_SERL = 1", r["com"], r["style"])
    g.check("the typed price let go", [float(p[0]) != 9.75 for p in price], [True])
    for tab, name in (("S/# 등록", "KNTI0200_styles"), ("원단분류.침수.폭.콤보.LOSS율. 원사비율 등록", "KNTI0200_worksheet"),
                      ("대표 스타일 등록", "KNTI0200_representative")):
        g.click(g.need(root, name=tab, role="page tab"))
        g.shot(name)
    close_screen(root, "KNTI0200")


def queries_looked_at(root):
    g.step("the worksheet query and the partner's stock on screen")
    # (KNTQ0213 and KNTI0211 were photographed by the yarn steps.)
    for top, entry, name in (("오더관리", "본작업 작업지시서 조회", "KNTQ0111"), ("원사관리", "Q.V 재고현황 조회", "KNTQ0204")):
        open_screen(root, top, entry)
        shown(root, name)
        g.key("F2")
        for _ in range(3):  # a question or a notice the query may raise
            shown_now = g.boxes(root)
            if not shown_now:
                break
            g.key("Return")
            g.wait_until(lambda: g.boxes(root) != shown_now, 5)
        g.shot(name)
        if not g.alive():
            raise g.Failed(f"the program died on {name}")
        close_screen(root, name)


# What each step works on, read from the demo before the first step: the demo year is made by the
# build, and which customer knits what on which machine today is its choice, not the drive's.
LOT = "L2612G"  # the lot the clerk receives: a new one
BOXES = "SELECT BARCODE FROM MK_IPGO_LOG WHERE LOT_NO = ? ORDER BY BARCODE"
OWN_KNITTING = "0001"  # the knitter code of the mill's own knitting: a subcontractor is any other
KG_TYPED = (22.5, 23.0, 20.0)  # the box weights the steps type, each found by its cell afterwards
_picked = {}


def prefix(name):
    """What a clerk types for a name: its words but the last, or a one-word name's first letters."""
    words = name.split()
    return " ".join(words[:-1]) if len(words) > 1 else name[:4]


def kg_text(kg):
    return f"{kg:.2f}"


def pick_round():
    """A style no allocation, status or change record names yet (its first round is round 1 of its
    first worksheet), whose first combination is the first line of the round grid, and whose number
    no other style of its customer contains (the style box finds by containing)."""
    rows = g.sql("SELECT J.COM_CODE, J.PO_NO, J.STYLE_NO FROM MK_JSTYLE J WHERE J.IS_OVER = 'N' "
                 "AND J.STYLE_NO NOT LIKE '%샘플%' "
                 "AND NOT EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB S WHERE S.PO_NO = J.PO_NO AND S.COM_CODE = J.COM_CODE) "
                 "AND NOT EXISTS (SELECT 1 FROM MK_WS_STYLE_STAT S WHERE S.PO_NO = J.PO_NO AND S.COM_CODE = J.COM_CODE) "
                 "AND NOT EXISTS (SELECT 1 FROM MK_WS_CHANGE_SUB S WHERE S.PO_NO = J.PO_NO AND S.COM_CODE = J.COM_CODE) "
                 "AND NOT EXISTS (SELECT 1 FROM MK_JSTYLE K WHERE K.COM_CODE = J.COM_CODE AND K.PO_NO <> J.PO_NO "
                 "AND K.STYLE_NO LIKE '%' || J.STYLE_NO || '%') ORDER BY J.PO_NO")
    for com, po, style in rows:
        combos = g.sql("SELECT A.WS_SERL, A.NAME_NO, A.GUBUN_NAME FROM MK_WS_PATTERN A LEFT JOIN MK_WORKSHEET C "
                       "ON C.PO_NO = A.PO_NO AND C.COM_CODE = A.COM_CODE AND C.WS_SERL = A.WS_SERL "
                       "WHERE A.PO_NO = ? AND A.COM_CODE = ? ORDER BY C.WS_PART, A.WS_SERL, C.WS_NAME, A.NAME_NO, A.GUBUN_NAME",
                       po, com)
        if combos and combos[0][:2] == (1, 1) and combos[0][2]:
            return {"com": com, "po": po, "style": style, "combo": combos[0][2].strip()}
    raise g.Failed("no style without allocations whose first combination leads the round grid")


def conversion_box(com, po):
    """A box of the customer's other order in stock, in a block whose boxes of the customer its
    weight tells apart (and no count or total of the block list shows), never moved before, not
    received today (the conversion refuses a box of the day's receipts); of
    those, the one whose block the screen's block list shows first (a customer with boxes in many
    blocks has some of them below the grid's fold)."""
    blocks = g.sql("SELECT B.BL_NAME, COUNT(*), SUM(S.YARN_KG) FROM MK_BLOCKSTATUS S JOIN MK_BLOCK B ON B.CG_CODE = S.CG_CODE "
                   "AND B.BL_CODE = S.BL_CODE WHERE S.COM_CODE = ? GROUP BY S.CG_CODE, S.BL_CODE, B.BL_NAME "
                   "ORDER BY RTRIM(B.BL_NAME), S.CG_CODE, S.BL_CODE", com)
    names = [b[0].strip() for b in blocks]
    shown = {str(b[1]) for b in blocks} | {kg_text(b[2]) for b in blocks} | {kg_text(k) for k in KG_TYPED}
    rows = g.sql("SELECT S.BARCODE, B.BL_NAME, S.YARN_KG, S.CG_CODE, S.BL_CODE FROM MK_BLOCKSTATUS S JOIN MK_BLOCK B "
                 "ON B.CG_CODE = S.CG_CODE AND B.BL_CODE = S.BL_CODE JOIN MK_JSTYLE J ON J.COM_CODE = S.COM_CODE "
                 "AND J.PO_NO = S.PO_NO WHERE S.COM_CODE = ? AND S.PO_NO <> ? AND J.STYLE_NO NOT LIKE '%샘플%' "
                 "AND NOT EXISTS (SELECT 1 FROM MK_SYARN_CONV C WHERE C.BARCODE = S.BARCODE) "
                 "AND S.IPGO_DATE < ? ORDER BY S.IPGO_DATE DESC, S.BARCODE", com, po, g.today().strftime("%Y/%m/%d"))
    rows = sorted(rows, key=lambda r: names.index(r[1].strip()) if r[1].strip() in names else len(names))
    for barcode, block, kg, cg, bl in rows:
        block = block.strip()
        if names.count(block) != 1 or kg_text(kg) in shown:
            continue
        same = g.sql("SELECT YARN_KG FROM MK_BLOCKSTATUS WHERE COM_CODE = ? AND CG_CODE = ? AND BL_CODE = ?", com, cg, bl)
        if [kg_text(k) for (k,) in same].count(kg_text(kg)) == 1:
            return {"barcode": barcode, "block": block, "kg": kg_text(kg)}
    return None


def pick_order():
    """An order of today's machine orders, in the order the issue screen lists the first
    department's, whose yarn and allocations allow every step: its machine in use (the floor
    return offers no other), a yarn of its combination allocated
    (the receipt lists allocated yarns), a combination allocated to a subcontractor whose first one
    holds that yarn, no box in stock of the weights the steps find by their cells, its combination
    the first of the floor return's document finder, and a box of the customer's other order for the
    conversion."""
    day = g.today().strftime("%Y/%m/%d")
    dept = g.one("SELECT MIN(FT_CODE) FROM MK_FACTORY WHERE INSIDE_BIT = 'Y'")
    orders = g.sql("SELECT O.MACH_CODE, A.MACH_NAME, O.COM_CODE, T.SNAME, O.PO_NO, O.WS_SERL, O.NAME_NO, J.STYLE_NO, "
                   "J.IS_OVER, A.USE_YN FROM MK_DAY_ORDER O JOIN MK_MACHINE A ON A.MACH_CODE = O.MACH_CODE "
                   "JOIN MK_JSTYLE J ON J.PO_NO = O.PO_NO AND J.COM_CODE = O.COM_CODE JOIN TSL15 T ON T.CODE = O.COM_CODE "
                   "WHERE O.ORDER_DATE = ? AND A.FT_CODE = ? ORDER BY A.MACH_NAME", day, dept)
    why = []
    for row, (mach, mach_name, com, sname, po, ws, nm, style, over, in_use) in enumerate(orders):
        if over != "N" or "샘플" in style:
            why.append(f"{style}: closed or a sample")
            continue
        if in_use != "Y":
            why.append(f"{style}: machine {mach_name} out of use")
            continue
        # The receipt's yarn grid names a yarn by its parts without its colour: a yarn whose name
        # there is shared by another colour of it could not be clicked by its name.
        yarns = g.sql(f"SELECT DISTINCT F.YARN_CODE, Y.YARN_NAME, {grid_name('Y')} FROM MK_WS_PATTERN_SUB F "
                      "JOIN MK_YARN_CODE Y ON Y.YARN_CODE = F.YARN_CODE "
                      "JOIN MK_SYARN D ON D.PO_NO = F.PO_NO AND D.COM_CODE = F.COM_CODE AND D.YARN_CODE = F.YARN_CODE "
                      "WHERE F.PO_NO = ? AND F.COM_CODE = ? AND F.WS_SERL = ? AND F.NAME_NO = ? "
                      "AND EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB S JOIN MK_WS_PATTERN_SUB P ON P.PO_NO = S.PO_NO "
                      "AND P.COM_CODE = S.COM_CODE AND P.WS_SERL = S.WS_SERL AND P.NAME_NO = S.NAME_NO "
                      "WHERE S.PO_NO = F.PO_NO AND S.COM_CODE = F.COM_CODE AND P.YARN_CODE = F.YARN_CODE) "
                      "AND NOT EXISTS (SELECT 1 FROM MK_SYARN D2 JOIN MK_YARN_CODE Y2 ON Y2.YARN_CODE = D2.YARN_CODE "
                      f"WHERE D2.PO_NO = F.PO_NO AND D2.COM_CODE = F.COM_CODE AND D2.YARN_CODE <> F.YARN_CODE "
                      f"AND {grid_name('Y2')} = {grid_name('Y')}) "
                      "ORDER BY Y.YARN_NAME", po, com, ws, nm)
        if not yarns:
            why.append(f"{style}: no allocated yarn of its combination")
            continue
        # The receipt's yarn grid lists the allocated yarns by name, colour and fabric, its first
        # line current. A click on the current line opens its cell for typing after the double-click
        # time, though nothing in that grid is typed, and that editor would take the keys meant for
        # the lot grid: a yarn on another line is clicked where the order has one.
        top = g.sql("SELECT P.YARN_CODE FROM MK_WS_STYLE_SUB S JOIN MK_WS_PATTERN_SUB P ON P.PO_NO = S.PO_NO "
                    "AND P.COM_CODE = S.COM_CODE AND P.WS_SERL = S.WS_SERL AND P.NAME_NO = S.NAME_NO "
                    "LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = P.YARN_CODE WHERE S.PO_NO = ? AND S.COM_CODE = ? "
                    f"ORDER BY IFNULL({grid_name('Y')}, ''), IFNULL(RTRIM(Y.COLOR), ''), S.WS_SERL LIMIT 1", po, com)
        yarns.sort(key=lambda y: y[0] == top[0][0])
        if g.one("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE COM_CODE = ? AND PO_NO = ? AND YARN_KG IN (?, ?, ?)",
                 com, po, *KG_TYPED):
            why.append(f"{style}: a box in stock weighs what a step types")
            continue
        # The floor return's document finder: every open style containing the number, sorted by
        # style, order, fabric, combination; the day's document must lead it.
        docs = g.sql("SELECT DISTINCT D.STYLE_NO, P.PO_NO, E.WS_NAME, P.NAME_NO, A.GUBUN_NAME, P.COM_CODE, P.WS_SERL "
                     "FROM MK_INPUT_PAPER P LEFT JOIN MK_WS_PATTERN A ON A.PO_NO = P.PO_NO AND A.COM_CODE = P.COM_CODE "
                     "AND A.WS_SERL = P.WS_SERL AND A.NAME_NO = P.NAME_NO LEFT JOIN MK_JSTYLE D ON D.PO_NO = P.PO_NO "
                     "AND D.COM_CODE = P.COM_CODE LEFT JOIN MK_WORKSHEET E ON E.PO_NO = P.PO_NO AND E.COM_CODE = P.COM_CODE "
                     "AND E.WS_SERL = P.WS_SERL WHERE D.STYLE_NO LIKE '%' || ? || '%' AND D.IS_OVER = 'N'", style)
        mine = g.sql("SELECT ?, ?, E.WS_NAME, ?, A.GUBUN_NAME, ?, ? FROM MK_WS_PATTERN A LEFT JOIN MK_WORKSHEET E "
                     "ON E.PO_NO = A.PO_NO AND E.COM_CODE = A.COM_CODE AND E.WS_SERL = A.WS_SERL "
                     "WHERE A.PO_NO = ? AND A.COM_CODE = ? AND A.WS_SERL = ? AND A.NAME_NO = ?",
                     style, po, nm, com, ws, po, com, ws, nm)
        key = lambda d: tuple("" if v is None else str(v) for v in d[:6])
        if not mine or min(docs + mine, key=key)[:6] != mine[0][:6]:
            why.append(f"{style}: another document leads the floor return's finder")
            continue
        box = conversion_box(com, po)
        if box is None:
            why.append(f"{style}: no box of the customer's other order to move")
            continue
        subs = g.sql("SELECT DISTINCT S.SUBCON_COM, T.SNAME FROM MK_WS_STYLE_SUB S JOIN TSL15 T ON T.CODE = S.SUBCON_COM "
                     "WHERE S.PO_NO = ? AND S.COM_CODE = ? AND S.SUBCON_COM <> ? ORDER BY S.SUBCON_COM", po, com, OWN_KNITTING)
        for yarn, yarn_name, yarn_grid_name in yarns:
            for sub, sub_name in subs:
                combos = g.sql("SELECT A.WS_SERL, A.NAME_NO, A.GUBUN_NAME FROM MK_WS_PATTERN A LEFT JOIN MK_WORKSHEET B "
                               "ON B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO AND B.WS_SERL = A.WS_SERL "
                               "WHERE A.PO_NO = ? AND A.COM_CODE = ? AND EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB S "
                               "WHERE S.PO_NO = A.PO_NO AND S.COM_CODE = A.COM_CODE AND S.NAME_NO = A.NAME_NO "
                               "AND S.WS_SERL = A.WS_SERL AND S.SUBCON_COM = ?) ORDER BY B.WS_NAME, A.GUBUN_NAME", po, com, sub)
                if combos and g.one("SELECT COUNT(*) FROM MK_WS_PATTERN_SUB WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? "
                                    "AND NAME_NO = ? AND YARN_CODE = ?", po, com, combos[0][0], combos[0][1], yarn):
                    return {"row": row, "mach": mach, "mach_name": mach_name.strip(), "com": com, "sname": sname.strip(), "po": po,
                            "ws": ws, "nm": nm, "style": style.strip(), "yarn": yarn, "yarn_name": yarn_name.strip(),
                            "yarn_grid_name": (yarn_grid_name or "").strip(),
                            "sub": sub, "sub_name": sub_name.strip(), "sub_combo": combos[0][2].strip(), "box": box}
        why.append(f"{style}: no subcontracted combination of its yarn")
    raise g.Failed("no order of today fits the clerk's day: " + "; ".join(why))


def picked():
    if not _picked:
        if g.one("SELECT COUNT(*) FROM MK_IPGO_LOG WHERE LOT_NO = ?", LOT):
            raise g.Failed(f"the demo already has lot {LOT}")
        _picked.update(pick_order())
        _picked["round"] = pick_round()
        # The knitter the round's F9 finder offers first: it lists the knitters by code.
        _picked["knitter"] = g.one("SELECT MIN(CODE) FROM TSL15 WHERE SUB_COM = 'Y'")
        # The block the receipt's block finder offers first for "A": the blocks containing it, of
        # the warehouses in use, by warehouse and block.
        block = g.sql("SELECT A.BL_CODE FROM MK_BLOCK A LEFT JOIN MK_CHANGGO B ON B.CG_CODE = A.CG_CODE "
                      "WHERE RTRIM(A.BL_NAME) LIKE '%A%' AND A.CG_CODE IN (SELECT CG_CODE FROM MK_CHANGGO WHERE USE_YN = 'Y') "
                      "ORDER BY A.CG_CODE, B.CG_NAME, A.BL_CODE, A.BL_NAME")
        _picked["block_a"] = block[0][0].strip()
        print("ok  picked", {k: v for k, v in _picked.items()}, flush=True)
    return _picked


def name_typed(root, name, code):
    """Types the beginning of a name and Enter, as a clerk does: when the finder opens (several
    names begin so), the row of the code is taken; else the name was found."""
    g.typ(prefix(name))
    g.key("Return")
    found = g.wait_until(lambda: next((w for w in g._dialogs(root) if g.active(w)), None), 3)
    if found is not None:
        g.click(cell(root, code))
        take(root, found)


def receipt(root):
    p = picked()
    g.step(f"KNTI0207: three boxes received for {p['style']} of {p['sname']}, the brand typed, the block found by Enter")
    open_screen(root, "원사관리", "원사 입고 등록")
    shown(root, "KNTI0207")
    right_of(root, "업체명", dx=100)
    g.key("ctrl+a")
    name_typed(root, p["sname"], p["com"])
    right_of(root, "STYLE NO", dx=100)
    g.key("ctrl+a")
    g.typ(p["style"])
    g.key("Return")
    right_of(root, "방직명", dx=100)
    g.key("F9")
    take(root, finder(root, "the spinner finder on F9"))
    g.click(cell(root, p["yarn_grid_name"]))
    brand_x, lot_y = g.center(g.need(root, name="BRAND", role="table column header"))
    g.clickxy(brand_x, lot_y + 28)
    g.typ("HUVIS")  # the list cell takes the whole name typed
    g.key("Tab")
    g.typ(LOT)
    g.key("Tab")
    block_x, block_y = g.center(g.need(root, name="BLOCK", role="table column header"))
    g.clickxy(block_x, block_y + 19)
    g.typ("A")
    g.key("Return")
    take(root, finder(root, "the block finder"))  # the first of the blocks found
    g.key("Tab")
    g.typ("3")
    g.key("Tab")
    g.typ("22.5")
    g.key("Tab")
    g.shot("KNTI0207")
    g.press(g.need(root, contains="저      장", role="push button"))
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT BRAND, BL_CODE, BOX_KG, PO_NO, YARN_CODE FROM MK_IPGO_LOG WHERE LOT_NO = ?", LOT)
    g.check("boxes received", got, [("HUVIS", p["block_a"], 22.5, p["po"], p["yarn"])] * 3)
    close_screen(root, "KNTI0207")


def correction(root):
    g.step("KNTI0222: the lot found, its box weight corrected to 23")
    open_screen(root, "원사관리", "원사 입고 수정.취소 등록")
    shown(root, "KNTI0222")
    right_of(root, "LOT NO", dx=100)
    g.typ(LOT)
    g.key("Return")
    g.key("F2")
    g.click(cell(root, "22.50"), double=True)
    g.key("ctrl+a")
    g.typ("23")
    g.key("Tab")
    g.key("F5")
    g.answer(root, "예", "저장")
    g.answer(root, "확인", "저장")
    g.check("box weights", g.sql("SELECT BOX_KG FROM MK_IPGO_LOG WHERE LOT_NO = ?", LOT), [(23.0,)] * 3)
    g.shot("KNTI0222")
    close_screen(root, "KNTI0222")


def issue(root):
    p = picked()
    g.step(f"KNTI0211: two of the boxes issued to machine {p['mach_name']}")
    open_screen(root, "원사관리", "원사 투입 등록")
    shown(root, "KNTI0211")
    right_of(root, "업 체 명", dx=230)  # the name box: emptied, every customer's orders
    g.key("ctrl+a")
    g.key("BackSpace")
    g.key("Return")
    dept = g.center(g.need(root, name="생 산 과"))
    for k in ("Down", "Up"):  # 편직2과, then 편직1과: the day's orders of the first department
        g.clickxy(dept[0] + 140, dept[1])
        g.key(k)
        g.key("Return")
        while g.boxes(root):  # the demo already issued more than today's instruction
            shown_now = g.boxes(root)
            g.key("Return")
            g.wait_until(lambda: g.boxes(root) != shown_now, 5)
    if p["row"]:  # not the first order listed: its line clicked
        hx = g.center(g.need(root, name="호기", role="table column header"))[0]
        line = min((c for c in g.shown_cells(root) if c.name == p["mach_name"]),
                   key=lambda c: abs(g.center(c)[0] - hx))
        g.click(line)
        while g.boxes(root):  # the demo already issued more than today's instruction
            shown_now = g.boxes(root)
            g.key("Return")
            g.wait_until(lambda: g.boxes(root) != shown_now, 5)
    g.click(cell(root, LOT))
    # A click anywhere on a box's row toggles its tick, so each box gets one click, on its "V"
    # cell; the rows (in barcode order, the barcode kept out of sight) are found by their weight.
    corrected = f"{KG_TYPED[1]:.2f}"  # every box of the lot weighs what the correction typed
    tick_x = g.center(g.need(root, name="V", role="table column header"))[0]
    for i in range(2):
        g.clickxy(tick_x, g.center(cell(root, corrected, nth=i))[1])
    right_of(root, "송장번호", dx=250)
    g.typ("21")
    g.key("Tab")
    g.shot("KNTI0211")
    g.press(g.need(root, name="투 입 지 시", role="push button"))
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT BARCODE FROM MK_CHULGO_LOG WHERE LOT_NO = ? AND OUT_GUBUN = '0' ORDER BY BARCODE", LOT)
    g.check("boxes issued", [r[0][-4:] for r in got], ["0001", "0002"])
    g.check("left in stock", g.sql("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE LOT_NO = ?", LOT), [(1,)])
    close_screen(root, "KNTI0211")


def floor_return(root):
    p = picked()
    g.step(f"KNTI0218: one box of 20 kg back from machine {p['mach_name']}'s floor")
    open_screen(root, "원사관리", "현장원사 반입 등록")
    shown(root, "KNTI0218")
    right_of(root, "STYLE NO", dx=100)  # no customer chosen: the document brings it
    g.typ(p["style"])
    g.key("Return")
    take(root, finder(root, "the issue documents of the order"))  # the day's issue document of the order
    texts = [g.text_of(t) for t in g.find_all(root, role="text", showing=True) if g.is_showing(t)]
    g.check("the document's customer shown", p["sname"] in texts, True)
    right_of(root, "호      기", dx=170)
    g.typ(p["mach_name"])
    g.key("Return")
    right_of(root, "원사 종류", dx=230)  # the yarn list; choosing opens the issue-line finder
    g.click(g.need(root, name=p["yarn_name"], role="list item"))
    papers = g.sql("SELECT DISTINCT PAPER_NO FROM MK_CHULGO_LOG WHERE LOT_NO = ? AND OUT_GUBUN = '0'", LOT)
    find_row(root, papers[0][0])
    heads = sorted((h for h in g.column_headers(root) if h.name == "원사명" and g.is_showing(h)),
                   key=lambda h: g.center(h)[1])
    hx, hy = g.center(heads[-1])
    g.clickxy(hx, hy + 19)  # the return grid's line takes the issue line
    bx, by = g.center(g.need(root, name="BOX수", role="table column header"))
    g.clickxy(bx, by + 19)
    g.typ("1")
    g.key("Tab")
    g.typ("20")
    g.key("Tab")
    g.shot("KNTI0218")
    g.key("F5")
    g.answer(root, "예", "입력")
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT YARN_KG, JANSA_YN FROM MK_JANSA_CONTENT WHERE LOT_NO = ?", LOT)
    g.check("box back from the floor", got, [(20.0, "N")])
    g.check("in stock again", g.one("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE LOT_NO = ?", LOT), 2)
    close_screen(root, "KNTI0218")


def subcontract(root):
    p = picked()
    g.step(f"KNTI0209: the full box of the lot shipped to the subcontractor {p['sub_name']} for its {p['sub_combo']} allocation")
    open_screen(root, "원사관리", "외주원사 출고등록")
    shown(root, "KNTI0209")
    right_of(root, "거 래 처", dx=100)
    name_typed(root, p["sname"], p["com"])
    right_of(root, "STYLE NO", dx=100)
    g.typ(p["style"])
    g.key("Return")
    right_of(root, "출 고 처", dx=60)
    g.key("ctrl+a")
    name_typed(root, p["sub_name"], p["sub"])
    right_of(root, "콤보명", dx=100)
    g.key("F9")  # the combinations allocated to the subcontractor
    take(root, finder(root, "the combination finder on F9"))
    box_x = g.center(g.need(root, name="출고 BOX", role="table column header"))[0]
    g.clickxy(box_x, g.center(cell(root, "23.00"))[1], double=True)
    g.typ("1")
    g.key("Tab")
    right_of(root, "송장번호", dx=60)
    g.typ("121801")
    g.key("Tab")
    g.shot("KNTI0209")
    g.key("F5")
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT PAPER_NO, BOX_KG FROM MK_CHULGO_LOG WHERE LOT_NO = ? AND OUT_GUBUN = '1'", LOT)
    g.check("box shipped", got, [("121801", 23.0)])
    g.check("left in stock", g.one("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE LOT_NO = ?", LOT), 1)
    close_screen(root, "KNTI0209")


def conversion(root):
    p = picked()
    box = p["box"]
    g.step(f"KNTI0215: the customer's box {box['barcode']} of another order moved to {p['style']}")
    open_screen(root, "원사관리", "거래처 원사 스타일 전환 요청 등록")
    shown(root, "KNTI0215")
    right_of(root, "거래처명", dx=40)
    name_typed(root, p["sname"], p["com"])
    g.click(cell(root, box["block"]))  # the block of the customer's box
    g.click(cell(root, box["kg"]))  # ticks the box
    right_of(root, "STYLE NO", dx=60)
    g.key("ctrl+a")
    g.typ(p["style"])
    g.key("Return")
    for caption in ("원 단 명", "원 사 명"):  # a fabric of the order, then a yarn of it
        right_of(root, caption, dx=60)
        g.key("Down")
        g.key("Return")
    yarn_name = chosen(root, "원 사 명")
    yarn = g.one("SELECT S.YARN_CODE FROM MK_SYARN S JOIN MK_YARN_CODE Y ON Y.YARN_CODE = S.YARN_CODE "
                 "WHERE S.COM_CODE = ? AND S.PO_NO = ? AND Y.YARN_NAME = ?", p["com"], p["po"], yarn_name)
    g.check(f"the yarn chosen ({yarn_name}) one of the order's", yarn is not None, True)
    g.shot("KNTI0215")
    g.press(g.need(root, name="저    장", role="push button"))
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT S.PO_NO, C.C_PO_NO, S.YARN_CODE, C.C_YARN_CODE FROM MK_BLOCKSTATUS S JOIN MK_SYARN_CONV C "
                "ON C.BARCODE = S.BARCODE WHERE S.BARCODE = ? AND S.COM_CODE = ?", box["barcode"], p["com"])
    g.check("box moved to the order's yarn", got, [(p["po"], p["po"], yarn, yarn)])
    close_screen(root, "KNTI0215")


def stocktaking(root):
    p = picked()
    g.step("KNTI0236: the order's stock counted, the lot's box weighed 19.5")
    open_screen(root, "원사관리", "원사 실물재고 등록")
    shown(root, "KNTI0236")
    right_of(root, "거래처명", dx=60)  # the style finder lists the customer's styles
    name_typed(root, p["sname"], p["com"])
    right_of(root, "STYLE NO", dx=60)
    g.key("ctrl+a")
    g.typ(p["style"])
    g.key("Return")
    g.key("F2")
    g.click(cell(root, "20.00"), double=True)
    g.key("ctrl+a")
    g.typ("19.5")
    g.key("Tab")
    g.shot("KNTI0236")
    g.key("F5")
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT YARN_KG, BOX_CNT FROM MK_REAL_YARN WHERE LOT_NO = ? AND PO_NO = ?", LOT, p["po"])
    g.check("count stored", got, [(19.5, 1)])
    close_screen(root, "KNTI0236")


def stock_query(root):
    p = picked()
    g.step("KNTQ0213: the customer's stock by the customer name, the lot's box in it")
    open_screen(root, "원사관리", "원사 재고 조회")
    shown(root, "KNTQ0213")
    right_of(root, "거래처명", dx=60)
    g.key("ctrl+a")
    name_typed(root, p["sname"], p["com"])
    g.key("F2")
    if g.find(root, name=LOT, role="table cell", timeout=5) is None:
        raise g.Failed(f"lot {LOT} not in the customer's stock")
    g.shot("KNTQ0213")
    close_screen(root, "KNTQ0213")


if __name__ == "__main__":
    import sys
    steps = [blank_preorder_refused, round_with_allocation, receipt, correction, issue, floor_return, subcontract, conversion, stocktaking, stock_query,
             queries_looked_at]
    only = [a for a in sys.argv[1:]]  # names of steps to run alone, when trying a step by hand
    g.main([s for s in steps if not only or s.__name__ in only])
