"""KNTI0707 under a virtual screen, on the demo: Tab through the boxes, a month box that is no month,
a knitter and a style chosen by typing, the three grids listed, a billing row confirmed, then a write-off
typed into a yarn row and the style left (asked: No drops it). In either work language (KNT_GUI_LANG=1)."""

import gui as g

VI = g.VIETNAMESE
MENU = "QL thu chi" if VI else "수불관리"
ENTRY = "Khai bao thanh ly gia cong" if VI else "외주 정산서 등록"
SHOT = "KNTI0707-vi" if VI else "KNTI0707"
TWIP = 15


def open_screen(root):
    g.open_from_menu(root, MENU, ENTRY, "KNTI0707")


def box_right_of(root, label, twips_from_label, text=None):
    """Clicks the box `twips_from_label` right of the label's left edge; types `text` if given."""
    lab = g.need(root, name=label)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + twips_from_label // TWIP + 20, e.y + e.height // 2)
    if text is not None:
        g.key("ctrl+a")
        g.key("BackSpace")
        g.typ(text)


def pick():
    """The open settled month, a knitter's style with an unconfirmed billing row and a yarn row, its
    style number its own (typed into the style box, a number many styles share finds another)."""
    closed = {r[0] for r in g.sql("SELECT DISTINCT YYYYMM FROM MK_MAGAM_JUNG WHERE GUBN = 'Y'")}
    months = [r[0] for r in g.sql("SELECT DISTINCT YYYYMM FROM MK_SUBCON_ASK ORDER BY 1 DESC")]
    month = next(m for m in months if m not in closed)
    rows = g.sql("SELECT A.SUB_COM, T.SNAME, A.PO_NO, J.STYLE_NO, A.ASK_KG FROM MK_SUBCON_ASK A "
                 "JOIN TSL15 T ON T.CODE = A.SUB_COM JOIN MK_JSTYLE J ON J.COM_CODE = A.COM_CODE AND J.PO_NO = A.PO_NO "
                 "WHERE A.YYYYMM = ? AND A.PAPER_NO = '' AND A.CONFIRM_YN = 'N' AND A.ASK_KG > 0 "
                 "AND EXISTS (SELECT 1 FROM MK_SUBCON_YARN Y WHERE Y.YYYYMM = A.YYYYMM AND Y.SUB_COM = A.SUB_COM "
                 "AND Y.PO_NO = A.PO_NO AND Y.JAEGO_KG > 0) "
                 "AND NOT EXISTS (SELECT 1 FROM MK_JSTYLE O WHERE O.STYLE_NO = J.STYLE_NO "
                 "AND (O.COM_CODE <> J.COM_CODE OR O.PO_NO <> J.PO_NO)) "
                 "ORDER BY A.SUB_COM, A.PO_NO", month)
    if not rows:
        raise g.Failed(f"no unconfirmed knitter's style with yarn in {month}")
    return (month,) + rows[0]


def cell(root, text):
    cells = [c for c in g.shown_cells(root) if c.name == text]
    if not cells:
        raise g.Failed(f"no cell {text!r}")
    return cells[0]


def run(root):
    month, sub, sname, po, style, kg = pick()
    g.step(f"KNTI0707: {month} {sub} {sname} {po} {style} {kg}")
    open_screen(root)
    g.step("KNTI0707: Tab through every box")
    box_right_of(root, "정 산 월", 1110)
    for _ in range(8):
        g.key("Tab")
    g.shot(SHOT + "-tabbed")
    g.check("still open after the round", g.find(root, name="KNTI0707", role="label", timeout=3) is not None, True)

    g.step("KNTI0707: a month box that is no month, then the month")
    box_right_of(root, "정 산 월", 1110, "202413")
    g.key("Tab")
    shown = g.boxes(root)
    print("ok  bad month:", shown)
    if shown:
        g.shot(SHOT + "-bad-month")
        g.answer(root, "")
    g.check("still open", g.alive(), True)
    box_right_of(root, "정 산 월", 1110, month.replace("/", ""))
    g.key("Tab")

    g.step("KNTI0707: the knitter's name and the style typed")
    box_right_of(root, "외 주 처", 1110, sname)
    g.key("Return")
    box_right_of(root, "STYLE NO", 1110, style)
    g.key("Return")
    g.key("F2")
    g.shot(SHOT + "-grids")
    billed = f"{float(kg):,.2f}"
    target = cell(root, billed)
    print("ok  listed billing", billed)

    g.step("KNTI0707: the billing row confirmed")
    e = target.queryComponent().getExtents(0)
    # the row's confirm button, below the grid's header "확정"
    heads = [c for c in g.find_all(root, contains="확정", showing=True) if g.is_showing(c) and c.name == "확정"
             and c.queryComponent().getExtents(0).y < e.y]
    if not heads:
        raise g.Failed("no confirm column")
    h = heads[0].queryComponent().getExtents(0)
    g.clickxy(h.x + h.width // 2, e.y + e.height // 2)
    g.answer(root, "", expect="저장하였습니다")
    g.check("the row is confirmed",
            g.one("SELECT CONFIRM_YN FROM MK_SUBCON_ASK WHERE YYYYMM = ? AND SUB_COM = ? AND PO_NO = ? AND PAPER_NO = '' "
                  "AND ASK_KG = ?", month, sub, po, kg), "Y")
    g.shot(SHOT + "-confirmed")

    g.step("KNTI0707: a write-off typed on a yarn row, then the next style asks; No drops it")
    stock = g.sql("SELECT JAEGO_KG, DONEOFF_KG FROM MK_SUBCON_YARN WHERE YYYYMM = ? AND SUB_COM = ? AND PO_NO = ? AND JAEGO_KG > 0 "
                  "ORDER BY YARN_CODE", month, sub, po)[0]
    # the row's adjustment cell, below the header "재고조정" on the stock's row
    se = cell(root, f"{float(stock[0]):,.2f}").queryComponent().getExtents(0)
    heads = [c for c in g.find_all(root, contains="재고조정", showing=True) if g.is_showing(c) and c.name == "재고조정"]
    if not heads:
        raise g.Failed("no adjustment column")
    h = heads[0].queryComponent().getExtents(0)
    g.clickxy(h.x + h.width // 2, se.y + se.height // 2, double=True)
    g.key("ctrl+a")
    g.typ("1")
    g.key("Return")
    g.shot(SHOT + "-typed")
    g.key("F12")
    g.answer(root, "아니오", expect=None if VI else "저장")
    g.check("the write-off is not saved",
            g.sql("SELECT JAEGO_KG, DONEOFF_KG FROM MK_SUBCON_YARN WHERE YYYYMM = ? AND SUB_COM = ? AND PO_NO = ? AND JAEGO_KG > 0 "
                  "ORDER BY YARN_CODE", month, sub, po)[0], stock)
    g.shot(SHOT + "-moved")


if __name__ == "__main__":
    g.main([run])
