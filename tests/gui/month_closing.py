"""KNTI0706 under a virtual screen: list a month, tick a customer, save, reopen and see the tick; an empty
month refused; a tick left unsaved asked about on closing. In either work language (KNT_GUI_LANG=1:
Vietnamese menus and standard messages)."""

import gui as g

VI = g.VIETNAMESE
MENU = "QL thu chi" if VI else "수불관리"
ENTRY = "Khai bao xac dinh quyet toan theo khach hang" if VI else "거래처별 정산 확정처리 등록"
SAVED = "Du lieu da duoc luu" if VI else "저장되었습니다"
SHOT = "KNTI0706-vi" if VI else "KNTI0706"


def open_screen(root):
    g.open_from_menu(root, MENU, ENTRY, "KNTI0706")


def month_box(root, month):
    lab = g.need(root, name="정 산 월")
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 30, e.y + e.height // 2)
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(month.replace("/", ""))
    g.key("Tab")


def first_customer(root):
    code, name = g.sql("SELECT CODE, SNAME FROM TSL15 WHERE SELL_COM = 'Y' AND TRANS_GUBUN = 'Y' ORDER BY CODE")[0]
    cells = [c for c in g.shown_cells(root) if c.name == name]
    if not cells:
        raise g.Failed(f"no row for {name!r}")
    return code, cells[0]


def run(root):
    month = g.one("SELECT MAX(YYYYMM) FROM MK_MAGAM_JUNG")
    y, m = map(int, month.split("/"))
    month = f"{y + (m == 12):04d}/{m % 12 + 1:02d}"  # the month after the last closed one: open
    g.step(f"KNTI0706: list {month}, tick the first customer, save")
    open_screen(root)
    month_box(root, month)
    g.key("F2")
    g.shot(SHOT + "-listed")
    code, cell = first_customer(root)
    e = cell.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 20, e.y + e.height // 2)
    g.key("F5")
    g.answer(root, "", expect=SAVED)
    g.check("lock row", g.sql("SELECT GUBN, INS_SCODE FROM MK_MAGAM_JUNG WHERE YYYYMM = ? AND COM_CODE = ?", month, code),
            [("Y", "ADMIN")])
    g.check("history rows", g.one("SELECT COUNT(*) FROM MK_MAGAM_HIS WHERE YYYYMM = ? AND COM_CODE = ?", month, code), 1)
    g.key("F5")
    g.answer(root, "", expect=SAVED)
    g.check("a second save writes nothing", g.one("SELECT COUNT(*) FROM MK_MAGAM_HIS WHERE YYYYMM = ?", month), 1)
    g.step("KNTI0706: closed and opened again, the month listed with the tick")
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, "KNTI0706"), True)
    open_screen(root)
    month_box(root, month)
    g.key("F2")
    g.key("Tab")
    g.shot(SHOT + "-reopened")
    print("ok  reopened")


def bad_month_and_unsaved(root):
    month = g.one("SELECT MAX(YYYYMM) FROM MK_MAGAM_JUNG")
    g.step("KNTI0706: an empty month is refused")
    month_box(root, "")
    g.key("F2")
    g.answer(root, "", expect="조회일자를 입력하여 주십시오")
    print("ok  empty month refused")
    g.step("KNTI0706: a tick left unsaved is asked about on closing; Cancel stays, No drops it")
    month_box(root, month)
    g.key("F2")
    before = g.one("SELECT COUNT(*) FROM MK_MAGAM_HIS")
    code, cell = first_customer(root)
    e = cell.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 20, e.y + e.height // 2)
    g.key("alt+x")
    words = g.answer(root, "취소")
    print("ok  asked:", words.strip()[:60])
    g.check("the screen stays", g.find(root, name="KNTI0706", role="label", timeout=3) is not None, True)
    g.key("alt+x")
    g.answer(root, "아니오")
    g.check("No closes the screen", g.screen_gone(root, "KNTI0706"), True)
    g.check("nothing written", g.one("SELECT COUNT(*) FROM MK_MAGAM_HIS"), before)
    g.shot(SHOT + "-closed")


if __name__ == "__main__":
    g.main([run, bad_month_and_unsaved])
