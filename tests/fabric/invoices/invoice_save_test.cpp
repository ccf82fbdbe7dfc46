// The invoice writer: lines and rolls made equal to the grid, the key taken inside the save, the
// rule again inside it, a roll two workstations ship at once, and input refused before anything
// is written.
#include <atomic>
#include <chrono>
#include <thread>

#include "fabric/fabric_fixture.h"
#include "fabric/invoices/invoice_numbers.h"
#include "fabric/invoices/invoice_save.h"
#include "fabric/invoices/roll_scan.h"
#include "fabric/invoices/shipment_rule.h"
#include "number_refusal.h"
#include "platform/clock.h"

namespace {

using fabric::InvoiceRoll;
using fabrictest::FabricDb;
using fabrictest::handInvoice;

// Drives the invoice writer against a test database and reads the tables back as text. Each test
// builds one sound input with handInvoice or a wrapper of it, changes what it is about, saves
// through the fixture and compares the outcome's title, text or key, then the rows left behind. A
// stored invoice is changed or deleted with the stamp read from the database after its last save,
// so a test that saves repeatedly has to fetch the stamp again. The scanned tests build on the
// same fixture with rolls added, and also check the shipped flag of those rolls.
class InvoiceSave : public FabricDb {
protected:
    // The base set-up comes first, since the allocation is inserted through what it prepares.
    // Allocation 1000 for customer 0101 is what the small test weights stay within, and what the
    // 1020.01 kg roll further down goes over.
    void SetUp() override
    {
        FabricDb::SetUp();
        ASSERT_TRUE(exec(fabrictest::allocation("0101", "1000"))) << lastError;
    }
    // Without a session argument the save runs on the fixture's own. The two-workstation test
    // passes one per thread, so that its saves run on separate connections. The dateWindow switch
    // is off here and in the delete calls alike, which keeps the fixed June 2024 dates usable.
    fabric::InvoiceOutcome save(const fabric::InvoiceInput& in, db::DbSession* s = nullptr)
    {
        return fabric::fnSaveInvoice(s ? *s : *session, in, {.dateWindow = false});
    }
    // Gives the count as text, so it is compared with "0" or "3" and not with a number. The table
    // name is pasted into the statement, because SQL takes no parameter in that place; pass
    // literals.
    QString count(const char* table) { return one(QString("SELECT COUNT(*) FROM %1").arg(table)); }
    // Reads the present stamp of a saved invoice by its key. The month is fixed, so this serves
    // invoices of 2024/06 and no others.
    QString stamp(const fabric::InvoiceOutcome& out)
    {
        return fabric::fnInvoiceStamp(*session, "2024/06", out.bookNo, out.paperNo);
    }
};

TEST_F(InvoiceSave, LinesAndRollsFollowTheGrid)
{
    // The clock is pinned so that the second save, a minute later, has a time of its own and does
    // not depend on how fast the test runs.
    platform::Clock::set(QDateTime(QDate(2024, 6, 15), QTime(9, 0)));
    fabric::InvoiceInput in = handInvoice("2024/06/15", {{0, 1, "0001", "20.5", "a"}, {0, 2, "0002", "21", ""}, {0, 5, "", "22.25", ""},
                                                         {2, 1, "0003", "10", ""}});
    in.memos[2] = "2 bundles";
    const fabric::InvoiceOutcome out = save(in);
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(out.bookNo, "S1");
    EXPECT_EQ(out.paperNo, "000001");
    EXPECT_EQ(rows("SELECT LINE_NUM, TOT_ROLLS, TOT_KG, ISNULL(COL_MEMO, '-'), LL_F, SMP_NO FROM MK_CHULHA_LOT ORDER BY LINE_NUM"),
              QStringList({"0|3|63.75|-|2.5|", "2|1|10|2 bundles|2.5|"}));
    EXPECT_EQ(rows("SELECT LINE_NUM, Y_NO, ROLL_NUM FROM MK_CHULHA_SUB ORDER BY LINE_NUM, Y_NO"),
              QStringList({"0|1|0001", "0|2|0002", "0|5|", "2|1|0003"}));

    // Saved again without row 2 and with a new weight in row 1: row 2 goes, the line follows.
    in.isNew = false;
    in.header.chulYymm = "2024/06";
    in.header.bookNo = out.bookNo;
    in.header.paperNo = out.paperNo;
    // The same input object is reused, so the key the writer gave and the stamp of the stored
    // state have to be put into it before it can pass as a change.
    in.readStamp = stamp(out);
    in.rolls = {{0, 1, "0001", "20", "a"}, {0, 5, "", "22.25", ""}};
    platform::Clock::set(QDateTime(QDate(2024, 6, 15), QTime(9, 1)));
    const fabric::InvoiceOutcome again = save(in);
    ASSERT_TRUE(again.ok()) << again.text;
    EXPECT_EQ(rows("SELECT LINE_NUM, TOT_ROLLS, TOT_KG FROM MK_CHULHA_LOT"), QStringList({"0|2|42.25"}));
    EXPECT_EQ(rows("SELECT Y_NO, CHULHA_KG FROM MK_CHULHA_SUB ORDER BY Y_NO"), QStringList({"1|20", "5|22.25"}));

    // A third save with the stamp read before the second is another workstation's late change.
    const fabric::InvoiceOutcome late = save(in);
    // The input still carries the stamp from before the second save, which no longer matches the
    // stored one. The refusal must say that another worker was first.
    EXPECT_FALSE(late.ok());
    EXPECT_TRUE(late.text.contains("다른 작업자")) << late.text;
    platform::Clock::reset();
}

// The note panel writes one line per kind of remark, the empty ones too: the save keeps every line
// in its place and takes only the blanks off both ends; a note of nothing but line breaks says nothing.
TEST_F(InvoiceSave, TheNoteKeepsItsLines)
{
    // Trimming stops at the first line break, so blanks beyond it survive: " \n text \n " becomes
    // "\n text \n", with the blanks next to the text kept. A stored value of "-" stands for NULL,
    // put there by the ISNULL in the query below.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"\n\nB표기-원사불량\n", "\n\nB표기-원사불량\n"},
        {"\n\n\n빨간끈 묶음", "\n\n\n빨간끈 묶음"},
        {"  패턴 수정\n\n\n  ", "패턴 수정\n\n\n"},
        {" \n 빨간끈 묶음 \n ", "\n 빨간끈 묶음 \n"},
        {"\n\n\n", "-"},
        {"   ", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        fabric::InvoiceInput in = handInvoice("2024/06/15", {{0, 1, "0001", "20.5", ""}});
        in.header.note = QString::fromUtf8(c.typed);
        const fabric::InvoiceOutcome out = save(in);
        ASSERT_TRUE(out.ok()) << out.text;
        // Every pass adds another invoice, so the row is picked by the number this save returned.
        EXPECT_EQ(one(QString("SELECT ISNULL(NOTE, '-') FROM MK_CHULHA_MAIN WHERE PAPER_NO = '%1'").arg(out.paperNo)),
                  QString::fromUtf8(c.stored));
    }
}

// Only the roll count changes sign. Two rolls typed as 20.5 and 21 give -2 rolls but 41.5 kg: the
// writer takes the sign of a weight as it was typed. The typed S1/000777 is dropped in favour of
// the return book's first number.
TEST_F(InvoiceSave, AReturnCountsItsRollsMinus)
{
    fabric::InvoiceInput in = handInvoice("2024/06/15", {{0, 1, "0001", "20.5", ""}, {0, 2, "0002", "21", ""}});
    in.isReturn = true;
    in.header.bookNo = "S1";
    in.header.paperNo = "000777"; // a return is numbered whatever the boxes held
    const fabric::InvoiceOutcome out = save(in);
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(out.bookNo + "/" + out.paperNo, "R1/000001");
    EXPECT_EQ(one("SELECT TOT_ROLLS, TOT_KG FROM MK_CHULHA_LOT"), "-2|41.5");
}

// A weight below 0 is a return's: a shipment refuses it before anything is written, by hand or
// scanned; 0 is no roll on either.
TEST_F(InvoiceSave, OnlyAReturnTakesWeightsBelowZero)
{
    // One weight under one kind of invoice. The scanned flag also decides which form of roll
    // number the loop uses.
    struct Case {
        const char* what;
        bool isReturn, scanned;
        const char* kg;
        const char* says; // nullptr: saved, the line holding the weight
    };
    const Case cases[] = {
        {"shipment of -1 kg", false, false, "-1", "중량은 반품에만 음수로 입력할 수 있습니다: -1 (1번째 줄 1행)"},
        {"scanned shipment of -22.5 kg", false, true, "-22.5", "중량은 반품에만 음수로 입력할 수 있습니다: -22.5 (1번째 줄 1행)"},
        {"return of -1 kg", true, false, "-1", nullptr},
        {"shipment of 0 kg", false, false, "0", "중량은 0이 아닌 숫자로 소수 두 자리까지 입력하십시오: 0 (1번째 줄 1행)"},
        {"return of 0 kg", true, false, "0", "중량은 0이 아닌 숫자로 소수 두 자리까지 입력하십시오: 0 (1번째 줄 1행)"},
        {"shipment of 20.5 kg", false, false, "20.5", nullptr},
        {"return of 20.5 kg", true, false, "20.5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Accepted cases leave their rows in place, so a refusal is measured against the count
        // just before it and not against 0.
        const QString before = count("MK_CHULHA_SUB");
        fabric::InvoiceInput in = handInvoice("2024/06/15", {{0, 1, c.scanned ? "0001240601D01" : "0001", c.kg, ""}});
        in.isReturn = c.isReturn;
        in.scanned = c.scanned;
        const fabric::InvoiceOutcome out = save(in);
        if (c.says) {
            // Title and text are joined so that one comparison covers both, and a failure prints
            // both.
            EXPECT_EQ(out.title + "|" + out.text, "자료에러|" + QString::fromUtf8(c.says));
            EXPECT_EQ(count("MK_CHULHA_SUB"), before);
            continue;
        }
        ASSERT_TRUE(out.ok()) << out.text;
        // Holds in both directions: a return must land in book R1, and a shipment must not.
        EXPECT_EQ(out.bookNo.startsWith("R1"), c.isReturn);
        // The count is -1 for a return whatever the sign of its weight, and the weight comes back
        // as typed: a return of -1 kg gives "-1|-1", one of 20.5 kg gives "-1|20.5".
        EXPECT_EQ(one(QString("SELECT TOT_ROLLS, TOT_KG FROM MK_CHULHA_LOT WHERE BOOK_NO = '%1' AND PAPER_NO = '%2'")
                          .arg(out.bookNo, out.paperNo)),
                  QString(c.isReturn ? "-1|" : "1|") + c.kg);
    }
    // Three cases are accepted: the -1 kg return, the 20.5 kg shipment and the 20.5 kg return.
    EXPECT_EQ(count("MK_CHULHA_MAIN"), "3");
}

// The register must follow a typed number, or the next automatic number could run into one already
// used. Typing 12 stores 000012 and sets the register to the same.
TEST_F(InvoiceSave, ATypedNumberIsPaddedAndRaisesTheRegister)
{
    fabric::InvoiceInput in = handInvoice("2024/06/15", {{0, 1, "0001", "20", ""}});
    in.header.bookNo = "S1";
    in.header.paperNo = "12";
    ASSERT_TRUE(save(in).ok());
    EXPECT_EQ(one("SELECT PAPER_NO FROM MK_CHULHA_MAIN"), "000012");
    EXPECT_EQ(one("SELECT PAPER_NO FROM MK_CHULHA_MAXNUM WHERE BOOK_NO = 'S1'"), "000012");
    // The input is still marked new and holds the same typed number, so this is a second invoice
    // under a used key, not a change to the first.
    const fabric::InvoiceOutcome twice = save(in);
    EXPECT_EQ(twice.title, "기등록 송장번호");
    in.header.paperNo = "1234567"; // longer numbers are stored as typed and raise nothing
    ASSERT_TRUE(save(in).ok());
    // With the box empty the register gives the number. It stands at 12, so 13 follows; the
    // seven-digit number stored in between has not moved it.
    in.header.paperNo = {};
    EXPECT_EQ(save(in).paperNo, "000013");
}

// Covers the yarn rows of a sample invoice over three saves: stored, stored again without
// doubling, then cleared. The invoice goes to book 01 and not to S1.
TEST_F(InvoiceSave, SampleYarnRowsAreReplacedAsASet)
{
    fabric::InvoiceInput in = handInvoice("2024/06/15", {{0, 1, "0001", "20", ""}});
    in.line.styleNo = "샘플 12";
    // The empty box count of the second row is stored as 0, as the expected rows show.
    in.sampleYarn = {{"P000000009", "01234", "12.5", "2"}, {"P000000009", "10001", "3", ""}};
    const fabric::InvoiceOutcome out = save(in);
    ASSERT_TRUE(out.ok()) << out.text;
    EXPECT_EQ(out.bookNo, "01");
    EXPECT_EQ(rows("SELECT YARN_CODE, YARN_KG, BOX_SUM FROM MK_SMP_JUNG ORDER BY YARN_CODE"), QStringList({"01234|12.5|2", "10001|3|0"}));
    in.isNew = false;
    in.header.bookNo = out.bookNo;
    in.header.paperNo = out.paperNo;
    in.readStamp = stamp(out);
    // Yarn rows have no stamp or mark of their own in the input; the whole list is sent again. Two
    // rows must remain, not four.
    const fabric::InvoiceOutcome again = save(in);
    ASSERT_TRUE(again.ok()) << again.text;
    EXPECT_EQ(count("MK_SMP_JUNG"), "2") << "saved twice, one set";
    // The list still holds two rows here. Setting smpNo to "Y" is what makes the save remove the
    // stored set and write none.
    in.header.smpNo = "Y";
    // The second save changed the invoice, so the stamp taken after the first one can't be relied
    // on.
    in.readStamp = stamp(again);
    ASSERT_TRUE(save(in).ok());
    EXPECT_EQ(count("MK_SMP_JUNG"), "0");
}

TEST_F(InvoiceSave, TheRuleRunsInsideTheSave)
{
    const fabric::InvoiceOutcome over = save(handInvoice("2024/06/15", {{0, 1, "0001", "1020.01", ""}}));
    EXPECT_EQ(over.title, "에러");
    EXPECT_TRUE(over.text.contains("오버 출고")) << over.text;
    // Closes June 2024 for customer 0101. The next save is only 20 kg, so the closing alone can be
    // the reason it is refused.
    ASSERT_TRUE(exec("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) VALUES ('2024/06', '0101', 'Y')"));
    // The whole text is compared, including the blank at its end.
    EXPECT_EQ(save(handInvoice("2024/06/15", {{0, 1, "0001", "20", ""}})).text, "정산 마감된 자료 입니다. ");
    EXPECT_EQ(count("MK_CHULHA_MAIN"), "0");
    EXPECT_EQ(count("MK_CHULHA_MAXNUM"), "0") << "a refused save takes no number";
}

// Every case breaks a sound invoice in one respect, so the refusal can be traced to that respect.
TEST_F(InvoiceSave, BadInputIsRefusedBeforeAnythingIsWritten)
{
    struct Case {
        const char* what;
        // Gets the input by reference and changes it in place.
        std::function<void(fabric::InvoiceInput&)> spoil;
        const char* says;
    };
    // Some values are close to valid ones: "2O.5" has the letter O in place of a zero, and "2e1"
    // would pass as 20 with a number reader that accepts exponents. Most cases look for a fragment
    // of the message, those about limits for the full sentence.
    const std::vector<Case> cases = {
        {"receipt count not whole", [](auto& in) { in.header.rcpCnt = "1.5"; }, "영수증개수"},
        {"receipt count above 32767", [](auto& in) { in.header.rcpCnt = "40000"; }, "영수증개수"},
        {"weight not a number", [](auto& in) { in.rolls[0].kg = "2O.5"; }, "중량"},
        {"weight with an exponent", [](auto& in) { in.rolls[0].kg = "2e1"; }, "중량"},
        {"weight finer than the column", [](auto& in) { in.rolls[0].kg = "20.555"; }, "중량"},
        {"scanned roll without its number", [](auto& in) {
             // A blank counts as no number. Scanned rolls need one, unlike the hand-written roll
             // without a number that the first test saves.
             in.scanned = true;
             in.rolls[0].rollNum = " ";
         }, "단번"},
        {"date missing", [](auto& in) { in.header.chulhaDate = ""; }, "출고일자"},
        {"date not a day", [](auto& in) { in.header.chulhaDate = "2024/02/30"; }, "출고일자"},
        {"date outside the invoice's month", [](auto& in) { in.header.chulYymm = "2024/05"; }, "월"},
        {"order round missing", [](auto& in) { in.line.step = ""; }, "차수"},
        {"no rolls", [](auto& in) { in.rolls.clear(); }, "롤"},
        {"row 16", [](auto& in) { in.rolls[0].yNo = 16; }, "위치"},
        {"two rolls in one row", [](auto& in) { in.rolls.push_back(in.rolls[0]); }, "두 롤"},
        {"receiver too long", [](auto& in) { in.header.gotName = QString(31, 'x'); }, "인수자"},
        {"sample yarn code not five digits", [](auto& in) {
             // The style is made a sample's first, as in the yarn test above, so that the yarn
             // list belongs to the invoice being checked.
             in.line.styleNo = "샘플";
             in.sampleYarn = {{"P000000009", "1234", "1", "1"}};
         }, "원사코드"},
        // a number past its column's limit is refused saying the limit
        {"weight past its limit", [](auto& in) { in.rolls[0].kg = "1000000000000"; },
         "중량이 한도(999,999.99)를 넘습니다: 1000000000000 (1번째 줄 1행)"},
        {"return weight past its limit", [](auto& in) {
             // The return flag lets the minus sign through, so the size of the weight is what gets
             // refused: the limit holds below 0 as well.
             in.isReturn = true;
             in.rolls[0].kg = "-1000000";
         }, "중량이 한도(999,999.99)를 넘습니다: -1000000 (1번째 줄 1행)"},
        {"truck fee past its limit", [](auto& in) { in.header.truckFee = "1000000000000"; },
         "운송료가 한도(9,999,999,999.99)를 넘습니다: 1000000000000"},
        {"loop length past its limit", [](auto& in) { in.line.llB = "10000"; }, "Loop 장이 한도(9,999.9)를 넘습니다: 10000"},
        // the loop boxes take a minus: a loop length below 0 is told as one
        {"loop length below 0", [](auto& in) { in.line.llB = "-5"; }, "Loop 장은 0 이상의 숫자로 소수 한 자리까지입니다: -5"},
        {"sample yarn past its limit", [](auto& in) {
             in.line.styleNo = "샘플";
             in.sampleYarn = {{"P000000009", "12345", "1000000000000", "1"}};
         }, "샘플 원사의 중량이 한도(99,999,999.99)를 넘습니다: 1000000000000 12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so one case's damage does not carry over to the next.
        fabric::InvoiceInput in = handInvoice("2024/06/15", {{0, 1, "0001", "20.5", ""}});
        c.spoil(in);
        const fabric::InvoiceOutcome out = save(in);
        EXPECT_FALSE(out.ok());
        EXPECT_TRUE(out.text.contains(QString::fromUtf8(c.says))) << out.text;
    }
    // Checked once after all cases, since none of them may leave a row. The number register is
    // included: a refused input must not use up a number.
    for (const char* table : {"MK_CHULHA_MAIN", "MK_CHULHA_LOT", "MK_CHULHA_SUB", "MK_SMP_JUNG", "MK_CHULHA_MAXNUM"})
        EXPECT_EQ(count(table), "0") << table;
}

// What the writer says of its own (not the standard messages) is in the work language: the title
// and the whole text of each refusal, in Korean and in Vietnamese.
TEST_F(InvoiceSave, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    struct Said {
        QString title, text;
    };
    // Saves an invoice spoiled by the caller and hands back what the writer said. The save happens
    // when the case is run, so the message comes out in the language set at that moment.
    const auto refused = [this](std::function<void(fabric::InvoiceInput&)> spoil) {
        fabric::InvoiceInput in = handInvoice("2024/06/15", {{0, 1, "0001", "20.5", ""}});
        spoil(in);
        const fabric::InvoiceOutcome out = save(in);
        return Said{out.title, out.text};
    };
    // The said function runs twice, once per language, so it must leave the database as the second
    // run needs it.
    struct Case {
        const char* what;
        std::function<Said()> said;
        const char *koreanTitle, *korean, *vietnameseTitle, *vietnamese;
    };
    // Titles are mostly the same Korean word in both languages; of these cases only the delete
    // error has a Vietnamese title. The receiver's field name also stays Korean inside the
    // Vietnamese sentence.
    const std::vector<Case> cases = {
        {"a date that is no day", [&] { return refused([](auto& in) { in.header.chulhaDate = "2024/02/30"; }); },
         "자료에러", "출고일자가 날짜가 아닙니다.", "자료에러", "Ngày xuất hàng không phải là ngày hợp lệ."},
        {"a date outside the invoice's month", [&] { return refused([](auto& in) { in.header.chulYymm = "2024/05"; }); },
         "자료에러", "출고일자(2024/06/15)가 송장의 월(2024/05)에 있지 않습니다.", "자료에러",
         "Ngày xuất hàng (2024/06/15) không nằm trong tháng của hóa đơn (2024/05)."},
        {"a receiver too long", [&] { return refused([](auto& in) { in.header.gotName = QString(31, 'x'); }); },
         "자료에러", "인수자은(는) 30자까지입니다.", "자료에러", "인수자 tối đa 30 ký tự."},
        {"an order round that is no number", [&] { return refused([](auto& in) { in.line.step = "1.5"; }); },
         "자료에러", "원단명, 콤보, 차수는 0 이상의 정수입니다.", "자료에러", "Tên vải, combo và lần phải là số nguyên từ 0 trở lên."},
        {"a weight that is no number", [&] { return refused([](auto& in) { in.rolls[0].kg = "2O.5"; }); },
         "자료에러", "중량은 0이 아닌 숫자로 소수 두 자리까지 입력하십시오: 2O.5 (1번째 줄 1행)", "자료에러",
         "Hãy nhập trọng lượng là số khác 0, tối đa hai chữ số thập phân: 2O.5 (khối 1, dòng 1)"},
        {"a weight past its limit", [&] { return refused([](auto& in) { in.rolls[0].kg = "1000000000000"; }); },
         "자료에러", "중량이 한도(999,999.99)를 넘습니다: 1000000000000 (1번째 줄 1행)", "자료에러",
         "Trọng lượng vượt quá giới hạn (999,999.99): 1000000000000 (khối 1, dòng 1)"},
        {"a weight below 0 on a shipment", [&] { return refused([](auto& in) { in.rolls[0].kg = "-2"; }); },
         "자료에러", "중량은 반품에만 음수로 입력할 수 있습니다: -2 (1번째 줄 1행)", "자료에러",
         "Chỉ hàng trả lại mới được nhập trọng lượng âm: -2 (khối 1, dòng 1)"},
        {"two rolls in one place", [&] { return refused([](auto& in) { in.rolls.push_back(in.rolls[0]); }); },
         "자료에러", "한 자리에 두 롤이 있습니다. (1번째 줄 1행)", "자료에러", "Có hai cuộn ở cùng một vị trí. (khối 1, dòng 1)"},
        {"no rolls", [&] { return refused([](auto& in) { in.rolls.clear(); }); },
         "자료에러", "출고할 롤이 없습니다.", "자료에러", "Không có cuộn nào để xuất."},
        {"a stored invoice saved elsewhere first",
         [&] {
             const fabric::InvoiceOutcome first = save(handInvoice("2024/06/15", {{0, 1, "0001", "20.5", ""}}));
             EXPECT_TRUE(first.ok()) << first.text;
             fabric::InvoiceInput in = handInvoice("2024/06/15", {{0, 1, "0001", "21", ""}});
             in.isNew = false;
             in.header.chulYymm = "2024/06";
             in.header.bookNo = first.bookNo;
             in.header.paperNo = first.paperNo;
             // A stamp that can't be that of the invoice just saved, which makes this input look
             // like one read long before.
             in.readStamp = "2000/01/01";
             const fabric::InvoiceOutcome out = save(in);
             // Removes the invoice again, with its stamp read afresh, so that the second language
             // starts clean and the count at the end of the test is 0.
             EXPECT_TRUE(fabric::fnDeleteInvoice(*session, "2024/06", first.bookNo, first.paperNo, stamp(first),
                                                 {.dateWindow = false})
                             .ok());
             // The invoice number may differ between the two runs, so it is replaced by a fixed
             // mark before comparing. The text is copied first because replace changes the string
             // it is called on and out is const.
             return Said{out.title, QString(out.text).replace(first.bookNo + " " + first.paperNo, "<key>")};

         },
         "저장실패", "다른 작업자가 송장 2024/06 <key> 을(를) 먼저 저장하였습니다. 다시 조회하십시오.", "저장실패",
         "Người khác đã lưu hóa đơn 2024/06 <key> trước. Vui lòng tra cứu lại."},
        {"deleting an invoice not stored",
         [&] {
             const fabric::InvoiceOutcome out = fabric::fnDeleteInvoice(*session, "2024/06", "S1", "999999", "", {.dateWindow = false});
             return Said{out.title, out.text};
         },
         "삭제오류", "송장 2024/06 S1 999999 이(가) 저장되어 있지 않습니다.", "Lỗi xóa", "Hóa đơn 2024/06 S1 999999 chưa được lưu."},
        {"a number for a month that is none",
         [&] {
             QString why;
             // The month is written with a hyphen and not a slash. Failure shows as an empty
             // number with the reason in why; there is no title, so the case expects an empty one.
             EXPECT_EQ(fabric::fnTakeInvoiceNumber(*session, "2024-06", "S1", &why), "");
             return Said{{}, why};
         },
         "", "송장번호를 가져오지 못했습니다. (2024-06 S1)", "", "Không lấy được số hóa đơn. (2024-06 S1)"},
        {"the rule's order line that is no number",
         [&] {
             // The "x" stands where the rule expects a number of the order line.
             const fabric::RuleOutcome out = fabric::fnBusinessRule(
                 *session, {"0101", "2024/06/15", "ST-1", "P000000001", "x", "1", "1", "0101", "2024/06", "S1", "", 20, false});
             return Said{out.title, out.text};
         },
         "에러", "원단명, 콤보, 차수가 숫자가 아닙니다.", "에러", "Tên vải, combo và lần không phải là số."},
        {"a roll claimed for no invoice",
         [&] {
             QString why;
             // The empty braces are an invoice key with nothing in it; the roll number itself is
             // filled in.
             EXPECT_EQ(fabric::fnClaimRoll(*session, {}, "0001240601D01", "TESTER", &why), fabric::Claim::Failed);
             return Said{{}, why};
         },
         "", "단번 또는 송장번호가 없습니다.", "", "Không có mã cuộn hoặc số hóa đơn."},
    };
    for (const Case& c : cases)
        for (const auto& [language, title, text] :
             {std::tuple{"", c.koreanTitle, c.korean}, std::tuple{"1", c.vietnameseTitle, c.vietnamese}}) {
            SCOPED_TRACE(std::string(c.what) + (*language ? " (Vietnamese)" : " (Korean)"));
            // Has to exist before said() is called, because the messages are put together during
            // the call and not when they are compared.
            numbertest::WorkLanguage work(language);
            const Said said = c.said();
            EXPECT_EQ(said.title, QString::fromUtf8(title));
            EXPECT_EQ(said.text, QString::fromUtf8(text));
        }
    EXPECT_EQ(count("MK_CHULHA_MAIN"), "0");
}

// Adds three produced rolls to the fixture, for tests where a save must also keep the shipped flag
// of each roll in step.
class ScannedInvoice : public InvoiceSave {

protected:
    void SetUp() override
    {
        InvoiceSave::SetUp();
        for (const char* r : {"0001240601D01", "0001240601D02", "0001240601D03"}) ASSERT_TRUE(roll(r)) << lastError;
    }
    static fabric::InvoiceInput scannedInvoice(const QStringList& rollNums, bool isReturn = false)
    {
        std::vector<InvoiceRoll> rolls;
        for (int i = 0; i < rollNums.size(); ++i) rolls.push_back({0, i + 1, rollNums[i], isReturn ? "-22.5" : "22.5", ""});
        fabric::InvoiceInput in = handInvoice("2024/06/15", rolls);
        in.scanned = true;
        in.isReturn = isReturn;
        return in;
    }
};

// Follows roll D02 through its life: shipped, refused on a second shipment, returned, then both
// invoices deleted. The flag must be right after each step, because it decides whether the roll
// can be shipped.
TEST_F(ScannedInvoice, ShipReturnAndDeleteKeepTheFlags)
{
    const fabric::InvoiceOutcome shipped = save(scannedInvoice({"0001240601D01", "0001240601D02"}));
    ASSERT_TRUE(shipped.ok()) << shipped.text;
    EXPECT_EQ(rows("SELECT CHULHA_STATUS FROM MK_DAYMAKE ORDER BY ROLL_NUM"), QStringList({"Y", "Y", "N"}));

    // A roll of a saved invoice on a second one: refused naming it, nothing of the save stays.
    const fabric::InvoiceOutcome twice = save(scannedInvoice({"0001240601D03", "0001240601D02"}));
    EXPECT_FALSE(twice.ok());
    EXPECT_TRUE(twice.text.contains("0001240601D02")) << twice.text;
    EXPECT_EQ(count("MK_CHULHA_MAIN"), "1");
    EXPECT_EQ(flags("0001240601D03"), "N|N");

    const fabric::InvoiceOutcome back = save(scannedInvoice({"0001240601D02"}, true));
    ASSERT_TRUE(back.ok()) << back.text;
    EXPECT_EQ(one("SELECT TOT_ROLLS, TOT_KG FROM MK_CHULHA_LOT WHERE BOOK_NO = 'R1'"), "-1|-22.5");
    EXPECT_EQ(flags("0001240601D02"), "N|N");
    // Shipped 45 - returned 22.5: the allocation's shipped kilograms.
    EXPECT_EQ(one("SELECT CHUL_KG FROM DBO.FN_CHUL_KG_TAB('P000000001', '0101')").toDouble(), 22.5);

    // The shipment a return follows is not deleted; the return is, then the shipment.
    const fabric::InvoiceOutcome refused = fabric::fnDeleteInvoice(*session, "2024/06", shipped.bookNo, shipped.paperNo, stamp(shipped),
                                                                   {.dateWindow = false});
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.text.contains("0001240601D02")) << refused.text;
    // The order matters: with the return gone nothing follows the shipment any more, and the same
    // delete that was refused above now goes through.
    ASSERT_TRUE(fabric::fnDeleteInvoice(*session, "2024/06", "R1", back.paperNo, stamp(back), {.dateWindow = false}).ok());
    ASSERT_TRUE(fabric::fnDeleteInvoice(*session, "2024/06", shipped.bookNo, shipped.paperNo, stamp(shipped), {.dateWindow = false}).ok());
    EXPECT_EQ(rows("SELECT CHULHA_STATUS FROM MK_DAYMAKE ORDER BY ROLL_NUM"), QStringList({"N", "N", "N"}));
    for (const char* table : {"MK_CHULHA_MAIN", "MK_CHULHA_LOT", "MK_CHULHA_SUB"}) EXPECT_EQ(count(table), "0") << table;
}

TEST_F(ScannedInvoice, ARollMovedOrDroppedOnResaveIsGivenBack)
{
    fabric::InvoiceInput in = scannedInvoice({"0001240601D01", "0001240601D02"});
    const fabric::InvoiceOutcome out = save(in);
    ASSERT_TRUE(out.ok()) << out.text;
    in.isNew = false;
    in.header.bookNo = out.bookNo;
    in.header.paperNo = out.paperNo;
    in.readStamp = stamp(out);
    in.rolls = {{0, 1, "0001240601D02", "22.5", ""}, {1, 1, "0001240601D03", "22.5", ""}};
    const fabric::InvoiceOutcome again = save(in);
    ASSERT_TRUE(again.ok()) << again.text;
    // The dropped roll is free again, the moved one stays shipped, and the new one is now shipped.
    EXPECT_EQ(rows("SELECT ROLL_NUM, CHULHA_STATUS FROM MK_DAYMAKE ORDER BY ROLL_NUM"),
              QStringList({"0001240601D01|N", "0001240601D02|Y", "0001240601D03|Y"}));
    EXPECT_EQ(rows("SELECT LINE_NUM, TOT_ROLLS FROM MK_CHULHA_LOT ORDER BY LINE_NUM"), QStringList({"0|1", "1|1"}));
}

// Two workstations save invoices holding one roll at the same moment: one commits, the other is
// refused naming the roll and leaves nothing.
TEST_F(ScannedInvoice, TwoWorkstationsShippingOneRoll)
{
    // The outcome depends on timing, so the race is run several times, with a fresh roll each
    // round: D00 to D03.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        const QString rollNum = QString("0001240602D%1").arg(round, 2, 10, QChar('0'));
        ASSERT_TRUE(roll(rollNum, "N", "2024/06/02"));
        // One connection per thread, opened before the threads start, so that opening them takes
        // no part in the race.
        std::shared_ptr<db::Connection> connections[2] = {openWorkstation(), openWorkstation()};
        fabric::InvoiceOutcome outs[2];
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < 2; ++w)
            threads.emplace_back([&, w] {
                db::DbSession s(connections[w]);
                fabric::InvoiceInput in = scannedInvoice({rollNum});
                in.header.bookNo = "S1";
                // Typed numbers that differ between threads and rounds: 100 and 101 in round 0,
                // 106 and 107 in round 3. The two saves therefore can't clash over the invoice
                // number, and the roll is what they compete for.
                in.header.paperNo = QString::number(100 + round * 2 + w);
                // Both threads count themselves in and then wait for each other, so that the saves
                // start as close together as possible.
                ++ready;
                while (ready < 2) std::this_thread::yield();
                // Each thread writes its own element, and the results are read after the join, so
                // no lock is needed.
                outs[w] = save(in, &s);
            });
        for (std::thread& t : threads) t.join();
        SCOPED_TRACE(rollNum.toStdString());
        // Exactly one of the two may succeed; two successes and two refusals both fail here.
        EXPECT_NE(outs[0].ok(), outs[1].ok()) << outs[0].text << " / " << outs[1].text;
        const fabric::InvoiceOutcome& refused = outs[0].ok() ? outs[1] : outs[0];
        EXPECT_TRUE(refused.text.contains(rollNum)) << refused.text;
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULHA_SUB WHERE ROLL_NUM = '" + rollNum + "'"), "1");
        // Earlier rounds leave their winner stored, so the count grows by one a round. A header
        // left by the refused save would show up here.
        EXPECT_EQ(count("MK_CHULHA_MAIN"), QString::number(round + 1));
    }
}

} // namespace
