"""KNTQ08248's fixed-scope buttons under a virtual screen, on the demo: the order balance pressed at
level "거래처" with 샘플 and a customer chosen (the "조회 조건 변경" boxes of the level, the work kind
and the customer in their order, then the report; afterwards "S/#세부", 본작업 and no customer on
the screen; the own/subcontract options are never shown, so their box never comes); the machines
stopped with the same settings (two boxes, 샘플 kept); the machines running in scope (no box); the
yarn stock at "S/#세부" with 샘플 and a customer (two boxes); the captions each option click sets,
an option clicked again setting the same; the machines both running and stopped by structure shown
and photographed; an item class chosen, its order balance; the shipment button's caption after its
box clicks (both cleared: 수량 ticked again) and its one-measure report (월별 is greyed on this
panel, so the button's period refusal is met in the request tests only); the production button
refusing the item class still chosen under "과별" ("품목선택 오류"), its caption after the option and
box clicks, its report by item class in quantity, and the machine button's report.
Each report shown is logged once under its id. In either work language (KNT_GUI_LANG=1: Vietnamese
menus):

    tests/gui/run.sh build tests/gui/summary_fixed_scope.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/summary_fixed_scope.py
"""
import pyatspi

import gui as g
import order_level_reports as ol
import panel_steps as steps

SHOT = "KNTQ08248-vi" if g.VIETNAMESE else "KNTQ08248"
LEVELS = ("거래처", "업체", "사업본부", "사업부", "팀", "S/#세부")
TITLE = "조회 조건 변경"
# the scope boxes a user can meet (the own/subcontract options stay hidden on 전체), by the first
# line each says, in the order they come
LEVEL = "'S/#세부'로만 선택 가능합니다"
MAIN = "'본작업'구분으로만 선택 가능 합니다"
CUSTOMER = "'거래처'를 선택하실수 없습니다"
# the buttons, by what stays in their captions whatever the options
BALANCE, STOPPED, RUNNING, YARN = "오더잔량 현황", "기계정지", "기계가동 현황", "사종별 원사재고 현황"
SHIPMENT = "품목별 일 출고"
PRODUCTION, MACHINES = "일 설비 생산", "품목별 설비 생산수주 현황"

SHOWN = []
LOG = {}


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def button(root, caption, exclude=None):
    """The showing push button whose caption holds `caption` (and not `exclude`)."""
    for n in g.find_all(root, role="push button", cells=False, showing=True):
        name = n.name or ""
        if caption in name and (exclude is None or exclude not in name) and g.is_showing(n):
            return n
    raise g.Failed(f"no button with {caption!r}")


def stopped_button(root):
    # the stoppage button says 기계정지 unless 가동 is chosen; then it reads as the running one, the
    # lower of the two
    found = [n for n in g.find_all(root, role="push button", cells=False, showing=True)
             if ("기계정지" in (n.name or "") or "기계가동" in (n.name or "")) and g.is_showing(n)]
    found.sort(key=lambda n: g.extents(n)[1])
    if len(found) != 2:
        raise g.Failed(f"the two machine buttons, not {[n.name for n in found]}")
    return found[0]


def running_button(root):
    found = [n for n in g.find_all(root, role="push button", cells=False, showing=True)
             if ("기계정지" in (n.name or "") or "기계가동" in (n.name or "")) and g.is_showing(n)]
    found.sort(key=lambda n: g.extents(n)[1])
    return found[1]


def on_row(root, node, name, role="radio button"):
    return steps.beside(root, node, name, role)


def option(root, node, name):
    """The option `name` on the button's row clicked (also when already chosen); the button's caption."""
    g.click(on_row(root, node, name))
    g.settle()
    return (node.name or "").strip()


def radio(root, name):
    return g.need(root, name=name, role="radio button", cells=False)


def level_list(root):
    return g.wait_until(lambda: next((c for c in g.find_all(root, role="combo box", cells=False, showing=True)
                                      if g.is_showing(c) and (c.name or "").strip() in LEVELS), None), 10,
                        what="the grouping level list")


def customer_name(root):
    return steps.box_text(root, "거래처명")


def out_of_scope(root):
    """Level 거래처, 샘플 and the demo's busiest customer chosen."""
    ol.choose(root, lambda: g.click(level_list(root)), LEVELS.index("거래처"))
    g.click(radio(root, "샘플"))
    g.settle()
    ol.box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(LOG["customer"], delay=200)
    g.key("Return")
    g.dismiss(root)
    g.check("the level list on 거래처", (level_list(root).name or "").strip(), "거래처")
    g.check("a customer chosen", customer_name(root) != "", True)


