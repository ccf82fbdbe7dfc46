"""The month-end and production documents of KNTQ0950 under a virtual screen, on the demo, as a new
user meets them, opened by a user the mill's settings list among the default-conditions users (so
the overall work order and its sample boxes show) and the work-order users: the sample settlement
refused without a customer, then the customer of the most sample slips over its last billed month
shown and saved as PDF; the residual-yarn statement shown and, with "상계처리", the offset statement
saved as PDF; the overall work order refused without a style, then with one (the daily question
answered Yes) shown with its print and PDF; the same user taken off the work-order list sees it
without them; under "샘플" refused without a chosen receipt, then a receipt chosen in the finder
shown with print and PDF. Each report shown is logged once. In either work language
(KNT_GUI_LANG=1: Vietnamese menus):

    tests/gui/run.sh build tests/gui/inout_sample_statements.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/inout_sample_statements.py
"""
import os

import pyatspi

import gui as g
import panel_steps as steps

VI = g.VIETNAMESE
MENU = "QL thu chi" if VI else "수불관리"
ENTRY = "In tinh hinh quyet toan thu chi" if VI else "수불 진행현황 출력물 버튼"
SHOT = "KNTQ0950-vi" if VI else "KNTQ0950"
SETTLEMENT = "SAMPLE 정산내역서"
RESIDUAL = "잔사처리 내역서"
OFFSET = "상계처리 내역서"
WORK_ORDER = "S/# 종합작업지시서"

SHOWN = []
LOG = {}
TAKEN = {}


button = steps.button


def shown(root, report, pdf=False):
    steps.report_shown(root, SHOT, report, SHOWN, pdf)


def offered(root, report, want, pdf=False):
    """`report`'s viewer waited for by its page count: its print and PDF buttons `want` (both or
    neither), then photographed and saved as PDF (`pdf`) or closed."""
    g.wait_until(lambda: page_count(root), 90, what="the report viewer's page count")
    bar = g.viewer_button(root, timeout=2)
    printed = bar is not None and g.find(bar.parent, name="인쇄", timeout=1, cells=False) is not None
    g.check(f"{report}'s PDF offered", bar is not None, want)
    g.check(f"{report}'s print offered", printed, want)
    if want:
        shown(root, report, pdf)
        return
    SHOWN.append(report)
    g.shot(f"{SHOT}-{report}-unlisted")
    g.key("Escape")
    g.wait_until(lambda: not page_count(root), 5, what="the report viewer to close")
    g.dismiss(root)
    print(f"ok  {report} without print and PDF")


def page_count(root):
    return [n for n in g.find_all(root, role="label", cells=False, showing=True) if n.name and " / " in n.name and g.is_showing(n)]


def opened(root):
    user = os.environ.get("KNT_GUI_USER", "ADMIN")
    g.step(f"KNTQ0950: {user} among the default-conditions and work-order users; opened from the 수불관리 menu")
    g.set_setting("reports", "defaultConditionUsers", user)
    g.set_setting("reports", "workOrderUsers", user)
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0950")
    LOG["before"] = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.dismiss(root)


def settlement(root):
    g.step(f"KNTQ0950: {SETTLEMENT} without a customer refused")
    steps.refused(root, SETTLEMENT, "거래처를 선택하십시오.", alone=True)
    # the customer of the most sample slips whose name a keyboard types, its last billed month
    rows = g.sql("SELECT RTRIM(C.SNAME), A.COM_CODE, SUBSTR(MAX(A.TRAN_DATE), 1, 7) FROM MK_TRAN_ASK_AFT A "
                 "JOIN TSL15 C ON C.CODE = A.COM_CODE WHERE COALESCE(A.SMP_NO, '') <> '' AND C.SNAME NOT IN "
                 "(SELECT SNAME FROM TSL15 GROUP BY SNAME HAVING COUNT(*) > 1) GROUP BY C.SNAME, A.COM_CODE "
                 "ORDER BY COUNT(*) DESC, 2")
    name, code, month = next((n, c, m) for n, c, m in rows if all(32 <= ord(x) < 127 for x in n) and "'" not in n)
    TAKEN.update(name=name, code=code, month=month)
    g.step(f"KNTQ0950: {SETTLEMENT} of {name} over {month}: shown and saved")
    # typed over the selected month: an emptied month box is a wrong date to the panel at once
    steps.report_date(root, month, over=True)
    g.box_right_of(root, "거래처명")
    g.typ(name)
    g.key("Tab")
    g.settle()
    g.dismiss(root)
    g.check("the month typed", steps.date_text(root), month)
    g.press(button(root, SETTLEMENT))
    shown(root, "KNTQ0230_NEW", pdf=True)


