"""KNTQ0930's ranking and targets under a virtual screen, on the demo: "생성" builds the ranking of
the panel's date, the demo's last production day ("생성완료", its rows in MK_WORK_RANK, the stamp the clerk's), the
ranking printed and photographed; the targets of the first section ("일 과별 목표량 현황")
previewed and photographed; the amount button hidden while the amount users are another user
(S1002), then seen and printed once the clerk is one of them. The drive's user is an office clerk
(S1001). In either work language (KNT_GUI_LANG=1).

    KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/production_ranking_report.py
    KNT_GUI_LANG=1 KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/production_ranking_report.py
"""
import gui as g
from clerk_day import close_screen
from order_level_reports import choose
from production_control_report import combo_after, opened

VI = g.VIETNAMESE
SHOT = "KNTQ0930-ranking-vi" if VI else "KNTQ0930-ranking"
RANKING = "생산순위 현황"
TARGETS = "목표량 현황"
AMOUNTS = "생산 매출 현황"


def amount_users(code):
    """The amount users of the settings: `code` alone."""
    g.set_setting("reports", "amountViewUsers", code)


def another_amount_user(root):
    g.step("KNTQ0930: the amount users another user (S1002)")
    amount_users("S1002")


def last_day():
    return g.one("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE")


def built(root):
    day = last_day()
    g.step(f"KNTQ0930: 생성 builds the ranking of {day}")
    g.press(g.need(root, name="생성", role="push button", cells=False))
    words = g.answer(root, "", expect="생성완료", timeout=30)
    print("ok  built:", words.strip())
    g.check("the day's rows, stamped by the clerk",
            g.one("SELECT COUNT(*) FROM MK_WORK_RANK WHERE RANK_DATE = ? AND PERIOD_KIND = '0' AND INS_SCODE = 'S1001'", day) > 0, True)


def ranking_printed(root):
    g.step("KNTQ0930: the ranking printed")
    g.press(g.need(root, contains=RANKING, role="push button", cells=False))
    pages = g.report_viewer(root, SHOT + "-KNTQ0304_NEW_RANK", timeout=60)
    g.dismiss(root)
    print("ok  in the viewer:", pages)


def targets_printed(root):
    g.step("KNTQ0930: the first section's targets previewed")
    choose(root, lambda: g.click(combo_after(root, "생산과")), 1)
    g.press(g.need(root, contains=TARGETS, role="push button", cells=False))
    pages = g.report_viewer(root, SHOT + "-KNTR0307", timeout=60)
    g.dismiss(root)
    print("ok  in the viewer:", pages)


def amount_button_hidden(root):
    g.step("KNTQ0930: the amount button not shown to the clerk")
    g.check("the amount button", g.find(root, contains=AMOUNTS, role="push button", timeout=1, cells=False) is None, True)


def amount_button_seen(root):
    g.step("KNTQ0930: the clerk one of the amount users, the panel opened again: the amount button printed")
    amount_users("S1001")
    close_screen(root, "KNTQ0930")
    opened(root)
    g.press(g.need(root, contains=AMOUNTS, role="push button", cells=False))
    pages = g.report_viewer(root, SHOT + "-KNTQ0304_AMT_FT_ALL_03", timeout=60)
    g.dismiss(root)
    print("ok  in the viewer:", pages)


if __name__ == "__main__":
    g.main([another_amount_user, opened, amount_button_hidden, built, ranking_printed, targets_printed, amount_button_seen])
