"""The notes, prints and drill-down of the daily style requirement log under a virtual screen, on the
demo, signed on as the demo clerk S1001, as a new user tries them: KNTQ0107 opened from the fabric
menu, an early day queried, a note typed into the first round's 전달사항 and saved with F5 (the save
question in the work language, the count after it, the note stored), the day queried again showing
the note; the log printed from the toolbar (F10), a double-click on the first row's style printing
its work order and one on its balance the round's notice, then a double-click on its fabric opening
the production requirement log KNTQ0107_2 with the row's style and queried there. Screenshots of
each step; run in both work languages:

    tests/gui/run.sh build tests/gui/style_log_prints.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/style_log_prints.py
"""

import gui as g
from requirement_logs import right_of
from requirement_prints import first_row_cell

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
DAY = "2026/01/05"  # an early day of the demo year: a log of a few pages
FABRIC = "QL vai" if VIETNAMESE else "원단관리"
ENTRY = "Truy van thong bao dinh muc xuat theo ngay (theo style)" if VIETNAMESE else "일 (S/#) 출고 소요량 통보일지 조회"
SCREEN = "KNTQ0107"
TARGET = "KNTQ0107_2"
SAVE_ASK = "Ban muon luu du lieu khong?" if VIETNAMESE else "자료를 저장하시겠습니까?"
NOTE = "LOT 혼용 금지 " + ("VI" if VIETNAMESE else "KO")


def query(root, what, questions):
    g.key("F2")
    for _ in range(questions):
        words = g.answer(root, "", expect=None, timeout=30)
        print(f"ok  {what}: asked", (words or "").strip()[:40])
    g.dismiss(root, "")
    g.wait_until(lambda: (first_row_cell(root, "STYLE NO").name or "").strip(), 60, what=f"the first row ({what})")
    g.shot(SCREEN + "-" + what + SUFFIX)


def notes_and_prints(root):
    g.step(f"{SCREEN}: a note saved and read again, the log printed, a row's work order and notice, the drill-down")
    m = g.need(root, name=FABRIC)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front")
    right_of(root, "일  자", dx=30)
    g.key("Home")
    g.key("shift+End")
    g.typ(DAY.replace("/", ""))
    g.key("Tab")
    g.settle()
    query(root, "notes-queried", 1)  # every data: yes

    style = first_row_cell(root, "STYLE NO").name.strip()
    g.click(first_row_cell(root, "전달사항"))
    g.settle()
    g.key("ctrl+a")
    g.typ(NOTE, delay=60)
    g.key("Return")
    g.settle()
    g.key("F5")
    words = g.answer(root, "", expect=SAVE_ASK, timeout=15)
    print("ok  the save question:", words.strip()[:60])
    words = g.answer(root, "", expect="건의 자료를 저장하였습니다", timeout=15)
    print("ok  saved:", words.strip()[:40])
    g.wait_until(lambda: any((r[0] or "") == NOTE.strip() for r in g.sql(
        "SELECT R.SOYO_MEMO FROM MK_WS_STYLE R JOIN MK_JSTYLE J ON J.COM_CODE = R.COM_CODE AND J.PO_NO = R.PO_NO "
        "WHERE J.STYLE_NO = ?", style)), 10, what="the note stored, trimmed")
    print("ok  the note stored on", style)
    g.shot(SCREEN + "-note-saved" + SUFFIX)

    query(root, "notes-again", 2)  # again: yes; every data: yes
    shown = [(first_row_cell(root, "전달사항").name or "").strip()]
    g.check("the note read again", NOTE.strip() in shown, True)
    print("ok  the note read again on", style)

    g.key("F10")
    print("ok  the log printed:", g.report_viewer(root, SCREEN + "-log" + SUFFIX, timeout=60))
    g.click(first_row_cell(root, "STYLE NO"), double=True)
    print("ok  the work order of", style, g.report_viewer(root, SCREEN + "-work-order" + SUFFIX, timeout=30))
    g.click(first_row_cell(root, "잔량"), double=True)
    print("ok  the round's notice:", g.report_viewer(root, SCREEN + "-round-notice" + SUFFIX, timeout=30))

    g.click(first_row_cell(root, "원단명"), double=True)
    if not g.screen_in_front(root, TARGET, timeout=30):
        raise g.Failed(f"{TARGET} is not in front")
    g.dismiss(root, "")
    g.settle()
    texts = [g.text_of(n) for n in g.find_all(root, role="text", showing=True) if g.is_showing(n)]
    g.check("the style handed over", style in texts, True)
    g.check("the day handed over", DAY in texts, True)
    g.shot(SCREEN + "-" + TARGET + SUFFIX)
    print("ok  the drill-down into", TARGET)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check(f"{TARGET} closed", g.screen_gone(root, TARGET), True)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front again")
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, SCREEN), True)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([notes_and_prints])
