"""A clerk's month along the flow, through the real program on a virtual screen: yarn received (a
decimal comma refused in a box weight cell, the point taken, closing over the typed line asked
about in the work language), the new lot counted (closing over the count asked about), a
department's machines listed by number, a machine's rolls corrected (the refusal naming the field a
roll lacks), rolls shipped by barcode, the month settled (a row's note saved with its own button,
closing asking nothing after it), the residual yarn (the tick kept while a note is typed, notes with
nothing ticked refused and kept), the month closed, billed, deposited, an exchange rate with a
decimal comma refused, paid, the day handed over to the subsidiary, the machine status exported to
Excel through its save dialog and read back, a second program on a copy of the database in another
folder; on the way, the message boxes' titles, the status bar's language, the navigator's button
names, the finders' note of a cut list and the title plate the issue saw cut. Every value typed or
expected is read from the demo database (or the menus); every save is checked there. In either
work language (KNT_GUI_LANG=1).

    KNT_GUI_SCM=1 tests/gui/run.sh build tests/gui/clerk_month.py [step ...]
"""
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import tempfile
import time
import zipfile
import xml.etree.ElementTree as ET

import gui as g
import barcode_save as dock
import barcode_scan as scanner
import clerk_day as day
import deposits
import month_closing
import payments
import residual
import sample_billing
import scm_transfer
import settlement_statement as statement

VI = g.VIETNAMESE
SUFFIX = "-vi" if VI else ""
TODAY = g.today()
SAVED = "Du lieu da duoc luu" if VI else "저장되었습니다"
UNSAVED = "Có dữ liệu" if VI else "저장하지 않은"
NUMBER_TITLE = "Lỗi nhập số" if VI else "숫자 입력 오류"
CATALOGUE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "app", "shell", "menu_catalogue.cpp")
HANGUL = re.compile("[\uac00-\ud7a3]")


def menu_entry(screen_id):
    """The top menu and entry that open `screen_id`, in the work language, as the menu catalogue has them."""
    top = None
    for line in open(CATALOGUE, encoding="utf-8"):
        m = re.match(r'\s*\{"MnuMain\w*", "\w*", "([^"]*)", "([^"]*)"', line)
        if m:
            top = m.group(2) if VI else m.group(1)
            continue
        m = re.match(r'\s*\{\d+, "([^"]*)", (?:"([^"]*)"|nullptr), "' + re.escape(screen_id) + '"', line)
        if m:
            return top, (m.group(2) if VI and m.group(2) else m.group(1))
    raise g.Failed(f"{screen_id} is in no menu")


