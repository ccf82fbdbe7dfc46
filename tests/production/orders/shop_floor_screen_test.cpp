// KNTI0303, the shop floor's corrections: the lines of a date and department, edits marking their
// line, the targets following the settings, a header sort carrying the marks, the worker and
// state look-ups, and the save of the marked lines only (a typed name looked up, a line deleted
// meanwhile refused).
#include <functional>

#include <QApplication>

#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/spread.h"
#include "controls/keycodes.h"
#include "controls/labels.h"
#include "controls/twips.h"
#include "twips_places.h"
#include "production/orders/KNTI0303.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

class ShopFloorScreen : public ProductionTest {
protected:
    void SetUp() override
    {
        const QStringList fixture = {
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', N'김편직', '0', '3011')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W2', N'박편직', '0', '3012')",
            "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W5', N'김편직A', '0', '3012')",
            "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '23', '01', N'정비')",
            "INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES ('30', '23', '02', N'정지')",
        };
        for (const QString& sql : fixture) ASSERT_TRUE(exec(sql)) << sql.toStdString();
        for (const char* m : {"0001", "0002"})
            for (const char* shift : {"D", "N"})
                ASSERT_TRUE(exec(QString("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, "
                                         "WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, CHIM_SU, TGT_RPM, RPM, CHG_RATE, UNITCOUNT, ROLL_KG, "
                                         "WORK_TIME, THIS_COUNT, ROLL_CNT, ORDER_KG, LOT_NO, WORK_ID, MACH_STATUS, INS_DATE) VALUES "
                                         "('2026/12/14', '%1', '%2', 1, '0101', '2612000001', 1, 1, '', '', 24, 25, 24.5, 90, 1000, "
                                         "22.4, 660, 14850, 14.85, 332.64, 'L-1', 'W1', '01', GETDATE())")
                                     .arg(m, shift)));
        s = open<KNTI0303>("KNTI0303");
        ASSERT_NE(s, nullptr);
        s->Data_Query();
    }
    // An edit as the user makes it in a cell.
    void edit(int col, int row, const QString& text)
    {
        s->SS->SetText(col, row, text);
        s->SS->noteUserEdit();
        s->SS->Change(col, row);
    }
    QString marks()
    {
        QString out;
        for (int r = 1; r <= s->SS->MaxRows(); ++r) out += s->SS->GetText(0, r).isEmpty() ? "-" : s->SS->GetText(0, r);
        return out;
    }
    KNTI0303* s = nullptr;
    using C = KNTI0303;
};

TEST_F(ShopFloorScreen, EditsMarkRecomputeAndSaveTheMarkedLinesOnly)
{
    ASSERT_EQ(s->SS->MaxRows(), 4);
    EXPECT_EQ(s->SS->GetText(C::cMach, 1), "K001");
    EXPECT_EQ(marks(), "----");
    // The worked example: 660 minutes, 25.0, 85 %, 1100 a roll, 20.00 kg.
    edit(C::cChgRate, 2, "85");
    edit(C::cUnitCount, 2, "1100");
    edit(C::cRollKg, 2, "20.00");
    s->sbOrderRow_Recalc(2);
    EXPECT_EQ(s->SS->GetText(C::cThisCount, 2), "14025");
    EXPECT_EQ(s->SS->GetText(C::cRollCnt, 2), "12.75");
    EXPECT_EQ(s->SS->GetText(C::cOrderKg, 2), "255.00");
    // An efficiency of 0 changes nothing; running RPM marks and recomputes nothing.
    s->SS->SetText(C::cChgRate, 3, "0");
    s->sbOrderRow_Recalc(3);
    EXPECT_EQ(s->SS->GetText(C::cThisCount, 3), "14850");
    edit(C::cNote, 4, "O'Brien");
    edit(C::cStatusName, 4, {});
    EXPECT_EQ(marks(), "-U-U");

    // The first header click sorts descending (the day lines first), the lines with their marks.
    s->SS->Click(C::cShiftName, 0);
    EXPECT_EQ(marks(), "--UU");
    EXPECT_EQ(s->SS->GetText(C::cMach, 4) + s->SS->GetText(C::cNote, 4), "K002O'Brien");

    s->Data_Save();
    EXPECT_EQ(boxes(), QStringList({gsMsgSavedTitle() + "|" + gsMsgSaved()}));
    EXPECT_EQ(rows("SELECT MACH_CODE, DAY_GUBUN, THIS_COUNT, ROLL_CNT, ORDER_KG, CHG_RATE, NOTE, ISNULL(MACH_STATUS, 'NULL') FROM MK_DAY_ORDER "
                   "ORDER BY MACH_CODE, DAY_GUBUN"),
              QStringList({"0001|D|14850|14.85|332.64|90||01", "0001|N|14025|12.75|255|85||01", "0002|D|14850|14.85|332.64|90||01",
                           "0002|N|14850|14.85|332.64|90|O'Brien|NULL"}));
    EXPECT_EQ(marks(), "----") << "listed again";
    EXPECT_FALSE(s->fnHasUnsavedInput());
}

