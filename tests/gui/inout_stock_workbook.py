"""The in/out/stock statement of KNTQ0950 (원사원단 입출고 및 재고 내역서) as a workbook and beside the
physical stock, under a virtual screen, on the demo, as a new user meets it: "사종별" at the level
"사종" with "Excel" ticked in the month form, pressed: the workbook written into the temporary
folder and handed to the desktop (its path recorded, the file opened here: the heading's month,
the title, the captions, a "구분계" and the "월 계" row); then "Excel" unticked and "실물" ticked in
the month form: told that it prints by day only, the period turned daily (the month's last day),
"세부" ticked after its box, the statement beside the physical stock shown and saved as PDF. In
either work language (KNT_GUI_LANG=1: Vietnamese menus):

    tests/gui/run.sh build tests/gui/inout_stock_workbook.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/inout_stock_workbook.py
"""
import os
import re
import zipfile

import gui as g
import inout_stock_statement as st

OPENED = os.environ.get("KNT_OPENED_DOCUMENTS", "")


def opened_paths():
    if not OPENED or not os.path.exists(OPENED):
        return []
    with open(OPENED, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip()]


def sheet_texts(path):
    """The shared strings of the workbook's first sheet."""
    with zipfile.ZipFile(path) as z:
        xml = z.read("xl/sharedStrings.xml").decode("utf-8")
    return [re.sub(r"<[^>]+>", "", t) for t in re.findall(r"<si>(.*?)</si>", xml, re.S)]


def opened(root):
    g.step("KNTQ0950: opened from the 수불관리 menu in the month form")
    g.open_from_menu(root, st.MENU, st.ENTRY, "KNTQ0950")
    g.check("the month form", len(st.date_text(root)), 7)
    g.dismiss(root)


def workbook(root):
    g.step(f"KNTQ0950: {st.STOCK} by 사종별 at 사종 with Excel: the workbook written and opened")
    st.grouping(root, "사종별")
    st.choose(st.yarn_list(root), st.YARN_LEVELS.index("사종"))
    st.tick(root, "실물", False)
    st.tick(root, "Excel", True)
    month = st.date_text(root)
    before = len(opened_paths())
    g.press(st.row(root))
    paths = g.wait_until(lambda: opened_paths()[before:] or None, 60, what="the workbook handed to the desktop")
    path = paths[-1]
    name = os.path.basename(path)
    g.check("named by the moment", bool(re.fullmatch(r"원사원단 입출고 및 재고 현황 \d{8}-\d{6}\.xlsx", name)), True)
    texts = sheet_texts(path)
    heading = f"기준월 : {month[:4]}년 {month[5:7]}월"
    for t in (heading, "원사구분", "원사원단재고", "구분계", "월 계"):
        g.check(f"the sheet holds {t!r}", t in texts, True)
    # the title after the panel's work kind
    g.check("the title", any(t.endswith(" 사종별 원사원단 입출고 및 재고 현황(사종별)") for t in texts), True)
    g.check("no box", g.find(root, name="EXCEL!!", timeout=1, cells=False) is None, True)
    print("ok  workbook:", name, len(texts), "texts")


def physical(root):
    g.step(f"KNTQ0950: {st.STOCK} with 실물 in the month form: told, daily, 세부 ticked, shown")
    st.tick(root, "Excel", False)
    st.tick(root, "실물", True)
    st.tick(root, "세부", False)
    month = st.date_text(root)
    g.press(st.row(root))
    st.told(root, "'월별'조건으로 출력 하실수 없습니다")
    st.told(root, "'사종별-실물' 선택시 '세부'는 기본 조건 입니다")
    st.shown(root, "KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_02")
    day = st.date_text(root)
    g.check("the month's last day", (day[:7], len(day)), (month, 10))
    g.check("세부 ticked", st.ticks(root)[1], True)


if __name__ == "__main__":
    g.main([opened, workbook, physical])
