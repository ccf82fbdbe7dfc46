"""The lookups and the floor memo of the two daily yarn requirement logs under a virtual screen, on
the demo: on KNTQ0107_3 and KNTQ0107_1 every looked-up box by F9 (its finder, or the message that
refuses it), by Enter on the beginning of a stored value (the narrowed finder) and by leaving it
with a whole value (taken without a finder); then the demo day queried, a memo typed into the
grid, saved with F5 (the save question of the work language), queried again and read back, in the
database and in the grid. Screenshots of each step; run in both work languages:

    tests/gui/run.sh build tests/gui/requirement_lookups.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/requirement_lookups.py
"""

import gui as g

VIETNAMESE = g.VIETNAMESE
SUFFIX = g.SUFFIX
TOP = "QL soi" if VIETNAMESE else "원사관리"
ASK = "Ban muon luu du lieu khong?" if VIETNAMESE else "자료를 저장하시겠습니까?"
LOGS = [
    ("KNTQ0107_3", "Truy van thong bao dinh muc soi mang vao su dung" if VIETNAMESE else "일 (S/#) 원사투입 소요량 통보일지 조회"),
    ("KNTQ0107_1", "Truy van thong bao dinh muc soi nhap kho" if VIETNAMESE else "일 (S/#) 원사입고 소요량 통보일지 조회"),
]