TEST_F(ShopFloorScreen, EnterOnTheLastLineRecomputesBeforeMovingOn)
{
    // A cut weight typed on the last line and Enter: the targets follow it, then the next column's top.
    ASSERT_EQ(s->SS->MaxRows(), 4);
    edit(C::cRollKg, 4, "20.00");
    s->SS->SetActiveCell(C::cRollKg, 4);
    int key = vbKeyReturn;
    s->SS->KeyUp(key, 0);
    EXPECT_EQ(s->SS->GetText(C::cOrderKg, 4), "297.00");
    EXPECT_EQ(s->SS->ActiveCol(), C::cRollKg + 1);
    EXPECT_EQ(s->SS->ActiveRow(), 1);
}

TEST_F(ShopFloorScreen, WorkerAndStateLookups)
{
    // A name typed over drops its code; the save looks the name up.
    edit(C::cWorkName, 1, QString::fromUtf8("박편직"));
    EXPECT_TRUE(s->SS->GetText(C::cWorkId, 1).isEmpty());
    // One match fills both cells without a finder.
    edit(C::cStatusName, 2, QString::fromUtf8("정지"));
    s->sbMachStatusFind(2);
    EXPECT_EQ(s->SS->GetText(C::cStatus, 2) + "|" + s->SS->GetText(C::cStatusName, 2), QString::fromUtf8("02|정지"));
    // A finder closed without a choice leaves the line as it was, unmarked.
    dialogs.answerFinder(std::nullopt, QString::fromUtf8("작업자 검색"));
    s->sbWorkerFind(3);
    EXPECT_EQ(s->SS->GetText(C::cWorkId, 3) + "|" + s->SS->GetText(C::cWorkName, 3), QString::fromUtf8("W1|김편직"));
    EXPECT_EQ(marks(), "UU--");
    // A name that names nobody refuses the save, naming row and column.
    edit(C::cWorkName, 4, QString::fromUtf8("없는사람"));
    s->Data_Save();
    const QStringList refused = boxes();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QString::fromUtf8("4행")) && refused[0].contains(QString::fromUtf8("작업자"))) << refused[0];
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER WHERE WORK_ID <> 'W1' OR MACH_STATUS <> '01'"), "0");
    // A part of two names is asked in the finder.
    edit(C::cWorkName, 4, QString::fromUtf8("김편"));
    dialogs.answerFinderByCode("W1", QString::fromUtf8("작업자 검색"));
    s->Data_Save();
    EXPECT_EQ(rows("SELECT WORK_ID, MACH_STATUS FROM MK_DAY_ORDER ORDER BY MACH_CODE, DAY_GUBUN"),
              QStringList({"W2|01", "W1|02", "W1|01", "W1|01"}));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// Two workers share the beginning "김편직": only a whole name stands for a worker at the save; a
