"""The post-shipment corrections under a virtual screen: both correction screens opened from 수불관리,
Tabbed through, a query and a save with the source incomplete refused (nothing numbered); on each a
source of this month listed, two rows chosen, a target given and saved, the screen reopened and the
source listed without them; both history queries listing the demo's corrections of a period and one
with a date that is no date. In either work
language (KNT_GUI_LANG=1: Vietnamese menus and standard messages)."""

import gui as g

VI = g.VIETNAMESE
MENU = "QL thu chi" if VI else "수불관리"
ENTRIES = {
    "KNTI0242": "Khai bao dieu chinh soi nhap kho, dua vao su dung theo style sau khi xuat vai" if VI
    else "출고후 스타일 원사 입고.투입 수정 등록",
    "KNTI0241": "Khai bao dieu chinh san xuat vai theo style sau khi xuat vai" if VI else "출고후 스타일 원단 생산 수정 등록",
    "KNTQ0242": "Truy van noi dung dieu chinh soi nhap kho, dua vao su dung theo style sau khi xuat vai" if VI
    else "출고후 스타일 원사 입고.투입 수정 내역 조회",
    "KNTQ0241": "Truy van noi dung dieu chinh san xuat vai theo style sau khi xuat vai" if VI else "출고후 스타일 원단 생산 수정 내역 조회",
}
NOT_SAVED = "Du lieu chua duoc luu" if VI else "자료가 저장되지 않았습니다"
SUFFIX = "-vi" if VI else ""
SAVED = "Du lieu da duoc luu" if VI else "자료가 저장되었습니다"


def beside_nth(root, label, nth=0):
    """Clicks into the control right of the nth caption of that text."""
    labs = [n for n in g.find_all(root, role="label", showing=True) if n.name == label and g.is_showing(n)]
    if len(labs) <= nth:
        raise g.Failed(f"no caption {label!r} #{nth}")
    labs.sort(key=lambda n: (g.center(n)[1], g.center(n)[0]))
    e = labs[nth].queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 30, e.y + e.height // 2)


def type_into(root, label, text, nth=0, enter=True):
    beside_nth(root, label, nth)
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(text)
    g.key("Return" if enter else "Tab")


def choose(root, label, index, nth=0):
    """Picks the entry `index` of the combo right of the caption: the click fills the list as the
    focus arrives, Escape closes it, Down moves from no choice to the entry."""
    beside_nth(root, label, nth)
    g.key("Escape")
    for _ in range(index + 1):
        g.key("Down")


def position(rows, value):
    values = [str(r[0]).strip() for r in rows]
    value = str(value).strip()
    if value not in values:
        raise g.Failed(f"{value!r} is not offered in {values!r}")
    return values.index(value)


def chosen_cells(root, names):
    return [c for c in g.shown_cells(root) if c.name in names]


YARN_SOURCE = """
SELECT H.COM_CODE, T.SNAME, H.PO_NO, J.STYLE_NO, H.WS_SERL, H.NAME_NO, H.MACH_CODE, L.YARN_CODE, COUNT(*)
FROM MK_INPUT_PAPER H JOIN MK_CHULGO_LOG L ON L.PAPER_NO = H.PAPER_NO AND L.CHULGO_DATE = H.OUT_DATE AND L.OUT_GUBUN = '0'
JOIN TSL15 T ON T.CODE = H.COM_CODE JOIN MK_JSTYLE J ON J.COM_CODE = H.COM_CODE AND J.PO_NO = H.PO_NO
WHERE L.CHULGO_DATE BETWEEN ? AND ? AND J.IS_OVER = 'N' AND T.SELL_COM = 'Y' AND T.TRANS_GUBUN = 'Y'
  AND H.PAPER_NO NOT LIKE 'T%' AND IFNULL(H.SMP_NO, '') = ''
  AND NOT EXISTS (SELECT 1 FROM MK_CHULGO_LOG X WHERE X.BARCODE = L.BARCODE AND NOT (X.PAPER_NO = L.PAPER_NO AND X.OUT_GUBUN = '0'))
GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 9 DESC, 1, 3"""

