// The production screens' writers with another workstation at the same rows: each screen reads,
// a second real connection changes or deletes what it shows, and the screen's save or delete is
// refused with the box, writing nothing, the other's change kept; read again, it goes through.
#include <functional>
#include <utility>

#include "app/messages.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "controls/grid/spread.h"
#include "production/calendar/KNTI0304.h"
#include "production/orders/KNTI0210.h"
#include "production/production_fixture.h"

namespace productiontest {
namespace {

const QString kStale = QStringLiteral("저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");

class SecondWorkstation : public ProductionTest {
public:
    SecondWorkstation() : ProductionTest(true) {}
    // The last box shown since the last look (after the question answered before it).
    QString lastBox()
    {
        const QStringList shown = boxes();
        return shown.isEmpty() ? QString() : shown.last();
    }
};

// One writer of a screen: what the user does after the screen read (the save or delete
// pressed, its question answered), what the other workstation wrote in between, the box that
// refuses, and the rows read back then.
struct Writer {
    const char* name;
    std::function<void()> prepare; // the stored rows before the screen reads
    std::function<void()> read;    // the screen reads
    const char* otherWrites;
    std::function<void()> write;   // the user's edit and the save or delete
    QString refusal;
    const char* stored;            // rows read back, ";" between rows
    QString done;                  // the box once the screen has read again
};

class CalendarTwoWorkstations : public SecondWorkstation {
public:
    void SetUp() override { s = open<KNTI0304>("KNTI0304"); }
    void storeYear()
    {
        ASSERT_TRUE(exec("DELETE FROM TPD16"));
        s->Datjakup_date->setText("2024");
        s->Data_Query();
        dialogs.answerMessage(platform::ID_OK, "저장하겠습니까");
        s->Data_Save();
        ASSERT_EQ(one("SELECT COUNT(*) FROM TPD16"), "366");
    }
    void tickAndSave()
    {
        s->SS->SetText(2, 1, "1");
        s->Row_chk();
        dialogs.answerMessage(platform::ID_OK, "저장하겠습니까");
        s->Data_Save();
    }
    void deleteYear()
    {
        dialogs.answerMessage(platform::ID_OK, "삭제하겠습니까");
        s->Data_del();
    }
    void run(bool instant);
    KNTI0304* s = nullptr;
};

// The year's count of rows, days off, and 2 and 3 January as stored.
const char* kYear = "SELECT CAST(COUNT(*) AS VARCHAR) + '|' + CAST(ISNULL(SUM(CAST(HUIL_GU AS INT)), 0) AS VARCHAR) + '|' "
                    "+ ISNULL(MAX(CASE WHEN JAKUP_DATE = '2024/01/02' THEN HUIL_GU END), '-') "
                    "+ ISNULL(MAX(CASE WHEN JAKUP_DATE = '2024/01/03' THEN HUIL_GU END), '-') FROM TPD16";

// The calendar's writers, each run with the other's change made before the save, or `instant`:
// held open and committed while the save waits for the rows' lock (a row another session inserts
// then is refused by its key, not by the compare, and is left out).
void CalendarTwoWorkstations::run(bool instant)
{
    const QString kSaved = "자료저장|자료저장이 완료되었습니다.";
    const auto reread = [&] { s->Data_Query(); };
    const std::vector<Writer> writers = {
        {"save, a day changed there", [&] { storeYear(); }, reread,
         "UPDATE TPD16 SET HUIL_GU = '1', INS_SCODE = 'S1001' WHERE JAKUP_DATE = '2024/01/03'", [&] { tickAndSave(); }, kStale,
         "366|53|01", kSaved},
        {"save, the year deleted there", [&] { storeYear(); }, reread, "DELETE FROM TPD16", [&] { tickAndSave(); }, kStale,
         "0|0|--", kSaved},
        {"save of a year not stored when read, stored there", [&] { ASSERT_TRUE(exec("DELETE FROM TPD16")); }, reread,
         "INSERT INTO TPD16 (JAKUP_DATE, HUIL_GU, INS_SCODE) VALUES ('2024/01/03', '1', 'S1001')", [&] { tickAndSave(); }, kStale,
         "1|1|-1", kSaved},
        {"delete, a day changed there", [&] { storeYear(); }, reread,
         "UPDATE TPD16 SET HUIL_GU = '1', INS_SCODE = 'S1001' WHERE JAKUP_DATE = '2024/01/03'", [&] { deleteYear(); }, QStringLiteral("삭제에러|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오."),
         "366|54|11", "자료삭제|자료삭제가 완료되었습니다."},
    };
    for (const Writer& w : writers) {
        const QString theirs = QString::fromLatin1(w.otherWrites);
        if (instant && theirs.startsWith(QLatin1String("INSERT"))) continue;
        SCOPED_TRACE(std::string(w.name) + (instant ? ", in the instant of the save" : ""));
        w.prepare();
        w.read();
        boxes();
        if (instant) {
            ASSERT_TRUE(shell().execElsewhereDuring({theirs}, [&] { w.write(); }));
        } else {
            ASSERT_TRUE(shell().execElsewhere(theirs));
            w.write();
        }
        EXPECT_EQ(lastBox(), w.refusal);
        EXPECT_EQ(rows(QString::fromLatin1(kYear)).join(';'), QString::fromLatin1(w.stored));
        // Read again, the user's save or delete goes over the other's change.
        w.read();
        w.write();
        EXPECT_EQ(lastBox(), w.done);
    }
}

TEST_F(CalendarTwoWorkstations, ASaveOrDeleteOverAnotherWorkstationsYearIsRefusedAndKeepsIt) { run(false); }

TEST_F(CalendarTwoWorkstations, AChangeCommittedInTheInstantOfTheSaveIsRefused) { run(true); }

class OrdersTwoWorkstations : public SecondWorkstation {
public:
    void SetUp() override
    {
        for (const char* sql : {
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', N'김편직', '0', '3011')",
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', N'한빛', 'Y', 'Y')",
                 "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, IS_OVER) VALUES ('2612000001', '0101', 'ST-1', 'N')",
                 "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME, TG_CODE) VALUES ('2612000001', '0101', 1, 'JERSEY', '01')",
                 "INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES ('2612000001', '0101', 1, 1, 'BLACK')",
                 "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE) VALUES ('2612000001', '0101', 1, 1, 'Y1')",
                 "INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, BRAND, YARN_KG) "
                 "VALUES ('B1', '01', 'A1', '0101', '2612000001', 1, 'Y1', 'L-1', 'BR', 20)"})
            ASSERT_TRUE(exec(sql)) << sql;
        s = open<KNTI0210>("KNTI0210");
    }
    // The day line of K001 as another writer left it, at a fixed time.
    void dayLine()
    {
        ASSERT_TRUE(exec("DELETE FROM MK_DAY_ORDER"));
        ASSERT_TRUE(exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                         "SMP_NO, BODY_GUBUN, TGT_RPM, RPM, CHG_RATE, UNITCOUNT, ROLL_KG, WORK_TIME, LOT_NO, WORK_ID, INS_DATE) "
                         "VALUES ('2026/12/14', '0001', 'D', 1, '0101', '2612000001', 1, 1, '', '', 25, 24.5, 90, 1000, 22.4, 660, "
                         "'L-1', 'W1', '2026-12-14 08:00:00')"));
    }
    int dayRow()
    {
        for (int r = 1; r <= s->SS->MaxRows(); ++r)
            if (s->SS->GetText(4, r) == "K001" && s->SS->GetText(13, r) == QString::fromUtf8("주")) return r;
        return 0;
    }
    void readLine()
    {
        s->Data_Query();
        ASSERT_GT(dayRow(), 0);
        s->SS->Click(4, dayRow());
        ASSERT_EQ(s->TXTSERL->Text(), "1");
    }
    KNTI0210* s = nullptr;
};

const char* kLine = "SELECT MACH_CODE + '|' + CAST(RPM AS VARCHAR) FROM MK_DAY_ORDER";

TEST_F(OrdersTwoWorkstations, ADeleteOverAnotherWorkstationsSaveOfTheLineIsRefusedAndKeepsIt)
{
    const QString kStaleLine = kStale + QString::fromUtf8("\n(2026/12/14 0001 주간-1)");
    const char* kSavedThere = "UPDATE MK_DAY_ORDER SET RPM = 26, UP_SCODE = 'S1001', UP_DATE = '2026-12-14 09:00:00'";
    // The panels' delete refuses the stale line before its question; only the delete that goes
    // ahead asks.
    bool refusedFirst = true;
    const auto panelDelete = [&] {
        if (!std::exchange(refusedFirst, false)) dialogs.answerMessage(platform::ID_OK, gsMsg(1));
        s->Data_del();
    };
    const auto tickedDelete = [&] {
        s->SS->Click(20, dayRow());
        dialogs.answerMessage(platform::ID_YES, gsMsg(1));
        s->BTNDELETE_ALL->Click();
    };
    const std::vector<Writer> writers = {
        {"the panels' delete, the line saved there", [&] { dayLine(); }, [&] { readLine(); }, kSavedThere, panelDelete,
         kStaleLine, "0001|26", "자료삭제|" + gsMsg(2)},
        {"the ticked delete, the line saved there", [&] { dayLine(); }, [&] { readLine(); }, kSavedThere, tickedDelete,
         kStaleLine, "0001|26", "삭제완료|" + gsMsg(2)},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        w.prepare();
        w.read();
        ASSERT_TRUE(shell().execElsewhere(QString::fromLatin1(w.otherWrites)));
        boxes();
        w.write();
        EXPECT_EQ(lastBox(), w.refusal);
        EXPECT_EQ(rows(QString::fromLatin1(kLine)).join(';'), QString::fromLatin1(w.stored));
        w.read();
        w.write();
        EXPECT_EQ(lastBox(), w.done);
        EXPECT_EQ(rows(QString::fromLatin1(kLine)).join(';'), QString());
    }
}

// Guarded before: a line another workstation deleted is not deleted again, nor one it saved
// written over by the panels' save, which refuses with the box the delete gives.
TEST_F(OrdersTwoWorkstations, AWriteOverAnotherWorkstationsLineIsRefused)
{
    dayLine();
    readLine();
    ASSERT_TRUE(shell().execElsewhere("DELETE FROM MK_DAY_ORDER"));
    dialogs.answerMessage(platform::ID_OK, gsMsg(1));
    s->Data_del();
    EXPECT_TRUE(lastBox().contains(QString::fromUtf8("이미 삭제되었습니다"))) << lastBox();

    const QString kStaleLine = kStale + QString::fromUtf8("\n(2026/12/14 0001 주간-1)");
    const struct {
        const char* name;
        const char* otherWrites;
        const char* stored;
    } saves[] = {
        {"the line saved there", "UPDATE MK_DAY_ORDER SET RPM = 26, UP_DATE = '2026-12-14 09:00:00'", "0001|26"},
    };
    for (const auto& c : saves) {
        SCOPED_TRACE(c.name);
        dayLine();
        readLine();
        ASSERT_TRUE(shell().execElsewhere(QString::fromLatin1(c.otherWrites)));
        boxes();
        s->panel[0].RPM->setText("27.0");
        dialogs.answerMessage(platform::ID_OK, gsMsg(14));
        s->panel[0].BTNSAVE->Click();
        EXPECT_EQ(lastBox(), kStaleLine);
        EXPECT_EQ(rows(QString::fromLatin1(kLine)).join(';'), QString::fromLatin1(c.stored));
    }
}

} // namespace
} // namespace productiontest