def open_screen(root, screen_id):
    top, entry = menu_entry(screen_id)
    e = g.find(g.need(root, name=top, cells=False), name=entry, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {entry!r} under {top!r}")
    g.press(e)
    day.shown(root, screen_id)


# Every message box answered on the walk, with the screen in front and the box's title: the titles
# are checked at the end (none the binary's name).
TITLES = []
_answer = g.answer


def _status_labels(root):
    w = g.main_window(root)
    for i in range(w.childCount if w is not None else 0):
        bar = w.getChildAtIndex(i)
        if bar.getRoleName() == "status bar":
            return [bar.getChildAtIndex(j).name or "" for j in range(bar.childCount)]
    return []


def _screen_now(root):
    return next((n for n in _status_labels(root) if re.fullmatch(r"KNT[IQ]\w+", n)), "")


def _recorded_answer(root, button, expect=None, timeout=8):
    shown, _, words = g.box(root, expect, timeout, button)
    TITLES.append((_screen_now(root), shown.name, words.strip()[:50]))
    return _answer(root, button, expect, timeout)


g.answer = _recorded_answer


def under(root, header, row=1, topmost=True):
    """(node, x, y) of the cell in data row `row` under the showing header `header` (the topmost
    grid's when several grids have it)."""
    bare = header.replace(" ", "")
    heads = sorted((h for h in g.column_headers(root)
                    if (h.name or "").replace(" ", "") == bare and g.is_showing(h)),
                   key=lambda h: g.center(h)[1])
    if not heads:
        raise g.Failed(f"no column {header!r}")
    he = (heads[0] if topmost else heads[-1]).queryComponent().getExtents(0)
    x, y = he.x + he.width // 2, he.y + he.height + 9 + (row - 1) * 19
    for c in g.shown_cells(root):
        ce = c.queryComponent().getExtents(0)
        if ce.x <= x < ce.x + ce.width and ce.y <= y < ce.y + ce.height:
            return c, x, y
    return None, x, y


def number_refused(root, typed):
    """Types `typed` where the focus is and leaves with Tab: the number message over it, answered,
    and the focus back where it was."""
    here = g.extents(g._focus_node(root))
    g.key("ctrl+a")
    g.typ(typed)
    g.key("Tab")
    shown, _, words = g.box(root, typed, button="")
    g.check(f"{typed!r} refused with the number message", NUMBER_TITLE in (shown.name or "") + words, True)
    g.answer(root, "")
    now = g._focus_node(root) or g.focused(root)  # a grid's editor is inside the grid
    x, y = g.center(now) if now is not None else (-1, -1)
    inside = here[0] <= x < here[0] + here[2] and here[1] <= y < here[1] + here[3]
    g.check(f"the focus kept where it was typed ({here} holds {x}, {y})", inside, True)


def status_language(root, screen_id):
    """Fault 8: the status bar's line about the screen in the work language."""
    line = _status_labels(root)[0] if _status_labels(root) else ""
    g.check(f"{screen_id}: the status bar's line {line!r} in the work language", bool(HANGUL.search(line)) != VI, True)


# --- yarn received ------------------------------------------------------------------------------

def receipt_order():
    """The newest order of a customer in trade with a yarn on it, its customer's name its own."""
    # The yarn by the receipt grid's name for it (without the colour), one no other yarn of the
    # order shares.
    rows = g.sql(f"SELECT J.COM_CODE, T.SNAME, J.STYLE_NO, J.PO_NO, Y.YARN_CODE, {day.grid_name('C')} FROM MK_JSTYLE J "
                 "JOIN TSL15 T ON T.CODE = J.COM_CODE JOIN MK_SYARN Y ON Y.PO_NO = J.PO_NO AND Y.COM_CODE = J.COM_CODE "
                 "JOIN MK_YARN_CODE C ON C.YARN_CODE = Y.YARN_CODE WHERE T.SELL_COM = 'Y' AND T.TRANS_GUBUN = 'Y' "
                 "AND (SELECT COUNT(*) FROM MK_JSTYLE X WHERE X.STYLE_NO = J.STYLE_NO) = 1 "
                 "AND EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB A JOIN MK_WS_PATTERN_SUB B ON A.PO_NO = B.PO_NO "
                 "AND A.COM_CODE = B.COM_CODE AND A.WS_SERL = B.WS_SERL AND A.NAME_NO = B.NAME_NO "
                 "WHERE A.PO_NO = J.PO_NO AND A.COM_CODE = J.COM_CODE AND B.YARN_CODE = Y.YARN_CODE) "
                 "AND (SELECT COUNT(*) FROM TSL15 X WHERE X.SNAME LIKE T.SNAME || '%') = 1 "
                 "AND NOT EXISTS (SELECT 1 FROM MK_SYARN Y2 JOIN MK_YARN_CODE C2 ON C2.YARN_CODE = Y2.YARN_CODE "
                 "WHERE Y2.PO_NO = J.PO_NO AND Y2.COM_CODE = J.COM_CODE AND Y2.YARN_CODE <> Y.YARN_CODE "
                 f"AND {day.grid_name('C2')} = {day.grid_name('C')}) "
                 "ORDER BY J.PO_NO DESC, Y.YARN_CODE")
    if not rows:
        raise g.Failed("no order with yarn to receive")
    return rows[0]


def receipt(root):
    code, name, style, po, yarn, yarn_name = receipt_order()
    brand = g.one("SELECT BRAND FROM MK_BRAND WHERE BRAND NOT GLOB '*[^ -~]*' ORDER BY BRAND")
    lot = "GM" + TODAY.strftime("%y%m%d")
    g.step(f"KNTI0207: yarn received for {style} of {name}")
    open_screen(root, "KNTI0207")
    status_language(root, "KNTI0207")
    day.right_of(root, "업체명", dx=100)
    g.key("ctrl+a")
    g.typ(name)
    g.key("Return")
    chooser = g.wait_until(lambda: next((w for w in g._dialogs(root) if g.active(w)), None), 1.5)
    if chooser is not None:  # names beginning so: the finder asks
        g.click(day.cell(root, code))
        day.take(root, chooser)
    day.right_of(root, "STYLE NO", dx=100)
    g.key("ctrl+a")
    g.typ(style)
    g.key("Return")
    day.right_of(root, "방직명", dx=100)
    g.key("F9")
    spinners = day.finder(root, "the spinner finder on F9")
    g.check("the finder's note of a cut list only when cut",
            [n.name for n in g.find_all(spinners, role="label", showing=True) if "500" in (n.name or "") and g.is_showing(n)], [])
    day.take(root, spinners)
    g.click(day.cell(root, yarn_name))
    g.shot("KNTI0207-yarn" + SUFFIX)  # the yarn's lot grid painted before it is clicked into
    brand_x, lot_y = g.center(g.need(root, name="BRAND", role="table column header"))
    g.clickxy(brand_x, lot_y + 28)
    g.typ(brand)
    g.key("Tab")
    g.typ(lot)
    g.key("Tab")
    block_x, block_y = g.center(g.need(root, name="BLOCK", role="table column header"))
    g.clickxy(block_x, block_y + 19)
    g.typ("A")
    g.key("Return")
    blocks = day.finder(root, "the block finder")
    few = g.one("SELECT COUNT(*) FROM MK_BLOCK WHERE BL_NAME LIKE '%A%'")
    g.check(f"the block finder of {few} blocks without the note of a cut list",
            [n.name for n in g.find_all(blocks, role="label", showing=True) if "500" in (n.name or "") and g.is_showing(n)], [])
    day.take(root, blocks)
    g.step("KNTI0207: closing over the block line the finder filled asks, in the work language; Cancel keeps it")
    g.key("alt+x")
    shown, _, words = g.box(root, UNSAVED, button="취소")
    buttons = [b.name for b in g.find_all(shown, role="push button", showing=True) if g.is_showing(b)]
    g.check("the question's buttons in the work language", all(bool(HANGUL.search(b)) != VI for b in buttons), True)
    g.answer(root, "취소", UNSAVED)
    g.check("Cancel keeps the screen", g.screen_in_front(root, "KNTI0207", timeout=2), True)
    g.clickxy(block_x, block_y + 19)  # back into the block line
    g.key("Tab")
    g.typ(str(BOXES))
    g.key("Tab")
    g.step("KNTI0207: a box weight of '20,5' refused, 20.5 taken")
    number_refused(root, "20,5")
    g.shot("KNTI0207-comma" + SUFFIX)
    g.check("nothing received", g.one("SELECT COUNT(*) FROM MK_IPGO_LOG WHERE LOT_NO = ?", lot), 0)
    g.key("ctrl+a")
    g.typ("20.5")
    g.key("Tab")
    g.check("20.5 taken", g.boxes(root), [])

    g.shot("KNTI0207" + SUFFIX)
    g.press(g.need(root, contains="저      장", role="push button"))
    g.answer(root, "")
    got = g.sql("SELECT BRAND, BOX_KG, PO_NO, YARN_CODE FROM MK_IPGO_LOG WHERE LOT_NO = ?", lot)
    g.check("the boxes received at 20.5 kg", got, [(brand, 20.5, po, yarn)] * BOXES)
    g.key("alt+x")
    g.check("closing after the save asks nothing", g.boxes(root), [])
    g.check("closed", g.screen_gone(root, "KNTI0207"), True)
    RECEIVED[:] = [code, name, style, po, lot]


BOXES = 2  # received, then counted
RECEIVED = []  # the customer, style, order and lot of the yarn received


def stocktaking(root):
    code, name, style, po, lot = RECEIVED
    g.step(f"KNTI0236: {style}'s stock counted, the new lot's boxes weighed 40 kg; closing over it asks first")
    open_screen(root, "KNTI0236")
    day.right_of(root, "거래처명", dx=60)
    g.typ(name)
    g.key("Return")
    chooser = g.wait_until(lambda: next((w for w in g._dialogs(root) if g.active(w)), None), 1.5)
    if chooser is not None:
        g.click(day.cell(root, code))
        day.take(root, chooser)
    day.right_of(root, "STYLE NO", dx=60)
    g.key("ctrl+a")
    g.typ(style)
    g.key("Return")
    g.key("F2")
    g.click(day.cell(root, f"{BOXES * 20.5:.2f}"), double=True)  # the lot's boxes together
    g.key("ctrl+a")
    g.typ("40")
    g.key("Tab")
    g.key("alt+x")
    g.answer(root, "취소", UNSAVED)
    g.check("Cancel keeps the count", g.screen_in_front(root, "KNTI0236", timeout=2), True)
    g.shot("KNTI0236" + SUFFIX)
    g.key("F5")
    g.answer(root, "")
    got = g.sql("SELECT YARN_KG, BOX_CNT FROM MK_REAL_YARN WHERE LOT_NO = ? AND PO_NO = ?", lot, po)
    g.check("count stored", got, [(40.0, BOXES)])
    g.key("alt+x")
    g.check("closing after the save asks nothing", g.boxes(root), [])
    g.check("closed", g.screen_gone(root, "KNTI0236"), True)


# --- rolls of a machine ---------------------------------------------------------------------------

def rolls(root):
    roll, job_date, mach, mach_name, dept, weight = g.sql(
        "SELECT D.ROLL_NUM, D.JOB_DATE, D.MACH_CODE, M.MACH_NAME, F.FT_NAME, D.WEIGHT FROM MK_DAYMAKE D "
        "JOIN MK_MACHINE M ON M.MACH_CODE = D.MACH_CODE JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE "
        "WHERE D.CHK_STATUS = 'N' AND D.CHULHA_STATUS = 'N' AND D.WEIGHT > 0 "
        "ORDER BY D.JOB_DATE DESC, D.MACH_CODE, D.ROLL_NUM")[0]
    g.step(f"KNTI0302: roll {roll} of machine {mach_name}, not yet inspected, brought in without RPM, its weight corrected")
    # The counter's import writes rolls without RPM: the roll is made so in the drive's own copy.
    con = sqlite3.connect(g.DB, timeout=10)
    con.create_collation("KNT", g._knt_collation)
    with con:
        con.execute("UPDATE MK_DAYMAKE SET RPM = NULL WHERE ROLL_NUM = ?", (roll,))
    con.close()
    open_screen(root, "KNTI0302")
    status_language(root, "KNTI0302")
    dept_box = g.need(root, name="생산과")
    dx, dy = g.center(dept_box)
    if g.find(root, name=dept, role="combo box", timeout=1) is None:
        g.clickxy(dx + 100, dy)
        g.click(g.need(root, name=dept, role="list item"))
    day.right_of(root, "생산일자", dx=30)
    g.key("ctrl+a")
    g.typ(job_date.replace("/", ""))
    g.key("Tab")
    g.key("F2")
    g.click(day.cell(root, mach_name))
    x = g.center(g.need(root, name="중량", role="table column header"))[0]
    y = g.center(day.cell(root, roll[-2:]))[1]  # the roll's row by its number of the day
    g.clickxy(x, y, double=True)
    g.key("ctrl+a")
    g.typ(f"{weight + 1:.2f}")
    g.key("Return")
    g.key("F5")
    words = g.answer(root, "", "입력되지 않았습니다")
    g.shot("KNTI0302" + SUFFIX)
    g.check("the refusal names RPM", "RPM" in words, True)
    g.check("the refusal does not name the weight and lot", "중량 또는 LOT NO" in words, False)
    g.check("the weight not stored", g.one("SELECT WEIGHT FROM MK_DAYMAKE WHERE ROLL_NUM = ?", roll), weight)
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check("closed", g.screen_gone(root, "KNTI0302"), True)


# --- machines -------------------------------------------------------------------------------------

def machine_list(root):
    """Fault 8: a department's machines listed by their numbers (2 before 10) on the defect query."""
    g.step("KNTQ0510: a department's machines listed by number")
    open_screen(root, "KNTQ0510")
    status_language(root, "KNTQ0510")

    def items(c):
        return [n.name for n in g.find_all(c, role="list item")]

    def combos():
        return [c for c in g.find_all(g.main_window(root), role="combo box", showing=True) if g.is_showing(c)]

    depts = {r[0] for r in g.sql("SELECT FT_NAME FROM MK_FACTORY")}
    dept = g.wait_until(lambda: next((c for c in combos() if depts & set(items(c))), None), 5, what="the department list")
    names = {r[0] for r in g.sql("SELECT MACH_NAME FROM MK_MACHINE")}
    g.click(dept)
    g.key("Down")
    g.key("Return")  # the next department: its machines listed in the machine box
    # The machine box: the next box right of the department's on its row (its caption is in the
    # work language); its list opened.
    dx, dy, dw, _ = g.extents(dept)
    box = min((c for c in combos() if abs(g.extents(c)[1] - dy) < 5 and g.extents(c)[0] > dx + dw),
              key=lambda c: g.extents(c)[0])
    g.click(box)
    lx, ly, lw, _ = g.extents(box)

    def under_box(n):
        x, y = g.center(n)
        return lx < x < lx + lw and y > ly

    machines = g.wait_until(lambda: [n.name for n in g.find_all(root, role="list item", showing=True)
                                     if g.is_showing(n) and n.name in names and under_box(n)],
                            5, what="the department's machines")
    g.key("Escape")
    listed = machines
    print("ok  listed:", " ".join(listed))
    g.check("machine numbers of more than one digit count listed", len({len(n) for n in listed}) > 1, True)
    g.check("listed by number", listed, sorted(listed, key=lambda n: int(re.sub(r"\D", "", n) or 0)))
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check("closed", g.screen_gone(root, "KNTQ0510"), True)


def title_plate(root):
    """Fault 8: KNTI0210's title plate holds its title (in Vietnamese the longest): the text drawn
    stands clear of the plate's ends on the screenshot."""
    g.step("KNTI0210: the title plate not cut")
    open_screen(root, "KNTI0210")
    status_language(root, "KNTI0210")
    top, entry = menu_entry("KNTI0210")
    plate = g.need(g.main_window(root), name=entry, role="label")
    x, y, w, h = g.extents(plate)
    path = g.shot("KNTI0210-plate" + SUFFIX)
    # The text's box within the caption's: what is left of the caption's middle rows once the
    # plate's colour (within a fuzz for its gradient) is trimmed off. A text cut by its caption
    # runs to both ends.
    got = subprocess.run(["convert", path, "-crop", f"{w}x{h // 3}+{x}+{y + h // 3}", "+repage", "-fuzz", "25%",
                          "-trim", "-format", "%w %X", "info:"], capture_output=True, text=True).stdout.split()
    tw, tx = int(got[0]), int(got[1].lstrip("+"))
    print(f"ok  the caption {w} px, its text {tw} px from {tx}")
    g.check("the title drawn clear of the caption's ends", tx > 0 and tx + tw < w, True)
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check("closed", g.screen_gone(root, "KNTI0210"), True)


# --- shipped by barcode -----------------------------------------------------------------------------

def ship(root):
    scanner.open_screen(root)
    scanner.order_line(root, dock.SCANNED)
    dock.shipper(root)
    dock.date_box(root, TODAY)
    dock.scan_three(root)
    dock.confirm(root)
    dock.today_saves(root)
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check("closed", g.screen_gone(root, "KNTI0250"), True)


# --- settled ----------------------------------------------------------------------------------------

def settle(root):
    statement.run(root)  # the style run, a VAT typed and saved on leaving
    month, cust, sname, po, style = statement.pick()
    g.step(f"KNTI0701: a note typed on {style}'s billing row, saved with the row's 저장; closing asks nothing")
    statement.box_right_of(root, "STYLE NO", 9180 - 6855, style)
    g.key("Return")
    g.key("F2")
    g.dismiss(root, "예")
    note = "GM" + TODAY.strftime("%m%d")
    _, x, y = under(root, "비고")
    g.clickxy(x, y, double=True)
    g.key("ctrl+a")
    g.typ(note)
    g.key("Return")
    g.shot("KNTI0701-note" + SUFFIX)
    _, x, y = under(root, "확정")  # the row's own 저장 button
    g.clickxy(x, y)
    g.answer(root, "")
    g.check("the note stored", g.db_until([(note,)], "SELECT NOTE FROM MK_MONTH_ASK WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                          "ORDER BY WS_SERL, STEP LIMIT 1", month, cust, po), [(note,)])
    g.shot("KNTI0701-row-saved" + SUFFIX)
    g.key("alt+x")
    asked = g.boxes(root)
    g.check("closing asks nothing", asked, [])
    g.check("closed", g.screen_gone(root, "KNTI0701"), True)


# --- residual yarn ---------------------------------------------------------------------------------

def residual_notes(root):
    cust, sname, style = residual.pick()
    g.step(f"KNTI0720: {sname}'s residual yarn, a row ticked, its note clicked into and typed: the tick kept")
    open_screen(root, "KNTI0720")
    residual.beside(root, "처리일자", TODAY.strftime("%Y%m%d"))
    g.key("Tab")
    residual.beside(root, "업체명", sname)
    g.key("Return")
    g.key("F2")
    _, x, y = under(root, "구분")
    g.clickxy(x, y)
    tick = under(root, "구분")[0]
    g.check("the row ticked", tick is not None and tick.name, "1")
    _, nx, ny = under(root, "비고")
    g.clickxy(nx, ny, double=True)
    g.typ("GM")
    g.key("Return")
    g.check("the tick kept after a click into the note", under(root, "구분")[0].name, "1")
    g.clickxy(x, y)  # untick it: notes typed, nothing ticked
    g.check("the row unticked", under(root, "구분")[0].name, "0")
    before = g.one("SELECT COUNT(*) FROM MK_JANSA_OFF")
    g.key("F5")
    words = g.answer(root, "")
    g.shot("KNTI0720-notes" + SUFFIX)
    g.check("nothing ticked with notes typed is refused, not said saved", SAVED in words, False)
    g.check("nothing written", g.one("SELECT COUNT(*) FROM MK_JANSA_OFF"), before)
    g.check("the note kept", under(root, "비고")[0].name, "GM")
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check("closed", g.screen_gone(root, "KNTI0720"), True)


# --- closed, billed, deposited, paid, handed over ---------------------------------------------------

def close_month(root):
    month_closing.run(root)
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check("closed", g.screen_gone(root, "KNTI0706"), True)


def bill(root):
    sample_billing.tab_and_bad_month(root)
    sample_billing.bill(root)
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.screen_gone(root, "KNTI0725")


def deposit(root):
    deposits.conditions(root)
    deposits.deposit(root)


def exchange_rate(root):
    usd = g.one("SELECT USD FROM EX_RATE WHERE STD_DATE <= ? ORDER BY STD_DATE DESC", TODAY.strftime("%Y/%m/%d"))
    typed = f"{usd:.2f}"
    g.step(f"KNTI0709: the day's USD rate typed with a decimal comma, {typed.replace('.', ',')}, refused; {typed} taken")
    open_screen(root, "KNTI0709")
    day.right_of(root, "미달러", dx=40)
    number_refused(root, typed.replace(".", ","))
    g.shot("KNTI0709-comma" + SUFFIX)
    g.key("ctrl+a")
    g.typ(typed)
    g.key("Tab")
    g.check(f"{typed} taken", g.boxes(root), [])
    # Not saved: the form's other rates are empty, and the day's rates stand for the payments after.
    navigator_names(root, "KNTI0709")
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check("closed", g.screen_gone(root, "KNTI0709"), True)


def pay(root):
    payments.conditions(root)
    payments.payment(root)


def transfer(root):
    scm_transfer.run(root)
    g.key("alt+x")
    g.dismiss(root, "아니오")


# --- the machine status exported ------------------------------------------------------------------

NAV_NAMES = ("최 상위로 이동", "1 페이지 위로 이동", "1 라인 위로 이동", "1 라인 아래로 이동", "1 페이지 아래로 이동", "최 하위로 이동")


def navigator_names(root, screen_id):
    """Fault 8: the navigator strip's buttons named on the bus."""
    w = g.main_window(root)
    named = {n.name for n in g.find_all(w, role="push button", showing=True) if g.is_showing(n)}
    g.check(f"{screen_id}: the navigator's buttons named", [n for n in NAV_NAMES if n not in named], [])


def xlsx_cells(path):
    """The first sheet of a workbook as rows of (kind, text) by column (a cell not written is
    ("n", "")): kind "n" for a number, "s" for a text."""
    ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
    with zipfile.ZipFile(path) as z:
        shared = []
        if "xl/sharedStrings.xml" in z.namelist():
            for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", ns):
                shared.append("".join(t.text or "" for t in si.iter("{%s}t" % ns["m"])))
        sheet = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
    rows = []
    for r in sheet.iter("{%s}row" % ns["m"]):
        out = []
        for c in r.findall("m:c", ns):
            letters = re.match(r"[A-Z]+", c.get("r", "")).group(0) if c.get("r") else ""
            column = 0
            for ch in letters:
                column = column * 26 + ord(ch) - 64
            while letters and len(out) < column - 1:
                out.append(("n", ""))
            kind = c.get("t", "n")
            v = c.find("m:v", ns)
            text = "".join(t.text or "" for t in c.iter("{%s}t" % ns["m"])) if kind == "inlineStr" else (v.text if v is not None else "")
            if kind == "s":
                text, kind = shared[int(text)], "s"
            out.append(("n" if kind == "n" else "s", text))
        rows.append(out)
    return rows


def export(root):
    g.step("KNTQ0115: the machine status listed and exported to Excel through its save dialog")
    open_screen(root, "KNTQ0115")
    status_language(root, "KNTQ0115")
    kind, inch = g.sql("SELECT RTRIM(G.TG_NAME1), M.INCH FROM MK_MACHINE M JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = M.TG_CODE "
                       "WHERE M.USE_YN = 'Y' GROUP BY 1, 2 ORDER BY COUNT(*) DESC, 1, 2")[0]
    for caption, item in (("기종구분", kind), ("기계인치", f"{inch:g}")):
        day.right_of(root, caption, dx=40)
        g.click(g.need(root, name=item, role="list item"))
    g.key("F2")
    g.dismiss(root, "")
    g.shot("KNTQ0115" + SUFFIX)
    navigator_names(root, "KNTQ0115")
    # The grid's columns on the bus: a hidden one has no width.
    widths = {}
    for h in g.column_headers(root):
        try:
            if h.name:
                widths[h.name] = max(widths.get(h.name, 0), g.extents(h)[2])
        except Exception:
            pass
    hidden = sorted(n for n, w in widths.items() if w <= 0)
    g.press(g.need(root, name="내보내기", role="push button"))
    dlg = g.dialog(root, what="the save dialog")
    home = os.path.expanduser("~")
    places = [n.name for n in g.find_all(dlg, role="combo box") if (n.name or "").startswith("/")]
    print("ok  the dialog opens in", places[:1])
    g.check("the dialog opens in the documents folder (the home folder without one)",
            bool(places) and places[0] in (os.path.join(home, "Documents"), home), True)
    out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), "KNTQ0115.xlsx")
    g.key("ctrl+a")
    g.typ(out)
    g.key("Return")
    g.closed(dlg, what="the save dialog")
    g.dismiss(root, "")
    g.wait_until(lambda: os.path.exists(out), 10, what="the workbook written")
    rows = xlsx_cells(out)
    shutil.rmtree(os.path.dirname(out), ignore_errors=True)
    head = [t for _, t in rows[0]] if rows else []
    columns = {}
    for r in rows[1:]:
        for i, (k, t) in enumerate(r):
            columns.setdefault(i, []).append((k, t))
    numbers = [t for col in columns.values() for k, t in col if k == "n" and t]
    # A column of numbers holds no number written as text (its totals too); a column of codes
    # stays text.
    mixed = [head[i] if i < len(head) else i for i, col in columns.items()
             if any(k == "n" and t for k, t in col) and any(k == "s" and re.fullmatch(r"-?[\d,]+(\.\d+)?", t) for k, t in col)]
    # Noise as a spreadsheet shows it, to 15 significant digits: the writer keeps 16, so a rounded
    # 85.4 is stored as the double's 85.40000000000001 and still reads back as 85.4.
    noise = [t for t in numbers if re.search(r"\.\d*(0000|9999)\d", "%.15g" % float(t))]
    print(f"ok  {len(rows)} rows read back, {len(numbers)} numbers; hidden columns of the grid: {hidden}")
    g.check("the workbook holds numbers", len(numbers) > 0, True)
    g.check("no number column with numbers written as text", mixed, [])
    g.check("no float noise", noise[:5], [])
    g.check("no hidden column exported", [h for h in head if h in hidden], [])
    g.check("only the grid's columns exported", [h for h in head if h and h not in widths], [])
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check("closed", g.screen_gone(root, "KNTQ0115"), True)


# --- a second program on another database file ------------------------------------------------------

def second_program(root):
    g.step("a second program on a copy of the database in another folder: it comes up")
    work = tempfile.mkdtemp(prefix="knt-second-")
    data = os.path.join(work, "data")
    os.makedirs(data)
    runtime = os.path.join(work, "run")
    os.makedirs(runtime, mode=0o700)
    src = os.environ["KNT_DATA_DIR"]
    for f in os.listdir(src):
        if f.endswith(".db"):
            shutil.copy(os.path.join(src, f), data)
    settings = os.path.join(work, "knt.ini")
    with open(os.environ["KNT_SETTINGS"], encoding="utf-8") as s, open(settings, "w", encoding="utf-8") as d:
        for line in s:
            if line.startswith("instanceLock="):
                continue  # the lock the program names itself
            d.write(line.replace(src, data))
    shutil.copy(os.environ["KNT_REGISTRY"], os.path.join(work, "HSCONF_VIET.ini"))
    env = dict(os.environ, KNT_SETTINGS=settings, KNT_DATA_DIR=data, XDG_RUNTIME_DIR=runtime,
               KNT_REGISTRY=os.path.join(work, "HSCONF_VIET.ini"))
    before = programs()
    # The first of the two on its own database, then the second on the copy: with the lock named
    # after the configured name alone, the second is turned away as already running.
    env_first = dict(env, KNT_DATA_DIR=src, KNT_SETTINGS=settings.replace("knt.ini", "first.ini"))
    with open(settings, encoding="utf-8") as s, open(env_first["KNT_SETTINGS"], "w", encoding="utf-8") as d:
        d.write(s.read().replace(data, src))
    started = []
    try:
        for e in (env_first, env):
            started.append(subprocess.Popen(["bash", "-c", os.environ["APP_CMD"]], env=e, start_new_session=True,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            want = len(before) + len(started)
            got = g.wait_until(lambda: len(programs()) >= want and all_up(), 60)
            refused = [w for a in programs() for w in windows_of(a) if "이미 실행" in " ".join(n.name or "" for n in g.find_all(w))]
            g.check(f"program {len(started)} not refused as already running", refused, [])
            g.check(f"program {len(started)} came up with its main window", bool(got), True)
        g.shot("second-program" + SUFFIX)
    finally:
        for p in started:
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for p in started:
            p.wait(timeout=20)
        shutil.rmtree(work, ignore_errors=True)
    g.check("the first program still answers", g.alive(), True)


def programs():
    d = g.pyatspi.Registry.getDesktop(0)
    return [c for c in (d.getChildAtIndex(i) for i in range(d.childCount)) if c is not None and c.name in ("knt", "KNT")]


def windows_of(a):
    return g.windows(a)


def all_up():
    return all(any(w.getRoleName() == "frame" for w in windows_of(a)) for a in programs())


def titles(root):
    g.step("the message boxes of the walk titled with the program's title")
    seen = {}
    for screen, title, words in TITLES:
        seen.setdefault(screen, set()).add(title)
    print("ok  titles by screen:", {s: sorted(t) for s, t in seen.items()})
    wrong = [(s, t, w) for s, t, w in TITLES if (t or "").strip().lower() in ("", "knt")]
    g.check("no box titled with the binary's name", wrong, [])
    for screen in ("KNTI0250", "KNTI0706", "KNTI0720"):
        g.check(f"{screen}'s boxes seen", screen in seen, True)


STEPS = [receipt, stocktaking, machine_list, title_plate, rolls, ship, settle, residual_notes, close_month, bill, deposit, exchange_rate, pay, transfer, export,
         second_program, titles]

if __name__ == "__main__":
    import sys
    only = sys.argv[1:]
    import traceback
    def traced(s):
        def run(root):
            try:
                s(root)
            except Exception:
                traceback.print_exc()
                raise
        return run
    g.main([traced(s) for s in STEPS if not only or s.__name__ in only])
