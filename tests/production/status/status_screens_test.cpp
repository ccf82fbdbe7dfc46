// The two knitting status screens driven through their seams: defaults and the machine type ->
// inch -> needle count cascade, the condition check, the query into the grid with its subtotal
// rows, the recomputation after an edit, the save (question, refusals, another workstation's
// snapshot), the unsaved-edit question, the drill-down and the print request.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "app/printing/report_call.h"
#include "app/printing/report_run.h"
#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "controls/twips.h"
#include "controls/widget_props.h"
#include "fabric/pointer_probe.h"
#include "gridtools/navigator/cond_panel.h"
#include "gridtools/navigator/grid_nav.h"
#include "gridtools/navigator/nav_widgets.h"
#include "gridtools/progress_box.h"
#include "production/status/KNTI0115.h"
#include "production/status/KNTQ0115.h"
#include "production/status/status_fixture.h"
#include "queries/production/KNTQ0306.h"

namespace productiontest {
namespace {

class StatusScreens : public StatusTest {
public:
    StatusScreens()
    {
        exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', '한빛섬유', 'Y', 'Y')");
        exec("INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0003', '두리니트', 'Y', 'Y')");
    }
    // The next pop-up box of the screens answered with its button `index` (0 OK, 2 Yes, 3 No);
    // its title is kept.
    void answerBox(int index)
    {
        dialogs.answerWindow([this, index](QDialog& d) {
            auto& box = static_cast<FrmMsgScr&>(d);
            titles << box.lblTitle->text();
            box.cmdCLOSE[std::size_t(index)]->click();
        });
    }
    // Machine type "싱글", inch 30 chosen as the user does.
    template <class S>
    void choose(S* s, const QString& needle = {})
    {
        s->CBOTG_NAME1->setListIndex(s->CBOTG_NAME1->findText("싱글"));
        s->CBOMACH_INCH->setListIndex(s->CBOMACH_INCH->findText("30"));
        if (!needle.isEmpty()) s->CBOCHIM_CNT->setListIndex(s->CBOCHIM_CNT->findText(needle));
    }
    static QStringList items(const ComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->ListCount(); ++i) out << box->List(i);
        return out;
    }
    static QStringList column(const production::StatusScreen* s, int col)
    {
        QStringList out;
        for (int r = 1; r <= s->SSNav.SS->MaxRows(); ++r) out << s->SSNav.SS->GetText(col, r);
        return out;
    }
    QStringList titles;
};

TEST_F(StatusScreens, DefaultsAndTheCascade)
{
    auto* s = open<KNTI0115>("KNTI0115");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->TXTSTD_DATE->Text(), "2026/12/14");
    EXPECT_EQ(s->TxtCust_CODE->Text(), "0002");
    EXPECT_EQ(s->txtCust_NAME->Text(), "한빛섬유");
    EXPECT_EQ(items(s->CBOTG_NAME1), QStringList({"", "싱글", "더블"}));
    EXPECT_EQ(s->CBOTG_NAME1->ListIndex(), -1);
    EXPECT_TRUE(items(s->CBOMACH_INCH).isEmpty());
    // The type fills the inches of the latest machines-held snapshot on or before the date, kept
    // under its code or under one of its fabric groups.
    exec("INSERT INTO MK_GAMA (STD_DATE, TG_CODE, CHIM_CNT, INCH, HAVE_CNT, HAVE_CNT_QV) VALUES ('2026/12/01', 'T1', '32', '32', 0, 4)");
    exec("INSERT INTO MK_GAMA (STD_DATE, TG_CODE, CHIM_CNT, INCH, HAVE_CNT, HAVE_CNT_QV) VALUES ('2026/12/01', 'T2', '18', '34', 0, 4)");
    s->CBOTG_NAME1->setListIndex(1);
    EXPECT_EQ(s->CBOTG_CODE1->Text(), "C1");
    EXPECT_EQ(items(s->CBOMACH_INCH), QStringList({"", "30", "32"}));
    s->CBOMACH_INCH->setListIndex(1);
    EXPECT_EQ(items(s->CBOCHIM_CNT), QStringList({"", "28"}));
    // Another type chosen with an inch selected: that inch alone, when the type has it.
    s->CBOTG_NAME1->setListIndex(2);
    EXPECT_EQ(items(s->CBOMACH_INCH), QStringList({""}));
    // A base date before every snapshot leaves the blank item alone.
    s->TXTSTD_DATE->setText("2026/10/01");
    s->CBOTG_NAME1->setListIndex(1);
    EXPECT_EQ(items(s->CBOMACH_INCH), QStringList({""}));
}

