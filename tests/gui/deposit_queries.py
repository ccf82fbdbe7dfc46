"""KNTQ0708 and KNTQ0708_1 under a virtual screen: Tab through both condition panels, a date that
is none refused, a month's deposits listed (the total checked against the database); the
subsidiary's year by its style in the plain view, then the exchange view in dong and in dollars,
each switch querying at once, one month's gain or loss checked by hand against its rates. In either
work language (KNT_GUI_LANG=1: Vietnamese menus)."""
import calendar
from decimal import ROUND_HALF_UP, Decimal

import gui as g

VI = g.VIETNAMESE
MENU = "QL tien den" if VI else "입금관리"
STATUS = "Truy van tinh hinh tien den" if VI else "입금현황 조회"
SUBSIDIARY = "Truy van tien den theo thang cua Haesol vina" if VI else "해솔비나 월별 입금현황 조회"
SUFFIX = "-vi" if VI else ""


def open_screen(root, entry, name):
    g.open_from_menu(root, MENU, entry, name)


def box_after(root, caption, dx=30):
    e = g.need(root, name=caption, role="label").queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + dx, e.y + e.height // 2)


def typed(text):
    g.key("ctrl+a")
    g.key("BackSpace")
    if text:
        g.typ(text.replace("/", ""))


def cells(root):
    return {c.name for c in g.find_all(root, role="table cell") if c.name}


def status(root):
    g.step("KNTQ0708: Tab through the conditions; a date that is none is refused")
    open_screen(root, STATUS, "KNTQ0708")
    box_after(root, "청구년월")
    for _ in range(4):
        g.key("Tab")
    g.shot("KNTQ0708" + SUFFIX + "-tabbed")
    box_after(root, "입금기간")
    typed("2026/02/30")
    g.key("Tab")
    words = g.answer(root, "", expect=None)
    print("ok  refused:", (words or "").strip()[:40])

    month, count = g.sql("SELECT YYYYMM, COUNT(*) FROM MK_INCOME_WS GROUP BY YYYYMM ORDER BY 2 DESC, 1")[0]
    g.step(f"KNTQ0708: every deposit against {month} ({count} lines), the total checked")
    box_after(root, "청구년월")
    typed(month)
    box_after(root, "입금기간", dx=260)  # the end date, right of the start date
    typed("")
    g.key("F2")
    g.shot("KNTQ0708" + SUFFIX + "-listed")
    total = g.one("SELECT SUM(INCOME_MONEY + INCOME_TAX) FROM MK_INCOME_WS WHERE YYYYMM = ?", month)
    g.check(f"the total {int(total):,} in the total row", f"{int(total):,}" in cells(root), True)
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, "KNTQ0708"), True)


def rate(day, column):
    return Decimal(int(g.one(f"SELECT {column} FROM EX_RATE WHERE STD_DATE = ?", day)))


def rounded(v, unit):
    return v.quantize(Decimal(unit), rounding=ROUND_HALF_UP)


def month_gain(month, style):
    """The month's 환차손익 of the style in dong and in dollars by the rule, from its rows and their
    rates."""
    y, m = int(month[:4]), int(month[5:7])
    end = f"{month}/{calendar.monthrange(y, m)[1]:02d}"
    rb = rate(end, "VND_1")
    vnd = usd = Decimal(0)
    rows = g.sql("SELECT A.INCOME_DATE, SUM(A.INCOME_MONEY + A.INCOME_TAX) FROM MK_INCOME_WS A LEFT JOIN MK_JSTYLE Z "
                 "ON Z.COM_CODE = A.COM_CODE AND Z.PO_NO = A.PO_NO LEFT JOIN MK_WORKSHEET Y ON Y.COM_CODE = A.COM_CODE "
                 "AND Y.PO_NO = A.PO_NO AND Y.WS_SERL = A.WS_SERL WHERE A.COM_CODE = '0003' AND A.YYYYMM = ? "
                 "AND Z.STYLE_NO = ? GROUP BY A.INCOME_DATE, Z.STYLE_NO, Y.WS_NAME", month, style)
    for day, dong in rows:
        rd, dong = rate(day, "VND_2"), Decimal(int(dong))
        vnd += rounded(dong * rd / rb, "1") - dong
        usd += rounded(dong / rb, "0.01") - rounded(dong / rd, "0.01")
        print(f"    {month} {day}: {dong:,} dong, billed at {rb}, deposited at {rd}")
    return vnd, usd


def subsidiary(root):
    g.step("KNTQ0708_1: Tab through the conditions; a date that is none is refused")
    open_screen(root, SUBSIDIARY, "KNTQ0708_1")
    box_after(root, "청구년월")
    for _ in range(2):
        g.key("Tab")
    g.shot("KNTQ0708_1" + SUFFIX + "-tabbed")
    box_after(root, "입금일자")
    typed("2026/02/30")
    g.key("Tab")
    words = g.answer(root, "", expect=None)
    print("ok  refused:", (words or "").strip()[:40])

    style, months = g.sql("SELECT Z.STYLE_NO, COUNT(DISTINCT A.YYYYMM) FROM MK_INCOME_WS A JOIN MK_JSTYLE Z ON Z.COM_CODE = A.COM_CODE "
                          "AND Z.PO_NO = A.PO_NO WHERE A.COM_CODE = '0003' GROUP BY Z.STYLE_NO ORDER BY 2 DESC")[0]
    g.step(f"KNTQ0708_1: the subsidiary's year of style {style} ({months} billing months), plain view")
    box_after(root, "청구년월")
    typed("")
    box_after(root, "STYLE NO")
    g.key("ctrl+a")
    g.typ(style, delay=200)
    g.key("Return")
    g.key("F2")
    g.shot("KNTQ0708_1" + SUFFIX + "-plain")

    month = g.one("SELECT A.YYYYMM FROM MK_INCOME_WS A JOIN MK_JSTYLE Z ON Z.COM_CODE = A.COM_CODE AND Z.PO_NO = A.PO_NO "
                  "WHERE A.COM_CODE = '0003' AND Z.STYLE_NO = ? GROUP BY A.YYYYMM ORDER BY COUNT(*) DESC, A.YYYYMM DESC", style)
    vnd, usd = month_gain(month, style)
    g.step("KNTQ0708_1: 환차손익 조회 ticked: the exchange view in dong at once")
    g.click(g.need(root, name="환차손익 조회"))
    g.shot("KNTQ0708_1" + SUFFIX + "-exchange-vnd")
    g.check(f"{month}'s gain or loss {int(vnd):,} dong shown", f"{int(vnd):,}" in cells(root), True)
    g.step("KNTQ0708_1: USD chosen: the exchange view in dollars at once")
    g.click(g.need(root, name="USD"))
    g.shot("KNTQ0708_1" + SUFFIX + "-exchange-usd")
    g.check(f"{month}'s gain or loss {usd:,.2f} dollars shown", f"{usd:,.2f}" in cells(root), True)


if __name__ == "__main__":
    g.main([status, subsidiary])
