"""KNTI0200, worksheet page: Enter in the structure's name box opens the structure finder (every
structure of the fabric group when the name is empty). Closed without a choice, the focus stays in
the emptied name box; a choice moves it on once, to the sub-structure's code box: the Enter that
opened the finder moves it no further.

    tests/gui/run.sh build tests/gui/class_name_enter.py
"""
import gui as g


def focus_between(root, left_caption, right_caption, after_code):
    """Fails unless the focus is on the row of `left_caption`, right of it and left of
    `right_caption`; past the code box (the name box) when `after_code`, else in the code box of
    `right_caption`'s pair."""
    # The box that takes a letter typed is the one with the focus.
    g.typ("7")
    g.settle()
    boxes = [b for b in g.find_all(root, role="text", showing=True) if g.text_of(b).strip() == "7"]
    g.key("BackSpace")
    g.settle()
    if len(boxes) != 1:
        raise g.Failed(f"the letter typed landed in {len(boxes)} boxes")
    x, y, w, h = g.extents(boxes[0])
    lx, ly, lw, lh = g.extents(g.label(root, left_caption))
    rx, ry, rw, rh = g.extents(g.label(root, right_caption))
    if after_code:
        ok = lx + lw + 30 < x and x + w <= rx and y <= ly + lh // 2 <= y + h
    else:
        ok = rx + rw - 2 <= x < rx + rw + 30 and y <= ry + rh // 2 <= y + h
    if not ok:
        raise g.Failed(f"the focus at {(x, y, w, h)} is not where it belongs")


def open_page(root):
    g.open_from_menu(root, "오더관리", "본작업 작업지시서 등록", "KNTI0200")
    g.press(g.need(root, name="원단분류.침수.폭.콤보.LOSS율. 원사비율 등록", cells=False))
    g.settle()
    g.right_of(root, "원단분류", dx=100)
    g.settle()
    for k in ("Down", "Down", "Return"):
        g.key(k)
        g.settle()


def enter_in_name(root):
    open_page(root)
    for label, finder_key, after_code in (("closed without a choice", "Escape", True), ("a structure chosen", "Return", False)):
        g.step(f"Enter in the empty structure name, the finder {label}")
        g.right_of(root, "조직분류", dx=250)
        g.settle()
        g.key("ctrl+a")
        g.key("BackSpace")
        g.key("Return")
        g.settle()
        g.key(finder_key)
        g.settle()
        g.shot("KNTI0200_class_name_" + finder_key.lower())
        focus_between(root, "조직분류", "조직소분류", after_code)


if __name__ == "__main__":
    g.main([enter_in_name])
