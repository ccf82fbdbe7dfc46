"""The production requirement log's save under a virtual screen, on the demo: KNTQ0107_2 opened
from the production menu, one customer's demo day queried, a tension and the memo of the first
row typed and saved with F5 (the save question of the work language, the count notice, both in
the database), a second save finding nothing, the query again showing both, and closing with a
tension typed and not saved asked about (Cancel stays, No closes). The cells are found by their
place under their headers, read while the grid is still empty. Run in both work languages:

    tests/gui/run.sh build tests/gui/production_log_save.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/production_log_save.py
"""
import gui as g

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL san xuat" if VIETNAMESE else "생산관리"
ENTRY = "Truy van thong bao dinh muc san xuat" if VIETNAMESE else "일 (S/#) 생산소요량 통보일지 조회"
SCREEN = "KNTQ0107_2"
ASK = "Ban muon luu du lieu khong?" if VIETNAMESE else "자료를 저장하시겠습니까?"
# the demo's customer with open combinations on the demo day (as the log's own drive)
CUSTOMER = "해솔비나"
TENSION = "8.8" if VIETNAMESE else "7.7"
MEMO = "DRIVE 'VN' MEMO" if VIETNAMESE else "DRIVE 'KO' 메모"


def shot(what):
    g.shot(f"{SCREEN}-save-{what}{SUFFIX}")


def first_row_cell(root, header):
    """Where the first row's cell of the column `header` is, taken from its header while the grid
    is empty (a listed grid is thousands of cells on the bus)."""
    heads = sorted((h for h in g.find_all(root, role="table column header", showing=True)
                    if (h.name or "") == header and g.is_showing(h)), key=lambda h: g.center(h)[1])
    if not heads:
        raise g.Failed(f"no column {header!r}")
    e = heads[0].queryComponent().getExtents(0)
    # near its left edge: a wide column may reach past the sheet's right border
    return e.x + min(12, e.width // 2), e.y + e.height + 8


def type_into(place, text):
    g.clickxy(*place)
    g.typ(text)
    g.key("Return")


def read_cell(root, place):
    """The text of the cell at `place`: the grid that takes the focus by a click there is asked
    for its cell at that point (its other cells are not walked)."""
    g.clickxy(*place)
    grid = g._focus_node(root)
    if grid is None:
        raise g.Failed("no grid with the focus")
    cell = grid.queryComponent().getAccessibleAtPoint(place[0], place[1], 0)
    return (cell.name or "") if cell is not None else ""


def query(root):
    g.key("F2")
    g.dismiss(root, "")
    g.settle()


def save(root):
    g.step(f"{SCREEN}: a tension and a memo typed, saved, queried again; closing with an edit unsaved asks")
    m = g.need(root, name=TOP)
    e = g.find(m, name=ENTRY, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {ENTRY!r}")
    g.press(e)
    if not g.screen_in_front(root, SCREEN):
        raise g.Failed(f"{SCREEN} is not in front")
    tension = first_row_cell(root, "텐션F")
    memo = first_row_cell(root, "전달사항")
    g.right_of(root, "거래처명", 40, role="label")
    g.typ(CUSTOMER)
    g.key("Return")
    g.dismiss(root, "")
    query(root)
    shot("queried")
    tensions = g.one("SELECT COUNT(*) FROM MK_WS_PATTERN WHERE T_F = ?", float(TENSION))

    type_into(tension, TENSION)
    type_into(memo, MEMO)
    shot("typed")
    g.key("F5")
    words = g.answer(root, "", expect=ASK)
    print("ok  asked:", words.strip()[:40])
    words = g.answer(root, "", expect="2건의 자료를 저장하였습니다")
    print("ok  reported:", words.strip()[:40])
    g.check("the tension stored", g.db_until([(tensions + 1,)], "SELECT COUNT(*) FROM MK_WS_PATTERN WHERE T_F = ?",
                                             float(TENSION)), [(tensions + 1,)])
    rounds = ("SELECT COUNT(*) FROM MK_WS_STYLE R WHERE EXISTS (SELECT 1 FROM MK_WS_STYLE M WHERE M.SOYO_MEMO = ? "
              "AND M.PO_NO = R.PO_NO AND M.COM_CODE = R.COM_CODE AND M.WS_SERL = R.WS_SERL)")
    every = g.one(rounds, MEMO)
    g.check("the memo in every round of the worksheet", g.one("SELECT COUNT(*) FROM MK_WS_STYLE WHERE SOYO_MEMO = ?", MEMO),
            every)
    g.check("a round holds it", every > 0, True)
    shot("saved")
    g.key("F5")
    g.answer(root, "", expect=ASK)
    words = g.answer(root, "", expect="저장할 자료가 없습니다")
    print("ok  a second save:", words.strip()[:30])

    # The query again shows what was saved.
    query(root)
    g.check("the tension shown again", read_cell(root, tension), TENSION)
    g.check("the memo shown again", read_cell(root, memo), MEMO)
    shot("read")

    # A tension typed and not saved: closing asks; Cancel stays, No closes without writing.
    before = g.one("SELECT COUNT(*) FROM MK_WS_PATTERN WHERE T_F = 1.5")
    type_into(tension, "1.5")
    g.key("alt+x")
    words = g.answer(root, "취소")
    print("ok  asked on closing:", words.strip()[:50])
    g.check("the screen stays", g.screen_in_front(root, SCREEN), True)
    g.key("alt+x")
    g.answer(root, "아니오")
    g.check("No closes the screen", g.screen_gone(root, SCREEN), True)
    g.check("nothing written", g.one("SELECT COUNT(*) FROM MK_WS_PATTERN WHERE T_F = 1.5"), before)
    g.check("the program still runs", g.alive(), True)


if __name__ == "__main__":
    g.main([save])
