"""KNTQ08248 under a virtual screen: opened from 종합정보, Tab through every condition in its order,
the sales-team list showing the demo's teams, a day that is no day (2024/02/30) refused with
nothing logged, a customer and its first headquarters chosen, "기간별"
answered No (the period's end stays) and then Yes, the day's yarn receipts of that headquarters
shown and photographed; back under "일별" the day's fabric knitted of that headquarters shown; the
order intake's kinds clicked through (the button's caption following), its measure boxes cleared in
turn (the other ticking itself), and a report of each of its families shown. In either work language (KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/summary_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/summary_panel.py
"""
import gui as g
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
    steps.customer_first_headquarters(root, "KNTQ08248", SHOT)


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


def intake_caption(root, caption):
    return g.find(root, name=caption, role="push button", timeout=5, cells=False) is not None


def intake_shown(root, caption, shot, report):
    """The intake button, captioned `caption`, shows `report`: its viewer photographed, its use logged."""
    count = lambda: g.sql("SELECT COUNT(*) FROM MK_PRT_USE WHERE PGM_ID = ?", report)[0][0]
    before = count()
    print(f"ok  {report}:", steps.previewed(root, caption, SHOT + "-" + shot, report))
    g.check(f"{report} logged", count(), before + 1)


def intake(root):
    g.step("KNTQ08248: the order kinds and measures re-caption the intake button; a report of each family")
    option = lambda name: g.need(root, name=name, role="radio button", cells=False)
    # the intake's row comes first: its boxes are the first "수량" and "금액"
    box = lambda name: g.need(root, name=name, role="check box", cells=False)
    for kind, caption in (("작지", "일 작지량.작지금 현황"), ("추가", "일 추가량.추가금 현황"), ("캔슬", "일 캔슬량.캔슬금 현황"),
                          ("오더수주", "일 오더 수주 현황.오더 수주금 현황"), ("수주", "일 수주량.수주금 현황")):
        g.click(option(kind))
        g.settle()
        g.check(f"{kind}: the caption", intake_caption(root, caption), True)
    g.click(box("수량"))
    g.settle()
    g.check("수량 cleared: amounts", intake_caption(root, "일 수주금 현황"), True)
    g.click(box("금액"))
    g.settle()
    g.check("금액 cleared too: 수량 ticks itself", intake_caption(root, "일 수주량 현황"), True)
    # one measure of 작지 (the twelve-position family); by order at the style detail in one
    # measure (the single-measure level family), then in both (the combined family); both of 수주
    # (a fixed report)
    for kind, tick_amount, caption, shot, report in (
            ("작지", False, "일 작지량 현황", "intake-det", "KNTQ08C4_1_DET"),
            ("오더수주", False, "일 오더 수주 현황", "intake-new", "KNTQ08C4_2_6_NEW"),
            ("오더수주", True, "일 오더 수주 현황.오더 수주금 현황", "intake-all", "KNTQ08C4_2_ALL_6"),
            ("수주", False, "일 수주량.수주금 현황", "intake-received", "KNTQ08C4_2_ALL_DET_NEW")):
        if tick_amount:
            g.click(box("금액"))
        g.click(option(kind))
        g.settle()
        intake_shown(root, caption, shot, report)


if __name__ == "__main__":
    g.main([panel, sales_teams, bad_date, customer, period_question, fabric, intake])
