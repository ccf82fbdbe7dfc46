"""The statement buttons of KNTQ0950 under a virtual screen, on the demo, as a new user meets them:
the yarn receipt statement pressed in the month form (the daily question answered Yes, the month
turned into its last day); the yarn in/out/stock statement refused "업체별" without a customer, then
shown "거래처" and saved as PDF; the fabric in/out/stock statement pressed while daily (the monthly
question answered Yes), shown and saved as PDF; "S/# 별" refused; the in/out/stock button's two
forced changes met and answered ("Excel" with "실물": 실물 unticked; "실물" in the month form: "일별"
chosen). Each report shown is logged once. In either work language (KNT_GUI_LANG=1: Vietnamese
menus):

    tests/gui/run.sh build tests/gui/inout_statements.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/inout_statements.py
"""

import pyatspi

import gui as g
import panel_steps as steps

VI = g.VIETNAMESE
MENU = "QL thu chi" if VI else "수불관리"
ENTRY = "In tinh hinh quyet toan thu chi" if VI else "수불 진행현황 출력물 버튼"
SHOT = "KNTQ0950-vi" if VI else "KNTQ0950"
RECEIPTS = "원사 입고 내역서"
YARN = "원사 입출고 및 재고 내역서"
FABRIC = "원단 입출고 및 재고 내역서"
STOCK = "원사원단 입출고 및 재고 내역서"

# the reports shown and the use log's rows before them
SHOWN = []
LOG = {}


def button(root, caption):
    # the captions are padded: the one that starts with it (the combined button's holds the others)
    for n in g.find_all(root, role="push button", cells=False, showing=True):
        if (n.name or "").strip() == caption and g.is_showing(n):
            return n
    raise g.Failed(f"no button {caption!r}")


def beside(root, row_button, name, role):
    """The control `name` on the row of `row_button`, right of it (the captions repeat from row to row)."""
    return steps.beside(root, row_button, name, role)


def ticked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def date_text(root):
    g.right_of(root, "조회일자", dx=30, role="label")
    return g.text_of(g.focused(root)).strip()


def choose(root, row_button, name, role="radio button"):
    node = beside(root, row_button, name, role)
    if not ticked(node):
        g.click(node)
        g.settle()
    return node


def shown(root, report, pdf=False):
    """The viewer of `report` waited for, photographed, saved as PDF (`pdf`) and closed."""
    steps.report_shown(root, SHOT, report, SHOWN, pdf)


def opened(root):
    g.step("KNTQ0950: opened from the 수불관리 menu in the month form")
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0950")
    LOG["before"] = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.check("the month form", len(date_text(root)), 7)
    g.dismiss(root)


def receipts(root):
    month = date_text(root)
    g.step(f"KNTQ0950: {RECEIPTS} in the month form: asked for a day, Yes, the last day of {month}")
    g.press(button(root, RECEIPTS))
    words = g.answer(root, "예", expect="일자별 조회만 가능한 항목입니다")
    print("ok  asked:", words.strip()[:40])
    shown(root, "KNTQ08HV_2_CUST_YARN_NEW")
    day = date_text(root)
    g.check("the day the question chose", day[:7] == month and len(day) == 10, True)


def refused(root, row, grouping, expect):
    """`row`'s button pressed by `grouping`: refused with `expect`, then back to "거래처"."""
    choose(root, row, grouping)
    g.press(row)
    words = g.answer(root, "", expect=expect)
    print("ok  refused:", words.strip()[:40])
    g.dismiss(root)
    choose(root, row, "거래처")


def yarn(root):
    row = button(root, YARN)
    g.step(f"KNTQ0950: {YARN} refused 업체별 without a customer, then 거래처 shown and saved")
    refused(root, row, "업체별", "거래처를 선택하십시오")
    g.press(row)
    shown(root, "KNTQ08H1_CUST_NEW", pdf=True)


def fabric(root):
    g.step(f"KNTQ0950: {FABRIC} by customers while daily: asked for the month, Yes, shown and saved")
    g.press(button(root, FABRIC))
    words = g.answer(root, "예", expect="월별 조회만 가능한 항목입니다")
    print("ok  asked:", words.strip()[:40])
    shown(root, "KNTQ08HV_2_CUST_FAB_NEW", pdf=True)
    g.check("the month form after Yes", len(date_text(root)), 7)


def by_style(root):
    row = button(root, YARN)
    g.step(f"KNTQ0950: {YARN} by S/# 별 refused in the month form")
    refused(root, row, "S/# 별", "'S/#별'과 '사종별'은 선택 하실수 없습니다")


def stock_forms(root):
    row = button(root, STOCK)
    g.step(f"KNTQ0950: {STOCK} under 사종별: Excel with 실물 drops 실물; 실물 in the month form turns to 일별")
    choose(root, row, "사종별")
    real = g.need(root, name="실물", role="check box", cells=False)
    excel = g.need(root, name="Excel", role="check box", cells=False)
    for box in (real, excel):
        if not ticked(box):
            g.click(box)
            g.settle()
    g.shot(SHOT + "-stock-ticks")
    g.press(row)
    words = g.answer(root, "", expect="'실물'조건으로는 EXCEL 출력 하실수 없습니다")
    print("ok  told:", words.strip()[:40])
    g.dismiss(root)
    g.check("실물 unticked after the box", ticked(real), False)
    g.check("Excel still ticked", ticked(excel), True)
    if g.viewer_button(root, timeout=1) is not None:
        raise g.Failed("a report opened for the workbook")

    g.click(excel)
    g.click(real)
    g.settle()
    g.check("in the month form", len(date_text(root)), 7)
    g.press(row)
    words = g.answer(root, "", expect="'월별'조건으로 출력 하실수 없습니다")
    print("ok  told:", words.strip()[:40])
    g.dismiss(root)
    g.check("일별 chosen after the box", ticked(g.need(root, name="일별", role="radio button", cells=False)), True)
    g.check("the date a day", len(date_text(root)), 10)
    g.check("실물 kept", ticked(real), True)
    g.shot(SHOT + "-stock-daily")
    print("ok  the in/out/stock button's forms")


def logged(root):
    g.check("each report shown logged once", g.one("SELECT COUNT(*) FROM MK_PRT_USE") - LOG["before"], len(SHOWN))
    print("ok  shown:", ", ".join(SHOWN))


if __name__ == "__main__":
    g.main([opened, receipts, yarn, fabric, by_style, stock_forms, logged])
