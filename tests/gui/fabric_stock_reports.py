"""KNTQ0940's two stock buttons under a virtual screen: the daily fabric stock of the demo's last
month-end count date as the differences and as the book stock, the daily inspection-room stock
refused at "사업부" without a customer (nothing logged), then printed at two levels ("거래처", every
customer, and "S/#세부", style by style). Each report shown and photographed. In either work
language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/fabric_stock_reports.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/fabric_stock_reports.py
"""
import gui as g
import order_level_reports as ol
import panel_steps as steps

SHOT = "KNTQ0940-stock-vi" if g.VIETNAMESE else "KNTQ0940-stock"
STOCK = "일 원단 재고 현황"
ROOMS = "일 검단 원단재고량 현황"

level_list, choose = ol.level_list, ol.choose


def opened(root):
    g.step("KNTQ0940: opened from the fabric menu")
    steps.open_panel(root, "KNTQ0940")


def count_day():
    return str(g.one("SELECT MAX(STD_DATE) FROM MK_REAL_FAB")).strip()[:10]


def fabric_stock(root):
    day = count_day()
    g.step(f"KNTQ0940: the fabric stock of {day}, the differences and the book")
    steps.report_date(root, day)
    for view, name in (("차이현황", "diff"), ("전산재고", "book")):
        g.click(g.need(root, name=view, role="radio button", cells=False))
        g.settle()
        print(f"ok  the fabric stock, {name}:", steps.previewed(root, STOCK, f"{SHOT}-{name}", f"the {name}"))


def refused(root):
    g.step("KNTQ0940: the inspection-room stock at 사업부 without a customer refused, nothing logged")
    choose(root, lambda: g.click(level_list(root)), 3)
    steps.refused(root, ROOMS, "업체를 선택하십시오")


def rooms(root):
    g.step("KNTQ0940: the inspection-room stock at 거래처 and at S/#세부")
    for index, name in ((0, "customers"), (5, "styles")):
        choose(root, lambda: g.click(level_list(root)), index)
        print(f"ok  the rooms' stock, {name}:", steps.previewed(root, ROOMS, f"{SHOT}-rooms-{name}", f"the rooms' {name}"))


if __name__ == "__main__":
    g.main([opened, fabric_stock, refused, rooms])