def residual(root):
    g.step(f"KNTQ0950: {RESIDUAL} of the month shown, then {OFFSET} saved")
    g.press(button(root, RESIDUAL))
    shown(root, "KNTI0206_1_CUST_NEW")
    row = button(root, RESIDUAL)
    g.click(g.need(root, name="상계처리", role="radio button", cells=False))
    g.settle()
    g.check("the caption follows the kind", (row.name or "").strip(), OFFSET)
    g.press(row)
    shown(root, "KNTI0206_2_CUST_NEW", pdf=True)


def work_order(root):
    g.step(f"KNTQ0950: {WORK_ORDER} without a style: the daily question, then refused")
    g.press(button(root, WORK_ORDER))
    g.answer(root, "예", expect="일자별 조회만 가능한 항목입니다")
    words = g.answer(root, "", expect="스타일을 선택하여 주십시오.")
    print("ok  refused:", words.strip()[:30])
    g.dismiss(root)
    # a style of the customer with worksheets, its number typed whole and the box left
    style = g.ascii_one("SELECT STYLE_NO FROM MK_JSTYLE J WHERE COM_CODE = ? AND EXISTS (SELECT 1 FROM MK_WORKSHEET W "
                        "WHERE W.COM_CODE = J.COM_CODE AND W.PO_NO = J.PO_NO) AND STYLE_NO IN (SELECT STYLE_NO FROM MK_JSTYLE "
                        "GROUP BY STYLE_NO HAVING COUNT(*) = 1) ORDER BY PO_NO DESC", TAKEN["code"])
    g.box_right_of(root, "STYLE NO")
    g.typ(style)
    g.key("Tab")
    g.settle()
    g.dismiss(root)
    print("ok  the style", style)
    g.step(f"KNTQ0950: {WORK_ORDER} of a style for a listed user: print and PDF offered")
    g.press(button(root, WORK_ORDER))
    offered(root, "KNTQ0111", True, pdf=True)

    g.step(f"KNTQ0950: {WORK_ORDER} for a user off the work-order list: neither")
    g.set_setting("reports", "workOrderUsers", "")
    g.press(button(root, WORK_ORDER))
    offered(root, "KNTQ0111", False)


def sample(root):
    g.step(f"KNTQ0950: under 샘플 {WORK_ORDER} without a chosen receipt refused, then a receipt's order")
    # the work kind's "샘플", on the row of "본작업"
    main = g.need(root, name="본작업", role="radio button", cells=False)
    my = g.extents(main)[1]
    kinds = [n for n in g.find_all(root, role="radio button", cells=False, showing=True) if n.name == "샘플" and g.is_showing(n)]
    kind = min(kinds, key=lambda n: abs(g.extents(n)[1] - my))
    print("ok  샘플 options:", [g.extents(n) for n in kinds])
    g.click(kind)
    g.settle()
    g.check("샘플 chosen", kind.getState().contains(pyatspi.STATE_CHECKED), True)
    steps.refused(root, WORK_ORDER, "접수번호나 샘플스타일을 입력하여 주십시오.", alone=True)
    g.box_right_of(root, "접수번호")
    g.choose_in_finder(g.finder_by(root, "자료찾기", ["F9"]))
    g.settle()
    g.press(button(root, WORK_ORDER))
    offered(root, "KNTR0205", True)


def logged(root):
    g.check("each report shown logged once", g.one("SELECT COUNT(*) FROM MK_PRT_USE") - LOG["before"], len(SHOWN))
    print("ok  shown:", ", ".join(SHOWN))


if __name__ == "__main__":
    g.main([opened, settlement, residual, work_order, sample, logged])
