"""The roll correction KNTI0302 under a virtual screen, on a machine whose day and night orders of
one serial are two customers' orders (the demo's last days have one): the night order's row
clicked in the order list, the proposed first roll read (the night shift, that order's style),
its weight and RPM typed key by key, a lot and a room chosen, saved, and the roll found in the
database on the night order, not on the other customer's day order. Screenshots of each step:

    tests/gui/run.sh build tests/gui/roll_night_order.py
"""
import gui as g
import clerk_day as day

SCREEN = "KNTI0302"
TOP = "생산관리"
ENTRY = "호기별 절수.LOT.작업자 수정 등록"
TODAY = g.today().strftime("%Y/%m/%d")


def shot(what):
    g.shot(f"{SCREEN}-{what}")


def plant_night_order():
    """The demo's floor works day shifts on its last days: a night order is planted in this drive's
    own copy, on a machine with a day order and no roll that day, for another customer's line of
    the same day under the day order's serial."""
    columns = [r[1] for r in g.sql("PRAGMA table_info(MK_DAY_ORDER)")]
    # The planted line takes an earlier day's order of another customer whose style no order of
    # that day names, so that the list shows its caption on that row alone.
    pair = g.sql(
        "SELECT D.ORDER_DATE, D.MACH_CODE, D.ORD_SERL, X.ORDER_DATE, X.MACH_CODE, X.DAY_GUBUN, X.ORD_SERL "
        "FROM MK_DAY_ORDER D JOIN MK_DAY_ORDER X ON X.ORDER_DATE < D.ORDER_DATE AND X.COM_CODE <> D.COM_CODE "
        "JOIN MK_JSTYLE Z ON Z.PO_NO = X.PO_NO AND Z.COM_CODE = X.COM_CODE "
        "WHERE D.DAY_GUBUN = 'D' AND D.ORDER_DATE >= ? AND Z.STYLE_NO NOT LIKE '샘플%' "
        "AND NOT EXISTS (SELECT 1 FROM MK_DAY_ORDER N WHERE N.ORDER_DATE = D.ORDER_DATE AND N.MACH_CODE = D.MACH_CODE AND N.DAY_GUBUN = 'N') "
        "AND NOT EXISTS (SELECT 1 FROM MK_DAYMAKE R WHERE R.JOB_DATE = D.ORDER_DATE AND R.MACH_CODE = D.MACH_CODE) "
        "AND NOT EXISTS (SELECT 1 FROM MK_DAY_ORDER Y JOIN MK_JSTYLE YZ ON YZ.PO_NO = Y.PO_NO AND YZ.COM_CODE = Y.COM_CODE "
        "WHERE Y.ORDER_DATE = D.ORDER_DATE AND YZ.STYLE_NO = Z.STYLE_NO) "
        "ORDER BY D.ORDER_DATE, D.MACH_CODE, X.ORDER_DATE DESC, X.MACH_CODE LIMIT 1", TODAY)
    if not pair:
        raise g.Failed("the demo has no day order on a machine without rolls beside another customer's line")
    date, mach, serial, x_date, x_mach, x_shift, x_serial = pair[0]
    chosen = {"ORDER_DATE": "?", "MACH_CODE": "?", "DAY_GUBUN": "'N'", "ORD_SERL": "?", "ROLL_CNT": "0", "THIS_COUNT": "NULL"}
    picks = ", ".join(chosen.get(c, c) for c in columns)
    con = g.sqlite3.connect(g.DB, timeout=10)
    con.create_collation("KNT", g._knt_collation)
    with con:
        con.execute(f"INSERT INTO MK_DAY_ORDER ({', '.join(columns)}) SELECT {picks} FROM MK_DAY_ORDER "
                    "WHERE ORDER_DATE = ? AND MACH_CODE = ? AND DAY_GUBUN = ? AND ORD_SERL = ?",
                    (date, mach, serial, x_date, x_mach, x_shift, x_serial))
    con.close()


def night_order():
    """A night order of today or the next day on a machine with no roll that day, whose serial on the
    day shift is another customer's order (planted when the demo has none)."""
    found = find_night_order()
    if not found:
        plant_night_order()
        found = find_night_order()
    if not found:
        raise g.Failed("the demo has no night order of another customer than its day order on a machine without rolls")
    date, mach, mach_name, dept, serial, com, style, day_com = found[0]
    return {"date": date, "mach": mach, "mach_name": mach_name, "dept": dept, "serial": serial, "com": com,
            "style": style.strip(), "day_com": day_com}


def find_night_order():
    return g.sql(
        "SELECT O.ORDER_DATE, O.MACH_CODE, M.MACH_NAME, F.FT_NAME, O.ORD_SERL, O.COM_CODE, Z.STYLE_NO, D.COM_CODE "
        "FROM MK_DAY_ORDER O JOIN MK_MACHINE M ON M.MACH_CODE = O.MACH_CODE JOIN MK_FACTORY F ON F.FT_CODE = M.FT_CODE "
        "JOIN MK_JSTYLE Z ON Z.PO_NO = O.PO_NO AND Z.COM_CODE = O.COM_CODE "
        "JOIN MK_DAY_ORDER D ON D.ORDER_DATE = O.ORDER_DATE AND D.MACH_CODE = O.MACH_CODE AND D.DAY_GUBUN = 'D' "
        "AND D.ORD_SERL = O.ORD_SERL AND D.COM_CODE <> O.COM_CODE "
        "WHERE O.DAY_GUBUN = 'N' AND O.ORDER_DATE >= ? AND Z.STYLE_NO NOT LIKE '샘플%' "
        "AND NOT EXISTS (SELECT 1 FROM MK_DAYMAKE R WHERE R.JOB_DATE = O.ORDER_DATE AND R.MACH_CODE = O.MACH_CODE) "
        "ORDER BY O.ORDER_DATE, M.MACH_NAME", TODAY)


