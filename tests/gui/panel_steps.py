"""The steps the report panel drives share: the Tab walk through a panel's conditions, a date that is
no date going back to the last whole date with F3 putting the defaults back, and a customer typed
with its headquarters listed, then emptied again. Each step names the panel it walks (`screen`) in
what it prints."""
import gui as g


def typed(text):
    """`text` typed over the focused box (a date without its slashes)."""
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(text.replace("/", ""))


def focused_text(root):
    return g.text_of(g.focused(root)).strip()


def tab_walk(root, *runs):
    """From the report date, Tab through the conditions: a run of labels, the boxes right of which
    Tab must reach in turn, or a number, of Tabs over boxes without a label of their own. The count
    of the boxes checked."""
    g.right_of(root, "조회일자", dx=30, role="label")
    checked = 0
    for run in runs:
        if isinstance(run, int):
            for _ in range(run):
                g.key("Tab")
            continue
        for caption in run:
            g.key("Tab")
            g.settle()
            g.focus_right_of(root, caption)
            checked += 1
    return checked


def bad_date_and_reset(root, screen):
    """2024/13/45 typed over the report date: refused with the date message and the last whole date
    back; a style typed, then F3 empties it with the other defaults."""
    g.step(f"{screen}: 2024/13/45 goes back to the last whole date; F3 puts the defaults back")
    g.right_of(root, "조회일자", dx=30, role="label")
    before = focused_text(root)
    # typed over the whole date (emptying it first would make the empty text the last whole one)
    g.key("ctrl+a")
    g.typ("20241345")
    g.key("Tab")
    shown, ok, words = g.box(root)
    print("ok  refused:", (shown.name or "").strip(), "|", words.strip()[:50])
    g.press(ok)
    g.closed(shown, what="the date's message box")
    g.right_of(root, "조회일자", dx=30, role="label")
    g.check("the date after 2024/13/45", focused_text(root), before)
    g.right_of(root, "STYLE NO", dx=30, role="label")
    g.typ("ZZ-1")
    g.key("F3")
    g.settle()
    g.right_of(root, "STYLE NO", dx=30, role="label")
    g.check("the style after F3", focused_text(root), "")
    print("ok  bad date and F3")


def customer_headquarters(root, screen, shot, customer):
    """The customer (code, short name, count of headquarters) typed by name: the first of its
    headquarters in the list (photographed as `shot`-headquarters); then the customer emptied
    again. The headquarters looked for."""
    code, name, heads = customer
    first = g.sql("SELECT DEPT_NAME FROM TSL154 WHERE CUST_CODE = ? ORDER BY DEPT_NAME", code)[0][0].strip()
    g.step(f"{screen}: {name} ({code}) typed, its {heads} headquarters listed")
    g.right_of(root, "거래처명", dx=30, role="label")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    g.dismiss(root)
    g.right_of(root, "사업본부", dx=40, role="label")
    g.wait_until(lambda: g.find(root, name=first, timeout=0, cells=False), 10, what=f"the headquarters {first} in the list")
    g.shot(shot + "-headquarters")
    g.key("Escape")
    g.settle()
    g.right_of(root, "거래처명", dx=30, role="label")
    g.key("ctrl+a")
    g.key("BackSpace")
    g.key("Tab")
    g.dismiss(root)
    return first
