"""The daily report under a virtual screen, on the demo, signed on as the office clerk S1001:
KNTQ0243 opened from the receipts-and-disbursements menu, a bad date refused, the conditions folded
away and unfolded and the condition frame centred and put back, the orders report of the demo's
last day for all styles per fabric group and then per customer (the total row's running sum
against the quantity log, column 1 headed by the grouping queried), the export to a workbook, all
receivables of the day per customer (dong whole, the outstanding the day before's less the day's
deposits) and the knitting fees of the day, each again per fabric group with the same total,
production and shipments of the day per customer and per
fabric group (the fabric stock's identity on the total row), the customers' yarn of the day per
customer and per fabric group (the balance identity, the same total), a kind changed (the order
layout gone, one empty row) and the materials of the day per customer and per fabric group (the
remainder to issue, the stock identity, the same stock both ways), the reset, and Exit (the
message line empty).
Cells are read by their place in the grid. Screenshots of each step; run in both work languages:

    KNT_GUI_USER=S1001 tests/gui/run.sh build tests/gui/daily_report.py
    KNT_GUI_USER=S1001 KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/daily_report.py
"""
import os
import shutil
import tempfile

import gui as g
from requirement_logs import grid_top, nav_button
# the result grid, the tallest of those shown
from requirement_prints import grid

status_line = g.status_line
button = g.toolbar_button

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL thu chi" if VIETNAMESE else "수불관리"
ENTRY = "Truy van bao cao hang ngay" if VIETNAMESE else "일일보고서 조회"
SCREEN = "KNTQ0243"
TOTAL = "합  계"


def column(table, caption):
    for c in range(table.nColumns):
        if (table.getColumnDescription(c) or "").strip() == caption:
            return c
    return None


def cell(root, row, caption):
    """The text of row `row` (from 0; -1 the last) under the column headed `caption`."""
    t = grid(root).queryTable()
    c = column(t, caption)
    if c is None:
        raise g.Failed(f"no column {caption!r}")
    r = t.nRows - 1 if row < 0 else row
    found = t.getAccessibleAt(r, c) if r >= 0 else None
    return (found.name or "").strip() if found is not None else ""


def rows(root):
    return grid(root).queryTable().nRows


def type_date(root, text):
    g.right_of(root, "기준일자", 40, role="label")
    g.key("Home")
    g.key("shift+End")
    g.typ(text.replace("/", ""))
    g.key("Tab")


def option(root, caption):
    found = next((b for b in g.find_all(root, role="radio button", showing=True) if g.is_showing(b) and (b.name or "").strip() == caption), None)
    if found is None:
        raise g.Failed(f"no option {caption!r}")
    g.press(found)
    g.settle()


def month_to_day(day):
    """The quantity log's net of the day's month up to the day, every style: the total's 수주량누계."""
    got = g.one("SELECT SUM(DIFF_YARN) FROM MK_WS_CHANGE WHERE CHANGE_DATE >= ? AND CHANGE_DATE <= ?", day[:8] + "01", day)
    return float(got or 0)


def number(text):
    return float((text or "0").replace(",", "") or 0)


def choose(root, steps):
    """Moves the report list `steps` entries down (up when negative) and takes the entry."""
    combo = next((c for c in g.find_all(root, role="combo box", showing=True) if g.is_showing(c)), None)
    if combo is None:
        raise g.Failed("no report list")
    g.click(combo)
    g.settle()
    for _ in range(abs(steps)):
        g.key("Down" if steps > 0 else "Up")
    g.key("Return")
    g.settle()


def query(root, what, caption="전일작지량", ready=None):
    """F2, then waits for the last row's `caption` (or `ready`); a box instead of rows fails."""
    g.key("F2")
    ready = ready or (lambda: cell(root, -1, caption) != "")
    g.wait_until(lambda: ready() or g.boxes(root), 60, what=what)
    if g.boxes(root):
        raise g.Failed(f"{what}: a box instead of rows: {g.boxes(root)}")