def column_x(root, header):
    heads = [h for h in g.column_headers(root) if (h.name or "").replace(" ", "") == header.replace(" ", "") and g.is_showing(h)]
    if not heads:
        raise g.Failed(f"no column {header!r}")
    return g.center(heads[-1])[0]


def type_into(root, header, y, text):
    """Double-click the roll's cell under `header` and type `text` over it key by key, then Tab."""
    g.clickxy(column_x(root, header), y, double=True)
    g.key("ctrl+a")
    g.typ(text, delay=120)
    g.key("Tab")


def drive(root):
    o = night_order()
    g.step(f"{SCREEN}: {o['date']}, machine {o['mach_name']}: the night order {o['serial']} ({o['com']}, {o['style']}) "
           f"clicked, its proposed roll typed and saved")
    g.open_from_menu(root, TOP, ENTRY, SCREEN)
    dept_box = g.need(root, name="생산과")
    dx, dy = g.center(dept_box)
    if g.find(root, name=o["dept"], role="combo box", timeout=1) is None:
        g.clickxy(dx + 100, dy)
        g.click(g.need(root, name=o["dept"], role="list item"))
    day.right_of(root, "생산일자", dx=30)
    g.key("ctrl+a")
    g.typ(o["date"].replace("/", ""))
    g.key("Tab")
    g.key("F2")
    # The order list: the night order's row by its caption.
    caption = g.wait_until(lambda: next((c for c in g.shown_cells(root) if f"[{o['style']}]" in (c.name or "")), None), 15,
                           what="the night order in the list")
    g.click(caption)
    style = g.wait_until(lambda: next((c for c in g.shown_cells(root) if (c.name or "") == o["style"]), None), 15,
                         what="the proposed roll")
    y = g.center(style)[1]
    shift = [c.name for c in g.shown_cells(root) if abs(g.center(c)[1] - y) < 6 and c.name in ("주", "야")]
    shot("proposed")
    g.check("the proposed roll is a night roll", shift, ["야"])
    type_into(root, "중량", y, "21.5")
    g.click(day.cell(root, o["style"]))  # a cell without a look-up: the weight cell is left
    g.clickxy(column_x(root, "LOT NO"), y)
    found = day.finder(root, "the lot finder")
    day.take(root, found)
    type_into(root, "RPM", y, "24.5")
    # The room's whole name typed into its list cell: letters typed stay as typed, never completed
    # to a room they begin.
    g.clickxy(column_x(root, "검단실"), y)
    g.typ("1검단실")
    g.key("Tab")
    g.wait_until(lambda: day.cell(root, "1검단실"), 5, what="the room chosen")
    shot("typed")
    g.key("F5")
    g.answer(root, "예", expect="자료를 저장하시겠습니까?")
    g.answer(root, "", expect="저장되었습니다")
    stored = g.db_until([("N", o["serial"])], "SELECT DAY_GUBUN, ORD_SERL FROM MK_DAYMAKE WHERE JOB_DATE = ? AND MACH_CODE = ?",
                        o["date"], o["mach"])
    g.check("the roll stored on the night shift under the order's serial", stored, [("N", o["serial"])])
    g.check("the roll's order is the night order's customer",
            g.one("SELECT O.COM_CODE FROM MK_DAYMAKE R JOIN MK_DAY_ORDER O ON O.ORDER_DATE = R.JOB_DATE AND O.MACH_CODE = R.MACH_CODE "
                  "AND O.DAY_GUBUN = R.DAY_GUBUN AND O.ORD_SERL = R.ORD_SERL WHERE R.JOB_DATE = ? AND R.MACH_CODE = ?",
                  o["date"], o["mach"]), o["com"])
    g.check("the weight as typed", g.one("SELECT WEIGHT FROM MK_DAYMAKE WHERE JOB_DATE = ? AND MACH_CODE = ?", o["date"], o["mach"]),
            21.5)
    g.check("the RPM as typed", g.one("SELECT RPM FROM MK_DAYMAKE WHERE JOB_DATE = ? AND MACH_CODE = ?", o["date"], o["mach"]), 24.5)
    g.check("the room as typed", g.one("SELECT RTRIM(I.IPT_NAME) FROM MK_DAYMAKE R JOIN MK_INSPECT I ON I.IPT_CODE = R.IPT_CODE "
                                       "WHERE R.JOB_DATE = ? AND R.MACH_CODE = ?", o["date"], o["mach"]), "1검단실")
    shot("saved")
    day.close_screen(root, SCREEN)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([drive])