def told(root, first):
    """A scope box saying `first` first, under its title, answered OK."""
    shown, ok, words = g.box(root, expect=first)
    g.check("the box's title", (shown.name or "").strip(), TITLE)
    g.press(ok)
    g.closed(shown, what=f"the box {first!r}")
    print("ok  told:", " ".join(words.split())[:60])


def no_box(root):
    """No scope box: the report's viewer comes first (a box would stand before it)."""
    g.viewer_pages(root, timeout=90)
    told = [b for b in g.boxes(root) if TITLE in " ".join(str(x) for x in b)]
    if told:
        raise g.Failed(f"a scope box in scope: {told}")


def last_logged():
    return g.one("SELECT PGM_ID FROM MK_PRT_USE WHERE rowid = (SELECT MAX(rowid) FROM MK_PRT_USE)")


def report(root, want, pdf=False):
    """The viewer of the report `want` photographed and closed; logged under that id."""
    steps.report_shown(root, SHOT, want, SHOWN, pdf)
    g.check("the report logged", (last_logged() or "").strip(), want)


def opened(root):
    g.step("KNTQ08248: opened from 종합정보 for the fixed-scope buttons")
    steps.open_panel(root, "KNTQ08248")
    LOG["before"] = steps.logged()
    LOG["customer"] = g.sql("SELECT C.SNAME FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE WHERE C.SELL_COM = 'Y' "
                            "AND C.TRANS_GUBUN = 'Y' GROUP BY C.CODE, C.SNAME ORDER BY COUNT(*) DESC, C.CODE")[0][0].strip()
    g.check("the order balance's caption", (button(root, BALANCE).name or "").strip(), "품목별 침수별 오더잔량 현황")
    g.check("the stoppage button's caption", (stopped_button(root).name or "").strip(), "품목별 침수별 기계정지 현황")
    g.check("the running button's caption", (running_button(root).name or "").strip(), "품목별 침수별 기계가동 현황")


def order_balance(root):
    g.step("KNTQ08248: the order balance at 거래처 with 샘플 and a customer: three boxes, then the report")
    out_of_scope(root)
    g.press(button(root, BALANCE))
    for first in (LEVEL, MAIN, CUSTOMER):
        told(root, first)
    report(root, "KNTI0115_3_1", pdf=True)
    g.check("the level list after", (level_list(root).name or "").strip(), "S/#세부")
    g.check("샘플 / 본작업 after", (checked(radio(root, "샘플")), checked(radio(root, "본작업"))), (False, True))
    g.check("the customer after", customer_name(root), "")


def machines(root):
    g.step("KNTQ08248: the machines stopped with the same settings: two boxes, 샘플 kept; the running ones in scope")
    out_of_scope(root)
    g.press(stopped_button(root))
    for first in (LEVEL, CUSTOMER):
        told(root, first)
    report(root, "KNTI0115_4_1")
    g.check("샘플 kept", checked(radio(root, "샘플")), True)
    g.check("the customer after", customer_name(root), "")
    g.click(radio(root, "본작업"))
    g.settle()
    g.press(running_button(root))
    no_box(root)
    report(root, "KNTI0115_4_1_1", pdf=True)


def yarn_stock(root):
    g.step("KNTQ08248: the yarn stock with 샘플 and a customer: two boxes, then the report")
    out_of_scope(root)
    # the level back on S/#세부: only the work kind and the customer are out of scope
    ol.choose(root, lambda: g.click(level_list(root)), LEVELS.index("S/#세부"))
    g.press(button(root, YARN))
    for first in (MAIN, CUSTOMER):
        told(root, first)
    report(root, "KNTQ08C4_8_1_3")
    g.check("본작업 after", checked(radio(root, "본작업")), True)


