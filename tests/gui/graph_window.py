"""The graph window of a query list, as a clerk uses it, under a virtual screen: on the daily style
requirement log (KNTQ0107) listed, the navigator's graph button opens the window in front with the
keys, so a Tab pressed at once moves among the window's own controls, not the screen's behind it;
closed and opened again from the navigator, it takes the keys again.

    tests/gui/run.sh build tests/gui/graph_window.py
"""
import gui as g
import style_requirement_log as log
from requirement_logs import nav_button


def inside(window, focus):
    if focus is None:
        return False
    x, y, w, h = g.extents(window)
    return x <= focus[1] < x + w and y <= focus[2] < y + h


def graph(root):
    g.step("KNTQ0107 listed on the demo's last shipping day")
    menu = g.need(root, name=log.FABRIC, cells=False)
    g.press(g.find(menu, name=log.ENTRY, timeout=5, showing=False))
    if not g.screen_in_front(root, log.SCREEN):
        raise g.Failed(f"{log.SCREEN} is not in front")
    today = g.today().strftime("%Y/%m/%d")
    log.type_day(root, g.one("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT WHERE CHULHA_DATE <= ?", today))
    log.query(root, "graph-rows", 1)  # every data: yes

    for opening in ("first", "second"):
        g.step(f"the graph opened from the navigator ({opening} time): the window holds the keys")
        shown = g.windows(root)
        g.clickxy(*g.center(nav_button(root, "그래프 보기")))
        w = log.new_window(root, shown, "the graph window")
        g.wait_until(lambda: g.active(w), 10, what="the graph window active")
        # the chart holds the keys without naming itself on the bus: Tab on to a control that does
        focus = None
        for _ in range(4):
            g.key("Tab")
            g.settle()
            focus = g.keyboard_focus(root)
            if focus is not None:
                break
        g.check("Tab moves within the graph window", inside(w, focus), True)
        g.shot("graph-window-" + opening)
        g.press(g.find(w, name="닫기", role="push button", timeout=3))
        g.wait_until(lambda: w not in g.windows(root), 10, what="the graph window closed")
    if not g.screen_in_front(root, log.SCREEN):
        raise g.Failed(f"{log.SCREEN} is not in front after the graph")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([graph])
