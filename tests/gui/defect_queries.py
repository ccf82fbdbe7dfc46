"""The two defect queries under a virtual screen: KNTQ0510 opened from the fabric menu, Tab through
its conditions, a bad date refused where typed, a month of the demo grouped by customer and its
report shown in the viewer; KNTQ0502 opened, Tab through its conditions, the month queried.
Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/defect_queries.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/defect_queries.py
"""
import datetime

import gui as g

right_of = g.right_of

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL vai" if VIETNAMESE else "원단관리"
today = g.today()
last = today.replace(day=1) - datetime.timedelta(days=1)
FIRST, LAST = last.replace(day=1).strftime("%Y/%m/%d"), last.strftime("%Y/%m/%d")


def open_screen(root, entry, screen):
    m = g.need(root, name=TOP, cells=False)
    e = g.find(m, name=entry, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {entry!r}")
    g.press(e)
    if not g.screen_in_front(root, screen):
        raise g.Failed(f"{screen} is not in front")


def type_date(root, caption, text, dx=30):
    right_of(root, caption, dx=dx)
    g.key("Home")
    g.key("shift+End")
    g.typ(text.replace("/", ""))
    g.key("Tab")


def dismiss(root):
    """Closes the message boxes a step left open."""
    g.dismiss(root, "확인" if not VIETNAMESE else "", "OK")


def kntq0510(root):
    g.step("KNTQ0510: opened, Tab through the conditions, a bad date, a month by customer, its report")
    open_screen(root, "Truy van vai loi" if VIETNAMESE else "원단 불량 조회", "KNTQ0510")
    g.shot("KNTQ0510-open" + SUFFIX)
    label = "ngay kiem vai" if VIETNAMESE else "검단일자"
    right_of(root, label, dx=30)
    for _ in range(16):
        g.key("Tab")
    g.shot("KNTQ0510-tabbed" + SUFFIX)
    type_date(root, label, "2026/13/45")
    g.shot("KNTQ0510-bad-date" + SUFFIX)
    dismiss(root)
    type_date(root, label, FIRST)
    right_of(root, label, dx=170)
    g.key("Home")
    g.key("shift+End")
    g.typ(LAST.replace("/", ""))
    g.key("Tab")
    # The grouping: customer.
    right_of(root, "phan loai tim kiem" if VIETNAMESE else "조회구분", dx=40)
    g.key("Down")
    g.key("Down")
    g.key("Return")
    g.key("F2")
    g.shot("KNTQ0510-month-by-customer" + SUFFIX)
    g.key("F10")
    pages = g.report_viewer(root, "KNTQ0510-report" + SUFFIX)
    dismiss(root)
    print("ok  the month's report in the viewer:", pages)


def kntq0502(root):
    g.step("KNTQ0502: opened, Tab through the conditions, the month queried")
    open_screen(root, "Truy van vai loi theo khach hang, theo ngay" if VIETNAMESE else "거래처 일자별 불량 조회", "KNTQ0502")
    g.shot("KNTQ0502-open" + SUFFIX)
    right_of(root, "조 회 기 간", dx=30)
    for _ in range(14):
        g.key("Tab")
    g.shot("KNTQ0502-tabbed" + SUFFIX)
    dismiss(root)
    type_date(root, "조 회 기 간", FIRST)
    right_of(root, "조 회 기 간", dx=170)
    g.key("Home")
    g.key("shift+End")
    g.typ(LAST.replace("/", ""))
    g.key("Tab")
    g.key("F2")
    g.shot("KNTQ0502-month" + SUFFIX)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([kntq0510, kntq0502])