def captions(root):
    g.step("KNTQ08248: the captions the option clicks set")
    b = button(root, BALANCE)
    for name, want in (("조직별", "품목별 조직별 오더잔량 현황"), ("업체별 스타일", "업체별 스타일 오더잔량 현황"),
                       ("업체별 스타일", "업체별 스타일 오더잔량 현황"), ("침수별", "품목별 침수별 오더잔량 현황")):
        g.check(f"the order balance after {name}", option(root, b, name), want)
    stop = stopped_button(root)
    for name, want in (("가동", "품목별 침수별 기계가동 현황"), ("조직별", "품목별 조직별 기계가동 현황"),
                       ("정지", "품목별 조직별 기계정지 현황"), ("전체", "품목별 조직별 기계정지.기계가동 현황"),
                       ("전체", "품목별 조직별 기계정지.기계가동 현황")):
        g.check(f"the stoppage button after {name}", option(root, stop, name), want)
    run = running_button(root)
    for name, want in (("조직별", "품목별 조직별 기계가동 현황"), ("조직별", "품목별 조직별 기계가동 현황")):
        g.check(f"the running button after {name}", option(root, run, name), want)
    g.shot(SHOT + "-fixed-scope-captions")


def both(root):
    g.step("KNTQ08248: the machines running and stopped by structure, in scope: no box, the report")
    g.press(stopped_button(root))
    no_box(root)
    report(root, "KNTI0115_4_3", pdf=True)


def item_class(root):
    g.step("KNTQ08248: an item class chosen: the order balance of that class, in scope, no box")
    ol.choose(root, lambda: ol.box_after(root, "품목구분", dx=40), 1)
    g.press(button(root, BALANCE))
    no_box(root)
    report(root, "KNTI0115_3_2")


def box_clicked(root, b, name):
    """The box `name` beside the button `b` clicked: the button's caption after it."""
    g.click(steps.beside(root, b, name, role="check box"))
    g.settle()
    return (b.name or "").strip()


def keep_one(root, b, quantity):
    """금액 cleared, then 수량: 수량 ticked again, the caption `quantity` after both."""
    g.check("after 금액 cleared", box_clicked(root, b, "금액"), quantity)
    g.check("after 수량 cleared too", box_clicked(root, b, "수량"), quantity)
    g.check("수량 ticked again", checked(steps.beside(root, b, "수량", role="check box")), True)


def shipments(root):
    g.step("KNTQ08248: the shipment button's boxes and captions, its one-measure report")
    b = button(root, SHIPMENT)
    g.check("the shipment button's caption", (b.name or "").strip(), "품목별 일 출고수량 출고금액 현황")

    keep_one(root, b, "품목별 일 출고수량 현황")
    g.press(b)
    no_box(root)
    report(root, "KNTQ0304_CHUL_01", pdf=True)
    g.check("after 금액 ticked", box_clicked(root, b, "금액"), "품목별 일 출고수량 출고금액 현황")
    g.shot(SHOT + "-shipment-captions")


def production(root):
    g.step("KNTQ08248: the production button: the item class refused under 과별, the captions, a report by item class")
    b = button(root, PRODUCTION)
    g.check("the production button's caption", (b.name or "").strip(), "과별 일 설비 생산수량 생산금액 현황")

    # the item class chosen for the order balance is still there: 과별 takes none
    g.press(b)
    shown, ok, words = g.box(root, expect="품목별일때만 품목을 선택합니다.")
    g.check("the refusal's title", (shown.name or "").strip(), "품목선택 오류")
    g.press(ok)
    g.closed(shown, what="the item class refusal")
    g.check("after 품목별", option(root, b, "품목별"), "품목별 일 설비 생산수량 생산금액 현황")
    keep_one(root, b, "품목별 일 설비 생산수량 현황")
    g.press(b)
    no_box(root)
    report(root, "KNTQ0304_MACH_TG_01", pdf=True)
    g.check("after 과별: the first word only", option(root, b, "과별"), "과별 일 설비 생산수량 현황")
    g.check("after 금액 ticked", box_clicked(root, b, "금액"), "과별 일 설비 생산수량 생산금액 현황")
    g.shot(SHOT + "-production-captions")


def machine_production(root):
    g.step("KNTQ08248: the machines' production and order intake by item")
    b = button(root, MACHINES)
    g.press(b)
    no_box(root)
    report(root, "KNTI0115_MACH", pdf=True)
    g.check("its caption never changes", (b.name or "").strip(), MACHINES)


def logged(root):
    g.check("each report shown logged once", steps.logged() - LOG["before"], len(SHOWN))
    print("ok  shown:", ", ".join(SHOWN))


if __name__ == "__main__":
    g.main([opened, order_balance, machines, yarn_stock, captions, both, item_class, shipments, production, machine_production,
            logged])
