"""KNTI0725 under a virtual screen: Tab through the boxes in the order they stand on the form, a
half-typed month refused, a demo customer's sample invoices listed (the totals row checked against
the database), a quantity typed and saved, a typed quantity kept when a new query or closing asks
first. In either work language (KNT_GUI_LANG=1: Vietnamese menus and standard messages)."""

import pyatspi

import gui as g

VI = g.VIETNAMESE
MENU = "QL yeu cau" if VI else "청구관리"
ENTRY = "Khai bao yeu cau hang mau" if VI else "쟈체샘플청구 등록"
SHOT = "KNTI0725-vi" if VI else "KNTI0725"


def open_screen(root):
    g.open_from_menu(root, MENU, ENTRY, "KNTI0725")


def box_after(root, caption, dx=30):
    lab = g.need(root, name=caption)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)


def typed_month(month):
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(month.replace("/", ""))


def customer():
    """The open month's customer with the most sample invoices still unbilled."""
    month = g.one("SELECT MAX(YYYYMM) FROM MK_TRAN_ASK_AFT")
    row = g.sql("SELECT L.COM_CODE, C.SNAME, COUNT(DISTINCT M.PAPER_NO) FROM MK_CHULHA_MAIN M JOIN MK_CHULHA_LOT L ON "
                "L.CHUL_YYMM = M.CHUL_YYMM AND L.BOOK_NO = M.BOOK_NO AND L.PAPER_NO = M.PAPER_NO JOIN TSL15 C ON C.CODE = L.COM_CODE "
                "WHERE M.CHUL_YYMM = ? AND L.SMP_NO <> '' AND L.BOOK_NO <> 'R1' "
                "GROUP BY L.COM_CODE, C.SNAME HAVING SUM(CASE WHEN IFNULL(M.SMP_ASK, '') <> 'Y' THEN 1 ELSE 0 END) > 0 "
                "ORDER BY 3 DESC, 1", month)[0]
    return month, row[0], row[1]


def query(root, month, name):
    box_after(root, "출고기간")
    typed_month(month)
    g.key("Tab")
    typed_month(month)
    g.key("Tab")
    g.typ(name, delay=200)
    g.key("Return")
    g.key("F2")


def cell_at(root, header, row_text):
    """The cell of the column headed `header` in the row that shows `row_text`."""
    h = [c for c in g.column_headers(root) if c.name == header and g.is_showing(c)]
    r = [c for c in g.shown_cells(root) if c.name == row_text]
    if not h or not r:
        raise g.Failed(f"no cell {header!r} / {row_text!r}")
    he, re_ = h[0].queryComponent().getExtents(0), r[0].queryComponent().getExtents(0)
    return he.x + he.width // 2, re_.y + re_.height // 2


def screen_frame(root):
    """The screen's window: the frame that holds its id label."""
    for f in g.find_all(root, role="frame", showing=True):
        if g.is_showing(f) and g.find(f, name="KNTI0725", role="label", timeout=0) is not None:
            return f
    raise g.Failed("no KNTI0725 window")


def form_boxes(frame):
    """The boxes a clerk can Tab to, in the order they stand on the form: the header's enabled
    boxes as they read, then the grid below them."""
    boxes = []
    for n in g.find_all(frame):
        try:
            st = n.getState()
            if (n.getRoleName() in ("text", "table") and st.contains(pyatspi.STATE_FOCUSABLE)
                    and st.contains(pyatspi.STATE_ENABLED) and st.contains(pyatspi.STATE_SHOWING)):
                boxes.append((n.getRoleName(), *g.extents(n)))
        except Exception:
            pass
    return g.reading_order(boxes)


def tab_and_bad_month(root):
    g.step("KNTI0725: Tab goes through the boxes in the order they stand on the form; a half-typed month is refused")
    open_screen(root)
    box_after(root, "출고기간")
    boxes = form_boxes(screen_frame(root))
    g.check("the boxes on the form", [b[0] for b in boxes], ["text", "text", "text", "table"])
    first = g.focused(root)
    g.check("the focus starts in the first box", None if first is None else (first.getRoleName(), *g.extents(first)), boxes[0])
    # Once round: every box once, in the form's order, then the first again.
    g.check("the Tab order", g.tab_stops(root, len(boxes)), boxes[1:] + boxes[:1])
    g.shot(SHOT + "-tabbed")
    box_after(root, "출고기간")
    typed_month("2026/1")
    g.key("Tab")
    words = g.answer(root, "", expect=None if VI else "날자")
    print("ok  refused:", words.strip()[:40])


