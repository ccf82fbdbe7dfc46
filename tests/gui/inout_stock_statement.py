"""The printed in/out/stock statement of KNTQ0950 (원사원단 입출고 및 재고 내역서, neither "Excel" nor
"실물") under a virtual screen, on the demo, as a new user meets it: "사종별" pressed in the month form
with its level list left blank (the daily question answered Yes, then told to use the list beside
"세부", the grouping list sent to "S/#세부", nothing shown); level "사종" (told that "현황" and "세부"
are the standard, both ticked), shown and saved as PDF; "업체별" on "거래처" with both (told "세부"
is dropped), the status shown; on "업체" with "세부" and no customer (told "세부" is dropped, then
refused for the customer); "영업팀별" on "팀" with both ticked (the three boxes met, the list back
on "S/#세부", both unticked), shown and saved. Each report shown is logged once. In either work
language (KNT_GUI_LANG=1: Vietnamese menus):

    tests/gui/run.sh build tests/gui/inout_stock_statement.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/inout_stock_statement.py
"""

import pyatspi

import gui as g
import panel_steps as steps

VI = g.VIETNAMESE
MENU = "QL thu chi" if VI else "수불관리"
ENTRY = "In tinh hinh quyet toan thu chi" if VI else "수불 진행현황 출력물 버튼"
SHOT = "KNTQ0950-vi" if VI else "KNTQ0950"
STOCK = "원사원단 입출고 및 재고 내역서"
LEVELS = ("거래처", "업체", "사업본부", "사업부", "팀", "S/#세부")
YARN_LEVELS = ("", "거래처", "업체", "사종", "번수", "구분", "COLOR", "S/#")

SHOWN = []
LOG = {}


_ROW = []  # the statement's button as last found


def row(root):
    # The button stays one node while the panel is open: asked whether it still shows under its
    # caption before a walk over the panel (hundreds of controls) looks for it again.
    if _ROW and g.is_showing(_ROW[0]) and (_ROW[0].name or "").strip() == STOCK:
        return _ROW[0]
    for n in g.find_all(root, role="push button", cells=False, showing=True):
        if (n.name or "").strip() == STOCK and g.is_showing(n):
            _ROW[:] = [n]
            return n
    raise g.Failed(f"no button {STOCK!r}")


def beside(root, name, role):
    """The control `name` on the statement's row, right of its button."""
    return steps.beside(root, row(root), name, role)


def ticked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def tick(root, name, on):
    box = beside(root, name, "check box")
    if ticked(box) != on:
        g.click(box)
        g.settle()
    return box


def ticks(root):
    return ticked(beside(root, "현황", "check box")), ticked(beside(root, "세부", "check box"))


def grouping(root, name):
    node = beside(root, name, "radio button")
    if not ticked(node):
        g.click(node)
        g.settle()


def level_list(root):
    """The grouping list (its own band, showing one of the levels)."""
    return g.wait_until(lambda: next((c for c in g.find_all(root, role="combo box", cells=False, showing=True)
                                      if g.is_showing(c) and (c.name or "").strip() in LEVELS), None), 10,
                        what="the grouping list")


