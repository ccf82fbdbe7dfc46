"""KNTI0250 at the loading dock under a virtual screen: the order line of a combination with rolls
waiting (the floor knits the rest of a lot of 45 when the demo has fewer), the room that numbers
the invoice at once, then a barcode scanner reading 45 labels into the scanning panel, each with
Enter, as a scanner types (xdotool, 5 ms a key), while the Korean input method is on (run.sh with
KNT_GUI_IME=hangul: ibus and its Hangul engine, switched to Hangul by the Hangul key once the
header is typed, which an ordinary box then shows composing). Every label must arrive whole and
be taken: 45 reservations of exactly the labels typed, no refusal. A screenshot of the panel; its
cancel gives every roll back.

    KNT_GUI_IME=hangul tests/gui/run.sh build tests/gui/barcode_scan.py
    (KNT_GUI_LANG=1 for the Vietnamese menus)
"""
import os
import sqlite3

import gui as g

right_of = g.right_of

VIETNAMESE = g.VIETNAMESE
SUFFIX = "-vi" if VIETNAMESE else ""
SCANNED = 45
TODAY = os.environ.get("KNT_TODAY", "").replace("-", "/")

# Label rolls waiting for shipment, inspected and free, of one lot of a combination that holds an
# allocation and is not closed on the day (the combination finder offers no closed one), grouped by
# the order line a clerk would choose.
WAITING = """
SELECT O.COM_CODE, O.PO_NO, J.STYLE_NO, W.WS_NAME, P.GUBUN_NAME, D.LOT_NO, COUNT(*) FROM MK_DAYMAKE D
  JOIN MK_DAY_ORDER O ON D.JOB_DATE = O.ORDER_DATE AND D.MACH_CODE = O.MACH_CODE AND D.ORD_SERL = O.ORD_SERL
   AND D.DAY_GUBUN = O.DAY_GUBUN
  JOIN MK_JSTYLE J ON J.PO_NO = O.PO_NO AND J.COM_CODE = O.COM_CODE
  JOIN MK_WORKSHEET W ON W.PO_NO = O.PO_NO AND W.COM_CODE = O.COM_CODE AND W.WS_SERL = O.WS_SERL
  JOIN MK_WS_PATTERN P ON P.PO_NO = O.PO_NO AND P.COM_CODE = O.COM_CODE AND P.WS_SERL = O.WS_SERL AND P.NAME_NO = O.NAME_NO
 WHERE length(D.ROLL_NUM) = 13 AND D.CHULHA_STATUS = 'N' AND D.CHK_STATUS = 'Y' AND ifnull(D.LOT_NO, '') <> ''
   AND J.IS_OVER = 'N' AND J.STYLE_NO NOT LIKE '%샘플%' AND ifnull(W.TG_CODE, '') <> ''
   AND NOT EXISTS (SELECT 1 FROM MK_CHULHA_CHKNUM K WHERE K.ROLL_NUM = D.ROLL_NUM)
   AND EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB S WHERE S.COM_CODE = O.COM_CODE AND S.PO_NO = O.PO_NO
               AND S.WS_SERL = O.WS_SERL AND S.NAME_NO = O.NAME_NO AND S.ALLOC_KG > 0
               AND ifnull((SELECT T.STATUS FROM MK_WS_STYLE_STAT T WHERE T.COM_CODE = S.COM_CODE AND T.PO_NO = S.PO_NO
                            AND T.WS_SERL = S.WS_SERL AND T.STEP = S.STEP AND T.NAME_NO = S.NAME_NO AND T.STAT_DATE <= ?
                            ORDER BY T.STAT_DATE DESC LIMIT 1),
                          ifnull((SELECT Y.STATUS FROM MK_WS_STYLE Y WHERE Y.COM_CODE = S.COM_CODE AND Y.PO_NO = S.PO_NO
                                  AND Y.WS_SERL = S.WS_SERL AND Y.STEP = S.STEP), '')) <> 'C')
 GROUP BY 1, 2, 3, 4, 5, 6 HAVING COUNT(*) >= ? ORDER BY 7 DESC LIMIT 6"""

