"""KNTI0701 under a virtual screen, on the demo: Tab through the boxes, a month box that is no month,
a customer and a style chosen by typing, the three grids listed, a run of the style, a VAT typed and
the style left (asked: Yes saves the row). In either work language (KNT_GUI_LANG=1)."""

import gui as g

VI = g.VIETNAMESE
MENU = "QL thu chi" if VI else "수불관리"
ENTRY = "Khai bao quyet toan" if VI else "정산내역서 등록"
SHOT = "KNTI0701-vi" if VI else "KNTI0701"
TWIP = 15


def open_screen(root):
    g.open_from_menu(root, MENU, ENTRY, "KNTI0701")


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
    """The open settled month, and its busiest customer's style with billing and yarn rows."""
    closed = {r[0] for r in g.sql("SELECT DISTINCT YYYYMM FROM MK_MAGAM_JUNG WHERE GUBN = 'Y'")}
    months = [r[0] for r in g.sql("SELECT DISTINCT YYYYMM FROM MK_MONTH_ASK ORDER BY 1 DESC")]
    month = next(m for m in months if m not in closed)
    rows = g.sql("SELECT A.COM_CODE, T.SNAME, A.PO_NO, J.STYLE_NO FROM MK_MONTH_ASK A JOIN TSL15 T ON T.CODE = A.COM_CODE "
                 "JOIN MK_JSTYLE J ON J.COM_CODE = A.COM_CODE AND J.PO_NO = A.PO_NO "
                 "WHERE A.YYYYMM = ? AND A.ASK_TAX > 0 AND T.SELL_COM = 'Y' AND T.TRANS_GUBUN = 'Y' "
                 "AND EXISTS (SELECT 1 FROM MK_MONTH_YARN Y WHERE Y.YYYYMM = A.YYYYMM AND Y.COM_CODE = A.COM_CODE "
                 "AND Y.PO_NO = A.PO_NO) ORDER BY A.COM_CODE, A.PO_NO", month)
    if not rows:
        raise g.Failed(f"no billed style with yarn rows in {month}")
    return (month,) + rows[0]


def run(root):
    month, cust, sname, po, style = pick()
    g.step(f"KNTI0701: {month} {cust} {sname} {po} {style}")
    open_screen(root)
    g.step("KNTI0701: Tab through every box")
    box_right_of(root, "정 산 월", 1230 - 120)
    for _ in range(8):
        g.key("Tab")
    g.shot(SHOT + "-tabbed")
    g.check("still open after the round", g.find(root, name="KNTI0701", role="label", timeout=3) is not None, True)

    g.step("KNTI0701: a month box that is no month, then the month")
    box_right_of(root, "정 산 월", 1230 - 120, "202413")
    g.key("Tab")
    shown = g.boxes(root)
    print("ok  bad month:", shown)
    if shown:
        g.shot(SHOT + "-bad-month")
        g.answer(root, "")
    g.check("still open", g.alive(), True)
    box_right_of(root, "정 산 월", 1230 - 120, month.replace("/", ""))
    g.key("Tab")

    g.step("KNTI0701: the customer's code and the style typed")
    box_right_of(root, "거래처명", 3690 - 2580, cust)
    g.key("Tab")
    box_right_of(root, "STYLE NO", 9180 - 6855, style)
    g.key("Return")
    g.key("F2")
    g.shot(SHOT + "-grids")
    tax = g.one("SELECT ASK_TAX FROM MK_MONTH_ASK WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? ORDER BY WS_SERL, STEP",
                month, cust, po)
    shown = f"{float(tax):,.2f}"
    cells = [c for c in g.shown_cells(root) if c.name == shown]
    g.check("the billing row is listed", len(cells) >= 1, True)
    print("ok  listed VAT", shown)

    g.step("KNTI0701: run the style")
    g.press(g.need(root, name="정산실행", role="push button"))
    g.answer(root, "예", expect="정산을 실행하시겠습니까")
    g.answer(root, "", expect="실행이 완료되었습니다")
    g.shot(SHOT + "-run")

    g.step("KNTI0701: a VAT typed, then the next style asks first; Yes saves the row")
    tax = g.one("SELECT ASK_TAX FROM MK_MONTH_ASK WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? ORDER BY WS_SERL, STEP",
                month, cust, po)
    shown = f"{float(tax):,.2f}"
    cells = [c for c in g.shown_cells(root) if c.name == shown]
    if not cells:
        raise g.Failed(f"no VAT cell {shown!r}")
    g.click(cells[0], double=True)
    g.key("ctrl+a")
    g.typ("12345")
    g.key("Return")
    g.key("F12")
    g.answer(root, "예", expect=None if VI else "저장")
    g.check("the VAT typed is saved by hand",
            g.db_until([(12345, "Y")], "SELECT ASK_TAX, HAND_TAX FROM MK_MONTH_ASK WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                       "ORDER BY WS_SERL, STEP LIMIT 1", month, cust, po)[0], (12345, "Y"))
    g.shot(SHOT + "-moved")


if __name__ == "__main__":
    g.main([run])
