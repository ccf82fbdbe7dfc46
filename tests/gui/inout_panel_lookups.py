"""The condition look-ups of KNTQ0950 under a virtual screen, on the demo, as a new user would use
them: opened from the 수불관리 menu by a user the mill's settings list among the default-conditions
users (reports/defaultConditionUsers, so the sample boxes show); the customer by F9, by Enter on the
beginning of its name and by leaving the box with the whole name (taken without a finder, its
headquarters listed and one chosen); in the monthly view the style finder over that customer's
moved styles, a style chosen and photographed with the customer and headquarters; the buyer, its
team and the sales person the same three ways; the count refused before a yarn kind, then the yarn
kind, its mix ratio and its count the three ways; under "샘플" the sample receipt by F9, by Enter on
the beginning of its short number and by leaving the box. In either work language (KNT_GUI_LANG=1:
Vietnamese menus):

    tests/gui/run.sh build tests/gui/inout_panel_lookups.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/inout_panel_lookups.py
"""
import os

import gui as g
import panel_steps as steps

SHOT = "KNTQ0950-vi" if g.VIETNAMESE else "KNTQ0950"


# what one step finds for the next: the customer taken
TAKEN = {}


def three_ways(root, caption, title, name, enter_title=None, into=None, stays=False):
    """F9 (a row chosen), Enter on the beginning of `name` (closed empty) and leaving with it whole:
    taken without a finder, the name left standing. `into` clears the box instead of the click
    right of `caption` (a box with no label of its own). `stays`: a beginning closed empty stays in
    the box with no code, and the focus with it: no second finder opens over it."""
    clear = into or (lambda: g.box_right_of(root, caption))
    clear()
    g.choose_in_finder(g.finder_by(root, title, ["F9"]))
    clear()
    g.typ(name[:1])
    g.cancel_finder(g.finder_by(root, enter_title or title, ["Return"]))
    if stays:
        g.no_finder(root)
        g.focus_right_of(root, caption)
        g.check(f"{caption}: the beginning closed empty stays", g.text_of(g.focused(root)).strip(), name[:1])
    clear()
    g.typ(name)
    g.key("Tab")
    g.no_finder(root)
    if into is None:
        g.right_of(root, caption, role="label")
        g.check(f"{caption}: the whole name taken", g.text_of(g.focused(root)).strip(), name)


def opened(root):
    user = os.environ.get("KNT_GUI_USER", "ADMIN")
    g.step(f"KNTQ0950: {user} among the default-conditions users; the panel opened from the 수불관리 menu")
    g.set_setting("reports", "defaultConditionUsers", user)
    steps.open_panel(root, "KNTQ0950")
    g.shot(SHOT + "-open")


def customer_and_style(root):
    # a selling customer with the most headquarters, its name plain letters and its own
    rows = g.sql("SELECT RTRIM(C.SNAME), C.CODE FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                 "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' AND C.SNAME NOT IN "
                 "(SELECT SNAME FROM TSL15 GROUP BY SNAME HAVING COUNT(*) > 1) "
                 "GROUP BY C.SNAME, C.CODE ORDER BY COUNT(*) DESC, 2")
    name, code = next((n, c) for n, c in rows if all(32 <= ord(x) < 127 for x in n) and "'" not in n)
    TAKEN["customer"] = code
    g.step(f"KNTQ0950: the customer {name} by F9, Enter and leaving; one of its headquarters chosen")
    three_ways(root, "거래처명", "거래처 찾기", name)
    # leaving with the whole name took it: the headquarters listed, one chosen
    # the list opened by a click: past "사업본부 전체" to the first headquarters
    g.right_of(root, "사업본부", dx=40, role="label")
    g.settle()
    g.key("Down")
    g.key("Down")
    g.key("Return")
    g.settle()
    chosen = g.text_of(g.focused(root)).strip()
    g.check("a headquarters of the customer chosen",
            chosen in [r[0] for r in g.sql("SELECT RTRIM(DEPT_NAME) FROM TSL154 WHERE CUST_CODE = ?", code)], True)
    first = chosen
    print("ok  customer", name, "and headquarters", first)

    g.step("KNTQ0950: the monthly style finder over the customer's moved styles, a style chosen")
    g.click(g.need(root, name="월별", role="radio button", cells=False))
    g.settle()
    g.dismiss(root)
    g.box_right_of(root, "STYLE NO")
    found = g.finder_by(root, "STYLE 코드 찾기", ["F9"])
    g.shot(SHOT + "-style-f9")
    g.choose_in_finder(found)
    g.settle()
    style = str(g.one("SELECT MIN(STYLE_NO) FROM MK_JSTYLE WHERE COM_CODE = ?", code) or "").strip()
    g.check("the headquarters kept", bool(g.find(root, name=first, timeout=0, cells=False)), True)
    g.shot(SHOT + "-customer-style")
    # Enter on a part of a style number none has whole: the finder of the numbers holding it
    g.box_right_of(root, "STYLE NO")
    g.typ(style[1:3] if len(style) > 3 else style)
    g.cancel_finder(g.finder_by(root, "STYLE 코드 찾기", ["Return"]))
    print("ok  style finders")


