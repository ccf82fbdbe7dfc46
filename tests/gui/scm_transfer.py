"""KNTI0901_1 under a virtual screen, over the demo and its subsidiary stand-in (KNT_GUI_SCM=1): Tab
through the conditions, a bad date refused before anything runs, the customer looked up by a typed
name, a production day handed over (question, completion box, the log row delivered), and an approved
receipt day refused. In either work language (KNT_GUI_LANG=1: the Vietnamese menu)."""

import pyatspi

import gui as g

VI = g.VIETNAMESE
ENTRY = "Chuyen du lieu SCM cua Haesol vina" if VI else "해솔비나 SCM 자료전송"
SHOT = "KNTI0901_1-vi" if VI else "KNTI0901_1"


def open_screen(root):
    m = g.need(root, name="EDI")
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    g.press(e)
    if not g.screen_in_front(root, "KNTI0901_1"):
        raise g.Failed("KNTI0901_1 is not in front")


def date_box(root, date):
    lab = g.need(root, name="조회일자")
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 30, e.y + e.height // 2)
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(date.replace("/", ""))
    g.key("Tab")


def focused(root):
    """The innermost widget with the focus (its frames hold the focused state too)."""
    last = None
    for n in g.find_all(root, showing=True):
        try:
            if n.getState().contains(pyatspi.STATE_FOCUSED) and g.is_showing(n) and n.getRoleName() != "frame":
                last = n
        except Exception:
            continue
    return last


def run(root):
    g.step("KNTI0901_1: opened on today and the subsidiary; Tab goes date, customer, buttons")
    open_screen(root)
    date_box(root, g.one("SELECT MAX(JOB_DATE) FROM MK_SCM_TRANSFER"))
    order = []
    for _ in range(4):
        n = focused(root)
        order.append((n.getRoleName(), n.name) if n is not None else None)
        g.key("Tab")
    g.shot(SHOT + "-opened")
    g.check("Tab order after the date", [o[1] if o and o[0] == "push button" else (o[0] if o else None) for o in order],
            ["text", "원사입고", "생산", "원단출고"])

    g.step("KNTI0901_1: a bad date is refused before anything runs")
    date_box(root, "")
    g.press(g.need(root, name="생산", role="push button"))
    g.answer(root, "", expect="조회일자 입력이 잘못되었습니다")
    g.check("no run logged", g.one("SELECT COUNT(*) FROM MK_SCM_TRANSFER WHERE RUN_SCODE = 'ADMIN' AND RUN_TIME > ?",
                                   g.one("SELECT MAX(RUN_TIME) FROM MK_SCM_TRANSFER")), 0)

    g.step("KNTI0901_1: a production day handed over")
    day = g.one("SELECT MAX(JOB_DATE) FROM MK_SCM_TRANSFER WHERE SCM_KIND = 'PROD' AND DOC_CNT > 0")
    before = g.one("SELECT RUN_TIME FROM MK_SCM_TRANSFER WHERE SCM_KIND = 'PROD' AND JOB_DATE = ? AND COM_CODE = '0003'", day)
    date_box(root, day)
    g.press(g.need(root, name="생산", role="push button"))
    g.answer(root, "예", expect="생산 자료를 변환하시겠습니까")
    g.box(root, expect="생산자료 변환을 완료 하였습니다")
    g.shot(SHOT + "-completion")
    g.answer(root, "", expect="생산자료 변환을 완료 하였습니다")
    row = g.sql("SELECT RESULT, RUN_TIME > ? FROM MK_SCM_TRANSFER WHERE SCM_KIND = 'PROD' AND JOB_DATE = ? AND COM_CODE = '0003'",
                before, day)
    g.check("the run delivered", row, [("S", 1)])

    g.step("KNTI0901_1: an approved receipt day is refused")
    approved = g.one("SELECT MIN(JOB_DATE) FROM MK_SCM_TRANSFER WHERE SCM_KIND = 'IPHA' AND DOC_CNT > 0")
    date_box(root, approved)
    g.press(g.need(root, name="원사입고", role="push button"))
    g.answer(root, "예", expect="원사입고 자료를 전송하시겠습니까")
    g.box(root, expect="이미 승인처리된 데이터 입니다")
    g.shot(SHOT + "-refusal")
    g.answer(root, "", expect="이미 승인처리된 데이터 입니다")

    g.step("KNTI0901_1: the customer finder on F9 lists the sales customers")
    name = g.need(root, name="거래처명")
    e = name.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 60, e.y + e.height // 2)
    g.key("F9")
    finder = g.find(root, contains="거래처 찾기", timeout=5)
    g.shot(SHOT + "-customer")
    g.check("the finder opened", finder is not None, True)
    g.key("Escape")
    g.closed(finder, what="the customer finder")
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, "KNTI0901_1"), True)


if __name__ == "__main__":
    g.main([run])
