"""KNTQ0930's work schedule button under a virtual screen: the kind chosen in its list as a clerk
does; "오더량.생산량 잔량현황" without an item group refused (its box alone, nothing logged); then the
day's schedule, the balance with the first item group, the daily order progress, the daily stop
times, the daily R.P.M and the daily production and unit-price adjustment previewed and
photographed. In either work language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/schedule_reports.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/schedule_reports.py
"""
import gui as g
from order_level_reports import choose
from production_control_report import combo_after, logged, opened

VI = g.VIETNAMESE
SHOT = "KNTQ0930-schedule-vi" if VI else "KNTQ0930-schedule"
# the kinds the drive prints, by their place in the list, with the report each opens on the defaults
KINDS = [(0, "일 작업 스케쥴", "KNTQ0301_SCHEDULE"), (1, "오더량.생산량 잔량현황", "KNTQ08C4_21_2"),
         (2, "오더 진행스케쥴(일별)", "KNTQ0301_SCHEDULE_1"), (6, "정비 및 정지시간(일별)", "KNTQ0301_SCHEDULE_7"),
         (12, "가동 R.P.M 및 절중량(일별)", "KNTQ0301_SCHEDULE_15"), (21, "생산량 및 단가 조정(일별)", "KNTQ0301_SCHEDULE_19")]
NAMES = {name for _, name, _ in KINDS}


def kind_list(root):
    """The kind list: the list box showing one of the kinds."""
    return g.wait_until(lambda: next((c for c in g.find_all(root, role="combo box", cells=False, showing=True)
                                      if g.is_showing(c) and (c.name or "").strip() in NAMES), None), 10,
                        what="the schedule kind list")


def button(root):
    """The schedule button: the push button ending where the kind list starts, on its row."""
    lx, ly, lw, lh = g.extents(kind_list(root))
    best = None
    for b in g.find_all(root, role="push button", cells=False, showing=True):
        if not g.is_showing(b):
            continue
        x, y, w, h = g.extents(b)
        if y <= ly + lh // 2 <= y + h and x + w <= lx + 2 and (best is None or x > g.extents(best)[0]):
            best = b
    if best is None:
        raise g.Failed("no button left of the kind list")
    return best


def kind(root, index, name):
    choose(root, lambda: g.click(kind_list(root)), index)
    g.check(f"kind {index}", (kind_list(root).name or "").strip(), name)


def refused(root):
    g.step("KNTQ0930: 오더량.생산량 잔량현황 without an item group refused, nothing logged")
    kind(root, 1, KINDS[1][1])
    before = logged()
    g.press(button(root))
    words = g.answer(root, "", expect="품목구분을 선택하여주십시오")
    print("ok  refused:", (words or "").strip()[:40])
    g.settle()
    if g.boxes(root):
        raise g.Failed(f"a box after the refusal: {g.boxes(root)}")
    g.check("nothing logged", logged(), before)


def previewed(root):
    for index, name, report in KINDS:
        g.step(f"KNTQ0930: {name} previewed ({report})")
        kind(root, index, name)
        if index == 1:
            choose(root, lambda: g.click(combo_after(root, "품목")), 1)
        g.press(button(root))
        pages = g.report_viewer(root, f"{SHOT}-{report}", timeout=60)
        g.dismiss(root)
        print("ok  in the viewer:", pages)


if __name__ == "__main__":
    g.main([opened, refused, previewed])