def lookups(root, screen):
    g.step(f"{screen}: customer, buyer, team and style by F9, Enter and leaving")
    customer = g.ascii_one("SELECT RTRIM(SNAME) FROM TSL15 WHERE SELL_COM = 'Y' AND TRANS_GUBUN = 'Y' ORDER BY CODE")
    buyer = g.ascii_one("SELECT RTRIM(BUY_NAME) FROM MK_BUYER ORDER BY BUY_CODE")
    # The customer: F9 lists, a choice stays in the box; a beginning narrows on Enter; a whole name
    # is taken on leaving.
    g.box_right_of(root, "거래처명")
    g.choose_in_finder(g.finder_by(root, "거래처 찾기", ["F9"]))
    g.shot(screen + "-customer-f9" + SUFFIX)
    if customer:
        g.box_right_of(root, "거래처명")
        g.typ(customer[:1])
        found = g.finder_by(root, "거래처 찾기", ["Return"])
        g.shot(screen + "-customer-enter" + SUFFIX)
        g.cancel_finder(found)
        g.box_right_of(root, "거래처명")
        g.typ(customer)
        g.key("Tab")
        g.no_finder(root)
        print("ok  customer", customer)
    if buyer:
        g.box_right_of(root, "바이어")
        g.choose_in_finder(g.finder_by(root, "바이어 찾기", ["F9"]))
        g.box_right_of(root, "바이어")
        g.typ(buyer[:1])
        g.cancel_finder(g.finder_by(root, "바이어 찾기", ["Return"]))
        g.box_right_of(root, "바이어")
        g.typ(buyer)
        g.key("Tab")
        g.no_finder(root)
        g.box_right_of(root, "DIVISION")
        found = g.finder_by(root, "바이어 팀 찾기", ["F9"])
        g.shot(screen + "-division-f9" + SUFFIX)
        g.choose_in_finder(found)
        print("ok  buyer", buyer, "and its team")
    # The style: F9 lists the customer's styles, Enter a beginning over them.
    g.box_right_of(root, "STYLE NO")
    found = g.finder_by(root, "STYLE 코드 찾기", ["F9"])
    g.shot(screen + "-style-f9" + SUFFIX)
    g.choose_in_finder(found)
    g.box_right_of(root, "STYLE NO")
    g.typ("0")
    g.cancel_finder(g.finder_by(root, "STYLE 코드 찾기", ["Return"]))
    print("ok  the style's finders")
    # With no customer the style's finder is refused.
    g.box_right_of(root, "거래처명")
    g.key("Tab")
    g.box_right_of(root, "STYLE NO")
    g.key("F9")
    words = g.answer(root, "", expect="STYLE NO")
    print("ok  refused:", words.strip()[:50])

    g.step(f"{screen}: yarn group, thickness, colour, melange, other name and the {'worksheet' if screen.endswith('3') else 'contact'}")
    group = g.ascii_one("SELECT DISTINCT RTRIM(YARN_GROUP_NAME) FROM MK_YARN_CODE WHERE YARN_GRADE IS NOT NULL ORDER BY 1")
    # A thickness before its group: the group asked for.
    g.box_right_of(root, "사종/번수", dx=190)
    g.typ("3")
    words = g.answer(root, "", expect="사종")
    print("ok  the thickness wants its group:", words.strip()[:30])
    g.box_right_of(root, "사종/번수")
    found = g.finder_by(root, "사종 찾기", ["F9"])
    g.shot(screen + "-group-f9" + SUFFIX)
    g.cancel_finder(found)
    if group:
        g.box_right_of(root, "사종/번수")
        g.typ(group[:1])
        g.choose_in_finder(g.finder_by(root, "사종 찾기", ["Return"]))
        g.box_right_of(root, "사종/번수")
        g.typ(group)
        g.key("Tab")  # leaving with a whole group: taken, the focus on to the thickness
        g.no_finder(root)
        found = g.finder_by(root, "번수 찾기", ["F9"])
        g.shot(screen + "-thick-f9" + SUFFIX)
        g.choose_in_finder(found)
        print("ok  group", group, "and a thickness")
    for caption in ("COLOR", "MELANGE", "기타명칭"):
        g.box_right_of(root, caption)
        found = g.finder_by(root, "자료찾기", ["F9"])
        g.cancel_finder(found)
        g.box_right_of(root, caption)
        g.cancel_finder(g.finder_by(root, "자료찾기", ["Return"]))
        g.key("Tab")
        g.no_finder(root)  # leaving looks nothing up
    g.shot(screen + "-attributes" + SUFFIX)
    print("ok  colour, melange and other name")
    if screen.endswith("3"):
        # every key asks for the customer first: the box clicked, not cleared
        lab = g.need(root, name="원단명", role="label")
        e = lab.queryComponent().getExtents(0)
        g.clickxy(e.x + e.width + 40, e.y + e.height // 2)
        g.typ("J")
        words = g.answer(root, "", expect="먼저 입력하세요")
        print("ok  the worksheet refused:", words.strip()[:30])
    else:
        g.box_right_of(root, "거래처담당자")
        g.typ("K")
        g.key("Return")
        words = g.answer(root, "", expect="담당자 조회시")
        print("ok  the contact refused:", words.strip()[:30])
        g.key("ctrl+a")
        g.key("BackSpace")
    # Reset by the toolbar's button: every condition empty again.
    g.press(g.need(root, name="Moi" if VIETNAMESE else "신규", role="push button"))
    g.dismiss(root, "")


def memo(root, screen):
    g.step(f"{screen}: the demo day queried, a memo typed and saved, queried again")
    # The memo column found while the grid is empty (a listed grid is thousands of cells on the
    # bus); the query leaves the widths of the sheet's fit as they are.
    heads = sorted((h for h in g.column_headers(root)
                    if (h.name or "") == "전달사항" and g.is_showing(h)), key=lambda h: g.center(h)[1])
    if not heads:
        raise g.Failed("no memo column")
    he = heads[0].queryComponent().getExtents(0)
    g.key("F2")
    g.answer(root, "", expect=None, timeout=30)
    g.dismiss(root, "")
    g.settle()
    text = f"LOT MIX NO {screen[-1]}"
    g.clickxy(he.x + he.width // 2, he.y + he.height + 12)
    g.typ(text)
    g.key("Return")
    g.shot(screen + "-memo-typed" + SUFFIX)
    g.key("F5")
    words = g.answer(root, "", expect=ASK)
    print("ok  asked:", words.strip()[:40])
    words = g.answer(root, "", expect="건의 자료를 저장하였습니다")
    print("ok  reported:", words.strip()[:40])
    g.check("the memo stored", g.db_until([(1,)], "SELECT COUNT(*) FROM MK_JSTYLE WHERE YARN_MEMO = ?", text), [(1,)])
    g.shot(screen + "-memo-saved" + SUFFIX)
    # Saved again without a change: nothing to save.
    g.key("F5")
    g.answer(root, "", expect=ASK)
    words = g.answer(root, "", expect="저장할 자료가 없습니다")
    print("ok  a second save:", words.strip()[:30])
    # The query again reads it back.
    g.key("F2")
    g.dismiss(root, "")
    g.settle()
    g.check("the memo still stored", g.one("SELECT COUNT(*) FROM MK_JSTYLE WHERE YARN_MEMO = ?", text), 1)
    g.shot(screen + "-memo-read" + SUFFIX)


def one_log(root, screen, entry):
    m = g.need(root, name=TOP, cells=False)
    e = g.find(m, name=entry, timeout=5, showing=False)
    if e is None:
        raise g.Failed(f"no menu entry {entry!r}")
    g.press(e)
    if not g.screen_in_front(root, screen):
        raise g.Failed(f"{screen} is not in front")
    lookups(root, screen)
    memo(root, screen)
    # The query's repaint done before the close key: sent in the middle of it, the key was lost
    # now and then on two busy cores (the screen stayed open).
    g.shot(screen + "-before-close" + SUFFIX)
    g.key("alt+x")
    g.dismiss(root, "")
    g.check("closed", g.screen_gone(root, screen), True)
    g.check("the program still runs", g.alive(), True)


def logs(root):
    for screen, entry in LOGS:
        one_log(root, screen, entry)


if __name__ == "__main__":
    g.main([logs])
