"""KNTI0229_1 under a virtual screen, over the demo and its subsidiary stand-in (KNT_GUI_SCM=1, the
direct connection on the stand-in's file): the focus starts in the style box, a style found by a
partial number, the full load of a style the demo left unmapped, a mapped style typed whole and a
screenshot of each of its four tabs, and closing. In either work language (KNT_GUI_LANG=1: the Vietnamese menu)."""
import os
import time

import gui as g

VI = os.environ.get("KNT_GUI_LANG", "0") == "1"
ENTRY = "Quan ly don hang tong hop SCM cua Haesol vina" if VI else "해솔비나 SCM 통합 오더관리"
SHOT = "KNTI0229_1-vi" if VI else "KNTI0229_1"
TABS = ["1. 오더현황", "2. 작지현황", "3. 콤보현황", "4. 원사현황"]


def open_screen(root):
    m = g.need(root, name="EDI")
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    g.press(e)
    if g.find(root, name="KNTI0229_1", role="label", timeout=15) is None:
        raise g.Failed("KNTI0229_1 is not in front")


def style_box(root):
    """The text box right of the caption "STYLE NO"."""
    lx, ly, lw, lh = g.extents(g.need(root, name="STYLE NO", role="label"))
    best = None
    for n in g.find_all(root, role="text"):
        try:
            x, y, w, h = g.extents(n)
        except Exception:
            continue
        if g.is_showing(n) and x >= lx + lw - 5 and abs(y - ly) < 20 and (best is None or x < g.extents(best)[0]):
            best = n
    if best is None:
        raise g.Failed("no style box")
    return best


def run(root):
    g.step("KNTI0229_1: opened on the subsidiary; the focus in the style box")
    open_screen(root)
    time.sleep(1.5)
    # What is typed first lands in the style box.
    g.typ("Q")
    time.sleep(0.5)
    g.check("the style box has the focus", g.text_of(style_box(root)), "Q")
    g.key("BackSpace")
    g.shot(SHOT + "-opened")

    g.step("KNTI0229_1: a style found by the beginning of its number")
    style = g.one("SELECT MIN(STYLE_NO) FROM MK_JSTYLE WHERE COM_CODE = '0003' AND IFNULL(PONO, '') = '' AND STYLE_NO NOT LIKE '샘플%'")
    g.typ(style[:-1])
    g.key("Return")
    time.sleep(1.5)
    finder = g.find(root, contains="STYLE 코드 찾기", timeout=5)
    g.check("the finder opened", finder is not None, True)
    g.shot(SHOT + "-finder")
    g.key("Return")
    time.sleep(1)
    g.check("the style chosen", g.text_of(style_box(root)), style)

    g.step("KNTI0229_1: the full load of the unmapped style")
    g.key("F2")
    time.sleep(3)
    for b in g.boxes(root):
        raise g.Failed(f"unexpected box {b}")
    g.shot(SHOT + "-unmapped")

    g.step("KNTI0229_1: a mapped style typed whole, loaded, each tab shown")
    mapped = g.one("SELECT MAX(STYLE_NO) FROM MK_JSTYLE WHERE COM_CODE = '0003' AND IFNULL(PONO, '') <> '' AND IS_OVER = 'N' "
                   "AND STYLE_NO NOT LIKE '샘플%'")
    box = style_box(root)
    g.click(box)
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(mapped)
    g.key("Return")
    time.sleep(1)
    g.check("no finder for a whole number", g.find(root, contains="STYLE 코드 찾기", timeout=1), None)
    g.key("F2")
    time.sleep(3)
    for b in g.boxes(root):
        raise g.Failed(f"unexpected box {b}")
    g.shot(f"{SHOT}-tab1")
    for i, caption in enumerate(TABS[1:], start=1):
        t = g.find(root, name=caption, role="page tab", timeout=5)
        if t is None:
            raise g.Failed(f"no tab {caption}")
        g.click(t)
        time.sleep(1)
        g.shot(f"{SHOT}-tab{i + 1}")
    g.key("alt+x")
    time.sleep(1)


if __name__ == "__main__":
    g.main([run])
