"""KNTQ08247's yarn buttons under a virtual screen: the yarn receipts and returns with the box
"영업팀" under "업체별" and "월별" (the two corrections told in their order, then the report), by
warehouse over a period (no correction, the report), and the yarn back by sales team with its box
ticked over a period (the two corrections in order, the report). In either work language
(KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/invoice_yarn.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/invoice_yarn.py
"""
import gui as g
import panel_steps as steps

SHOT = "KNTQ08247-yarn-vi" if g.VIETNAMESE else "KNTQ08247-yarn"
RECEIPTS = "원사 입고.반품 내역"
BACK = "원사 투입반입, 출고반입 현황"


def period(root, name):
    g.click(g.need(root, name=name, role="radio button", cells=False))
    g.settle()


def corrected(root, caption, texts, shot):
    """The button `caption` pressed: a correction box for each of `texts` in that order, each
    answered, then the report shown and logged once."""
    before = steps.logged()
    g.press(steps.button(root, caption))
    for i, text in enumerate(texts):
        shown, b, words = g.box(root, expect=text)
        if i == 0:
            g.shot(shot + "-correction")
        g.press(b)
        g.closed(shown, what=f"the box {text!r}")
        print("ok  told:", words.strip()[:50])
    pages = g.report_viewer(root, shot, timeout=90)
    g.dismiss(root)
    g.check(f"{caption} logged once", steps.logged(), before + 1)
    return pages


def panel(root):
    g.step("KNTQ08247: opened from 종합정보")
    steps.opened(root, "KNTQ08247", SHOT, g.today().strftime("%Y/%m/%d"))


def receipts_month(root):
    g.step("원사 입고.반품 내역: 영업팀 ticked under 업체별 in the month: 영업팀별, then 일별")
    row = steps.button(root, RECEIPTS)
    g.click(steps.beside(root, row, "영업팀", role="check box"))
    period(root, "월별")
    pages = corrected(root, RECEIPTS, ["'영업팀별'로 적용되어", "'월별' 조건으로는"], SHOT + "-receipts")
    print("ok  the day's receipts and returns by sales team:", pages)
    g.check("영업팀 cleared", steps.beside(root, row, "영업팀", role="check box").getState().contains(steps.pyatspi.STATE_CHECKED), False)


def receipts_period(root):
    g.step("원사 입고.반품 내역: 창고별 over a period: no correction")
    row = steps.button(root, RECEIPTS)
    g.click(steps.beside(root, row, "창고별"))
    period(root, "기간별")
    pages = corrected(root, RECEIPTS, [], SHOT + "-period")
    print("ok  the period's receipts and returns by warehouse:", pages)


def back(root):
    g.step("원사 투입반입, 출고반입 현황: 영업팀별 with 영업팀 ticked over a period: 일별, then 영업팀별")
    row = steps.button(root, BACK)
    g.click(steps.beside(root, row, "영업팀별"))
    g.settle()
    g.click(steps.beside(root, row, "영업팀", role="check box"))
    g.settle()
    pages = corrected(root, BACK, ["'일별' 조건으로만", "'영업팀별'로 적용되어"], SHOT + "-back")
    print("ok  the day's yarn back by sales team:", pages)


if __name__ == "__main__":
    g.main([panel, receipts_month, receipts_period, back])
