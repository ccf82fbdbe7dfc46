"""KNTQ0940 under a virtual screen: opened from the fabric menu, Tab through its conditions in their
order, a date that is no date (2024/13/45) going back to the last whole date, F3 putting the
defaults back, a lot shipped on the demo's latest shipment day found under "출고기준", a customer
typed with its headquarters listed, and the shipment requirement log of that day shown and
photographed. In either work language (KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/fabric_report_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/fabric_report_panel.py
"""
import gui as g
import panel_steps as steps

VI = g.VIETNAMESE
SHOT = "KNTQ0940-vi" if VI else "KNTQ0940"
LOG = "일 출고 소요량 통보일지"
# the labels of the conditions Tab reaches, in its order: the top row, then (after the two check
# boxes and the second row: the period, the level list, the work kind and the progress) the four
# rows of the condition grid
TAB_TOP = ["거래처명", "STYLE NO"]
TAB_GRID = ["사업본부", "사업부", "업체팀", "입고처", "검단실", "영업팀", "침  수", "품목구분", "조직분류", "조직소분류", "사종 분류",
            "바이어", "DIVISION", "출고처", "LOT NO"]


def panel(root):
    g.step("KNTQ0940: opened from the fabric menu, Tab through the conditions in their order")
    steps.open_panel(root, "KNTQ0940")
    g.shot(SHOT + "-open")
    # "전체", "대표", then the second row as it reads (period, level list, work kind, progress)
    # between the two runs
    print("ok  Tab through", steps.tab_walk(root, TAB_TOP, 6, TAB_GRID), "conditions in order")
    g.dismiss(root)


def bad_date_and_reset(root):
    steps.bad_date_and_reset(root, "KNTQ0940")


def shipment_day():
    return str(g.one("SELECT MAX(CHULHA_DATE) FROM MK_CHULHA_LOT WHERE LOT_NO <> ''")).strip()[:10]


def shipped_lot(root):
    day = shipment_day()
    lot = str(g.one("SELECT MIN(LOT_NO) FROM MK_CHULHA_LOT WHERE CHULHA_DATE = ? AND LOT_NO <> ''", day)).strip()
    g.step(f"KNTQ0940: the lot {lot} shipped on {day} found under 출고기준")
    steps.report_date(root, day)
    g.click(g.need(root, name="출고기준", cells=False))
    g.settle()
    g.right_of(root, "LOT NO", dx=30, role="label")
    g.typ(lot, delay=60)
    g.key("Return")
    g.settle()
    if g.dialog(root, timeout=1, what=None) is not None:
        raise g.Failed(f"the shipped lot {lot} opened a finder")
    g.right_of(root, "LOT NO", dx=30, role="label")
    g.check("the lot found", steps.focused_text(root), lot)
    g.shot(SHOT + "-lot")
    # the lot box free again for the log below: the reset leaves the basis ticked, so untick it
    g.click(g.need(root, name="출고기준", cells=False))
    g.settle()


def customer(root):
    code, name, heads = g.sql("SELECT C.CODE, C.SNAME, COUNT(*) FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                              "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' AND C.SNAME NOT IN "
                              "(SELECT SNAME FROM TSL15 GROUP BY SNAME HAVING COUNT(*) > 1) "
                              "GROUP BY C.CODE, C.SNAME ORDER BY 3 DESC, 1")[0]
    # the customer emptied after, for the log of every customer
    steps.customer_headquarters(root, "KNTQ0940", SHOT, (code, name, heads))
    print("ok  the headquarters follow the customer")


def requirement_log(root):
    day = shipment_day()
    g.step(f"KNTQ0940: the shipment requirement log of {day} shown")
    steps.report_date(root, day)
    g.press(g.need(root, contains=LOG, role="push button", cells=False))
    print("ok  the requirement log:", g.report_viewer(root, SHOT + "-KNTR0107_1", timeout=90))
    g.dismiss(root)


if __name__ == "__main__":
    g.main([panel, bad_date_and_reset, shipped_lot, customer, requirement_log])
