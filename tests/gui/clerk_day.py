"""A clerk's day on the order and yarn screens, typed through the keyboard and mouse of a virtual screen:
a pre-order refused while blank, an order round with a knitter chosen by F9 and its allocation typed
across with Tab and saved, the worksheet screen's pages; then the yarn of a style knitted today:
received (brand typed, block found by Enter), corrected, issued to its machine, partly brought back
from the floor, shipped to a subcontractor, moved to another order, counted, and the stock queries
looked at. Every save is checked in the database; every screen is photographed into the shots folder."""
import gui as g


def cell(root, text, nth=0):
    """A grid cell showing `text` (the nth of them, top to bottom)."""
    cells = [c for c in g.find_all(root, role="table cell") if c.name == text and g.is_showing(c)]
    cells.sort(key=lambda c: (g.center(c)[1], g.center(c)[0]))
    if len(cells) <= nth:
        raise g.Failed(f"no cell {text!r}")
    return cells[nth]


def right_of(root, caption, dx=40):
    """Clicks into the box right of a caption label."""
    lab = g.need(root, name=caption)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)


def open_screen(root, top, entry):
    m = g.need(root, name=top)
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


def close_screen(root, screen_id):
    g.key("alt+x")
    if g.boxes(root):  # input left unsaved on purpose: let it go
        g.answer(root, "아니오")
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
    g.step("KNTI0200 order rounds: a knitter by F9 and Enter, 1200 kg Tab 10 cuts, saved")
    open_screen(root, "오더관리", "본작업 작업지시서 등록")
    shown(root, "KNTI0200")
    right_of(root, "거 래 처", dx=30)
    g.key("ctrl+a")
    g.typ("0009")
    g.key("Tab")
    right_of(root, "STYLE NO", dx=60)
    g.key("ctrl+a")
    g.typ("PL26-2369")
    g.key("Return")
    round_x = g.center(cell(root, "PL26-2369"))[0]
    black_y = g.center(cell(root, "BLACK"))[1]
    g.clickxy(round_x, black_y)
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
    g.answer(root, "예", "저장")
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT SUBCON_COM, ALLOC_KG, CUT_CNT FROM MK_WS_STYLE_SUB S JOIN MK_JSTYLE J ON J.PO_NO = S.PO_NO "
                "AND J.COM_CODE = S.COM_CODE WHERE J.STYLE_NO = 'PL26-2369' AND S.STEP = 1 AND S.NAME_NO = 1 "
                "AND S.WS_SERL = 1")
    g.check("allocation stored", [(r[0].strip(), float(r[1]), float(r[2])) for r in got], [("0001", 1200.0, 10.0)])
    g.shot("KNTI0200_rounds")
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


# The yarn of today's order on machine 13 (May mac Phu Thanh, PK26-2127, CVC32/1(60/40)).
LOT = "L2612G"
BOXES = "SELECT BARCODE FROM MK_IPGO_LOG WHERE LOT_NO = 'L2612G' ORDER BY BARCODE"