def bill(root):
    month, code, name = customer()
    g.step(f"KNTI0725: {name} ({code}) in {month}: listed, totals checked, a quantity typed and saved")
    query(root, month, name)
    g.shot(SHOT + "-listed")
    kg = g.sql("SELECT SUM(L.TOT_KG) FROM MK_CHULHA_LOT L WHERE L.CHUL_YYMM = ? AND L.COM_CODE = ? AND L.SMP_NO <> '' "
               "AND L.BOOK_NO <> 'R1'", month, code)[0][0]
    billed = g.sql("SELECT SUM(ASK_MONEY + ASK_TAX) FROM MK_TRAN_ASK_AFT A WHERE A.COM_CODE = ? AND A.YYYYMM >= ?", code, month)[0][0]
    shown = [c.name for c in g.find_all(root, role="table cell") if c.name == f"{kg:,.2f}"]
    g.check("the totals row's 출고량", bool(shown), True)
    total = f"{billed or 0:,.2f}"
    g.check("the totals row's 청구금액계", any(c.name == total for c in g.find_all(root, role="table cell")), True)
    unbilled = g.sql("SELECT M.PAPER_NO, L.CHULHA_DATE FROM MK_CHULHA_MAIN M JOIN MK_CHULHA_LOT L ON L.CHUL_YYMM = M.CHUL_YYMM AND L.BOOK_NO = M.BOOK_NO "
                     "AND L.PAPER_NO = M.PAPER_NO WHERE M.CHUL_YYMM = ? AND L.COM_CODE = ? AND L.SMP_NO <> '' AND L.BOOK_NO <> 'R1' "
                     "AND IFNULL(M.SMP_ASK, '') <> 'Y' ORDER BY L.CHULHA_DATE", month, code)
    before = g.one("SELECT COUNT(*) FROM MK_TRAN_ASK_AFT")
    billed_days = {d for (d,) in g.sql("SELECT L.CHULHA_DATE FROM MK_CHULHA_MAIN M JOIN MK_CHULHA_LOT L ON L.CHUL_YYMM = M.CHUL_YYMM "
                                       "AND L.BOOK_NO = M.BOOK_NO AND L.PAPER_NO = M.PAPER_NO WHERE M.CHUL_YYMM = ? AND L.COM_CODE = ? "
                                       "AND L.SMP_NO <> '' AND M.SMP_ASK = 'Y'", month, code)}
    paper, date = next((p, d) for p, d in unbilled if d not in billed_days)
    x, y = cell_at(root, "청구량", date)
    g.clickxy(x, y, double=True)
    g.typ("1.5")
    g.key("Return")
    g.shot(SHOT + "-typed")
    g.step("KNTI0725: a new query asks first; Cancel keeps the typed quantity")
    g.key("F2")
    g.answer(root, "취소")
    g.check("nothing written yet", g.one("SELECT COUNT(*) FROM MK_TRAN_ASK_AFT"), before)
    g.key("F5")
    g.answer(root, "", expect="저장하였습니다")
    g.check("one slip line more", g.one("SELECT COUNT(*) FROM MK_TRAN_ASK_AFT"), before + 1)
    g.check("its kilograms", g.one("SELECT ASK_KG FROM MK_TRAN_ASK_AFT WHERE COM_CODE = ? ORDER BY INS_DATE DESC", code), 1.5)
    g.check("the invoice billed", g.one("SELECT SMP_ASK FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = ? AND PAPER_NO = ?", month, paper), "Y")
    g.shot(SHOT + "-saved")
    g.step("KNTI0725: a typed quantity is asked about on closing; No drops it")
    x, y = cell_at(root, "청구량", date)
    g.clickxy(x, y, double=True)
    g.key("ctrl+a")
    g.typ("2")
    g.key("Return")
    g.key("alt+x")
    g.answer(root, "아니오")
    g.check("No closes the screen", g.screen_gone(root, "KNTI0725"), True)
    g.check("nothing more written", g.one("SELECT COUNT(*) FROM MK_TRAN_ASK_AFT"), before + 1)


if __name__ == "__main__":
    g.main([tab_and_bad_month, bill])
