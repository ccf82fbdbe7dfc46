"""KNTQ0960 under a virtual screen, on the demo: opened from the billing menu with today in the day
box, Tab through its conditions in their order and on through every field of the rows back to the
date, the period kinds switched (the month box, the period's end), a day that is no day refused, 청구
while 기간별 turning to 월별, the customer typed with its headquarters listed, the buyer found by its
beginning, the style finder opened and closed, F3 putting the defaults back, photographed. In either
work language (KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/billing_report_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/billing_report_panel.py
"""
import pyatspi

import gui as g
import panel_steps as steps
from panel_steps import date_text, enabled

SHOT = "KNTQ0960-vi" if g.VIETNAMESE else "KNTQ0960"
# the labelled boxes Tab reaches after the date, in their order (the options between passed over)
TAB = ["거래처명", "STYLE NO", "품목구분", "영업팀", "바이어", "DIVISION", "사업본부", "사업부", "업체팀"]
PAY = "운송료 지급 청구 내역서"
BILL = "운송료 청구서"


def chosen(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def radio(root, name, near=None):
    """The showing radio button `name`; of several, the one nearest to the row of `near`."""
    found = [n for n in g.find_all(root, role="radio button", cells=False, showing=True) if (n.name or "").strip() == name and g.is_showing(n)]
    if not found:
        raise g.Failed(f"no radio button {name!r}")
    if near is None:
        return found[0]
    y = g.extents(near)[1]
    return min(found, key=lambda n: abs(g.extents(n)[1] - y))


def renamed(root, now, option, caption):
    """The option `option` chosen on the row of the report button captioned `now`: the button now
    captioned `caption`."""
    g.click(radio(root, option, near=steps.button(root, now)))
    g.settle()
    steps.button(root, caption)
    print("ok  caption:", caption)


def panel(root):
    g.step("KNTQ0960: opened from the billing menu, Tab through the conditions and round the panel")
    steps.opened(root, "KNTQ0960", SHOT, g.today().strftime("%Y/%m/%d"), what="the day box holds today")
    steps.tab_through(root, TAB)
    print("ok  Tab through", len(TAB), "conditions in order")
    # on through the rows' options, check boxes and buttons, back round to the date
    stops = 0
    for _ in range(120):
        g.key("Tab")
        stops += 1
        n = g.focused(root)
        if n is None:
            raise g.Failed("Tab moved the focus to nothing shown")
        try:
            g.focus_right_of(root, "조회일자")
            break
        except g.Failed:
            continue
    else:
        raise g.Failed("Tab never came back to the date")
    # the nine rows and the style status: each button, option group, enabled check box and box
    print("    Tab stops after the conditions:", stops)
    g.check("Tab passes every row of the panel (30 stops or more)", stops >= 30, True)
    print("ok  Tab round the panel in", stops, "stops")


def kinds_and_bad_date(root):
    g.step("KNTQ0960: 월별 shows the day's month, 기간별 the period's end, 2024/13/45 refused under 일별")
    day = date_text(root)
    g.click(radio(root, "월별"))
    g.settle()
    g.check("월별: the month of the day box", date_text(root), day[:7])
    g.click(radio(root, "기간별"))
    g.settle()
    g.check("기간별: the day box again", date_text(root), day)
    g.check("기간별: the period's end shown", g.find(root, name="~", role="label", timeout=15, cells=False) is not None, True)
    g.shot(SHOT + "-period")
    g.click(radio(root, "일별"))
    g.settle()
    g.check("일별: the period's end hidden", g.find(root, name="~", role="label", timeout=0, cells=False) is None, True)
    steps.bad_date(root, "day", day)
    print("ok  the period kinds and a bad date")


def pay_or_bill(root):
    g.step("KNTQ0960: 청구 while 기간별 turns to 월별 and renames the truck fee button; 지급 back")
    button = steps.button(root, PAY)
    g.click(radio(root, "기간별"))
    g.settle()
    g.click(radio(root, "청구", near=button))
    g.settle()
    g.check("the button renamed", (steps.button(root, BILL).name or "").strip(), BILL)
    g.check("월별 chosen", chosen(radio(root, "월별")), True)
    g.check("기간별 off", enabled(radio(root, "기간별")), False)
    g.shot(SHOT + "-bill")
    g.click(radio(root, "지급", near=steps.button(root, BILL)))
    g.settle()
    g.check("기간별 on again", enabled(radio(root, "기간별")), True)
    g.check("the button's caption again", (steps.button(root, PAY).name or "").strip(), PAY)
    g.click(radio(root, "일별"))
    g.settle()
    print("ok  pay or bill")


def lookups(root):
    # a selling customer with headquarters, its name plain letters and its own
    rows = g.sql("SELECT RTRIM(C.SNAME), C.CODE, COUNT(*) FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                 "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' AND C.SNAME NOT IN "
                 "(SELECT SNAME FROM TSL15 GROUP BY SNAME HAVING COUNT(*) > 1) "
                 "GROUP BY C.SNAME, C.CODE ORDER BY COUNT(*) DESC, 2")
    name, code, heads = next((n, c, k) for n, c, k in rows if all(32 <= ord(x) < 127 for x in n) and "'" not in n)
    steps.customer_headquarters(root, "KNTQ0960", SHOT, (code, name, heads))
    buyer = g.ascii_one("SELECT BUY_NAME FROM MK_BUYER WHERE BUY_NAME <> '' ORDER BY BUY_CODE")
    g.step(f"KNTQ0960: the buyer {buyer} found by its beginning, the style finder opened and closed")
    g.box_right_of(root, "바이어")
    g.typ(buyer[:2])
    found = g.finder_by(root, "바이어 찾기", ["Return"])
    g.shot(SHOT + "-buyer")
    g.cancel_finder(found)
    g.settle()
    g.right_of(root, "바이어", role="label")
    g.check("the beginning closed empty is emptied", g.text_of(g.focused(root)).strip(), "")
    g.box_right_of(root, "바이어")
    g.typ(buyer)
    g.key("Tab")
    g.no_finder(root)
    g.right_of(root, "바이어", role="label")
    g.check("the whole name taken", g.text_of(g.focused(root)).strip(), buyer)
    g.box_right_of(root, "STYLE NO")
    g.cancel_finder(g.finder_by(root, "STYLE 코드 찾기", ["F9"]))
    print("ok  customer, buyer and style")


def reset(root):
    g.step("KNTQ0960: F3 puts the defaults back")
    steps.style_reset(root)
    g.right_of(root, "바이어", role="label")
    g.check("the buyer after F3", g.text_of(g.focused(root)).strip(), "")
    g.check("the date after F3", date_text(root), g.today().strftime("%Y/%m/%d"))
    g.shot(SHOT + "-reset")
    print("ok  F3")


if __name__ == "__main__":
    g.main([panel, kinds_and_bad_date, pay_or_bill, lookups, reset])