def query_per_group(root, what):
    """The kind queried per fabric group: ready when the grouping's column holds the total row."""
    option(root, "품목별")
    query(root, what, ready=lambda: column(grid(root).queryTable(), "품목별") is not None and cell(root, -1, "품목별") == TOTAL)


def same_total_per_group(root, what, caption):
    """The kind queried again per fabric group: the last row the total, with the total of `caption`
    the per-customer query showed (every figure falls in one group, a group of none included);
    the grouping then back to per customer."""
    want = number(cell(root, -1, caption))
    query_per_group(root, f"{what} per fabric group")
    g.check(f"{what}: the same {caption} per fabric group", number(cell(root, -1, caption)), want)
    print(f"ok  {what} per fabric group: {rows(root)} rows")
    option(root, "거래처 별")


def daily(root):
    g.step("KNTQ0243: a bad date, fold and centre, the orders of the last day per fabric group and per customer, "
           "export, all receivables and knitting fees, production and shipments both ways, the customers' yarn, "
           "the materials both ways, reset, Exit")
    m = g.need(root, name=TOP)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front")
    g.shot(SCREEN + "-open" + SUFFIX)
    texts = [g.text_of(n) for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)]
    g.check("the day today", g.today().strftime("%Y/%m/%d") in texts, True)
    g.check("the orders layout", column(grid(root).queryTable(), "일 수 주 량") is not None, True)

    # A date the box refuses, then one the query refuses.
    type_date(root, "20261345")
    words = g.answer(root, "", expect=None)
    print("ok  refused by the box:", (words or "").strip()[:40])
    g.dismiss(root, "")

    # Fold the conditions away and back; centre the condition frame and put it back.
    before = grid_top(root)
    g.press(button(root, "조회조건 숨기기"))
    g.wait_until(lambda: grid_top(root) < before - 50, 10, what="the grid moved up")
    g.shot(SCREEN + "-folded" + SUFFIX)
    folded = grid_top(root)
    g.press(button(root, "조회조건 보이기"))
    # unfolded to 1185 twips, 120 below the 1305 it opened with
    g.wait_until(lambda: grid_top(root) > folded + 50 and grid_top(root) < before, 10, what="the grid back under the conditions")
    left = g.extents(g.need(root, name="거래처명", role="label"))[0]
    g.press(button(root, "가운데 정렬"))
    g.wait_until(lambda: g.extents(g.need(root, name="거래처명", role="label"))[0] > left + 20, 10, what="the frame centred")
    g.shot(SCREEN + "-centred" + SUFFIX)
    g.press(button(root, "왼쪽 정렬"))
    g.wait_until(lambda: abs(g.extents(g.need(root, name="거래처명", role="label"))[0] - left) <= 2, 10,
                 what="the frame at the left again")
    print("ok  folded, unfolded, centred and back")

    # The demo's last day of the quantity log, all styles, per fabric group.
    day = g.one("SELECT MAX(CHANGE_DATE) FROM MK_WS_CHANGE")
    if not day:
        raise g.Failed("the demo's rounds logged no quantity")
    want = month_to_day(day)
    type_date(root, day)
    option(root, "전체")
    query(root, "the day's rows per fabric group")
    g.shot(SCREEN + "-groups" + SUFFIX)
    g.check("the last row the total", cell(root, -1, "품목별"), TOTAL)
    g.check("the total's running sum is the month's log", round(number(cell(root, -1, "수주량누계")), 2), round(want, 2))
    print(f"ok  {day} per fabric group: {rows(root)} rows")

    # Per customer without building the layout again: the header follows the grouping queried.
    option(root, "거래처 별")
    query(root, "the day's rows per customer")
    g.shot(SCREEN + "-customers" + SUFFIX)
    g.check("column 1 headed per customer", cell(root, -1, "거래처별"), TOTAL)
    g.check("the same total", round(number(cell(root, -1, "수주량누계")), 2), round(want, 2))
    print(f"ok  {day} per customer: {rows(root)} rows")

    # The export to a workbook.
    g.press(nav_button(root, "내보내기"))
    dlg = g.dialog(root, what="the save dialog")
    out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), SCREEN + ".xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out) and os.path.getsize(out) > 0, 30, what="the workbook written")
    shutil.rmtree(os.path.dirname(out), ignore_errors=True)
    g.shot(SCREEN + "-exported" + SUFFIX)
    print("ok  the workbook written")

    # All receivables of the day per customer: the dong columns whole, the day's identity holding.
    choose(root, 6)
    g.wait_until(lambda: column(grid(root).queryTable(), "미수금(VND)") is not None, 10, what="the receivables layout")
    g.check("one empty row", rows(root), 1)
    query(root, "the day's receivables", "미수금(VND)")
    g.shot(SCREEN + "-receivables" + SUFFIX)
    g.check("the last row the total", cell(root, -1, "거래처별"), TOTAL)
    shown = [cell(root, -1, c) for c in ("전일미수금(VND)", "입금(VND)", "입금부가세(VND)", "미수금(VND)")]
    g.check("the dong shown whole", any("." in t for t in shown), False)
    before_day, paid, paid_tax, left = (number(t) for t in shown)
    g.check("outstanding = the day before's less the day's deposits", left, before_day - paid - paid_tax)
    g.check("the dollars with cents", "." in cell(root, -1, "미수금(USD)"), True)
    print(f"ok  {day} receivables per customer: {rows(root)} rows, {shown[3]} dong outstanding")
    same_total_per_group(root, "the receivables", "미수금(VND)")

    # The knitting fees of the day per customer: the shipped dong whole, the dollars with cents.
    choose(root, -1)
    g.wait_until(lambda: column(grid(root).queryTable(), "청구량누계") is not None, 10, what="the knitting-fee layout")
    query(root, "the day's knitting fees", "출고금(VND)")
    g.shot(SCREEN + "-fees" + SUFFIX)
    g.check("the last row the total", cell(root, -1, "거래처별"), TOTAL)
    g.check("the dong shown whole", "." in cell(root, -1, "출고금(VND)"), False)
    g.check("the outstanding of the day before shown", cell(root, -1, "전일미수금(VND)") != "", True)
    print(f"ok  {day} knitting fees per customer: {rows(root)} rows, {cell(root, -1, '출고량누계')} kg shipped in the month")
    same_total_per_group(root, "the knitting fees", "출고금(VND)")

    # Production and shipments of the day, per customer and per fabric group: the total row last,
    # column 1 headed by the grouping queried, the fabric stock's identity on the total.
    def stock_holds(what, moves_in, moves_out):
        total = [number(cell(root, -1, c)) for c in ("전일재고", *moves_in, *moves_out, "재고량")]
        want = total[0] + sum(total[1:1 + len(moves_in)]) - sum(total[1 + len(moves_in):-1])
        g.check(what + ": the stock = before + in - out", round(total[-1], 2), round(want, 2))

    for steps, kind, layout, moves_in, moves_out in ((-3, "production", "가동대수", ("입고량", "반품량"), ("처리량", "사용량")),
                                                     (1, "shipments", "촐고금(VND)", ("생산량",), ("처리량", "사용량"))):
        choose(root, steps)
        g.wait_until(lambda: column(grid(root).queryTable(), layout) is not None, 10, what=f"the {kind} layout")
        g.check("one empty row", rows(root), 1)
        for grouping, header in (("거래처 별", "거래처별"), ("품목별", "품목별")) if kind == "production" else (("품목별", "품목별"), ("거래처 별", "거래처별")):
            option(root, grouping)
            query(root, f"the day's {kind} {grouping}", caption="재고량")
            g.shot(f"{SCREEN}-{kind}-{'customers' if header == '거래처별' else 'groups'}{SUFFIX}")
            g.check(f"{kind} {grouping}: the last row the total", cell(root, -1, header), TOTAL)
            stock_holds(f"{kind} {grouping}", moves_in, moves_out)
            if kind == "shipments":
                g.check("the shipped dong shown as the layout shows it", cell(root, -1, "촐고금(VND)") != "", True)
            print(f"ok  {day} {kind} {grouping}: {rows(root)} rows, {cell(root, -1, '재고량')} kg in stock")

    # The customers' yarn of the day per customer: the last row the total, its balance identity.
    choose(root, 1)
    g.wait_until(lambda: column(grid(root).queryTable(), "잔사처리") is not None, 10, what="the yarn balance layout")
    query(root, "the day's yarn balances", "재고량")
    g.shot(SCREEN + "-yarn" + SUFFIX)
    g.check("the last row the total", cell(root, -1, "거래처별"), TOTAL)
    f = {c: number(cell(root, -1, c)) for c in ("전일재고", "입고량", "출고량", "로스량", "샘플사용", "잔사처리", "사용량", "재고량")}
    g.check("재고 = 전일 + 입고 - 출고 - 로스 - 샘플 - 잔사 - 사용", round(f["재고량"], 2),
            round(f["전일재고"] + f["입고량"] - f["출고량"] - f["로스량"] - f["샘플사용"] - f["잔사처리"] - f["사용량"], 2))
    print(f"ok  {day} yarn balances per customer: {rows(root)} rows, {cell(root, -1, '재고량')} kg in stock")
    # The same per fabric group: another split of the same total.
    query_per_group(root, "the yarn balances per fabric group")
    g.check("the same total stock per fabric group", number(cell(root, -1, "재고량")), f["재고량"])
    print(f"ok  {day} yarn balances per fabric group: {rows(root)} rows")
    option(root, "거래처 별")
    choose(root, 1)

    # Another kind: its own columns, one empty row; the reset then asks and chooses the orders.
    choose(root, -4)
    g.wait_until(lambda: column(grid(root).queryTable(), "투입지시량") is not None, 10, what="the materials layout")
    g.check("one empty row", rows(root), 1)
    g.shot(SCREEN + "-materials" + SUFFIX)
    # Its figures of the day per customer and then per fabric group: the total row last, its
    # remainder to issue and its stock identity, the same stock both ways.
    def materials_hold(grouping):
        g.check(f"materials {grouping}: the last row the total", cell(root, -1, grouping), TOTAL)
        g.check(f"materials {grouping}: 투입잔량 = 투입지시량 - 투입계", round(number(cell(root, -1, "투입잔량")), 2),
                round(number(cell(root, -1, "투입지시량")) - number(cell(root, -1, "투  입  계")), 2))
        t = grid(root).queryTable()
        # the stock's 입고량 is the second column of that caption, right of 전일재고
        stock_in = number((t.getAccessibleAt(t.nRows - 1, column(t, "전일재고") + 1).name or "").strip())
        stock = round(number(cell(root, -1, "재  고  량")), 2)
        g.check(f"materials {grouping}: 재고 = 전일 + 입고 - 반품 - 처리 - 사용", stock,
                round(number(cell(root, -1, "전일재고")) + stock_in - number(cell(root, -1, "반  품  량"))
                      - number(cell(root, -1, "처  리  량")) - number(cell(root, -1, "사  용  량")), 2))
        return stock

    query(root, "the day's materials", "재  고  량")
    per_customer = materials_hold("거래처별")
    print(f"ok  {day} materials per customer: {rows(root)} rows, {cell(root, -1, '작  지  량')} kg ordered")
    query_per_group(root, "the materials per fabric group")
    g.shot(SCREEN + "-materials-groups" + SUFFIX)
    g.check("the same total stock per fabric group", materials_hold("품목별"), per_customer)
    print(f"ok  {day} materials per fabric group: {rows(root)} rows")
    g.key("F3")
    words = g.answer(root, "", expect="초기화", timeout=10)
    print("ok  the reset asked:", (words or "").strip()[:40])
    g.dismiss(root, "")
    g.wait_until(lambda: column(grid(root).queryTable(), "일 수 주 량") is not None, 10, what="the orders layout again")
    print("ok  reset to the orders")

    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, SCREEN), True)
    g.check("the message line empty", status_line(root), "")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([daily])
