"""KNTQ08247 under a virtual screen: opened from 종합정보, Tab through every condition in its order,
a customer and its first headquarters chosen, a ship-to looked up by the first letters of its name,
a day that is no day refused with nothing logged, and "월별" with the order receipts and
cancellations shown and photographed. In either work language (KNT_GUI_LANG=1: Vietnamese menus
and messages).

    tests/gui/run.sh build tests/gui/invoice_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/invoice_panel.py
"""
import gui as g
import order_level_reports as ol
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
    code, name = g.sql("SELECT C.CODE, C.SNAME FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                       "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' GROUP BY C.CODE, C.SNAME ORDER BY COUNT(*) DESC, 1")[0]
    g.step(f"KNTQ08247: {name} ({code}) typed, its first headquarters chosen")
    ol.box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    g.dismiss(root)
    ol.choose(root, lambda: ol.box_after(root, "사업본부", dx=40), 1)
    g.shot(SHOT + "-headquarters")
    print("ok  the customer and its headquarters")


def ship_to(root):
    name = g.sql("SELECT SNAME FROM TSL15 WHERE OUTGO_COM = 'Y' AND TRANS_GUBUN = 'Y' ORDER BY CODE")[0][0].strip()
    g.step(f"KNTQ08247: the ship-to {name} looked up by its first letters")
    g.box_right_of(root, "출고처", dx=30)
    g.key("ctrl+a")
    g.typ(name[:max(1, len(name) - 1)], delay=200)
    g.key("Return")
    found = g.dialog(root, what="the ship-to finder")
    g.check("the finder titled 출고처 찾기", "출고처 찾기" in (found.name or ""), True)
    g.shot(SHOT + "-ship-to")
    g.choose_in_finder(found)
    g.settle()
    g.right_of(root, "출고처", dx=30, role="label")
    chosen = steps.focused_text(root)
    g.check("the ship-to chosen begins as typed", chosen.startswith(name[:max(1, len(name) - 1)]), True)
    print("ok  the ship-to chosen:", chosen)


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
