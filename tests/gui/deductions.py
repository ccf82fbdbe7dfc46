"""KNTI0727 and KNTQ0708_2 under a virtual screen, on the demo year: Tab through the deduction
boxes in their order, an empty deduction month refused by the listing, the busiest month listed
(its totals row checked against the database), a row picked, a quantity typed and kept by a new
listing and by New and closing, which ask first, then saved as a change; the billing status of the whole year in
dong and in dollars, its "합계" checked against each ledger's sums. In either work language
(KNT_GUI_LANG=1: Vietnamese menus and standard messages)."""

import pyatspi

import gui as g

VI = g.VIETNAMESE
MENU = "QL yeu cau" if VI else "청구관리"
DEDUCTIONS = "Khai bao quan ly tien khau tru" if VI else "공제금 관리 등록"
STATUS = "Truy van thong tin yeu cau" if VI else "청구현황 조회"
SUFFIX = "-vi" if VI else ""


def open_screen(root, entry, name):
    g.open_from_menu(root, MENU, entry, name)


def focused(root):
    for n in g._walk(root, limit=40):
        try:
            if n.getState().contains(pyatspi.STATE_FOCUSED) and n.getRoleName() in ("text", "entry", "spin button"):
                return n.name
        except Exception:
            continue
    return None


def box(root, name):
    """Clicks into the box of that accessible name."""
    for n in g.find_all(root, role="text", showing=True):
        if n.name == name and g.is_showing(n):
            g.click(n)
            return n
    raise g.Failed(f"no box {name!r}")


def typed(text):
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(text)


def cell(root, text):
    return [c for c in g.shown_cells(root) if c.name == text]


def shown_cells(root):
    """The texts of the grid cells shown: one walk for the checks of one listing (a year's status
    is a grid of thousands of cells)."""
    return {c.name for c in g.shown_cells(root)}


def tab_order(root):
    g.step("KNTI0727: Tab goes 공제년월, 청구년월, 업체명, STYLE NO, 원단명, 공제수량, 단가, 비고")
    open_screen(root, DEDUCTIONS, "KNTI0727")
    box(root, "공제년월")
    seen = [focused(root)]
    for _ in range(7):
        g.key("Tab")
        seen.append(focused(root))
    g.check("the Tab order", seen, ["공제년월", "청구년월", "업체명", "STYLE NO", "원단명", "공제수량", "단가", "비고"])
    g.shot("KNTI0727" + SUFFIX + "-tabbed")
    g.step("KNTI0727: an empty deduction month is refused by the listing")
    box(root, "공제년월")
    typed("")
    g.key("F2")
    g.answer(root, "", expect="공제년월 확인하십시오")


FIRST = ("SELECT A.ASK_YYMM, A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, C.STYLE_NO FROM MK_DEDUCT A LEFT JOIN MK_JSTYLE C "
         "ON C.COM_CODE = A.COM_CODE AND C.PO_NO = A.PO_NO LEFT JOIN MK_WORKSHEET E ON E.COM_CODE = A.COM_CODE "
         "AND E.PO_NO = A.PO_NO AND E.WS_SERL = A.WS_SERL WHERE A.YYYYMM = ? "
         "ORDER BY A.COM_CODE, C.STYLE_NO COLLATE KNT, E.WS_NAME COLLATE KNT, A.STEP, A.ASK_YYMM, A.WS_SERL")


def list_month(root, month):
    box(root, "공제년월")
    typed(month.replace("/", ""))
    g.key("F2")


def pick_and_type(root, month):
    """Picks the month's first listed deduction and types -1 into 공제수량."""
    ask, code, po, ws, step, style = g.sql(FIRST, month)[0]
    g.click(cell(root, style)[0])
    qty = box(root, "공제수량")
    typed("")
    g.key("minus")
    g.typ("1")
    return qty, (month, ask, code, po, ws, step)


def stored_kg(key):
    return g.one("SELECT ASK_KG FROM MK_DEDUCT WHERE YYYYMM = ? AND ASK_YYMM = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? "
                 "AND STEP = ?", *key)


