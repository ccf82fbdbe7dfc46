"""KNTQ0910's level buttons under a virtual screen: "일 오더관리 현황" refused at "업체" without a
customer (nothing logged), then printed once at each level (every customer, the demo's customer
with the most headquarters, its first headquarters, division and team chosen through the panel's
lists, style by style; levels 2-4 are refused unless the lists took their units), and "일 콤보별 필요량 현황" of that
customer shown and saved as PDF. In either work language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/order_level_reports.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/order_level_reports.py
"""
import os

import gui as g
from panel_steps import logged  # the use log, as every report panel's drive reads it

VI = g.VIETNAMESE
MENU = "QL don hang" if VI else "오더관리"
ENTRY = "In tinh hinh thuc hien don hang" if VI else "오더 진행현황 출력물 버튼"
SHOT = "KNTQ0910-levels-vi" if VI else "KNTQ0910-levels"
ORDER_DAY = "일 오더관리 현황"
COMBO_NEED = "일 콤보별 필요량 현황"
LEVELS = ("거래처", "업체", "사업본부", "사업부", "팀", "S/#세부")
# the organisation lists of the panel, by their captions; each takes its first unit (entry 1, after
# the one standing for all), so that every level prints the report of its own unit
UNITS = ("사업본부", "사업부", "업체팀")


def box_after(root, caption, dx=30):
    # the caption's label, not an entry of the level list that reads the same ("사업부")
    lab = g.need(root, name=caption, role="label")
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)


def level_list(root):
    """The grouping level list: the list box showing one of the levels."""
    return g.wait_until(lambda: next((c for c in g.find_all(root, role="combo box", showing=True)
                                      if g.is_showing(c) and (c.name or "").strip() in LEVELS), None), 10,
                        what="the grouping level list")


def choose(root, opener, index):
    """The entry `index` of a list box, chosen as a clerk does: the list opened (`opener`), the
    first entry, Down to it, Enter."""
    opener()
    g.settle()
    g.key("Home")
    for _ in range(index):
        g.key("Down")
    g.key("Return")
    g.settle()


def opened(root):
    g.step("KNTQ0910: opened from the order menu")
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0910")


def refused(root):
    g.step("KNTQ0910: 업체 without a customer refused, nothing logged")
    choose(root, lambda: g.click(level_list(root)), 1)
    before = logged()
    g.press(g.need(root, contains=ORDER_DAY))
    words = g.answer(root, "", expect="거래처를 선택하십시오")
    print("ok  refused:", (words or "").strip()[:40])
    g.check("nothing logged", logged(), before)


def levels(root):
    code, name = g.sql("SELECT C.CODE, C.SNAME FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                       "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' AND EXISTS (SELECT 1 FROM TSL155 P "
                       "WHERE P.CUST_CODE = D.CUST_CODE AND P.DEPT_CODE = D.DEPT_CODE) "
                       "GROUP BY C.CODE, C.SNAME ORDER BY COUNT(*) DESC, 1")[0]
    g.step(f"KNTQ0910: {ORDER_DAY} of {name} ({code}) at every level")
    box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    g.settle()
    # the customer box left (its look-up done) before a list is opened
    box_after(root, "침  수")
    g.settle()
    for caption in UNITS:
        choose(root, lambda: box_after(root, caption), 1)
    g.shot(SHOT + "-organisation")
    for index, level in enumerate(LEVELS):
        choose(root, lambda: g.click(level_list(root)), index)
        before = logged()
        g.press(g.need(root, contains=ORDER_DAY))
        pages = g.report_viewer(root, f"{SHOT}-{index}")
        g.dismiss(root)
        print(f"ok  {level}: {pages}")
        g.check(f"{level} logged once", logged(), before + 1)


def combination(root):
    g.step(f"KNTQ0910: {COMBO_NEED} of the customer, saved as PDF")
    choose(root, lambda: g.click(level_list(root)), 1)
    g.press(g.need(root, contains=COMBO_NEED))
    print("ok  in the viewer:", g.viewer_pages(root, timeout=30))
    g.shot(SHOT + "-combination")
    pdf = os.environ.get("KNT_GUI_PDF") or os.path.join(g.SHOTS, SHOT + "-KNTQ08C4_22.pdf")
    g.viewer_save_pdf(root, pdf, timeout=10)
    g.dismiss(root)


if __name__ == "__main__":
    g.main([opened, refused, levels, combination])
