"""The daily requirement notice log under a virtual screen, on the demo: KNTQ0107_0 opened from the
order menu, Tab through every condition in its order, a bad date refused, the demo's last day of
the customer with the most open rounds queried (its rows and subtotals), a memo typed into the
first round's 전달사항, saved with F5 (the saved notice of the work language, the memo stored),
queried again and shown; a double-click on the first row's round showing its requirement notice,
saved as PDF from the viewer; Exit. Cells are found by their place under their headers. Run in
both work languages:

    tests/gui/run.sh build tests/gui/requirement_notice_log.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/requirement_notice_log.py
"""
import os

import gui as g
from requirement_prints import first_row_cell

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL don hang" if VIETNAMESE else "오더관리"
ENTRY = "Truy van thong bao dinh muc don hang" if VIETNAMESE else "일 (S/#) 오더 소요량 통보일지 조회"
SCREEN = "KNTQ0107_0"
DAY = os.environ.get("KNT_TODAY", "2026-12-18").replace("-", "/")
SAVED = "Du lieu da duoc luu." if VIETNAMESE else "자료가 저장되었습니다."
MEMO = "DRIVE 'VN' 전달" if VIETNAMESE else "DRIVE 'KO' 전달"
# the conditions Tab visits after the date, in their order, by the caption before each
ORDER = ["거래처명", "STYLE NO", "출고처", "침  수", "원단분류", "진행구분", "바이어", "DIVISION"]


def shot(what):
    g.shot(f"{SCREEN}-{what}{SUFFIX}")


def date_box(root, text):
    g.right_of(root, "일   자", 30, role="label")
    g.key("Home")
    g.key("shift+End")
    g.typ(text.replace("/", ""))
    g.key("Tab")


def customer():
    """The customer with the most rounds open on the day (the demo's memos among them)."""
    rows = g.sql("SELECT C.SNAME, COUNT(*) FROM MK_WS_STYLE R JOIN TSL15 C ON C.CODE = R.COM_CODE "
                 "WHERE R.ORDER_DATE <= ? AND COALESCE(R.STATUS, 'N') = 'N' GROUP BY C.SNAME ORDER BY 2 DESC, 1", DAY)
    if not rows:
        raise g.Failed("the demo holds no open round")
    return rows[0][0]


def log(root):
    g.step(f"{SCREEN}: opened, Tab through, a bad date, the day queried, a memo saved and shown, a notice as PDF")
    m = g.need(root, name=TOP)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front")
    shot("open")

    # Tab from the date: each condition in turn, to the right of its caption, on its row
    g.right_of(root, "일   자", 30, role="label")
    for caption in ORDER:
        g.key("Tab")
        g.dismiss(root, "")
        n = g.focused(root)
        if n is None:
            raise g.Failed(f"nothing has the focus before {caption!r}")
        lab = g.need(root, name=caption, role="label")
        fx, fy, _, fh = g.extents(n)
        lx, ly, lw, lh = g.extents(lab)
        g.check(f"Tab reaches {caption.strip()}", fx >= lx + lw - 4 and abs((fy + fh // 2) - (ly + lh // 2)) < 20, True)
    g.key("Tab")
    n = g.focused(root)
    g.check("then the kilogram option", (n.name or "") if n is not None else "", "수량(Kg)")
    shot("tabbed")

    date_box(root, "2026/13/45")
    words = g.answer(root, "", expect=None, timeout=8)
    print("ok  a bad date refused:", words.strip()[:40])
    date_box(root, DAY)

    name = customer()
    g.right_of(root, "거래처명", 40, role="label")
    g.typ(name)
    g.key("Return")
    g.dismiss(root, "")
    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: (first_row_cell(root, "STYLE NO").name or "").strip(), 60, what="the first row")
    shot("queried")
    print("ok  queried", name, "on", DAY)

    memo = first_row_cell(root, "전달사항")
    g.click(memo)
    g.settle()
    g.key("ctrl+a")
    g.typ(MEMO, delay=60)
    g.key("Return")
    g.settle()
    g.key("F5")
    words = g.answer(root, "", expect=SAVED, timeout=15)
    print("ok  saved:", words.strip()[:40])
    g.check("the memo stored once", g.db_until([(1,)], "SELECT COUNT(*) FROM MK_WS_STYLE WHERE SOYO_MEMO = ?", MEMO), [(1,)])
    shot("saved")

    g.key("F2")
    g.dismiss(root, "")
    g.wait_until(lambda: (first_row_cell(root, "전달사항").name or "").strip() == MEMO, 30, what="the memo shown again")
    print("ok  the memo shown again")

    g.click(first_row_cell(root, "차수"), double=True)
    print("ok  the requirement notice:", g.viewer_pages(root, timeout=30))
    shot("notice")
    pdf = os.path.join(g.SHOTS, f"{SCREEN}-KNTQ0107_1{SUFFIX}.pdf")
    if os.path.exists(pdf):
        os.remove(pdf)
    g.press(g.need(root, name="PDF 저장", cells=False))  # the log under the viewer: its cells not walked
    g.dialog(root, what="the PDF's file dialog")
    g.key("ctrl+a")
    g.typ(pdf, delay=20)
    g.key("Return")
    g.wait_until(lambda: os.path.exists(pdf), 10, what="the PDF")
    print("ok  pdf written", pdf)
    g.key("Escape")
    g.wait_until(lambda: g.viewer_button(root, timeout=0) is None, 5, what="the report viewer to close")
    g.dismiss(root)

    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, SCREEN), True)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([log])
