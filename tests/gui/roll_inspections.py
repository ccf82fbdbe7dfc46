"""The roll inspection entry KNTI0510 under a virtual screen, as an inspector uses it on the demo:
opened from the fabric menu, Tab through the conditions as they read, a day's inspections queried,
a new inspection of a roll (defect kilograms by cause) saved and seen again after the screen is
opened anew, then changed and saved, a bad date refused where typed, a roll that was never produced and a shipped roll
refused by the save, a changed line closed unsaved (Cancel stays, No closes and keeps nothing),
the delete of one inspection (refused for a shipped roll, done for an unshipped one), and a
day sorted by a heading with a line marked for deletion by its row header and saved. Every
save and refusal is checked in the database. Screenshots of each step:

    tests/gui/run.sh build tests/gui/roll_inspections.py
"""
import gui as g

SCREEN = "KNTI0510"
TOP = "원단관리"
ENTRY = "원단 불량 등록"
TODAY = g.today().strftime("%Y/%m/%d")
# The grid's columns, as the bus numbers them (column 0 is the line state).
ROLL, WEIGHT, BAD, FIRST_CAUSE, SECOND_CAUSE = 1, 8, 9, 10, 11
CAPTIONS = ["검단일자", "검단실", "검단사", "거래처명", "STYLE NO", "단번"]
CHECKER_NAME = "Dang Thi Nga"  # the demo's inspector of room 01
NEVER_MADE = "9999261218D99"


def shot(what):
    g.shot(f"{SCREEN}-{what}")


def roll_grid(root):
    """The roll grid: the tallest grid shown (the totals grid under it is one line)."""
    shown = g.tables(root)
    if not shown:
        raise g.Failed("no grid shown")
    return max(shown, key=lambda t: g.extents(t)[3])


def totals_grid(root):
    shown = g.tables(root)
    return min(shown, key=lambda t: g.extents(t)[3])


def cell(grid, row, col):
    c = g._cell(grid.queryTable(), row, col)
    if c is None:
        raise g.Failed(f"no cell {row},{col}")
    return c


def text(grid, row, col):
    return cell(grid, row, col).name or ""


