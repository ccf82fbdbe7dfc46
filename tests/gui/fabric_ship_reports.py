"""KNTQ0940's shipment buttons under a virtual screen, on the demo's busiest shipment day: the day's
shipment sales per customer previewed and photographed; the shipment management at "업체" without
a customer refused with the warning alone, nothing logged, then at "거래처" previewed; the busiest
shipped style's shipments and returns over the whole period, after the refusal without a customer.
The drive's user is an office clerk (S1001), as the superuser's reports are never logged. In either
work language (KNT_GUI_LANG=1).

    KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/fabric_ship_reports.py
    KNT_GUI_LANG=1 KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/fabric_ship_reports.py
"""
import gui as g
import panel_steps as steps
from order_level_reports import choose, level_list

SHOT = "KNTQ0940-ship-vi" if g.VIETNAMESE else "KNTQ0940-ship"
SALES = "일 출고 매출 현황"
CONTROL = "일 출고관리 현황"
STYLE = "콤보별 원단출고"


def busiest_day():
    return str(g.sql("SELECT CHULHA_DATE FROM MK_CHULHA_LOT GROUP BY CHULHA_DATE ORDER BY COUNT(*) DESC, 1 DESC LIMIT 1")[0][0]).strip()


def opened(root):
    g.step("KNTQ0940: opened from the fabric menu")
    steps.open_panel(root, "KNTQ0940")
    day = busiest_day()
    steps.report_date(root, day)
    print("ok  the day:", day)


def sales(root):
    g.step(f"KNTQ0940: {SALES} per customer, previewed")
    print("ok  in the viewer:", steps.previewed(root, SALES, SHOT + "-KNTQ0404_AMT_COM", timeout=60))


def control(root):
    g.step(f"KNTQ0940: {CONTROL} at 업체 without a customer refused, nothing logged; at 거래처 previewed")
    choose(root, lambda: g.click(level_list(root)), 1)
    steps.refused(root, CONTROL, "거래처를 선택하십시오", alone=True)
    choose(root, lambda: g.click(level_list(root)), 0)
    print("ok  in the viewer:", steps.previewed(root, CONTROL, SHOT + "-KNTQ08C4_20_COM_1"))


def style(root):
    name, style_no = g.sql(
        "SELECT C.SNAME, J.STYLE_NO FROM MK_CHULHA_LOT L JOIN TSL15 C ON C.CODE = L.COM_CODE "
        "JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE AND J.PO_NO = L.PO_NO "
        "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' AND J.IS_OVER = 'N' AND COALESCE(L.SMP_NO, '') = '' AND C.SNAME NOT IN "
        "(SELECT SNAME FROM TSL15 GROUP BY SNAME HAVING COUNT(*) > 1) "
        "GROUP BY C.SNAME, J.STYLE_NO ORDER BY COUNT(*) DESC, 2 LIMIT 1")[0]
    g.step(f"KNTQ0940: the shipments and returns of {style_no} ({name}) over the whole period")
    steps.customer_and_style(root, STYLE, name.strip(), style_no.strip())
    print("ok  in the viewer:", steps.previewed(root, STYLE, SHOT + "-KNTQ0303"))


if __name__ == "__main__":
    g.main([opened, sales, control, style])
