"""KNTQ0920's three organisation-level buttons under a virtual screen: the yarn receipt management
refused at "업체" without a customer (nothing logged), then each of the receipt, input and
warehouse stock buttons printed at two levels ("거래처", every customer, and "사업본부" of the demo's
customer with the most headquarters, its first headquarters chosen), the input management of the
headquarters saved as PDF. In either work language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/materials_level_reports.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/materials_level_reports.py
"""
import os

import gui as g
import order_level_reports as ol
import panel_steps as steps

SHOT = "KNTQ0920-levels-vi" if g.VIETNAMESE else "KNTQ0920-levels"
BUTTONS = (("receipt", "일 원사입고관리 현황"), ("input", "일 원사투입관리 현황"), ("warehouse", "일 창고 원사재고량 현황"))


# the level list and the lists chosen as a clerk does: as the order panel's level drive
box_after, level_list, choose = ol.box_after, ol.level_list, ol.choose


def opened(root):
    g.step("KNTQ0920: opened from the yarn menu")
    steps.open_panel(root, "KNTQ0920")


def refused(root):
    g.step("KNTQ0920: the receipt management at 업체 without a customer refused, nothing logged")
    choose(root, lambda: g.click(level_list(root)), 1)
    steps.refused(root, BUTTONS[0][1], "거래처를 선택하십시오")


def every_customer(root):
    g.step("KNTQ0920: each button at 거래처, every customer")
    choose(root, lambda: g.click(level_list(root)), 0)
    for kind, caption in BUTTONS:
        print(f"ok  {kind} per customer:", steps.previewed(root, caption, f"{SHOT}-{kind}-1", kind))


def headquarters(root):
    code, name = g.sql("SELECT C.CODE, C.SNAME FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                       "WHERE (C.IPGO_COM = 'Y' OR C.SELL_COM = 'Y') AND C.TRANS_GUBUN = 'Y' "
                       "GROUP BY C.CODE, C.SNAME ORDER BY COUNT(*) DESC, 1")[0]
    g.step(f"KNTQ0920: each button at 사업본부 of {name} ({code}), its first headquarters; the input saved as PDF")
    box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    g.dismiss(root)
    choose(root, lambda: box_after(root, "사업본부", dx=40), 1)
    choose(root, lambda: g.click(level_list(root)), 2)
    g.shot(SHOT + "-headquarters")
    for kind, caption in BUTTONS:
        g.press(steps.button(root, caption))
        if kind == "input":
            print(f"ok  {kind} of the headquarters:", g.viewer_pages(root, timeout=90))
            g.shot(f"{SHOT}-{kind}-3")
            pdf = os.environ.get("KNT_GUI_PDF") or os.path.join(g.SHOTS, SHOT + "-KNTQ08C4_24_3.pdf")
            g.viewer_save_pdf(root, pdf, timeout=20)
        else:
            print(f"ok  {kind} of the headquarters:", g.report_viewer(root, f"{SHOT}-{kind}-3", timeout=90))
        g.dismiss(root)


if __name__ == "__main__":
    g.main([opened, refused, every_customer, headquarters])
