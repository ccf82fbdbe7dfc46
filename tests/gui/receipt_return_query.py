"""The yarn receipt-and-return history under a virtual screen: KNTQ0203 opened from the yarn menu,
Tab through every condition, a bad date refused by the date box, the demo's busiest month with the
customer cleared (the grand total the month's receipt kilograms), the layout by yarn kind (the same
grand total), a receipt line clicked (its blocks in the BLOCK grid), the export to a workbook and
Exit. Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/receipt_return_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/receipt_return_query.py
"""
import datetime
import os
import shutil
import tempfile

import gui as g

VIETNAMESE = os.environ.get("KNT_GUI_LANG") == "1"
SUFFIX = "-vn" if VIETNAMESE else ""
TOP = "QL soi" if VIETNAMESE else "원사관리"
ENTRY = "Truy van chi tiet soi nhap kho, xuat tra" if VIETNAMESE else "원사 입고.반품 내역 조회"
PERIOD = "조 회 기 간"
GRAND = "총    계"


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


def cells(root, text):
    out = [c for c in g.find_all(root, role="table cell") if (c.name or "") == text and g.is_showing(c)]
    out.sort(key=lambda c: (g.center(c)[1], g.center(c)[0]))
    return out


def kg_text(v):
    """A weight as the grid writes it ("#,###.00": no digit before the point under one)."""
    s = f"{v:,.2f}"
    return s[1:] if s.startswith("0.") else s


MAIN_WORK = "COALESCE(M.SMP_NO, '') = ''"


def busiest_month():
    """The demo's month with the most receipt lines of main work, its days and its kilograms."""
    rows = g.sql("SELECT SUBSTR(M.IPHA_DATE, 1, 7), COUNT(*) FROM MK_YARN_IPHA_MAIN M JOIN MK_YARN_IPHA L "
                 "ON L.IPHA_NO = M.IPHA_NO AND L.IPHA_DATE = M.IPHA_DATE WHERE " + MAIN_WORK + " GROUP BY 1 ORDER BY 2 DESC, 1 DESC LIMIT 1")
    if not rows:
        raise g.Failed("the demo holds no yarn receipts")
    month = rows[0][0]
    first = datetime.date(int(month[:4]), int(month[5:7]), 1)
    last = (first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1) - datetime.timedelta(days=1)
    a, b = first.strftime("%Y/%m/%d"), last.strftime("%Y/%m/%d")
    kg = g.one("SELECT SUM(L.YARN_KG) FROM MK_YARN_IPHA_MAIN M JOIN MK_YARN_IPHA L ON L.IPHA_NO = M.IPHA_NO AND L.IPHA_DATE = "
               "M.IPHA_DATE WHERE M.IPHA_DATE BETWEEN ? AND ? AND " + MAIN_WORK, a, b)
    return a, b, float(kg or 0)


def single_lots(first, last):
    """The lots of the month received on one day from one source only and not returned, with their
    block names."""
    rows = g.sql("SELECT L.LOT_NO, RTRIM(COALESCE(B.BL_NAME, '')) FROM MK_YARN_IPHA_MAIN M JOIN MK_YARN_IPHA L ON L.IPHA_NO = "
                 "M.IPHA_NO AND L.IPHA_DATE = M.IPHA_DATE LEFT JOIN MK_BLOCK B ON B.CG_CODE = L.CG_CODE AND B.BL_CODE = L.BL_CODE "
                 "WHERE M.IPHA_DATE BETWEEN ? AND ? AND " + MAIN_WORK + " AND L.LOT_NO IN (SELECT L2.LOT_NO FROM MK_YARN_IPHA_MAIN M2 "
                 "JOIN MK_YARN_IPHA L2 ON L2.IPHA_NO = M2.IPHA_NO AND L2.IPHA_DATE = M2.IPHA_DATE WHERE M2.IPHA_DATE BETWEEN ? AND ? "
                 "GROUP BY L2.LOT_NO HAVING COUNT(DISTINCT M2.COM_CODE || M2.PO_NO || L2.YARN_CODE || COALESCE(L2.IPGO_COM, '') || "
                 "L2.IPHA_DATE) = 1) AND NOT EXISTS (SELECT 1 FROM MK_BANSONG_SUB S WHERE S.LOT_NO = L.LOT_NO AND S.BANSONG_DATE "
                 "BETWEEN ? AND ?)", first, last, first, last, first, last)
    lots = {}
    for lot, name in rows:
        lots.setdefault(lot, []).append(name)
    return lots


