"""New rows typed as a clerk types them, under a virtual screen: on the fabric classification
(KNTI0005) a structure added with its grid's "행 추가" while the cursor stood in the groups grid,
its code "77" typed key by key, Tab, its name, Tab, the toolbar's Save with both questions answered:
the structure and its proposed first sub-structure are stored under "77", the group keeps its name.
Then the style page of KNTI0200: "행 추가" under the styles while the cursor stands in the
customer's name, a style number typed: it lands in the new row, not in the name.

    tests/gui/run.sh build tests/gui/new_rows_typed.py
"""
import gui as g


def cell(root, text):
    cells = [c for c in g.shown_cells(root) if (c.name or "").strip() == text]
    if not cells:
        raise g.Failed(f"no cell {text!r}")
    cells.sort(key=lambda c: (g.center(c)[1], g.center(c)[0]))
    return cells[0]


def add_buttons(root):
    """The grids' "행 추가" buttons shown, left to right."""
    found = [b for b in g.find_all(root, role="push button", showing=True) if (b.name or "") == "행 추가" and g.is_showing(b)]
    found.sort(key=lambda b: g.center(b)[0])
    return found


def fabric_classes(root):
    g.step("KNTI0005: a structure added under HTX00, 77 typed key by key, Tab, a name, Tab, saved")
    group = g.one("SELECT TG_NAME FROM MK_TEXTILE_GROUP WHERE TG_CODE = 'HTX00'")
    g.open_from_menu(root, "기초코드 관리", "원단분류 코드 등록", "KNTI0005")
    g.click(cell(root, "HTX00"))
    g.settle()
    g.click(cell(root, (group or "").strip()))  # the cursor in the group's name
    g.settle()
    buttons = add_buttons(root)
    if len(buttons) < 2:
        raise g.Failed(f"{len(buttons)} add buttons shown, three expected")
    g.click(buttons[1])  # the structures grid's, clicked with the mouse
    g.settle()
    g.typ("77", delay=120)
    g.key("Tab")
    g.typ("TESTNAME", delay=60)
    g.key("Tab")
    g.settle()
    g.shot("KNTI0005_typed")
    # The toolbar's Save (the panels' own buttons save one level each).
    g.press(next(b for b in g.find_all(root, role="push button", showing=True) if (b.name or "") == "저장" and g.is_showing(b)))
    g.answer(root, "확인", "저장하시겠습니까")  # the structures
    g.answer(root, "확인", "저장하시겠습니까")  # the sub-structures
    g.settle()
    g.check("the structure stored under its whole code",
            [tuple(x.strip() for x in r) for r in g.sql("SELECT TF_CODE, TF_NAME FROM MK_FORMATION WHERE TG_CODE = 'HTX00' "
                                                           "AND TF_CODE LIKE '7%'")],
            [("77", "TESTNAME")])
    g.check("the proposed sub-structure stored under it",
            [tuple(x.strip() for x in r) for r in g.sql("SELECT TF_CODE, TFS_CODE FROM MK_TEXTILE_FORMATION "
                                                           "WHERE TG_CODE = 'HTX00' AND TF_CODE LIKE '7%'")],
            [("77", "000")])
    g.check("the group keeps its name", (g.one("SELECT TG_NAME FROM MK_TEXTILE_GROUP WHERE TG_CODE = 'HTX00'") or "").strip(),
            (group or "").strip())
    g.shot("KNTI0005_saved")
    g.press(g.toolbar_button(root, "종료"))
    g.screen_gone(root, "KNTI0005")


def style_row(root):
    g.step("KNTI0200 style page: 행 추가 with the cursor in the customer's name, a style number typed")
    g.open_from_menu(root, "오더관리", "본작업 작업지시서 등록", "KNTI0200")
    g.press(g.need(root, name="S/# 등록", cells=False))
    g.settle()
    g.press(g.toolbar_button(root, "조회"))
    g.settle()
    g.right_of(root, "거래처명", dx=100)  # the cursor in the customer's name
    g.settle()
    g.click(add_buttons(root)[0])  # clicked with the mouse, as a clerk does
    g.settle()
    g.typ("H7-TEST01", delay=80)
    g.key("Tab")
    g.settle()
    g.shot("KNTI0200_style_row_typed")
    g.check("the style number typed into the new row", "H7-TEST01" in [(c.name or "").strip() for c in g.shown_cells(root)], True)
    texts = [(b.name or "") for b in g.find_all(root, role="text", showing=True)]
    g.check("nothing typed into a box", any("H7-TEST01" in t for t in texts), False)


if __name__ == "__main__":
    g.main([fabric_classes, style_row])
