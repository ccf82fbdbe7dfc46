"""The yarn return query under a virtual screen: KNTQ0202 opened from the yarn menu, Tab through
every condition, a bad date refused by the date box, the year's supplier returns with a customer
chosen and cleared again (the long-period question answered Yes; the record label counting the
returns, the panel counting them with their style, customer and day sums), paging by the panel,
the export to a workbook, the reset (the panel at "1") and Exit (the message line empty).
Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/yarn_return_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/yarn_return_query.py
"""
import os
import shutil
import tempfile

import gui as g

VIETNAMESE = os.environ.get("KNT_GUI_LANG") == "1"
SUFFIX = "-vn" if VIETNAMESE else ""
TOP = "QL soi" if VIETNAMESE else "원사관리"
ENTRY = "Truy van chi tiet soi xuat tra" if VIETNAMESE else "원사 반품 내역 조회"
PERIOD = "조회기간"


def right_of(root, caption, dx=40):
    lab = g.need(root, name=caption)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)


def type_date(root, dx, text):
    right_of(root, PERIOD, dx=dx)
    g.key("Home")
    g.key("shift+End")
    g.typ(text.replace("/", ""))
    g.key("Tab")


def status_line(root):
    w = g.main_window(root)
    for i in range(w.childCount if w is not None else 0):
        bar = w.getChildAtIndex(i)
        if bar.getRoleName() == "status bar":
            return bar.getChildAtIndex(0).name or "" if bar.childCount else ""
    return ""


def label_shown(root, text):
    return any(g.is_showing(n) for n in g.find_all(root, role="label") if (n.name or "") == text)


def year_rows(first, last):
    """The return lines of the period, and the grid's rows with a style, customer and day sum row
    closing each of their groups."""
    rows = g.sql("SELECT B.BANSONG_DATE, COALESCE(C.SNAME, ''), COALESCE(S.STYLE_NO, '') FROM MK_BANSONG A "
                 "JOIN MK_BANSONG_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.BANSONG_DATE = A.BANSONG_DATE "
                 "LEFT JOIN TSL15 C ON C.CODE = A.COM_CODE LEFT JOIN MK_JSTYLE S ON S.PO_NO = A.PO_NO AND S.COM_CODE = A.COM_CODE "
                 "WHERE A.BANSONG_DATE BETWEEN ? AND ?", first, last)
    keys = {tuple(r) for r in rows}
    customers = {(d, c) for d, c, _ in keys}
    days = {d for d, _, _ in keys}
    return len(rows), len(rows) + len(keys) + len(customers) + len(days)


def returns(root):
    g.step("KNTQ0202: opened from the yarn menu, Tab through the conditions, a bad date, the year, paging, export, reset, Exit")
    m = g.need(root, name=TOP)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, "KNTQ0202"):
        raise g.Failed("KNTQ0202 is not in front")
    today = g.today().strftime("%Y/%m/%d")
    g.shot("KNTQ0202-open" + SUFFIX)
    g.check("both dates today", len([n for n in g.find_all(root, role="text") if (n.queryText().getText(0, -1) if n else "") == today]) >= 2, True)
    right_of(root, PERIOD, dx=30)
    for _ in range(16):
        g.key("Tab")
        g.dismiss(root, "")  # the thickness box without a yarn group asks for one
    g.shot("KNTQ0202-tabbed" + SUFFIX)
    g.dismiss(root, "")
    # A date the box refuses.
    type_date(root, 30, "2026/13/45")
    g.shot("KNTQ0202-bad-date" + SUFFIX)
    g.dismiss(root, "")
    first = g.today().replace(month=1, day=1).strftime("%Y/%m/%d")
    type_date(root, 30, first)
    type_date(root, 170, today)
    # A customer chosen by its name, then cleared: the query takes every customer.
    customer = g.one("SELECT C.SNAME FROM MK_BANSONG A JOIN TSL15 C ON C.CODE = A.COM_CODE WHERE C.SELL_COM = 'Y' "
                     "AND C.TRANS_GUBUN = 'Y' ORDER BY A.BANSONG_DATE DESC LIMIT 1") or ""
    right_of(root, "거래처명", dx=40)
    g.typ(customer)
    g.key("Return")
    g.dismiss(root, "")
    right_of(root, "거래처명", dx=40)
    g.key("Home")
    g.key("shift+End")
    g.key("BackSpace")
    g.key("F2")
    g.answer(root, "예", expect="계속 하시겠습니까")
    g.dismiss(root, "")
    n, grid = year_rows(first, today)
    if n == 0:
        raise g.Failed("the demo holds no supplier returns this year")
    g.wait_until(lambda: label_shown(root, f"조회레코드수 : {n} 건"), 20, what=f"the record label counting {n} returns")
    g.wait_until(lambda: label_shown(root, str(grid)), 10, what=f"the panel counting {grid} rows")
    g.shot("KNTQ0202-year" + SUFFIX)
    print(f"ok  {first} to {today}: {n} returns, {grid} rows with their sums")
    if grid > 26:
        last_button = next((b for b in g.find_all(root, role="push button") if "맨 아래로" in (b.description or b.name or "")), None)
        if last_button is None:
            raise g.Failed("no last-page button")
        g.press(last_button)
        g.wait_until(lambda: label_shown(root, str(grid - 25)), 10, what=f"the top row {grid - 25}")
        print("ok  paged to the last page")
        g.shot("KNTQ0202-paged" + SUFFIX)
    excel = next((b for b in g.find_all(root, role="push button") if "엑셀" in (b.description or b.name or "")), None)
    if excel is None:
        raise g.Failed("no Excel button")
    g.press(excel)
    dlg = g.dialog(root, what="the save dialog")
    out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), "KNTQ0202.xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.shot("KNTQ0202-exported" + SUFFIX)
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out), 10, what="the workbook written")
    shutil.rmtree(os.path.dirname(out), ignore_errors=True)
    print("ok  the workbook written")
    g.key("F3")
    g.dismiss(root, "")
    g.wait_until(lambda: not label_shown(root, str(grid)), 10, what="the panel following the emptied grid")
    g.check("the labels emptied", label_shown(root, f"조회레코드수 : {n} 건"), False)
    g.shot("KNTQ0202-reset" + SUFFIX)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, "KNTQ0202"), True)
    g.check("the message line empty", status_line(root), "")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([returns])
