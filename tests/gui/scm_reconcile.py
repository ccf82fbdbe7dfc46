"""KNTQ0902_1 under a virtual screen, over the demo and its subsidiary stand-in (KNT_GUI_SCM=1): Tab
through the conditions, a half-typed date and an empty one refused, an unchanged transferred day all 0
on the three tabs, the receipt day whose lines got a new box weight after its transfer showing exactly
that change on the yarn tab (shots of the three tabs), the style finder and a key in the style box. In
either work language (KNT_GUI_LANG=1: the Vietnamese menu), and with a gateway without four-part names
(KNT_GUI_SCM_GATEWAY=direct: the same grids read over the direct connection)."""
import os

import pyatspi

import gui as g

VI = g.VIETNAMESE
ENTRY = "Truy van chi tiet chuyen SCM" if VI else "SCM 전송내역 조회"
# KNT_GUI_SCM_GATEWAY=direct: the same drive with the subsidiary read over the direct connection.
DIRECT = os.environ.get("KNT_GUI_SCM_GATEWAY", "") == "direct"
SHOT = ("KNTQ0902_1-vi" if VI else "KNTQ0902_1") + ("-direct" if DIRECT else "")
TABS = ["1. 원사입고", "2. 생산", "3. 원단출고"]
# The receipt day whose kilograms at the mill no longer match what went over (the demo gave some of
# its lines a new box weight afterwards), and by how much: the mill's less the transferred.
CHANGED = ("SELECT T.JOB_DATE, ROUND(SUM(B.YARN_KG) - T.TOT_KG, 2) FROM MK_SCM_TRANSFER T "
           "INNER JOIN MK_YARN_IPHA_MAIN A ON A.IPHA_DATE = T.JOB_DATE AND A.COM_CODE = T.COM_CODE "
           "INNER JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE "
           "INNER JOIN MK_JSTYLE Z ON Z.PO_NO = A.PO_NO AND Z.COM_CODE = A.COM_CODE "
           "WHERE T.SCM_KIND = 'IPHA' AND T.COM_CODE = '0003' AND T.RESULT = 'S' AND T.DOC_CNT > 0 "
           "AND Z.STYLE_NO NOT LIKE '샘플%' GROUP BY T.JOB_DATE, T.TOT_KG "
           "HAVING ABS(SUM(B.YARN_KG) - T.TOT_KG) > 0.005 ORDER BY T.JOB_DATE")


def open_screen(root):
    m = g.need(root, name="EDI")
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    g.press(e)
    if not g.screen_in_front(root, "KNTQ0902_1"):
        raise g.Failed("KNTQ0902_1 is not in front")


def date_box(root, typed, leave=True):
    lab = g.need(root, name="조회기간")
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 30, e.y + e.height // 2)
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(typed.replace("/", ""))
    if leave:
        g.key("Tab")


def focused(root):
    """The innermost widget with the focus (the selected page tab and the frames hold the state too)."""
    last = None
    for n in g.find_all(root, showing=True):
        try:
            if (n.getState().contains(pyatspi.STATE_FOCUSED) and g.is_showing(n)
                    and n.getRoleName() not in ("frame", "page tab")):
                last = n
        except Exception:
            continue
    return last


def totals(root):
    """The three total boxes of the tab in front."""
    return [g.text_of(g.need(root, name=n)) for n in ("전송중량 합계", "실중량 합계", "차이중량 합계")]


def query(root, day):
    date_box(root, day)
    g.key("F2")


def run(root):
    g.step("KNTQ0902_1: opened on today and the subsidiary; Tab goes date, customer, style, 전체보기")
    open_screen(root)
    date_box(root, "2026/12/18", leave=False)
    stops = []
    for _ in range(4):
        g.key("Tab")
        n = focused(root)
        stops.append(None if n is None else (n.getRoleName(), n.name if n.getRoleName() == "check box" else ""))
    g.check("Tab order after the date", [s[0] if s else None for s in stops][:3], ["text", "text", "check box"])
    g.shot(SHOT + "-opened")

    g.step("KNTQ0902_1: a half-typed date and an empty one are refused")
    date_box(root, "2026/12/1")
    g.answer(root, "", expect="조회일자 입력이 잘못되었습니다")
    date_box(root, "")
    g.key("F2")
    g.answer(root, "", expect="조회일자 입력이 잘못되었습니다")

    changed = g.sql(CHANGED)
    g.check("receipt days changed after their transfer", len(changed), 1)
    last, moved = changed[0][0], float(changed[0][1])
    g.check("the change is a difference", abs(moved) > 0.005, True)
    # The last day of each kind that went over unchanged with a weight (a day of conversions only
    # moves kilograms between styles and totals 0): transferred = actual, difference 0.
    kinds = [("IPHA", 0), ("PROD", 1), ("CHULHA", 2)]
    for kind, tab in kinds:
        day = g.one("SELECT MAX(JOB_DATE) FROM MK_SCM_TRANSFER WHERE SCM_KIND = ? AND COM_CODE = '0003' AND RESULT = 'S' "
                    "AND DOC_CNT > 0 AND ABS(TOT_KG) > 0.005 AND JOB_DATE <> ?", kind, last)
        g.step(f"KNTQ0902_1: {day}, {kind} transferred and unchanged, is 0 on every tab")
        query(root, day)
        for i, caption in enumerate(TABS):
            g.press(g.need(root, name=caption, role="page tab"))
            t = totals(root)
            g.check(f"{day} {caption} difference", t[2], "0.00")
            g.check(f"{day} {caption} transferred = actual", t[0], t[1])
            if i == tab:
                g.check(f"{day} {caption} has rows", t[1] != "0.00", True)
                g.shot(f"{SHOT}-unchanged-{i + 1}")
    g.step(f"KNTQ0902_1: {last}, receipt lines weighed again after the transfer, shows exactly them")
    query(root, last)
    g.check("the yarn tab is in front after the query", g.text_of(g.need(root, name="차이중량 합계")) is not None, True)
    got = []
    for i, tab in enumerate(TABS):
        g.press(g.need(root, name=tab, role="page tab"))
        g.shot(f"{SHOT}-{i + 1}")
        got.append(totals(root)[2])
    g.check("differences of the three tabs", got, [f"{moved:.2f}", "0.00", "0.00"])

    g.step("KNTQ0902_1: the style finder on F9, a key in the style box")
    g.press(g.need(root, name=TABS[0], role="page tab"))
    lab = g.need(root, name="STYLE NO", role="label")
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 40, e.y + e.height // 2)
    g.key("F9")
    finder = g.find(root, contains="STYLE 코드 찾기", timeout=5)
    g.check("the style finder opened", finder is not None, True)
    g.shot(SHOT + "-style")
    g.key("Return")
    g.closed(finder, what="the style finder")
    g.key("F2")
    g.shot(SHOT + "-one-style")
    g.key("Left")
    g.key("F2")
    g.shot(SHOT + "-all-styles")
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, "KNTQ0902_1"), True)


if __name__ == "__main__":
    g.main([run])
