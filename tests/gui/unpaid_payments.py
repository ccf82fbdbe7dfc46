"""KNTI0710A and KNTI0705 under a virtual screen. 미지급금 지급등록: a demo subcontractor's payable
lines of every month listed, a claim total typed key by key into a line (a billed amount beside it
cannot be typed over), the day's payment typed and saved. 미수금 입금 등록 with 운반비: a demo
customer's transport fees listed without the billed VAT and the deposit date, which the
receivables screen does not show."""
import os

import gui as g
from deposits import box_after, cell_at

DAY = os.environ.get("KNT_TODAY", "2026-12-18").replace("-", "/")


def owing():
    """The subcontractor that owes the most on the day."""
    row = g.sql("SELECT A.SUB_COM, C.SNAME, SUM(A.ASK_MONEY + A.ASK_TAX) - IFNULL((SELECT SUM(P.PAY_MONEY + P.PAY_TAX "
                "+ P.CLAIM_MONEY + P.CLAIM_TAX) FROM MK_PAY_WS P WHERE P.SUB_COM = A.SUB_COM AND P.PAY_DATE <= ?), 0) AS OWED "
                "FROM MK_SUBCON_ASK A JOIN TSL15 C ON C.CODE = A.SUB_COM GROUP BY A.SUB_COM, C.SNAME ORDER BY OWED DESC, 1", DAY)[0]
    return row[0], row[1]


def claim_total(root):
    code, name = owing()
    g.step(f"KNTI0710A: {name} ({code}), the payable lines of every month on {DAY}")
    g.open_from_menu(root, "지급관리", "미지급금 지급등록", "KNTI0710A")
    box_after(root, "외주처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    g.key("F2")
    g.shot("KNTI0710A-listed")

    g.step("KNTI0710A: a billed amount is not typed over; the claim total and the payment are typed key by key")
    billed_before = {c.name for c in g.find_all(root, role="table cell")}
    x, y = cell_at(root, "청구금액", 0)
    g.clickxy(x, y)
    g.typ("9", delay=150)
    g.key("Return")
    g.check("the billed amounts as listed", {c.name for c in g.find_all(root, role="table cell")} >= billed_before, True)
    x, y = cell_at(root, "CLAIM금액계", 0)
    g.clickxy(x, y)
    g.typ("1000", delay=150)
    g.key("Return")
    g.check("the claim total typed", "1,000" in {c.name for c in g.find_all(root, role="table cell")}, True)
    x, y = cell_at(root, "금일지급", 0)
    g.clickxy(x, y)
    g.typ("5000", delay=150)
    g.key("Return")
    g.shot("KNTI0710A-typed")
    g.key("F5")
    g.answer(root, "", expect="저장하였습니다")
    g.shot("KNTI0710A-saved")
    g.check("the line's payment stored", g.one(
        "SELECT COUNT(*) FROM MK_PAY_WS WHERE SUB_COM = ? AND PAY_DATE = ? AND PAY_MONEY = 5000", code, DAY), 1)
    g.key("alt+x")
    g.screen_gone(root, "KNTI0710A")


def width(node):
    try:
        return node.queryComponent().getExtents(0).width
    except Exception:
        return 0


def receivable_fees(root):
    row = g.sql("SELECT T.COM_CODE, C.SNAME, COUNT(*) FROM MK_TRUCK_ASK T JOIN TSL15 C ON C.CODE = T.COM_CODE "
                "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' AND T.ASK_AMT > IFNULL(T.PAY_AMT, 0) "
                "GROUP BY T.COM_CODE, C.SNAME ORDER BY 3 DESC, 1")[0]
    code, name = row[0], row[1]
    g.step(f"KNTI0705: {name} ({code}), its transport fees on {DAY}, without 청구부가세 and 입금일")
    g.open_from_menu(root, "입금관리", "미수금 입금 등록", "KNTI0705")
    g.press(g.need(root, name="운반비", role="radio button"))
    box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    g.key("F2")
    g.dismiss(root, "확인")
    g.shot("KNTI0705-fees")
    # a hidden column keeps its header on the bus, with no width on the screen
    shown = [h.name for h in g.column_headers(root) if g.is_showing(h) and width(h) > 1]
    print("ok  shown:", ", ".join(n for n in shown if n))
    g.check("the fees' own columns shown", all(h in shown for h in ("청구년월", "STYLE NO", "청구운반비", "입금운반비", "미입금액")), True)
    g.check("no 청구부가세 and no 입금일", [h for h in shown if h in ("청구부가세", "입금일")], [])


if __name__ == "__main__":
    g.main([claim_total, receivable_fees])