def buyer_team_sales(root):
    buyer = g.ascii_one("SELECT BUY_NAME FROM MK_BUYER B WHERE (SELECT COUNT(*) FROM MK_DIVISION D WHERE D.BUY_CODE = B.BUY_CODE "
                        "AND D.DIVISION <> '') > 1 ORDER BY BUY_CODE")
    team = g.ascii_one("SELECT DIVISION FROM MK_DIVISION D JOIN MK_BUYER B ON B.BUY_CODE = D.BUY_CODE WHERE B.BUY_NAME = ? "
                       "ORDER BY DIV_CODE", buyer)
    sales = g.ascii_one("SELECT EMP_KNAME FROM TCFUSER WHERE USE_OX = '0' AND TEAM_CODE LIKE '202%' ORDER BY EMP_CODE")
    g.step(f"KNTQ0950: the buyer {buyer}, its team {team} and the sales person {sales}, each by F9, Enter and leaving")
    three_ways(root, "바이어", "바이어 찾기", buyer)
    # the buyer taken by leaving: its teams only
    g.box_right_of(root, "DIVISION")
    found = g.finder_by(root, "바이어 팀 찾기", ["F9"])
    g.shot(SHOT + "-division-f9")
    g.choose_in_finder(found)
    three_ways(root, "DIVISION", "바이어 팀 찾기", team)
    # the sales person: F9 moves on after a choice; an unmatched beginning stays, leaving takes a whole name
    three_ways(root, "담당자", "담당자 찾기", sales, stays=True)
    print("ok  buyer, team and sales person")


def yarn(root):
    g.step("KNTQ0950: the count asks for a yarn kind; then a kind, its mix ratio and its count by F9, Enter and leaving")
    g.box_right_of(root, "사종/혼합율")
    g.key("Tab")
    g.dismiss(root)
    g.box_right_of(root, "번수")
    g.typ("3")
    words = g.answer(root, "", expect="사종")
    print("ok  the count wants its kind:", words.strip()[:30])
    # a kind of the customer's styles with a mix ratio and more than one count
    kind, count, ratio = next(iter(g.sql(
        "SELECT A.YARN_GROUP_NAME, MIN(A.THICK), MIN(A.MIX_RATIO) FROM MK_YARN_CODE A JOIN MK_SYARN B ON A.YARN_CODE = B.YARN_CODE "
        "WHERE B.COM_CODE = ? AND A.MIX_RATIO IS NOT NULL GROUP BY A.YARN_GROUP_NAME HAVING COUNT(DISTINCT A.THICK) > 1 ORDER BY 1",
        TAKEN["customer"])))
    kind, count, ratio = kind.strip(), count.strip(), ratio.strip()
    three_ways(root, "사종/혼합율", "사종 찾기", kind)
    # the mix ratio's box, under the kind's without a label: where Tab from the kind goes
    g.right_of(root, "사종/혼합율", role="label")
    g.key("Tab")
    x, y, w, h = g.extents(g.focused(root))

    def ratio_box():
        g.clickxy(x + w // 2, y + h // 2)
        g.key("ctrl+a")
        g.key("BackSpace")

    three_ways(root, "", "혼합율 찾기", ratio, into=ratio_box)
    g.clickxy(x + w // 2, y + h // 2)
    g.check("the whole mix ratio taken", g.text_of(g.focused(root)).strip(), ratio)
    g.box_right_of(root, "번수")
    found = g.finder_by(root, "번수 찾기", ["F9"])
    g.shot(SHOT + "-count-f9")
    g.choose_in_finder(found)
    three_ways(root, "번수", "번수 찾기", count)
    print("ok  yarn kind", kind, "mix ratio", ratio, "and count", count)


def sample(root):
    code = TAKEN["customer"]
    rows = [r[0] for r in g.sql("SELECT SMP_NO FROM SMP_MAIN WHERE COM_CODE = ? ORDER BY SMP_NO", code)]
    # the short number: characters 3-4, 27 and 6-9 of the receipt's number
    short = [n[2:4] + "-" + n[26] + "-" + n[5:9] for n in rows]
    g.step(f"KNTQ0950: under 샘플 the customer's {len(rows)} sample receipts by F9, Enter on {short[0][:2]} and leaving")
    g.click(g.need(root, name="샘플", role="radio button", cells=False))
    g.settle()
    g.box_right_of(root, "접수번호")
    found = g.finder_by(root, "자료찾기", ["F9"])
    g.shot(SHOT + "-sample-f9")
    g.choose_in_finder(found)
    g.right_of(root, "접수번호", role="label")
    taken = g.text_of(g.focused(root)).strip()
    g.check("a short number of the customer's receipts", taken in short, True)
    g.box_right_of(root, "접수번호")
    g.typ(short[0][:2])
    g.cancel_finder(g.finder_by(root, "자료찾기", ["Return"]))
    g.right_of(root, "접수번호", role="label")
    g.check("the finder closed empty keeps the typed beginning", g.text_of(g.focused(root)).strip(), short[0][:2])
    g.box_right_of(root, "접수번호")
    g.typ(short[-1])
    g.key("Tab")
    g.no_finder(root)
    print("ok  sample receipt", taken)


if __name__ == "__main__":
    g.main([opened, customer_and_style, buyer_team_sales, yarn, sample])
