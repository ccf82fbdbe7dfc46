"""Using the program as a person does: widgets found on the accessibility bus by the captions a person
reads, keys and clicks through xdotool, screenshots of the virtual screen, and the demo database read
to check what a save stored."""
import datetime
import os
import sqlite3
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

# The run's work language (KNT_GUI_LANG=1: the Vietnamese menus and messages), and the ending the
# screenshots of a Vietnamese run take.
VIETNAMESE = os.environ.get("KNT_GUI_LANG") == "1"
SUFFIX = "-vn" if VIETNAMESE else ""


def today():
    """The program's today: the day KNT_TODAY pins the run to (run.sh sets it), else the machine's."""
    pinned = os.environ.get("KNT_TODAY")
    return datetime.date.fromisoformat(pinned) if pinned else datetime.date.today()


SHOTS = os.environ.get("KNT_GUI_SHOTS", "/tmp")
DB = os.environ.get("KNT_GUI_DB", "")


class Failed(Exception):
    pass


# How often a wait looks again (s). The program answers every question of a look on the thread that
# does its work, so a look that takes longer (a walk over a grid of many cells) is followed by a pause
# as long: the program keeps at least half of its time.
POLL = 0.05
_program = []  # the application node app() found: what settle() asks

# What focused() found last, valid until the drive sends anything (a key, a click, an action) or
# waits (settle, wait_until): a look for the focus straight after another one finds what it found.
_focus_seen = []


def _moved():
    _focus_seen.clear()


def wait_until(test, timeout=10, what=None, interval=POLL):
    """Asks `test()` until it gives something true, and returns that. After `timeout` s the wait
    gives None, or with `what` fails naming it; a last look that failed on the bus (a node gone
    while it was looked at) fails with its error."""
    end = time.monotonic() + timeout
    while True:
        _moved()
        began = time.monotonic()
        error = None
        try:
            got = test()
        except Failed:
            raise
        except Exception as e:  # the screen changed under the look: look again
            got, error = None, e
        if got:
            return got
        now = time.monotonic()
        if now >= end:
            if error is not None:
                raise error
            if what is not None:
                raise Failed(f"{what}: not within {timeout:g} s")
            return None
        time.sleep(min(max(interval, now - began), end - now))


def _walk(node, depth=0, limit=40, into_grids=True):
    if node is None or depth > limit:
        return
    yield node
    try:
        count = node.childCount
        if not count:
            return
        if node.getRoleName() == "table":
            if into_grids and depth < limit:
                # A grid's children are its cells and headers, which hold nothing: not asked for
                # children of their own (a call less for each of thousands of cells).
                for i in range(count):
                    c = node.getChildAtIndex(i)
                    if c is not None:
                        yield c
            return
        for i in range(count):
            yield from _walk(node.getChildAtIndex(i), depth + 1, limit, into_grids)
    except Exception:
        return


def _walk_showing(node, depth=0, limit=40, into_grids=True, keep=()):
    """(node, state) of every node under `node` as _walk gives them, without the nodes under one
    that is not showing (below `node` itself): a hidden widget's children are hidden too. A closed
    menu holds hundreds of entries and a tab page not in front a form of its own; a look for the
    focus asked each of them its state before. A node of a role in `keep` is walked into even when
    it does not show (an item view may not say it shows while its items do)."""
    for n, st, _ in _walk_roles(node, depth, limit, into_grids, keep):
        yield n, st


def _walk_roles(node, depth=0, limit=40, into_grids=True, keep=()):
    """_walk_showing's (node, state) with the role the walk asked of the node to go on (None where
    it asked none: a node without children, a grid's cell): a search that matches on the role
    takes it from here instead of asking the program again (each question is a call the program
    answers on its working thread)."""
    if node is None or depth > limit:
        return
    try:
        st = node.getState()
    except Exception:  # gone under the look
        return
    hidden = depth and not st.contains(pyatspi.STATE_SHOWING)
    if hidden and not keep:
        yield node, st, None
        return
    try:
        count = node.childCount
    except Exception:
        count = 0
    if not count:
        yield node, st, None
        return
    try:
        role = node.getRoleName()
    except Exception:
        role = None
    yield node, st, role
    if role is None or (hidden and role not in keep):
        return
    try:
        if role == "table":
            if into_grids and depth < limit:
                for i in range(count):
                    c = node.getChildAtIndex(i)
                    if c is not None:
                        try:
                            yield c, c.getState(), None
                        except Exception:
                            pass
            return
        for i in range(count):
            yield from _walk_roles(node.getChildAtIndex(i), depth + 1, limit, into_grids, keep)
    except Exception:
        return


# Roles whose children are the view's own items: such a view may not say it shows while its items
# do, so a look for what shows walks into it even when it does not.
_ITEM_VIEWS = ("table", "tree table", "list", "tree", "page tab list")


def _walk_shown(node, into_grids=True):
    """(node, state, role or None) of the nodes under `node` that may show: _walk_roles, but for
    item views."""
    return _walk_roles(node, into_grids=into_grids, keep=_ITEM_VIEWS)


# What a grid holds on the bus: its cells and headers, nothing else. A search for another role
# (a caption, a box, a button) leaves the grids out: a listing is thousands of cells.
GRID_ROLES = ("table cell", "table column header", "table row header")


