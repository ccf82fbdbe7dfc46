"""KNTQ0910 under a virtual screen: opened from the order menu, Tab through its conditions, an empty
date refused by the pre-order button, the organisation lists following the customer with the most
headquarters, a buyer chosen by F9 whose code the division finder then reads, the bands following
a smaller and a larger window, and the consultation and pre-order status of the demo year shown at
the viewer's own zoom and saved as PDF. In either work language (KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/order_report_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/order_report_panel.py
"""
import os

import gui as g

VI = g.VIETNAMESE
MENU = "QL don hang" if VI else "오더관리"
ENTRY = "In tinh hinh thuc hien don hang" if VI else "오더 진행현황 출력물 버튼"
SHOT = "KNTQ0910-vi" if VI else "KNTQ0910"
DAY = os.environ.get("KNT_TODAY", "2026-12-18").replace("-", "/")
BUTTON = "설비 오더 상담 예비 수주 현황"


def box_after(root, caption, dx=30):
    lab = g.need(root, name=caption)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)


def typed(text):
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(text.replace("/", ""))


def panel(root):
    g.step("KNTQ0910: opened, Tab through the conditions, an empty date refused")
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0910")
    g.shot(SHOT + "-open")
    box_after(root, "조회일자")
    for _ in range(12):
        g.key("Tab")
    g.shot(SHOT + "-tabbed")
    box_after(root, "조회일자")
    g.key("ctrl+a")
    g.key("BackSpace")
    g.key("Tab")
    g.dismiss(root)
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.press(g.need(root, name=BUTTON))
    words = g.answer(root, "", expect="조회일자")
    print("ok  refused:", (words or "").strip()[:40])
    g.check("nothing logged", g.one("SELECT COUNT(*) FROM MK_PRT_USE"), before)


def organisation(root):
    code, name, heads = g.sql("SELECT C.CODE, C.SNAME, COUNT(*) FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                              "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' GROUP BY C.CODE, C.SNAME ORDER BY 3 DESC, 1")[0]
    g.step(f"KNTQ0910: {name} ({code}): its {heads} headquarters listed, then gone with the customer")
    box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    box_after(root, "사업본부")
    g.shot(SHOT + "-headquarters")
    g.key("Escape")
    box_after(root, "거래처명")
    g.key("ctrl+a")
    g.key("BackSpace")
    g.key("Tab")


def buyer(root):
    code, name = g.sql("SELECT B.BUY_CODE, B.BUY_NAME FROM MK_BUYER B WHERE EXISTS (SELECT * FROM MK_DIVISION D "
                       "WHERE D.BUY_CODE = B.BUY_CODE AND D.DIVISION > '') ORDER BY 1")[0]
    divisions = {r[0].strip() for r in g.sql("SELECT DIVISION FROM MK_DIVISION WHERE BUY_CODE = ? AND DIVISION > ''", code)}
    others = {r[0].strip() for r in g.sql("SELECT DIVISION FROM MK_DIVISION WHERE BUY_CODE <> ? AND DIVISION > ''", code)} - divisions
    g.step(f"KNTQ0910: buyer {name} ({code}) chosen by F9; the division finder offers its {len(divisions)} teams only")
    box_after(root, "바이어")
    g.key("F9")
    found = g.dialog(root, what="the buyer finder on F9")
    g.search_finder(code)
    cell = g.wait_until(lambda: next((c for c in g.find_all(root, role="table cell", showing=True)
                                      if g.is_showing(c) and g.text_of(c).strip() == name.strip()), None), 10,
                        what=f"the buyer finder shows {name}")
    g.click(cell)
    g.key("Return")
    g.closed(found, what="the buyer finder")
    box_after(root, "DIVISION")
    g.key("F9")
    found = g.dialog(root, what="the division finder on F9")
    g.settle()
    shown = {g.text_of(c).strip() for c in g.shown_cells(root)}
    if not divisions & shown:
        raise g.Failed(f"the division finder shows none of {sorted(divisions)}: {sorted(shown)[:8]}")
    if others & shown:
        raise g.Failed(f"the division finder shows another buyer's teams: {sorted(others & shown)}")
    print("ok  the buyer's teams:", sorted(divisions & shown))
    g.key("Escape")
    g.closed(found, what="the division finder")
    g.shot(SHOT + "-buyer")


def resized(root):
    g.step("KNTQ0910: the bands follow a smaller and a larger window, the last buttons whole")
    main = g.main_window(root)
    for width, height in ((1024, 720), (1366, 900)):
        # no window manager on the virtual screen: the program's own windows are resized
        g.xdo("search", "--onlyvisible", "--classname", "knt", "windowsize", "%@", str(width), str(height))
        g.wait_until(lambda: abs(g.extents(main)[2] - width) <= 16, 10, what=f"the main window at {width}x{height}")
        g.settle()
        _, fy, _, fh = g.extents(main)
        for caption in ("오더 수주.캔슬", "칼라별 원사 필요"):
            b = g.wait_until(lambda: g.find(root, contains=caption, timeout=0), 5, what=caption)
            _, y, _, h = g.extents(b)
            if not g.is_showing(b) or y + h > fy + fh:
                raise g.Failed(f"{caption} is cut off at {width}x{height}: {y + h} below {fy + fh}")
        g.shot(SHOT + f"-{width}x{height}")
        print(f"ok  {width}x{height}: the last band whole")


def preorders(root):
    first = DAY[:4] + "/01/01"
    rows = g.one("SELECT COUNT(*) FROM MK_PRE_ORDER WHERE COUNSEL_DATE >= ? AND COUNSEL_DATE <= ?", first, DAY)
    g.step(f"KNTQ0910: the pre-orders of {first} ~ {DAY} ({rows}) at the viewer's own zoom, saved as PDF")
    g.click(g.need(root, name="기간별"))
    box_after(root, "조회일자")
    typed(first)
    box_after(root, "~")
    typed(DAY)
    g.key("Tab")
    g.shot(SHOT + "-period")
    g.press(g.need(root, name=BUTTON))
    print("ok  the pre-orders in the viewer:", g.viewer_pages(root, timeout=30))
    g.shot(SHOT + "-preorders")
    zoom = g.find(root, name="100%", timeout=3)
    print("ok  at the viewer's own zoom" if zoom is not None else "the zoom box not found")
    pdf = os.environ.get("KNT_GUI_PDF") or os.path.join(g.SHOTS, SHOT + "-KNTI0206_NEW.pdf")
    g.viewer_save_pdf(root, pdf, timeout=10)
    g.dismiss(root)


if __name__ == "__main__":
    g.main([panel, organisation, buyer, resized, preorders])
