"""KNTQ08247 under a virtual screen: opened from 종합정보, Tab through every condition in its order,
a customer and its first headquarters chosen, a ship-to looked up by the first letters of its name,
a day that is no day refused with nothing logged, and "월별" with the order receipts and
cancellations shown and photographed. In either work language (KNT_GUI_LANG=1: Vietnamese menus
and messages).

    tests/gui/run.sh build tests/gui/invoice_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/invoice_panel.py
"""
import gui as g
import panel_steps as steps
from panel_steps import date_text

SHOT = "KNTQ08247-vi" if g.VIETNAMESE else "KNTQ08247"
# the labelled boxes Tab reaches after the date, in their order (the options between passed over)
TAB = ["거래처명", "STYLE NO", "영업팀", "바이어", "DIVISION", "사업본부", "사업부", "업체팀", "품목구분", "창고명", "생산과", "검단실", "생산부", "출고처"]
ORDERS = "일 오더 수주 캔슬 현황"


def panel(root):
    g.step("KNTQ08247: opened from 종합정보, Tab through the conditions")
    steps.opened(root, "KNTQ08247", SHOT, g.today().strftime("%Y/%m/%d"))
    steps.tab_through(root, TAB)
    print("ok  Tab through", len(TAB), "conditions in order")
    g.dismiss(root)


def customer(root):
    steps.customer_first_headquarters(root, "KNTQ08247", SHOT)


def ship_to(root):
    name = g.sql("SELECT SNAME FROM TSL15 WHERE OUTGO_COM = 'Y' AND TRANS_GUBUN = 'Y' ORDER BY CODE")[0][0].strip()
    g.step(f"KNTQ08247: the ship-to {name} looked up by its first letters")
    print("ok  the ship-to chosen:", steps.looked_up_by_letters(root, "출고처", name, "출고처 찾기", SHOT + "-ship-to"))


def bad_date(root):
    g.step("KNTQ08247: 2024/02/30 is no day: the order button asks for a date, nothing logged")
    day = g.today().strftime("%Y/%m/%d")
    steps.report_date(root, "2024/02/30")
    g.check("the date box after 2024/02/30", date_text(root), "")
    steps.refused(root, ORDERS, "조회일자를 입력하십시오", alone=True)
    g.key("F3")
    g.settle()
    g.check("the date after F3", date_text(root), day)


def monthly(root):
    g.step("KNTQ08247: 월별, the order receipts and cancellations of the month shown")
    g.click(g.need(root, name="월별", role="radio button", cells=False))
    g.settle()
    pages = steps.previewed(root, ORDERS, SHOT + "-month", what=ORDERS)
    print("ok  the month's receipts and cancellations shown:", pages)


if __name__ == "__main__":
    g.main([panel, customer, ship_to, bad_date, monthly])
