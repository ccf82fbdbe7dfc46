"""KNTI0250 at the loading dock under a virtual screen, after the scan, as the office user (the date
window applies to him): Tab once round the new invoice's boxes; the shipper, yesterday's date, three
labels scanned and the panel's confirm, whose save the date window refuses with its message and
nothing stored; today's date and the save again after its question (the rolls stored as scanned
and shipped, no reservation left); the saved invoice found again with its rolls by their labels,
its packing list of labels printed from the toolbar, and the invoice deleted from the toolbar after
its question (declined once), its rolls back in stock; then a demo invoice of several lot lines of
labels found, each roll shown by its number, and its packing list shown (a screenshot to look
at); last, closing the screen over typed input asks, Cancel stays, No closes, and no roll is left
reserved. In either work language.

    KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/barcode_save.py
    (KNT_GUI_LANG=1 for the Vietnamese menus and messages)
"""
import barcode_scan as b
import gui as g

SCANNED = 3
LABELS = []
VI = b.VIETNAMESE
# The standard questions and messages in the work language; the date window's message names the
# work language's action word inside its Korean sentence.
INSERT_ASK = "Ban muon nhap du lieu khong" if VI else "입력하시겠습니까"
SAVED = "Du lieu da duoc luu" if VI else "자료가 저장되었습니다"
PAST = "과거 데이터는 " + ("Luu" if VI else "저장") + "할 수 없습니다"
DELETE_ASK = "xoa du lieu" if VI else "삭제하시겠습니까"
DELETED = "Du lieu da duoc xoa" if VI else "자료가 삭제되었습니다"
UNSAVED = "Có dữ liệu" if VI else "저장하지 않은"
TODAY = g.today()


def on_screen(root):
    return g.find(root, name="KNTI0250", role="label", timeout=0) is not None


def date_box(root, day):
    b.right_of(root, "일    자", dx=20)
    g.key("ctrl+a")
    g.typ(day.strftime("%Y%m%d"))
    g.key("Tab")


def invoice_count():
    return g.one("SELECT COUNT(*) FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?", *b.KEY)


def shipped():
    return [r[0] for r in g.sql("SELECT CHULHA_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM IN (?, ?, ?) ORDER BY ROLL_NUM", *LABELS)]


def tab_round(root):
    g.step("KNTI0250: Tab once round the new invoice, from the date through every box to the roll grid and back")
    date_box(root, TODAY)
    g.key("shift+Tab")
    start = g.keyboard_focus(root)
    # 34 stops from the date to the roll grid, then the invoice key's three (month, book, number)
    # and the date again: nothing asked or refused on the way over the empty boxes.
    # The program takes the keys at its own pace (each box left runs its lookups): the focus is
    # read once it has caught up.
    for _ in range(34):
        g.key("Tab")
    g.wait_until(lambda: (g.keyboard_focus(root) or ("",))[0] == "table", 5, what="the 34th Tab in the roll grid")
    for _ in range(4):
        g.key("Tab")
    g.wait_until(lambda: g.keyboard_focus(root) == start, 5, what="four Tabs more back in the date")
    g.shot("KNTI0250-tabbed" + b.SUFFIX)
    g.check("nothing shown on the way", g.boxes(root), [])


def shipper(root):
    g.step("KNTI0250: the shipper, a required box")
    b.right_of(root, "출 고 자", dx=15)
    g.key("ctrl+a")
    g.typ("E2601")
    g.key("Tab")
    g.wait_until(lambda: g.one("SELECT EMP_KNAME FROM TCFUSER WHERE EMP_CODE = 'E2601'")
                 in [g.text_of(n) for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)], 15, what="the shipper's name")


def scan_three(root):
    g.step(f"KNTI0250: {SCANNED} labels scanned")
    g.press(g.need(root, name="Bar Code 등록", role="push button"))
    g.need(root, name="출고 차량 확인", role="push button")
    LABELS[:] = [r[0] for r in g.sql(b.ROLLS, b.LINE["com"], b.LINE["po"], b.LINE["combo"], b.LINE["lot"], SCANNED)]
    g.xdo("type", "--delay", "5", "".join(label + "\r" for label in LABELS))
    g.wait_until(lambda: len(b.reserved()) >= SCANNED or g.boxes(root), 20, what="three reserved")
    g.check("three reserved", b.reserved(), sorted(LABELS))


