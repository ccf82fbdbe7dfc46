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


def today():
    """The program's today: the day KNT_TODAY pins the run to (run.sh sets it), else the machine's."""
    pinned = os.environ.get("KNT_TODAY")
    return datetime.date.fromisoformat(pinned) if pinned else datetime.date.today()


SHOTS = os.environ.get("KNT_GUI_SHOTS", "/tmp")
DB = os.environ.get("KNT_GUI_DB", "")


class Failed(Exception):
    pass


def _walk(node, depth=0, limit=40):
    if node is None or depth > limit:
        return
    yield node
    try:
        for i in range(node.childCount):
            yield from _walk(node.getChildAtIndex(i), depth + 1, limit)
    except Exception:
        return


def app(timeout=90):
    """The program on the bus, once its main window shows."""
    end = time.time() + timeout
    while time.time() < end:
        d = pyatspi.Registry.getDesktop(0)
        for i in range(d.childCount):
            c = d.getChildAtIndex(i)
            if c is not None and c.childCount and c.name in ("knt", "KNT"):
                return c
        for i in range(d.childCount):
            c = d.getChildAtIndex(i)
            if c is not None and c.childCount:
                return c
        time.sleep(0.5)
    raise Failed("the program did not appear on the accessibility bus")


def _matches(n, name, role, contains):
    try:
        if name is not None and n.name != name:
            return False
        if contains is not None and contains not in (n.name or ""):
            return False
        if role is not None and n.getRoleName() != role:
            return False
        return True
    except Exception:
        return False


def find(root, name=None, role=None, contains=None, timeout=10, showing=True):
    end = time.time() + timeout
    while True:
        for n in _walk(root):
            if _matches(n, name, role, contains) and (not showing or is_showing(n)):
                return n
        if time.time() > end:
            return None
        time.sleep(0.3)


def need(root, name=None, role=None, contains=None, timeout=10):
    n = find(root, name=name, role=role, contains=contains, timeout=timeout)
    if n is None:
        raise Failed(f"not found: name={name!r} role={role!r} contains={contains!r}")
    return n


def find_all(root, role=None, contains=None):
    return [n for n in _walk(root) if _matches(n, None, role, contains)]


def is_showing(n):
    try:
        return n.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def press(node):
    """Presses a button or menu entry. What it opens may hold the program (a message box) past the
    bus's reply time; that is no failure, the next steps look at the screen."""
    act = node.queryAction()
    names = [act.getName(i).lower() for i in range(act.nActions)]
    index = next((i for i, n in enumerate(names) if n in ("press", "click", "toggle", "activate")), 0)
    if not names:
        return
    try:
        act.doAction(index)
    except Exception as e:  # GLib.GError: no reply in time
        print(f"(no reply from the program to the press: {e.__class__.__name__})")


def menu(root, top, entry):
    m = need(root, name=top)
    press(m)
    time.sleep(0.5)
    e = need(m, name=entry)
    press(e)
    time.sleep(1.0)


def xdo(*args):
    subprocess.run(["xdotool", *args], check=False)


def key(*names, pause=0.35):
    for k in names:
        xdo("key", "--clearmodifiers", k)
        time.sleep(pause)


def typ(text, delay=60):
    """Types as a person: Hangul slowly, or the input drops characters."""
    slow = any(ord(c) > 0x2000 for c in text)
    xdo("type", "--delay", str(250 if slow else delay), text)
    time.sleep(0.3)


def center(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def click(node, double=False):
    x, y = center(node)
    clickxy(x, y, double)


def clickxy(x, y, double=False):
    xdo("mousemove", str(x), str(y))
    time.sleep(0.15)
    xdo("click", "--repeat", "2" if double else "1", "--delay", "80", "1")
    time.sleep(0.5)


def focus_box(root, label_or_name):
    n = need(root, name=label_or_name)
    click(n)
    return n


def focused(root):
    """The widget that has the keyboard focus: the innermost showing node in the focused state
    (the window around it is focused too)."""
    found = None
    for n in _walk(root):
        try:
            st = n.getState()
            if st.contains(pyatspi.STATE_FOCUSED) and st.contains(pyatspi.STATE_SHOWING):
                found = n
        except Exception:
            pass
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


def boxes(root):
    """The message boxes open now, as (title, text)."""
    out = []
    for n in _walk(root, limit=6):
        try:
            if n.getRoleName() in ("alert", "dialog") and is_showing(n):
                labels = [x.name for x in _walk(n, limit=4) if x.getRoleName() == "label" and x.name]
                out.append((n.name, " ".join(labels)))
        except Exception:
            pass
    return out


def answer(root, button, expect=None, timeout=8):
    """Waits for a message box (whose text holds `expect`), then presses its button."""
    end = time.time() + timeout
    while time.time() < end:
        for n in _walk(root, limit=6):
            try:
                if n.getRoleName() not in ("alert", "dialog") or not is_showing(n):
                    continue
                words = " ".join(x.name or "" for x in _walk(n, limit=4))
                if expect and expect not in words:
                    continue
                b = find(n, role="push button", contains=button, timeout=1)
                if b is not None:
                    press(b)
                    time.sleep(0.7)
                    return words
            except Exception:
                continue
        time.sleep(0.3)
    raise Failed(f"no message box with {expect!r} and a {button!r} button")


def shot(name):
    path = os.path.join(SHOTS, name + ".png")
    subprocess.run(["import", "-window", "root", path], check=False)
    return path


def _knt_collation(a, b):
    # The program's text order: blind to case and to trailing blanks.
    a, b = a.rstrip(" ").casefold(), b.rstrip(" ").casefold()
    return (a > b) - (a < b)


def sql(query, *args):
    con = sqlite3.connect(DB, timeout=10)
    con.create_collation("KNT", _knt_collation)
    try:
        return con.execute(query, args).fetchall()
    finally:
        con.close()


def one(query, *args):
    rows = sql(query, *args)
    return rows[0][0] if rows else None


def check(what, got, want):
    if got != want:
        raise Failed(f"{what}: got {got!r}, want {want!r}")
    print(f"ok  {what}")


def alive(proc_name="knt"):
    return subprocess.run(["pgrep", "-x", proc_name], capture_output=True).returncode == 0


def report_viewer(root, shot_name, timeout=20):
    """The report viewer a button or key has opened: waits for it and its page count ("1 / 5"), takes a
    screenshot, closes it with Escape and returns the page count. Fails when no viewer comes."""
    need(root, name="PDF 저장", timeout=timeout)
    end = time.time() + 10
    pages = []
    while not pages and time.time() < end:
        pages = [n.name for n in find_all(root, role="label") if n.name and " / " in n.name and is_showing(n)]
        if not pages:
            time.sleep(0.3)
    if not pages:
        raise Failed("the report viewer shows no page count")
    time.sleep(0.5)  # the page is painted after its count
    shot(shot_name)
    key("Escape")
    end = time.time() + 5
    while find(root, name="PDF 저장", timeout=0) is not None:
        if time.time() > end:
            raise Failed("the report viewer did not close")
        time.sleep(0.3)
    return pages[0]


def step(title):
    print(f"--- {title}", flush=True)


def main(steps):
    """Runs the steps in order; a failure is reported with a screenshot and exit status 1."""
    try:
        root = app()
        time.sleep(2)
        for s in steps:
            s(root)
    except Exception as e:
        print(f"FAIL: {e or repr(e)}", flush=True)
        print("screenshot:", shot("failure"))
        sys.exit(1)
    print("PASS")
