"""The steps the report panel drives share: a panel opened from its menu (photographed, its status
line and report date checked), the report date typed, the Tab walk through a panel's conditions, a
date that is no date going back to the last whole date with F3 putting the defaults back, a customer
typed with its headquarters listed, then emptied again, a report refused (nothing logged) or asking
for a customer and style first, and a report previewed and logged once. Each step names the panel it
walks (`screen`) in what it prints."""
import os
import pyatspi

import gui as g

# Each report panel's top menu and menu entry: (Korean, Vietnamese).
PANELS = {
    "KNTQ0910": (("오더관리", "QL don hang"), ("오더 진행현황 출력물 버튼", "In tinh hinh thuc hien don hang")),
    "KNTQ0920": (("원사관리", "QL soi"), ("자재 진행현황 출력물 버튼", "In tinh hinh thuc hien nguyen lieu")),
    "KNTQ0930": (("생산관리", "QL san xuat"), ("생산 진행현황 출력물 버튼", "In tinh hinh thuc hien san xuat")),
    "KNTQ0940": (("원단관리", "QL vai"), ("원단 진행현황 출력물 버튼", "In tinh hinh thuc hien xuat vai")),
    "KNTQ0950": (("수불관리", "QL thu chi"), ("수불 진행현황 출력물 버튼", "In tinh hinh quyet toan thu chi")),
    "KNTQ0960": (("청구관리", "QL yeu cau"), ("청구 진행현황 출력물 버튼", "In tinh hinh thuc hien yeu cau")),
    "KNTQ08247": (("종합정보", "Thong tin tong hop"), ("종합 현황 - 송장관리", "Thong tin tong hop - quan ly phieu xuat")),
    "KNTQ08248": (("종합정보", "Thong tin tong hop"), ("종합 현황 - 수불관리", "Thong tin tong hop - quan ly thu chi")),
    "KNTQ08249": (("종합정보", "Thong tin tong hop"), ("종합 현황 - 외주관리", "Thong tin tong hop - quan ly gia cong")),
}


def entry(screen):
    """The menu entry of the report panel `screen` in the work language."""
    return PANELS[screen][1][g.VIETNAMESE]


def open_panel(root, screen):
    """The report panel `screen` opened from its menu, as a clerk does; fails unless it comes in front."""
    g.open_from_menu(root, PANELS[screen][0][g.VIETNAMESE], entry(screen), screen)


def logged():
    """How many reports the use log holds."""
    return g.one("SELECT COUNT(*) FROM MK_PRT_USE")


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


def tab_until(root, caption, most=16):
    """Tab until the focus is in the box right of `caption`, passing the options between."""
    for _ in range(most):
        g.key("Tab")
        g.settle()
        try:
            g.focus_right_of(root, caption)
            return
        except g.Failed:
            continue
    raise g.Failed(f"Tab never reached the box of {caption!r}")


def opened(root, screen, shot, date, what="the date box"):
    """The report panel `screen` opened from its menu and photographed as `shot`-open: its menu entry
    in the status line, and the report date `date` in its box (the check named by `what`)."""
    open_panel(root, screen)
    g.shot(shot + "-open")
    g.check("the status line names the panel in the work language", entry(screen) in g.status_line(root), True)
    g.check(what, date_text(root), date)


def tab_through(root, captions):
    """Tab through the boxes right of `captions` in their order, passing the options between."""
    for caption in captions:
        tab_until(root, caption)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def report_date(root, day, over=False):
    """`day` typed over the report date, the box left with Tab and a box that raised answered. With
    `over` typed over the selected date without emptying the box first (to a panel whose box holds a
    month, an emptied box is a wrong date at once)."""
    g.right_of(root, "조회일자", dx=30, role="label")
    if over:
        g.key("ctrl+a")
        g.typ(day.replace("/", ""))
    else:
        typed(day)
    g.key("Tab")
    g.dismiss(root)


