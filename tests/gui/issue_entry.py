"""The yarn issue and its correction as a clerk meets them. KNTI0211: a department chosen, then a
style typed: the need, stock and box grids show the style's order, the one the day-order list
highlights, not the department's first order of another style; the receiver chosen with Enter in its
finder (an employee of no floor team, which the finder offers for a department without one) stays
when 투입지시 is pressed: no second finder, the save's own refusal. KNTI0221: F5 on the reset grid
tells its blank box count and asks nothing. KNTI0710: a click into the number box showing "0" and
"25" typed read 25, not 250. Screenshots of each step:

    tests/gui/run.sh build tests/gui/issue_entry.py
"""
import gui as g
import clerk_day as c

FLOOR_TEAMS = ("3011", "3012", "3013", "3021", "3022", "3023", "3031")


def box_right_of(root, caption, nth=0):
    """The text box on the row of the label `caption`, the nth right of it."""
    lx, ly, lw, lh = g.extents(g.label(root, caption))
    boxes = [b for b in g.find_all(root, role="text", showing=True)
             if g.is_showing(b) and abs(g.center(b)[1] - (ly + lh // 2)) < 8 and g.center(b)[0] > lx + lw]
    boxes.sort(key=lambda b: g.center(b)[0])
    if len(boxes) <= nth:
        raise g.Failed(f"no box {nth} right of {caption!r}")
    return boxes[nth]


def shows(root, style):
    """Whether a grid shows the style number (the day-order grid keeps its own out of sight; the
    combination grid shows it in its fabric's name)."""
    return any(style in (cl.name or "") for cl in g.shown_cells(root))


def department_then_style(root):
    day = g.today().strftime("%Y/%m/%d")
    first, other = g.sql(
        "SELECT J.STYLE_NO FROM MK_DAY_ORDER O JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE "
        "JOIN MK_JSTYLE J ON J.PO_NO = O.PO_NO AND J.COM_CODE = O.COM_CODE "
        "WHERE O.ORDER_DATE = ? AND M.FT_CODE = '10' AND O.COM_CODE = '0002' AND J.IS_OVER = 'N' "
        "GROUP BY M.MACH_NAME, J.STYLE_NO ORDER BY CAST(M.MACH_NAME AS INTEGER)", day)[:2]
    first, other = first[0], other[0]
    g.step(f"KNTI0211: 편직1과, then the style {other}: the grids show {other}'s order, not {first}'s")
    c.open_screen(root, "원사관리", "원사 투입 등록")
    c.shown(root, "KNTI0211")
    dept = g.center(g.need(root, name="생 산 과"))
    for k in ("Down", "Up"):  # 편직2과, then 편직1과
        g.clickxy(dept[0] + 140, dept[1])
        g.key(k)
        g.key("Return")
        while g.boxes(root):  # the demo issued more than the instruction
            shown_now = g.boxes(root)
            g.key("Return")
            g.wait_until(lambda: g.boxes(root) != shown_now, 5)
    g.settle()
    g.check(f"the department's first order, {first}, shown", shows(root, first), True)
    g.click(box_right_of(root, "STYLE NO"))
    g.typ(other)
    g.key("Return")
    while g.boxes(root):
        shown_now = g.boxes(root)
        g.key("Return")
        g.wait_until(lambda: g.boxes(root) != shown_now, 5)
    g.settle()
    g.shot("KNTI0211-style-after-department")
    g.check(f"{other}'s order shown", shows(root, other), True)
    g.check(f"no row of {first} left", shows(root, first), False)


def receiver_chosen_with_enter(root):
    g.step("KNTI0211: a receiver taken with Enter in its finder stays when 투입지시 is pressed")
    g.click(box_right_of(root, "인 수 인", 1))
    g.key("F9")
    found = c.finder(root, "the receiver's finder")
    c.take(root, found)
    code = g.text_of(box_right_of(root, "인 수 인")).strip()
    team = g.one("SELECT TEAM_CODE FROM TCFUSER WHERE EMP_CODE = ?", code)
    g.check(f"the first employee offered ({code}) is of no floor team", team in FLOOR_TEAMS, False)
    g.click(box_right_of(root, "송장번호", 2))
    g.typ("77")
    g.press(g.need(root, name="투 입 지 시", role="push button"))
    g.shot("KNTI0211-receiver-kept")
    g.answer(root, "확인", "투입할 원사를 선택하지 않았습니다.")
    g.no_finder(root)
    g.check("the receiver's code kept", g.text_of(box_right_of(root, "인 수 인")).strip(), code)
    c.close_screen(root, "KNTI0211")


def correction_blank_save(root):
    g.step("KNTI0221: F5 on the reset grid tells the blank box count and asks nothing")
    c.open_screen(root, "원사관리", "원사 투입 수정.취소 등록")
    c.shown(root, "KNTI0221")
    g.key("F5")
    g.shot("KNTI0221-blank-save")
    g.answer(root, "확인", "박스수가 0보다 작을 수 없습니다.")
    g.settle()
    g.check("no question after it", g.boxes(root), [])
    c.close_screen(root, "KNTI0221")


def number_box_click(root):
    g.step("KNTI0710: a click into the rate box showing 0 selects it: 25 typed reads 25")
    c.open_screen(root, "입금관리", "부가세 관리 등록")
    c.shown(root, "KNTI0710")
    rate = box_right_of(root, "부가세율")
    g.check("the box shows 0", g.text_of(rate).strip(), "0")
    x, y, w, h = g.extents(rate)
    g.clickxy(x + w - 4, y + h // 2)  # right of the digit, where the cursor would land
    g.typ("25")
    g.key("Tab")
    g.settle()
    g.shot("KNTI0710-rate-typed")
    g.check("the rate typed over the 0", g.text_of(box_right_of(root, "부가세율")).strip(), "25")
    c.close_screen(root, "KNTI0710")


if __name__ == "__main__":
    g.main([department_then_style, receiver_chosen_with_enter, correction_blank_save, number_box_click])