YARN_TARGET = """
SELECT DISTINCT J.PO_NO, J.STYLE_NO, W.WS_SERL, W.WS_NAME, P.NAME_NO
FROM MK_JSTYLE J JOIN MK_WORKSHEET W ON W.COM_CODE = J.COM_CODE AND W.PO_NO = J.PO_NO
JOIN MK_WS_PATTERN P ON P.COM_CODE = W.COM_CODE AND P.PO_NO = W.PO_NO AND P.WS_SERL = W.WS_SERL
JOIN MK_WS_CHANGE_SUB B ON B.COM_CODE = P.COM_CODE AND B.PO_NO = P.PO_NO AND B.WS_SERL = P.WS_SERL AND B.NAME_NO = P.NAME_NO
WHERE J.COM_CODE = ? AND J.PO_NO <> ? AND J.IS_OVER = 'N' AND replace(substr(J.INS_DATE, 1, 10), '-', '/') <= ?
  AND replace(substr(B.INS_DATE, 1, 10), '-', '/') <= ? AND EXISTS (SELECT 1 FROM MK_SYARN Y WHERE Y.COM_CODE = J.COM_CODE AND Y.PO_NO = J.PO_NO)
  AND (SELECT COUNT(*) FROM MK_JSTYLE Z WHERE Z.COM_CODE = J.COM_CODE AND Z.STYLE_NO = J.STYLE_NO) = 1
ORDER BY J.PO_NO, W.WS_SERL, P.NAME_NO"""


def ascii(s):
    return all(ord(c) < 128 for c in s)


def open_screen(root, screen):
    g.open_from_menu(root, MENU, ENTRIES[screen], screen)


def beside(root, label):
    """Clicks into the box right of a caption."""
    lab = g.need(root, name=label)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 30, e.y + e.height // 2)


def entry_screen(root, screen):
    g.step(f"{screen}: opened, Tabbed through, query and save refused without a source")
    open_screen(root, screen)
    g.shot(screen + SUFFIX + "-opened")
    for _ in range(8):
        g.key("Tab")
    before = g.one("SELECT COUNT(*) FROM MK_SERL_COUNTER")
    g.key("F2")
    g.answer(root, "", expect="거래처를 입력하십시오")
    save = g.need(root, name="저    장")
    g.press(save)
    if screen == "KNTI0242":
        g.answer(root, "", expect="계속 하시겠습니까")  # the first button: Yes
    g.answer(root, "", expect="거래처를 선택하지 않았습니다. " + NOT_SAVED)
    g.check("nothing numbered", g.one("SELECT COUNT(*) FROM MK_SERL_COUNTER"), before)
    g.shot(screen + SUFFIX + "-refused")
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, screen), True)


def history_screen(root, screen, table):
    g.step(f"{screen}: the demo's corrections of a period, then a period that is no date")
    open_screen(root, screen)
    first, last = g.sql(f"SELECT MIN(CHANGE_DATE), MAX(CHANGE_DATE) FROM {table}")[0]
    beside(root, "조회기간")
    for date in (first, last):
        g.key("ctrl+a")
        g.key("BackSpace")
        g.typ(date.replace("/", ""))
        g.key("Tab")
    # every customer: the default customer holds none of the demo's corrections
    beside(root, "거래처명")
    g.key("ctrl+a")
    g.key("BackSpace")
    g.key("Tab")
    g.key("F2")
    g.shot(screen + SUFFIX + "-listed")
    cells = [c for c in g.shown_cells(root) if c.name in ("계", "소계")]
    g.check("group rows shown", len(cells) > 0, True)
    beside(root, "조회기간")
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ("20261340")
    g.key("Tab")
    for b in g.boxes(root):
        print("box:", b)
    g.answer(root, "", expect="", timeout=3) if g.boxes(root) else None
    g.key("F2")
    g.shot(screen + SUFFIX + "-bad-date")
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, screen), True)


PERIOD = ("2026/12/01", "2026/12/18")  # the drive's day (run.sh) lies in an open month


def period(root, label):
    beside_nth(root, label)
    for date in PERIOD:
        g.key("ctrl+a")
        g.key("BackSpace")
        g.typ(date.replace("/", ""))
        g.key("Tab")


