"""The main-work yarn and fabric used for samples under a virtual screen, on the demo, signed on as
the office clerk S1001. KNTQ02250 opened from the receipts-and-disbursements menu: Tab through its
four condition rows, a bad date refused, the yarn-kind finder by F9 (a kind chosen, the focus moved
on) and the count finder by Enter (closed, the typed text kept), the demo month with the most
main-work yarn rows queried (its day rows), the order switched to the sample receipt number (the
headers swapped, the rows queried again), the export to a workbook, a row's invoice opened in the
fabric shipment screen, Exit. KNTQ02251 opened from the same menu: Tab through its three condition
rows, the demo's sample-use slips of their month with the customer lines, Exit. Screenshots of each step; run in both work languages:

    KNT_GUI_USER=S1001 tests/gui/run.sh build tests/gui/sample_use.py
    KNT_GUI_USER=S1001 KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/sample_use.py
"""
import gui as g
import yarn_query as y
from sample_shipments import yarn_month

VIETNAMESE = g.VIETNAMESE
TOP = "QL thu chi" if VIETNAMESE else "수불관리"
DAY_ROW = "일 계"


def header_x(root, name):
    heads = [h for h in g.find_all(root, role="table column header", showing=True) if (h.name or "") == name and g.is_showing(h)]
    if not heads:
        raise g.Failed(f"no column header {name!r}")
    return g.center(heads[0])[0]


def yarn_use(root):
    g.step("KNTQ02250: Tab through the conditions, a bad date, the yarn finders, a month with yarn, the order switch, "
           "export, an invoice opened, Exit")
    s = y.Screen(root, "KNTQ02250", "본작업 원사 샘플 사용 내역 조회", "Truy van thong tin su dung soi hang thuong lam hang mau",
                 "조회기간", top=TOP)
    s.open()

    # Tab from the first date: the last date, customer, style; kind, count, colour, melange; grade,
    # other name, lot; buyer, contact.
    y.right_of(root, "조회기간", dx=30)
    stops = g.tab_stops(root, 12)
    g.dismiss(root, "")
    g.check("Tab stopped at every condition box", None not in stops and len(set(stops)) == len(stops), True)
    g.check("Tab went through the conditions as they read", stops == g.reading_order(stops), True)
    g.check("Tab went through four rows", len({st[2] for st in stops}) >= 4, True)
    s.shot("tabbed")
    s.bad_date()

    # The kind's finder by F9: the first kind taken, the focus on the next box.
    y.right_of(root, "사  종", dx=40)
    g.key("F9")
    found = g.dialog(root, what="the yarn-kind finder")
    s.shot("kind-finder")
    g.key("Return")
    g.closed(found, what="the yarn-kind finder")
    kind = next((t for t in y.texts(root) if t and t in {r[0] for r in g.sql("SELECT DISTINCT YARN_GROUP_NAME FROM MK_YARN_CODE")}), None)
    g.check("a yarn kind chosen", kind is not None, True)
    # The count's finder by Enter, closed without a choice: the typed text stays.
    y.right_of(root, "번  수", dx=40)
    g.typ("99")
    g.key("Return")
    found = g.dialog(root, what="the count finder")
    g.key("Escape")
    g.closed(found, what="the count finder")
    g.check("the typed count kept", "99" in y.texts(root), True)
    print(f"ok  the kind {kind!r} chosen, the count finder closed")
    # Both emptied again for the month.
    for caption in ("사  종", "번  수"):
        y.right_of(root, caption, dx=40)
        g.key("Home")
        g.key("shift+End")
        g.key("BackSpace")

    first, last, yarn = yarn_month()
    s.dates(first, last)
    s.query()
    g.wait_until(lambda: y.cells(root, DAY_ROW), 30, what="the month's day rows")
    g.check(f"the yarn {yarn!r} shown", bool(y.cells(root, yarn)), True)
    g.check("by style: the style before the receipt number", header_x(root, "STYLE NO") < header_x(root, "샘플 접수번호"), True)
    s.shot("queried")
    print(f"ok  {first} to {last} queried")

    # The order switch: the headers swapped and the rows queried again at once.
    g.press(g.need(root, name="샘플 접수번호별"))
    s.calm()
    g.wait_until(lambda: header_x(root, "샘플 접수번호") < header_x(root, "STYLE NO"), 10, what="the headers swapped")
    g.wait_until(lambda: y.cells(root, DAY_ROW), 30, what="the rows by receipt number")
    s.shot("by-receipt")
    print("ok  by receipt number")

    s.export("엑셀보내기")

    # A row's invoice in the fabric shipment screen.
    shown = y.cells(root, yarn)
    if not shown:
        raise g.Failed(f"no row of the yarn {yarn!r} shown")
    g.click(shown[0], double=True)
    if not g.screen_in_front(root, "KNTI0225"):
        raise g.Failed("KNTI0225 is not in front")
    s.shot("invoice")
    papers = {(p or "").strip() for (p,) in g.sql(
        "SELECT L.PAPER_NO FROM MK_CHULHA_LOT L JOIN SMP_MAIN B ON B.SMP_NO = L.SMP_NO "
        "JOIN MK_SMP_JUNG G ON G.CHUL_YYMM = L.CHUL_YYMM AND G.BOOK_NO = L.BOOK_NO AND G.PAPER_NO = L.PAPER_NO "
        "JOIN MK_YARN_CODE I ON I.YARN_CODE = G.YARN_CODE WHERE L.CHULHA_DATE BETWEEN ? AND ? AND I.YARN_NAME = ?", first, last, yarn)}
    boxes = {(t or "").strip() for t in y.texts(root)}
    g.check("an invoice of the yarn's shipments in the key box", bool(papers & boxes), True)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("the shipment screen closed", g.screen_gone(root, "KNTI0225"), True)
    if not g.screen_in_front(root, "KNTQ02250"):
        raise g.Failed("KNTQ02250 is not in front again")
    s.exit(message_line=True)


def fabric_use(root):
    g.step("KNTQ02251: Tab through the conditions, the month of the demo's sample-use slips with its customer lines, Exit")
    s = y.Screen(root, "KNTQ02251", "본작업 원단 샘플 사용 내역 조회", "Truy van thong tin su dung vai hang thuong lam hang mau",
                 "일  자", top=TOP)
    s.open()
    # Tab from the first day through the condition rows, the third below the centred frame.
    y.right_of(root, "일  자", dx=30)
    stops = g.tab_stops(root, 10)
    g.dismiss(root, "")
    g.check("Tab stopped at every condition box", None not in stops and len(set(stops)) == len(stops), True)
    g.check("Tab went through three rows", len({st[2] for st in stops}) >= 3, True)
    s.shot("tabbed")
    month = g.one("SELECT SUBSTR(CHANGE_DATE, 1, 7) AS M FROM MK_FAB_CONV GROUP BY M ORDER BY COUNT(*) DESC, M LIMIT 1")
    if not month:
        raise g.Failed("the demo holds no sample-use slips")
    first, last, _ = y.busiest_month(f"SELECT '{month}', 1", "sample-use slips")
    s.dates(first, last)
    g.key("F2")
    g.dismiss(root, "")  # no condition: every slip of the period, yes
    g.wait_until(lambda: y.cells(root, "거래처계"), 30, what="a customer line")
    s.shot("queried")
    print(f"ok  {first} to {last}: {len(y.cells(root, '거래처계'))} customer lines shown")
    s.exit(message_line=True)


if __name__ == "__main__":
    g.main([yarn_use, fabric_use])