def to_last_row(root):
    """The grid scrolled to its last row (the grand total), as the keys do."""
    g.click(cells(root, "누    계")[0])
    g.key("ctrl+End")


def history(root):
    g.step("KNTQ0203: opened from the yarn menu, Tab through the conditions, a bad date, a month, both layouts, a line's blocks, export, Exit")
    m = g.need(root, name=TOP)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, "KNTQ0203"):
        raise g.Failed("KNTQ0203 is not in front")
    today = g.today().strftime("%Y/%m/%d")
    customer = g.one("SELECT SNAME FROM TSL15 WHERE CODE = '0002'") or ""
    g.shot("KNTQ0203-open" + SUFFIX)
    texts = [n.queryText().getText(0, -1) for n in g.find_all(root, role="text") if n is not None]
    g.check("both dates today", texts.count(today) >= 2, True)
    if customer:
        g.check("the default customer named", customer in texts, True)
    right_of(root, PERIOD, dx=30)
    for _ in range(18):
        g.key("Tab")
        g.dismiss(root, "")
    g.shot("KNTQ0203-tabbed" + SUFFIX)
    g.check("the program still runs", g.alive(), True)
    # A date the box refuses.
    type_date(root, 30, "2026/13/45")
    g.shot("KNTQ0203-bad-date" + SUFFIX)
    g.dismiss(root, "")
    first, last, kg = busiest_month()
    type_date(root, 30, first)
    type_date(root, 170, last)
    # The customer cleared.
    right_of(root, "거래처명", dx=40)
    g.key("Home")
    g.key("shift+End")
    g.key("BackSpace")
    g.key("Tab")
    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: cells(root, "누    계"), 15, what="a customer's total row")
    g.shot("KNTQ0203-month" + SUFFIX)
    # A line clicked: its blocks beside the grid.
    lots = single_lots(first, last)
    lot = next((c.name for c in g.find_all(root, role="table cell") if (c.name or "") in lots and g.is_showing(c)), None)
    if lot is None:
        raise g.Failed("no lot of a single receipt shown")
    names = lots[lot]
    g.click(cells(root, lot)[0])
    shown = [n for n in names if n]
    if shown:
        g.wait_until(lambda: all(cells(root, n) for n in shown), 10, what=f"the blocks {shown} of lot {lot}")
    g.shot("KNTQ0203-blocks" + SUFFIX)
    print(f"ok  lot {lot}: blocks {names}")
    want = kg_text(kg)
    to_last_row(root)
    g.wait_until(lambda: cells(root, GRAND) and cells(root, want), 10, what=f"the month's {want} kg in the grand total")
    g.shot("KNTQ0203-grand-total" + SUFFIX)
    print(f"ok  {first} to {last}: the grand total {want} kg")
    # By yarn kind: the columns rebuilt, the same grand total.
    option = g.need(root, name="사종별")
    g.press(option)
    g.dismiss(root, "")
    g.wait_until(lambda: cells(root, "누    계"), 15, what="the rows by yarn kind")
    to_last_row(root)
    g.wait_until(lambda: cells(root, GRAND) and cells(root, want), 10, what="the same grand total by yarn kind")
    g.shot("KNTQ0203-by-yarn" + SUFFIX)
    print("ok  by yarn kind")
    if shown:
        g.check("the blocks kept", all(cells(root, n) for n in shown), True)
    # The export.
    excel = g.need(root, name="엑셀보내기")
    g.press(excel)
    dlg = g.dialog(root, what="the save dialog")
    out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), "KNTQ0203.xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.shot("KNTQ0203-exported" + SUFFIX)
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out), 10, what="the workbook written")
    shutil.rmtree(os.path.dirname(out), ignore_errors=True)
    print("ok  the workbook written")
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, "KNTQ0203"), True)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([history])
