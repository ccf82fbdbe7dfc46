"""What the drives of the yarn query screens do alike: the screen opened from the yarn menu in the
run's work language, the dates and the customer typed into the condition panel, Tab through the
panel, a bad date, paging by the navigator, the export to a workbook and Exit. A drive keeps what
its own screen shows."""
import datetime
import os
import shutil
import tempfile

import gui as g

right_of = g.right_of
status_line = g.status_line

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL soi" if VIETNAMESE else "원사관리"


def label_shown(root, text):
    return any(g.is_showing(n) for n in g.find_all(root, role="label", showing=True) if (n.name or "") == text)


def cells(root, text):
    """The grid cells shown that read `text`, top to bottom, left to right."""
    out = [c for c in g.shown_cells(root) if (c.name or "") == text]
    out.sort(key=lambda c: (g.center(c)[1], g.center(c)[0]))
    return out


def texts(root):
    return [n.queryText().getText(0, -1) for n in g.find_all(root, role="text") if n is not None]


def busiest_month(query, what):
    """The first and last day of the month `query` gives first ("YYYY/MM", count rows), and its
    count; fails naming `what` when it gives nothing."""
    rows = g.sql(query)
    if not rows:
        raise g.Failed(f"the demo holds no {what}")
    month, n = rows[0]
    first = datetime.date(int(month[:4]), int(month[5:7]), 1)
    last = (first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1) - datetime.timedelta(days=1)
    return first.strftime("%Y/%m/%d"), last.strftime("%Y/%m/%d"), n


class Screen:
    """One query screen of the yarn menu (or of the menu `top`): `entry` and `entry_vn` are its menu
    entry in the two languages, `period` the caption of its period, `calm` the buttons that answer what a step
    leaves open ("" for a box's first button)."""

    def __init__(self, root, screen_id, entry, entry_vn, period, calm=("",), top=None):
        self.root, self.id, self.period, self.calm_buttons = root, screen_id, period, calm
        self.entry = entry_vn if VIETNAMESE else entry
        self.top = top or TOP  # the menu it is opened from

    def calm(self):
        g.dismiss(self.root, *self.calm_buttons)

    def shot(self, what):
        g.shot(f"{self.id}-{what}{SUFFIX}")

    def open(self):
        """Opens the screen from the yarn menu and checks both dates are today's; returns today."""
        m = g.need(self.root, name=self.top)
        e = g.find(m, name=self.entry, timeout=5, showing=False)
        if e is None:
            raise g.Failed(f"no menu entry {self.entry!r}")
        g.press(e)
        if not g.screen_in_front(self.root, self.id):
            raise g.Failed(f"{self.id} is not in front")
        today = g.today().strftime("%Y/%m/%d")
        self.shot("open")
        g.check("both dates today", texts(self.root).count(today) >= 2, True)
        return today

    def tab_through(self, presses, each=None):
        """Tab `presses` times from the first date, calming after each; `each()` after each press
        too, its results returned."""
        right_of(self.root, self.period, dx=30)
        seen = []
        for _ in range(presses):
            g.key("Tab")
            self.calm()  # the thickness box without a yarn group asks for one
            if each is not None:
                seen.append(each())
        self.shot("tabbed")
        return seen

    def type_date(self, dx, text):
        right_of(self.root, self.period, dx=dx)
        g.key("Home")
        g.key("shift+End")
        g.typ(text.replace("/", ""))
        g.key("Tab")

    def dates(self, first, last):
        self.type_date(30, first)
        self.type_date(170, last)

    def bad_date(self):
        """A date the box refuses."""
        self.type_date(30, "2026/13/45")
        self.shot("bad-date")
        self.calm()

    def clear_customer(self, leave=False):
        """Empties the customer's name; with `leave`, Tab out of it as well."""
        right_of(self.root, "거래처명", dx=40)
        g.key("Home")
        g.key("shift+End")
        g.key("BackSpace")
        if leave:
            g.key("Tab")
            self.calm()

    def press_key(self, name):
        g.key(name)
        self.calm()

    def query(self):
        self.press_key("F2")

    def last_page(self, rows):
        """With more rows than a page, the navigator's last-page button moves the top row."""
        if rows <= 26:
            return
        last_button = next((b for b in g.find_all(self.root, role="push button") if "맨 아래로" in (b.description or b.name or "")), None)
        if last_button is None:
            raise g.Failed("no last-page button")
        g.press(last_button)
        g.wait_until(lambda: label_shown(self.root, str(rows - 25)), 10, what=f"the top row {rows - 25}")
        print("ok  paged to the last page")
        self.shot("paged")

    def export(self, button=None):
        """The grid to a workbook through the save dialog, by the button named `button` (else the
        one whose tip names Excel); checks the workbook is written."""
        if button is not None:
            excel = g.need(self.root, name=button)
        else:
            excel = next((b for b in g.find_all(self.root, role="push button") if "엑셀" in (b.description or b.name or "")), None)
            if excel is None:
                raise g.Failed("no Excel button")
        g.press(excel)
        dlg = g.dialog(self.root, what="the save dialog")
        out = os.path.join(tempfile.mkdtemp(prefix="knt-export-"), self.id + ".xlsx")
        g.key("ctrl+a")
        g.typ(out)
        g.key("Return")
        g.closed(dlg, what="the save dialog")
        self.shot("exported")
        self.calm()
        g.wait_until(lambda: os.path.exists(out), 10, what="the workbook written")
        shutil.rmtree(os.path.dirname(out), ignore_errors=True)
        print("ok  the workbook written")

    def exit(self, message_line=False):
        """Exit by its key: the screen closed, with `message_line` the message line empty, and
        the program still running."""
        self.press_key("alt+x")
        g.check("closed", g.screen_gone(self.root, self.id), True)
        if message_line:
            g.check("the message line empty", status_line(self.root), "")
        g.check("the program still runs", g.alive(), True)
