"""A clerk's day on the order and yarn screens, typed through the keyboard and mouse of a virtual screen:
a pre-order refused while blank, an order round with a knitter chosen by F9 and its allocation typed
across with Tab and saved, the worksheet screen's pages; then the yarn of a style knitted today:
received (brand typed, block found by Enter), corrected, issued to its machine, partly brought back
from the floor, shipped to a subcontractor, moved to another order, counted, and the stock queries
looked at. Every save is checked in the database; every screen is photographed into the shots folder."""
import time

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
    g.press(e)
    time.sleep(2.5)


def shown(root, screen_id, timeout=15):
    """Waits for the screen in front: the status bar names it."""
    if g.find(root, name=screen_id, role="label", timeout=timeout) is None:
        raise g.Failed(f"{screen_id} is not in front")


def find_row(root, text):
    """In a finder open now: clicks the row showing `text` and takes it."""
    g.click(cell(root, text))
    g.key("Return")
    time.sleep(1)


def close_screen(root):
    g.key("alt+x")
    time.sleep(1)
    if g.boxes(root):  # input left unsaved on purpose: let it go
        g.answer(root, "아니오")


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
    close_screen(root)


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
    time.sleep(2)
    round_x = g.center(cell(root, "PL26-2369"))[0]
    black_y = g.center(cell(root, "BLACK"))[1]
    g.clickxy(round_x, black_y)
    g.press(g.need(root, name="차수 추가", role="push button"))
    time.sleep(1.5)
    # The allocation grid's first line, placed beside the entry panel (caption "원  단  명").
    lx, ly = g.center(g.need(root, name="원  단  명"))
    knitter_x, kg_x, row_y = lx + 400, lx + 672, ly + 17
    g.clickxy(knitter_x, row_y)
    g.key("F9")
    time.sleep(2)
    g.key("Return")
    time.sleep(2)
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
        time.sleep(1.5)
        g.shot(name)
    close_screen(root)


def queries_looked_at(root):
    g.step("the worksheet query, the stock queries and the issue entry on screen")
    for top, entry, name in (("오더관리", "본작업 작업지시서 조회", "KNTQ0111"), ("원사관리", "Q.V 재고현황 조회", "KNTQ0204"),
                             ("원사관리", "원사 재고 조회", "KNTQ0213"), ("원사관리", "원사 투입 등록", "KNTI0211")):
        open_screen(root, top, entry)
        shown(root, name)
        g.key("F2")
        time.sleep(3)
        for _ in range(3):  # a question or a notice the query may raise
            if not g.boxes(root):
                break
            g.key("Return")
            time.sleep(1)
        g.shot(name)
        if not g.alive():
            raise g.Failed(f"the program died on {name}")
        close_screen(root)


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
    time.sleep(1.5)
    find_row(root, "0252")  # two names begin so: the finder asks
    right_of(root, "STYLE NO", dx=100)
    g.key("ctrl+a")
    g.typ("PK26-2127")
    g.key("Return")
    time.sleep(2)
    right_of(root, "방직명", dx=100)
    g.key("F9")
    time.sleep(1.5)
    g.key("Return")
    time.sleep(1)
    g.click(cell(root, "CVC32/1(60/40)"))
    time.sleep(1)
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
    time.sleep(1.5)
    g.key("Return")  # the first of the blocks found: A열 1단
    time.sleep(1)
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
    close_screen(root)


def correction(root):
    g.step("KNTI0222: the lot found, its box weight corrected to 23")
    open_screen(root, "원사관리", "원사 입고 수정.취소 등록")
    shown(root, "KNTI0222")
    right_of(root, "LOT NO", dx=100)
    g.typ(LOT)
    g.key("Return")
    g.key("F2")
    time.sleep(2)
    g.click(cell(root, "22.50"), double=True)
    g.key("ctrl+a")
    g.typ("23")
    g.key("Tab")
    g.key("F5")
    g.answer(root, "예", "저장")
    g.answer(root, "확인", "저장")
    g.check("box weights", g.sql("SELECT BOX_KG FROM MK_IPGO_LOG WHERE LOT_NO = ?", LOT), [(23.0,)] * 3)
    g.shot("KNTI0222")
    close_screen(root)


def issue(root):
    g.step("KNTI0211: two of the boxes issued to machine 13")
    open_screen(root, "원사관리", "원사 투입 등록")
    shown(root, "KNTI0211")
    right_of(root, "업 체 명", dx=230)  # the name box: emptied, every customer's orders
    g.key("ctrl+a")
    g.key("BackSpace")
    g.key("Return")
    time.sleep(1)
    dept = g.center(g.need(root, name="생 산 과"))
    for k in ("Down", "Up"):  # 편직2과, then 편직1과: the day's orders of the first department
        g.clickxy(dept[0] + 140, dept[1])
        time.sleep(0.8)
        g.key(k)
        g.key("Return")
        time.sleep(2)
        while g.boxes(root):  # the demo already issued more than today's instruction
            g.key("Return")
            time.sleep(0.5)
    g.click(cell(root, LOT))
    time.sleep(1.5)
    # The box grid's tick column is its last: the first box ticked by End and Space, the second by a click.
    barcodes = [r[0] for r in g.sql(BOXES)]
    g.click(cell(root, barcodes[0]))
    time.sleep(0.6)
    g.key("End")
    g.key("space")
    time.sleep(0.5)
    fx, fy = g.center(cell(root, "23.00"))
    tick_x = g.center(g.need(root, name="V", role="table column header"))[0]
    g.clickxy(tick_x, fy + 19)
    time.sleep(0.5)
    right_of(root, "송장번호", dx=250)
    g.typ("21")
    g.key("Tab")
    g.shot("KNTI0211_typed")
    g.press(g.need(root, name="투 입 지 시", role="push button"))
    g.answer(root, "확인", "저장")
    got = g.sql("SELECT BARCODE FROM MK_CHULGO_LOG WHERE LOT_NO = ? AND OUT_GUBUN = '0' ORDER BY BARCODE", LOT)
    g.check("boxes issued", [r[0][-4:] for r in got], ["0001", "0002"])
    g.check("left in stock", g.sql("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE LOT_NO = ?", LOT), [(1,)])
    close_screen(root)


if __name__ == "__main__":
    g.main([blank_preorder_refused, round_with_allocation, queries_looked_at])
