"""The fabric produced and received, grouped as the user chooses, under a virtual screen: KNTQ0308_1
and KNTQ0308_2 opened from the production menu, Tab through the panel, a quarter of the demo grouped
by customer and month (the quarter's customers shown, the value lists above the level columns), a customer
chosen in the first value list (only that customer's rows left), the export to a workbook, the
reset (the grid emptied) and Exit. Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/grouped_production_query.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/grouped_production_query.py
"""
import datetime

import gui as g
import yarn_query as yq

TOP = "QL san xuat" if yq.VIETNAMESE else "생산관리"


class Grouped(yq.Screen):
    """A grouped screen of the production menu: `levels` the placeholders' words in the run's
    language, `month` the list position of "월별"."""

    def __init__(self, root, screen_id, entry, entry_vn, period, levels, month):
        super().__init__(root, screen_id, entry, entry_vn, period, top=TOP)
        self.levels, self.month = levels, month

    @staticmethod
    def shows(c):
        """What a list box shows: its name on the bus, else its text."""
        return (c.name or g.text_of(c) or "").strip()

    def combos(self):
        return [c for c in g.find_all(g.main_window(self.root), role="combo box", showing=True) if g.is_showing(c)]

    def choose(self, level, downs):
        """Level `level`'s grouping list moved `downs` items down from its placeholder."""
        name = f"{level}{self.levels}"
        box = g.wait_until(lambda: next((c for c in self.combos() if self.shows(c) == name), None), 5,
                           what=f"the grouping list {name!r}")
        g.click(box)
        for _ in range(downs):
            g.key("Down")
        g.key("Return")
        self.calm()

    def shown_of(self, names):
        """The grid's cells shown that read one of `names`."""
        return {c.name for c in g.shown_cells(self.root) if c.name in names}

    def value_list(self, first):
        """The value list headed `first` (in Korean under either language): above the grid, under
        the conditions."""
        floor = g.center(g.need(self.root, name=self.period))[1]

        def lowest():
            found = [c for c in self.combos() if self.shows(c) == first and g.center(c)[1] > floor]
            return max(found, key=lambda c: g.center(c)[1]) if found else None
        return g.wait_until(lowest, 10, what=f"the value list {first!r}")


def quarter(table, column):
    """The last whole quarter of the demo before the one of its latest row of `table`."""
    last = g.one(f"SELECT MAX({column}) FROM {table}")
    if not last:
        raise g.Failed(f"the demo holds no {table}")
    year, month = int(last[:4]), (int(last[5:7]) - 1) // 3 * 3 + 1 - 3
    if month < 1:
        year, month = year - 1, month + 12
    first = datetime.date(year, month, 1)
    nxt = datetime.date(year + (month + 2) // 12, (month + 2) % 12 + 1, 1)
    return first.strftime("%Y/%m/%d"), (nxt - datetime.timedelta(days=1)).strftime("%Y/%m/%d")


def drive(root, s, table, column, customers):
    s.open()
    s.tab_through(3)
    first, last = quarter(table, column)
    s.dates(first, last)
    s.choose(1, 1)      # 거래처
    s.choose(2, s.month)  # 월별
    s.query()
    names = {r[0] for r in g.sql(customers, first, last)}
    shown = g.wait_until(lambda: s.shown_of(names), 30, what="the quarter's customers in the grid")
    s.shot("quarter")
    print(f"ok  {first} to {last}: {len(shown)} customers shown")
    # The first value list, headed by its level's caption: the next item is a customer.
    values = s.value_list("거래처")
    g.click(values)
    g.key("Down")
    g.key("Return")
    s.calm()
    chosen = g.wait_until(lambda: s.shows(values) if s.shows(values) != "거래처" else None, 10, what="a customer chosen")
    g.wait_until(lambda: s.shown_of(names) == {chosen}, 15, what=f"only {chosen!r} left")
    s.shot("filtered")
    print(f"ok  narrowed to {chosen}")
    s.export(button="엑셀보내기")
    s.press_key("F3")
    g.wait_until(lambda: not s.shown_of(names), 10, what="the grid emptied by the reset")
    s.shot("reset")
    s.exit(message_line=True)


def production(root):
    g.step("KNTQ0308_1: a quarter by customer and month, a customer chosen, export, reset, Exit")
    s = Grouped(root, "KNTQ0308_1", "거래처 원단 생산 조회", "Truy van san luong vai theo khach hang", "생 산 일",
                "phan theo dot" if yq.VIETNAMESE else "차 분류", 20)
    drive(root, s, "MK_DAYMAKE", "JOB_DATE",
          "SELECT DISTINCT C.SNAME FROM MK_DAY_ORDER Y JOIN TSL15 C ON C.CODE = Y.COM_CODE WHERE Y.ORDER_DATE BETWEEN ? AND ?")


def receipts(root):
    g.step("KNTQ0308_2: a quarter by customer and month, a customer chosen, export, reset, Exit")
    s = Grouped(root, "KNTQ0308_2", "외주처 원단 입고 조회", "Truy van vai nhap kho theo don vi gia cong", "입 고 일", "차 분류", 13)
    drive(root, s, "MK_PROD_IPHA", "IPHA_DATE",
          "SELECT DISTINCT C.SNAME FROM MK_PROD_IPHA A JOIN TSL15 C ON C.CODE = A.COM_CODE WHERE A.IPHA_DATE BETWEEN ? AND ?")


if __name__ == "__main__":
    g.main([production, receipts])
