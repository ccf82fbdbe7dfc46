"""KNTI0225 under a virtual screen as the shipping office uses it: an invoice typed by hand (customer,
style, combination by F9, shipper, room, lot), three blocks of rolls typed fast with Enter through
row 15, the machine finder, Tab through every box, a date the window refuses at the save, closing
with typed rolls asked about, the save checked in the database, the invoice found again and its
packing list shown. Run as a user without the date exemption:

    KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/shipment_by_hand.py
    (KNT_GUI_LANG=1 for the Vietnamese menus)
"""

import gui as g

right_of = g.right_of

VIETNAMESE = g.VIETNAMESE
CUSTOMER, PO_NO, STYLE = "0119", "2026090069", "SW26-2068"
MACHINES = []
# The standard questions and messages in the work language.
UNSAVED = "Có dữ liệu" if VIETNAMESE else "저장하지 않은"
INSERT_ASK = "Ban muon nhap du lieu khong" if VIETNAMESE else "입력하시겠습니까"
SAVED = "Du lieu da duoc luu" if VIETNAMESE else "저장되었습니다"
KEY = []


def grid_xy(root, caption, nth, row_label):
    """The centre of the roll grid's cell under the nth column header `caption`, in the row `row_label`."""
    heads = [h for h in g.column_headers(root) if h.name == caption and g.is_showing(h)]
    heads.sort(key=lambda h: g.center(h)[0])
    rows = [r for r in g.find_all(root, role="table row header", showing=True) if r.name == row_label and g.is_showing(r)]
    rows.sort(key=lambda r: g.center(r)[0])
    if len(heads) <= nth or not rows:
        raise g.Failed(f"no cell {caption}[{nth}] row {row_label}")
    return g.center(heads[nth])[0], g.center(rows[0])[1]


