"""KNTQ0910's weekly item, order notice, sample work order and style report buttons under a virtual
screen: the style report refused without a customer (nothing logged), the weekly report and the
day's order notice log printed, a customer and its style looked up and both style reports printed,
a sample chosen through the fifteen-column finder and its work order shown and saved as PDF, then
the sample work orders of a period. In either work language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/order_panel_reports.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/order_panel_reports.py
"""
import os

import gui as g

VI = g.VIETNAMESE
MENU = "QL don hang" if VI else "오더관리"
ENTRY = "In tinh hinh thuc hien don hang" if VI else "오더 진행현황 출력물 버튼"
SHOT = "KNTQ0910-reports-vi" if VI else "KNTQ0910-reports"
DAY = os.environ.get("KNT_TODAY", "2026-12-18").replace("-", "/")
ORD = "콤보별 오더 수주.캔슬"
NEED = "칼라별 원사 필요"
WEEK = "품목별 주간 현황"
NOTICE = "일 오더 소요량 통보일지"
SAMPLE = "샘플 작업 지시서"


def printed(root, caption, report):
    """Presses the button, waits for its report in the viewer and closes it."""
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.press(g.need(root, contains=caption))
    pages = g.report_viewer(root, f"{SHOT}-{report}", timeout=30)
    print(f"ok  {report}: {pages}")
    g.check(f"{report} logged once", g.one("SELECT COUNT(*) FROM MK_PRT_USE"), before + 1)


def opened(root):
    g.step("KNTQ0910: opened; a style report without a customer refused, nothing logged")
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0910")
    before = g.one("SELECT COUNT(*) FROM MK_PRT_USE")
    g.press(g.need(root, contains=ORD))
    words = g.answer(root, "", expect="거래처를 선택하여")
    print("ok  refused:", words.strip()[:40])
    g.check("nothing logged", g.one("SELECT COUNT(*) FROM MK_PRT_USE"), before)


def weekly_and_notice(root):
    g.step(f"KNTQ0910: the weekly item report of {DAY[:7]} and the order notice log of {DAY}")
    printed(root, WEEK, "KNTQ08_WEEK")
    printed(root, NOTICE, "KNTR0107_1")


def style_reports(root):
    com, name, style = g.sql("SELECT J.COM_CODE, C.SNAME, J.STYLE_NO FROM MK_JSTYLE J JOIN TSL15 C ON C.CODE = J.COM_CODE "
                             "WHERE EXISTS (SELECT * FROM MK_WS_CHANGE_SUB S WHERE S.COM_CODE = J.COM_CODE AND S.PO_NO = J.PO_NO) "
                             "AND EXISTS (SELECT * FROM SMP_MAIN M WHERE M.COM_CODE = J.COM_CODE) "
                             "AND (SELECT COUNT(*) FROM TSL15 X WHERE X.SNAME = C.SNAME) = 1 "
                             "AND (SELECT COUNT(*) FROM MK_JSTYLE Y WHERE Y.COM_CODE = J.COM_CODE AND Y.STYLE_NO = J.STYLE_NO) = 1 "
                             "ORDER BY J.PO_NO DESC")[0]
    g.step(f"KNTQ0910: {name} ({com}) and its style {style} looked up; its two style reports")
    g.right_of(root, "거래처명", dx=30)
    g.key("ctrl+a")
    g.typ(name, delay=100)
    g.key("Return")
    g.dismiss(root)
    g.right_of(root, "STYLE NO", dx=30)
    g.key("ctrl+a")
    g.typ(style, delay=60)
    g.key("Return")
    g.dismiss(root)
    g.shot(SHOT + "-style")
    printed(root, ORD, "KNTQ0111_ORD")
    printed(root, NEED, "KNTQ0111_NEED")
    return com


def sample_order(root):
    g.step("KNTQ0910: a sample chosen through the fifteen-column finder, its work order shown and saved as PDF")
    g.click(g.need(root, name="샘플"))
    g.settle()
    g.right_of(root, "접수번호", dx=30)
    g.key("F9")
    found = g.dialog(root, what="the sample finder on F9")
    g.settle()
    # fifteen columns, those of width 0 carrying codes only
    heads = [g.text_of(h).strip() for h in g.column_headers(root)]
    for caption in ("등록일", "샘플 번호", "부위 구분", "원단분류", "편직처", "ORDER량", "샘플 FILE NO"):
        if caption not in heads:
            raise g.Failed(f"the sample finder has no column {caption}: {heads}")
    print("ok  the finder's columns:", heads)
    cell = g.wait_until(lambda: next((c for c in g.shown_cells(root) if g.text_of(c).strip().count("-") == 2), None), 10,
                        what="a sample number in the finder")
    shown = g.text_of(cell).strip()
    g.click(cell)
    g.key("Return")
    g.closed(found, what="the sample finder")
    g.settle()
    g.press(g.need(root, contains=SAMPLE))
    print(f"ok  the work order of {shown}:", g.viewer_pages(root, timeout=30))
    g.shot(SHOT + "-KNTR0205")
    pdf = os.environ.get("KNT_GUI_PDF") or os.path.join(g.SHOTS, SHOT + "-KNTR0205.pdf")
    g.viewer_save_pdf(root, pdf, timeout=10)


def sample_period(root):
    g.step(f"KNTQ0910: the sample work orders of {DAY[:7]}/01 ~ {DAY}")
    g.click(g.need(root, name="기간별"))
    g.right_of(root, "조회일자", dx=30)
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ((DAY[:7] + "/01").replace("/", ""))
    g.key("Tab")
    g.dismiss(root)
    printed(root, SAMPLE, "KNTQ0112")


if __name__ == "__main__":
    g.main([opened, weekly_and_notice, style_reports, sample_order, sample_period])
