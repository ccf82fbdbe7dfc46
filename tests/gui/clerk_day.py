"""A clerk's day on the order and yarn screens, typed through the keyboard and mouse of a virtual screen:
a pre-order refused while blank, an order round with a knitter chosen by F9 and its allocation typed
across with Tab and saved, the worksheet screen's pages and the stock and worksheet queries looked at.
Every save is checked in the database; every screen is photographed into the shots folder."""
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


if __name__ == "__main__":
    g.main([blank_preorder_refused, round_with_allocation, queries_looked_at])
