"""The find box of a query list, as a clerk uses it, under a virtual screen: on the pre-order query
(KNTQ0108) listed, the navigator's find button opens the box in front with the keys in its search
box, so a text typed at once and Enter finds the first hit to the right of the current cell (the
buyer column); a text found nowhere says so; the find button pressed again closes the box.

    tests/gui/run.sh build tests/gui/find_box.py
"""
import gui as g


def find_window(root):
    return next((w for w in g.windows(root) if (w.name or "").strip() == "FindBox..."), None)


def find_box_words(root):
    return next((words for title, words in g.boxes(root) if (title or "").strip() == "FindBox..."), None)


root = g.app()
g.step("KNTQ0108 listed, the find box opened from the navigator")
g.open_from_menu(root, "오더관리", "예비 오더 조회", "KNTQ0108")
g.press(g.toolbar_button(root, "조회"))
g.settle()
g.dismiss(root, "확인")
found = [b for b in g.find_all(root, role="push button", showing=True) if (b.name or "") == "찾기" and g.is_showing(b)]
found.sort(key=lambda b: -g.center(b)[0])  # the navigator's, right of the toolbar's
nav_find = g.center(found[0])
g.clickxy(*nav_find)
g.settle()
g.check("the find box is open", find_window(root) is not None, True)
g.check("it stands on the current cell", "상담일" in (find_box_words(root) or ""), True)

g.step("a buyer typed at once and Enter: the hit to the right of the current cell")
g.key("ctrl+a")
g.typ("NIKE", delay=60)
g.key("Return")
g.settle()
g.shot("find_box_hit")
g.check("the box names the buyer column of the hit", "BUYER" in (find_box_words(root) or ""), True)

g.step("a text found nowhere")
g.key("ctrl+a")
g.typ("ZZZNOPE", delay=60)
g.key("Return")
g.answer(root, "확인", "지정한 문자열을 찾을 수 없습니다.")

g.step("the find button again closes the box")
g.clickxy(*nav_find)
g.settle()
g.check("the find box is closed", find_window(root), None)
g.press(g.toolbar_button(root, "종료"))
g.screen_gone(root, "KNTQ0108")