def open_screen(root):
    top, entry = ("QL vai", "Khai bao xuat vai gia cong") if VIETNAMESE else ("원단관리", "외주 원단 출고 등록")
    m = g.need(root, name=top, cells=False)
    e = g.find(m, name=entry, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {entry!r}")
    g.press(e)
    if not g.screen_in_front(root, "KNTI0225"):
        raise g.Failed("KNTI0225 is not in front")


CANDIDATES = """
SELECT O.COM_CODE, O.PO_NO, J.STYLE_NO, COUNT(*) FROM MK_DAY_ORDER O
  JOIN MK_DAYMAKE D ON D.JOB_DATE = O.ORDER_DATE AND D.MACH_CODE = O.MACH_CODE AND D.ORD_SERL = O.ORD_SERL
   AND D.DAY_GUBUN = O.DAY_GUBUN
  JOIN MK_JSTYLE J ON J.PO_NO = O.PO_NO AND J.COM_CODE = O.COM_CODE
 WHERE D.JOB_DATE >= date('now', '-20 days') AND D.LOT_NO <> '' AND J.IS_OVER = 'N' AND J.STYLE_NO NOT LIKE '%샘플%'
 GROUP BY 1, 2, 3 ORDER BY 4 DESC LIMIT 8"""

KNITTED = """
SELECT DISTINCT W.WS_NAME, P.GUBUN_NAME FROM MK_DAY_ORDER O JOIN MK_DAYMAKE D ON D.JOB_DATE = O.ORDER_DATE
   AND D.MACH_CODE = O.MACH_CODE AND D.ORD_SERL = O.ORD_SERL AND D.DAY_GUBUN = O.DAY_GUBUN
  JOIN MK_WS_PATTERN P ON P.PO_NO = O.PO_NO AND P.COM_CODE = O.COM_CODE AND P.WS_SERL = O.WS_SERL
   AND P.NAME_NO = O.NAME_NO
  JOIN MK_WORKSHEET W ON W.PO_NO = O.PO_NO AND W.COM_CODE = O.COM_CODE AND W.WS_SERL = O.WS_SERL
 WHERE O.PO_NO = ? AND D.LOT_NO <> ''
   AND NOT EXISTS (SELECT 1 FROM (SELECT A.STEP, A.OUT_COM, SUM(A.ALLOC_KG) AS ALLOC FROM MK_WS_STYLE_SUB A
                    WHERE A.COM_CODE = O.COM_CODE AND A.PO_NO = O.PO_NO AND A.WS_SERL = O.WS_SERL
                      AND A.NAME_NO = O.NAME_NO GROUP BY A.STEP, A.OUT_COM) R
                   WHERE R.ALLOC - IFNULL((SELECT SUM(CASE WHEN TRIM(L.BOOK_NO) = 'R1' THEN -ABS(IFNULL(L.TOT_KG, 0))
                                                          ELSE IFNULL(L.TOT_KG, 0) END)
                                           FROM MK_CHULHA_LOT L WHERE L.COM_CODE = O.COM_CODE AND L.PO_NO = O.PO_NO
                                            AND L.WS_SERL = O.WS_SERL AND L.NAME_NO = O.NAME_NO AND L.STEP = R.STEP
                                            AND L.CHULHA_COM = R.OUT_COM), 0) < ?)"""

# The drive ships 45 rolls of 4.0 to 5.9 kg (219 kg): a combination whose every round still has
# that room, so that the over-shipment rule does not answer the save before the date window does.
ROOM_KG = 230


def order_line(root):
    """Customer and style of a style knitted lately, and a combination of it the finder offers
    whose lots were knitted (the lot list offers them)."""
    global CUSTOMER, PO_NO, STYLE
    g.step("KNTI0225: customer, style, a combination by F9, shipper, room and lot")
    for CUSTOMER, PO_NO, STYLE, _ in g.sql(CANDIDATES):
        right_of(root, "거래처명", dx=15)
        g.key("ctrl+a")
        g.typ(CUSTOMER)
        g.key("Tab")
        right_of(root, "STYLE NO", dx=60)
        g.key("ctrl+a")
        g.typ(STYLE)
        g.key("Return")
        right_of(root, "콤 보 명", dx=60)
        g.key("F9")
        finder = g.dialog(root, what="the combination finder on F9")
        knitted = set(g.sql(KNITTED, PO_NO, ROOM_KG))
        shown = g.shown_cells(root)
        # A row of the finder: its worksheet cell and its combination cell stand at one height.
        cells = g.row_pairs(shown, lambda w, c: (w, c) in knitted)
        if cells:
            g.shot("KNTI0225-combination-finder")
            g.click(cells[0])
            g.key("Return")
            g.closed(finder, what="the combination finder")
            break
        g.key("Escape")
        g.closed(finder, what="the combination finder")
    else:
        raise g.Failed("no style knitted lately has a combination the finder offers")
    right_of(root, "출 고 자", dx=15)
    g.key("ctrl+a")
    g.typ("E2601")
    g.key("Tab")
    right_of(root, "검 단 실", dx=15)
    g.key("Down")
    g.key("Return")
    right_of(root, "LOT_NO", dx=30)
    g.key("Down")
    g.key("Return")
    g.key("Tab")


def tab_through(root):
    g.step("KNTI0225: Tab from the first box through every box to the roll grid")
    right_of(root, "송장번호", dx=15)
    for _ in range(45):
        g.key("Tab")
    g.shot("KNTI0225-tabbed")


def rolls(root):
    g.step("KNTI0225: machines of block 1, the machine finder, 45 weights typed with Enter through row 15")
    x, y = grid_xy(root, "호기", 0, "1")
    g.clickxy(x, y)
    while g.boxes(root) or g.find(root, contains="호기명 검색", timeout=0):  # a click on an empty name opens the finder
        g.key("Escape")
    unique = [r[0] for r in g.sql(
        "SELECT MACH_NAME FROM MK_MACHINE M WHERE USE_YN = 'Y' AND (SELECT COUNT(*) FROM MK_MACHINE X "
        "WHERE X.USE_YN = 'Y' AND X.MACH_NAME LIKE M.MACH_NAME || '%') = 1 ORDER BY MACH_CODE LIMIT 2")]
    MACHINES[:] = unique
    for name in unique:
        g.typ(name)
        g.key("Return")
    # "1" begins several machine names: the finder, whose first row is taken.
    g.typ("1")
    g.key("Return")
    finder = g.dialog(root, what="the machine finder")
    g.shot("KNTI0225-machine-finder")
    g.key("Return")
    g.closed(finder, what="the machine finder")
    x, y = grid_xy(root, "중량", 0, "1")
    g.clickxy(x, y)
    for i in range(45):
        g.typ(str(40 + i % 20), delay=20)
        g.key("Return")
    g.shot("KNTI0225-rolls")


def bad_date_then_save(root):
    g.step("KNTI0225: yesterday refused at the save, closing asks, then today saved")
    invoices = "SELECT COUNT(*) FROM MK_CHULHA_MAIN"
    before = g.one(invoices)
    right_of(root, "일    자", dx=20)
    g.key("ctrl+a")
    g.typ("20261217")
    g.key("Tab")
    g.key("F5")
    g.answer(root, "", expect="할 수 없습니다")
    g.check("nothing stored", g.one(invoices), before)
    right_of(root, "일    자", dx=20)
    g.key("ctrl+a")
    g.typ("20261218")
    g.key("Tab")
    g.key("alt+x")
    g.box(root, expect=UNSAVED)
    g.shot("KNTI0225-closing-asks")
    g.answer(root, "취소", expect=UNSAVED)
    if g.find(root, name="KNTI0225", role="label", timeout=3) is None:
        raise g.Failed("the screen closed with typed rolls")
    g.key("F5")
    g.answer(root, "", expect=INSERT_ASK)
    g.answer(root, "", expect=SAVED)
    g.check("one invoice more", g.one(invoices), before + 1)
    KEY[:] = g.sql("SELECT CHUL_YYMM, BOOK_NO, PAPER_NO FROM MK_CHULHA_MAIN WHERE INS_SCODE = 'S1001' "
                   "ORDER BY INS_DATE DESC LIMIT 1")[0]
    got = g.sql("SELECT LINE_NUM, TOT_ROLLS, PO_NO FROM MK_CHULHA_LOT WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ? "
                "ORDER BY LINE_NUM", *KEY)
    g.check("three lines of fifteen", got, [(0, 15, PO_NO), (1, 15, PO_NO), (2, 15, PO_NO)])
    g.check("machine codes of the first rolls",
            [r[0] for r in g.sql("SELECT ROLL_NUM FROM MK_CHULHA_SUB WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ? "
                                 "AND LINE_NUM = 0 AND Y_NO <= 2 ORDER BY Y_NO", *KEY)],
            [g.one("SELECT MACH_CODE FROM MK_MACHINE WHERE MACH_NAME = ?", n) for n in MACHINES])
    g.shot("KNTI0225-saved")


def find_and_print(root):
    g.step("KNTI0225: a new invoice, the saved one found again, its packing list")
    paper = KEY[2]
    g.key("F3")
    right_of(root, "거래처명", dx=15)
    g.key("ctrl+a")
    g.typ(CUSTOMER)
    g.key("Tab")
    # The customer typed on the new invoice is the find's own condition: no unsaved-input question.
    g.press(g.need(root, name="출고정보 조회", role="push button"))
    g.answer(root, "예", expect="조회하시겠습니까")
    finder = g.dialog(root, what="the invoice finder")
    cells = [c for c in g.shown_cells(root) if c.name == paper]
    if not cells:
        raise g.Failed(f"the invoice finder shows no {paper}")
    g.click(cells[0])
    g.key("Return")
    g.closed(finder, what="the invoice finder")
    g.shot("KNTI0225-found")
    if g.find(root, name="4.00", role="table cell", timeout=3) is None:
        raise g.Failed("the rolls did not come back")
    g.key("ctrl+p")
    g.viewer_pages(root)
    g.shot("KNTI0225-packing-list")
    g.key("Escape")
    g.wait_until(lambda: g.viewer_button(root, timeout=0) is None, 5, what="the report viewer to close")
    g.check("the print logged", g.one("SELECT COUNT(*) FROM MK_PRT_USE WHERE PGM_ID = 'PACKING_LIST'"), 1)


def run(root):
    open_screen(root)
    g.shot("KNTI0225-opened" + ("-vi" if VIETNAMESE else ""))
    order_line(root)
    tab_through(root)
    rolls(root)
    bad_date_then_save(root)
    find_and_print(root)


if __name__ == "__main__":
    g.main([run])
