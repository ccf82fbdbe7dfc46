"""KNTQ08249 under a virtual screen: opened from 종합정보, Tab through its boxes, the month changed to
the demo's busiest subcontract month, each of the four buttons over every subcontractor, then
"업체" without a subcontractor refused, a subcontractor looked up by the first letters of its name
and the four buttons for it, each report shown and photographed. In either work language
(KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/subcon_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/subcon_panel.py
"""
import gui as g
import order_level_reports as ol
import panel_steps as steps

SHOT = "KNTQ08249-vi" if g.VIETNAMESE else "KNTQ08249"
BUTTONS = ["외주처 월 오더 작지금 현황", "외주처 월 지급 청구금 현황", "외주처 월 지급 결제금 현황", "외주처 월 지급 결제금 차이 현황"]


def month_box(root):
    g.right_of(root, "조회일자", dx=30, role="label")
    return steps.focused_text(root)


def busiest():
    """The month with the most subcontract billing lines, and its subcontractor with the most."""
    month = g.sql("SELECT YYYYMM FROM MK_SUBCON_ASK GROUP BY YYYYMM ORDER BY COUNT(*) DESC, 1 DESC")[0][0].strip()
    code, name = g.sql("SELECT A.SUB_COM, K.SNAME FROM MK_SUBCON_ASK A JOIN TSL15 K ON K.CODE = A.SUB_COM WHERE A.YYYYMM = ? "
                       "GROUP BY A.SUB_COM, K.SNAME ORDER BY COUNT(*) DESC, 1", month)[0]
    return month, code.strip(), name.strip()


def panel(root):
    g.step("KNTQ08249: opened from 종합정보, Tab through its boxes")
    steps.open_panel(root, "KNTQ08249")
    g.shot(SHOT + "-open")
    g.check("the status line names the panel in the work language", steps.entry("KNTQ08249") in g.status_line(root), True)
    g.check("the month box", month_box(root), g.today().strftime("%Y/%m"))
    for caption in ("거래처명", "STYLE NO", "외주처명"):
        steps.tab_until(root, caption, most=24)
    print("ok  Tab through the customer, the style and the subcontractor")
    g.dismiss(root)


def every_subcontractor(root):
    month, _, _ = busiest()
    g.step(f"KNTQ08249: the month {month}, the four buttons over every subcontractor")
    g.right_of(root, "조회일자", dx=30, role="label")
    # typed over the whole month (emptying it first would make the empty text the last whole one)
    g.key("ctrl+a")
    g.typ(month.replace("/", ""))
    g.key("Tab")
    g.dismiss(root)
    g.check("the month box", month_box(root), month)
    for i, caption in enumerate(BUTTONS):
        pages = steps.previewed(root, caption, f"{SHOT}-cust-{i + 1}", what=caption)
        print("ok ", caption, "shown:", pages)


def one_subcontractor(root):
    month, code, name = busiest()
    g.step(f"KNTQ08249: 업체 without a subcontractor refused; {name} ({code}) looked up, its four reports")
    lists = lambda: next(c for c in g.find_all(root, role="combo box", showing=True) if g.is_showing(c) and (c.name or "").strip() in ("거래처", "업체"))
    ol.choose(root, lambda: g.click(g.wait_until(lists, 10, what="the list 거래처/업체")), 1)
    steps.refused(root, BUTTONS[0], "외주처를 선택하십시오", alone=True)
    chosen = steps.looked_up_by_letters(root, "외주처명", name, "외주처 찾기", SHOT + "-finder")
    print("ok  the subcontractor chosen:", chosen)
    for i, caption in enumerate(BUTTONS):
        pages = steps.previewed(root, caption, f"{SHOT}-com-{i + 1}", what=caption)
        print("ok ", caption, "shown:", pages)


if __name__ == "__main__":
    g.main([panel, every_subcontractor, one_subcontractor])