def confirm(root):
    buttons = [x for x in g.find_all(root, role="push button", showing=True) if x.name == "확    인" and g.is_showing(x)]
    if not buttons:
        raise g.Failed("no confirm button on the panel")
    g.press(buttons[0])


def yesterday_refused(root):
    g.step("KNTI0250: yesterday's date, the panel's confirm: the date window refuses the save, nothing stored")
    date_box(root, TODAY.fromordinal(TODAY.toordinal() - 1))
    scan_three(root)
    confirm(root)
    g.wait_until(lambda: any(PAST in text for _, text in g.boxes(root)), 15, what="the date window's message")
    g.shot("KNTI0250-yesterday-refused" + b.SUFFIX)
    words = g.answer(root, "확인", expect=PAST)
    print("ok  refused:", " ".join(words.split())[:60])
    g.check("no question followed", g.boxes(root), [])
    g.check("no invoice stored", invoice_count(), 0)
    g.check("the rolls not shipped", shipped(), ["N"] * 3)
    # The screen keeps what it shows, so the clerk can put the date right and save: the rolls in the
    # grid, still held for the invoice.
    g.check("the rolls in the grid", all(g.find(root, name=r, role="table cell", timeout=15) for r in LABELS), True)
    g.check("still held for the invoice", b.reserved(), sorted(LABELS))


def today_saves(root):
    g.step("KNTI0250: today's date and the save (F5) after its question")
    date_box(root, TODAY)
    g.key("F5")
    g.answer(root, "확인", expect=INSERT_ASK)
    g.answer(root, "확인", expect=SAVED)
    g.shot("KNTI0250-saved" + b.SUFFIX)
    stored = g.sql("SELECT ROLL_NUM FROM MK_CHULHA_SUB WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ? ORDER BY ROLL_NUM",
                   *b.KEY)
    g.check("the invoice holds the scanned rolls", sorted(r[0] for r in stored), sorted(LABELS))
    g.check("dated today", g.one("SELECT CHULHA_DATE FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?", *b.KEY),
            TODAY.strftime("%Y/%m/%d"))
    g.check("the rolls shipped", shipped(), ["Y"] * 3)
    g.check("no reservation left", b.reserved(), [])


def find(root, book, paper, unsaved=False):
    g.press(g.need(root, name="출고정보 조회", role="push button"))
    if unsaved:
        g.answer(root, "아니오", expect=UNSAVED)  # what was typed to narrow the finder is let go
    g.answer(root, "예", expect="조회하시겠습니까")
    g.need(root, name="자료찾기", timeout=10)
    g.search_finder(paper)

    def row():
        shown = g.shown_cells(root)
        return g.row_pairs(shown, lambda k, c: c == paper and k == book)

    cells = g.wait_until(row, 10, what=f"the invoice finder shows {book}/{paper}")
    g.click(cells[0])
    g.key("Return")


def find_again(root):
    g.step("KNTI0250: the saved invoice found again, its rolls by their labels")
    find(root, b.KEY[1], b.KEY[2])
    if g.find(root, name=LABELS[0], role="table cell", timeout=10) is None:
        raise g.Failed("the saved rolls did not come back")
    g.shot("KNTI0250-found" + b.SUFFIX)


def viewer(root, shot):
    """Ctrl+P: the packing list in the viewer, its page count, a screenshot; Escape closes it."""
    g.key("ctrl+p")
    return g.report_viewer(root, shot + b.SUFFIX, timeout=15)


def print_from_toolbar(root):
    g.step("KNTI0250: the found invoice's packing list by its labels, from the toolbar (Ctrl+P)")
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE WHERE PGM_ID = 'PACKING_LIST_NEW'")
    g.check("one page", viewer(root, "KNTI0250-packing-list"), "1 / 1")
    g.check("the label packing list printed", g.one("SELECT COUNT(*) FROM MK_PRT_USE WHERE PGM_ID = 'PACKING_LIST_NEW'"), before + 1)


