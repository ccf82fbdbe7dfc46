"""The condition look-ups of KNTQ0950 under a virtual screen, on the demo, as a new user would use
them: opened from the 수불관리 menu; the customer by F9, by Enter on the beginning of its name and
by leaving the box with the whole name (taken without a finder, its headquarters listed and one
chosen); in the monthly view the style finder over that customer's moved styles, a style chosen
and photographed with the customer and headquarters; the buyer, its team and the sales person the
same three ways; the count refused before a yarn kind, then the yarn kind and a count (the sample
boxes are shown only to the panel's default-conditions users, not to a new one). In either work language (KNT_GUI_LANG=1: Vietnamese menus):

    tests/gui/run.sh build tests/gui/inout_panel_lookups.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/inout_panel_lookups.py
"""
import gui as g

VI = g.VIETNAMESE
MENU = "QL thu chi" if VI else "수불관리"
ENTRY = "In tinh hinh quyet toan thu chi" if VI else "수불 진행현황 출력물 버튼"
SHOT = "KNTQ0950-vi" if VI else "KNTQ0950"


def box_right_of(root, caption, dx=40):
    """Clicks the box right of the caption and clears it."""
    lab = g.need(root, name=caption, role="label")
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)
    g.key("ctrl+a")
    g.key("BackSpace")


def finder_by(root, what, keys):
    for k in keys:
        g.key(k)
    found = g.dialog(root, what=f"the finder {what!r}")
    g.check(f"the finder titled {what!r}", what in (found.name or ""), True)
    return found


def cancel(found):
    g.key("Escape")
    g.closed(found, what="the finder")


def choose(found):
    g.key("Return")
    g.closed(found, what="the finder")


def no_finder(root):
    g.settle()
    g.check("no finder opened", [w for w in g.windows(root) if "찾기" in (w.name or "")], [])


def ascii_one(query, *args):
    """The first value of `query` a keyboard types without an input method."""
    for row in g.sql(query, *args):
        v = (row[0] or "").strip()
        if v and all(32 <= ord(c) < 127 for c in v) and "'" not in v:
            return v
    return None


def three_ways(root, caption, title, name, enter_title=None):
    """F9 (a row chosen), Enter on the beginning of `name` (closed empty) and leaving with it whole."""
    box_right_of(root, caption)
    choose(finder_by(root, title, ["F9"]))
    box_right_of(root, caption)
    g.typ(name[:1])
    cancel(finder_by(root, enter_title or title, ["Return"]))
    box_right_of(root, caption)
    g.typ(name)
    g.key("Tab")
    no_finder(root)


def opened(root):
    g.step("KNTQ0950: opened from the 수불관리 menu")
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0950")
    g.shot(SHOT + "-open")


def customer_and_style(root):
    # a selling customer with the most headquarters, its name plain letters and its own
    rows = g.sql("SELECT RTRIM(C.SNAME), C.CODE FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                 "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' AND C.SNAME NOT IN "
                 "(SELECT SNAME FROM TSL15 GROUP BY SNAME HAVING COUNT(*) > 1) "
                 "GROUP BY C.SNAME, C.CODE ORDER BY COUNT(*) DESC, 2")
    name, code = next((n, c) for n, c in rows if all(32 <= ord(x) < 127 for x in n) and "'" not in n)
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
    box_right_of(root, "STYLE NO")
    found = finder_by(root, "STYLE 코드 찾기", ["F9"])
    g.shot(SHOT + "-style-f9")
    choose(found)
    g.settle()
    style = str(g.one("SELECT MIN(STYLE_NO) FROM MK_JSTYLE WHERE COM_CODE = ?", code) or "").strip()
    g.check("the headquarters kept", bool(g.find(root, name=first, timeout=0, cells=False)), True)
    g.shot(SHOT + "-customer-style")
    # Enter on a part of a style number none has whole: the finder of the numbers holding it
    box_right_of(root, "STYLE NO")
    g.typ(style[1:3] if len(style) > 3 else style)
    cancel(finder_by(root, "STYLE 코드 찾기", ["Return"]))
    print("ok  style finders")


def buyer_team_sales(root):
    buyer = ascii_one("SELECT BUY_NAME FROM MK_BUYER B WHERE EXISTS (SELECT 1 FROM MK_DIVISION D WHERE D.BUY_CODE = B.BUY_CODE) "
                      "ORDER BY BUY_CODE")
    g.step(f"KNTQ0950: the buyer {buyer}, its team and the sales person")
    three_ways(root, "바이어", "바이어 찾기", buyer)
    box_right_of(root, "DIVISION")
    found = finder_by(root, "바이어 팀 찾기", ["F9"])
    g.shot(SHOT + "-division-f9")
    choose(found)
    # the sales person: F9 moves on after a choice; Enter in an empty box lists every one of them
    box_right_of(root, "담당자")
    choose(finder_by(root, "담당자 찾기", ["F9"]))
    box_right_of(root, "담당자")
    cancel(finder_by(root, "담당자 찾기", ["Return"]))
    print("ok  buyer, team and sales person")


def yarn(root):
    g.step("KNTQ0950: the count asks for a yarn kind; then a kind and its count")
    box_right_of(root, "사종/혼합율")
    g.key("Tab")
    g.dismiss(root)
    box_right_of(root, "번수")
    g.typ("3")
    words = g.answer(root, "", expect="사종")
    print("ok  the count wants its kind:", words.strip()[:30])
    box_right_of(root, "사종/혼합율")
    choose(finder_by(root, "사종 찾기", ["F9"]))
    box_right_of(root, "번수")
    found = finder_by(root, "번수 찾기", ["F9"])
    g.shot(SHOT + "-count-f9")
    choose(found)
    print("ok  yarn kind and count")


if __name__ == "__main__":
    g.main([opened, customer_and_style, buyer_team_sales, yarn])
