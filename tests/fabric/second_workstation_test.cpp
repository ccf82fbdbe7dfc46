// The fabric screens' writers with another workstation at the same rows: each screen reads, a
// second real connection changes, deletes or adds a row the writer would take, and the write is
// refused with the box, the other's change kept; read again, it goes through.
#include <gtest/gtest.h>

#include <memory>

#include "app/globals.h"
#include "app/screen_registry.h"
#include "app/shell_harness.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "db/db_session.h"
#include "fabric/inspections/KNTI0510.h"
#include "gridtools/grid_test_support.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"

namespace {

const QString kStaleRefusal = QStringLiteral("저장실패|다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.");

class SecondWorkstationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::set(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
        shell = std::make_unique<ShellHarness>("TESTER", QString(), true);
        dialogs.setAnswerOkBoxes(true);
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', N'가나상사', 'Y', 'Y')",
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('E01', N'김검단', '0', '2051'), "
                 "('E02', N'박검단', '0', '2051')",
                 "INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME) VALUES ('01', N'1검단실')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'P000000001', 'ST-1', 'N')",
                 "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO) "
                 "VALUES ('2026/06/14', 'M01', 'D', 1, '0101', 'P000000001', 1, 1)",
                 "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, CUT_CNT, WEIGHT, BAD_KG, "
                 "CHK_STATUS, CHULHA_STATUS) VALUES ('2026/06/14', 'M01', 1, 'D', 'M01260614D01', 'L1', 0, 20, 0, 'N', 'N'), "
                 "('2026/06/14', 'M01', 1, 'D', 'M01260614D02', 'L1', 0, 21, 0, 'N', 'N'), "
                 "('2026/06/14', 'M01', 1, 'D', 'M01260614D03', 'L1', 0, 22, 0, 'N', 'N')"})
            ASSERT_TRUE(shell->exec(QString::fromUtf8(sql))) << sql;
        shell->grant("KNTI0510");
    }
    void TearDown() override
    {
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        shell.reset();
        platform::Clock::reset();
    }
    QStringList rows(const QString& sql)
    {
        db::DbSession s(shell->openWorkstation());
        EXPECT_TRUE(s.OpenResult(sql)) << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            QStringList fields;
            for (int i = 0; i < s.FieldCount(); ++i) fields << s.GData(i);
            out << fields.join('|');
        }
        return out;
    }
    // The message boxes shown since the last call, as "title|text".
    QStringList messages()
    {
        QStringList out;
        for (int i = seen; i < dialogs.shown().size(); ++i)
            if (dialogs.shown()[i].kind == platform::DialogKind::MessageBox)
                out << dialogs.shown()[i].title + "|" + dialogs.shown()[i].text;
        seen = dialogs.shown().size();
        return out;
    }
    void runInspectionDelete(bool instant);
    platform::ScopedScriptedDialogs dialogs; // outlives the shell, whose screens close last
    std::unique_ptr<ShellHarness> shell;
    int seen = 0;
};

// One writer: what the other workstation writes between the read and the write, and the rows
// read back after the refusal.
struct Writer {
    const char* name;
    const char* roll;
    const char* otherWrites;
    const char* stored; // "|" between fields, ";" between rows
};

const char* kInspections = "SELECT ROLL_NUM, CHECKER FROM MK_CHECK WHERE CHECK_DATE = '2026/06/15' ORDER BY ROLL_NUM";

// The inspection delete's writers, each with the other's change made before the delete, or
// `instant`: held open and committed while the delete waits for the roll's lock (a roll another
// session inspects then is not yet stored for the delete to wait on, and is left out).
void SecondWorkstationTest::runInspectionDelete(bool instant)
{
    const std::vector<Writer> writers = {
        {"inspection delete, the inspection changed", "M01260614D01",
         "UPDATE MK_CHECK SET CHECKER = 'E02' WHERE ROLL_NUM = 'M01260614D01'", "M01260614D01|E02;M01260614D03|E01"},
        {"inspection delete, the roll inspected after the read", "M01260614D02",
         "INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, IPT_CODE, "
         "INS_DATE, INS_SCODE) VALUES ('M01260614D02', '2026/06/15', '2026/06/14', 'M01', 1, 'D', 'L1', 'E02', '01', GETDATE(), 'S1001')",
         "M01260614D01|E01;M01260614D02|E02;M01260614D03|E01"},
        {"inspection delete, the inspection deleted", "M01260614D01", "DELETE FROM MK_CHECK WHERE ROLL_NUM = 'M01260614D01'",
         "M01260614D03|E01"},
    };
    for (const Writer& w : writers) {
        const QString theirs = QString::fromUtf8(w.otherWrites);
        if (instant && theirs.startsWith(QLatin1String("INSERT"))) continue;
        SCOPED_TRACE(std::string(w.name) + (instant ? ", in the instant of the delete" : ""));
        ASSERT_TRUE(shell->exec("DELETE FROM MK_CHECK"));
        ASSERT_TRUE(shell->exec("INSERT INTO MK_CHECK (ROLL_NUM, CHECK_DATE, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, CHECKER, "
                                "IPT_CODE, INS_DATE, INS_SCODE) VALUES "
                                "('M01260614D01', '2026/06/15', '2026/06/14', 'M01', 1, 'D', 'L1', 'E01', '01', GETDATE(), 'TESTER'), "
                                "('M01260614D03', '2026/06/15', '2026/06/14', 'M01', 1, 'D', 'L1', 'E01', '01', GETDATE(), 'TESTER')"));
        auto* s = static_cast<KNTI0510*>(fnScreenLoad("KNTI0510"));
        ASSERT_NE(s, nullptr);
        s->SetFocus();
        s->Check1->setValue(1);
        s->Data_Query();
        s->TxtRollnum->setText(QString::fromLatin1(w.roll));
        messages();
        answerBox(dialogs, 3); // the delete asked
        if (instant) {
            ASSERT_TRUE(shell->execElsewhereDuring({theirs}, [&] { s->Data_del(); }));
        } else {
            ASSERT_TRUE(shell->execElsewhere(theirs));
            s->Data_del();
        }
        EXPECT_EQ(messages(), QStringList{kStaleRefusal});
        EXPECT_EQ(rows(kInspections).join(';'), QString::fromLatin1(w.stored));

        // Read again, the delete goes through (the roll's inspection, when there is one, gone).
        s->TxtRollnum->setText({});
        answerBox(dialogs, 3); // queried again
        s->Data_Query();
        s->TxtRollnum->setText(QString::fromLatin1(w.roll));
        answerBox(dialogs, 3);
        answerBox(dialogs, 1);
        answerBox(dialogs, 3);
        answerBox(dialogs, 1);
        s->Data_del();
        EXPECT_FALSE(messages().contains(kStaleRefusal));
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM MK_CHECK WHERE ROLL_NUM = '%1'").arg(QString::fromLatin1(w.roll))),
                  QStringList{"0"});
        s->Unload();
    }
}

TEST_F(SecondWorkstationTest, AnInspectionDeleteOverAnotherWorkstationsChangeIsRefusedAndKeepsIt) { runInspectionDelete(false); }

TEST_F(SecondWorkstationTest, AChangeCommittedInTheInstantOfTheDeleteIsRefused) { runInspectionDelete(true); }

} // namespace
