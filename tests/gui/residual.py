"""The residual yarn screens under a virtual screen, on the demo, as the office user (the date window
applies): KNTI0720 Tabbed through, a date that is no date, the customer's residual yarn listed, a row
ticked and written off, tomorrow refused; KNTI0726 lists that write-off, a note typed, the mode switch
asked about and declined, the note saved; the offsets of a demo date listed, one weight changed and
saved, then that offset cancelled. In either work language (KNT_GUI_LANG=1).

    KNT_GUI_USER=S1001 KNT_GUI_USER_NAME=김민수 tests/gui/run.sh build tests/gui/residual.py"""
import datetime

import gui as g

VI = g.VIETNAMESE
MENU = "QL thu chi" if VI else "수불관리"
ENTRIES = {
    "KNTI0720": "Khai bao soi du va can doi hang" if VI else "잔사 및 상계처리 등록",
    "KNTI0726": "Khai bao huy bo, dieu chinh soi du va can doi hang" if VI else "잔사 및 상계처리 수정.취소 등록",
}
SAVED = "Du lieu da duoc luu" if VI else "자료가 저장되었습니다"
SUFFIX = "-vi" if VI else ""
UNSAVED = "Có dữ liệu" if VI else "저장하지 않은"
TODAY = g.today()


def open_screen(root, screen):
    g.open_from_menu(root, MENU, ENTRIES[screen], screen)


