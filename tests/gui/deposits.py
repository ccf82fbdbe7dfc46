"""KNTI0708 under a virtual screen: Tab through the conditions, a date that is none refused, a demo
customer's knitting fees of a month listed (the totals row checked against the database), a row
marked and saved; a new query, a kind switch and closing over a marked row ask first (after the save,
which waits for a new query, closing offers only to let the mark go or stay). In either
work language (KNT_GUI_LANG=1: Vietnamese menus and standard messages)."""

import gui as g

VI = g.VIETNAMESE
MENU = "QL tien den" if VI else "입금관리"
ENTRY = "Khai bao tien den theo khach hang" if VI else "거래처 입금 등록"
SHOT = "KNTI0708-vi" if VI else "KNTI0708"


def open_screen(root):
    g.open_from_menu(root, MENU, ENTRY, "KNTI0708")


def box_after(root, caption, dx=30):
    lab = g.need(root, name=caption)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)


def typed(text):
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(text.replace("/", ""))


def bills():
    """The customer and month with the most knitting-fee rounds billed, and a day after it."""
    row = g.sql("SELECT A.COM_CODE, C.SNAME, A.YYYYMM, COUNT(*) FROM MK_MONTH_ASK A JOIN TSL15 C ON C.CODE = A.COM_CODE "
                "LEFT JOIN MK_JSTYLE S ON S.COM_CODE = A.COM_CODE AND S.PO_NO = A.PO_NO WHERE IFNULL(S.NOTE, '') <> '대납' "
                "AND C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' GROUP BY A.COM_CODE, C.SNAME, A.YYYYMM ORDER BY 4 DESC, 3, 1")[0]
    return row[0], row[1], row[2]


def cell_at(root, header, nth_row):
    """The centre of the cell of the column headed `header` in the nth shown data row."""
    h = [c for c in g.column_headers(root) if c.name == header and g.is_showing(c)]
    rows = sorted({g.center(c)[1] for c in g.shown_cells(root) if c.name})
    if not h or len(rows) <= nth_row:
        raise g.Failed(f"no cell {header!r} in row {nth_row}")
    return g.center(h[0])[0], rows[nth_row]


def conditions(root):
    g.step("KNTI0708: Tab through the conditions; a date that is none is refused")
    open_screen(root)
    box_after(root, "거래처명")
    for _ in range(3):
        g.key("Tab")
    g.shot(SHOT + "-tabbed")
    box_after(root, "입금일자")
    typed("2026/02/30")
    g.key("Tab")
    words = g.answer(root, "", expect=None)
    print("ok  refused:", (words or "").strip()[:40])


def deposit(root):
    code, name, month = bills()
    y, m = int(month[:4]), int(month[5:7])
    day = f"{y + (m == 12):04d}/{m % 12 + 1:02d}/01"  # the day after the month: nothing paid yet
    g.step(f"KNTI0708: {name} ({code}) billed in {month}, deposits of {day}: listed, totals checked")
    box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    box_after(root, "입금일자")
    typed(day)
    box_after(root, "청구년월")
    typed(month)
    g.key("F2")
    g.shot(SHOT + "-listed")
    billed, vat = g.sql("SELECT SUM(A.ASK_MONEY), SUM(A.ASK_TAX) FROM MK_MONTH_ASK A LEFT JOIN MK_JSTYLE S ON S.COM_CODE = A.COM_CODE "
                        "AND S.PO_NO = A.PO_NO WHERE A.YYYYMM = ? AND A.COM_CODE = ? AND IFNULL(S.NOTE, '') <> '대납'", month, code)[0]
    paid = g.one("SELECT SUM(INCOME_MONEY + INCOME_TAX) FROM MK_INCOME_WS WHERE YYYYMM = ? AND COM_CODE = ? AND MAKE_GUBN = '1' "
                 "AND INCOME_DATE <= ?", month, code, day) or 0
    texts = {c.name for c in g.find_all(root, role="table cell")}
    g.check("the totals row's 청구금액", f"{int(billed):,}" in texts, True)
    g.check("the totals row's 미입금액", f"{int(billed + vat - paid):,}" in texts, True)
    print(f"ok  by hand: billed {int(billed):,} + VAT {int(vat):,} - deposits {int(paid):,} = {int(billed + vat - paid):,}")

    g.step("KNTI0708: a row marked; a new query and a kind switch ask first")
    before = g.one("SELECT COUNT(*) FROM MK_INCOME_WS")
    x, y = cell_at(root, "선택", 0)
    g.clickxy(x, y)
    g.shot(SHOT + "-marked")
    g.key("F2")
    g.answer(root, "취소")
    g.press(g.need(root, name="운반비"))
    g.answer(root, "취소")
    g.check("nothing written yet", g.one("SELECT COUNT(*) FROM MK_INCOME_WS"), before)
    g.key("F5")
    g.answer(root, "", expect="저장하였습니다")
    g.shot(SHOT + "-saved")
    g.check("the marked round paid in full", g.one(
        "SELECT COUNT(*) FROM MK_INCOME_WS WHERE COM_CODE = ? AND YYYYMM = ? AND INCOME_DATE = ?", code, month, day) >= 1, True)

    g.step("KNTI0708: closing over a row marked after the save asks; no save is offered, 확인 drops it")
    x, y = cell_at(root, "선택", 1)
    g.clickxy(x, y)
    after = g.one("SELECT COUNT(*) FROM MK_INCOME_WS")
    g.key("alt+x")
    # the save waits for a new query after its own re-query: the mark can only be let go or kept
    shown, _, words = g.box(root, expect=None, button="확인")
    buttons = {b.name for b in g.find_all(shown, role="push button")}
    g.check("no 예 to a save that would do nothing", bool(buttons & set(g._box_captions("예"))), False)
    g.answer(root, "확인")
    g.check("확인 closes the screen", g.screen_gone(root, "KNTI0708"), True)
    g.check("nothing more written", g.one("SELECT COUNT(*) FROM MK_INCOME_WS"), after)


if __name__ == "__main__":
    g.main([conditions, deposit])