def beside(root, row_button, name, role="radio button"):
    """The control `name` on the row of `row_button`, right of it and nearest to it (the captions
    of the options repeat from row to row)."""
    bx, by, bw, bh = g.extents(row_button)
    best = None
    for n in g.find_all(root, role=role, cells=False, showing=True):
        if (n.name or "").strip() != name or not g.is_showing(n):
            continue
        x, y, w, h = g.extents(n)
        if x > bx and abs((y + h // 2) - (by + bh // 2)) < bh and (best is None or x < best[0]):
            best = (x, n)
    if best is None:
        raise g.Failed(f"no {role} {name!r} on the row of {(row_button.name or '').strip()!r}")
    return best[1]


def box_text(root, caption, roles=("text", "entry")):
    """The text of the box right of the label `caption`, read where it stands without touching it
    (a click would move the focus, and the bus reads an empty box by its name)."""
    lx, ly, lw, lh = g.extents(g.label(root, caption))
    best = None
    # one walk for every role; at one place the role named first is taken
    for n, role in g.find_roles(root, roles):
        if not g.is_showing(n):
            continue
        x, y, w, h = g.extents(n)
        place = (x, roles.index(role))
        if x >= lx + lw - 2 and y <= ly + lh // 2 <= y + h and (best is None or place < best[0]):
            best = (place, n)
    if best is None:
        raise g.Failed(f"no box right of {caption}")
    return g.text_of(best[1]).strip()


def date_text(root):
    """The report date as its box shows it."""
    g.right_of(root, "조회일자", dx=30, role="label")
    return focused_text(root)


def bad_date(root, what="date", before=None):
    """2024/13/45 typed over the report date: refused with the date message and the last whole date
    (the `what` before it, `before` where the caller read it) back."""
    before = date_text(root) if before is None else before
    g.right_of(root, "조회일자", dx=30, role="label")
    # typed over the whole date (emptying it first would make the empty text the last whole one)
    g.key("ctrl+a")
    g.typ("20241345")
    g.key("Tab")
    shown, ok, words = g.box(root)
    print("ok  refused:", (shown.name or "").strip(), "|", words.strip()[:50])
    g.press(ok)
    g.closed(shown, what="the date's message box")
    g.check(f"the {what} after 2024/13/45", date_text(root), before)


def style_reset(root):
    """A style typed, then F3 empties it with the other defaults."""
    g.right_of(root, "STYLE NO", dx=30, role="label")
    g.typ("ZZ-1")
    g.key("F3")
    g.settle()
    g.right_of(root, "STYLE NO", dx=30, role="label")
    g.check("the style after F3", focused_text(root), "")


def bad_date_and_reset(root, screen):
    """2024/13/45 typed over the report date: refused with the date message and the last whole date
    back; a style typed, then F3 empties it with the other defaults."""
    g.step(f"{screen}: 2024/13/45 goes back to the last whole date; F3 puts the defaults back")
    bad_date(root)
    style_reset(root)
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


def option_beside(root, row, caption):
    """The option `caption` on the row of the button `row` (several groups share captions), chosen."""
    y = g.extents(row)[1]
    options = [n for n in g.find_all(root, role="radio button", cells=False, showing=True) if n.name == caption and g.is_showing(n)]
    option = min(options, key=lambda n: abs(g.extents(n)[1] - y))
    g.click(option)
    g.settle()
    g.check(f"{caption} chosen", option.getState().contains(pyatspi.STATE_CHECKED), True)


def button(root, caption):
    """The showing push button whose caption holds `caption`."""
    return g.need(root, contains=caption, role="push button", cells=False)


def refused(root, caption, expect, alone=False):
    """The report button `caption` refused with the warning holding `expect`, nothing logged; with
    `alone` no other box after the warning, else no report opened after it."""
    before = logged()
    g.press(button(root, caption))
    words = g.answer(root, "", expect=expect)
    print("ok  refused:", (words or "").strip()[:40])
    if alone:
        g.settle()
        if g.boxes(root):
            raise g.Failed(f"a box after the warning: {g.boxes(root)}")
    elif g.viewer_button(root, timeout=1) is not None:
        raise g.Failed("a report opened after the refusal")
    g.check("nothing logged", logged(), before)


def previewed(root, caption, shot, what="", timeout=90):
    """The report button `caption` pressed: its report in the viewer, photographed as `shot` and
    closed, and logged once (the check named by `what`). The viewer's page count."""
    before = logged()
    g.press(button(root, caption))
    pages = g.report_viewer(root, shot, timeout=timeout)
    g.dismiss(root)
    g.check(f"{what} logged once".strip(), logged(), before + 1)
    return pages


def customer_and_style(root, caption, name, style):
    """The report button `caption` pressed without a customer: refused asking for one; then the
    customer `name` and the style `style` typed into their boxes, each looked up with Return."""
    g.press(button(root, caption))
    words = g.answer(root, "", expect="거래처를 선택하여주십시오")
    print("ok  without a customer:", (words or "").strip()[:30])
    for box, text in (("거래처명", name), ("STYLE NO", style)):
        g.box_right_of(root, box, dx=30)
        g.typ(text)
        g.key("Return")
        g.dismiss(root, "")


def viewer_shown(root, shot, pdf=None):
    """A report's viewer waited for, photographed as `shot`, saved as the PDF file `pdf` or else
    closed with Escape. Its page count."""
    pages = g.viewer_pages(root, timeout=90)
    g.shot(shot)
    if pdf:
        g.viewer_save_pdf(root, pdf, timeout=60)
    else:
        g.key("Escape")
        g.viewer_closed(root)
    g.dismiss(root)
    return pages


def report_shown(root, shot, report, seen, pdf=False):
    """`report`'s viewer photographed as `shot`-`report`, saved as PDF (`pdf`) or closed; `report`
    added to the list `seen`."""
    seen.append(report)
    pdf_file = os.path.join(g.SHOTS, f"{shot}-{report}.pdf") if pdf else None
    print(f"ok  {report}:", viewer_shown(root, f"{shot}-{report}", pdf_file))


def sales_teams(root, screen, shot):
    """The sales-team list opened: every team of the demo (level 3 under "202") in it, photographed
    as `shot`-teams. The teams."""
    teams = [r[0].strip() for r in g.sql("SELECT TEAM_NAME FROM THU02 WHERE BUSEO_LEVEL = '3' AND TEAM_CODE LIKE '202%' ORDER BY TEAM_NAME")]
    if not teams:
        raise g.Failed("the demo has no sales team")
    g.step(f"{screen}: the sales-team list shows the demo's {len(teams)} teams")
    g.right_of(root, "영업팀", dx=40, role="label")
    for t in teams:
        g.wait_until(lambda: g.find(root, name=t, timeout=0, cells=False), 10, what=f"the team {t} in the list")
    g.shot(shot + "-teams")
    g.key("Escape")
    g.settle()
    g.dismiss(root)
    print("ok  the sales teams:", ", ".join(teams))
    return teams



def customer_first_headquarters(root, screen, shot):
    """The demo's customer with the most headquarters typed by its name and its first headquarters
    chosen (photographed as `shot`-headquarters)."""
    import order_level_reports as ol  # it reads this module's use log
    code, name = g.sql("SELECT C.CODE, C.SNAME FROM TSL154 D JOIN TSL15 C ON C.CODE = D.CUST_CODE "
                       "WHERE C.SELL_COM = 'Y' AND C.TRANS_GUBUN = 'Y' GROUP BY C.CODE, C.SNAME ORDER BY COUNT(*) DESC, 1")[0]
    g.step(f"{screen}: {name} ({code}) typed, its first headquarters chosen")
    ol.box_after(root, "거래처명")
    g.key("ctrl+a")
    g.typ(name, delay=200)
    g.key("Return")
    g.dismiss(root)
    ol.choose(root, lambda: ol.box_after(root, "사업본부", dx=40), 1)
    g.shot(shot + "-headquarters")
    print("ok  the customer and its headquarters")


def looked_up_by_letters(root, caption, name, title, shot):
    """`name` less its last letter typed into the box right of `caption`: the finder titled `title`
    opens (photographed as `shot`), its row chosen, and the box shows a name beginning as typed.
    The name chosen."""
    typed_text = name[:max(1, len(name) - 1)]  # not the whole name: the finder opens on its first letters
    g.box_right_of(root, caption, dx=30)
    g.key("ctrl+a")
    g.typ(typed_text, delay=200)
    g.key("Return")
    found = g.dialog(root, what=f"the finder {title}")
    g.check(f"the finder titled {title}", title in (found.name or ""), True)
    g.shot(shot)
    g.choose_in_finder(found)
    g.settle()
    g.right_of(root, caption, dx=30, role="label")
    chosen = focused_text(root)
    g.check("the name chosen in the finder begins as typed", chosen.startswith(typed_text), True)
    return chosen


def saved(root, caption, shot, pdf):
    """The report button `caption` pressed: its report photographed as `shot`, saved from the viewer
    as the PDF file `pdf` and logged once. The viewer's page count."""
    before = logged()
    g.press(button(root, caption))
    pages = viewer_shown(root, shot, pdf)
    g.check("logged once", logged(), before + 1)
    g.check("the PDF written", os.path.getsize(pdf) > 1000, True)
    return pages
