"""KNTI0218 as a clerk meets it: F5 on the empty screen gives the one missing-style message, asks
nothing and writes nothing; in the return lines a weight typed key by key ("20.5") and Enter on the
last line add one line with the cursor on its block name, Enter on the box count of the last line
adds none (the cursor on the new block name is seen on the screenshot). Screenshots of each step:

    tests/gui/run.sh build tests/gui/floor_return_entry.py
"""
import gui as g
import clerk_day as c


def return_grid(root):
    """The return-line grid (the one headed "BOX 중량(kg)") and its header of that column."""
    for grid in g.grids(root):
        try:
            columns = grid.queryTable().nColumns
            heads = [grid.getChildAtIndex(i) for i in range(min(grid.childCount, columns + 1))]
        except Exception:
            continue
        for h in heads:
            if h is not None and h.name == "BOX 중량(kg)" and g.is_showing(h):
                return grid, h
    raise g.Failed("no return-line grid")


def rows(grid):
    return grid.queryTable().nRows


def empty_save(root):
    g.step("KNTI0218: F5 on an empty return: the one missing-style message, no question, nothing written")
    c.open_screen(root, "원사관리", "현장원사 반입 등록")
    c.shown(root, "KNTI0218")
    before = g.one("SELECT COUNT(*) FROM MK_JANSA")
    g.key("F5")
    g.shot("KNTI0218-empty-save")
    g.answer(root, "확인", "스타일 번호를 입력후 다시 저장하여 주십시오.")
    g.settle()
    g.check("no question and no second message", g.boxes(root), [])
    g.check("nothing written", g.one("SELECT COUNT(*) FROM MK_JANSA"), before)


def enter_adds_one_line(root):
    g.step("KNTI0218: Enter on the last weight adds one return line, on its block name")
    grid, head = return_grid(root)
    g.check("one empty return line", rows(grid), 1)
    x, y = g.center(head)
    g.clickxy(x, y + 19)  # row 1's weight
    g.typ("20.5")
    g.key("Return")
    g.settle()
    g.shot("KNTI0218-enter-weight")
    g.check("one line added, not two", rows(grid), 2)
    # Enter on the box count of the last line adds nothing.
    bx, by = g.center(g.need(root, name="BOX수", role="table column header"))
    g.clickxy(bx, by + 38)
    g.typ("1")
    g.key("Return")
    g.settle()
    g.shot("KNTI0218-enter-count")
    g.check("Enter on the box count adds no line", rows(grid), 2)
    c.close_screen(root, "KNTI0218")


if __name__ == "__main__":
    g.main([empty_save, enter_adds_one_line])
