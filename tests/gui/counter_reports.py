"""KNTQ0930's counter and structure buttons under a virtual screen, on the demo's latest day of rolls
with cuts: the structures per fabric group previewed, the counter report refused while "품목별" has
no class, then previewed per class. In either work language (KNT_GUI_LANG=1).

    tests/gui/run.sh build tests/gui/counter_reports.py
    KNT_GUI_LANG=1 tests/gui/run.sh build tests/gui/counter_reports.py
"""
import gui as g

VI = g.VIETNAMESE
MENU = "QL san xuat" if VI else "생산관리"
ENTRY = "In tinh hinh thuc hien san xuat" if VI else "생산 진행현황 출력물 버튼"
SHOT = "KNTQ0930-vi" if VI else "KNTQ0930"
COUNTER = "일 COUNTER. 절당 중량 관리현황"
STRUCTURE = "품목별 조직현황"


def option(root, caption):
    found = next((b for b in g.find_all(root, role="radio button", showing=True) if g.is_showing(b) and (b.name or "").strip() == caption), None)
    if found is None:
        raise g.Failed(f"no option {caption!r}")
    g.press(found)
    g.settle()
    return found


def day_of_cuts():
    day = g.one("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE WHERE CUT_CNT > 0")
    return str(day).strip().replace("-", "/")[:10]


DAY = []


def opened(root):
    day = day_of_cuts()
    DAY.append(day)
    g.step(f"KNTQ0930: opened from the production menu, the date {day}")
    g.open_from_menu(root, MENU, ENTRY, "KNTQ0930")
    g.right_of(root, "조회일자", dx=30, role="label")
    g.key("ctrl+a")
    g.key("BackSpace")
    g.typ(day.replace("/", ""))
    g.key("Tab")
    g.dismiss(root)
    print("ok  the date", day)


def structure(root):
    g.step("KNTQ0930: the structures per fabric group with their standards")
    g.press(g.need(root, contains=STRUCTURE, role="push button", cells=False))
    print("ok  the structures:", g.report_viewer(root, SHOT + "-KNTQ0305_NEW_4", timeout=90))
    g.dismiss(root)


def counter(root):
    g.step("KNTQ0930: the counter report refused without a class under 품목별, then shown per class")
    option(root, "품목별")
    g.press(g.need(root, contains=COUNTER, role="push button", cells=False))
    shown, ok, words = g.box(root, expect="구분을 선택")
    g.shot(SHOT + "-KNTQ0305_NEW-refused")
    g.check("the refusal's title", (shown.name or "").strip(), "구분 선택 오류")
    g.press(ok)
    g.closed(shown, what="the refusal")
    print("ok  refused:", words.strip()[:60])
    # the refusal leaves the focus in the class list; the class with the most of the day's rolls
    box = g.focused(root)
    if box is None or box.getRoleName() != "combo box":
        raise g.Failed(f"the focus after the refusal is not the class list: {box and box.getRoleName()}")
    kind = g.sql("SELECT G.TG_NAME1 FROM MK_DAYMAKE D JOIN MK_DAY_ORDER O ON O.ORDER_DATE = D.JOB_DATE AND O.MACH_CODE = D.MACH_CODE "
                 "AND O.DAY_GUBUN = D.DAY_GUBUN AND O.ORD_SERL = D.ORD_SERL JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE "
                 "AND W.PO_NO = O.PO_NO AND W.WS_SERL = O.WS_SERL JOIN MK_TEXTILE_GROUP G ON G.TG_CODE = W.TG_CODE "
                 "WHERE D.JOB_DATE = ? GROUP BY 1 ORDER BY COUNT(*) DESC, 1", DAY[0])[0][0]
    g.click(box)
    g.click(g.need(root, name=kind, role="list item"))
    g.settle()
    g.check("the class chosen", g.text_of(box).strip(), kind)
    g.press(g.need(root, contains=COUNTER, role="push button", cells=False))
    print("ok  per class:", g.report_viewer(root, SHOT + "-KNTQ0305_NEW_3", timeout=90))
    g.dismiss(root)


if __name__ == "__main__":
    g.main([opened, structure, counter])