def yarn_source(root, src):
    com, name, po, style, ws, nameno, mach, yarn = src
    period(root, "투입일자")
    type_into(root, "거래처명", name)
    type_into(root, "STYLE NO", style)
    choose(root, "원 단 명", position(g.sql("SELECT WS_SERL FROM MK_WORKSHEET WHERE COM_CODE = ? AND PO_NO = ? ORDER BY WS_NAME",
                                            com, po), ws))
    choose(root, "콤 보 명", position(g.sql("SELECT DISTINCT NAME_NO FROM MK_WS_PATTERN WHERE COM_CODE = ? AND PO_NO = ? AND "
                                            "WS_SERL = ? ORDER BY NAME_NO", com, po, ws), nameno))
    # The machines are listed in the one order of machines: names of digits alone by their number
    # (2 before 10), the others after them as text, then by code.
    def machine_order(r):
        name = r[1].strip()
        digits = name.isdigit() and name.isascii() and len(name) <= 9
        return (0 if digits else 1, int(name) if digits else 0, r[1], r[0])
    machines = sorted(g.sql("SELECT RTRIM(MACH_CODE), MACH_NAME FROM MK_MACHINE WHERE USE_YN = 'Y'"), key=machine_order)
    choose(root, "투입호기", position(machines, mach.rstrip()))
    choose(root, "원    사", position(g.sql("SELECT RTRIM(A.YARN_CODE) FROM MK_SYARN A JOIN MK_YARN_CODE B ON A.YARN_CODE = "
                                            "B.YARN_CODE WHERE A.COM_CODE = ? AND A.PO_NO = ? ORDER BY B.YARN_NAME", com, po),
                                     yarn.rstrip()))
    g.key("F2")


def yarn_correction(root):
    g.step("KNTI0242: a source of this month listed, two boxes chosen, moved to another style, reopened")
    found = [r for r in g.sql(YARN_SOURCE, *PERIOD) if ascii(r[1]) and ascii(r[3]) and r[8] >= 3]
    target = None
    for r in found:
        t = g.sql(YARN_TARGET, r[0], r[2], PERIOD[0], PERIOD[1])
        if t:
            src, target = r[:8], t[0]
            break
    if target is None:
        raise g.Failed("the demo holds no issued source with a target this month")
    com, po = src[0], src[2]
    open_screen(root, "KNTI0242")
    yarn_source(root, src)
    listed = g.sql("SELECT L.BARCODE FROM MK_CHULGO_LOG L JOIN MK_INPUT_PAPER H ON H.PAPER_NO = L.PAPER_NO AND H.OUT_DATE = "
                   "L.CHULGO_DATE WHERE L.OUT_GUBUN = '0' AND L.CHULGO_DATE BETWEEN ? AND ? AND H.COM_CODE = ? AND H.PO_NO = ? "
                   "AND H.WS_SERL = ? AND H.NAME_NO = ? AND H.MACH_CODE = ? AND L.YARN_CODE = ? ORDER BY L.CHULGO_DATE, "
                   "L.PAPER_NO, L.BARCODE", *PERIOD, com, po, src[4], src[5], src[6], src[7])
    barcodes = [b for (b,) in listed]
    cells = chosen_cells(root, barcodes[:2])
    g.check("the source's boxes listed", len(chosen_cells(root, barcodes)) >= 2, True)
    for c in cells[:2]:
        g.click(c)
    chosen = [c.name for c in cells[:2]]
    g.shot("KNTI0242" + SUFFIX + "-chosen")
    tpo, tstyle, tws, _, tname = target
    type_into(root, "STYLE NO", tstyle, nth=1)
    beside_nth(root, "투입일자", 1)
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(PERIOD[1].replace("/", ""))
    g.key("Tab")
    choose(root, "원 단 명", position(g.sql("SELECT WS_SERL FROM MK_WORKSHEET WHERE COM_CODE = ? AND PO_NO = ? ORDER BY WS_NAME",
                                            com, tpo), tws), nth=1)
    choose(root, "콤 보 명", position(g.sql("SELECT DISTINCT A.NAME_NO FROM MK_WS_PATTERN A JOIN MK_WS_CHANGE_SUB B ON "
                                            "A.COM_CODE = B.COM_CODE AND A.PO_NO = B.PO_NO AND A.WS_SERL = B.WS_SERL AND "
                                            "A.NAME_NO = B.NAME_NO WHERE A.COM_CODE = ? AND A.PO_NO = ? AND A.WS_SERL = ? AND "
                                            "replace(substr(B.INS_DATE, 1, 10), '-', '/') <= ? ORDER BY A.NAME_NO",
                                            com, tpo, tws, PERIOD[1]), tname), nth=1)
    tyarn = g.sql("SELECT RTRIM(YARN_CODE) FROM MK_SYARN WHERE COM_CODE = ? AND PO_NO = ? ORDER BY YARN_CODE", com, tpo)[0][0]
    choose(root, "원    사", 0, nth=1)
    g.shot("KNTI0242" + SUFFIX + "-target")
    before = g.one("SELECT COUNT(*) FROM MK_STUIP_CONV")
    g.press(g.need(root, name="저    장"))
    g.answer(root, "", expect="계속 하시겠습니까")
    g.answer(root, "", expect=SAVED, timeout=15)
    g.check("one document", g.one("SELECT COUNT(*) FROM MK_STUIP_CONV"), before + 1)
    doc = g.sql("SELECT P_PAPER_NO, P_PO_NO, C_PO_NO, C_WS_SERL, C_NAME_NO, C_YARN_CODE, TOT_BOX, CHANGE_DATE FROM MK_STUIP_CONV "
                "ORDER BY INS_DATE DESC, P_PAPER_NO DESC")[0]
    g.check("the document", doc[1:], (po, tpo, int(tws), int(tname), tyarn, 2, PERIOD[1]))
    g.check("its boxes converted", sorted(b for (b,) in g.sql("SELECT BARCODE FROM MK_SYARN_CONV WHERE C_PAPER_NO = ?", doc[0])),
            sorted(chosen))
    g.shot("KNTI0242" + SUFFIX + "-saved")
    g.check("gone from the list", chosen_cells(root, chosen), [])
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, "KNTI0242"), True)
    open_screen(root, "KNTI0242")
    yarn_source(root, src)
    g.shot("KNTI0242" + SUFFIX + "-reopened")
    g.check("the reopened list without the moved boxes", chosen_cells(root, chosen), [])
    g.check("the others still listed", len(chosen_cells(root, [b for b in barcodes if b not in chosen])) > 0, True)
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, "KNTI0242"), True)


