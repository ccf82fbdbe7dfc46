"""KNTQ08247's two deposit buttons under a virtual screen: the deposits against the billing by sales
team in the month (the day told, then the report), the
deposits paid in with the box "영업팀" under "업체별" over a period (the customers' level and the day
told, then the sales teams' report), and the deposits paid in by customer in the month (no
correction, the month's report). In either work language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/invoice_deposit.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/invoice_deposit.py
"""
import gui as g
import panel_steps as steps
from invoice_yarn import corrected, period

SHOT = "KNTQ08247-deposit-vi" if g.VIETNAMESE else "KNTQ08247-deposit"
BILLING = "일일 입금 청구 현황"
PAYMENT = "일일 입금 결제 현황"


def panel(root):
    g.step("KNTQ08247: opened from 종합정보")
    steps.opened(root, "KNTQ08247", SHOT, g.today().strftime("%Y/%m/%d"))


def billing_by_team(root):
    g.step("일일 입금 청구 현황: 영업팀별 (the level on S/#세부 by the option) in the month: 일별")
    row = steps.button(root, BILLING)
    g.click(steps.beside(root, row, "영업팀별"))
    g.settle()
    period(root, "월별")
    pages = corrected(root, BILLING, ["'일별' 조건으로만"], SHOT + "-billing")
    print("ok  the day's billing and deposits by sales team:", pages)


def payment_box(root):
    g.step("일일 입금 결제 현황: 영업팀 ticked under 업체별 over a period: 거래처, then 일별")
    # the row's "업체별" as the panel opened: the level stays on S/#세부
    row = steps.button(root, PAYMENT)
    g.click(steps.beside(root, row, "영업팀", role="check box"))
    g.settle()
    period(root, "기간별")
    pages = corrected(root, PAYMENT, ["'S/#세부' 조건으로는", "'기간별' 조건으로는"], SHOT + "-payment-team")
    print("ok  the day's deposits by sales team and customer:", pages)
    g.click(steps.beside(root, row, "영업팀", role="check box"))
    g.settle()


def payment_month(root):
    g.step("일일 입금 결제 현황: 업체별 in the month: no correction, the month to the day")
    period(root, "월별")
    pages = corrected(root, PAYMENT, [], SHOT + "-payment-month")
    print("ok  the month's deposits by customer:", pages)


if __name__ == "__main__":
    g.main([panel, billing_by_team, payment_box, payment_month])
