"""KNTQ0920 under a virtual screen: opened from the yarn menu, Tab through its conditions in their
order, a date that is no real day refused by the receipt log's button with nothing logged, the
sales teams listed, the organisation lists following the customer with the most headquarters, and
both requirement logs of the demo's day shown, the input log saved as PDF; the yarn kind looked up
and the count refused without one, the block refused without a warehouse; every look-up of the
stock conditions used once (block, receipt source, lot free and under "투입기준", yarn kind, count,
mix ratio, style, yarn name), each box read at its place for what the look-up wrote; the daily
yarn stock of each family shown and the differences saved as PDF. In either work
language (KNT_GUI_LANG=1: Vietnamese menus and messages).

    tests/gui/run.sh build tests/gui/materials_report_panel.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/materials_report_panel.py
"""
import os

import pyatspi

import gui as g
import panel_steps as steps

VI = g.VIETNAMESE
SHOT = "KNTQ0920-vi" if VI else "KNTQ0920"
DAY = os.environ.get("KNT_TODAY", "2026-12-18").replace("-", "/")
RECEIPT = "일 원사입고 소요량 통보일지"
ISSUE = "일 원사투입 소요량 통보일지"
# the labels of the conditions Tab reaches after the date, in its order (the yarn kind and the
# mix ratio share one label)
TAB_LABELS = ["거래처명", "STYLE NO", "생산과", "호기명", "창고명", "블럭", "품목구분", "원사명", "입고처", "영업팀", "선염구분",
              "사종/혼합율", "사종/혼합율", "번수", "바이어", "DIVISION", "COLOR", "기타명칭", "방직처", "브랜드", "LOT NO"]


def label(root, caption):
    return g.need(root, name=caption, role="label", cells=False)


def button(root, caption):
    return g.need(root, contains=caption, role="push button", cells=False)


def panel(root):
    g.step("KNTQ0920: opened from the yarn menu, Tab through the conditions in their order")
    steps.open_panel(root, "KNTQ0920")
    g.shot(SHOT + "-open")
    print("ok  Tab through", steps.tab_walk(root, TAB_LABELS), "conditions in order")
    g.shot(SHOT + "-tabbed")
    g.dismiss(root)


def bad_date(root):
    g.step("KNTQ0920: 2024/02/30 refused by the receipt log, nothing logged")
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    steps.report_date(root, "2024/02/30")
    g.press(button(root, RECEIPT))
    words = g.answer(root, "")
    print("ok  refused:", (words or "").strip()[:50])
    g.dismiss(root)
    if g.viewer_button(root, timeout=1) is not None:
        raise g.Failed("a report opened on a date that is no day")
    g.check("nothing logged", g.one("SELECT COUNT(*) FROM MK_PRT_USE"), before)
    steps.report_date(root, DAY)


def sales_teams(root):
    teams = [r[0].strip() for r in g.sql("SELECT TEAM_NAME FROM THU02 WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '202%' ORDER BY TEAM_NAME")]
    g.step(f"KNTQ0920: the {len(teams)} sales teams listed")
    g.right_of(root, "영업팀", dx=40, role="label")
    g.settle()
    if teams:
        g.wait_until(lambda: g.find(root, name=teams[0], timeout=0, cells=False), 10, what=f"the sales team {teams[0]} in the list")
    g.shot(SHOT + "-teams")
    print("ok  sales teams:", teams[:5])
    g.key("Escape")
    g.settle()


def organisation(root):
    code, name, heads = g.sql("SELECT C.CODE, C.SNAME, COUNT(*) FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                              "WHERE (C.IPGO_COM = 'Y' OR C.SELL_COM = 'Y') AND C.TRANS_GUBUN = 'Y' "
                              "GROUP BY C.CODE, C.SNAME ORDER BY 3 DESC, 1")[0]
    first = steps.customer_headquarters(root, "KNTQ0920", SHOT, (code, name, heads))
    g.right_of(root, "사업본부", dx=40, role="label")
    g.settle()
    if g.find(root, name=first, timeout=1, cells=False) is not None:
        raise g.Failed("the headquarters list stayed with the customer emptied")
    g.key("Escape")
    print("ok  the lists follow the customer")


def save_pdf(root, pdf):
    """The report in the viewer saved as `pdf`, then the viewer closed."""
    g.viewer_save_pdf(root, pdf, timeout=20)
    g.dismiss(root)


def logs(root):
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.step(f"KNTQ0920: both requirement logs of {DAY} in the viewer, the input log saved as PDF")
    g.press(button(root, RECEIPT))
    print("ok  the receipt log:", g.report_viewer(root, SHOT + "-KNTQ0107_9", timeout=60))
    g.dismiss(root)
    g.press(button(root, ISSUE))
    print("ok  the input log:", g.viewer_pages(root, timeout=60))
    g.shot(SHOT + "-KNTQ0107_10")
    save_pdf(root, os.environ.get("KNT_GUI_PDF") or os.path.join(g.SHOTS, SHOT + "-KNTQ0107_10.pdf"))
    g.check("each log's use logged once", g.one("SELECT COUNT(*) FROM MK_PRT_USE") - before, 2)


