"""The style in/out history under a virtual screen: KNTQ0118 opened from the order menu, Tab through
both condition rows, a bad date refused, a demo customer's quarter for one of its styles queried
(the order list with its "오더 계"), a style row clicked (its yarns and fabrics), a yarn row with
receipts clicked (its receipts), a representative group queried, the reset (the lists emptied) and
Exit. Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/style_history_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/style_history_query.py
"""
import re

import gui as g
import order_requirement_query as period_boxes

right_of = g.right_of
status_line = g.status_line

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL don hang" if VIETNAMESE else "오더관리"
ENTRY = "Chi tiet xuat nhap kho theo style" if VIETNAMESE else "스타일 입출고 내역"
FRAMES = ["1. 오더정보", "2. 원사정보", "3. 원사세부정보", "4. 원단정보", "5. 원단세부정보"]
NUMBER = re.compile(r"-?[\d,]+\.\d\d")


def shot(what):
    g.shot(f"KNTQ0118-{what}{SUFFIX}")


def calm(root):
    g.dismiss(root, "")


def texts(root):
    return [g.text_of(n) for n in g.find_all(root, role="text") if n is not None]


def frame_rows(root, index):
    """The rows of the grid in frame `index` (0 to 4) as lists of cell texts, top to bottom, each
    row left to right; only the cells shown."""
    frame = g.need(root, name=FRAMES[index])
    fx, fy, fw, fh = g.extents(frame)
    cells = []
    for c in g.find_all(root, role="table cell", showing=True):
        if not g.is_showing(c):
            continue
        x, y = g.center(c)
        if fx <= x < fx + fw and fy <= y < fy + fh:
            cells.append((y, x, c))
    rows = []
    for y, x, c in sorted(cells, key=lambda t: (t[0], t[1])):
        if rows and abs(rows[-1][0] - y) <= 3:
            rows[-1][1].append((x, c))
        else:
            rows.append((y, [(x, c)]))
    return [[c for _, c in sorted(r)] for _, r in rows]


def row_texts(root, index):
    return [[(c.name or "") for c in r] for r in frame_rows(root, index)]


def holds(root, index, text):
    return any(text in r for r in row_texts(root, index))


def type_into(root, caption, text, dx=40):
    right_of(root, caption, dx=dx, role="label")
    g.key("Home")
    g.key("shift+End")
    g.key("BackSpace")
    if text:
        g.typ(text)


def type_date(root, which, text):
    """The from (0) or the to date (1), typed and left with Tab."""
    period_boxes.type_date(root, which, text)
    calm(root)


def demo_style():
    """A style of a demo customer with a round ordered in a quarter and yarn received for it in that
    quarter: customer name, style number, first and last day."""
    for first, last in (("2026/07/01", "2026/09/30"), ("2026/04/01", "2026/06/30"), ("2026/01/01", "2026/03/31")):
        rows = g.sql(
            "SELECT C.SNAME, Z.STYLE_NO FROM MK_JSTYLE Z INNER JOIN TSL15 C ON C.CODE = Z.COM_CODE"
            " INNER JOIN MK_WS_STYLE R ON R.PO_NO = Z.PO_NO AND R.COM_CODE = Z.COM_CODE"
            " INNER JOIN MK_YARN_IPHA_MAIN A ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE"
            " INNER JOIN MK_YARN_IPHA B ON B.IPHA_NO = A.IPHA_NO AND B.IPHA_DATE = A.IPHA_DATE AND B.WS_SERL = R.WS_SERL"
            " WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' AND C.SNAME NOT GLOB '*[^ -~]*' AND Z.STYLE_NO NOT GLOB '*[^ -~]*'"
            " AND R.ORDER_DATE BETWEEN ? AND ? AND A.IPHA_DATE BETWEEN ? AND ?"
            " AND NOT EXISTS (SELECT 1 FROM MK_JSTYLE Z2 WHERE Z2.COM_CODE = Z.COM_CODE AND Z2.PO_NO <> Z.PO_NO"
            " AND SUBSTR(Z2.STYLE_NO, 1, LENGTH(Z.STYLE_NO)) = Z.STYLE_NO)"
            " ORDER BY Z.STYLE_NO LIMIT 1", first, last, first, last)
        if rows:
            return rows[0][0], rows[0][1], first, last
    raise g.Failed("the demo holds no style with yarn received in a quarter of its order")


def demo_group(customer):
    """The representative style of the customer with the fewest members, and the period of its
    rounds."""
    rows = g.sql(
        "SELECT B.STYLE_NO, MIN(R.ORDER_DATE), MAX(R.ORDER_DATE) FROM MK_MSTYLE A"
        " INNER JOIN MK_JSTYLE B ON B.PO_NO = A.MPO_NO AND B.COM_CODE = A.COM_CODE"
        " INNER JOIN TSL15 C ON C.CODE = A.COM_CODE"
        " INNER JOIN MK_MSTYLE_SUB S ON S.COM_CODE = A.COM_CODE AND S.MPO_NO = A.MPO_NO"
        " INNER JOIN MK_WS_STYLE R ON R.COM_CODE = S.COM_CODE AND R.PO_NO = S.PO_NO"
        " WHERE C.SNAME = ? AND B.STYLE_NO NOT GLOB '*[^ -~]*'"
        " GROUP BY B.STYLE_NO ORDER BY COUNT(DISTINCT S.PO_NO), B.STYLE_NO LIMIT 1", customer)
    if not rows:
        raise g.Failed(f"no representative style of {customer}")
    return rows[0]


