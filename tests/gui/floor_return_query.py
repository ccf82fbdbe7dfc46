"""The floor-return list under a virtual screen: KNTQ0210 opened from the yarn menu, Tab through
every condition, a bad date refused by the date box, a month of the demo's floor returns with the
customer cleared (the navigator counting the rows the database holds), paging by the navigator,
the export to a workbook, the reset (one empty row, the navigator at "1", the default customer
named) and Exit (the message line empty). Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/floor_return_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/floor_return_query.py
"""
import datetime
import os
import shutil
import tempfile

import gui as g

VIETNAMESE = os.environ.get("KNT_GUI_LANG") == "1"
SUFFIX = "-vn" if VIETNAMESE else ""
TOP = "QL soi" if VIETNAMESE else "원사관리"
ENTRY = "Truy van muc luc soi xuong san xuat tra lai" if VIETNAMESE else "현장 반입 목록 조회"
PERIOD = "조 회 기 간"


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


def busiest_month():
    """The month of the demo with the most floor-return box groups, and their count."""
    rows = g.sql("SELECT SUBSTR(A.IPGO_DATE, 1, 7), COUNT(*) FROM (SELECT DISTINCT A.PAPER_NO, A.IPGO_DATE, A.PO_NO, A.COM_CODE, "
                 "B.YARN_CODE, B.LOT_NO, B.IPGO_COM, B.CG_CODE, B.BL_CODE, B.JANSA_YN, B.MACH_CODE FROM MK_JANSA A "
                 "JOIN MK_JANSA_CONTENT B ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE) A "
                 "GROUP BY 1 ORDER BY 2 DESC, 1 DESC LIMIT 1")
    if not rows:
        raise g.Failed("the demo holds no floor returns")
    month, n = rows[0]
    first = datetime.date(int(month[:4]), int(month[5:7]), 1)
    last = (first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1) - datetime.timedelta(days=1)
    return first.strftime("%Y/%m/%d"), last.strftime("%Y/%m/%d"), n


def floor_returns(root):
    g.step("KNTQ0210: opened from the yarn menu, Tab through the conditions, a bad date, a month, paging, export, reset, Exit")
    m = g.need(root, name=TOP)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, "KNTQ0210"):
        raise g.Failed("KNTQ0210 is not in front")
    today = g.today().strftime("%Y/%m/%d")
    customer = g.one("SELECT SNAME FROM TSL15 WHERE CODE = '0002' AND SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'") or ""
    g.shot("KNTQ0210-open" + SUFFIX)
    g.check("both dates today", len([n for n in g.find_all(root, role="text") if (n.queryText().getText(0, -1) if n else "") == today]) >= 2, True)
    right_of(root, PERIOD, dx=30)
    for _ in range(14):
        g.key("Tab")
        g.dismiss(root, "")  # the thickness box without a yarn group asks for one
    g.shot("KNTQ0210-tabbed" + SUFFIX)
    g.dismiss(root, "")
    # A date the box refuses.
    type_date(root, 30, "2026/13/45")
    g.shot("KNTQ0210-bad-date" + SUFFIX)
    g.dismiss(root, "")
    first, last, n = busiest_month()
    type_date(root, 30, first)
    type_date(root, 170, last)
    # The customer cleared.
    right_of(root, "거래처명", dx=40)
    g.key("Home")
    g.key("shift+End")
    g.key("BackSpace")
    g.key("F2")
    g.dismiss(root, "")
    g.shot("KNTQ0210-month" + SUFFIX)
    g.wait_until(lambda: label_shown(root, str(n)), 10, what=f"the navigator counting {n} rows")
    print(f"ok  {first} to {last}: {n} rows, the navigator counting them")
    # Paging: the navigator's last-page button moves the top row (over the year where a month of
    # the demo fills less than a page).
    if n < 27:
        type_date(root, 30, g.today().replace(month=1, day=1).strftime("%Y/%m/%d"))
        type_date(root, 170, g.today().strftime("%Y/%m/%d"))
        g.key("F2")
        g.dismiss(root, "")
        n = g.one("SELECT COUNT(*) FROM (SELECT DISTINCT A.PAPER_NO, A.IPGO_DATE, A.PO_NO, A.COM_CODE, B.YARN_CODE, B.LOT_NO, "
                  "B.IPGO_COM, B.CG_CODE, B.BL_CODE, B.JANSA_YN, B.MACH_CODE FROM MK_JANSA A JOIN MK_JANSA_CONTENT B "
                  "ON B.PAPER_NO = A.PAPER_NO AND B.IPGO_DATE = A.IPGO_DATE WHERE A.IPGO_DATE BETWEEN ? AND ?)",
                  g.today().replace(month=1, day=1).strftime("%Y/%m/%d"), g.today().strftime("%Y/%m/%d"))
        g.wait_until(lambda: label_shown(root, str(n)), 10, what=f"the navigator counting the year's {n} rows")
        print(f"ok  the year: {n} rows")
    if n > 26:
        last_button = next((b for b in g.find_all(root, role="push button") if "맨 아래로" in (b.description or b.name or "")), None)
        if last_button is None:
            raise g.Failed("no last-page button")
        g.press(last_button)
        g.wait_until(lambda: label_shown(root, str(n - 25)), 10, what=f"the top row {n - 25}")
        print("ok  paged to the last page")
        g.shot("KNTQ0210-paged" + SUFFIX)
    # The export.
    excel = next((b for b in g.find_all(root, role="push button") if "엑셀" in (b.description or b.name or "")), None)
    if excel is None:
        raise g.Failed("no Excel button")
    g.press(excel)
    dlg = g.dialog(root, what="the save dialog")
    out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), "KNTQ0210.xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.shot("KNTQ0210-exported" + SUFFIX)
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out), 10, what="the workbook written")
    shutil.rmtree(os.path.dirname(out), ignore_errors=True)
    print("ok  the workbook written")
    # The reset.
    g.key("F3")
    g.dismiss(root, "")
    g.wait_until(lambda: not label_shown(root, str(n)), 10, what="the navigator following the emptied grid")
    g.shot("KNTQ0210-reset" + SUFFIX)
    if customer:
        g.check("the default customer named after the reset",
                any((x.queryText().getText(0, -1) if x else "") == customer for x in g.find_all(root, role="text")), True)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, "KNTQ0210"), True)
    g.check("the message line empty", status_line(root), "")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([floor_returns])