def _into_grids(role):
    return role is None or role in GRID_ROLES


def app(timeout=90):
    """The program on the bus, once its main window shows."""
    def look():
        d = pyatspi.Registry.getDesktop(0)
        apps = [c for c in (d.getChildAtIndex(i) for i in range(d.childCount)) if c is not None and c.childCount]
        return next((c for c in apps if c.name in ("knt", "KNT")), apps[0] if apps else None)

    found = wait_until(look, timeout)
    if found is None:
        raise Failed("the program did not appear on the accessibility bus")
    _program[:] = [found]
    return found


_line = []  # a connection of our own to the accessibility bus: see _send


def _bus():
    if not _line:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None).unpack()[0]
        _line.append(Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None))
    return _line[0]


def _send(node, interface, method, args):
    """Sends a call to the program without waiting for its reply. An action that opens a modal box
    (a radio button's question) replies only once the box is closed; the pyatspi call would wait
    for that until its timeout. The questions of settle() go the same way, after it: the bus keeps
    the order of one connection's calls."""
    _moved()
    msg = Gio.DBusMessage.new_method_call(node.app.bus_name, node.path, interface, method)
    msg.set_body(args)
    msg.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    _bus().send_message(msg, Gio.DBusSendMessageFlags.NONE)


GONE = ("org.freedesktop.DBus.Error.ServiceUnknown", "org.freedesktop.DBus.Error.NameHasNoOwner")


def _ask(timeout):
    """One question to the program over our connection; False when it did not answer in time."""
    node = _program[0]
    try:
        _bus().call_sync(node.app.bus_name, node.path, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount")), None,
                         Gio.DBusCallFlags.NONE, max(1, int(timeout * 1000)), None)
        return True
    except GLib.Error as e:
        if Gio.DBusError.is_remote_error(e) and Gio.DBusError.get_remote_error(e) in GONE:
            raise Failed("the program is gone from the accessibility bus: it died") from None
        return False


# How many questions in a row settle() asks. A handler that lets events through while it works
# (a query that switches the tabs it fills, a busy panel drawn before the call that blocks) answers
# a question there; each question asked after the answer to the one before waits for the next such
# turn, so that five get past the four turns the busiest handler driven here takes (KNTQ0902_1's
# query: a turn per tab and one at the end). Half a millisecond each on an idle program.
ASKS = 5


def settle(timeout=30):
    """Returns once the program has done what it was given. It answers the accessibility bus on the
    thread that takes the keys and clicks and runs the queries, so a question it answers was asked
    after those were done; the questions are asked ASKS times in a row, for the work a handler
    leaves to the next turn of the loop (a focus set once the handler returns) and for the handlers
    that let events through while they work. A query that shows the wait box lets the bus in while
    it runs: the wait box gone is its end. Past `timeout` s the next step's own wait tells what is
    missing."""
    _moved()
    if not _program:
        return
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if not all(_ask(end - time.monotonic()) for _ in range(ASKS)):
            time.sleep(POLL)  # the program gone, or busy past the bound
            continue
        shown = windows(_program[0])
        if not any(_is_wait_box(w) for w in shown):
            _seen.append(({w.path for w in shown}, next((w.path for w in shown if active(w)), None)))
            del _seen[:-20]
            return
        time.sleep(POLL)


# The windows shown at the last settles, and the one of them that was active: what a box closing
# gives the activation back to (see closed).
_seen = []


def windows(root):
    """The program's windows shown now: the main window, and each dialog, finder and message box
    (each is a window of its own, a child of the application on the bus)."""
    out = []
    try:
        for i in range(root.childCount):
            w = root.getChildAtIndex(i)
            if w is not None and is_showing(w):
                out.append(w)
    except Exception:
        pass
    return out


WAIT_TEXT = "잠시만 기다려 주십시오."  # what the wait box shows while the program works


def _is_wait_box(w):
    """The box a long query shows while it runs: no button, its line "please wait" (its labels are
    its own children)."""
    try:
        if w.getRoleName() not in ("alert", "dialog"):
            return False
        kids = [w.getChildAtIndex(i) for i in range(w.childCount)]
        return any(k.name == WAIT_TEXT and k.getRoleName() == "label" and is_showing(k) for k in kids)
    except Exception:
        return False


def active(node):
    try:
        return node.getState().contains(pyatspi.STATE_ACTIVE)
    except Exception:
        return False


def closed(node, timeout=10, what="the window"):
    """Waits for a window (a finder, a box, the viewer) to be gone and the program done with what
    its closing began. The program gives the activation back to the window that was active when the
    box opened and waits for that before it goes on (answering the bus meanwhile): then the wait is
    for a window active again, and for the rest of the handler. Without a window active then (none
    is before the first click, without a window manager) the program goes on at once."""
    back = next((a for paths, a in reversed(_seen) if node.path not in paths), "not seen")
    wait_until(lambda: not is_showing(node), timeout, what=f"{what} to close")
    settle()
    if back is not None:
        wait_until(lambda: _program and any(active(w) for w in windows(_program[0])), 2)
        settle()


def main_window(root):
    for w in windows(root):
        try:
            if w.getRoleName() == "frame":
                return w
        except Exception:
            pass
    return None


