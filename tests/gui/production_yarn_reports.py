"""KNTQ0930's style and yarn stock buttons under a virtual screen, on the demo's latest roll day:
the day's production requirement log, the daily yarn stock and the floor yarn (style by style, as
the panel opens) each previewed and photographed; the count box refused with "사종 누락" before a
yarn kind; the busiest style's production and defects chosen through the customer and style
boxes, previewed and photographed. In either work language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/production_yarn_reports.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/production_yarn_reports.py
"""
import gui as g
import panel_steps as steps

SHOT = "KNTQ0930-yarn-vi" if g.VIETNAMESE else "KNTQ0930-yarn"
BUTTONS = (("KNTQ0107_5", "일 생산 소요량 통보일지"), ("KNTQ08H_2", "일 원사 재고 현황"), ("KNTQ08C4_9", "일 현장 원사재고량 현황"))
STYLE_MAKE = "S/#콤보별 원단생산.불량 현황"


def opened(root):
    g.step("KNTQ0930: opened from the production menu")
    steps.open_panel(root, "KNTQ0930")


def day():
    return str(g.one("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE_MAIN")).strip()[:10]


def buttons(root):
    d = day()
    g.step(f"KNTQ0930: the requirement log, the yarn stock and the floor yarn of {d}")
    steps.report_date(root, d)
    for report, caption in BUTTONS:
        g.press(steps.button(root, caption))
        print(f"ok  {report}: {g.report_viewer(root, f'{SHOT}-{report}', timeout=90)}")
        g.dismiss(root)


def count_before_kind(root):
    g.step("KNTQ0930: the count box before a yarn kind: 사종 누락")
    g.right_of(root, "번수", dx=30, role="label")
    # the first key is refused: the box is up before the next
    g.typ("3")
    shown, ok, words = g.box(root, expect="사종을 선택하여주십시오")
    g.check("the box's title", (shown.name or "").strip(), "사종 누락")
    g.shot(SHOT + "-count")
    g.press(ok)
    g.closed(shown, what="the yarn kind's box")
    print("ok  refused:", words.strip()[:40])


def style_make(root):
    code, name, style = g.sql(
        "SELECT O.COM_CODE, C.SNAME, J.STYLE_NO FROM MK_DAYMAKE_MAIN M JOIN MK_DAY_ORDER O ON O.ORDER_DATE = M.JOB_DATE "
        "AND O.MACH_CODE = M.MACH_CODE AND O.ORD_SERL = M.ORD_SERL AND O.DAY_GUBUN = M.DAY_GUBUN "
        "JOIN TSL15 C ON C.CODE = O.COM_CODE JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO "
        "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' AND J.IS_OVER = 'N' "
        "GROUP BY O.COM_CODE, C.SNAME, J.STYLE_NO ORDER BY SUM(M.WEIGHT) DESC LIMIT 1")[0]
    g.step(f"KNTQ0930: {STYLE_MAKE} of {style} ({name}) over the whole period")
    steps.customer_and_style(root, STYLE_MAKE, name, style)
    g.press(steps.button(root, STYLE_MAKE))
    print(f"ok  KNTQ0303: {g.report_viewer(root, SHOT + '-KNTQ0303', timeout=90)}")
    g.dismiss(root)


if __name__ == "__main__":
    g.main([opened, buttons, count_before_kind, style_make])
