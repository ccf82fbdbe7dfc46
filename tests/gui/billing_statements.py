"""KNTQ0960's month statements under a virtual screen, on the demo: "청구내역서" with its item
options naming the button, 업체별 refused without a customer, the transport statement in amounts
shown and every item's statement saved as PDF; "Debit Note" refused without a customer, then
printed for the demo's largest customer with "전체" chosen after it; "S/# 청구 현황" refused
without a customer. In either work language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/billing_statements.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/billing_statements.py
"""
import os

import gui as g
import panel_steps as steps
from billing_report_panel import chosen, radio, renamed

SHOT = "KNTQ0960-statements-vi" if g.VIETNAMESE else "KNTQ0960-statements"
STATEMENT = {"편직": "편직료 청구내역서", "대체": "대체금 청구내역서", "기타": "기타금 청구내역서", "운송": "운송료 청구내역서",
             "전체": "청구내역서"}


def opened(root):
    g.step("KNTQ0960: opened from the billing menu")
    steps.open_panel(root, "KNTQ0960")


def item(root, now, option):
    """The item `option` chosen beside the statement captioned for `now`; its caption shown."""
    renamed(root, STATEMENT[now], option, STATEMENT[option])


def statements(root):
    g.step("KNTQ0960: 청구내역서, each item naming the button")
    steps.button(root, STATEMENT["편직"])
    item(root, "편직", "대체")
    item(root, "대체", "운송")
    row = steps.button(root, STATEMENT["운송"])
    g.click(radio(root, "업체별", near=row))
    g.settle()
    steps.refused(root, STATEMENT["운송"], "거래처를 선택하십시오")
    g.click(radio(root, "거래처", near=row))
    g.click(radio(root, "금액", near=row))
    g.settle()
    pages = steps.previewed(root, STATEMENT["운송"], SHOT + "-transport", "the transport statement in amounts")
    print("ok  운송 금액:", pages)
    item(root, "운송", "전체")
    pdf = os.path.join(g.SHOTS, SHOT + "-KNTQ08HI1_2_CUST_N.pdf")
    pages = steps.saved(root, STATEMENT["전체"], SHOT + "-every-item", pdf)
    print("ok  전체:", pages, "saved", pdf)


def debit_note(root):
    g.step("KNTQ0960: Debit Note refused without a customer, then the largest customer's")
    steps.refused(root, "Debit Note", "거래처를 입력하세요")
    code, name = g.sql("SELECT C.CODE, C.SNAME FROM TSL15 C JOIN MK_MONTH_ASK A ON A.COM_CODE = C.CODE "
                       "GROUP BY C.CODE, C.SNAME ORDER BY SUM(A.ASK_MONEY) DESC LIMIT 1")[0]
    g.click(radio(root, "본작업"))
    g.box_right_of(root, "거래처명", dx=30)
    g.key("ctrl+a")
    g.typ(name.strip(), delay=100)
    g.key("Return")
    g.dismiss(root)
    pages = steps.previewed(root, "Debit Note", SHOT + "-debit-note", f"the debit note of {code.strip()}")
    print("ok  Debit Note:", pages)
    g.check("전체 chosen after the note", chosen(radio(root, "전체", near=g.find(root, name="본작업", cells=False))), True)


def style_status(root):
    g.step("KNTQ0960: S/# 청구 현황 asks for a customer and style")
    g.box_right_of(root, "거래처명", dx=30)
    g.key("ctrl+a")
    g.key("BackSpace")
    g.key("Tab")
    g.dismiss(root)
    steps.refused(root, "S/# 청구 현황", "거래처를 선택하십시오")


if __name__ == "__main__":
    g.main([opened, statements, debit_note, style_status])
