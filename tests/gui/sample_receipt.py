"""The sample worksheet entry as a clerk meets it, under a virtual screen: KNTI0205 opened from the
order menu, a demo receipt whose status and receipt method are stored (진행중, 직접방문) queried by
its number typed and F2, the "Vietnam" box clicked (the captions turn Vietnamese, the status and
method lists show the Vietnamese names of the same codes), the customer's contact typed over and
saved: both codes stay stored; clicked again, the Korean names come back. Screenshots of each step:

    tests/gui/run.sh build tests/gui/sample_receipt.py
"""
import gui as g

STATUS, METHOD = "01", "02"


def names(code, bulru):
    return g.sql("SELECT CLASS_NAME, CLASS_NAME1 FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = ? AND CLASS_CODE = ?",
                 bulru, code)[0]


def lists(root):
    return {g.text_of(c) for c in g.find_all(root, role="combo box", showing=True)}


def language_switch(root):
    g.step("KNTI0205: a stored receipt queried, Vietnam clicked, the contact saved, both codes kept")
    smp = g.one("SELECT SMP_NO FROM SMP_MAIN WHERE SMP_STATUS = ? AND RECEIPT_METHOD = ? ORDER BY SMP_NO", STATUS, METHOD)
    g.check("the demo holds a receipt with a status and a receipt method", smp is not None, True)
    status, method = names(STATUS, "13"), names(METHOD, "12")
    g.open_from_menu(root, "오더관리", "샘플 작업지시서 등록", "KNTI0205")
    g.right_of(root, "접수번호", dx=60)
    g.typ(smp)
    g.key("F2")
    g.wait_until(lambda: {status[0], method[0]} <= lists(root), 10, what="the status and method in Korean")
    g.shot("sample-receipt-korean")

    g.click(g.need(root, name="Vietnam", role="check box"))
    g.wait_until(lambda: g.find(root, name="Trang thai", timeout=0.5) is not None, 10, what="the Vietnamese captions")
    g.wait_until(lambda: {status[1], method[1]} <= lists(root), 10, what="the status and method in Vietnamese")
    g.shot("sample-receipt-vietnamese")

    g.right_of(root, "Nguoi dam phan\ncua khach hang", dx=60)
    g.key("ctrl+a")
    g.typ("Ms Lan")
    g.press(g.toolbar_button(root, "저장"))
    g.answer(root, "확인", "자료를 수정하시겠습니까?")
    g.check("the contact saved, the status and receipt method kept",
            g.db_until([("Ms Lan", STATUS, METHOD)], "SELECT CHARGE_MAN, SMP_STATUS, RECEIPT_METHOD FROM SMP_MAIN WHERE SMP_NO = ?", smp),
            [("Ms Lan", STATUS, METHOD)])
    g.wait_until(lambda: {status[1], method[1]} <= lists(root), 10, what="both lists shown again after the save")

    g.click(g.need(root, name="Vietnam", role="check box"))
    g.wait_until(lambda: {status[0], method[0]} <= lists(root), 10, what="the Korean names back")
    g.shot("sample-receipt-back")


if __name__ == "__main__":
    g.main([language_switch])
