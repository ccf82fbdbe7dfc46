"""A key typed while a query runs is handled after it, under a virtual screen on the demo: on
KNTQ0107_3 the query's question answered and the close key typed as soon as the question is gone,
while the query runs under its wait box; the screen closes once the query is done (the wait box
took the key and lost it, and the screen stayed open). Twice over, the screen opened again.

    tests/gui/run.sh build tests/gui/typed_during_query.py
"""

import gui as g

TOP = "원사관리"
SCREEN = "KNTQ0107_3"
ENTRY = "일 (S/#) 원사투입 소요량 통보일지 조회"


def close_while_querying(root):
    for turn in (1, 2):
        g.step(f"{SCREEN}: queried, the close key typed while the query runs ({turn})")
        g.open_from_menu(root, TOP, ENTRY, SCREEN)
        g.key("F2")
        shown, yes, words = g.box(root, None, 10, "")
        print("ok  asked:", words.strip()[:40])
        g.press_only(yes)
        g.wait_until(lambda: not g.is_showing(shown), 10, what="the question to close")
        g.xdo("key", "--clearmodifiers", "alt+x")
        g.dismiss(root, "")
        g.check("closed after the query", g.screen_gone(root, SCREEN), True)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([close_while_querying])
