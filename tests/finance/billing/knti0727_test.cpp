// KNTI0727 as the accounting office uses it: a deduction typed, saved and listed with its totals
// row, picked back, changed and deleted through the writer; the listing's order and month check;
// lookups limited to the billing month's ledger; another workstation's change refused; typed
// input kept by the question before a new listing.
#include <QTest>

#include "app/messages.h"
#include "app/screen_registry.h"
#include "app/shell/main_window.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/float_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "finance/billing/KNTI0727.h"
#include "finance/billing/deduction_save.h"
#include "number_refusal.h"
#include "finance/finance_fixture.h"
#include "gridtools/grid_test_support.h"

namespace {

using namespace financetest;

// Fixture for the deduction screen. Each test opens the screen, fills or queries it, and then
// compares the boxes, the grid, the tables and the dialogs shown. Dialogs are scripted: an answer
// is queued before the call that opens the box, and messages() afterwards tells which message
// boxes came up.
class Knti0727 : public FinanceTest {
public:
    // Seeds two customers whose billing differs by month: 0001 is billed in 2008/02 for S1 and S3,
    // 0002 only in 2008/01 for S2. S3 is closed (IS_OVER 'Y') and the fabric Rib of S1 has no
    // billed round. The lookup test tells its cases apart by these differences, so a new row here
    // can change what the finders offer.
    Knti0727()
    {
        // The order matters: the UPDATE has no WHERE and runs before the MK_JSTYLE inserts, so VAT
        // 'Y' and buyer B1 reach only the styles already in the table, not S3 and S2.
        const char* const setup[] = {
            "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0002', 'Beta', 'Y', 'Y')",
            "UPDATE MK_JSTYLE SET VAT_YN = 'Y', IS_OVER = 'N', BUY_CODE = 'B1'",
            "INSERT INTO MK_BUYER (BUY_CODE, BUY_NAME) VALUES ('B1', 'Nike')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', 'S3', 'OLD-1', 'Y')",
            "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0002', 'S2', 'B-1', 'N')",
            "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0001', 'S1', 1, 'Jersey')",
            "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0001', 'S1', 2, 'Rib')",
            "INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0002', 'S2', 1, 'Fleece')",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/02', 'S1', '0001', 1, 1, 'S', 20, 3, 60, 6)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/02', 'S3', '0001', 1, 1, 'S', 5, 3, 15, 1.5)",
            "INSERT INTO MK_MONTH_ASK_US (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX) "
            "VALUES ('2008/01', 'S2', '0002', 1, 1, 'S', 5, 3, 15, 1.5)",
        };
        // EXPECT and not ASSERT, because googletest's fatal assertions cannot be used in a
        // constructor. A statement that fails is reported with its text and the remaining ones
        // still run.
        for (const char* sql : setup) EXPECT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }
    KNTI0727* open()
    {
        // The right is granted before the load. On a failed load the function can only record the
        // failure and return null, as it returns a value; each test therefore stops itself with
        // ASSERT_NE before it uses the pointer.
        shell().grant("KNTI0727", "1111");
        auto* s = qobject_cast<KNTI0727*>(fnScreenLoad("KNTI0727"));
        EXPECT_NE(s, nullptr);
        if (s) s->SetFocus();
        return s;
    }
    // The boxes of a deduction of round S1/1/1 billed in 2008/02, as the lookups leave them.
    static void fill(KNTI0727* s, const QString& kg, const QString& price)
    {
        // The months go in before the customer, style and round, because a change of the billing
        // month clears a customer not billed in it, together with the boxes that depend on the
        // customer.
        s->TXTYYYYMM->setText("2008/03");
        s->TXTASK_YYYYMM->setText("2008/02");
        s->TxtCust_CODE->setText("0001");
        s->txtCust_NAME->setText("Alpha");
        s->TXTPO_NO->setText("S1");
        s->TXTSTYLE_NO->setText("샘플");
        s->TXTWS_NAME->setText("Jersey");
        s->TXTWs_Serl->setText("1");
        s->TXTStep->setText("1");
        s->Flt_Qty->setText(kg);
        s->FltU_Price->setText(price);
        // Brings the amount and tax in line with the quantity and price just set: -2 at 3 gives
        // -6.00, and -0.60 tax while the style carries VAT at 0.1.
        s->sbAmount_Recalc();
    }
    // Returns the message boxes shown since the previous call, as "title|text". Tests call it once
    // and drop the result just before the step they examine, so that earlier boxes do not mix with
    // the new ones.
    QStringList messages()
    {
        QStringList out;
        const QList<platform::ShownDialog>& shown = dialogs.shown();
        for (int i = seen_; i < shown.size(); ++i)
            if (shown[i].kind == platform::DialogKind::MessageBox) out << shown[i].title + "|" + shown[i].text;
        // Counts dialogs of every kind, not just message boxes, since it is an index into the
        // whole list. A finder shown in between is passed over and not looked at again.
        seen_ = shown.size();
        return out;
    }
    static QString row(fpSpread& g, int r, std::initializer_list<int> cols)
    {
        QStringList out;
        for (int c : cols) out << g.GetText(c, r);
        return out.join("|");
    }

private:
    int seen_ = 0;
};