def yarn_kind(root):
    kind = g.sql("SELECT MIN(YARN_GROUP_NAME) FROM MK_YARN_CODE WHERE YARN_GROUP_NAME <> ''")[0][0].strip()
    g.step(f"KNTQ0920: the block refused without a warehouse, the count without a yarn kind, then {kind} looked up")
    g.right_of(root, "블럭", dx=30, role="label")
    g.typ("A")
    words = g.answer(root, "")
    print("ok  block:", (words or "").strip()[:40])
    g.dismiss(root)
    g.right_of(root, "번수", dx=30, role="label")
    g.typ("3")
    words = g.answer(root, "")
    print("ok  count:", (words or "").strip()[:40])
    g.dismiss(root)
    g.right_of(root, "사종/혼합율", dx=30, role="label")
    g.key("ctrl+a")
    g.typ(kind, delay=100)
    g.key("Return")
    g.dismiss(root)
    g.settle()
    g.shot(SHOT + "-yarn-kind")
    # the reports below are of every yarn kind
    g.right_of(root, "사종/혼합율", dx=30, role="label")
    g.key("ctrl+a")
    g.key("BackSpace")
    g.key("Return")
    g.dismiss(root)
    print("ok  yarn kind", kind)


def box_at(panel, caption, dx=30):
    """The box right of the caption `caption` in `panel` and the point it was found at: the panel
    asked for what lies at that point, down to the innermost widget (nothing else walked)."""
    x, y, w, h = g.extents(label(panel, caption))
    place = (x + w + dx, y + h // 2)
    node = panel
    for _ in range(6):
        child = node.queryComponent().getAccessibleAtPoint(place[0], place[1], pyatspi.DESKTOP_COORDS)
        if child is None or child == node:
            break
        node = child
    return node, place


def ratio_dx(panel):
    """How far right of the shared caption the mix ratio's box lies: past the yarn kind's box."""
    x, _, w, _ = g.extents(label(panel, "사종/혼합율"))
    kx, _, kw, _ = g.extents(box_at(panel, "사종/혼합율")[0])
    return kx + kw + 20 - (x + w)


def look_up(root, panel, caption, text, dx=30, leave="Return"):
    """`text` typed into the box right of `caption` and the box left by `leave`; a finder the key
    opened takes its first row. The box's text afterwards."""
    node, place = box_at(panel, caption, dx)
    g.clickxy(*place)
    g.key("ctrl+a")
    g.key("BackSpace")
    if text:
        g.typ(text, delay=60)
        g.settle()
        # a key past the box's length is refused and told after it (a style of the demo is longer
        # than the box takes: its beginning finds it)
        if g.boxes(root):
            g.dismiss(root)
    g.key(leave)
    g.settle()
    if g.boxes(root):
        g.dismiss(root)
    # a finder comes after its query: on a loaded machine later than a second
    elif leave == "Return" and g.dialog(root, timeout=3, what=None) is not None:
        g.key("Return")
        g.settle()
    return g.text_of(node).strip()


def lookups(root):
    g.step("KNTQ0920: every look-up of the stock conditions once, each box reading what the look-up wrote")
    panel = label(root, "블럭").parent  # the band of the stock conditions: searched alone below
    warehouse, block = [v.strip() for v in g.sql(
        "SELECT C.CG_NAME, MIN(B.BL_NAME) FROM MK_CHANGGO C JOIN MK_BLOCK B ON B.CG_CODE = C.CG_CODE WHERE C.USE_YN = 'Y' "
        "GROUP BY C.CG_CODE, C.CG_NAME ORDER BY C.CG_CODE")[0]]
    _, place = box_at(panel, "창고명", 40)
    g.clickxy(*place)
    g.click(g.need(root, name=warehouse, cells=False))
    g.settle()
    g.check("block in " + warehouse, look_up(root, panel, "블럭", block), block)

    spinner = g.sql("SELECT MIN(SNAME) FROM TSL15 WHERE PASS_COM = 'Y' AND TRANS_GUBUN = 'Y' AND SNAME NOT IN "
                    "(SELECT SNAME FROM TSL15 GROUP BY SNAME HAVING COUNT(*) > 1)")[0][0].strip()
    g.check("a spinner as receipt source", look_up(root, panel, "입고처", spinner), spinner)

    g.check("a free lot, kept on leaving", look_up(root, panel, "LOT NO", "LT26", leave="Tab"), "LT26")
    issued = g.sql("SELECT MIN(LOT_NO) FROM MK_YI_CONTENT WHERE OUT_DATE = ?", DAY)[0][0].strip()
    lot_box, _ = box_at(panel, "LOT NO")
    g.click(g.need(panel, name="투입기준", cells=False))
    g.settle()
    g.check("투입기준 empties the lot", g.text_of(lot_box).strip(), "")
    g.check(f"the lot {issued} issued on {DAY}", look_up(root, panel, "LOT NO", issued), issued)

    kind, thick, ratio = [v.strip() for v in g.sql(
        "SELECT YARN_GROUP_NAME, MIN(THICK), MIN(MIX_RATIO) FROM MK_YARN_CODE WHERE MIX_RATIO <> '' AND THICK <> '' "
        "GROUP BY YARN_GROUP_NAME ORDER BY 1")[0]]
    g.check("yarn kind", look_up(root, panel, "사종/혼합율", kind), kind)
    g.check(f"the count of {kind}", look_up(root, panel, "번수", thick), thick)
    g.check(f"the mix ratio of {kind}", look_up(root, panel, "사종/혼합율", ratio, dx=ratio_dx(panel)), ratio)
    print("ok  block", block, "| receipt source", spinner, "| lot", issued, "| yarn kind", kind, thick, ratio)
    g.shot(SHOT + "-lookups")

    # the style and its yarn: the customer of the day's first style with a yarn
    cust, style, _ = [v.strip() for v in g.sql(
        "SELECT C.SNAME, S.STYLE_NO, Y.YARN_NAME FROM MK_JSTYLE S JOIN TSL15 C ON C.CODE = S.COM_CODE "
        "JOIN MK_SYARN R ON R.COM_CODE = S.COM_CODE AND R.PO_NO = S.PO_NO JOIN MK_YARN_CODE Y ON Y.YARN_CODE = R.YARN_CODE "
        "WHERE S.IS_OVER = 'N' AND C.SNAME NOT IN (SELECT SNAME FROM TSL15 GROUP BY SNAME HAVING COUNT(*) > 1) "
        "ORDER BY S.PO_NO DESC")[0]]
    band = label(root, "STYLE NO").parent
    look_up(root, band, "거래처명", cust)
    # a middle part of the number found through the finder, whose first row is taken
    part = style[1:-1]
    styles = {r[0].strip() for r in g.sql("SELECT S.STYLE_NO FROM MK_JSTYLE S JOIN TSL15 C ON C.CODE = S.COM_CODE WHERE C.SNAME = ?", cust)}
    got = look_up(root, band, "STYLE NO", part)
    if got not in styles or part not in got:
        raise g.Failed(f"the style found by {part!r}: {got!r} is no style of {cust} holding it")
    print("ok  style of", cust, "by", repr(part) + ":", got)
    # the yarn name's pattern as typed, its "%" the user's own
    yarns = {r[0].strip() for r in g.sql(
        "SELECT Y.YARN_NAME FROM MK_JSTYLE S JOIN TSL15 C ON C.CODE = S.COM_CODE JOIN MK_SYARN R ON R.COM_CODE = S.COM_CODE "
        "AND R.PO_NO = S.PO_NO JOIN MK_YARN_CODE Y ON Y.YARN_CODE = R.YARN_CODE WHERE C.SNAME = ? AND S.STYLE_NO = ?", cust, got)}
    prefix = sorted(yarns)[0][:3]
    written = look_up(root, panel, "원사명", prefix + "%")
    if written not in yarns or not written.startswith(prefix):
        raise g.Failed(f"the yarn found by {prefix + '%'!r}: {written!r} is no yarn of {got} beginning so")
    print("ok  a yarn of", got, "by", repr(prefix + "%") + ":", written)

    # the reports below: every condition open again, as a new query leaves them
    g.press(g.need(root, name="Moi" if VI else "신규", role="push button", cells=False))
    g.dismiss(root)
    g.shot(SHOT + "-cleared")


def option(root, caption):
    found = next((b for b in g.find_all(root, role="radio button", showing=True) if g.is_showing(b) and (b.name or "").strip() == caption), None)
    if found is None:
        raise g.Failed(f"no option {caption!r}")
    g.press(found)
    g.settle()


def stock(root):
    g.step(f"KNTQ0920: the daily yarn stock of {DAY}, the book and the differences, the differences saved as PDF")
    option(root, "전산재고")
    g.press(button(root, "일 원사 재고 현황"))
    print("ok  the book stock:", g.report_viewer(root, SHOT + "-KNTQ08H_8_CHK_COM", timeout=90))
    g.dismiss(root)
    option(root, "차이현황")
    g.press(button(root, "일 원사 재고 현황"))
    print("ok  the differences:", g.viewer_pages(root, timeout=90))
    g.shot(SHOT + "-KNTQ08H_8_DIFF_COM")
    save_pdf(root, os.path.join(g.SHOTS, SHOT + "-KNTQ08H_8_DIFF_COM.pdf"))
    option(root, "전산재고")


if __name__ == "__main__":
    g.main([panel, bad_date, sales_teams, organisation, logs, yarn_kind, lookups, stock])
