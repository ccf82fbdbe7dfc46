"""The style conversion statement and the log of the corrections after shipment of KNTQ0950 under a
virtual screen, on the demo, as a new user meets them: the correction log of yarn receipts and
inputs of the demo's last month of yarn corrections pressed on the panel's monthly default (the daily question answered Yes) and saved as PDF,
"생산" turning the caption and printing the fabric corrections; the conversion statement "거래처" at
the panel's default level (the level notice, then the statement saved as PDF), "업체별" without a
customer (the level notice, then refused, nothing logged) and "내부" printing the mill's internal
conversions; the day's warehouse, floor and room stock at the level the conversions left ("거래처"),
its differences ("차이현황") and those by yarn kind ("사종"). Each report shown is logged once. In either work language (KNT_GUI_LANG=1: Vietnamese
menus):

    tests/gui/run.sh build tests/gui/inout_conversions.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/inout_conversions.py
"""


import gui as g
import panel_steps as steps

VI = g.VIETNAMESE
SHOT = "KNTQ0950-vi" if VI else "KNTQ0950"
YARN_LOG = "출고후 스타일 원사 입고.투입 수정 내역서"
FABRIC_LOG = "출고후 스타일 원단 생산 수정 내역서"
CONVERSIONS = "스타일 전환 내역서"
STOCK = "일 창고현장원사 검단실원단 전산재고 현황"
DIFFERENCES = "일 창고현장원사 검단실원단 실물 전산 차이 현황"

SHOWN = []
LOG = {}

button = steps.button
option_beside = steps.option_beside


def shown(root, report, pdf=False):
    steps.report_shown(root, SHOT, report, SHOWN, pdf)


def opened(root):
    g.step("KNTQ0950: opened from the 수불관리 menu")
    steps.open_panel(root, "KNTQ0950")
    LOG["before"] = steps.logged()
    g.dismiss(root)


def correction_logs(root):
    # the demo corrects yarn in the months it settles: the last of them, typed over the month box
    month = g.one("SELECT MAX(SUBSTR(CHANGE_DATE, 1, 7)) FROM MK_STUIP_CONV")
    g.step(f"KNTQ0950: {YARN_LOG} of {month} on the monthly default: the daily question, then saved")
    steps.report_date(root, month, over=True)
    g.check("the month typed", steps.date_text(root), month)
    g.press(button(root, YARN_LOG))
    g.answer(root, "예", expect="일자별 조회만 가능한 항목입니다")
    shown(root, "TUIP_CONV_LOG", pdf=True)
    g.step(f"KNTQ0950: 생산 turns the caption; {FABRIC_LOG} shown")
    option_beside(root, button(root, YARN_LOG), "생산")
    row = button(root, FABRIC_LOG)
    g.check("the caption follows the kind", (row.name or "").strip(), FABRIC_LOG)
    g.press(row)
    shown(root, "MAKE_CONV_LOG")


def conversions(root):
    g.step(f"KNTQ0950: {CONVERSIONS} 거래처 at the panel's level: the level notice, then saved")
    row = button(root, CONVERSIONS)
    g.press(row)
    words = g.answer(root, "", expect="'거래처' 선택 시에는 조건구분자가 '거래처' 일때 출력 가능합니다.")
    print("ok  notice:", (words or "").strip()[:40])
    shown(root, "YARN_CONV_STAT_CUST", pdf=True)

    g.step(f"KNTQ0950: {CONVERSIONS} 업체별 without a customer: the notice, then refused")
    option_beside(root, row, "업체별")
    before = steps.logged()
    g.press(row)
    g.answer(root, "", expect="'업체별' 선택 시에는 조건구분자가 '업체' 일때 출력 가능합니다.")
    words = g.answer(root, "", expect="거래처를 선택하십시오.")
    print("ok  refused:", (words or "").strip()[:30])
    g.settle()
    g.check("nothing logged", steps.logged(), before)

    g.step(f"KNTQ0950: {CONVERSIONS} 내부 거래처: the mill's internal conversions")
    option_beside(root, row, "내부")
    option_beside(root, row, "거래처")
    g.press(row)
    g.answer(root, "", expect="'거래처' 선택 시에는")
    shown(root, "YARN_CONV_LOG")


def book_stock(root):
    g.step(f"KNTQ0950: {STOCK} of the corrections' month end at the level 거래처, saved")
    row = button(root, STOCK)
    g.press(row)
    shown(root, "KNTQ08H_8_JAEGO_1", pdf=True)
    g.step(f"KNTQ0950: 차이현황 turns the caption; {DIFFERENCES} shown, then by yarn kind")
    option_beside(root, row, "차이현황")
    row = button(root, DIFFERENCES)
    g.check("the caption follows the family", (row.name or "").strip(), DIFFERENCES)
    g.press(row)
    shown(root, "KNTQ08H_8_1_NEW")
    box = g.need(root, name="사종", role="check box", cells=False)
    g.click(box)
    g.settle()
    g.press(row)
    shown(root, "KNTQ08H_8_0")


def logged(root):
    g.check("each report shown logged once", steps.logged() - LOG["before"], len(SHOWN))
    print("ok  shown:", ", ".join(SHOWN))


if __name__ == "__main__":
    g.main([opened, correction_logs, conversions, book_stock, logged])