def yarn_list(root):
    """The yarn-kind level list: the combo box on the statement's row."""
    b = row(root)
    bx, by, bw, bh = g.extents(b)
    for c in g.find_all(root, role="combo box", cells=False, showing=True):
        x, y, w, h = g.extents(c)
        if g.is_showing(c) and x > bx and abs((y + h // 2) - (by + bh // 2)) < bh:
            return c
    raise g.Failed("no yarn-kind level list on the statement's row")


def choose(node, index):
    """Entry `index` of a list box, as a clerk chooses it: opened, Home, Down to it, Enter."""
    g.click(node)
    g.settle()
    g.key("Home")
    for _ in range(index):
        g.key("Down")
    g.key("Return")
    g.settle()


def date_text(root):
    """The date box's text, read where it stands (right of its caption) without touching it."""
    return steps.box_text(root, "조회일자", ("text", "entry", "spin button", "date editor"))


def told(root, expect):
    words = g.answer(root, "", expect=expect)
    print("ok  told:", " ".join(words.split())[:50])


def shown(root, report, pdf=True):
    """The viewer of `report` waited for, photographed, saved as PDF (`pdf`) and closed."""
    steps.report_shown(root, SHOT, report, SHOWN, pdf)


def opened(root):
    g.step("KNTQ0950: opened from the 수불관리 menu in the month form")
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0950")
    LOG["before"] = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.check("the month form", len(date_text(root)), 7)
    g.dismiss(root)


def blank_level(root):
    g.step(f"KNTQ0950: {STOCK} by 사종별 with its level list blank in the month form: a day asked, told, the list to S/#세부, nothing shown")
    choose(level_list(root), 0)
    grouping(root, "사종별")
    g.check("the level list blank", (yarn_list(root).name or "").strip(), "")
    before = ticks(root)
    month = date_text(root)
    g.press(row(root))
    # the period first: a day asked for, Yes turning the month into its last day
    g.answer(root, "예", expect="일자별 조회만 가능한 항목입니다")
    told(root, "'사종별'의 선택 구분자는 '세부' 선택 옆의 구분자를 이용 하시기 바랍니다")
    g.dismiss(root)
    g.check("the grouping list on S/#세부", (level_list(root).name or "").strip(), "S/#세부")
    g.check("현황 and 세부 untouched", ticks(root), before)
    day = date_text(root)
    g.check("the last day of the month", (day[:7], len(day)), (month, 10))
    if g.viewer_button(root, timeout=1) is not None:
        raise g.Failed("a report opened")


def yarn_kind(root):
    g.step(f"KNTQ0950: {STOCK} by 사종별 at 사종: 현황 and 세부 ticked, shown")
    tick(root, "현황", False)
    tick(root, "세부", False)
    choose(yarn_list(root), YARN_LEVELS.index("사종"))
    g.press(row(root))
    told(root, "'사종별' 선택시 '현황'은 기본 조건 입니다")
    told(root, "'사종별' 선택시 '세부'는 기본 조건 입니다")
    shown(root, "KNTQ08HV_4_COM_DET_NEW_SJ_DET_02")
    g.check("both ticked after the boxes", ticks(root), (True, True))


def sales_team(root):
    g.step(f"KNTQ0950: {STOCK} by 영업팀별 on 팀 with 현황 and 세부: three boxes, S/#세부, both unticked, shown")
    choose(level_list(root), LEVELS.index("팀"))
    grouping(root, "영업팀별")
    tick(root, "현황", True)
    tick(root, "세부", True)
    g.press(row(root))
    told(root, "'영업팀별' 선택시 기본 조건은 'S/#세부' 입니다")
    told(root, "'영업팀별' 선택시 '현황'은 기본 조건이 아닙니다")
    told(root, "'영업팀별' 선택시 '세부'는 기본 조건이 아닙니다")
    shown(root, "KNTQ08HV_5_DEPT_NEW")
    g.check("the grouping list on S/#세부", (level_list(root).name or "").strip(), "S/#세부")
    g.check("both unticked", ticks(root), (False, False))


def company(root):
    g.step(f"KNTQ0950: {STOCK} by 업체별 on 거래처 with 현황 and 세부: 세부 dropped, the status shown")
    grouping(root, "업체별")
    choose(level_list(root), LEVELS.index("거래처"))
    tick(root, "현황", True)
    tick(root, "세부", True)
    g.press(row(root))
    told(root, "'거래처' 선택시 '세부'는 기본 조건이 아닙니다")
    shown(root, "KNTQ08HV_4_NEW_01", pdf=False)
    g.check("현황 kept, 세부 unticked", ticks(root), (True, False))

    g.step(f"KNTQ0950: {STOCK} by 업체별 on 업체 with 세부 and no customer: 세부 dropped, then refused")
    choose(level_list(root), LEVELS.index("업체"))
    tick(root, "세부", True)
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.press(row(root))
    told(root, "'업체' 선택시 '세부'는 기본 조건이 아닙니다")
    told(root, "거래처를 선택하십시오")
    g.dismiss(root)
    g.check("세부 unticked", ticks(root)[1], False)
    g.check("nothing logged", g.one("SELECT COUNT(*) FROM MK_PRT_USE"), before)


def logged(root):
    g.check("each report shown logged once", g.one("SELECT COUNT(*) FROM MK_PRT_USE") - LOG["before"], len(SHOWN))
    print("ok  shown:", ", ".join(SHOWN))


if __name__ == "__main__":
    g.main([opened, blank_level, yarn_kind, company, sales_team, logged])
