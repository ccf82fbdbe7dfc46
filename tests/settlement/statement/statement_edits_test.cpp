// The row edits of the statement: the billing row's VAT and note, the yarn row's note, the
// over-billing question in exact decimals, a concurrent delete, the hand VAT over a rerun and the
// on-screen recomputation.
#include "settlement/statement/statement_fixture.h"

#include "app/shell/function_keys.h"
#include "app/shell/main_window.h"
#include "settlement/statement/statement_writes.h"
#include "db/test_database.h"

namespace {

using namespace settlementtest;

class StatementEdits : public StatementTest {
public:
    void SetUp() override
    {
        StatementTest::SetUp();
        for (const char* sql : {
                 "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY) VALUES ('2402000001', '0001', 1, 1, 1000.00)",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y1', 'COTTON 30/1')",
                 "INSERT INTO MK_MONTH_YARN (YYYYMM, COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG) VALUES ('2024/02', '0001', '2402000001', 'Y1', 5)",
                 // the style stays in the month whatever becomes of its ledger rows
                 "INSERT INTO MK_MONTH_SAMPLE (YYYYMM, COM_CODE, PO_NO, SAMPLE_KG) VALUES ('2024/02', '0001', '2402000001', 1.5)",
             })
            ASSERT_TRUE(exec(sql)) << sql;
        billing("2024/01", "2402000001", 1, 1, "650.00", "55250000");
        billing("2024/02", "2402000001", 1, 1, "350.00", "29750000", "2975000");
        choose("2024/02");
        s->TXTPO_NO->setText("2402000001");
        s->Data_Query();
        ASSERT_EQ(s->SS->MaxRows(), 2);
        messages();
    }
    // A cell of the billing grid's first row typed as the user types it.
    void type(int col, const QString& text)
    {
        s->SS->SetText(col, 1, text);
        s->SS->noteUserEdit();
        s->SS->Change(col, 1);
    }
    QString stored() { return one("SELECT ASK_TAX, COALESCE(NOTE, ''), HAND_TAX FROM MK_MONTH_ASK WHERE YYYYMM = '2024/02'"); }
};

TEST_F(StatementEdits, OverBillingIsComparedExactly)
{
    struct Case {
        const char *before, *now, *ordered;
        bool past;
    };
    const Case cases[] = {
        {"650.00", "350.00", "1000.00", false}, {"650.00", "350.01", "1000.00", true},
        {"0.10", "0.20", "0.30", false},        {"", "0.01", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settlement::fnBilledPastOrder(c.before, c.now, c.ordered), c.past) << c.before << "+" << c.now << " of " << c.ordered;

    // 650.00 + 350.00 of 1,000.00: saved without a question
    s->SS->SetText(KNTI0701::kSsTax, 1, "2,974,999.6");
    s->SS->SetText(KNTI0701::kSsNote, 1, "O'Neil");
    s->sbBillingSave(1);
    EXPECT_EQ(messages(), QStringList({"저장완료|" + gsMsgSaved()}));
    EXPECT_EQ(stored(), "2975000|O'Neil|N") << "rounded once to whole dong: the stored VAT, no hand mark";

    // 350.01 asks; No writes nothing
    s->SS->SetText(KNTI0701::kSsBilled, 1, "350.01");
    s->SS->SetText(KNTI0701::kSsTax, 1, "3000000");
    dialogs.answerMessage(platform::ID_NO);
    s->sbBillingSave(1);
    EXPECT_EQ(messages(), QStringList({"청구량 초과|오더량보다 청구량이 더 큽니다. 확정하시겠습니까?"}));
    EXPECT_EQ(stored(), "2975000|O'Neil|N");
    dialogs.answerMessage(platform::ID_YES);
    s->sbBillingSave(1);
    EXPECT_EQ(stored(), "3000000|O'Neil|Y") << "a typed VAT carries the hand mark";
    EXPECT_EQ(one("SELECT ASK_KG FROM MK_MONTH_ASK WHERE YYYYMM = '2024/02'"), "350") << "the billed quantity is not saved";

    // the total row's button and a bad VAT
    messages();
    s->sbBillingSave(2);
    EXPECT_TRUE(messages().isEmpty());
    // a VAT that is no number, or a note too long, writes nothing
    db::DbSession db(gobjConnHolder->Connection());
    QString error;
    const settlement::BillingRowKey key{"2024/02", "0001", "2402000001", 1, 1};
    EXPECT_FALSE(settlement::fnSaveBillingRow(db, key, "20,5", "O'Neil", "3000000", "O'Neil", "TESTER", &error));
    EXPECT_FALSE(settlement::fnSaveBillingRow(db, key, "1", QString(101, 'x'), "3000000", "O'Neil", "TESTER", &error));
    EXPECT_EQ(stored(), "3000000|O'Neil|Y");
    EXPECT_TRUE(settlement::fnSaveBillingRow(db, key, "3000000", "", "3000000", "O'Neil", "TESTER", &error)) << error.toStdString();
    EXPECT_EQ(stored(), "3000000||Y") << "the hand mark stays with the typed VAT";
}

TEST_F(StatementEdits, ARowChangedOrDeletedMeanwhileWritesNothing)
{
    s->SS->SetText(KNTI0701::kSsNote, 1, "late");
    ASSERT_TRUE(exec("UPDATE MK_MONTH_ASK SET NOTE = 'other' WHERE YYYYMM = '2024/02'"));
    s->sbBillingSave(1);
    EXPECT_EQ(messages().value(0).section('|', 0, 0), "저장실패");
    EXPECT_EQ(stored(), "2975000|other|N");

    ASSERT_TRUE(exec("DELETE FROM MK_MONTH_ASK WHERE YYYYMM = '2024/02'"));
    s->sbBillingSave(1);
    EXPECT_EQ(messages().value(0).section('|', 0, 0), "저장실패");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_MONTH_ASK WHERE YYYYMM = '2024/02'"), "0");

    // the yarn note likewise, and one saved as typed
    s->SS1->SetText(KNTI0701::kYNote, 1, "it's short");
    s->sbYarnSave(1);
    EXPECT_EQ(messages(), QStringList({"저장완료|저장을 완료 하였습니다. "}));
    EXPECT_EQ(one("SELECT NOTE FROM MK_MONTH_YARN"), "it's short");
    ASSERT_TRUE(exec("DELETE FROM MK_MONTH_YARN"));
    s->SS1->SetText(KNTI0701::kYNote, 1, "gone");
    s->sbYarnSave(1);
    EXPECT_TRUE(messages().value(0).startsWith("저장실패|저장중 에러가 발생하였습니다. 저장되지 않았습니다. "));
}

TEST_F(StatementEdits, TheEditsWriteTheListedMonthAndRefuseAClosedOne)
{
    // the month box changed after the listing: the row of the listed month is written
    s->DATMONTH->setText("2024/03");
    s->SS->SetText(KNTI0701::kSsNote, 1, "listed month");
    s->sbBillingSave(1);
    EXPECT_EQ(stored(), "2975000|listed month|N");
    s->DATMONTH->setText("2024/02");
    s->Data_Query();
    messages();

    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/02', '0001', 'Y')"));
    s->SS->SetText(KNTI0701::kSsNote, 1, "closed");
    s->sbBillingSave(1);
    EXPECT_EQ(messages().value(0).section('|', 0, 0), "저장실패");
    EXPECT_EQ(stored(), "2975000|listed month|N");
}

TEST_F(StatementEdits, TypedValuesOfOtherRowsAreAskedAboutBeforeTheGridsAreReadAgain)
{
    type(KNTI0701::kSsNote, "typed");
    ASSERT_TRUE(s->fnHasUnsavedInput());
    dialogs.answerMessage(platform::ID_NO); // No: dropped
    s->Data_Query();
    EXPECT_EQ(stored(), "2975000||N");
    EXPECT_EQ(s->SS->GetText(KNTI0701::kSsNote, 1), "");
    messages();

    type(KNTI0701::kSsNote, "kept");
    dialogs.answerMessage(platform::ID_YES); // Yes: saved, then read again
    s->Data_Next();
    EXPECT_EQ(stored(), "2975000|kept|N");
}

TEST_F(StatementEdits, TheRowsRecomputeOnTheScreen)
{
    s->SS->SetText(KNTI0701::kSsPrice, 1, "85000");
    s->SS->SetText(KNTI0701::kSsBilled, 1, "350.00");
    s->SS->SetText(KNTI0701::kSsTax, 1, "100.10");
    s->SS->SetText(KNTI0701::kSsUnbilled, 1, "2.5");
    s->SS->SetActiveCell(KNTI0701::kSsPrice, 1);
    int key = 0;
    s->SS->KeyUp(key, 0);
    const auto number = [&](fpSpread* g, int col, int row) { return data::Decimal::parse(g->GetText(col, row)).value_or(data::Decimal()).text(2); };
    EXPECT_EQ(number(s->SS, KNTI0701::kSsAmount, 1), "29750000.00");
    EXPECT_EQ(number(s->SS, KNTI0701::kSsMonthEnd, 1), "2.50");
    EXPECT_EQ(number(s->SS, KNTI0701::kSsTax, 2), "100.10");

    // the pop-up of the earlier months
    s->SS->Click(KNTI0701::kSsCarried, 1);
    EXPECT_TRUE(s->SSPanel1->isVisibleTo(s));
    EXPECT_EQ(s->lblASK->Caption(), "650.00");
    s->BTNCLOSE->click();
    EXPECT_FALSE(s->SSPanel1->isVisibleTo(s));
}

// A row stored with its own button is no longer changed: the re-read and the closing after it
// ask nothing, and the stored note stays.
TEST_F(StatementEdits, ARowSavedWithItsButtonIsNotAskedAboutAgain)
{
    type(KNTI0701::kSsNote, "typed");
    s->sbBillingSave(1);
    EXPECT_EQ(messages(), QStringList({"저장완료|" + gsMsgSaved()}));
    s->SS1->SetText(KNTI0701::kYNote, 1, "yarn note");
    s->SS1->noteUserEdit();
    s->SS1->Change(KNTI0701::kYNote, 1);
    s->sbYarnSave(1);
    EXPECT_EQ(messages(), QStringList({"저장완료|저장을 완료 하였습니다. "}));
    EXPECT_EQ(stored(), "2975000|typed|N");
    EXPECT_EQ(one("SELECT NOTE FROM MK_MONTH_YARN"), "yarn note");
    EXPECT_FALSE(s->fnHasUnsavedInput());
    gfrmMain->MyToolBar1_ButtonClick(BTN_EXIT);
    EXPECT_EQ(messages(), QStringList()) << "closing asks nothing";
    EXPECT_EQ(fnScreenInstance("KNTI0701"), nullptr);
}

// Another month chosen whose yarn or history listing cannot be read: the error is told and no grid
// shows the new month's rows, so a billing row's save never writes the month chosen under the
// month listed before.
TEST_F(StatementEdits, AListingThatCannotBeReadLeavesNoRowToSaveUnderTheMonthBefore)
{
    struct Case {
        const char* what;
        const char* broken;
        const char* mended;
        bool fileOnly;
    };
    const Case cases[] = {
        {"yarn", "ALTER TABLE MK_YARN_CODE RENAME COLUMN YARN_NAME TO YARN_NAME_GONE",
         "ALTER TABLE MK_YARN_CODE RENAME COLUMN YARN_NAME_GONE TO YARN_NAME", false},
        // an amount of January that only the history reads (a text in a number column, which only
        // an SQLite file takes: the server refuses it at the update)
        {"history", "UPDATE MK_MONTH_ASK SET ASK_MONEY = 'x' WHERE YYYYMM = '2024/01'",
         "UPDATE MK_MONTH_ASK SET ASK_MONEY = 55250000 WHERE YYYYMM = '2024/01'", true},
    };
    // March bills the round with February's VAT and note, so a row listed for March passes for
    // February's; the order is large enough that no over-billing question comes
    billing("2024/03", "2402000001", 1, 1, "100.00", "8500000", "2975000");
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET ORDER_QTY = 2000.00"));
    for (const Case& c : cases) {
        if (c.fileOnly && db::testsOnServer()) continue;
        if (s->fnHasUnsavedInput()) dialogs.answerMessage(platform::ID_NO); // what the case before typed is dropped
        choose("2024/02");
        s->Data_Query();
        ASSERT_EQ(s->SS->MaxRows(), 2) << c.what;
        messages();
        choose("2024/03");
        gobjConnHolder->Connection()->execNative(c.broken);
        {
            // the error box the failure shows, kept apart from the boxes every test must not show
            platform::ScopedScriptedDialogs failed;
            failed.setAnswerOkBoxes(true);
            s->Data_Query();
            ASSERT_EQ(failed.shown().size(), 1) << c.what;
            EXPECT_EQ(failed.shown().front().title, gsMsgTitle()) << c.what;
        }
        for (fpSpread* g : {s->SS, s->SS1, s->SS2}) EXPECT_EQ(column(g, 1), QStringList({""})) << c.what;
        type(KNTI0701::kSsNote, "typed");
        s->sbBillingSave(1);
        messages();
        EXPECT_EQ(stored(), "2975000||N") << c.what << ": February's row keeps its note";
        EXPECT_EQ(one("SELECT COALESCE(NOTE, '') FROM MK_MONTH_ASK WHERE YYYYMM = '2024/03'"), "") << c.what;
        gobjConnHolder->Connection()->execNative(c.mended);
    }
}

} // namespace