def deductions(root):
    month, count = g.sql("SELECT YYYYMM, COUNT(*) FROM MK_DEDUCT GROUP BY YYYYMM ORDER BY 2 DESC, 1")[0]
    g.step(f"KNTI0727: the {count} deductions of {month} listed, the totals row checked; its closed month refuses a change")
    list_month(root, month)
    g.shot("KNTI0727" + SUFFIX + "-listed")
    money, tax = g.sql("SELECT SUM(ASK_MONEY), SUM(ASK_TAX) FROM MK_DEDUCT WHERE YYYYMM = ?", month)[0]
    g.check("the totals row's 공제금액", bool(cell(root, f"{money:,.2f}")), True)
    g.check("the totals row's 부가세", bool(cell(root, f"{tax:,.2f}")), True)
    qty, key = pick_and_type(root, month)
    before = stored_kg(key)
    g.key("F5")
    g.answer(root, "", expect="정산 마감된 자료 입니다")
    g.check("nothing written", stored_kg(key), before)
    g.key("F3")
    g.answer(root, "아니오")  # New drops the typed quantity

    month = g.one("SELECT MAX(YYYYMM) FROM MK_DEDUCT")
    g.step(f"KNTI0727: {month}: a deduction picked, a quantity typed; a new listing keeps it, New and closing ask first")
    list_month(root, month)
    qty, key = pick_and_type(root, month)
    g.shot("KNTI0727" + SUFFIX + "-typed")
    g.key("F2")
    g.check("a new listing keeps the typed quantity", g.text_of(qty).strip(), "-1.00")
    g.key("F3")
    g.answer(root, "취소")
    g.check("New asks first: kept", g.text_of(qty).strip(), "-1.00")
    g.key("alt+x")
    g.answer(root, "취소")
    g.check("closing asks first: still open", g.find(root, name="KNTI0727", role="label", timeout=3) is not None, True)
    g.step("KNTI0727: saved as a change of the picked deduction")
    g.key("F5")
    g.answer(root, "", expect="수정 하시겠습니까")
    g.answer(root, "", expect="수정하였습니다")
    g.check("its quantity", stored_kg(key), -1)
    month, ask, code, po, ws, step = key
    d = g.sql("SELECT SUM(ASK_KG), SUM(ASK_MONEY) FROM MK_DEDUCT WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? "
              "AND STEP = ?", month, code, po, ws, step)[0]
    row = g.sql("SELECT ASK_KG, ASK_MONEY FROM MK_MONTH_ASK_US WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? "
                "AND STEP = ? AND MAKE_GUBN = 'D'", month, code, po, ws, step)[0]
    g.check("its D row the sum of the round's deductions", tuple(round(v, 2) for v in row), tuple(round(v, 2) for v in d))
    g.shot("KNTI0727" + SUFFIX + "-saved")
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, "KNTI0727"), True)


def status(root):
    first, last = g.sql("SELECT MIN(YYYYMM), MAX(YYYYMM) FROM MK_MONTH_ASK_US")[0]
    g.step(f"KNTQ0708_2: {first} ~ {last} in dong, then in dollars; 합계 equals each ledger")
    open_screen(root, STATUS, "KNTQ0708_2")
    box(root, "청구년월")
    typed(first.replace("/", ""))
    box(root, "청구년월 ~")
    typed(last.replace("/", ""))
    g.key("F2")
    g.shot("KNTQ0708_2" + SUFFIX + "-vnd")
    kg, money, tax = g.sql("SELECT SUM(ASK_KG), SUM(ASK_MONEY), SUM(ASK_TAX) FROM MK_MONTH_ASK WHERE YYYYMM BETWEEN ? AND ?", first, last)[0]
    shown = shown_cells(root)
    g.check("합계 청구금액 in dong", f"{money:,.0f}" in shown, True)
    g.check("합계 청구금계 in dong", f"{money + tax:,.0f}" in shown, True)
    usd = g.find(root, name="USD", role="radio button")
    g.click(usd)
    g.shot("KNTQ0708_2" + SUFFIX + "-usd")
    kg, money, tax = g.sql("SELECT SUM(ASK_KG), SUM(ASK_MONEY), SUM(ASK_TAX) FROM MK_MONTH_ASK_US WHERE YYYYMM BETWEEN ? AND ?", first, last)[0]
    shown = shown_cells(root)
    g.check("합계 청구량 in dollars", f"{kg:,.2f}" in shown, True)
    g.check("합계 청구금액 in dollars", f"{money:,.2f}" in shown, True)
    g.check("합계 청구금계 in dollars", f"{money + tax:,.2f}" in shown, True)


if __name__ == "__main__":
    g.main([tab_order, deductions, status])