// part of a name is asked in the finder, and a finder closed without a choice stores nothing.
TEST_F(ShopFloorScreen, AWorkerNameNotTypedWholeIsAskedAtTheSave)
{
    struct Case {
        const char* typed;
        const char* pick;  // the finder's choice by code; "" closed; nullptr no finder expected
        const char* stored; // the line's WORK_ID afterwards
        int finderRows;
    } cases[] = {
        {"김편직A", nullptr, "W5", 0},
        {" 박편직 ", nullptr, "W2", 0},
        {"김편직", nullptr, "W1", 0},
        {"김편", "W5", "W5", 2},
        {"편직", "W2", "W2", 3},
        {"김편", "", "W1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(exec("UPDATE MK_DAY_ORDER SET WORK_ID = 'W1'"));
        s->Data_Query();
        const int before = int(dialogs.shown().size());
        edit(C::cWorkName, 2, QString::fromUtf8(c.typed));
        if (c.pick && *c.pick) dialogs.answerFinderByCode(c.pick, QString::fromUtf8("작업자 검색"));
        if (c.pick && !*c.pick) dialogs.answerFinder(std::nullopt, QString::fromUtf8("작업자 검색"));
        s->Data_Save();
        const QStringList shown = boxes();
        ASSERT_EQ(shown.size(), 1);
        if (c.pick && !*c.pick)
            EXPECT_TRUE(shown[0].contains(QString::fromUtf8("2행")) && shown[0].contains(QString::fromUtf8("작업자"))) << shown[0];
        else EXPECT_EQ(shown[0], gsMsgSavedTitle() + "|" + gsMsgSaved());
        EXPECT_EQ(one("SELECT WORK_ID FROM MK_DAY_ORDER WHERE MACH_CODE = '0001' AND DAY_GUBUN = 'N'"), c.stored);
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER WHERE WORK_ID <> 'W1' AND NOT (MACH_CODE = '0001' AND DAY_GUBUN = 'N')"), "0");
        QList<platform::ShownDialog> asked;
        for (int k = before; k < dialogs.shown().size(); ++k)
            if (dialogs.shown()[k].kind == platform::DialogKind::Finder) asked << dialogs.shown()[k];
        ASSERT_EQ(asked.size(), c.pick ? 1 : 0);
        if (c.pick) {
            EXPECT_EQ(int(asked[0].rows.size()), c.finderRows);
        }
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
    }
}

TEST_F(ShopFloorScreen, ALineDeletedMeanwhileIsRefused)
{
    edit(C::cNote, 1, "A");
    edit(C::cNote, 3, "B");
    ASSERT_TRUE(exec("DELETE FROM MK_DAY_ORDER WHERE MACH_CODE = '0002' AND DAY_GUBUN = 'D'"));
    s->Data_Save();
    const QStringList refused = boxes();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains("3") && refused[0].contains("0002")) << refused[0];
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER WHERE NOTE IS NOT NULL AND NOTE <> ''"), "0") << "nothing written";
    EXPECT_EQ(marks(), "U-U-") << "the edits stay";
    // No lot on a marked line asks first; No writes nothing.
    s->SS->SetText(C::cLot, 1, {});
    dialogs.answerMessage(platform::ID_NO, QString::fromUtf8("LOT NO"));
    s->Data_Save();
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

// A save that fails once its transaction runs (a statement the database refuses, a line deleted
// meanwhile) rolls back and says so in a plain box under "오류발생", no warning icon: that box
// is the failed write's, the warning one the refusal of a check before anything was written.
TEST_F(ShopFloorScreen, AFailedSaveIsToldInAPlainBox)
{
    struct Case {
        const char* what;
        int row; // the line edited; the earlier case's edit stays marked
        std::function<void()> plant;
        const char* marks;
    };
    const std::vector<Case> cases = {
        {"a line deleted meanwhile", 3, [this] { ASSERT_TRUE(exec("DELETE FROM MK_DAY_ORDER WHERE MACH_CODE = '0002' AND DAY_GUBUN = 'D'")); },
         "--U-"},
        {"a statement refused", 1, [this] {
             auto c = gobjConnHolder->Connection();
             if (c->isServer())
                 c->execNative("CREATE FUNCTION knt_test_refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                               "RAISE EXCEPTION 'planted'; END $$; "
                               "CREATE TRIGGER knt_test_refuse BEFORE UPDATE ON mk_day_order FOR EACH ROW "
                               "EXECUTE FUNCTION knt_test_refuse()");
             else
                 c->execNative("CREATE TRIGGER KNT_TEST_REFUSE BEFORE UPDATE ON MK_DAY_ORDER BEGIN SELECT RAISE(ABORT, 'planted'); END");
         }, "U-U-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edit(C::cNote, c.row, "B");
        c.plant();
        const int before = int(dialogs.shown().size());
        s->Data_Save();
        ASSERT_EQ(int(dialogs.shown().size()), before + 1);
        const platform::ShownDialog& box = dialogs.shown().last();
        EXPECT_EQ(box.title, "오류발생");
        EXPECT_TRUE(box.text.startsWith(gsMsgNotSaved())) << box.text;
        EXPECT_EQ(box.flags & platform::MB_ICON_MASK, 0) << box.flags;
        EXPECT_EQ(marks(), c.marks) << "the edits stay";
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DAY_ORDER WHERE NOTE = 'B'"), "0") << "nothing written";
}

// The query shows the wait panel, painted while the procedure runs, under the hourglass; both are
// gone afterwards.
TEST_F(ShopFloorScreen, TheWaitPanelShowsWhileTheQueryRuns)
{
    PanelWatch watch(s->xPanel3);
    s->Data_Query();
    EXPECT_EQ(watch.seen(), "painted yes, under the hourglass yes, after: hidden yes, hourglass no");
}

// A line without a lot and with an efficiency of 150: the refusal alone, before the lot question,
// and nothing written.
TEST_F(ShopFloorScreen, ARefusedLineIsToldBeforeTheLotQuestion)
{
    const QString before = rows("SELECT * FROM MK_DAY_ORDER ORDER BY MACH_CODE, DAY_GUBUN").join('\n');
    edit(C::cLot, 1, "");
    edit(C::cChgRate, 1, "150");
    boxes();
    s->Data_Save();
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1) << shown.join('\n');
    EXPECT_TRUE(shown[0].contains(QString::fromUtf8("1행 가동율: 150는 맞는 숫자가 아닙니다."))) << shown[0];
    EXPECT_EQ(rows("SELECT * FROM MK_DAY_ORDER ORDER BY MACH_CODE, DAY_GUBUN").join('\n'), before);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems();
}

TEST_F(ShopFloorScreen, AnEmptyDateListsOneBlankRow)
{
    s->NOWDate->setText("2026/12/15");
    s->Data_Query();
    EXPECT_EQ(s->SS->MaxRows(), 1);
    EXPECT_TRUE(s->fnGridEmpty());
    // A setting emptied on a line is refused naming row and column.
    s->NOWDate->setText("2026/12/14");
    s->Data_Query();
    edit(C::cUnitCount, 2, {});
    s->Data_Save();
    const QStringList refused = boxes();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QString::fromUtf8("2행 카운트"))) << refused[0];
}

