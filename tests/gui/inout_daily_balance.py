"""The daily balance buttons of KNTQ0950 under a virtual screen, on the demo, as a new user meets
them: 일 원사.원단 수불재고량 내역서 pressed on the panel's monthly default (the daily question answered
Yes: the month's last day) and saved as PDF, then by sales team ("영업팀별") shown; then the order
balances, the order balances beside the physical stock, the managed stock, the receipts, shipments
and sales per company, the order stock and the yarn balance, each saved as PDF from the viewer. Each report shown is
logged once. In either work language (KNT_GUI_LANG=1: Vietnamese menus):

    tests/gui/run.sh build tests/gui/inout_daily_balance.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/inout_daily_balance.py
"""

import gui as g
import panel_steps as steps

VI = g.VIETNAMESE
SHOT = "KNTQ0950-balance-vi" if VI else "KNTQ0950-balance"
LEDGERS = "일 원사.원단 수불재고량 내역서"

SHOWN = []
LOG = {}


def opened(root):
    g.step("KNTQ0950: opened from the 수불관리 menu")
    steps.open_panel(root, "KNTQ0950")
    LOG["before"] = steps.logged()
    g.dismiss(root)


def ledgers(root):
    g.step(f"KNTQ0950: {LEDGERS} on the monthly default: the daily question, then saved")
    row = steps.button(root, LEDGERS)
    g.press(row)
    g.answer(root, "예", expect="일자별 조회만 가능한 항목입니다")
    steps.report_shown(root, SHOT, "KNTQ08C4_17_NEW", SHOWN, True)
    g.check("the day is the month's last", len(steps.date_text(root)), 10)

    g.step(f"KNTQ0950: {LEDGERS} by sales team")
    steps.option_beside(root, row, "영업팀별")
    g.press(row)
    steps.report_shown(root, SHOT, "KNTQ08C4_17_NEW", SHOWN)


# the other buttons of the frame, by their captions as the panel opens, and the report each opens
OTHERS = [
    ("일 입고.투입.생산.출고 잔량 현황", "KNTQ08C4_12_NEW", None),
    ("일 오더 잔량.실물재고량 현황", "KNTQ08C4_16_NEW", None),
    ("일 관리재고량 현황", "KNTQ08C4_13_NEW", None),
    ("일 수불 매출 현황", "KNTQ08C4_18_COM_NEW", "업체별"),
    ("일 오더재고", "KNTQ08C4_27_NEW", "업체별"),
    # at the level the panel opens with, "S/#세부": style by style
    ("원사입고 원단출고 원사사용 수불재고량 현황", "KNTQ08C4_25_6", None),
]


def others(root):
    for caption, report, option in OTHERS:
        g.step(f"KNTQ0950: {caption} on the day, saved")
        row = steps.button(root, caption)
        if option:
            steps.option_beside(root, row, option)
            row = steps.button(root, caption)
        g.press(row)
        steps.report_shown(root, SHOT, report, SHOWN, True)


def logged(root):
    g.check("each report shown logged once", steps.logged() - LOG["before"], len(SHOWN))
    print("ok  shown:", ", ".join(SHOWN))


if __name__ == "__main__":
    g.main([opened, ledgers, others, logged])