def receipt(root):
    g.step("KNTI0207: three boxes received for PK26-2127, the brand typed, the block found by Enter")
    open_screen(root, "원사관리", "원사 입고 등록")
    shown(root, "KNTI0207")
    right_of(root, "업체명", dx=100)
    g.key("ctrl+a")
    g.typ("May mac Phu")
    g.key("Return")
    find_row(root, "0252")  # two names begin so: the finder asks
    right_of(root, "STYLE NO", dx=100)
    g.key("ctrl+a")
    g.typ("PK26-2127")
    g.key("Return")
    right_of(root, "방직명", dx=100)
    g.key("F9")
    take(root, finder(root, "the spinner finder on F9"))
    g.click(cell(root, "CVC32/1(60/40)"))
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
    take(root, finder(root, "the block finder"))  # the first of the blocks found: A열 1단
    g.key("Tab")
    g.typ("3")
    g.key("Tab")
    g.typ("22.5")
    g.key("Tab")
    g.shot("KNTI0207")
    g.press(g.need(root, contains="저      장", role="push button"))
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT BRAND, BL_CODE, BOX_KG, PO_NO, YARN_CODE FROM MK_IPGO_LOG WHERE LOT_NO = ?", LOT)
    g.check("boxes received", got, [("HUVIS", "A-01", 22.5, "2026100012", "00024")] * 3)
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
    g.step("KNTI0211: two of the boxes issued to machine 13")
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
    g.click(cell(root, LOT))
    # The box grid's tick column is its last: each box's row made current by a click on its
    # barcode, End brings the tick column into view, and a click there ticks it.
    barcodes = [r[0] for r in g.sql(BOXES)]
    for b in barcodes[:2]:
        x, y = g.center(cell(root, b))
        g.clickxy(x, y)
        g.key("End")
        g.clickxy(g.center(g.need(root, name="V", role="table column header"))[0], y)
        g.key("Home")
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
    g.step("KNTI0218: one box of 20 kg back from machine 13's floor")
    open_screen(root, "원사관리", "현장원사 반입 등록")
    shown(root, "KNTI0218")
    right_of(root, "STYLE NO", dx=100)  # no customer chosen: the document brings it
    g.typ("PK26-2127")
    g.key("Return")
    take(root, finder(root, "the issue documents of the order"))  # the day's issue document of the order
    texts = [g.text_of(t) for t in g.find_all(root, role="text") if g.is_showing(t)]
    g.check("the document's customer shown", "May mac Phu Thanh" in texts, True)
    right_of(root, "호      기", dx=170)
    g.typ("13")
    g.key("Return")
    right_of(root, "원사 종류", dx=230)  # the yarn list; choosing opens the issue-line finder
    g.click(g.need(root, name="CVC32/1(60/40)", role="list item"))
    papers = g.sql("SELECT DISTINCT PAPER_NO FROM MK_CHULGO_LOG WHERE LOT_NO = ? AND OUT_GUBUN = '0'", LOT)
    find_row(root, papers[0][0])
    heads = sorted((h for h in g.find_all(root, role="table column header") if h.name == "원사명" and g.is_showing(h)),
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
    g.step("KNTI0209: the full box of the lot shipped to the subcontractor QV for its ROYAL allocation")
    open_screen(root, "원사관리", "외주원사 출고등록")
    shown(root, "KNTI0209")
    right_of(root, "거 래 처", dx=100)
    g.typ("May mac Phu")
    g.key("Return")
    find_row(root, "0252")
    right_of(root, "STYLE NO", dx=100)
    g.typ("PK26-2127")
    g.key("Return")
    right_of(root, "출 고 처", dx=60)
    g.key("ctrl+a")
    g.typ("QV")
    g.key("Return")
    right_of(root, "콤보명", dx=100)
    g.key("F9")  # the combinations allocated to QV
    take(root, finder(root, "the combination finder on F9"))
    box_x = g.center(g.need(root, name="출고 BOX", role="table column header"))[0]
    g.clickxy(box_x, g.center(cell(root, "23"))[1], double=True)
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
    g.step("KNTI0215: a box of the customer's HD26-2034 moved to PK26-2127")
    open_screen(root, "원사관리", "거래처 원사 스타일 전환 요청 등록")
    shown(root, "KNTI0215")
    right_of(root, "거래처명", dx=40)
    g.typ("May mac Phu")
    g.key("Return")
    find_row(root, "0252")
    g.click(cell(root, "B열 6단"))  # the block of the customer's boxes received last month
    g.click(cell(root, "9.35"))  # ticks the box
    right_of(root, "STYLE NO", dx=60)
    g.key("ctrl+a")
    g.typ("PK26-2127")
    g.key("Return")
    for caption in ("원 단 명", "원 사 명"):  # the first fabric of the order, then its first yarn
        right_of(root, caption, dx=60)
        g.key("Down")
        g.key("Return")
    g.shot("KNTI0215")
    g.press(g.need(root, name="저    장", role="push button"))
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT S.PO_NO, C.C_PO_NO, S.YARN_CODE = C.C_YARN_CODE FROM MK_BLOCKSTATUS S JOIN MK_SYARN_CONV C "
                "ON C.BARCODE = S.BARCODE WHERE S.YARN_KG = 9.35 AND S.COM_CODE = '0252'")
    g.check("box moved to the order", got, [("2026100012", "2026100012", 1)])
    close_screen(root, "KNTI0215")


def stocktaking(root):
    g.step("KNTI0236: the order's stock counted, the lot's box weighed 19.5")
    open_screen(root, "원사관리", "원사 실물재고 등록")
    shown(root, "KNTI0236")
    right_of(root, "거래처명", dx=60)  # the style finder lists the customer's styles
    g.typ("May mac Phu")
    g.key("Return")
    find_row(root, "0252")
    right_of(root, "STYLE NO", dx=60)
    g.key("ctrl+a")
    g.typ("PK26-2127")
    g.key("Return")
    g.key("F2")
    g.click(cell(root, "20.00"), double=True)
    g.key("ctrl+a")
    g.typ("19.5")
    g.key("Tab")
    g.shot("KNTI0236")
    g.key("F5")
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT YARN_KG, BOX_CNT FROM MK_REAL_YARN WHERE LOT_NO = ? AND PO_NO = '2026100012'", LOT)
    g.check("count stored", got, [(19.5, 1)])
    close_screen(root, "KNTI0236")


def stock_query(root):
    g.step("KNTQ0213: the customer's stock by the customer finder, the lot's box in it")
    open_screen(root, "원사관리", "원사 재고 조회")
    shown(root, "KNTQ0213")
    right_of(root, "거래처명", dx=60)
    g.key("ctrl+a")
    g.typ("May mac Phu")
    g.key("Return")
    find_row(root, "0252")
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