// The two panels stand 45 twips in from the left and are 90 narrower than the screen; the grid
// panel ends 90 twips above the screen's bottom, and the grid is 180 twips narrower and 360 shorter
// than its panel, as the old screen laid them out at every size.
TEST_F(ShopFloorScreen, PanelsAndGridStandWhereTheOldScreenPutThem)
{
    twipsplaces::shown(s);
    for (const QSize size : {QSize(1180, 640), QSize(900, 500)}) {
        s->parentWidget()->resize(size);
        QApplication::processEvents();
        const QWidget* top = s->findChild<QWidget*>(QStringLiteral("xPanel1"));
        const QWidget* panel = s->findChild<QWidget*>(QStringLiteral("xPanel2"));
        ASSERT_NE(top, nullptr);
        ASSERT_NE(panel, nullptr);
        const QString place = QStringLiteral("%1 %2 %3 %4 | %5 %6")
                                  .arg(controls::twipsLeft(top))
                                  .arg(twipsplaces::narrower(s, top))
                                  .arg(controls::twipsLeft(panel))
                                  .arg(twipsplaces::below(s, panel))
                                  .arg(twipsplaces::narrower(panel, s->SS))
                                  .arg(twipsplaces::shorter(panel, s->SS));
        EXPECT_EQ(place, "45 90 45 90 | 180 360") << s->width() << "x" << s->height();
    }
}

} // namespace
} // namespace productiontest