ROLLS = """
SELECT D.ROLL_NUM FROM MK_DAYMAKE D
  JOIN MK_DAY_ORDER O ON D.JOB_DATE = O.ORDER_DATE AND D.MACH_CODE = O.MACH_CODE AND D.ORD_SERL = O.ORD_SERL
   AND D.DAY_GUBUN = O.DAY_GUBUN
  JOIN MK_WS_PATTERN P ON P.PO_NO = O.PO_NO AND P.COM_CODE = O.COM_CODE AND P.WS_SERL = O.WS_SERL AND P.NAME_NO = O.NAME_NO
 WHERE O.COM_CODE = ? AND O.PO_NO = ? AND P.GUBUN_NAME = ? AND D.LOT_NO = ? AND length(D.ROLL_NUM) = 13
   AND D.CHULHA_STATUS = 'N' AND D.CHK_STATUS = 'Y'
   AND NOT EXISTS (SELECT 1 FROM MK_CHULHA_CHKNUM K WHERE K.ROLL_NUM = D.ROLL_NUM)
 ORDER BY D.ROLL_NUM LIMIT ?"""

REGISTER = "SELECT CHUL_YYMM, BOOK_NO, PAPER_NO FROM MK_CHULHA_MAXNUM"
LINE = {}
KEY = []


def open_screen(root):
    g.step("KNTI0250: opened from the fabric menu")
    top, entry = ("QL vai", "Khai bao xuat vai-ma vach") if VIETNAMESE else ("원단관리", "원단 출고 등록-BarCode")
    m = g.need(root, name=top, cells=False)
    e = g.find(m, name=entry, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {entry!r}")
    g.press(e)
    if not g.screen_in_front(root, "KNTI0250"):
        raise g.Failed("KNTI0250 is not in front")
    g.shot("KNTI0250-opened" + SUFFIX)


def korean_input_is_on(root):
    g.step("KNTI0250: the Hangul key turns the Korean input method to Hangul; an ordinary box composes it")
    right_of(root, "인 수 자", dx=15)
    g.key("ctrl+a")
    g.key("Hangul")
    g.xdo("type", "--delay", "120", "gksrmf")
    g.key("Tab")

    def texts():
        return [g.text_of(n) for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)]

    # The input method commits the composed syllables in its own time.
    g.wait_until(lambda: "한글" in texts(), 5)
    texts = texts()
    if "한글" not in texts:
        raise g.Failed(f"the input method composed no Hangul (the boxes hold {texts[:12]})")
    print("ok  gksrmf typed under the input method reads 한글")


def knit_more(lot_rolls, rolls=SCANNED):
    """The floor knits the rest of the lot: label rolls copied from one of the lot's, inspected, as
    the floor's and the inspectors' systems write them (the flags by the database's triggers)."""
    con = sqlite3.connect(g.DB, timeout=10)
    con.create_collation("KNT", g._knt_collation)

    def refuse(text):
        raise sqlite3.IntegrityError(text)

    con.create_function("KNT_REFUSE", 1, refuse)
    template = lot_rolls[0]
    with con:
        for n in range(rolls - len(lot_rolls)):
            roll = f"G{template[1:7]}{n:06d}"[:13]
            con.execute("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, CHULHA_STATUS) "
                        "SELECT JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ?, LOT_NO, WEIGHT, 'N' FROM MK_DAYMAKE WHERE ROLL_NUM = ?",
                        (roll, template))
            con.execute("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, "
                        "IPT_CODE) SELECT ROLL_NUM, JOB_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, 'ADMIN', '01' "
                        "FROM MK_DAYMAKE WHERE ROLL_NUM = ?", (roll,))
    con.close()


