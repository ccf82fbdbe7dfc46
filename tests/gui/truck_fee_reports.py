"""KNTQ0960's truck fee reports under a virtual screen, on the demo, as a new user meets them: "일
운송료 지급 현황" shown paid, then renamed and shown billed by its 청구 option; "운송료 지급 청구 내역서"
as the panel opens (지급, 일별, every customer), for a period and for the month, then 청구 naming
it "운송료 청구서": the month's billed statement, and from 일별 the monthly question, No opening
nothing, Yes the month's statement. In either work language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/truck_fee_reports.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/truck_fee_reports.py
"""
import gui as g
import panel_steps as steps
from billing_report_panel import PAY, BILL, chosen, radio

SHOT = "KNTQ0960-truck-vi" if g.VIETNAMESE else "KNTQ0960-truck"
DAY_PAID, DAY_BILLED = "일 운송료 지급 현황", "일 운송료 청구 현황"


def opened(root):
    g.step("KNTQ0960: opened from the billing menu")
    steps.open_panel(root, "KNTQ0960")


def day_status(root):
    g.step(f"KNTQ0960: {DAY_PAID} shown, then {DAY_BILLED} by its 청구 option")
    pages = steps.previewed(root, DAY_PAID, SHOT + "-day-paid", "the day's fees paid")
    print("ok  지급:", pages)
    g.click(radio(root, "청구", near=steps.button(root, DAY_PAID)))
    g.settle()
    pages = steps.previewed(root, DAY_BILLED, SHOT + "-day-billed", "the day's fees billed")
    print("ok  청구:", pages)
    g.click(radio(root, "지급", near=steps.button(root, DAY_BILLED)))
    g.settle()
    steps.button(root, DAY_PAID)


def paid(root):
    g.step(f"KNTQ0960: {PAY} of the day, of a period and of the month, every customer")
    for kind in ("일별", "기간별", "월별"):
        g.click(radio(root, kind))
        g.settle()
        pages = steps.previewed(root, PAY, f"{SHOT}-paid-{kind}", f"paid, {kind}")
        print(f"ok  지급 {kind}:", pages)


def billed(root):
    g.step(f"KNTQ0960: 청구 names the button {BILL}: the month's statement; from 일별 the monthly question")
    g.click(radio(root, "청구", near=steps.button(root, PAY)))
    g.settle()
    pages = steps.previewed(root, BILL, SHOT + "-billed", "billed, 월별")
    print("ok  청구 월별:", pages)
    g.click(radio(root, "일별"))
    g.settle()
    before = steps.logged()
    g.press(steps.button(root, BILL))
    g.answer(root, "아니오", expect="월별 조회만 가능한 항목입니다")
    g.check("No: nothing logged", steps.logged(), before)
    g.check("No: 일별 stays", chosen(radio(root, "일별")), True)
    g.press(steps.button(root, BILL))
    g.answer(root, "예", expect="월별 조회만 가능한 항목입니다")
    pages = g.report_viewer(root, SHOT + "-billed-yes", timeout=90)
    g.dismiss(root)
    g.check("Yes: 월별 chosen", chosen(radio(root, "월별")), True)
    g.check("Yes: logged once", steps.logged(), before + 1)
    print("ok  청구 from 일별, Yes:", pages)


if __name__ == "__main__":
    g.main([opened, day_status, paid, billed])
