"""KNTQ08247's two fabric buttons under a virtual screen: the defects by production place on the day
shift of the month (told that only the day is read, then shown), the shipments by inspection
room of the month (the same correction, then shown), and the defects by sales team refused without
a report, nothing logged. In either work language (KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/invoice_fabric.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/invoice_fabric.py
"""
import pyatspi

import gui as g
import panel_steps as steps
from invoice_yarn import corrected

SHOT = "KNTQ08247-fabric-vi" if g.VIETNAMESE else "KNTQ08247-fabric"
DEFECTS = "일 원단 생산불량.입고반품 현황"
SHIPMENTS = "일 원단 출고.반입 현황"
DAY_ONLY = "'일별' 조건으로만 조회 하실수 있습니다."


def opened(root):
    g.step("KNTQ08247: opened from 종합정보")
    steps.opened(root, "KNTQ08247", SHOT, g.today().strftime("%Y/%m/%d"))


def corrected_and_shown(root, caption, shot):
    """The button `caption` pressed: the day-only correction told, then its report shown and logged once."""
    pages = corrected(root, caption, [DAY_ONLY], shot)
    day = g.need(root, name="일별", role="radio button", cells=False)
    g.check("일별 chosen by the correction", day.getState().contains(pyatspi.STATE_CHECKED), True)
    return pages


def corrected_by(root, caption, options, shot, what):
    """The options `options` of the row of `caption` and "월별" chosen, then the button: corrected to the day and shown."""
    row = steps.button(root, caption)
    for option in options:
        steps.option_beside(root, row, option)
    g.click(g.need(root, name="월별", role="radio button", cells=False))
    g.settle()
    print(f"ok  {what} shown:", corrected_and_shown(root, caption, shot))


def defects_by_place(root):
    g.step("KNTQ08247: the defects by production place, day shift, 월별: corrected to the day and shown")
    corrected_by(root, DEFECTS, ["생산처별", "주간"], SHOT + "-defects", "the defects")


def shipments_by_room(root):
    g.step("KNTQ08247: the shipments by inspection room, 월별: corrected to the day and shown")
    corrected_by(root, SHIPMENTS, ["검단실별"], SHOT + "-shipments", "the shipments")


def defects_by_team(root):
    g.step("KNTQ08247: the defects by sales team have no report: refused, nothing logged")
    steps.option_beside(root, steps.button(root, DEFECTS), "영업팀별")
    steps.refused(root, DEFECTS, "해당 조건의 레포트 파일을 찾을 수 없습니다", alone=True)
    g.shot(SHOT + "-by-team")


if __name__ == "__main__":
    g.main([opened, defects_by_place, shipments_by_room, defects_by_team])