def beside(root, label, text=None):
    """Clicks into the box right of a caption; types `text` over it when given."""
    lab = g.need(root, name=label)
    e = lab.queryComponent().getExtents(0)
    g.clickxy(e.x + e.width + 30, e.y + e.height // 2)
    if text is not None:
        g.key("ctrl+a")
        g.key("BackSpace")
        g.typ(text)


def cell(root, text):
    """A grid cell showing `text`."""
    for c in g.find_all(root, role="table cell", showing=True):
        if c.name == text and g.is_showing(c):
            return c
    raise g.Failed(f"no cell {text!r}")


def under(root, header, row=1):
    """The grid cell of `row` under the showing column header `header`, as (node or None, x, y)."""
    heads = [h for h in g.column_headers(root) if h.name == header and g.is_showing(h)]
    if not heads:
        raise g.Failed(f"no column {header!r}")
    he = heads[0].queryComponent().getExtents(0)
    x, y = he.x + he.width // 2, he.y + he.height + 8 + (row - 1) * 19
    for c in g.find_all(root, role="table cell", showing=True):
        if not g.is_showing(c):
            continue
        ce = c.queryComponent().getExtents(0)
        if ce.x <= x < ce.x + ce.width and ce.y <= y < ce.y + ce.height:
            return c, x, y
    return None, x, y


def label_text(root, name):
    n = g.find(root, name=name, timeout=2, showing=False)
    return g.text_of(n) if n is not None else None


def pick():
    """A customer in trade whose November was settled with yarn left on an open style."""
    rows = g.sql("SELECT Y.COM_CODE, T.SNAME, J.STYLE_NO FROM MK_MONTH_YARN Y JOIN TSL15 T ON T.CODE = Y.COM_CODE "
                 "JOIN MK_JSTYLE J ON J.COM_CODE = Y.COM_CODE AND J.PO_NO = Y.PO_NO WHERE Y.YYYYMM = "
                 "(SELECT MAX(YYYYMM) FROM MK_MONTH_YARN) AND Y.WOLMAL_KG > 1 AND T.SELL_COM = 'Y' AND T.TRANS_GUBUN = 'Y' "
                 "AND (SELECT COUNT(*) FROM TSL15 X WHERE X.SNAME = T.SNAME) = 1 ORDER BY Y.COM_CODE, J.STYLE_NO")
    if not rows:
        raise g.Failed("no customer with yarn left")
    return rows[0]


def residual_screen(root):
    cust, sname, style = pick()
    today = TODAY.strftime("%Y/%m/%d")
    g.step(f"KNTI0720: {cust} {sname} {style}, Tab through every box")
    open_screen(root, "KNTI0720")
    beside(root, "처리일자")
    for _ in range(12):
        g.key("Tab")
    g.shot("KNTI0720" + SUFFIX + "-tabbed")
    g.check("still open after the round", g.find(root, name="KNTI0720", role="label", timeout=3) is not None, True)

    g.step("KNTI0720: a date that is no date")
    beside(root, "처리일자", "20261340")
    g.key("Tab")
    shown = g.boxes(root)
    print("ok  bad date:", shown)
    if shown:
        g.shot("KNTI0720" + SUFFIX + "-bad-date")
        g.answer(root, "")
    beside(root, "처리일자", today.replace("/", ""))
    g.key("Tab")

    g.step("KNTI0720: the customer by name, the residual yarn listed")
    beside(root, "업체명", sname)
    g.key("Return")
    g.key("F2")
    g.shot("KNTI0720" + SUFFIX + "-listed")
    first, _, _ = under(root, "STYLE NO")
    style = first.name if first is not None else style
    print("ok  first row:", style)
    _, x, y = under(root, "구분")  # the tick toggles on its own cell
    g.clickxy(x, y)
    g.shot("KNTI0720" + SUFFIX + "-ticked")
    before = g.one("SELECT COUNT(*) FROM MK_JANSA_OFF WHERE STD_DATE = ?", today)
    g.key("F5")
    g.answer(root, "", expect=SAVED)
    g.check("written off with its loss line",
            g.one("SELECT COUNT(*) FROM MK_JANSA_OFF J JOIN MK_MONTH_CONSUME C ON C.YYYYMM = J.YYYYMM AND C.COM_CODE = J.COM_CODE "
                  "AND C.PO_NO = J.PO_NO AND C.YARN_CODE = J.YARN_CODE AND C.WS_SERL = 0 AND C.STEP = 0 WHERE J.STD_DATE = ?", today),
            before + 1)
    g.shot("KNTI0720" + SUFFIX + "-saved")

    g.step("KNTI0720: tomorrow refused by the date window")
    tomorrow = (TODAY + datetime.timedelta(days=1)).strftime("%Y%m%d")
    beside(root, "처리일자", tomorrow)
    g.key("Tab")
    _, x, y = under(root, "구분", 2)
    g.clickxy(x, y)
    g.key("F5")
    g.answer(root, "", expect="미래")
    g.check("nothing more written", g.one("SELECT COUNT(*) FROM MK_JANSA_OFF WHERE STD_DATE > ?", today), 0)
    g.key("alt+x")
    g.answer(root, "아니오")  # the tick left unsaved is let go
    g.check("closed", g.screen_gone(root, "KNTI0720"), True)
    return cust, sname, style


def correction_screen(root, cust, sname, style):
    today = TODAY.strftime("%Y/%m/%d")
    g.step("KNTI0726: the write-off of today listed, a note typed")
    open_screen(root, "KNTI0726")
    for _ in range(6):
        g.key("Tab")
    beside(root, "처리일자", today.replace("/", ""))
    g.key("Tab")
    beside(root, "업체명", sname)
    g.key("Return")
    g.key("F2")
    g.shot("KNTI0726" + SUFFIX + "-listed")
    _, x, y = under(root, "비고")
    g.clickxy(x, y, double=True)
    g.typ("GUI note")
    g.key("Return")
    g.shot("KNTI0726" + SUFFIX + "-typed")

    g.step("KNTI0726: the mode switch over the typed note asks the unsaved-input question, and Cancel keeps the rows")
    g.press(g.need(root, name="상계처리", role="radio button"))
    g.answer(root, "취소", expect=UNSAVED)
    g.shot("KNTI0726" + SUFFIX + "-asked")
    g.check("the residual mode kept", under(root, "비고")[0] is not None, True)

    g.step("KNTI0726: the note saved")
    g.key("F5")
    g.answer(root, "예", expect="수정.삭제를 하시겠습니까")
    words = g.answer(root, "", expect="[수정]")
    print("ok  summary:", words)
    g.check("the note stored", g.one("SELECT NOTE FROM MK_JANSA_OFF WHERE STD_DATE = ? AND COM_CODE = ?", today, cust), "GUI note")
    g.shot("KNTI0726" + SUFFIX + "-saved")

    g.step("KNTI0726: the offsets of a demo date, one weight changed")
    date, ocust, osname = g.sql("SELECT S.CHANGE_DATE, S.COM_CODE, T.SNAME FROM MK_SETOFF S JOIN TSL15 T ON T.CODE = S.COM_CODE "
                                "WHERE T.SELL_COM = 'Y' AND T.TRANS_GUBUN = 'Y' AND (SELECT COUNT(*) FROM TSL15 X WHERE X.SNAME = "
                                "T.SNAME) = 1 AND NOT EXISTS (SELECT 1 FROM MK_MAGAM_JUNG M WHERE M.COM_CODE = S.COM_CODE AND "
                                "M.GUBN = 'Y' AND M.YYYYMM >= SUBSTR(S.CHANGE_DATE, 1, 7)) ORDER BY S.CHANGE_DATE DESC")[0]
    g.press(g.need(root, name="상계처리", role="radio button"))
    g.answer(root, "예", expect="다시 조회하시겠습니까")
    beside(root, "처리일자", date.replace("/", ""))
    g.key("Tab")
    beside(root, "업체명", osname)
    g.key("Return")
    g.key("F2")
    g.shot("KNTI0726" + SUFFIX + "-offsets")
    _, x, y = under(root, "중량(㎏)")
    g.clickxy(x, y, double=True)
    g.key("ctrl+a")
    g.typ("7.25")
    g.key("Return")
    g.key("F5")
    g.answer(root, "예", expect="수정.삭제를 하시겠습니까")
    g.answer(root, "", expect="[수정]")
    g.check("a line of 7.25 kg each way",
            sorted(r[0] for r in g.sql("SELECT L.YARN_KG FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = L.IPHA_NO "
                                       "AND M.IPHA_DATE = L.IPHA_DATE WHERE L.IPHA_DATE = ? AND M.COM_CODE = ? AND L.LOT_NO = '상계처리' "
                                       "AND ABS(L.YARN_KG) = 7.25", date, ocust)), [-7.25, 7.25])
    g.shot("KNTI0726" + SUFFIX + "-offset-saved")

    g.step("KNTI0726: that offset cancelled with both its receipts")
    before = g.one("SELECT COUNT(*) FROM MK_SETOFF WHERE CHANGE_DATE = ? AND COM_CODE = ?", date, ocust)
    _, x, y = under(root, "업체명")
    g.clickxy(x, y)
    g.shot("KNTI0726" + SUFFIX + "-ticked")
    g.key("F5")
    g.answer(root, "예", expect="수정.삭제를 하시겠습니까")
    g.answer(root, "", expect="[삭제]")
    g.check("one offset fewer", g.one("SELECT COUNT(*) FROM MK_SETOFF WHERE CHANGE_DATE = ? AND COM_CODE = ?", date, ocust),
            before - 1)
    g.check("its receipts gone", g.one("SELECT COUNT(*) FROM MK_YARN_IPHA L JOIN MK_YARN_IPHA_MAIN M ON M.IPHA_NO = L.IPHA_NO "
                                       "AND M.IPHA_DATE = L.IPHA_DATE WHERE L.IPHA_DATE = ? AND M.COM_CODE = ? AND "
                                       "L.LOT_NO = '상계처리' AND ABS(L.YARN_KG) = 7.25", date, ocust), 0)
    g.key("alt+x")
    g.check("closed", g.screen_gone(root, "KNTI0726"), True)


if __name__ == "__main__":
    state = {}

    def first(root):
        state["picked"] = residual_screen(root)

    g.main([first, lambda r: correction_screen(r, *state["picked"])])
