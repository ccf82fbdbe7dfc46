"""KNTI0250 at the loading dock under a virtual screen, after the scan: the shipper, three labels
scanned, the panel's confirm moving them into the invoice and saving it after its question (the
rolls stored as scanned and shipped, no reservation left), then the saved invoice found again with
its rolls by their labels, its packing list of labels printed from the toolbar and shown in the
viewer, and the invoice deleted from the toolbar after its question (declined once), its rolls back
in stock.

    tests/gui/run.sh build tests/gui/barcode_save.py
    (KNT_GUI_LANG=1 for the Vietnamese menus)
"""
import time

import barcode_scan as b
import gui as g

SCANNED = 3
LABELS = []


def boxes_answered(root, seconds=8):
    """Answers every question and message the save shows with its first button; their texts."""
    seen = []
    end = time.time() + seconds
    while time.time() < end:
        shown = g.boxes(root)
        if not shown:
            if seen:
                time.sleep(1)
                if not g.boxes(root):
                    break
            time.sleep(0.3)
            continue
        seen.append(shown[0][1])
        g.key("Return")
        time.sleep(0.7)
    return seen


def shipper(root):
    g.step("KNTI0250: the shipper, a required box")
    b.right_of(root, "출 고 자", dx=15)
    g.key("ctrl+a")
    g.typ("E2601")
    g.key("Tab")
    time.sleep(0.5)


def scan_three(root):
    g.step(f"KNTI0250: {SCANNED} labels scanned")
    g.press(g.need(root, name="Bar Code 등록", role="push button"))
    time.sleep(1.5)
    LABELS[:] = [r[0] for r in g.sql(b.ROLLS, b.LINE["com"], b.LINE["po"], b.LINE["combo"], b.LINE["lot"], SCANNED)]
    g.xdo("type", "--delay", "5", "".join(label + "\r" for label in LABELS))
    end = time.time() + 20
    while time.time() < end and len(b.reserved()) < SCANNED and not g.boxes(root):
        time.sleep(0.3)
    g.check("three reserved", b.reserved(), sorted(LABELS))


def confirm_saves(root):
    g.step("KNTI0250: the panel's confirm moves the rolls and saves the invoice")
    buttons = [x for x in g.find_all(root, role="push button") if x.name == "확    인" and g.is_showing(x)]
    if not buttons:
        raise g.Failed("no confirm button on the panel")
    g.press(buttons[0])
    time.sleep(1)
    said = boxes_answered(root)
    g.check("the save asked, then said it saved",
            [any("입력하시겠습니까" in t for t in said), any("저장되었습니다" in t for t in said)], [True, True])
    g.shot("KNTI0250-saved" + b.SUFFIX)
    stored = g.sql("SELECT ROLL_NUM FROM MK_CHULHA_SUB WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ? ORDER BY ROLL_NUM",
                   *b.KEY)
    g.check("the invoice holds the scanned rolls", sorted(r[0] for r in stored), sorted(LABELS))
    g.check("the rolls shipped",
            [r[0] for r in g.sql("SELECT CHULHA_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM IN (?, ?, ?)", *LABELS)], ["Y"] * 3)
    g.check("no reservation left", b.reserved(), [])


def find_again(root):
    g.step("KNTI0250: the saved invoice found again, its rolls by their labels")
    g.press(g.need(root, name="출고정보 조회", role="push button"))
    time.sleep(1)
    g.answer(root, "예", expect="조회하시겠습니까")
    time.sleep(1.5)
    g.typ(b.KEY[2])  # the finder's search box narrows its rows
    time.sleep(1.5)
    shown = [c for c in g.find_all(root, role="table cell") if g.is_showing(c)]
    cells = [c for c in shown for k in shown
             if c.name == b.KEY[2] and k.name == b.KEY[1] and abs(g.center(k)[1] - g.center(c)[1]) < 3]
    if not cells:
        raise g.Failed(f"the invoice finder shows no {b.KEY[1]}/{b.KEY[2]}")
    g.click(cells[0])
    g.key("Return")
    time.sleep(2)
    g.shot("KNTI0250-found" + b.SUFFIX)
    if g.find(root, name=LABELS[0], role="table cell", timeout=3) is None:
        raise g.Failed("the saved rolls did not come back")


def invoice_count():
    return g.one("SELECT COUNT(*) FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?", *b.KEY)


def print_from_toolbar(root):
    g.step("KNTI0250: the found invoice's packing list by its labels, from the toolbar (Ctrl+P)")
    g.key("ctrl+p")
    time.sleep(3)
    g.shot("KNTI0250-packing-list" + b.SUFFIX)
    g.check("the viewer shown", g.find(root, name="PDF 저장", timeout=5) is not None, True)
    g.key("Escape")
    time.sleep(1)
    g.check("the viewer closed", g.find(root, name="PDF 저장", timeout=1) is None, True)


def delete_from_toolbar(root):
    g.step("KNTI0250: the invoice deleted from the toolbar (F4) after its question")
    question = "xoa du lieu" if b.VIETNAMESE else "삭제하시겠습니까"
    g.key("F4")
    time.sleep(1)
    g.shot("KNTI0250-delete-question" + b.SUFFIX)
    g.answer(root, "아니오", expect=question)
    time.sleep(1)
    g.check("declined, the invoice stays", invoice_count(), 1)
    g.key("F4")
    time.sleep(1)
    g.answer(root, "예", expect=question)
    time.sleep(1)
    said = boxes_answered(root, seconds=4)
    g.check("it said it deleted", any("삭제되었습니다" in t or "da duoc xoa" in t for t in said), True)
    g.check("the invoice gone", invoice_count(), 0)
    g.check("its rolls back in stock",
            [r[0] for r in g.sql("SELECT CHULHA_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM IN (?, ?, ?)", *LABELS)], ["N"] * 3)
    g.shot("KNTI0250-deleted" + b.SUFFIX)


def run(root):
    b.open_screen(root)
    b.order_line(root)
    shipper(root)
    scan_three(root)
    confirm_saves(root)
    find_again(root)
    print_from_toolbar(root)
    delete_from_toolbar(root)


if __name__ == "__main__":
    g.main([run])