def click_cell(root, row, col):
    x, y, w, h = g.extents(cell(roll_grid(root), row, col))
    if w <= 0:
        raise g.Failed(f"the cell {row},{col} is not shown")
    g.clickxy(x + w // 2, y + h // 2)


def lines(root):
    """The roll numbers of the grid's lines, top to bottom."""
    grid = roll_grid(root)
    return [text(grid, r, ROLL).strip() for r in range(grid.queryTable().nRows)]


def stored(date):
    return [r[0] for r in g.sql("SELECT RTRIM(ROLL_NUM) FROM MK_CHECK WHERE CHECK_DATE = ? AND IPT_CODE = '01' ORDER BY ROLL_NUM", date)]


def count_checks():
    return g.one("SELECT COUNT(*) FROM MK_CHECK")


def type_date(root, date):
    g.right_of(root, "검단일자", dx=30, role="label")
    g.key("Home")
    g.key("shift+End")
    g.typ(date.replace("/", ""))


def open_screen(root):
    g.open_from_menu(root, TOP, ENTRY, SCREEN)


def close_screen(root):
    g.press(g.toolbar_button(root, "종료"))


def query(root, date, expect):
    """The inspections of `date` queried; waits for the grid to show `expect`."""
    type_date(root, date)
    g.key("Tab")
    g.key("F2")
    g.wait_until(lambda: lines(root) == expect, 20, what=f"the inspections of {date} shown")


def reset(root):
    """신규 (F3) after a query: the question answered Yes, the grid one empty line."""
    g.key("F3")
    g.answer(root, "예", expect="초기화 하시겠습니까?")
    g.wait_until(lambda: lines(root) == [""], 10, what="the grid emptied")


def choose_checker(root):
    g.right_of(root, "검단사", dx=140, role="label")
    g.key("ctrl+a")
    g.typ(CHECKER_NAME)
    g.key("Return")
    g.settle()
    code = g.one("SELECT EMP_CODE FROM TCFUSER WHERE EMP_KNAME = ?", CHECKER_NAME)
    g.wait_until(lambda: any(n.name == code or g.text_of(n) == code for n in g.find_all(root, role="text", cells=False, showing=True)),
                 10, what=f"the checker code {code}")
    return code


def scan(root, row, roll):
    """A roll number typed into the line's first column and Enter: the roll's columns filled, the
    cursor on the first cause."""
    click_cell(root, row, ROLL)
    g.typ(roll)
    g.key("Return")


def opened(root):
    g.step(f"{SCREEN}: opened from {TOP}, the captions in Korean")
    open_screen(root)
    shot("open")
    for caption in CAPTIONS + ["전체보기", "Vietnam"]:
        g.need(root, name=caption, cells=False)
    heads = {h.name for h in g.column_headers(root) if g.is_showing(h)}
    # the bus names a column by its first heading row; the causes under the groups show on the shot
    for head in ("단번", "LOT NO", "검단량", "불량(kg)", "불 량 (Kg)", "정 단 (EA)"):
        g.check(f"the grid heading {head!r}", head in heads, True)
    g.check("one empty line", lines(root), [""])


def tabbed(root):
    g.step(f"{SCREEN}: Tab from the date through the conditions as they read, then into the grid")
    g.right_of(root, "검단일자", dx=30, role="label")
    stops = g.tab_stops(root, 9)
    g.dismiss(root, "")
    shot("tabbed")
    boxes = stops[:8]
    g.check("Tab stopped at every condition box", None not in boxes and len(set(boxes)) == len(boxes), True)
    g.check("Tab went through the conditions as they read", boxes == g.reading_order(boxes), True)
    g.check("Tab went through both rows, five stops after the date on the first", sum(abs(b[2] - boxes[0][2]) <= 8 for b in boxes), 5)
    g.check("then into the grid", stops[8] is not None and stops[8][0] == "table cell", True)


def day_queried(root):
    yesterday = g.one("SELECT MAX(CHECK_DATE) FROM MK_CHECK WHERE CHECK_DATE < ? AND IPT_CODE = '01'", TODAY)
    g.step(f"{SCREEN}: the inspections of {yesterday} in room 01 queried")
    want = stored(yesterday)
    if not want:
        raise g.Failed("the demo holds no inspections before today")
    query(root, yesterday, want)
    shot("day")
    weights = g.one("SELECT SUM(B.WEIGHT) FROM MK_CHECK A JOIN MK_DAYMAKE B ON B.ROLL_NUM = A.ROLL_NUM "
                    "WHERE A.CHECK_DATE = ? AND A.IPT_CODE = '01'", yesterday)
    g.check("the inspected kilograms added up", text(totals_grid(root), 0, WEIGHT), f"{weights:,.2f}")
    print(f"ok  {len(want)} inspections of {yesterday}")


def bad_date(root):
    g.step(f"{SCREEN}: a date that is no date, refused where typed; the save writes nothing")
    before = count_checks()
    previous = g.one("SELECT MAX(CHECK_DATE) FROM MK_CHECK WHERE CHECK_DATE < ? AND IPT_CODE = '01'", TODAY)
    type_date(root, "2026/13/45")
    shot("bad-date-typed")
    g.key("F5")
    words = g.answer(root, "확인", expect="날자 입력이 잘못되었습니다")
    print("ok  refused:", words.strip()[:40])
    shot("bad-date")
    g.dismiss(root, "아니오", "확인")
    g.check("the date box back at the last whole date", any(g.text_of(n) == previous for n in g.find_all(root, role="text", cells=False, showing=True)), True)
    g.check("nothing saved", count_checks(), before)


def new_inspection(root):
    roll = g.one("SELECT ROLL_NUM FROM MK_DAYMAKE D WHERE CHK_STATUS = 'N' AND CHULHA_STATUS = 'N' "
                 "AND (SELECT COUNT(*) FROM MK_DAYMAKE X WHERE X.ROLL_NUM = D.ROLL_NUM) = 1 ORDER BY JOB_DATE DESC, ROLL_NUM LIMIT 1")
    g.step(f"{SCREEN}: a new inspection of {roll}: 1.5 kg 속실불량 and 2 kg 이합, saved")
    reset(root)
    code = choose_checker(root)
    scan(root, 0, roll)
    grid = roll_grid(root)
    weight = g.one("SELECT WEIGHT FROM MK_DAYMAKE WHERE ROLL_NUM = ?", roll)
    g.wait_until(lambda: text(grid, 0, WEIGHT) == f"{weight:,.2f}", 10, what="the roll's weight filled in")
    g.typ("1.5")
    g.key("Tab")
    g.typ("2")
    g.key("Tab")
    g.wait_until(lambda: text(grid, 0, BAD) == "3.50", 10, what="the line's defect total 3.50")
    g.check("the totals under the causes", (text(totals_grid(root), 0, FIRST_CAUSE), text(totals_grid(root), 0, SECOND_CAUSE)),
            ("1.50", "2.00"))
    shot("typed")
    g.key("F5")
    g.answer(root, "예", expect="자료를 저장하시겠습니까?")
    words = g.answer(root, "확인", expect="1건의 자료를 저장하였습니다")
    print("ok  reported:", words.strip()[:30])
    row = g.db_until([(1.5, 2.0, code, "01")], "SELECT BF_OTHER, BY_IP, RTRIM(CHECKER), RTRIM(IPT_CODE) FROM MK_CHECK "
                     "WHERE ROLL_NUM = ? AND CHECK_DATE = ?", roll, TODAY)
    g.check("the inspection stored", row, [(1.5, 2.0, code, "01")])
    g.check("the roll marked inspected", g.one("SELECT CHK_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM = ?", roll), "Y")
    g.wait_until(lambda: lines(root) == [roll], 20, what="the saved inspection queried again")
    shot("saved")
    return roll


def kept(root, roll):
    g.step(f"{SCREEN}: closed, opened anew, today queried: {roll} kept with its causes and the day's totals")
    close_screen(root)
    g.check("the screen closed", g.screen_gone(root, SCREEN), True)
    open_screen(root)
    query(root, TODAY, stored(TODAY))
    grid = roll_grid(root)
    at = lines(root).index(roll)
    g.check("its causes", (text(grid, at, FIRST_CAUSE), text(grid, at, SECOND_CAUSE)), ("1.50", "2.00"))
    first, second = g.sql("SELECT SUM(BF_OTHER), SUM(BY_IP) FROM MK_CHECK WHERE CHECK_DATE = ? AND IPT_CODE = '01'", TODAY)[0]
    g.check("the day's totals under the causes", (text(totals_grid(root), 0, FIRST_CAUSE), text(totals_grid(root), 0, SECOND_CAUSE)),
            (f"{first:,.2f}", f"{second:,.2f}"))
    shot("kept")

    # The kept line changed to 4 kg 속실불량 and saved: the line marked changed, stored, read again.
    choose_checker(root)
    click_cell(root, at, FIRST_CAUSE)
    g.typ("4")
    g.key("Tab")
    g.wait_until(lambda: text(roll_grid(root), at, 0) == "U", 10, what="the line marked changed")
    g.key("F5")
    g.answer(root, "예", expect="자료를 저장하시겠습니까?")
    g.answer(root, "확인", expect="1건의 자료를 저장하였습니다")
    g.check("the change stored", g.db_until([(4.0, 2.0)], "SELECT BF_OTHER, BY_IP FROM MK_CHECK WHERE ROLL_NUM = ? AND CHECK_DATE = ?",
                                            roll, TODAY), [(4.0, 2.0)])
    g.wait_until(lambda: text(roll_grid(root), lines(root).index(roll), FIRST_CAUSE) == "4.00", 20, what="the change read again")
    shot("changed-saved")


def refused_rolls(root):
    shipped = g.one("SELECT D.ROLL_NUM FROM MK_DAYMAKE D WHERE CHULHA_STATUS = 'Y' "
                    "AND (SELECT COUNT(*) FROM MK_DAYMAKE X WHERE X.ROLL_NUM = D.ROLL_NUM) = 1 ORDER BY JOB_DATE DESC, ROLL_NUM LIMIT 1")
    g.step(f"{SCREEN}: a roll never produced ({NEVER_MADE}) and a shipped roll ({shipped}) refused, nothing saved")
    reset(root)
    choose_checker(root)
    before = count_checks()
    scan(root, 0, NEVER_MADE)
    g.answer(root, "확인", expect=f"{NEVER_MADE} 는 생산되지 않은 단번입니다.")
    g.typ("1")
    g.key("Tab")
    g.key("F5")
    g.answer(root, "예", expect="자료를 저장하시겠습니까?")
    g.answer(root, "확인", expect=f"{NEVER_MADE} 는 생산되지 않은 단번입니다.")
    shot("never-made")
    g.check("nothing saved for the unknown roll", count_checks(), before)

    scan(root, 0, shipped)
    g.typ("1")
    g.key("Tab")
    g.key("F5")
    g.answer(root, "예", expect="자료를 저장하시겠습니까?")
    shot("shipped")
    g.answer(root, "확인", expect=f"{shipped} 는 이미 출고된 단번 입니다.")
    g.check("nothing saved for the shipped roll", count_checks(), before)


def closed_unsaved(root, roll):
    g.step(f"{SCREEN}: {roll}'s first cause changed to 7 and the screen closed: Cancel stays, No closes, nothing kept")
    # The lines the refusals left are let go: their question answered No.
    g.key("F3")
    g.answer(root, "아니오", expect="저장하지 않은 입력 내용이 있습니다")
    g.wait_until(lambda: lines(root) == [""], 10, what="the grid emptied")
    query(root, TODAY, stored(TODAY))
    at = lines(root).index(roll)
    click_cell(root, at, FIRST_CAUSE)
    g.typ("7")
    g.key("Tab")
    g.wait_until(lambda: text(roll_grid(root), at, 0) == "U", 10, what="the line marked changed")
    shot("changed")
    close_screen(root)
    words = g.answer(root, "취소", expect="저장하지 않은 입력 내용이 있습니다")
    print("ok  asked on closing:", words.strip()[:50])
    g.check("Cancel keeps the screen", g.screen_in_front(root, SCREEN), True)
    g.check("with the change", text(roll_grid(root), at, FIRST_CAUSE), "7.00")
    close_screen(root)
    g.answer(root, "아니오", expect="저장하지 않은 입력 내용이 있습니다")
    g.check("No closes the screen", g.screen_gone(root, SCREEN), True)
    g.check("the change not saved", g.one("SELECT BF_OTHER FROM MK_CHECK WHERE ROLL_NUM = ? AND CHECK_DATE = ?", roll, TODAY), 4.0)


def deleted(root, roll):
    shipped, day = g.sql("SELECT RTRIM(A.ROLL_NUM), A.CHECK_DATE FROM MK_CHECK A JOIN MK_DAYMAKE B ON B.ROLL_NUM = A.ROLL_NUM "
                         "WHERE B.CHULHA_STATUS = 'Y' AND A.IPT_CODE = '01' ORDER BY A.CHECK_DATE DESC, A.ROLL_NUM LIMIT 1")[0]
    g.step(f"{SCREEN}: the delete: without a roll number told, {shipped} (shipped) refused, {roll} deleted")
    open_screen(root)
    g.key("F4")
    g.answer(root, "확인", expect="단번 입력 후 삭제 하시기 바랍니다.")

    g.right_of(root, "단번", dx=20, role="label")
    g.typ(shipped)
    query(root, day, [shipped])
    before = count_checks()
    g.key("F4")
    g.answer(root, "예", expect="자료를 삭제하시겠습니까?")
    shot("delete-shipped")
    g.answer(root, "확인", expect=f"{shipped} 는 이미 출고된 단번 입니다.")
    g.check("the shipped roll's inspection kept", count_checks(), before)

    g.right_of(root, "단번", dx=20, role="label")
    g.key("ctrl+a")
    g.typ(roll)
    type_date(root, TODAY)
    g.key("Tab")
    g.key("F2")
    g.answer(root, "예", expect="다시 조회를 하시겠습니까?")
    g.wait_until(lambda: lines(root) == [roll], 20, what=f"{roll} queried")
    g.key("F4")
    g.answer(root, "예", expect="자료를 삭제하시겠습니까?")
    g.answer(root, "확인", expect="자료가 삭제되었습니다.")
    g.check("the inspection deleted", g.db_until([(0,)], "SELECT COUNT(*) FROM MK_CHECK WHERE ROLL_NUM = ?", roll), [(0,)])
    g.check("the roll no longer inspected", g.one("SELECT CHK_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM = ?", roll), "N")
    g.dismiss(root, "예", "확인")
    shot("deleted")
    g.check("the program still runs", g.alive(), True)


def heading(root, caption):
    found = [h for h in g.column_headers(root) if h.name == caption and g.is_showing(h)]
    if not found:
        raise g.Failed(f"no heading {caption!r}")
    return found[0]


def sorted_and_marked(root):
    day = g.one("SELECT MAX(CHECK_DATE) FROM MK_CHECK WHERE CHECK_DATE < ? AND IPT_CODE = '01'", TODAY)
    g.step(f"{SCREEN}: {day} sorted by 검단량 (down, then up; the last line stays), the first line marked by its row header, saved")
    g.box_right_of(root, "단번", dx=20)
    query(root, day, stored(day))
    weight = lambda: [float(text(roll_grid(root), r, WEIGHT).replace(",", "")) for r in range(len(lines(root)))]
    last = lines(root)[-1]
    g.click(heading(root, "검단량"))
    g.wait_until(lambda: weight()[:-1] == sorted(weight()[:-1], reverse=True), 10, what="the lines sorted down by weight")
    g.click(heading(root, "검단량"))
    g.wait_until(lambda: weight()[:-1] == sorted(weight()[:-1]), 10, what="the lines sorted up by weight")
    g.check("the last line stays last", lines(root)[-1], last)
    first = lines(root)[0]
    x, _, _, _ = g.extents(roll_grid(root))
    _, y, _, h = g.extents(cell(roll_grid(root), 0, ROLL))
    g.clickxy(x + 15, y + h // 2)
    g.wait_until(lambda: text(roll_grid(root), 0, 0) == "D", 10, what="the first line marked D")
    shot("marked")
    others = sorted(r for r in lines(root) if r != first)
    choose_checker(root)
    g.key("F5")
    g.answer(root, "예", expect="자료를 저장하시겠습니까?")
    g.answer(root, "확인", expect="1건의 자료를 저장하였습니다")
    g.check("the marked inspection deleted", g.db_until([(0,)], "SELECT COUNT(*) FROM MK_CHECK WHERE ROLL_NUM = ? AND CHECK_DATE = ?", first, day),
            [(0,)])
    g.check("the others kept", stored(day), others)
    # the save lists the day again under the checker now chosen, unasked
    g.dismiss(root, "확인")
    shot("marked-saved")


def drive(root):
    opened(root)
    tabbed(root)
    day_queried(root)
    bad_date(root)
    roll = new_inspection(root)
    kept(root, roll)
    refused_rolls(root)
    closed_unsaved(root, roll)
    deleted(root, roll)
    sorted_and_marked(root)


if __name__ == "__main__":
    g.main([drive])