ROLL_SOURCE = """
SELECT O.COM_CODE, T.SNAME, O.PO_NO, J.STYLE_NO, O.WS_SERL, O.NAME_NO, COUNT(*)
FROM MK_DAYMAKE R JOIN MK_DAY_ORDER O ON (O.ORDER_DATE = R.JOB_DATE OR O.ORDER_DATE = REPLACE(R.JOB_DATE, '/', '-')) AND O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN
  AND O.ORD_SERL = R.ORD_SERL
JOIN TSL15 T ON T.CODE = O.COM_CODE JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO
WHERE R.JOB_DATE BETWEEN ? AND ? AND J.IS_OVER = 'N' AND T.SELL_COM = 'Y' AND T.TRANS_GUBUN = 'Y'
  AND IFNULL(O.SMP_NO, '') = '' AND IFNULL(R.CHK_STATUS, 'N') <> 'M'
  AND (SELECT COUNT(*) FROM MK_JSTYLE Z WHERE Z.COM_CODE = J.COM_CODE AND Z.STYLE_NO = J.STYLE_NO) = 1
GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 7 DESC, 1, 3"""


def fabric_side(root, com, name, po, style, ws, nameno, nth, combos_dated):
    type_into(root, "거래처명", name, nth=nth)
    type_into(root, "STYLE NO", style, nth=nth)
    choose(root, "원 단 명", position(g.sql("SELECT WS_SERL FROM MK_WORKSHEET WHERE COM_CODE = ? AND PO_NO = ? ORDER BY WS_NAME",
                                            com, po), ws), nth=nth)
    if combos_dated:
        rows = g.sql("SELECT DISTINCT A.NAME_NO FROM MK_WS_PATTERN A JOIN MK_WS_CHANGE_SUB B ON A.COM_CODE = B.COM_CODE AND "
                     "A.PO_NO = B.PO_NO AND A.WS_SERL = B.WS_SERL AND A.NAME_NO = B.NAME_NO WHERE A.COM_CODE = ? AND "
                     "A.PO_NO = ? AND A.WS_SERL = ? AND replace(substr(B.INS_DATE, 1, 10), '-', '/') <= ? ORDER BY A.NAME_NO",
                     com, po, ws, PERIOD[0])
    else:
        rows = g.sql("SELECT DISTINCT NAME_NO FROM MK_WS_PATTERN WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? ORDER BY NAME_NO",
                     com, po, ws)
    choose(root, "콤 보 명", position(rows, nameno), nth=nth)


def fabric_source(root, src):
    period(root, "조회기간")
    fabric_side(root, *src, nth=0, combos_dated=False)
    g.key("F2")