// Both screens give the step buttons and the four condition-panel toggles their tooltips.
TEST_F(StatusScreens, TheNavigatorAndTheTogglesCarryTheirTooltips)
{
    for (const char* id : {"KNTI0115", "KNTQ0115"}) {
        SCOPED_TRACE(id);
        auto* s = open<production::StatusScreen>(id);
        ASSERT_TRUE(s);
        const GridNavInfo& nav = s->SSNav;
        EXPECT_EQ(QStringList({nav.cmdSS_MOVE_TOP->toolTip(), nav.cmdSS_MOVE_PUP->toolTip(), nav.cmdSS_MOVE_1UP->toolTip(),
                               nav.cmdSS_MOVE_1DN->toolTip(), nav.cmdSS_MOVE_PDN->toolTip(), nav.cmdSS_MOVE_END->toolTip()}),
                  QStringList({" 최 상위로 이동 ", " 1 페이지 위로 이동 ", " 1 라인 위로 이동 ", " 1 라인 아래로 이동 ",
                               " 1 페이지 아래로 이동 ", " 최 하위로 이동 "}));
        EXPECT_EQ(QStringList({s->toggles->optTOP_UpDown[0]->toolTip(), s->toggles->optTOP_UpDown[1]->toolTip(),
                               s->toggles->optTOP_UpDown1[0]->toolTip(), s->toggles->optTOP_UpDown1[1]->toolTip()}),
                  QStringList({" 조건 입력창 열기 ", " 조건 입력창 닫기 ", " 조건 입력창 가운데 정렬 ", " 조건 입력창 왼쪽 정렬 "}));
    }
}

// The condition panel opens to the old screens' 2085 twips, the grid panel under it at 2175, on
// load and each time it is opened again; closed, it keeps only the toggles' row.
TEST_F(StatusScreens, TheConditionPanelOpensToItsHeight)
{
    for (const char* id : {"KNTI0115", "KNTQ0115"}) {
        SCOPED_TRACE(id);
        auto* s = open<production::StatusScreen>(id);
        ASSERT_TRUE(s);
        s->show();
        s->resize(1100, 640);
        QApplication::processEvents();
        EXPECT_EQ(controls::twipsHeight(s->xPanel1), 2085);
        EXPECT_EQ(controls::twipsTop(s->xPanel2), 2175);
        s->toggles->optTOP_UpDown_Click(1);
        EXPECT_LT(controls::twipsHeight(s->xPanel1), 2085);
        s->toggles->optTOP_UpDown_Click(0);
        EXPECT_EQ(controls::twipsHeight(s->xPanel1), 2085);
        EXPECT_EQ(controls::twipsTop(s->xPanel2), 2175);
    }
}

// On both screens the names beside the hidden codes (machine type, buyer, customer) stand in the
// display yellow; the date and the inch and needle-count lists keep the white of a box typed into.
TEST_F(StatusScreens, TheNamesBesideTheCodesStandInTheDisplayYellow)
{
    for (const char* id : {"KNTI0115", "KNTQ0115"}) {
        SCOPED_TRACE(id);
        auto* s = open<production::StatusScreen>(id);
        ASSERT_TRUE(s);
        const struct {
            QWidget* box;
            bool yellow;
        } cases[] = {{s->CBOTG_NAME1, true},  {s->TXTBUY_NAME, true},   {s->txtCust_NAME, true},
                     {s->TXTSTD_DATE, false}, {s->CBOMACH_INCH, false}, {s->CBOCHIM_CNT, false}};
        for (const auto& c : cases)
            EXPECT_EQ(controls::BackColor(c.box) == QColor(255, 255, 0), c.yellow) << c.box->objectName().toStdString();
    }
}

