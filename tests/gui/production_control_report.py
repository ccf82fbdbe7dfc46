"""KNTQ0930's "일 생산관리 현황" under a virtual screen: the demo's busiest customer (the most styles
among those with headquarters) typed and Entered fills its headquarters list; "사업부" (level 3)
under "사업본부 전체" refused with the warning alone, nothing logged; a needle count "abc" shown in
the error box under the language's error title; the customer's first
headquarters at "사업본부" (level 2) previewed and photographed, logged once. The drive's user is
an office clerk (S1001), as the superuser's reports are never logged. In either work language
(KNT_GUI_LANG=1).

    KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/production_control_report.py
    KNT_GUI_LANG=1 KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/production_control_report.py
"""
import gui as g
import panel_steps as steps
# the clerk's ways with the panels' lists, as the order panel's level drive has them
from order_level_reports import box_after, choose, level_list
from panel_steps import logged

VI = g.VIETNAMESE
SHOT = "KNTQ0930-control-vi" if VI else "KNTQ0930-control"
CONTROL = "생산관리 현황"
ALL_DEPTS = "사업본부 전체"
# the title of the box an unexpected error shows, in the work language
ERROR_TITLE = "Quan ly du lieu" if VI else "자료 관리"


def combo_after(root, caption):
    """The list box right of the label `caption`, on its row."""
    lx, ly, lw, lh = g.extents(g.need(root, name=caption, role="label", cells=False))
    for c in g.find_all(root, role="combo box", cells=False, showing=True):
        if not g.is_showing(c):
            continue
        x, y, w, h = g.extents(c)
        if x >= lx + lw - 2 and y <= ly + lh // 2 <= y + h:
            return c
    raise g.Failed(f"no list box right of {caption!r}")


def busiest():
    """(code, name, first headquarters by name) of the selling customer with the most styles of
    those that have headquarters."""
    code, name = g.sql("SELECT C.CODE, C.SNAME FROM TSL15 C JOIN MK_JSTYLE S ON S.COM_CODE = C.CODE "
                       "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' "
                       "AND EXISTS (SELECT 1 FROM TSL154 D WHERE D.CUST_CODE = C.CODE) "
                       "GROUP BY C.CODE, C.SNAME ORDER BY COUNT(*) DESC, 1")[0]
    dept = g.sql("SELECT DEPT_NAME FROM TSL154 WHERE CUST_CODE = ? ORDER BY DEPT_NAME", code)[0][0]
    return code, name.strip(), dept.strip()


def opened(root):
    g.step("KNTQ0930: opened from the production menu")
    steps.open_panel(root, "KNTQ0930")


def customer(root):
    code, name, dept = busiest()
    g.step(f"KNTQ0930: {name} ({code}) typed and Entered fills its headquarters")
    box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=100)
    g.key("Return")
    g.dismiss(root)
    choose(root, lambda: g.click(combo_after(root, "사업본부")), 1)
    g.check("the first headquarters after 사업본부 전체", (combo_after(root, "사업본부").name or "").strip(), dept)
    print("ok  headquarters:", dept)


def refused(root):
    g.step("KNTQ0930: 사업부 under 사업본부 전체 refused with the warning alone, nothing logged")
    choose(root, lambda: g.click(combo_after(root, "사업본부")), 0)
    choose(root, lambda: g.click(level_list(root)), 3)
    steps.refused(root, CONTROL, "사업부를 선택하십시오", alone=True)


def needle_not_a_number(root):
    g.step("KNTQ0930: a needle count that is no number: the error box under its title, nothing logged")
    choose(root, lambda: g.click(combo_after(root, "사업본부")), 1)
    choose(root, lambda: g.click(level_list(root)), 2)
    box_after(root, "침수")
    g.key("ctrl+a")
    g.typ("abc")
    before = logged()
    g.press(steps.button(root, CONTROL))
    shown, ok, words = g.box(root)
    g.check("the error box's title", (shown.name or "").strip(), ERROR_TITLE)
    print("ok  error box:", (shown.name or "").strip(), "|", words.strip()[:40])
    g.press(ok)
    g.closed(shown, what="the error box")
    g.check("nothing logged", logged(), before)
    box_after(root, "침수")
    g.key("ctrl+a")
    g.key("BackSpace")


def previewed(root):
    code, name, dept = busiest()
    g.step(f"KNTQ0930: {CONTROL} of {name} {dept} at 사업본부, previewed")
    choose(root, lambda: g.click(combo_after(root, "사업본부")), 1)
    choose(root, lambda: g.click(level_list(root)), 2)
    print("ok  in the viewer:", steps.previewed(root, CONTROL, SHOT + "-KNTQ08C4_21_COM_3", timeout=60))


if __name__ == "__main__":
    g.main([opened, customer, refused, needle_not_a_number, previewed])