// One deduction goes through its whole life, each step starting from what the one before left in
// the table, the boxes and the mode. The mode goes from 추가 to 조회 with a listing that finds lines,
// and back to 추가 with New or when the listing after the deletion finds none.
TEST_F(Knti0727, ADeductionIsSavedListedPickedChangedAndDeleted)
{
    KNTI0727* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TXTYYYYMM->Text(), "2008/03") << "the current month";
    EXPECT_EQ(s->TXTASK_YYYYMM->Text(), "2008/02") << "the month before";
    EXPECT_EQ(s->mode, "추가");

    fill(s, "-2", "3");
    EXPECT_EQ(s->Flt_Amt->Text(), "-6.00");
    EXPECT_EQ(s->Flt_Tax->Text(), "-0.60") << "the style carries VAT at 0.1";
    // the style stops carrying VAT after the amounts were shown: the save computes them again
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET VAT_YN = 'N' WHERE PO_NO = 'S1'"));
    std::vector<BoxSeen> boxes;
    // Both answers are queued before the save, in the order its boxes open: 3 for the question, 1
    // for the notice that follows. What each box showed is collected in boxes.
    answerBox(dialogs, 3, &boxes);
    answerBox(dialogs, 1, &boxes);
    s->Data_Save();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "데이터 저장");
    EXPECT_EQ(boxes[0].lines.value(0), "데이타를 저장 하시겠습니까?");
    EXPECT_EQ(boxes[1].title, "저장하였습니다.");
    EXPECT_EQ(s->Flt_Tax->Text(), "0.00") << "what the save stored";
    EXPECT_EQ(one("SELECT ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, NOTE, INS_SCODE FROM MK_DEDUCT"), "-2|3|-6|0||TESTER");
    // The save writes to two tables: the deduction itself and a line marked 'D' in the month's
    // ledger, beside the billed line marked 'S'. The deletion further down has to take away the
    // 'D' line and leave the 'S' line.
    EXPECT_EQ(one("SELECT ASK_KG, ASK_MONEY FROM MK_MONTH_ASK_US WHERE MAKE_GUBN = 'D'"), "-2|-6");
    // VAT is switched on again so that the pick below can prove where its tax comes from: the
    // stored line says 0.00, while a fresh calculation would show -0.60.
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET VAT_YN = 'Y' WHERE PO_NO = 'S1'"));

    s->Data_Query();
    fpSpread& g = *s->SSNav.SS;
    EXPECT_EQ(s->mode, "조회");
    ASSERT_EQ(g.MaxRows(), 1);
    EXPECT_EQ(row(g, 1, {KNTI0727::kBuyer, KNTI0727::kCustName, KNTI0727::kStyleNo, KNTI0727::kWsName}), "Nike|Alpha|샘플|Jersey");
    EXPECT_EQ(g.GetText(KNTI0727::kAskKg, 1).remove(','), "-2.00");

    s->Data_Insert();
    EXPECT_EQ(s->mode, "추가");
    EXPECT_TRUE(s->TXTPO_NO->Text().isEmpty());
    s->SSNav.SS->Click(1, 1);
    EXPECT_TRUE(s->TXTPO_NO->Text().isEmpty()) << "no pick in the mode 추가";
    s->Data_Query();
    s->SSNav.SS->Click(1, 1);
    EXPECT_EQ(s->TXTASK_YYYYMM->Text() + s->TxtCust_CODE->Text() + s->TXTPO_NO->Text() + s->TXTWs_Serl->Text() + s->TXTStep->Text(),
              "2008/020001S111");
    EXPECT_EQ(s->Flt_Amt->Text(), "-6.00") << "as listed";
    EXPECT_EQ(s->Flt_Tax->Text(), "0.00") << "as listed, not recomputed";

    // The style carries VAT again, so the recalculation gives -4 x 3 = -12 and a tax of -1.20. The
    // key boxes are unchanged, which makes the save a change of the same line: the count stays 1.
    s->Flt_Qty->setText("-4");
    s->sbAmount_Recalc();
    EXPECT_EQ(s->Flt_Tax->Text(), "-1.20");
    boxes.clear();
    answerBox(dialogs, 3, &boxes);
    answerBox(dialogs, 1, &boxes);
    s->Data_Save();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "데이터 수정");
    EXPECT_EQ(boxes[1].title, "수정하였습니다.");
    EXPECT_EQ(g.GetText(KNTI0727::kAskKg, 1).remove(','), "-4.00") << "listed again in the mode 조회";
    EXPECT_EQ(one("SELECT COUNT(*), SUM(ASK_KG) FROM MK_DEDUCT"), "1|-4");

    boxes.clear();
    answerBox(dialogs, 3, &boxes);
    answerBox(dialogs, 1, &boxes);
    answerBox(dialogs, 1, &boxes); // the listing that follows finds nothing
    s->Data_del();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].title, "데이터 삭제");
    EXPECT_EQ(boxes[1].title, "삭제 하였습니다.");
    EXPECT_EQ(boxes[2].title, "조회된 데이타가 없습니다.");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DEDUCT"), "0");
    EXPECT_EQ(rows("SELECT MAKE_GUBN FROM MK_MONTH_ASK_US WHERE PO_NO = 'S1'"), QStringList{"S"});
    EXPECT_EQ(s->mode, "추가");

    // a deletion of what is not stored, and a refused rule, write nothing and say so
    boxes.clear();
    // A single answer is enough, as nothing is asked before a deduction that is not stored: the
    // notice is the one box that opens.
    answerBox(dialogs, 1, &boxes);
    s->Data_del();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "데이타가 없습니다.");
    // The first call in this test, so it sets aside whatever was shown up to here and the next one
    // returns the refusal alone.
    messages();
    s->TXTYYYYMM->setText("");
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"공제년월 누락|공제년월을 선택하십시오."});
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0727, TheListingIsOrderedTotalledAndRefusesABadMonth)
{
    // The rows go in out of order so that the listing has to sort them. Two billing months are
    // mixed under 2008/03, as the listing goes by the deduction month; the 2008/04 line must stay
    // out, and its 81 would show at once in the totals.
    const char* const deductions[] = {
        "('2008/03', '2008/02', '0002', 'S2', 1, 1, 1, 5, 5, 0)",
        "('2008/03', '2008/02', '0001', 'S1', 2, 1, 2, 2.5, 5, 0.5)",
        "('2008/03', '2008/01', '0001', 'S1', 1, 2, 1, 1, 1, 0.1)",
        "('2008/03', '2008/02', '0001', 'S1', 1, 1, 2, 2, 4, 0.4)",
        "('2008/04', '2008/02', '0001', 'S1', 1, 1, 9, 9, 81, 0)",
    };
    for (const char* d : deductions)
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_DEDUCT (YYYYMM, ASK_YYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_UNIT_PRICE, "
                                        "ASK_MONEY, ASK_TAX) VALUES ") + QLatin1String(d)));
    KNTI0727* s = open();
    ASSERT_NE(s, nullptr);
    s->Data_Query();
    fpSpread& g = *s->SSNav.SS;
    ASSERT_EQ(g.MaxRows(), 4);
    QStringList order;
    for (int r = 1; r <= 4; ++r) order << row(g, r, {KNTI0727::kComCode, KNTI0727::kWsName, KNTI0727::kStep});
    EXPECT_EQ(order, QStringList({"0001|Jersey|1", "0001|Jersey|2", "0001|Rib|1", "0002|Fleece|1"}))
        << "customer, style number, fabric, round";
    // The totals stand in a grid of their own, so they add no row to the four above. Kilograms are
    // 1 + 2 + 1 + 2 = 6, the amount 5 + 5 + 1 + 4 = 15 and the tax 0 + 0.5 + 0.1 + 0.4 = 1; adding
    // up the prices would give 10.50.
    fpSpread& sum = *s->SSNav.SS_SUM;
    EXPECT_EQ(sum.GetText(KNTI0727::kAskKg, 1).remove(','), "6.00");
    EXPECT_EQ(sum.GetText(KNTI0727::kPrice, 1).remove(','), "2.50") << "15.00 / 6 kg, not the sum of the prices";
    EXPECT_EQ(sum.GetText(KNTI0727::kAmount, 1).remove(','), "15.00");
    EXPECT_EQ(sum.GetText(KNTI0727::kTax, 1).remove(','), "1.00");

    s->TxtCust_CODE->setText("0002");
    s->txtCust_NAME->setText("Beta");
    s->Data_Query();
    EXPECT_EQ(g.MaxRows(), 1) << "one customer's";

    // A month out of range, a wrong separator, a single digit, an empty box, and a well-formed
    // month that is refused all the same. No deduction is stored under these texts, so a query
    // that ran would empty the grid; the one row of Beta shows that it did not.
    for (const char* bad : {"2008/13", "2008-03", "2008/3", "", "1900/01"}) {
        std::vector<BoxSeen> boxes;
        answerBox(dialogs, 1, &boxes);
        s->TXTYYYYMM->setText(QString::fromUtf8(bad));
        s->Data_Query();
        ASSERT_EQ(boxes.size(), 1u) << bad;
        EXPECT_EQ(boxes[0].title, "공제년월 확인하십시오.") << bad;
        EXPECT_EQ(g.MaxRows(), 1) << "the grid stays as it was: " << bad;
    }
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0727, LookupsOfferWhatTheBillingMonthBilled)
{
    KNTI0727* s = open();
    ASSERT_NE(s, nullptr);
    // Reads the first column of the last dialog shown, so it must be called straight after the
    // finder it is meant for.
    const auto offered = [&] {
        QStringList codes;
        for (const QStringList& r : dialogs.shown().back().rows) codes << r.value(0).trimmed();
        return codes;
    };
    dialogs.answerFinder(std::nullopt);
    s->sbCustomer_Find();
    EXPECT_EQ(offered(), QStringList{"0001"}) << "billed in 2008/02";

    s->TxtCust_CODE->setText("0001");
    s->txtCust_NAME->setText("Alpha");
    dialogs.answerFinder(std::nullopt);
    s->sbStyle_Find();
    EXPECT_EQ(offered(), QStringList{"샘플"}) << "open styles only (the finder shows the style numbers)";
    s->TXTSTYLE_NO->setText("OLD-1");
    s->sbStyle_Enter();
    EXPECT_EQ(s->TXTPO_NO->Text(), "S3") << "a closed style billed in the month is accepted by name";

    // Back to S1, whose Jersey round 1 is in the ledger of 2008/02. Answer 0 takes the first row
    // offered, and that one pick fills the fabric name, its serial and the round together.
    s->TXTPO_NO->setText("S1");
    s->TXTSTYLE_NO->setText("샘플");
    dialogs.answerFinder(0);
    s->sbWorksheet_Find();
    EXPECT_EQ(s->TXTWS_NAME->Text() + "|" + s->TXTWs_Serl->Text() + "|" + s->TXTStep->Text(), "Jersey|1|1");

    // another billing month: the customer it did not bill goes, and the style and round with it
    s->TXTASK_YYYYMM->setText("2008/01");
    EXPECT_TRUE(s->TxtCust_CODE->Text().isEmpty());
    EXPECT_TRUE(s->TXTPO_NO->Text().isEmpty());
    EXPECT_TRUE(s->TXTStep->Text().isEmpty());
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0727, AChangeElsewhereIsRefusedAndTypedInputIsAskedFor)
{
    finance::DeductionEntry e{"2008/03", "2008/02", "0001", "S1", "1", "1", "-2", "3", "비고"};
    // Stored through the writer directly, so the screen opens with the deduction already in the
    // table and nothing typed.
    ASSERT_EQ(finance::fnDeductionSave(session(), e, std::nullopt, "TESTER").kind, finance::DeductionOutcome::Done);
    KNTI0727* s = open();
    ASSERT_NE(s, nullptr);
    s->Data_Query();
    s->SSNav.SS->Click(1, 1);
    EXPECT_EQ(s->txtREMARK->Text(), "비고");

    // typed into a picked deduction: a new listing keeps it, New and another pick ask first
    s->Flt_Qty->setFocus();
    // Selecting everything makes the keys replace the listed quantity instead of adding to it.
    s->Flt_Qty->selectAll();
    QTest::keyClicks(s->Flt_Qty, "-5");
    s->Data_Query();
    EXPECT_EQ(s->Flt_Qty->Text(), "-5");
    dialogs.answerMessage(platform::ID_CANCEL);
    s->Data_Insert();
    EXPECT_EQ(s->Flt_Qty->Text(), "-5");
    dialogs.answerMessage(platform::ID_CANCEL);
    s->SSNav.SS->Click(1, 1);
    EXPECT_EQ(s->Flt_Qty->Text(), "-5");

    // another workstation changes the deduction after it was picked
    ASSERT_TRUE(exec("UPDATE MK_DEDUCT SET ASK_KG = -9"));
    s->sbAmount_Recalc();
    messages();
    // Answers the question before the save. That question does not appear in the messages() below,
    // which holds the refusal alone.
    answerBox(dialogs, 3);
    s->Data_Save();
    EXPECT_EQ(messages(), QStringList{"저장실패|다른 사용자가 변경하였습니다. 다시 조회하십시오."});
    EXPECT_EQ(one("SELECT ASK_KG FROM MK_DEDUCT"), "-9");
    answerBox(dialogs, 3);
    s->Data_del();
    EXPECT_EQ(messages(), QStringList{"저장실패|다른 사용자가 변경하였습니다. 다시 조회하십시오."});
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DEDUCT"), "1");

    // listed again, a pick that drops the input (No) shows the change
    s->Data_Query();
    dialogs.answerMessage(platform::ID_NO);
    s->SSNav.SS->Click(1, 1);
    EXPECT_EQ(s->Flt_Qty->Text(), "-9.00");
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0727, APickedNoteComesWithoutItsBlanks)
{
    finance::DeductionEntry e{"2008/03", "2008/02", "0001", "S1", "1", "1", "-2", "3", "비고"};
    ASSERT_EQ(finance::fnDeductionSave(session(), e, std::nullopt, "TESTER").kind, finance::DeductionOutcome::Done);
    // Written by SQL so that the blanks are certain to be in the table. Only the outer ones go on
    // a pick; the one between the two words stays.
    ASSERT_TRUE(exec("UPDATE MK_DEDUCT SET NOTE = '  반품 공제  '"));
    KNTI0727* s = open();
    ASSERT_NE(s, nullptr);
    s->Data_Query();
    s->SSNav.SS->Click(1, 1);
    EXPECT_EQ(s->txtREMARK->Text(), "반품 공제") << "the listed note, trimmed, as the other picked boxes are";
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

TEST_F(Knti0727, AFailedReadStopsTheSaveWithItsMessageAndTheScreenStays)
{
    KNTI0727* s = open();
    ASSERT_NE(s, nullptr);
    fill(s, "-2", "3");
    // Dropped after the boxes are filled, so that opening and filling work normally and the save
    // is the step that meets the failure.
    ASSERT_TRUE(exec("DROP TABLE EX_RATE")); // the rate rule's read fails
    messages();
    s->Data_Save();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("저장실패|자료가 저장되지 않았습니다.")) << shown[0].toStdString();
    EXPECT_TRUE(s->isLoaded());
    EXPECT_EQ(s->Flt_Qty->Text(), "-2.00") << "what was typed stays";
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DEDUCT"), "0");
}