TEST_F(StatusScreens, TheConditionCheck)
{
    const struct {
        const char* screen;
        bool type, inch, customer;
        const char* says; // "" when the query runs
    } cases[] = {
        {"KNTI0115", false, true, true, "기종을 선택하십시오."},
        {"KNTI0115", true, false, true, "기계인치를 선택하십시오."},
        {"KNTI0115", true, true, false, "업체명을 선택하십시오."},
        {"KNTQ0115", true, true, false, ""},
        {"KNTI0115", true, true, true, ""},
    };
    open<production::StatusScreen>("KNTQ0115");
    open<production::StatusScreen>("KNTI0115");
    for (const auto& k : cases) {
        auto* s = static_cast<production::StatusScreen*>(fnScreenLoad(k.screen));
        s->Data_Insert();
        if (k.type) s->CBOTG_NAME1->setListIndex(1);
        if (k.inch) s->CBOMACH_INCH->setListIndex(1);
        if (!k.customer) {
            s->txtCust_NAME->setText({});
            s->TxtCust_CODE->setText({});
        }
        const qsizetype before = dialogs.shown().size();
        EXPECT_EQ(s->fnBusinessRule(), QString(k.says).isEmpty()) << k.screen << " " << k.says;
        if (QString(k.says).isEmpty()) continue;
        ASSERT_GT(dialogs.shown().size(), before);
        EXPECT_EQ(dialogs.shown().last().text, QString::fromUtf8(k.says));
    }
}

TEST_F(StatusScreens, TheQueryFillsTheGridWithItsSubtotalsAndLocksTheConditions)
{
    auto* s = open<KNTI0115>("KNTI0115");
    choose(s);
    s->Data_Query();
    ASSERT_EQ(s->mode, "조회") << dialogs.problems();
    // A received and an expected line of needle count 28, each with its two subtotal rows.
    EXPECT_EQ(column(s, 10), QStringList({"ST-P1", "", "", "PRE-1", "", ""}));
    const QStringList captions = column(s, 3);
    EXPECT_EQ(captions[1], "28 침수계");
    EXPECT_EQ(captions[2], "싱글 (2대) 접수완료 오더 소계");
    EXPECT_EQ(captions[5], "싱글 (2대) 예상 오더 소계");
    EXPECT_EQ(s->SSNav.SS->GetText(13, 2), "300");
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(13, 1), "800");
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(5, 1), "24"); // 12 held, counted once under each order kind
    EXPECT_EQ(s->TXTMACH_CNT->Text(), "2");
    EXPECT_EQ(s->TXTOP_RATIO->Text(), "20.83"); // 600 minutes over 2 machines' 2,880
    for (QWidget* w : std::initializer_list<QWidget*>{s->TXTSTD_DATE, s->txtCust_NAME, s->TXTBUY_NAME, s->CBOTG_NAME1,
                                                     s->CBOMACH_INCH, s->CBOCHIM_CNT})
        EXPECT_FALSE(w->isEnabled()) << w->objectName();
    // Subtotal rows are locked and coloured; data rows are not.
    s->SSNav.SS->Col = 20;
    s->SSNav.SS->Row = 2;
    EXPECT_TRUE(s->SSNav.SS->Lock());
    EXPECT_EQ(s->SSNav.SS->BackColor(), QColor(220, 220, 220));
    s->SSNav.SS->Row = 1;
    EXPECT_FALSE(s->SSNav.SS->Lock());
    // Plan columns: whole numbers here, one decimal on the query screen.
    s->SSNav.SS->Col = 27;
    EXPECT_EQ(s->SSNav.SS->TypeFloatDecimalPlaces(), 0);
    auto* q = open<KNTQ0115>("KNTQ0115");
    q->SSNav.SS->Col = 27;
    q->SSNav.SS->Row = 1;
    EXPECT_EQ(q->SSNav.SS->TypeFloatDecimalPlaces(), 1);
    // Closing the condition panel gives its room to the grid; opening it takes it back.
    s->resize(1100, 640);
    const int tall = s->SSNav.SS->height();
    s->toggles->optTOP_UpDown_Click(1);
    EXPECT_GT(s->SSNav.SS->height(), tall);
    s->toggles->optTOP_UpDown_Click(0);
    EXPECT_EQ(s->SSNav.SS->height(), tall);
    // Closed, the grid panel comes up to the toggles' row: the open toggle is still what a click
    // there reaches, on both screens.
    for (production::StatusScreen* screen : {static_cast<production::StatusScreen*>(s), static_cast<production::StatusScreen*>(q)}) {
        screen->show();
        screen->resize(1100, 640);
        screen->toggles->optTOP_UpDown_Click(1);
        QToolButton* open = screen->toggles->optTOP_UpDown[0];
        const QPoint at = screen->mapFromGlobal(open->mapToGlobal(open->rect().center()));
        EXPECT_EQ(screen->childAt(at), open) << screen->objectName().toStdString();
        screen->toggles->optTOP_UpDown_Click(0);
    }
    // A reset makes the conditions editable again and empties the grid.
    s->Data_Insert();
    EXPECT_TRUE(s->CBOTG_NAME1->isEnabled());
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_EQ(s->mode, "추가");
}