def fabric_correction(root):
    g.step("KNTI0241: a source of this month listed, two rolls chosen, moved to another customer's style, reopened")
    found = [r for r in g.sql(ROLL_SOURCE, *PERIOD) if ascii(r[1]) and ascii(r[3]) and r[6] >= 3]
    if not found:
        raise g.Failed("the demo holds no rolls this month")
    src = found[0][:6]
    targets = [t for t in g.sql(YARN_TARGET.replace("J.COM_CODE = ? AND J.PO_NO <> ?", "J.COM_CODE <> ? AND J.PO_NO <> ?")
                                .replace("J.STYLE_NO, W.WS_SERL", "J.STYLE_NO, J.COM_CODE, W.WS_SERL")
                                .replace("SELECT DISTINCT J.PO_NO", "SELECT DISTINCT J.PO_NO"),
                                src[0], src[2], PERIOD[0], PERIOD[0])]
    tnames = dict(g.sql("SELECT CODE, SNAME FROM TSL15 WHERE SELL_COM = 'Y' AND TRANS_GUBUN = 'Y'"))
    named = {}  # how many customers bear a name, asked once a name

    def unique(name):
        if name not in named:
            named[name] = g.one("SELECT COUNT(*) FROM TSL15 WHERE SNAME = ?", name) == 1
        return named[name]

    targets = [t for t in targets if t[2] in tnames and ascii(tnames[t[2]]) and ascii(t[1]) and unique(tnames[t[2]])]
    if not targets:
        raise g.Failed("the demo holds no target style of another customer")
    tpo, tstyle, tcom, tws, _, tname = targets[0]
    open_screen(root, "KNTI0241")
    fabric_source(root, src)
    rolls = [r for (r,) in g.sql(
        "SELECT R.ROLL_NUM FROM MK_DAYMAKE R JOIN MK_DAY_ORDER O ON (O.ORDER_DATE = R.JOB_DATE OR O.ORDER_DATE = REPLACE(R.JOB_DATE, '/', '-')) AND O.MACH_CODE = R.MACH_CODE AND "
        "O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL WHERE R.JOB_DATE BETWEEN ? AND ? AND O.COM_CODE = ? AND "
        "O.PO_NO = ? AND O.WS_SERL = ? AND O.NAME_NO = ? AND IFNULL(R.CHK_STATUS, 'N') <> 'M'", *PERIOD, *src[:1], src[2],
        src[4], src[5])]
    cells = chosen_cells(root, rolls)
    g.check("the source's rolls listed", len(cells) >= 2, True)
    for c in cells[:2]:
        g.click(c)
    chosen = [c.name for c in cells[:2]]
    g.shot("KNTI0241" + SUFFIX + "-chosen")
    fabric_side(root, tcom, tnames[tcom], tpo, tstyle, tws, tname, nth=1, combos_dated=True)
    g.shot("KNTI0241" + SUFFIX + "-target")
    before = g.one("SELECT COUNT(*) FROM MK_SMAKE_CONV")
    g.press(g.need(root, name="저    장"))
    g.answer(root, "", expect=SAVED, timeout=15)
    g.check("one document", g.one("SELECT COUNT(*) FROM MK_SMAKE_CONV"), before + 1)
    doc = g.sql("SELECT P_PO_NO, C_COM_CODE, C_PO_NO, C_WS_SERL, C_NAME_NO, TOT_ROLLS FROM MK_SMAKE_CONV "
                "ORDER BY INS_DATE DESC, PAPER_NO DESC")[0]
    g.check("the document", doc, (src[2], tcom, tpo, int(tws), int(tname), 2))
    moved = g.sql("SELECT DISTINCT O.COM_CODE, O.PO_NO FROM MK_DAYMAKE R JOIN MK_DAY_ORDER O ON (O.ORDER_DATE = R.JOB_DATE OR O.ORDER_DATE = REPLACE(R.JOB_DATE, '/', '-')) AND "
                  "O.MACH_CODE = R.MACH_CODE AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL WHERE R.ROLL_NUM IN (?, ?)",
                  *chosen)
    g.check("the rolls on the target's line", moved, [(tcom, tpo)])
    g.shot("KNTI0241" + SUFFIX + "-saved")
    g.check("gone from the list", chosen_cells(root, chosen), [])
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, "KNTI0241"), True)
    open_screen(root, "KNTI0241")
    fabric_source(root, src)
    g.shot("KNTI0241" + SUFFIX + "-reopened")
    g.check("the reopened list without the moved rolls", chosen_cells(root, chosen), [])
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, "KNTI0241"), True)


if __name__ == "__main__":
    g.main([lambda r: entry_screen(r, "KNTI0242"), lambda r: entry_screen(r, "KNTI0241"), yarn_correction, fabric_correction,
            lambda r: history_screen(r, "KNTQ0242", "MK_STUIP_CONV"), lambda r: history_screen(r, "KNTQ0241", "MK_SMAKE_CONV")])
