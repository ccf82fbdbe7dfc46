"""KNTQ0960's "일 청구지시량 현황" under a virtual screen, on the demo: refused at "업체" without a
customer (nothing logged), printed by sales team ("영업팀별") and, as the panel opens,
style by style of every customer ("S/#세부"), shown and saved as PDF from the viewer. Then "일 청구
매출 현황": its caption following each grouping, "S/#별" refused without a customer, by sales team
shown and by company saved as PDF. Then "일 청구량 현황": each item naming the button, "전체" with
its detail box, "운송" shown from the truck fee documents. In either work language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/billing_order_report.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/billing_order_report.py
"""
import os

import gui as g
import panel_steps as steps
from billing_report_panel import radio, renamed
from order_level_reports import choose, level_list

SHOT = "KNTQ0960-order-vi" if g.VIETNAMESE else "KNTQ0960-order"
BUTTON = "일 청구지시량 현황"


def opened(root):
    g.step("KNTQ0960: opened from the billing menu")
    steps.open_panel(root, "KNTQ0960")


def refused(root):
    g.step(f"KNTQ0960: {BUTTON} at 업체 without a customer refused, nothing logged")
    choose(root, lambda: g.click(level_list(root)), 1)
    steps.refused(root, BUTTON, "거래처를 선택하십시오")


def by_sales_team(root):
    g.step(f"KNTQ0960: {BUTTON} by sales team needs no customer")
    g.click(radio(root, "영업팀별", near=steps.button(root, BUTTON)))
    g.settle()
    pages = steps.previewed(root, BUTTON, SHOT + "-team", "by sales team")
    print("ok  영업팀별:", pages)
    g.click(radio(root, "업체별", near=steps.button(root, BUTTON)))
    g.settle()


def style_detail(root):
    g.step(f"KNTQ0960: {BUTTON} style by style of every customer, saved as PDF")
    choose(root, lambda: g.click(level_list(root)), 5)
    g.check("the grouping list back at S/#세부", (level_list(root).name or "").strip(), "S/#세부")
    pdf = os.environ.get("KNT_GUI_PDF") or os.path.join(g.SHOTS, SHOT + "-KNTQ08C4_2_6_NEW.pdf")
    pages = steps.saved(root, BUTTON, SHOT + "-styles", pdf)
    print("ok  S/#세부:", pages, "saved", pdf)


SALES = {"업체별": "업체별 일 청구 매출 현황", "S/#별": "S/#별 일 청구 매출 현황", "품목별": "품목별 일 청구 매출 현황",
         "영업팀별": "영업팀별 일 청구 매출 현황"}


def sales_grouping(root, now, option):
    """The sales option `option` chosen beside the button captioned for `now`; its caption shown."""
    renamed(root, SALES[now], option, SALES[option])


def sales(root):
    g.step("KNTQ0960: 일 청구 매출 현황, each grouping naming the button")
    steps.button(root, SALES["품목별"])
    sales_grouping(root, "품목별", "S/#별")
    steps.refused(root, SALES["S/#별"], "거래처를 선택하십시오")
    sales_grouping(root, "S/#별", "영업팀별")
    pages = steps.previewed(root, SALES["영업팀별"], SHOT + "-sales-team", "sales by sales team")
    print("ok  영업팀별:", pages)
    sales_grouping(root, "영업팀별", "업체별")
    pdf = os.path.join(g.SHOTS, SHOT + "-KNTQ0405_AMT_COM_NEW.pdf")
    pages = steps.saved(root, SALES["업체별"], SHOT + "-sales", pdf)
    print("ok  업체별:", pages, "saved", pdf)


QUANTITY = {"편직": "일 편직 청구량 현황", "대체": "일 대체 청구량 현황", "기타": "일 기타 청구량 현황", "운송": "일 운송 청구량 현황",
            "전체": "일 청구량 현황"}


def quantities(root):
    g.step("KNTQ0960: 일 청구량 현황, each item naming the button")
    now = "편직"
    steps.button(root, QUANTITY[now])
    for item in ("기타", "전체", "운송"):
        g.click(radio(root, item, near=steps.button(root, QUANTITY[now])))
        g.settle()
        steps.button(root, QUANTITY[item])
        print("ok  caption:", QUANTITY[item])
        now = item
    pages = steps.previewed(root, QUANTITY["운송"], SHOT + "-transport", "transport billed")
    print("ok  운송:", pages)


if __name__ == "__main__":
    g.main([opened, refused, by_sales_team, style_detail, sales, quantities])