TEST_F(StatusScreens, ABadBaseDateOrNoRowsChangeNothing)
{
    auto* s = open<KNTQ0115>("KNTQ0115");
    choose(s);
    for (const char* date : {"2026/02/30", "2026-12-14"}) {
        s->TXTSTD_DATE->QLineEdit::setText(QString::fromLatin1(date));
        answerBox(0);
        s->Data_Query();
        EXPECT_EQ(titles.value(titles.size() - 1), "기준일자를 확인하십시오.") << date;
        EXPECT_EQ(s->mode, "추가");
    }
    s->TXTSTD_DATE->setText("2026/12/14");
    s->TxtCust_CODE->setText("0003"); // no lines
    answerBox(0);
    s->Data_Query();
    EXPECT_EQ(titles.last(), "조회된 데이타가 없습니다.");
    EXPECT_EQ(s->SSNav.SS->MaxRows(), 1);
    EXPECT_TRUE(s->CBOTG_NAME1->isEnabled());
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

// +5 in column 20 of the first data row: its needle-count and order subtotals and the total
// move by 5, the other group's rows stay; an emptied plan cell counts 0.
TEST_F(StatusScreens, AnEditRecomputesItsColumn)
{
    auto* s = open<KNTQ0115>("KNTQ0115");
    choose(s);
    s->Data_Query();
    fpSpread& ss = *s->SSNav.SS;
    ss.SetText(20, 1, "35");
    ss.Change(20, 1);
    EXPECT_EQ(column(s, 20), QStringList({"35", "35", "35", "0", "0", "0"}));
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(20, 1), "35");
    ss.SetText(27, 4, "1.5");
    ss.Change(27, 4);
    EXPECT_EQ(ss.GetText(27, 6), "1.5");
    ss.SetText(27, 1, "");
    ss.Change(27, 1);
    EXPECT_EQ(ss.GetText(27, 3).toDouble(), 0.0) << ss.GetText(27, 3);
    EXPECT_EQ(s->SSNav.SS_SUM->GetText(27, 1), "1.5");
    // The query screen's edits are a what-if: nothing to save, nothing asked.
    ss.noteUserEdit();
    EXPECT_FALSE(s->fnHasUnsavedInput());
}