def order_line(root, rolls=SCANNED):
    """The order line of a lot with `rolls` rolls waiting, knitting the rest when it has fewer."""
    g.step("KNTI0250: customer, style, the combination by F9, the room numbering the invoice, the lot")
    found = g.sql(WAITING, TODAY, 1)
    if not found:
        raise g.Failed("the demo has no inspected label roll waiting on an allocated combination")
    com, po, style, ws, combo, lot, waiting = found[0]
    if waiting < rolls:
        knit_more([r[0] for r in g.sql(ROLLS, com, po, combo, lot, rolls)], rolls)
    LINE.update(com=com, po=po, style=style, ws=ws, combo=combo, lot=lot)
    right_of(root, "거래처명", dx=15)
    g.key("ctrl+a")
    g.typ(com)
    g.key_on(root, "Tab")
    right_of(root, "STYLE NO", dx=60)
    g.key("ctrl+a")
    g.typ(style)
    g.key_on(root, "Return")
    right_of(root, "콤 보 명", dx=60)
    g.key("F9")
    finder = g.dialog(root, what="the combination finder on F9")
    g.search_finder(combo)

    def rows():
        shown = g.shown_cells(root)
        return g.row_pairs(shown, lambda w, c: w == ws and c == combo)

    cells = g.wait_until(rows, 10)
    if not cells:
        raise g.Failed(f"the combination finder offers no {ws} / {combo}")
    g.click(cells[0])
    g.key("Return")
    g.closed(finder, what="the combination finder")
    before = set(g.sql(REGISTER))
    right_of(root, "검 단 실", dx=15)
    g.key("Down")
    g.key("Return")
    # The room numbers the invoice as it is chosen: its number in the register.
    g.wait_until(lambda: len(set(g.sql(REGISTER)) - before) == 1, 10)
    taken = set(g.sql(REGISTER)) - before
    if len(taken) != 1:
        raise g.Failed(f"the room numbered no invoice (register changes: {sorted(taken)})")
    KEY[:] = list(taken)[0]
    print(f"ok  the room gave {KEY[1]}/{KEY[2]} of {KEY[0]}")
    right_of(root, "LOT_NO", dx=30)
    g.key("ctrl+a")
    g.typ(lot)
    g.key_on(root, "Return")
    g.shot("KNTI0250-order-line" + SUFFIX)


def reserved():
    """The rolls reserved for the invoice on the screen."""
    return sorted(r[0] for r in g.sql("SELECT ROLL_NUM FROM MK_CHULHA_CHKNUM WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?",
                                      *KEY))


def scan(root):
    g.step(f"KNTI0250: {SCANNED} labels scanned at 5 ms a key, each with Enter, the Korean input method on")
    g.press(g.need(root, name="Bar Code 등록", role="push button"))
    if g.find(root, name="출고 차량 확인", role="push button", timeout=5) is None:
        raise g.Failed("the scanning panel did not open")
    labels = [r[0] for r in g.sql(ROLLS, LINE["com"], LINE["po"], LINE["combo"], LINE["lot"], SCANNED)]
    # A scanner ends each label with Enter, a carriage return: xdotool types "\n" as the Linefeed
    # key, which no scanner sends and no screen takes for Enter.
    g.xdo("type", "--delay", "5", "".join(label + "\r" for label in labels))
    g.wait_until(lambda: len(reserved()) >= SCANNED or g.boxes(root), 60)
    # The last label's Enter made the last reservation: what the panel shows of it is taken by then.
    g.input_taken()
    g.shot("KNTI0250-scanned" + SUFFIX)
    refused = g.boxes(root)
    if refused:
        raise g.Failed(f"a scan was refused: {refused}")
    g.check("every label taken whole", reserved(), sorted(labels))
    panel = [c.name for c in g.shown_cells(root) if c.name in labels]
    if not panel:
        raise g.Failed("the panel shows none of the labels")
    print(f"ok  the panel shows {len(set(panel))} of the labels")


def cancel(root):
    g.step("KNTI0250: the panel's cancel gives every roll back")
    buttons = [b for b in g.find_all(root, role="push button", showing=True) if b.name == "취    소" and g.is_showing(b)]
    if not buttons:
        raise g.Failed("no cancel button on the panel")
    g.press(buttons[0])
    g.check("no reservation left", reserved(), [])
    g.wait_until(lambda: g.find(root, name="출고 차량 확인", role="push button", timeout=0) is None, 30,
                 what="the scanning panel closing")
    g.shot("KNTI0250-cancelled" + SUFFIX)


def run(root):
    open_screen(root)
    order_line(root)
    if os.environ.get("KNT_GUI_IME") == "hangul":
        korean_input_is_on(root)
    scan(root)
    cancel(root)


if __name__ == "__main__":
    g.main([run])