// A quantity typed key by key while the VAT rate's read fails: the keys stay in the box and the
// one box about the read opens after the key events, not inside them.
TEST_F(Knti0727, AFailedReadWhileTypingIsToldAfterTheKeys)
{
    KNTI0727* s = open();
    ASSERT_NE(s, nullptr);
    // Qt gives a widget the keyboard focus only in an active window, and the typing below depends
    // on it.
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    // Filled while the rate can still be read, because fill() recalculates as well and would
    // otherwise meet the failure before a key is typed.
    fill(s, "0", "2.5");
    ASSERT_TRUE(exec("UPDATE MK_JSTYLE SET VAT_YN = 'Y'"));
    ASSERT_TRUE(exec("DROP TABLE VAT_RATE")); // the VAT rate's read fails
    s->Flt_Qty->setFocus();
    s->Flt_Qty->selectAll();
    messages();
    QTest::keyClicks(s->Flt_Qty, "12");
    EXPECT_EQ(messages(), QStringList{}) << "no box inside the key events";
    EXPECT_EQ(s->Flt_Qty->Text(), "12");
    // Runs the event loop, which is what lets the postponed box open; without it the next
    // messages() would be empty too.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().size(), 1) << "one box for both keys";
}

// Where the comma is the decimal mark "20,5" is twenty and a half kilograms: typed into the
// quantity it is no 205 (512.50 dollars at 2.50), in either work language. Left, it is refused
// with the message and the box keeps the focus and the text; F5 with the focus in it saves nothing.
TEST_F(Knti0727, AQuantityTypedWithADecimalCommaIsRefusedAndKeepsTheFocus)
{
    KNTI0727* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(numbertest::fnMainWindowActive());
    for (const auto& l : numbertest::kLanguages) {
        SCOPED_TRACE(l.language.toStdString());
        const numbertest::WorkLanguage language(l.language);
        // Each language starts again from quantity 0, so the amount stands at 0.00 before the
        // comma is typed.
        fill(s, "0", "2.5");
        s->Flt_Qty->setFocus();
        s->Flt_Qty->selectAll();
        messages();
        QTest::keyClicks(s->Flt_Qty, "20,5");
        EXPECT_EQ(s->Flt_Amt->Text(), "0.00") << "no amount from a quantity that is no number";
        QTest::keyClick(s->Flt_Qty, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_TRUE(numbertest::fnRefused(messages(), l, "20,5"));
        EXPECT_EQ(QApplication::focusWidget(), s->Flt_Qty);
        EXPECT_EQ(s->Flt_Qty->Text(), "20,5");

        QTest::keyClick(s->Flt_Qty, Qt::Key_F5);
        QCoreApplication::processEvents();
        ASSERT_TRUE(numbertest::fnRefused(messages(), l, "20,5")) << "the refusal again, and no question to save";
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_DEDUCT"), "0");

        s->Flt_Qty->selectAll();
        // The amount follows the keys without a call to sbAmount_Recalc: 20.5 x 2.5 = 51.25.
        QTest::keyClicks(s->Flt_Qty, "20.5");
        EXPECT_EQ(s->Flt_Amt->Text(), "51.25");
    }
}

// A listing whose statement cannot be read says why over the emptied grid: a grid left empty
// without a word reads as a month without deductions.
TEST_F(Knti0727, AListingThatCannotBeReadSaysWhy)
{
    KNTI0727* s = open();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(exec("DROP TABLE MK_DEDUCT"));
    messages();
    s->Data_Query();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(" / ").toStdString();
    EXPECT_TRUE(shown[0].startsWith(gsMsgTitle() + "|")) << shown[0].toStdString();
    // A query that lists something sets 조회; this one leaves the mode of the opening, in which a
    // click in the grid picks nothing.
    EXPECT_EQ(s->mode, "추가");
    EXPECT_TRUE(s->isLoaded());
}

} // namespace
