"""KNTQ08248 under a virtual screen: opened from 종합정보, Tab through every condition in its order,
the sales-team list showing the demo's teams, a day that is no day (2024/02/30) refused with
nothing logged, a customer and its first headquarters chosen, "기간별"
answered No (the period's end stays) and then Yes, the day's yarn receipts of that headquarters
shown and photographed; back under "일별" the day's fabric knitted of that headquarters shown. In
either work language (KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/summary_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/summary_panel.py
"""
import gui as g
import order_level_reports as ol
import panel_steps as steps
from panel_steps import date_text

SHOT = "KNTQ08248-vi" if g.VIETNAMESE else "KNTQ08248"
# the labelled boxes Tab reaches after the date, in their order (the options between passed over)
TAB = ["거래처명", "STYLE NO", "영업팀", "바이어", "DIVISION", "사업본부", "사업부", "업체팀", "품목구분", "선염구분", "생산과"]
RECEIPTS = "일 원사 입고 현황"
FABRIC = "일 원단 생산 현황"


def panel(root):
    g.step("KNTQ08248: opened from 종합정보, Tab through the conditions")
    steps.opened(root, "KNTQ08248", SHOT, g.today().strftime("%Y/%m/%d"))
    steps.tab_through(root, TAB)
    print("ok  Tab through", len(TAB), "conditions in order")
    g.dismiss(root)


def sales_teams(root):
    g.check("the demo's sales teams", len(steps.sales_teams(root, "KNTQ08248", SHOT)), 3)


def customer(root):
    code, name = g.sql("SELECT C.CODE, C.SNAME FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                       "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' GROUP BY C.CODE, C.SNAME ORDER BY COUNT(*) DESC, 1")[0]
    g.step(f"KNTQ08248: {name} ({code}) typed, its first headquarters chosen")
    ol.box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    g.dismiss(root)
    ol.choose(root, lambda: ol.box_after(root, "사업본부", dx=40), 1)
    g.shot(SHOT + "-headquarters")
    print("ok  the customer and its headquarters")


def bad_date(root):
    g.step("KNTQ08248: 2024/02/30 is no day: the receipt button refuses it, nothing logged")
    day = date_text(root)
    steps.report_date(root, "2024/02/30")
    # the date box lets no day that is none stand: it is empty, and the button asks for a date
    g.check("the date box after 2024/02/30", date_text(root), "")
    steps.refused(root, RECEIPTS, "조회일자를 입력하십시오", alone=True)
    # F3 (New) puts today back
    g.key("F3")
    g.settle()
    g.check("the date after F3", date_text(root), day)


def period_question(root):
    g.step("KNTQ08248: 기간별 answered No, then Yes; the day's receipts of the headquarters shown")
    g.click(g.need(root, name="기간별", role="radio button", cells=False))
    g.settle()
    before = steps.logged()
    g.press(steps.button(root, RECEIPTS))
    g.answer(root, "아니오", expect="일자별 조회만 가능한 항목입니다")
    g.check("nothing logged after No", steps.logged(), before)
    g.check("기간별 still chosen: its end shown", g.find(root, name="~", role="label", timeout=1, cells=False) is not None, True)
    g.press(steps.button(root, RECEIPTS))
    g.answer(root, "예", expect="일자별 조회만 가능한 항목입니다")
    pages = g.report_viewer(root, SHOT + "-receipts", timeout=90)
    g.dismiss(root)
    g.check("logged once", steps.logged(), before + 1)
    print("ok  the receipts shown:", pages)


def fabric(root):
    g.step("KNTQ08248: 일별, the day's fabric knitted of the headquarters shown")
    g.click(g.need(root, name="일별", role="radio button", cells=False))
    g.settle()
    pages = steps.previewed(root, FABRIC, SHOT + "-fabric")
    print("ok  the fabric knitted shown:", pages)


if __name__ == "__main__":
    g.main([panel, sales_teams, bad_date, customer, period_question, fabric])