def delete_from_toolbar(root):
    g.step("KNTI0250: the invoice deleted from the toolbar (F4) after its question")
    g.key("F4")
    g.shot("KNTI0250-delete-question" + b.SUFFIX)
    g.answer(root, "아니오", expect=DELETE_ASK)
    g.check("declined, the invoice stays", invoice_count(), 1)
    g.key("F4")
    g.answer(root, "예", expect=DELETE_ASK)
    g.answer(root, "확인", expect=DELETED)
    g.check("the invoice gone", invoice_count(), 0)
    g.check("its rolls back in stock", shipped(), ["N"] * 3)
    g.shot("KNTI0250-deleted" + b.SUFFIX)


# A demo invoice of label rolls with the most lot lines (a band of three side by side on the list).
DEMO_INVOICE = """
SELECT M.CHUL_YYMM, M.BOOK_NO, M.PAPER_NO, M.CHULHA_DATE, L.COM_CODE, COUNT(*) FROM MK_CHULHA_MAIN M
  JOIN MK_CHULHA_LOT L ON L.CHUL_YYMM = M.CHUL_YYMM AND L.BOOK_NO = M.BOOK_NO AND L.PAPER_NO = M.PAPER_NO
 WHERE M.BOOK_NO <> 'R1' AND EXISTS (SELECT 1 FROM MK_CHULHA_SUB S WHERE S.CHUL_YYMM = M.CHUL_YYMM AND S.BOOK_NO = M.BOOK_NO
       AND S.PAPER_NO = M.PAPER_NO AND S.LINE_NUM = 0 AND S.Y_NO = 1 AND length(S.ROLL_NUM) = 13)
 GROUP BY 1, 2, 3, 4, 5 ORDER BY 6 DESC, 4 DESC LIMIT 1"""


def demo_packing_list(root):
    yymm, book, paper, day, com, lines = g.sql(DEMO_INVOICE)[0]
    g.step(f"KNTI0250: the demo's invoice {book}/{paper} of {day}, {lines} lot lines of labels, its packing list")
    b.right_of(root, "일    자", dx=20)
    g.key("ctrl+a")
    g.typ(day.replace("/", ""))
    g.key("Tab")
    b.right_of(root, "거래처명", dx=15)
    g.key("ctrl+a")
    g.typ(com)
    g.key("Tab")
    # The date and customer typed on the new invoice are the find's own conditions: no question.
    find(root, book, paper)
    rolls = [r[0] for r in g.sql("SELECT ROLL_NUM FROM MK_CHULHA_SUB WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ? "
                                 "ORDER BY LINE_NUM, Y_NO", yymm, book, paper)]
    if g.find(root, name=rolls[0], role="table cell", timeout=10) is None:
        raise g.Failed(f"the demo invoice's first label {rolls[0]} is not in the grid")
    # Each by its number: a label, or the shorter number the floor gave a roll it added by hand.
    shown = {c.name for c in g.find_all(root, role="table cell")}
    g.check(f"its {len(rolls)} rolls in the grid by their numbers", [r for r in rolls if r not in shown], [])
    pages = viewer(root, "KNTI0250-demo-packing-list")
    print("ok  the demo invoice's packing list:", pages)


def close_over_typed_input(root):
    g.step("KNTI0250: closing over typed input asks; Cancel stays, No closes; no roll left reserved")
    g.key("F3")  # a new invoice
    g.wait_until(lambda: g.find(root, name="Bar Code 등록", role="push button", timeout=0) is not None, 15, what="a new invoice")
    b.right_of(root, "인 수 자", dx=15)
    g.key("ctrl+a")
    g.typ("Tran Van Nam")
    g.key("Tab")
    g.key("alt+x")
    g.shot("KNTI0250-closing-asks" + b.SUFFIX)
    g.answer(root, "취소", expect=UNSAVED)
    g.check("Cancel: the screen stays", on_screen(root), True)
    g.key("alt+x")
    g.answer(root, "아니오", expect=UNSAVED)
    g.wait_until(lambda: not on_screen(root), 5, what="the screen closed")
    g.check("no roll reserved anywhere", g.one("SELECT COUNT(*) FROM MK_CHULHA_CHKNUM"), 0)


def run(root):
    b.open_screen(root)
    tab_round(root)
    b.order_line(root, SCANNED)
    shipper(root)
    yesterday_refused(root)
    today_saves(root)
    find_again(root)
    print_from_toolbar(root)
    delete_from_toolbar(root)
    demo_packing_list(root)
    close_over_typed_input(root)


if __name__ == "__main__":
    g.main([run])
