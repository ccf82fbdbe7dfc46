"""What the clerk types is what is kept, typed key by key under a virtual screen on the demo, each
save read back from the database:
- KNTI0510: a roll the roll correction added by hand, numbered with its dash (machine, "-", the
  day, a sequence), typed into the roll cell, found by Enter and its inspection saved;
- KNTI0210: 20270230 typed over the production date from its start (Home): refused with the date
  box when the box is left, the date of before kept and its machines listed again;
- KNTQ0107_2: 0.001 typed into a tension of one decimal: the cell keeps it, F5 refuses it with
  its reason and nothing is stored.

    tests/gui/run.sh build tests/gui/kept_as_typed.py
"""
import datetime

import gui as g
import clerk_day as day
import roll_inspections as ri
import production_log_save as log

TODAY = g.today().strftime("%Y/%m/%d")


def plant_hand_roll():
    """A roll as the roll correction adds one by hand, copied from an uninspected, unshipped roll
    of the demo: its machine's name, "-", the job day as YYMMDD and a sequence."""
    found = g.sql("SELECT D.ROLL_NUM, M.MACH_NAME, D.JOB_DATE FROM MK_DAYMAKE D JOIN MK_MACHINE M ON M.MACH_CODE = D.MACH_CODE "
                  "WHERE D.CHK_STATUS = 'N' AND D.CHULHA_STATUS = 'N' AND D.JOB_DATE LIKE '____/__/__' "
                  "ORDER BY D.JOB_DATE DESC, D.ROLL_NUM LIMIT 1")
    if not found:
        raise g.Failed("the demo has no roll waiting for its inspection")
    template, machine, job = found[0]
    roll = f"{machine.strip()}-{job[2:4]}{job[5:7]}{job[8:10]}91"
    con = g.sqlite3.connect(g.DB, timeout=10)
    con.create_collation("KNT", g._knt_collation)
    columns = [r[1] for r in con.execute("PRAGMA table_info(MK_DAYMAKE)")]
    picks = ", ".join("?" if c == "ROLL_NUM" else c for c in columns)
    with con:
        con.execute(f"INSERT INTO MK_DAYMAKE ({', '.join(columns)}) SELECT {picks} FROM MK_DAYMAKE WHERE ROLL_NUM = ?",
                    (roll, template))
    con.close()
    return roll


def hand_roll(root):
    roll = plant_hand_roll()
    g.step(f"KNTI0510: the hand-added roll {roll} typed key by key, found by Enter, its inspection saved")
    ri.open_screen(root)
    code = ri.choose_checker(root)
    ri.click_cell(root, 0, ri.ROLL)
    g.typ(roll, delay=120)
    g.check("no box while it is typed", g.boxes(root), [])
    g.key("Return")
    grid = ri.roll_grid(root)
    weight = g.one("SELECT WEIGHT FROM MK_DAYMAKE WHERE ROLL_NUM = ?", roll)
    g.wait_until(lambda: ri.text(grid, 0, ri.WEIGHT) == f"{weight:,.2f}", 10, what="the roll found, its weight filled in")
    g.check("no refusal", g.boxes(root), [])
    g.check("every character kept", ri.text(grid, 0, ri.ROLL).strip(), roll)
    ri.shot("hand-roll-typed")
    g.key("F5")
    g.answer(root, "예", expect="자료를 저장하시겠습니까?")
    g.answer(root, "확인", expect="1건의 자료를 저장하였습니다")
    g.check("the inspection stored under the roll typed",
            g.db_until([(roll, code)], "SELECT RTRIM(ROLL_NUM), RTRIM(CHECKER) FROM MK_CHECK WHERE ROLL_NUM = ?", roll), [(roll, code)])
    g.check("the roll marked inspected", g.one("SELECT CHK_STATUS FROM MK_DAYMAKE WHERE ROLL_NUM = ?", roll), "Y")
    ri.shot("hand-roll-saved")
    ri.close_screen(root)
    g.dismiss(root, "아니오")


def impossible_day(root):
    date, machine, lot = g.sql(
        "SELECT O.ORDER_DATE, M.MACH_NAME, RTRIM(O.LOT_NO) FROM MK_DAY_ORDER O JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE "
        "WHERE M.USE_YN = 'Y' AND M.FT_CODE = (SELECT MIN(FT_CODE) FROM MK_FACTORY WHERE INSIDE_BIT = 'Y') "
        "AND O.ORDER_DATE LIKE '____/__/__' AND RTRIM(O.LOT_NO) <> '' ORDER BY O.ORDER_DATE DESC, M.MACH_NAME LIMIT 1")[0]
    g.step(f"KNTI0210: {date} listed, then 20270230 typed over it from Home: refused, {date} kept")
    g.open_from_menu(root, "생산관리", "호기별 카운터.RPM.절중량.생산량 설정 등록", "KNTI0210")
    day.right_of(root, "생산일자", dx=30)
    g.key("ctrl+a")
    g.typ(date.replace("/", ""))
    g.key("Tab")
    g.key("F2")
    g.wait_until(lambda: next((c for c in g.shown_cells(root) if (c.name or "") == lot), None), 15, what="the day's machines")
    day.right_of(root, "생산일자", dx=30)
    g.key("Home")
    for ch in "20270230":
        g.typ(ch, delay=120)
    box = g._focus_node(root)
    g.check("the digits kept as typed", g.text_of(box) if box is not None else None, "2027/02/30")
    g.check("no box while it is typed", g.boxes(root), [])
    g.shot("KNTI0210-impossible-day-typed")
    g.key("Tab")
    words = g.answer(root, "", expect="날자")
    print("ok  refused:", words.strip()[:40])
    g.shot("KNTI0210-impossible-day-refused")
    day.right_of(root, "생산일자", dx=30)
    box = g._focus_node(root)
    g.check("the date of before kept", g.text_of(box) if box is not None else None, date)
    g.wait_until(lambda: next((c for c in g.shown_cells(root) if (c.name or "") == lot), None), 15,
                 what="the machines of the date kept")
    day.close_screen(root, "KNTI0210")


def tension_scale(root):
    g.step("KNTQ0107_2: 0.001 typed into 텐션F of one decimal, kept; F5 refuses it with its reason, nothing stored")
    m = g.need(root, name=log.TOP)
    e = g.find(m, name=log.ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {log.ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, log.SCREEN):
        raise g.Failed(f"{log.SCREEN} is not in front")
    tension = log.first_row_cell(root, "텐션F")
    g.right_of(root, "거래처명", 40, role="label")
    g.typ(log.CUSTOMER)
    g.key("Return")
    g.dismiss(root, "")
    log.query(root)
    stored = "SELECT COUNT(*), SUM(COALESCE(T_F, -1)) FROM MK_WS_PATTERN"
    before = g.sql(stored)
    g.clickxy(*tension)
    for ch in "0.001":
        g.typ(ch, delay=120)
    g.check("no box while it is typed", g.boxes(root), [])
    g.shot("KNTQ0107_2-tension-typed")
    g.key("F5")
    words = g.answer(root, "", expect="소수 1자리까지")
    print("ok  refused:", words.strip()[:60])
    g.check("the refusal names every digit typed", '"0.001"' in words, True)
    g.shot("KNTQ0107_2-tension-refused")
    g.check("no question, nothing stored", g.sql(stored), before)
    g.key("Escape")
    g.key("alt+x")
    g.dismiss(root, "아니오")
    g.check(f"{log.SCREEN} closed", g.screen_gone(root, log.SCREEN), True)
    g.check("nothing stored", g.sql(stored), before)


if __name__ == "__main__":
    g.main([hand_roll, impossible_day, tension_scale])