def query(root, what):
    g.key("F2")
    calm(root)
    # a long list scrolls its total out of sight: a style's total is enough
    g.wait_until(lambda: holds(root, 0, "STYLE 계"), 60, what=what)


def style_history(root):
    g.step("KNTQ0118: opened from the order menu, Tab, a bad date, a quarter, a style and a yarn clicked, a group, reset, Exit")
    m = g.need(root, name=TOP, cells=False)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, "KNTQ0118"):
        raise g.Failed("KNTQ0118 is not in front")
    today = g.today().strftime("%Y/%m/%d")
    shot("open")
    g.check("both dates today", texts(root).count(today) >= 2, True)
    for name in FRAMES:
        g.need(root, name=name)
    print("ok  the five captioned grids")

    # Both rows: to date, customer, style, 대표, buyer, contact, sales team, fabric group.
    x, y, w, h = period_boxes.date_boxes(root)[0]
    g.clickxy(x + w // 3, y + h // 2)
    stops = []
    for _ in range(8):
        g.key("Tab")
        calm(root)
        n = g.focused(root)
        stops.append(None if n is None else g.extents(n))
    shot("tabbed")
    g.check("every Tab lands on a control shown", all(s is not None for s in stops), True)
    g.check("the stops are eight places", len(set(stops)), 8)
    print(f"ok  {len(stops)} Tab stops over both rows")

    type_date(root, 0, "2026/13/45")
    shot("bad-date")
    g.check("the bad date not taken", "2026/13/45" in texts(root), False)
    print("ok  a bad date refused")

    customer, style, first, last = demo_style()
    type_date(root, 0, first)
    type_date(root, 1, last)
    type_into(root, "거래처명", customer)
    g.key("Return")
    calm(root)
    type_into(root, "STYLE NO", style)
    query(root, "the style's quarter listed")
    shot("quarter")
    rows = row_texts(root, 0)
    g.check("the total row", any("오더 계" in r for r in rows), True)
    g.check("the style listed", any(style in r for r in rows), True)
    print(f"ok  {customer} {style} {first} to {last}: {len(rows)} rows with the subtotals")

    # A click on the style's number: its yarns and its fabrics with their "계" rows.
    cell = next(c for r in frame_rows(root, 0) for c in r if (c.name or "") == style)
    g.click(cell)
    calm(root)
    g.wait_until(lambda: holds(root, 1, "계"), 20, what="the style's yarns")
    # the fabric grid may hold more rows than it shows: its first row is enough
    g.wait_until(lambda: any(r and r[0] for r in row_texts(root, 3)), 20, what="the style's fabrics")
    shot("style-clicked")
    print(f"ok  the style's yarns ({len(row_texts(root, 1)) - 1}) and fabrics ({len(row_texts(root, 3)) - 1})")

    # A yarn with receipts in the period: its receipts below.
    yarn = None
    for r in frame_rows(root, 1):
        names = [(c.name or "") for c in r]
        if len(names) >= 5 and names[0] != "계" and NUMBER.fullmatch(names[4]) and float(names[4].replace(",", "")) > 0:
            yarn = r[0]
            break
    if yarn is None:
        raise g.Failed("no yarn of the style received in the period")
    g.click(yarn)
    calm(root)
    g.wait_until(lambda: holds(root, 2, "계"), 20, what="the yarn's receipts")
    receipts = [r for r in row_texts(root, 2) if r and r[0] != "계"]
    g.check("the receipts are dated in the period", all(first <= r[0] <= last for r in receipts), True)
    shot("yarn-clicked")
    print(f"ok  {len(receipts)} receipts of {yarn.name}")

    # A representative group of the customer.
    group, gfirst, glast = demo_group(customer)
    g.key("F3")
    calm(root)
    type_date(root, 0, gfirst)
    type_date(root, 1, glast)
    type_into(root, "거래처명", customer)
    g.key("Return")
    calm(root)
    box = g.need(root, name="대표", role="check box")
    g.click(box)
    calm(root)
    g.wait_until(lambda: g.find(root, name="대표 STYLE", role="label", timeout=0) is not None, 5, what="the caption 대표 STYLE")
    g.typ(group)
    g.key("Tab")
    calm(root)
    query(root, "the group listed")
    shot("group")
    print(f"ok  the group of {group}: {len(row_texts(root, 0))} rows with the subtotals")

    g.key("F3")
    calm(root)
    g.wait_until(lambda: not holds(root, 0, "STYLE 계"), 10, what="the reset emptying the list")
    g.check("STYLE NO again", g.find(root, name="STYLE NO", role="label", timeout=15) is not None, True)
    shot("reset")
    g.key("alt+x")
    calm(root)
    g.check("closed", g.screen_gone(root, "KNTQ0118"), True)
    g.check("the message line empty", status_line(root), "")
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([style_history])