// A cell keeps its column's decimals, a kg a day of 30.4 lying in its cell as 30; the subtotals
// recomputed after an edit still add the query's own figures of the rows nobody touched, so that
// 1 typed in one row moves the totals by 1, not by the roundings of every other row.
TEST_F(StatusScreens, AnEditMovesTheTotalsByWhatChanged)
{
    exec("UPDATE MK_DAY_ORDER SET ORDER_KG = 30.4 WHERE ORDER_DATE = '2026-12-14'");
    exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE) VALUES ('0002', 'P3', 'ST-P3', 'B1')");
    exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE, TF_CODE, YARN_GUBUN, CHIM_CNT, MACH_INCH, ROLL_KG)"
         " VALUES ('P3', '0002', 1, 'T1', '01', 'CM30', 28, 30, 20)");
    exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, DELI_DATE, STATUS)"
         " VALUES ('P3', '0002', 1, 1, '2026/12/01', '2027/01/20', 'N')");
    exec("INSERT INTO MK_WS_STYLE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, ALLOC_KG)"
         " VALUES ('P3', '0002', 1, 1, 1, '0001', 300)");
    exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, ORDER_KG, WORK_TIME)"
         " VALUES ('2026-12-14', '0002', 'D', 1, '0002', 'P3', 1, 1, 30.4, 600)");
    for (const char* screen : {"KNTQ0115", "KNTI0115"}) {
        production::StatusScreen* s = QString(screen) == "KNTQ0115" ? static_cast<production::StatusScreen*>(open<KNTQ0115>(screen))
                                                                    : open<KNTI0115>(screen);
        choose(s);
        s->Data_Query();
        fpSpread& ss = *s->SSNav.SS;
        ASSERT_EQ(column(s, 10).mid(0, 2), QStringList({"ST-P1", "ST-P3"})) << screen;
        ASSERT_EQ(ss.GetText(20, 3), "61") << screen << ": 30.4 + 30.4";
        ss.SetText(20, 5, "1"); // the pre-order's kg a day
        ss.Change(20, 5);
        EXPECT_EQ(ss.GetText(20, 3), "61") << screen << ": the rows of the other group untouched";
        EXPECT_EQ(s->SSNav.SS_SUM->GetText(20, 1), "62") << screen << ": 60.8 + 1";
        int key = 0;
        ss.SetActiveCell(20, 5);
        ss.KeyUp(key, 0);
        EXPECT_EQ(s->SSNav.SS_SUM->GetText(20, 1), "62") << screen << ": again on the key's release";
        s->Data_Insert();
        s->Unload();
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(StatusScreens, TheSaveAsksStoresAndQueriesAgain)
{
    auto* s = open<KNTI0115>("KNTI0115");
    choose(s);
    // Nothing queried: refused, nothing asked, nothing deleted.
    exec("INSERT INTO MK_ORD_STATUS (STD_DATE, INCH, COM_CODE, TG_CODE1, STYLE_NO) VALUES ('2026/12/14', 30, '0002', 'C1', 'KEEP')");
    s->Data_Save();
    EXPECT_TRUE(dialogs.shown().last().text.contains("먼저 조회"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_ORD_STATUS"), "1");

    s->Data_Query();
    fpSpread& ss = *s->SSNav.SS;
    ss.SetText(19, 1, "it's fine");
    ss.Change(19, 1);
    ss.noteUserEdit();
    EXPECT_EQ(ss.GetText(0, 1), "U");
    EXPECT_TRUE(s->fnHasUnsavedInput());
    // "No" writes nothing.
    answerBox(3);
    s->Data_Save();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_ORD_STATUS"), "1");
    // A bad cell is refused before the question, naming the row.
    ss.SetText(21, 4, "-1");
    ss.Change(21, 4);
    s->Data_Save();
    EXPECT_TRUE(dialogs.shown().last().text.contains("4행")) << dialogs.shown().last().text;
    ss.SetText(21, 4, "0");
    ss.Change(21, 4);
    // "Yes" replaces the snapshot under the hourglass, tells so and queries again, which reads the
    // note back.
    answerBox(2);
    answerBox(0);
    {
        fabrictest::PointerProbe probe;
        probe.onInsert("MK_ORD_STATUS");
        s->Data_Save();
        if (probe.active()) { EXPECT_EQ(probe.seen(), QStringList({"hourglass"})); }
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(titles.last(), " 저장 하였습니다.");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_ORD_STATUS"), "2");
    EXPECT_EQ(ss.GetText(19, 1), "it's fine");
    EXPECT_EQ(ss.GetText(0, 1), "");
    EXPECT_FALSE(s->fnHasUnsavedInput());
    EXPECT_TRUE(dialogs.questionsInTransaction().isEmpty());
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.problems();
}

TEST_F(StatusScreens, AnotherWorkstationsSnapshotIsNotOverwritten)
{
    auto* s = open<KNTI0115>("KNTI0115");
    choose(s);
    s->Data_Query();
    // Another workstation saves the same conditions meanwhile.
    exec("INSERT INTO MK_ORD_STATUS (STD_DATE, INCH, COM_CODE, TG_CODE1, STYLE_NO, INS_DATE) VALUES "
         "('2026/12/14', 30, '0002', 'C1', 'THEIRS', '2026-12-14 10:21:00')");
    s->SSNav.SS->SetText(19, 1, "mine");
    s->SSNav.SS->Change(19, 1);
    answerBox(2);
    s->Data_Save();
    EXPECT_TRUE(dialogs.shown().last().text.contains("다시 조회")) << dialogs.shown().last().text;
    EXPECT_EQ(rows("SELECT STYLE_NO FROM MK_ORD_STATUS"), QStringList({"THEIRS"}));
    EXPECT_EQ(s->SSNav.SS->GetText(19, 1), "mine"); // the user's values stay
}

// A row's insert refused by the database: its own words in a plain box under "저장실패", the
// stored snapshot and the user's values as they were; a failure before the inserts (here the
// delete of the stored snapshot) is the standard one, with its warning.
TEST_F(StatusScreens, AFailedInsertIsToldInItsOwnPlainBox)
{
    exec("INSERT INTO MK_ORD_STATUS (STD_DATE, INCH, COM_CODE, TG_CODE1, STYLE_NO) VALUES ('2026/12/14', 30, '0002', 'C1', 'KEEP')");
    struct Case {
        const char* what;
        const char* sqliteWhen; // the statement refused: "INSERT" or "DELETE"
        const char* text;       // how the box starts
        bool standard;          // the standard failure text, with the warning icon
    };
    const Case cases[] = {
        {"a row's insert", "INSERT", "오더현황 저장중 에러가발생하였습니다.", false},
        {"the delete", "DELETE", "자료가 저장되지 않았습니다.", true},
    };
    auto* s = open<KNTI0115>("KNTI0115");
    choose(s);
    s->Data_Query();
    s->SSNav.SS->SetText(19, 1, "mine");
    s->SSNav.SS->Change(19, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto conn = gobjConnHolder->Connection();
        const std::string when = c.sqliteWhen;
        if (conn->isServer())
            conn->execNative("CREATE OR REPLACE FUNCTION knt_test_refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                             "RAISE EXCEPTION 'planted'; END $$; DROP TRIGGER IF EXISTS knt_test_refuse ON mk_ord_status; "
                             "CREATE TRIGGER knt_test_refuse BEFORE " + when + " ON mk_ord_status FOR EACH ROW "
                             "EXECUTE FUNCTION knt_test_refuse()");
        else
            conn->execNative("DROP TRIGGER IF EXISTS KNT_TEST_REFUSE; CREATE TRIGGER KNT_TEST_REFUSE BEFORE " + when
                             + " ON MK_ORD_STATUS BEGIN SELECT RAISE(ABORT, 'planted'); END");
        answerBox(2);
        s->Data_Save();
        const platform::ShownDialog& box = dialogs.shown().last();
        EXPECT_EQ(box.title, gsMsgSaveFailTitle());
        EXPECT_TRUE(box.text.startsWith(QString::fromUtf8(c.text))) << box.text;
        EXPECT_EQ(box.flags & platform::MB_ICON_MASK, c.standard ? platform::MB_EXCLAMATION : 0) << box.flags;
        EXPECT_EQ(rows("SELECT STYLE_NO FROM MK_ORD_STATUS"), QStringList({"KEEP"}));
        EXPECT_EQ(s->SSNav.SS->GetText(19, 1), "mine");
    }
}

TEST_F(StatusScreens, AnEditedPlanIsKeptUntilTheUserLetsItGo)
{
    auto* s = open<KNTI0115>("KNTI0115");
    choose(s);
    s->Data_Query();
    fpSpread& ss = *s->SSNav.SS;
    ss.SetText(28, 1, "7");
    ss.Change(28, 1);
    ss.noteUserEdit();
    dialogs.answerMessage(platform::ID_CANCEL, "저장하지 않은");
    s->Data_Insert();
    EXPECT_EQ(ss.GetText(28, 1), "7");
    EXPECT_EQ(s->mode, "조회");
    dialogs.answerMessage(platform::ID_NO, "저장하지 않은");
    s->Data_Insert();
    EXPECT_EQ(s->mode, "추가");
    EXPECT_EQ(ss.MaxRows(), 1);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// The drill-down gives the daily production log the row's conditions by name; the log shows
// their names and runs its query once as it comes to the front.
TEST_F(StatusScreens, TheDrillDownFillsTheDailyLog)
{
    auto* s = open<KNTQ0115>("KNTQ0115");
    choose(s);
    s->Data_Query();
    shell().grant("KNTQ0306", "1111");
    s->SSNav.SS->DblClick(10, 1);
    auto* log = static_cast<KNTQ0306*>(fnScreenInstance("KNTQ0306"));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->NOWDate->Text(), "2026/12/14");
    EXPECT_EQ(log->TxtCust_CODE->Text(), "0002");
    EXPECT_EQ(log->TXTBUY_CODE->Text(), "B1");
    EXPECT_EQ(log->txtCHIM_CNT->Text(), "28");
    EXPECT_EQ(log->TXTMACH_INCH->Text(), "30");
    EXPECT_EQ(log->TXTYARN_GUBUN->Text(), "CM30");
    EXPECT_EQ(log->CBOTG_CODE->Text(), "T1");
    EXPECT_EQ(log->CBOTG_NAME->Text(), "싱글저지") << "the written code chooses its fabric group";
    EXPECT_TRUE(log->Tag.isEmpty()) << "queried once, the Tag emptied";
    log->Unload();
}

TEST_F(StatusScreens, ThePrintRequestFollowsTheMachineType)
{
    auto* s = open<KNTQ0115>("KNTQ0115");
    ReportRequest request;
    QString error;
    const auto params = [&] {
        QStringList out;
        for (const auto& [position, value] : request.parameters) out << QString("%1=%2").arg(position).arg(value);
        return out.join(',');
    };
    ASSERT_TRUE(s->fnReportRequest(&request, &error)) << error.toStdString();
    EXPECT_EQ(request.reportId, "KNTQ0115_1");
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0115", request).toStdString(), "");
    EXPECT_EQ(params(), "1=2026/12/14,2=0002,3=,4=,5=0,6=0");
    choose(s, "28");
    ASSERT_TRUE(s->fnReportRequest(&request, &error));
    EXPECT_EQ(request.reportId, "KNTQ0115");
    EXPECT_EQ(app::fnReportRequestUndeclared("KNTQ0115", request).toStdString(), "");
    EXPECT_EQ(params(), "1=2026/12/14,2=0002,3=C1,4=,5=30,6=28,7=TESTER");
    ASSERT_EQ(request.formulas.size(), 2);
    EXPECT_EQ(request.formulas[0].first, "TODAY");
    EXPECT_NE(request.formulas[0].second.indexOf("2026년 12월 14일"), -1) << request.formulas[0].second.toStdString();
}

} // namespace
} // namespace productiontest
