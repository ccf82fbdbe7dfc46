"""KNTQ08248's billing and deposit buttons under a virtual screen, on the demo: the billing's three
groupings clicked, the level list and the 수량/금액 pair following each ("품목별" and "영업팀별" put the
list on "S/#세부" and grey the pair out, "업체별" puts it on "거래처" and enables it), the billing by item
class shown without a box, the billing of every customer and the day's deposits shown (the deposit
report saved as PDF). Each report shown is logged once under its id. In either work language
(KNT_GUI_LANG=1: Vietnamese menus):

    tests/gui/run.sh build tests/gui/summary_billing_deposits.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/summary_billing_deposits.py
"""
import gui as g
import panel_steps as steps
import summary_fixed_scope as fs

SHOT = "KNTQ08248-vi" if g.VIETNAMESE else "KNTQ08248"
BILLING, DEPOSITS = "일 입금 청구 현황", "일 입금 결제금 현황"
SHOWN = []
LOG = {}


def report(root, want, pdf=False):
    steps.report_shown(root, SHOT, want, SHOWN, pdf)
    g.check("the report logged", (fs.last_logged() or "").strip(), want)


def opened(root):
    g.step("KNTQ08248: opened from 종합정보 for the billing and deposit buttons")
    steps.open_panel(root, "KNTQ08248")
    LOG["before"] = steps.logged()
    g.check("the billing's caption", (fs.button(root, BILLING).name or ""), "일 입금 청구 현황 ")


def groupings(root):
    g.step("KNTQ08248: the billing's groupings move the level list and the quantity/amount pair")
    b = fs.button(root, BILLING)
    for name, level, pair in (("품목별", "S/#세부", False), ("업체별", "거래처", True), ("영업팀별", "S/#세부", False),
                              ("업체별", "거래처", True), ("품목별", "S/#세부", False)):
        fs.option(root, b, name)
        g.check(f"the level after {name}", (fs.level_list(root).name or "").strip(), level)
        for measure in ("수량", "금액"):
            g.check(f"{measure} after {name}", steps.enabled(steps.beside(root, b, measure)), pair)
    g.shot(SHOT + "-billing-groupings")


def by_item_class(root):
    g.step("KNTQ08248: the billing by item class at S/#세부: no box, the report")
    g.press(fs.button(root, BILLING))
    fs.no_box(root)
    report(root, "KNTQ08C4_26_TG_NEW")


def every_customer(root):
    g.step("KNTQ08248: 업체별 at 거래처: the billing of every customer, then the day's deposits")
    fs.option(root, fs.button(root, BILLING), "업체별")
    g.press(fs.button(root, BILLING))
    fs.no_box(root)
    report(root, "KNTQ08C4_26_NEW_1")
    g.press(fs.button(root, DEPOSITS))
    fs.no_box(root)
    report(root, "KNTQ08HB_3_1", pdf=True)


def logged(root):
    g.check("each report shown logged once", steps.logged() - LOG["before"], len(SHOWN))
    print("ok  shown:", ", ".join(SHOWN))


if __name__ == "__main__":
    g.main([opened, groupings, by_item_class, every_customer, logged])
