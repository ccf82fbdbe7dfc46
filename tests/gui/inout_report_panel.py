"""KNTQ0950 under a virtual screen: opened from the receipts-and-disbursements menu in the month
form, Tab through its conditions in their order, a day that is no day (2024/13/45) refused under
"일별", the period kinds switched, the work kind switched with the statement buttons following it,
F3 putting the defaults back, and the sales-team list showing the demo's teams, photographed. In
either work language (KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/inout_report_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/inout_report_panel.py
"""

import gui as g
import panel_steps as steps
from panel_steps import date_text, enabled

SHOT = "KNTQ0950-vi" if g.VIETNAMESE else "KNTQ0950"
# the labelled boxes Tab reaches after the date, in their order (the options and check boxes
# between them are passed over), then the sample boxes where reports/defaultConditionUsers shows them
TAB = ["거래처명", "STYLE NO", "사업본부", "사업부", "업체팀", "영업팀", "담당자", "바이어", "DIVISION", "품목구분", "선염구분", "사종/혼합율",
       "번수", "COLOR"]
SAMPLE = ["접수번호", "샘플스타일"]
STATEMENT = "원사 입출고 및 재고 내역서"


def panel(root):
    g.step("KNTQ0950: opened from the receipts-and-disbursements menu, Tab through the conditions")
    steps.opened(root, "KNTQ0950", SHOT, g.today().strftime("%Y/%m"), what="the date box in the month form")
    sample = g.find(root, name=SAMPLE[0], role="label", timeout=1, cells=False) is not None
    walk = TAB + (SAMPLE if sample else [])
    steps.tab_through(root, walk)
    print("ok  Tab through", len(walk), "conditions in order", "(with the sample boxes)" if sample else "(no sample boxes for this user)")
    g.dismiss(root)


def kinds_and_bad_date(root):
    g.step("KNTQ0950: 일별 takes the month's last day, 2024/13/45 is refused, 월별 the month again")
    month = date_text(root)
    g.click(g.need(root, name="일별", role="radio button", cells=False))
    g.settle()
    day = date_text(root)
    g.check("일별: a day of the month", day[:7] == month and len(day) == 10, True)
    steps.bad_date(root, "day", day)
    g.click(g.need(root, name="월별", role="radio button", cells=False))
    g.settle()
    g.check("월별: the month", date_text(root), month)
    print("ok  the period kinds")


def work_kind_and_reset(root):
    g.step("KNTQ0950: 샘플 turns the statement buttons off, F3 puts the defaults back")
    button = g.need(root, contains=STATEMENT, role="push button", cells=False)
    g.check("the statement under 본작업", enabled(button), True)
    g.click(g.need(root, name="샘플", role="radio button", cells=False))
    g.settle()
    g.check("the statement under 샘플", enabled(button), False)
    steps.style_reset(root)
    g.check("the statement after F3 (본작업 again)", enabled(button), True)
    g.check("the date after F3", date_text(root), g.today().strftime("%Y/%m"))
    print("ok  the work kind and F3")


def sales_teams(root):
    steps.sales_teams(root, "KNTQ0950", SHOT)


if __name__ == "__main__":
    g.main([panel, kinds_and_bad_date, work_kind_and_reset, sales_teams])
