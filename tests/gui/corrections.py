"""The post-shipment corrections under a virtual screen: both correction screens opened from 수불관리,
Tabbed through, a query and a save with the source incomplete refused (nothing numbered), both history
queries listing the demo's corrections of a period and one with a date that is no date. In either work
language (KNT_GUI_LANG=1: Vietnamese menus and standard messages)."""
import os
import time

import gui as g

VI = os.environ.get("KNT_GUI_LANG", "0") == "1"
MENU = "QL thu chi" if VI else "수불관리"
ENTRIES = {
    "KNTI0242": "Khai bao dieu chinh soi nhap kho, dua vao su dung theo style sau khi xuat vai" if VI
    else "출고후 스타일 원사 입고.투입 수정 등록",
    "KNTI0241": "Khai bao dieu chinh san xuat vai theo style sau khi xuat vai" if VI else "출고후 스타일 원단 생산 수정 등록",
    "KNTQ0242": "Truy van noi dung dieu chinh soi nhap kho, dua vao su dung theo style sau khi xuat vai" if VI
    else "출고후 스타일 원사 입고.투입 수정 내역 조회",
    "KNTQ0241": "Truy van noi dung dieu chinh san xuat vai theo style sau khi xuat vai" if VI else "출고후 스타일 원단 생산 수정 내역 조회",
}
NOT_SAVED = "Du lieu chua duoc luu" if VI else "자료가 저장되지 않았습니다"
SUFFIX = "-vi" if VI else ""


def open_screen(root, screen):
    m = g.need(root, name=MENU)
    e = g.find(m, name=ENTRIES[screen], timeout=5, showing=False)
    g.press(e)
    if g.find(root, name=screen, role="label", timeout=15) is None:
        raise g.Failed(f"{screen} is not in front")
    time.sleep(1)


def beside(root, label):
    """Clicks into the box right of a caption."""
    lab = g.need(root, name=label)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 30, e.y + e.height // 2)


def entry_screen(root, screen):
    g.step(f"{screen}: opened, Tabbed through, query and save refused without a source")
    open_screen(root, screen)
    g.shot(screen + SUFFIX + "-opened")
    for _ in range(8):
        g.key("Tab", pause=0.2)
    before = g.one("SELECT COUNT(*) FROM MK_SERL_COUNTER")
    g.key("F2")
    g.answer(root, "", expect="거래처를 입력하십시오")
    save = g.need(root, name="저    장")
    g.press(save)
    if screen == "KNTI0242":
        g.answer(root, "", expect="계속 하시겠습니까")  # the first button: Yes
    g.answer(root, "", expect="거래처를 선택하지 않았습니다. " + NOT_SAVED)
    g.check("nothing numbered", g.one("SELECT COUNT(*) FROM MK_SERL_COUNTER"), before)
    g.shot(screen + SUFFIX + "-refused")
    g.key("alt+x")
    time.sleep(1)


def history_screen(root, screen, table):
    g.step(f"{screen}: the demo's corrections of a period, then a period that is no date")
    open_screen(root, screen)
    first, last = g.sql(f"SELECT MIN(CHANGE_DATE), MAX(CHANGE_DATE) FROM {table}")[0]
    beside(root, "조회기간")
    for date in (first, last):
        g.key("ctrl+a")
        g.key("BackSpace")
        g.typ(date.replace("/", ""))
        g.key("Tab")
    # every customer: the default customer holds none of the demo's corrections
    beside(root, "거래처명")
    g.key("ctrl+a")
    g.key("BackSpace")
    g.key("Tab")
    g.key("F2")
    time.sleep(2)
    g.shot(screen + SUFFIX + "-listed")
    cells = [c for c in g.find_all(root, role="table cell") if c.name in ("계", "소계") and g.is_showing(c)]
    g.check("group rows shown", len(cells) > 0, True)
    beside(root, "조회기간")
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ("20261340")
    g.key("Tab")
    time.sleep(0.5)
    for b in g.boxes(root):
        print("box:", b)
    g.answer(root, "", expect="", timeout=3) if g.boxes(root) else None
    g.key("F2")
    time.sleep(1.5)
    g.shot(screen + SUFFIX + "-bad-date")
    g.key("alt+x")
    time.sleep(1)


if __name__ == "__main__":
    g.main([lambda r: entry_screen(r, "KNTI0242"), lambda r: entry_screen(r, "KNTI0241"),
            lambda r: history_screen(r, "KNTQ0242", "MK_STUIP_CONV"), lambda r: history_screen(r, "KNTQ0241", "MK_SMAKE_CONV")])
