"""KNTQ0920's style-colour yarn and weight check buttons under a virtual screen, on the demo, signed
on as the clerk S1001: a style with a short weight check looked up, its yarn receipts and returns
per colour shown and its issues and floor returns saved as PDF; the check sheet shown without the
print button while S1001 is off the weight-check list, and with it once the list names S1001; the
short lines refused for four conditions, then the day's short lines by warehouse shown. In either
work language (KNT_GUI_LANG=1).

    KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/style_weight_reports.py
    KNT_GUI_LANG=1 KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/style_weight_reports.py
"""
import os

import gui as g
import materials_report_panel as m
import panel_steps as steps

SHOT = "KNTQ0920-style-weight" + ("-vi" if g.VIETNAMESE else "")
RECEIPTS = "S/#칼라별 원사입고.반품 현황"
ISSUES = "S/#칼라별 원사투입.반입 현황"
SHEET = "S/#입고원사 중량체크표"
SHORT = "S/#입고원사 중량미달건"
STATE = {}


def opened(root):
    g.step("KNTQ0920: opened from the yarn menu")
    steps.open_panel(root, "KNTQ0920")
    g.dismiss(root)
    # the customer, style and day of a short weight check (a customer whose name is its own)
    cust, style, day = [v.strip() for v in g.sql(
        "SELECT C.SNAME, J.STYLE_NO, S.IPHA_DATE FROM MK_YARN_SHORT S JOIN TSL15 C ON C.CODE = S.COM_CODE "
        "JOIN MK_JSTYLE J ON J.COM_CODE = S.COM_CODE AND J.PO_NO = S.PO_NO WHERE S.SHORTAGE_KG < 0 "
        "AND C.SNAME NOT IN (SELECT SNAME FROM TSL15 GROUP BY SNAME HAVING COUNT(*) > 1) "
        "AND J.STYLE_NO NOT IN (SELECT STYLE_NO FROM MK_JSTYLE GROUP BY STYLE_NO HAVING COUNT(*) > 1) "
        "ORDER BY S.IPHA_DATE DESC, J.STYLE_NO")[0]]
    STATE.update(cust=cust, style=style, day=day)
    steps.report_date(root, day)
    band = m.label(root, "STYLE NO").parent
    g.check("the customer", m.look_up(root, band, "거래처명", cust), cust)
    g.check("the style", m.look_up(root, band, "STYLE NO", style), style)
    g.shot(SHOT + "-style")
    print("ok ", cust, style, day)


def colours(root):
    g.step(f"KNTQ0920: {STATE['style']}'s receipts per colour shown, its issues saved as PDF")
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.press(m.button(root, RECEIPTS))
    print("ok  receipts and returns:", g.report_viewer(root, SHOT + "-KNTQ0215", timeout=60))
    g.dismiss(root)
    g.press(m.button(root, ISSUES))
    print("ok  issues and floor returns:", g.viewer_pages(root, timeout=60))
    g.shot(SHOT + "-KNTQ0215_TUIP")
    m.save_pdf(root, os.path.join(g.SHOTS, SHOT + "-KNTQ0215_TUIP.pdf"))
    g.check("two uses logged", g.one("SELECT COUNT(*) FROM MK_PRT_USE") - before, 2)


def sheet(root, printable):
    g.press(m.button(root, SHEET))
    pages = g.viewer_pages(root, timeout=60)
    # the viewer's own tool bar, not the main window's print button
    bar = g.need(root, name="PDF 저장", cells=False).parent
    shown = g.find(bar, name="인쇄", timeout=1, cells=False) is not None
    g.shot(SHOT + ("-KNTQ02281-print" if printable else "-KNTQ02281"))
    g.check("the sheet's print button", shown, printable)
    g.key("Escape")
    g.settle()
    g.dismiss(root)
    return pages


def check_sheet(root):
    g.step("KNTQ0920: the check sheet without print off the weight-check list, with it on the list")
    m.option(root, "중량체크표")
    print("ok  the sheet, S1001 off the list:", sheet(root, False))
    g.set_setting("reports", "weightCheckUsers", "S1001")
    print("ok  the sheet, S1001 on the list:", sheet(root, True))


def short_lines(root):
    g.step("KNTQ0920: four conditions refused, then the day's short lines by warehouse")
    m.option(root, "중량미달건")
    m.option(root, "기간별")
    panel = m.label(root, "블럭").parent
    m.look_up(root, panel, "LOT NO", "L", leave="Tab")
    m.look_up(root, panel, "브랜드", "B", leave="Tab")
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.press(m.button(root, SHORT))
    words = g.answer(root, "", expect="3가지")
    print("ok  refused:", (words or "").strip()[:50])
    g.dismiss(root)
    if g.viewer_button(root, timeout=1) is not None:
        raise g.Failed("a report opened for four conditions")
    g.check("nothing logged", g.one("SELECT COUNT(*) FROM MK_PRT_USE"), before)
    m.look_up(root, panel, "LOT NO", "", leave="Tab")
    m.look_up(root, panel, "브랜드", "", leave="Tab")
    m.option(root, "일별")
    g.press(m.button(root, SHORT))
    print("ok  the day's short lines by warehouse:", g.report_viewer(root, SHOT + "-KNTI02281_1_1", timeout=60))
    g.dismiss(root)


if __name__ == "__main__":
    g.main([opened, colours, check_sheet, short_lines])
