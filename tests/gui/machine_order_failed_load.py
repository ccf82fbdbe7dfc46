"""The machine orders KNTI0210 under a virtual screen: the first department's orders of a day listed,
then the table of the standing orders taken away under the program, so that the order load cannot
be read, and an order's row clicked: the load's error is shown, OK closes the box, the screen
stays open with its list and the program goes on (the menu brings the screen forward again). Screenshots of each step:

    tests/gui/run.sh build tests/gui/machine_order_failed_load.py
"""
import gui as g
import clerk_day as day

SCREEN = "KNTI0210"
TOP = "생산관리"
ENTRY = "호기별 카운터.RPM.절중량.생산량 설정 등록"
GONE = "MK_ROLL_ORDER"


def shot(what):
    g.shot(f"{SCREEN}-{what}")


def an_order():
    """The latest day with an order (and its lot) on a machine in use of the first department the screen offers."""
    found = g.sql(
        "SELECT O.ORDER_DATE, M.MACH_NAME, RTRIM(O.LOT_NO) FROM MK_DAY_ORDER O JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE "
        "WHERE M.USE_YN = 'Y' AND M.FT_CODE = (SELECT MIN(FT_CODE) FROM MK_FACTORY WHERE INSIDE_BIT = 'Y') "
        "AND O.ORDER_DATE LIKE '____/__/__' AND RTRIM(O.LOT_NO) <> '' ORDER BY O.ORDER_DATE DESC, M.MACH_NAME LIMIT 1")
    if not found:
        raise g.Failed("the demo has no order in the first department")
    return found[0]


def rename(old, new):
    con = g.sqlite3.connect(g.DB, timeout=10)
    con.create_collation("KNT", g._knt_collation)
    with con:
        con.execute(f"ALTER TABLE {old} RENAME TO {new}")
    con.close()


def drive(root):
    date, machine, lot = an_order()
    g.step(f"{SCREEN}: {date}, machine {machine}: its row (lot {lot}) clicked while the order load cannot be read")
    g.open_from_menu(root, TOP, ENTRY, SCREEN)
    day.right_of(root, "생산일자", dx=30)
    g.key("ctrl+a")
    g.typ(date.replace("/", ""))
    g.key("Tab")
    g.key("F2")
    row = g.wait_until(lambda: next((c for c in g.shown_cells(root) if (c.name or "") == lot), None), 15,
                       what="the machine's row")
    shot("listed")
    rename(GONE, GONE + "_AWAY")
    try:
        g.click(row)
        _, _, words = g.box(root, timeout=10)
        shot("failed")
        g.check("the box gives the reason", GONE.lower() in words.lower(), True)
        g.answer(root, "")
        g.check("the screen stays open after the click", g.screen_in_front(root, SCREEN, timeout=5), True)
        g.check("no other box", g.boxes(root), [])
        g.check("the program still runs", g.alive(), True)
    finally:
        rename(GONE + "_AWAY", GONE)
    # The program goes on: the menu brings the screen forward.
    g.open_from_menu(root, TOP, ENTRY, SCREEN)
    shot("again")
    day.close_screen(root, SCREEN)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([drive])