def status_line(root):
    """The message line of the main window's status bar."""
    w = main_window(root)
    for i in range(w.childCount if w is not None else 0):
        bar = w.getChildAtIndex(i)
        if bar.getRoleName() == "status bar":
            return bar.getChildAtIndex(0).name or "" if bar.childCount else ""
    return ""


# The captions found by their text, by what was in front then: see label.
_labels_seen = {}


def label(root, caption, timeout=10):
    """The label `caption`: what need(root, name=caption, role="label") finds. A screen's captions
    stay while it is in front, so the one found is asked whether it still shows under that text
    (two questions) before a walk over the screen (hundreds of nodes) looks for it again."""
    try:
        key = (_front(root), caption)
    except Exception:
        key = None
    kept = _labels_seen.get(key) if key is not None else None
    if kept is not None:
        try:
            if is_showing(kept) and kept.name == caption:
                return kept
        except Exception:
            pass
    found = need(root, name=caption, role="label", timeout=timeout, cells=False)
    if key is not None:
        if len(_labels_seen) > 500:
            _labels_seen.clear()
        _labels_seen[key] = found
    return found


def right_of(root, caption, dx=40, role=None):
    """Clicks `dx` pixels right of the caption `caption`: into the box that caption names."""
    lab = label(root, caption) if role == "label" else need(root, name=caption, role=role)
    e = lab.queryComponent().getExtents(0)
    clickxy(e.x + e.width + dx, e.y + e.height // 2)


def focus_right_of(root, caption):
    """Fails unless the keyboard focus is in the box right of the label `caption`, on its row: where
    Tab must have gone."""
    lx, ly, lw, lh = extents(label(root, caption))
    n = focused(root)
    if n is None:
        raise Failed(f"Tab to {caption!r}: no focus")
    x, y, w, h = extents(n)
    if not (x >= lx + lw - 2 and y <= ly + lh // 2 <= y + h):
        raise Failed(f"Tab: the focus at {(x, y, w, h)} is not the box of {caption!r} at {(lx, ly, lw, lh)}")


def box_right_of(root, caption, dx=40):
    """Clicks the box right of the label `caption` and clears it, as a person types a condition
    anew."""
    right_of(root, caption, dx=dx, role="label")
    key("ctrl+a")
    key("BackSpace")


def finder_by(root, title, keys):
    """Presses `keys` and waits for the finder whose title holds `title`."""
    for k in keys:
        key(k)
    found = dialog(root, what=f"the finder {title!r}")
    check(f"the finder titled {title!r}", title in (found.name or ""), True)
    return found


def cancel_finder(found):
    """The finder closed with Escape, nothing chosen."""
    key("Escape")
    closed(found, what="the finder")


def choose_in_finder(found):
    """The finder's first row taken with Return."""
    key("Return")
    closed(found, what="the finder")


def no_finder(root):
    """Fails if a finder is open: a name taken as typed opens none."""
    settle()
    check("no finder opened", [w for w in windows(root) if "찾기" in (w.name or "")], [])


def ascii_one(query, *args):
    """The first value of `query` a keyboard types without an input method (plain letters, no
    quote), trimmed; None where there is none."""
    for row in sql(query, *args):
        v = (row[0] or "").strip()
        if v and all(32 <= ord(c) < 127 for c in v) and "'" not in v:
            return v
    return None


def set_setting(section, name, value):
    """`name=value` in [section] of the program's settings file (KNT_SETTINGS), as a mill's
    administrator writes it there; the program reads the file at each look."""
    path = os.environ["KNT_SETTINGS"]
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    head = f"[{section}]"
    if head not in lines:
        lines += [head]
    at = lines.index(head) + 1
    end = next((i for i in range(at, len(lines)) if lines[i].startswith("[")), len(lines))
    lines = [l for i, l in enumerate(lines) if not (at <= i < end and l.startswith(name + "="))]
    lines.insert(at, f"{name}={value}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def toolbar_button(root, words, timeout=10):
    """The showing button whose name or tooltip holds `words` (a ribbon is a check box on the bus);
    the one named `words` itself first: the query screens' panel toggles "▼"/"▲" carry "조회조건 …"
    in their tooltips and come before the toolbar's 조회 on the bus."""
    def look():
        found = [b for b in find_all(root, cells=False, showing=True) if b.getRoleName() in ("push button", "toggle button", "check box")
                 and is_showing(b) and words in ((b.description or "") + (b.name or ""))]
        return next((b for b in found if b.name == words), found[0] if found else None)
    found = wait_until(look, timeout)
    if found is None:
        raise Failed(f"no button {words!r}")
    return found


def _status_names(root, screen_id):
    """Whether the status bar names the screen: it shows the id of the screen in front."""
    w = main_window(root)
    if w is None:
        return False
    for i in range(w.childCount):
        bar = w.getChildAtIndex(i)
        if bar.getRoleName() == "status bar":
            return any(bar.getChildAtIndex(j).name == screen_id for j in range(bar.childCount))
    return False


def screen_in_front(root, screen_id, timeout=15):
    """Waits for the screen `screen_id` in front and the program done opening it; True when it is."""
    if not wait_until(lambda: _status_names(root, screen_id), timeout):
        return False
    settle()
    return True


def open_from_menu(root, menu, entry, screen_id):
    """Opens `screen_id` by its `entry` under the top menu `menu`, as a clerk does, and fails
    unless it comes in front."""
    m = need(root, name=menu, cells=False)
    press(find(m, name=entry, timeout=5, showing=False))
    if not screen_in_front(root, screen_id):
        raise Failed(f"{screen_id} is not in front")


def screen_gone(root, screen_id, timeout=10):
    """Waits for the screen `screen_id` closed (the status bar names it no more); True when it is."""
    settle()
    return bool(wait_until(lambda: not _status_names(root, screen_id), timeout))


def dialog(root, timeout=10, what="a dialog"):
    """Waits for a dialog of the program (a finder a key or a click opened) taking the keys, and
    returns it; fails naming `what` without one."""
    def look():
        for w in _dialogs(root):
            if active(w):
                return w
        return None

    return wait_until(look, timeout, what=what)


def _matches(n, name, role, contains, known=None):
    """Whether `n` has the name, role and part of a name asked for; `known` its role where a walk
    has asked it already."""
    try:
        if name is not None and n.name != name:
            return False
        if contains is not None and contains not in (n.name or ""):
            return False
        if role is not None and (known or n.getRoleName()) != role:
            return False
        return True
    except Exception:
        return False


def find(root, name=None, role=None, contains=None, timeout=10, showing=True, cells=True):
    """The first node under `root` that matches, waiting up to `timeout` s for one. With
    cells=False the grids' cells are not looked at (a search for a button or a caption where a
    listing is open: thousands of cells at each look)."""
    def look():
        if role == "table cell" and showing:  # the rows in view only: see shown_cells
            return next(iter(shown_cells(root, lambda t: (name is None or t == name) and (contains is None or contains in t))), None)
        if role == "table column header" and cells:  # a grid's first children: see column_headers
            return next((h for h in column_headers(root)
                         if _matches(h, name, role, contains) and (not showing or is_showing(h))), None)
        # A name without a role is mostly a caption, a box or a button: the controls are looked
        # at before the grids' cells (thousands at a look), which only a search that found none of
        # them walks.
        passes = (False, True) if role is None and cells else (cells and _into_grids(role),)
        for into_grids in passes:
            if showing:
                for n, st, known in _walk_shown(root, into_grids=into_grids):
                    if st.contains(pyatspi.STATE_SHOWING) and _matches(n, name, role, contains, known):
                        return n
                continue
            for n in _walk(root, into_grids=into_grids):
                if _matches(n, name, role, contains):
                    return n
        return None

    return wait_until(look, timeout)


def need(root, name=None, role=None, contains=None, timeout=10, cells=True):
    n = find(root, name=name, role=role, contains=contains, timeout=timeout, cells=cells)
    if n is None:
        raise Failed(f"not found: name={name!r} role={role!r} contains={contains!r}")
    return n


def find_all(root, role=None, contains=None, cells=True, showing=False):
    """Every node under `root` that matches; with cells=False the grids' cells left out, with
    showing=True only those that show (the subtrees that do not are not walked)."""
    if showing:
        return [n for n, st, known in _walk_shown(root, into_grids=cells and _into_grids(role))
                if st.contains(pyatspi.STATE_SHOWING) and _matches(n, None, role, contains, known)]
    return [n for n in _walk(root, into_grids=cells and _into_grids(role)) if _matches(n, None, role, contains)]


def find_roles(root, roles, cells=False):
    """(node, role) of every node under `root` that shows and whose role is one of `roles`, by one
    walk (find_all with showing=True, a role at a time, walks once for each)."""
    out = []
    for n, st, known in _walk_shown(root, into_grids=cells and any(_into_grids(r) for r in roles)):
        if not st.contains(pyatspi.STATE_SHOWING):
            continue
        try:
            role = known or n.getRoleName()
        except Exception:
            continue
        if role in roles:
            out.append((n, role))
    return out


def clickable(cells):
    """Of `cells`, those a click at the centre reaches: the cell two rows' height below its grid's
    upper edge (below the column headers) and a row's height above its lower edge, its centre left
    of the right edge. A grid says a cell shows while a pixel of it does: a row cut off by the lower
    edge of the view (or half under the headers) counts, and a click at its centre lands beside the
    grid or on a header."""
    out = []
    for c in cells:
        try:
            gx, gy, gw, gh = extents(c.parent)
            x, y, w, h = extents(c)
        except Exception:  # gone meanwhile: not clicked
            continue
        if y >= gy + 2 * h and y + 2 * h <= gy + gh and gx <= x + w // 2 < gx + gw - h:
            out.append(c)
    return out


def grids(root):
    """The grids under `root` (a window, a tab), their cells not walked. A grid may not say it shows
    while its cells do: every grid is counted."""
    return [n for n in _walk(root, into_grids=False) if _matches(n, None, "table", None)]


# The showing grids last found by a walk, by what was in front then: see tables.
_tables_seen = {}


def _front(root):
    """What is in front: the windows shown and the texts of the main window's status bar (which
    names the screen in front). A few questions where a walk over a screen asks hundreds."""
    shown = windows(root)
    line = ()
    w = next((x for x in shown if _matches(x, None, "frame", None)), None)
    for i in range(w.childCount if w is not None else 0):
        bar = w.getChildAtIndex(i)
        if bar is not None and bar.getRoleName() == "status bar":
            line = tuple(bar.getChildAtIndex(j).name for j in range(bar.childCount))
            break
    return getattr(root, "path", None), tuple(x.path for x in shown), line


def tables(root):
    """The grids shown under `root`: what [t for t in find_all(root, role="table", showing=True) if
    is_showing(t)] gives. A screen makes its grids when it opens, so while the same windows and the
    same screen are in front the grids a walk found are asked only whether they still show; one of
    them hidden (a page turned, a kind of report with a grid of its own) walks again. A drive that
    waits for a query's rows reads the grid at every look, and the walk was most of each look."""
    try:
        key = _front(root)
    except Exception:
        key = None
    seen = _tables_seen.get(key) if key is not None else None
    if seen is not None:
        shown = [t for t in seen if is_showing(t)]
        if len(shown) == len(seen):
            return shown
    found = [t for t in find_all(root, role="table", showing=True) if is_showing(t)]
    if key is not None:
        _tables_seen.clear()
        _tables_seen[key] = found
    return list(found)


def _cell(table, row, column):
    try:
        return table.getAccessibleAt(row, column)
    except Exception:
        return None


# A grid of up to this many rows has each of its rows looked at: its place is asked of a row's cells.
FEW_ROWS = 64


def _rows_in_view(grid, table, rows, columns):
    """The rows of a grid whose cells can show. In a long grid they are found by their place: a
    halving search over the rows, asking each the place of its first cell that has one (a hidden
    column's cell has none), then widened by every row next to them with a cell shown (a cell joined
    over rows shows from a row above or below the view)."""
    if rows <= FEW_ROWS:
        return range(rows)
    _, top, _, height = extents(grid)

    def place(r):
        for k in range(min(columns, 8)):
            c = _cell(table, r, k)
            if c is not None:
                x, y, w, h = extents(c)
                if h > 0:
                    return y, y + h
        return None

    def search(lo, below):
        hi = rows
        while lo < hi:
            mid = (lo + hi) // 2
            p = place(mid)
            if p is None:
                return None
            if below(p):
                hi = mid
            else:
                lo = mid + 1
        return lo

    first = search(0, lambda p: p[1] > top)
    end = None if first is None else search(first, lambda p: p[0] >= top + height)
    if end is None:  # a row without a place: every row looked at
        return range(rows)
    last = end - 1

    def any_shown(r):
        return any(is_showing(c) for c in (_cell(table, r, k) for k in range(columns)) if c is not None)

    while first > 0 and any_shown(first - 1):
        first -= 1
    while last + 1 < rows and any_shown(last + 1):
        last += 1
    return range(first, max(first, last + 1))


def shown_cells(root, test=None):
    """The cells shown of the grids shown under `root` whose text passes `test`, grid by grid, row by
    row: what find_all(root, role="table cell") gives with is_showing, asking only the rows in view.
    A grid puts every one of its cells on the bus (thousands for a listing), and each cell once asked
    for stays with the program: a walk over all of them takes seconds at each look, and the program
    pays again for every one when the grid is emptied or closed."""
    out = []
    for grid in grids(root):
        try:
            table = grid.queryTable()
            rows, columns = table.nRows, table.nColumns
            span = _rows_in_view(grid, table, rows, columns) if rows and columns else range(0)
        except Exception:  # not a table on the bus after all, or gone: looked at as a whole
            out += [c for c in find_all(grid, role="table cell", showing=True) if is_showing(c) and (test is None or test(c.name or ""))]
            continue
        for r in span:
            for k in range(columns):
                c = _cell(table, r, k)
                if c is not None and is_showing(c) and (test is None or test(c.name or "")):
                    out.append(c)
    return out


def column_headers(root):
    """What find_all(root, role="table column header") gives, the grids' cells not walked: a grid's
    column headers are its first children (the corner, then a header a column)."""
    out = []
    for n in _walk(root, into_grids=False):
        if _matches(n, None, "table", None):
            try:
                columns = n.queryTable().nColumns
                heads = [n.getChildAtIndex(i) for i in range(min(n.childCount, columns + 1))]
            except Exception:  # not a table on the bus after all: looked at as a whole
                heads = list(_walk(n))[1:]
            out += [h for h in heads if h is not None and _matches(h, None, "table column header", None)]
        elif _matches(n, None, "table column header", None):
            out.append(n)
    return out


def is_showing(n):
    try:
        return n.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def press_only(node):
    """Presses a button as press() does, without waiting for the program to be done with it: what
    is sent next reaches the program while it works on the press."""
    act = node.queryAction()
    names = [act.getName(i).lower() for i in range(act.nActions)]
    index = next((i for i, n in enumerate(names) if n in ("press", "click", "toggle", "activate")), 0)
    _send(node, "org.a11y.atspi.Action", "DoAction", GLib.Variant("(i)", (index,)))


def _pressed(node):
    try:
        return node.getState().contains(pyatspi.STATE_PRESSED)
    except Exception:  # gone with its window: clicked
        return False


def press(node):
    """Presses a button or menu entry, and waits for the program to be done with it (what it opens,
    a message box, is open by then). A button pressed on the bus is held down and clicked a moment
    later (Qt's animated click): the wait is for it to come up."""
    act = node.queryAction()
    names = [act.getName(i).lower() for i in range(act.nActions)]
    index = next((i for i, n in enumerate(names) if n in ("press", "click", "toggle", "activate")), 0)
    if not names:
        return
    _send(node, "org.a11y.atspi.Action", "DoAction", GLib.Variant("(i)", (index,)))
    settle()
    if names[index] == "press":
        wait_until(lambda: not _pressed(node), 10, what="the pressed button's click")
        settle()


def menu(root, top, entry):
    m = need(root, name=top, cells=False)  # a top menu is never a grid's cell
    press(m)
    e = need(m, name=entry)
    press(e)
    settle()


def xdo(*args):
    _moved()
    subprocess.run(["xdotool", *args], check=False)


# KNT_GUI_IME (run.sh): the keys go through an input method, which hands each on to the program in
# its own time, after the program has answered the bus. A typed text waits for the box to show it
# (typ), a key that moves the focus for the focus to move (key_on); a key that shows nothing
# (Ctrl+A, the Hangul key) is given this time.
IME_PACE = 0.35 if os.environ.get("KNT_GUI_IME") else 0


def input_taken():
    """Waits for the program to have taken the keys sent (and the input method to have handed them on)."""
    settle()
    if IME_PACE:
        time.sleep(IME_PACE)
        settle()


def key(*names, pause=0):
    """Presses keys one by one, each taken by the program before the next (settle); `pause` (s)
    paces them further where the pace is what is tried."""
    for k in names:
        xdo("key", "--clearmodifiers", k)
        input_taken()
        if pause:
            time.sleep(pause)


def typ(text, delay=20):
    """Types as a person: Hangul slowly, or the input drops characters; then waits for the program
    to have taken every key (under an input method: for the text to show in the box typed into)."""
    slow = any(ord(c) > 0x2000 for c in text)
    box = _focus_node(_program[0]) if IME_PACE and _program else None
    # "--": a text that begins with a minus ("-2") is typed, not read as an option of xdotool's
    xdo("type", "--delay", str(250 if slow else delay), "--", text)
    input_taken()
    if box is not None:
        wait_until(lambda: text in text_of(box) or text in (box.name or ""), 10)
        settle()



# A finder that reads its rows page by page reads the page again this long after its search box
# last changed.
FINDER_REREAD = 0.25


def search_finder(text):
    """Types `text` into a finder's search box and returns once the finder has read the page the
    text narrows it to: a row found on the page before moves when the page is read again, and a
    click aimed at it then takes whatever row moved into its place."""
    typ(text)
    time.sleep(FINDER_REREAD + 0.1)
    settle()


def _focus_node(root):
    """The control that holds the keyboard focus: a grid's cells keep a focused state of their own
    once left, so the grid counts as itself (and its cells are not looked at)."""
    for n, st in _walk_showing(root, into_grids=False):
        try:
            if (st.contains(pyatspi.STATE_FOCUSED) and st.contains(pyatspi.STATE_SHOWING)
                    and n.getRoleName() not in ("frame", "table cell", "filler", "panel")):
                return n
        except Exception:
            pass
    return None


def keyboard_focus(root):
    """Where the keyboard focus is, as (role, x, y) of the control that holds it."""
    n = _focus_node(root)
    try:
        return None if n is None else (n.getRoleName(), *extents(n)[:2])
    except Exception:
        return None


def key_on(root, name):
    """Presses a key that moves the focus on (Tab, or Return in a box that goes to the next), and
    waits for the focus to have left: under an input method the key reaches the program in its own
    time, and a click meanwhile would take the focus from under it."""
    here = keyboard_focus(root) if IME_PACE else None
    key(name)
    if IME_PACE:
        wait_until(lambda: keyboard_focus(root) != here, 10, what=f"the focus moved on by {name}")


def center(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def click(node, double=False):
    x, y = center(node)
    clickxy(x, y, double)


# Two single clicks on one spot closer than the toolkit's double-click time (400 ms) arrive as a
# double-click: a header clicked twice would sort once. A driver's second click waits it out, as a
# clerk clicking twice to sort down, then up, does.
DOUBLE_CLICK = 0.5
_last_click = None


def clickxy(x, y, double=False):
    global _last_click
    xdo("mousemove", str(x), str(y))
    settle()
    if not double and _last_click:
        lx, ly, at = _last_click
        gap = time.monotonic() - at
        if abs(lx - x) <= 4 and abs(ly - y) <= 4 and gap < DOUBLE_CLICK:
            time.sleep(DOUBLE_CLICK - gap)
    xdo("click", "--repeat", "2" if double else "1", "--delay", "80", "1")
    _last_click = None if double else (x, y, time.monotonic())
    settle()


def row_pairs(cells, match):
    """Of `cells`, each cell c beside a cell w at one height (a row of a finder) for which
    match(w's text, c's text) holds, once per such w. Each cell's text is asked once: a finder's
    page holds hundreds of cells, and every pair would ask it again."""
    named = [(c, c.name) for c in cells]
    return [c for c, cn in named for w, wn in named if match(wn, cn) and abs(center(w)[1] - center(c)[1]) < 3]


def focus_box(root, label_or_name):
    n = need(root, name=label_or_name)
    click(n)
    return n


def focused(root):
    """The widget that has the keyboard focus: the innermost showing node in the focused state
    (the window around it is focused too). A grid's current cell says it is focused whether the
    grid has the focus or not, so the cells are looked at only in a grid that holds the focus, or,
    when no control does (a grid's editor, not on the bus), in every grid as before. Asked again
    before the drive has sent or waited for anything, it gives what it found (see _focus_seen)."""
    key = getattr(root, "path", None)
    if IME_PACE:  # an input method hands the keys on in its own time: always looked at anew
        return _focused(root)
    if _focus_seen and _focus_seen[0][0] == key:
        return _focus_seen[0][1]
    found = _focused(root)
    _focus_seen[:] = [(key, found)]
    return found


def _focused(root):
    found = None
    for n, st in _walk_showing(root, into_grids=False):
        if st.contains(pyatspi.STATE_FOCUSED) and st.contains(pyatspi.STATE_SHOWING):
            found = n
    try:
        role = None if found is None else found.getRoleName()
    except Exception:
        role = None
    if role == "table":
        for n, st in _walk_showing(found):
            if st.contains(pyatspi.STATE_FOCUSED) and st.contains(pyatspi.STATE_SHOWING):
                found = n
        return found
    if role not in (None, "frame", "dialog", "window", "filler", "panel"):
        return found
    for n, st in _walk_showing(root):
        if st.contains(pyatspi.STATE_FOCUSED) and st.contains(pyatspi.STATE_SHOWING):
            found = n
    return found


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def tab_stops(root, presses):
    """Where Tab puts the focus, press by press from where it is: (role, x, y, width, height) each,
    None for a press that moved it to nothing shown."""
    stops = []
    for _ in range(presses):
        key("Tab")
        n = focused(root)
        stops.append(None if n is None else (n.getRoleName(), *extents(n)))
    return stops


def reading_order(boxes, row_tolerance=8):
    """Boxes as the eye reads a form: rows top to bottom (tops within `row_tolerance` pixels are
    one row), each row left to right."""
    out = []
    for b in sorted(boxes, key=lambda b: b[2]):
        if out and abs(b[2] - out[-1][0][2]) <= row_tolerance:
            out[-1].append(b)
        else:
            out.append([b])
    return [b for row in out for b in sorted(row, key=lambda b: b[1])]


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return node.name or ""


def _box_nodes(box, limit=4):
    """A box's nodes, its grids left out (a finder's rows hold no words of the box)."""
    def walk(n, depth):
        yield n
        if depth >= limit or n.getRoleName() == "table":
            return
        for i in range(n.childCount):
            c = n.getChildAtIndex(i)
            if c is not None:
                yield from walk(c, depth + 1)

    return walk(box, 0)


def _dialogs(root):
    out = []
    for w in windows(root):
        try:
            if w.getRoleName() in ("alert", "dialog"):
                out.append(w)
        except Exception:
            pass
    return out


def boxes(root):
    """The message boxes open now, as (title, text)."""
    out = []
    for n in _dialogs(root):
        try:
            labels = [x.name for x in _box_nodes(n) if x.getRoleName() == "label" and x.name]
            out.append((n.name, " ".join(labels)))
        except Exception:
            pass
    return out


# The message boxes' buttons carry the captions of the work language; the drives name them in
# Korean, and a Vietnamese drive finds the Vietnamese caption first (a pop-up of the program's own
# keeps its Korean buttons).
_BOX_BUTTONS_VI = {"확인": "OK", "취소": "Hủy", "예": "Có", "아니오": "Không"}


def _box_captions(button):
    if button and VIETNAMESE and button in _BOX_BUTTONS_VI:
        return (_BOX_BUTTONS_VI[button], button)
    return (button,)


def box(root, expect=None, timeout=8, button=""):
    """Waits for a message box whose text holds `expect` (and with a button whose caption holds
    `button`), without answering it: (box, button, words); fails without one."""
    def look():
        for n in _dialogs(root):
            try:
                nodes = list(_box_nodes(n))
                words = " ".join(x.name or "" for x in nodes)
                if expect and expect not in words:
                    continue
                b = next((x for caption in _box_captions(button) for x in nodes
                          if _matches(x, None, "push button", caption) and is_showing(x)), None)
                if b is not None:
                    return n, b, words
            except Exception:
                continue
        return None

    found = wait_until(look, timeout)
    if found is None:
        raise Failed(f"no message box with {expect!r} and a {button!r} button")
    return found


def answer(root, button, expect=None, timeout=8):
    """Waits for a message box (whose text holds `expect`), presses its button, and waits for the
    box to close and the program to be done with the answer; returns the box's words."""
    shown, b, words = box(root, expect, timeout, button)
    press(b)
    closed(shown, what=f"the message box {words.strip()[:40]!r}")
    return words


def dismiss(root, *buttons, most=3):
    """Answers the message boxes the step before left open, if it left any, each with the first of
    `buttons` it has ("" for its first button). The program is done with the step (settle): a box it
    raised is open by then."""
    settle()
    for _ in range(most):
        for b in buttons or ("",):
            try:
                answer(root, b, timeout=0)
                break
            except Failed:
                continue
        else:
            return


def shot(name):
    # Painted by then: the program paints on a short timer after a change; the second settle is
    # answered after that paint.
    settle()
    time.sleep(POLL)
    settle()
    path = os.path.join(SHOTS, name + ".png")
    subprocess.run(["import", "-window", "root", path], check=False)
    return path


def _knt_collation(a, b):
    # The program's text order: blind to case and to trailing blanks.
    a, b = a.rstrip(" ").casefold(), b.rstrip(" ").casefold()
    return (a > b) - (a < b)


def sql(query, *args):
    """Runs one statement on the demo's database; a statement that writes is committed, so that a
    driver can set a case up (a closing without a commit would take the write back unseen)."""
    con = sqlite3.connect(DB, timeout=10)
    con.create_collation("KNT", _knt_collation)
    try:
        rows = con.execute(query, args).fetchall()
        con.commit()
        return rows
    finally:
        con.close()


def one(query, *args):
    rows = sql(query, *args)
    return rows[0][0] if rows else None


def db_until(want, query, *args, timeout=10):
    """Waits for `query` to give `want` (what a save stores, read as the program commits it), and
    returns what it gives last: the caller's check tells a save that did not come."""
    got = []

    def look():
        got[:] = [sql(query, *args)]
        return got[0] == want

    wait_until(look, timeout)
    return got[0]


def check(what, got, want):
    if got != want:
        raise Failed(f"{what}: got {got!r}, want {want!r}")
    print(f"ok  {what}")


def alive(proc_name="knt"):
    return subprocess.run(["pgrep", "-x", proc_name], capture_output=True).returncode == 0


_viewer = []  # the save button of the report viewer last found: see viewer_closed
SAVE_PDF = "PDF 저장"  # the viewer's button that saves the report as PDF


def _viewer_look(root):
    """(the viewer's window, its "PDF 저장" button) of the viewer shown now, or None."""
    for w in _dialogs(root):
        found = find(w, name=SAVE_PDF, timeout=0, cells=False)
        if found is not None:
            _viewer[:] = [found]
            return w, found
    return None


def viewer_button(root, timeout=10):
    """The report viewer's "PDF 저장" button, waiting up to `timeout` s for one; None without a
    viewer. The viewer is a dialog of its own, so only the dialogs shown are looked in: a look
    under the whole program walked the panel behind it first (hundreds of controls) at every
    look while a report was made."""
    found = wait_until(lambda: _viewer_look(root), timeout)
    return None if found is None else found[1]


def viewer_pages(root, timeout=20):
    """Waits for the report viewer a button or key has opened and its page count ("1 / 5"), and
    returns the count. Fails when no viewer comes. The count is looked for in the viewer's own
    window."""
    found = wait_until(lambda: _viewer_look(root), timeout)
    if found is None:
        raise Failed(f"not found: name={SAVE_PDF!r} role=None contains=None")
    where = found[0]
    pages = wait_until(lambda: [n.name for n in find_all(where, role="label", showing=True) if n.name and " / " in n.name and is_showing(n)],
                       10, what="the report viewer's page count")
    return pages[0]


def viewer_closed(root, timeout=5):
    """Waits for the report viewer to close: the save button last found showing no more (a
    question a look), then no viewer's button in any dialog."""
    kept = _viewer[:1]
    if kept:
        wait_until(lambda: not is_showing(kept[0]), timeout)
    wait_until(lambda: viewer_button(root, timeout=0) is None, timeout, what="the report viewer to close")


def report_viewer(root, shot_name, timeout=20):
    """The report viewer a button or key has opened: waits for it and its page count ("1 / 5"), takes a
    screenshot, closes it with Escape and returns the page count. Fails when no viewer comes."""
    pages = viewer_pages(root, timeout)
    shot(shot_name)  # the page is painted after its count: shot() waits for the paint
    key("Escape")
    viewer_closed(root)
    return pages


def viewer_save_pdf(root, pdf, timeout=20):
    """The report in the open viewer saved as `pdf` through its file dialog, then the viewer closed
    with Escape. Fails when no file comes within `timeout` seconds."""
    if os.path.exists(pdf):
        os.remove(pdf)
    save = viewer_button(root)
    if save is None:
        raise Failed(f"not found: name={SAVE_PDF!r} role=None contains=None")
    press(save)
    dialog(root, what="the PDF's file dialog")
    key("ctrl+a")
    typ(pdf, delay=20)
    key("Return")
    wait_until(lambda: os.path.exists(pdf), timeout, what="the PDF")
    print("ok  pdf written", pdf)
    key("Escape")
    viewer_closed(root)


def step(title):
    print(f"--- {title}", flush=True)


def main(steps):
    """Runs the steps in order; a failure is reported with a screenshot and exit status 1."""
    try:
        root = app()
        # Shown, not active: without a window manager the window under the pointer takes the keys
        # until a dialog of the program has had them.
        wait_until(lambda: main_window(root), 30, what="the main window")
        settle()
        for s in steps:
            s(root)
    except Exception as e:
        print(f"FAIL: {e or repr(e)}", flush=True)
        print("screenshot:", shot("failure"))
        sys.exit(1)
    print("PASS")
