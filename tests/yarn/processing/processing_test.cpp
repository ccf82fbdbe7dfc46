// Processing slips and their corrections, box sales: the daily paper number, the one box identity
// of a line and its out-log rows, all-or-nothing saves, box prices and amounts.
#include <QElapsedTimer>
#include <iostream>

#include <functional>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "number_refusal.h"
#include "race_support.h"
#include "refusing_trigger.h"
#include "data/numbering.h"
#include "yarn/processing/processing.h"
#include "yarn/processing/processing_lookups.h"
#include "yarn/processing/processing_query.h"
#include "yarn/stock/stock_check.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// The one purchase order behind the fixture. The same digits are typed out in the receipt header
// below and again in the style rows of the finder tests, so a change here has to be made there
// too, or the slips and lookups find no boxes.
const QString kPo = "2612000001";

// One style with ten boxes: in A-01 four of 22.68 kg from supplier 0201, two of 22.68 from 0202
// and two of 20.00 from 0201; in A-02 two of 22.68 from 0202. Sale kinds of both groups, box
// prices of kind 01 on two dates.
class Processing : public YarnDb {
protected:
    // The base fixture is set up first because each insert after it needs the open database. Every
    // insert is asserted with the database's error text, so a test does not run on half a stock.
    void SetUp() override
    {
        YarnDb::SetUp();
        struct Box {
            int serial;
            QString kg, block, supplier;
        };
        // Boxes 1 to 6 form one group of 22.68 kg in A-01 although they come from two suppliers.
        // Boxes 7 and 8 differ from them by weight and boxes 9 and 10 by block. Many expected
        // barcodes in the tests follow from these serials.
        const std::vector<Box> boxes = {{1, "22.68", "A-01", "0201"}, {2, "22.68", "A-01", "0201"}, {3, "22.68", "A-01", "0201"},
                                        {4, "22.68", "A-01", "0201"}, {5, "22.68", "A-01", "0202"}, {6, "22.68", "A-01", "0202"},
                                        {7, "20.00", "A-01", "0201"}, {8, "20.00", "A-01", "0201"}, {9, "22.68", "A-02", "0202"},
                                        {10, "22.68", "A-02", "0202"}};
        // The receipt totals agree with the boxes inserted next: A-01 has 6 x 22.68 + 2 x 20.00 =
        // 176.08 kg in 8 boxes, A-02 has 2 x 22.68 = 45.36 kg in 2. Adding or dropping a box means
        // changing YARN_KG and BOX_SUM as well.
        for (const char* sql : {"INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', 'A-01')",
                                "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE) VALUES ('01', 'A-02')",
                                "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, SMP_NO) VALUES "
                                "('2612000100', '2026/12/01', '2612000001', '0101', 'SMP-1')",
                                "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, "
                                "YARN_KG, BOX_SUM) VALUES ('2612000100', '2026/12/01', '10001', 1, 'L-77', '01', 'A-01', 176.08, 8)",
                                "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, "
                                "YARN_KG, BOX_SUM) VALUES ('2612000100', '2026/12/01', '10001', 1, 'L-77', '01', 'A-02', 45.36, 2)"})
            ASSERT_TRUE(exec(sql)) << lastError;
        // The receipt text is patched to give each box its supplier. The search includes the
        // '0301' that follows, so another '0201' in the statement is left alone. QString::replace
        // does nothing when the pair is not found, so this depends on how the fixture helper
        // writes its values.
        for (const Box& b : boxes)
            ASSERT_TRUE(exec(receipt(barcode(b.serial), "2026/12/01", b.kg, b.block).replace("'0201', '0301'", "'" + b.supplier + "', '0301'")))
                << lastError;
        // Code 03 exists only in the second group, 41, which is what lets a slip be refused for a
        // box sale kind. Code 01 stands in both groups under different names.
        for (const char* row : {"'30', '40', '01', N'판매'", "'30', '40', '02', N'재고조정'", "'30', '41', '01', N'BOX 판매'",
                                "'30', '41', '03', N'폐박스'"})
            ASSERT_TRUE(exec(QString("INSERT INTO TCF011 (UPMUGU_CODE, BULRU_CODE, CLASS_CODE, CLASS_NAME) VALUES (%1)").arg(row)))
                << lastError;
        for (const char* row : {"'2026/11/01', '01', 8000", "'2026/12/01', '01', 9000"})
            ASSERT_TRUE(exec(QString("INSERT INTO MK_BOX_PRICE (STD_DATE, SALE_CODE, STD_PRICE) VALUES (%1)").arg(row))) << lastError;
    }
    // Every test ends with the stock check, and each finding is a failure of that test. A test
    // that disturbs the logs by hand must therefore put them right before it returns. The check
    // needs the session, so it runs before the base fixture is torn down.
    void TearDown() override
    {
        if (session) {
            std::vector<yarn::StockFinding> found;
            QString error;
            ASSERT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
            for (const auto& f : found) ADD_FAILURE() << f.kind << " " << f.key << " " << f.detail;
        }
        YarnDb::TearDown();
    }

    // Serial 7 gives 20261201001-0007. The padding to four digits makes the text order of the
    // barcodes the same as the order of the serials, which the sorted comparisons rely on.
    static QString barcode(int serial) { return QString("20261201001-%1").arg(serial, 4, 10, QLatin1Char('0')); }

    // These eight values identify a line and its boxes: customer, order, serial, yarn, lot,
    // warehouse, block and box weight. The supplier is not among them, so boxes of 0201 and 0202
    // with equal values here are interchangeable.
    static yarn::BoxGroup group(const QString& block = "A-01", const QString& kg = "22.68")
    {
        return {"0101", kPo, "1", "10001", "L-77", "01", block, kg};
    }
    // The stock is the figure the grid would have shown and is not read from the database. The
    // default of 6 is true for A-01 at 22.68 kg; rows of the groups with two boxes usually pass 2.
    // The count is text, as typed, so that blanks, fractions and signs can be tested.
    static yarn::SlipRow row(const QString& count, const QString& supplier = "0201", const QString& block = "A-01",
                             const QString& kg = "22.68", int stock = 6)
    {
        return {group(block, kg), supplier, "0301", "효성", stock, count};
    }
    // The empty first field, the paper number, makes this a new slip; a test that reopens a stored
    // slip fills it in. The amounts 1000 and 100 come back in later expectations.
    static yarn::Slip slip(std::vector<yarn::SlipRow> rows, const QString& date = "2026/12/10")
    {
        return {"", date, "01", "0401", "1000", "100", "", "", std::move(rows)};
    }
    yarn::SaveOutcome save(const yarn::Slip& s) { return yarn::fnSaveProcessingSlip(*session, s, "TESTER"); }

    // Barcodes in stock, in order.
    QStringList inStock() { return rows("SELECT BARCODE FROM MK_BLOCKSTATUS ORDER BY BARCODE"); }
    // The sort by paper, block and weight fixes the order of the expected lists: the 20 kg line of
    // a block comes before its 22.68 kg line.
    QStringList lines() { return rows("SELECT PAPER_NO, BL_CODE, BOX_KG, IPGO_COM, BOX_CNT, YARN_KG FROM MK_HS_YARN_SUB ORDER BY 1, 2, 3"); }
    // Only out-log rows of kind '4', the ones a processing slip writes, are listed. Boxes the
    // tests send out by another kind of move are missing from the stock but do not appear here.
    QStringList outBoxes() { return rows("SELECT BARCODE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '4' ORDER BY BARCODE"); }
    // Both ends are included: all(4, 6) is three barcodes.
    QStringList all(int from, int to)
    {
        QStringList out;
        for (int i = from; i <= to; ++i) out << barcode(i);
        return out;
    }
    // The full set is the ten boxes of SetUp, so the range has to grow with them.
    QStringList allBut(const QStringList& gone)
    {
        QStringList out = all(1, 10);
        for (const QString& g : gone) out.removeAll(g);
        return out;
    }
};

// The planted rows all carry the date 2026/12/17, even the one numbered 2026121599, and that case
// still expects 01. The digits of the number decide which date it counts for, not the date column.
// With 03 and 07 stored the next is 08, so gaps are not filled.
TEST_F(Processing, DailyPaperNumbers)
{
    struct Case {
        const char* name;
        QStringList slips; // numbers already stored in the slip table
        QString table, expected;
    };
    const std::vector<Case> cases = {
        {"first of the date", {"2026121599"}, "MK_HS_YARN", "2026121701"},
        {"after the highest", {"2026121703", "2026121707"}, "MK_HS_YARN", "2026121708"},
        {"the 100th is refused", {"2026121799"}, "MK_HS_YARN", "2026/12/17 일자의 송장번호(99건)를 모두 사용하였습니다."},
        {"each table counts its own", {"2026121707"}, "MK_BOX_SALE", "2026121701"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case plants its numbers inside a transaction that is rolled back at the end of the
        // pass. Otherwise the 07 of the second case would still be there for the ones after it.
        ASSERT_TRUE(session->BeginTrans());
        for (const QString& no : c.slips)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_HS_YARN (PAPER_NO, STD_DATE) VALUES ('%1', '2026/12/17')").arg(no))) << lastError;
        QString error;
        const QString no = fnDailyPaperNo(*session, c.table, "2026/12/17", &error);
        // A refusal comes back as an empty number with the reason in the error, so one expected
        // column can hold either the number or the message.
        EXPECT_EQ(no.isEmpty() ? error : no, c.expected);
        session->RollbackTrans();
    }
    QString error;
    // A date written with hyphens is refused with an error and gives no number, so no slip can be
    // numbered from a date in another form.
    EXPECT_EQ(fnDailyPaperNo(*session, "MK_HS_YARN", "2026-12-17", &error), "");
    EXPECT_FALSE(error.isEmpty());
}

// Three workstations saving new slips of one date at once, each on its own connection and thread
// and each taking boxes of its own: every slip gets a daily number of its own, dense from 01, and
// holds its own line and boxes.
TEST_F(Processing, ConcurrentNewSlipsTakeNumbersOfTheirOwn)
{
    // The amount of work is bound to the stock: two saves of one box each use up exactly the two
    // 20.00 kg boxes and the two boxes of A-02. More saves for each writer would fail for lack of
    // boxes and not because of the numbering.
    constexpr int kWriters = 3, kSaves = 2;
    // The three groups do not overlap, so the writers compete for the paper number and never for a
    // box.
    const yarn::SlipRow own[kWriters] = {row("1"), row("1", "0201", "A-01", "20.00", 2), row("1", "0202", "A-02", "22.68", 2)};
    const auto connections = racetest::fnWorkstations(kWriters, [this] { return openWorkstation(); });
    // The lambda runs on the writers' threads and uses only the session it is given, not the
    // fixture's own. It returns an empty text for a save that succeeded and the message otherwise,
    // which is how failures are told apart afterwards.
    const QStringList failures = racetest::fnRace(connections, kSaves, [&](db::DbSession& s, int w, int k) {
        yarn::Slip sl = slip({own[w]});
        // The remark marks each slip with its writer and pass, since which writer gets which
        // number changes from run to run. The query further down sorts by this mark to get a
        // stable list.
        sl.bigo = QStringLiteral("W%1-%2").arg(w).arg(k);
        const yarn::SaveOutcome out = yarn::fnSaveProcessingSlip(s, sl, QStringLiteral("W%1").arg(w));
        return out.ok ? QString() : out.message;
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    // 3 writers x 2 saves give 2026121001 to 2026121006. The pattern leaves room for one digit
    // only, so it holds up to nine slips.
    QStringList numbers;
    for (int i = 1; i <= kWriters * kSaves; ++i) numbers << QString("202612100%1").arg(i);
    EXPECT_EQ(rows("SELECT PAPER_NO FROM MK_HS_YARN ORDER BY PAPER_NO"), numbers);
    // One line a slip, one box a line, each of its writer's own group.
    EXPECT_EQ(rows("SELECT H.BIGO, L.BL_CODE, CAST(L.BOX_KG AS INT), L.BOX_CNT FROM MK_HS_YARN H JOIN MK_HS_YARN_SUB L ON L.PAPER_NO = H.PAPER_NO "
                   "ORDER BY H.BIGO"),
              QStringList({"W0-0|A-01|22|1", "W0-1|A-01|22|1", "W1-0|A-01|20|1", "W1-1|A-01|20|1", "W2-0|A-02|22|1",
                           "W2-1|A-02|22|1"}));
    // Six different barcodes over six one-box lines prove that no box was given to two slips. A
    // plain count of rows would not show that.
    EXPECT_EQ(one("SELECT COUNT(DISTINCT BARCODE) FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '4'"), "6");
}

// The rows of 3 and 2 boxes merge into one line of 5 x 22.68 = 113.4 kg under supplier 0201,
// although its box 0005 came from 0202. The 20.00 kg row has another weight, so it stays a line of
// its own and takes box 0007, the lowest barcode of that weight.
TEST_F(Processing, SlipTakesTheOldestBoxesOfEachLine)
{
    // Two rows that differ only in supplier make one line, which keeps the first row's supplier.
    const auto first = save(slip({row("3", "0201"), row("2", "0202"), row("1", "0201", "A-01", "20.00", 2)}));
    ASSERT_TRUE(first.ok) << first.message;
    EXPECT_EQ(first.paperNo, "2026121001");
    EXPECT_EQ(lines(), QStringList({"2026121001|A-01|20|0201|1|20", "2026121001|A-01|22.68|0201|5|113.4"}));
    EXPECT_EQ(outBoxes(), all(1, 5) << barcode(7));
    // All six out-log rows must carry the sample number of the receipt header, the slip's date and
    // the user who saved. None of the rows passed to the save contains the sample number.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE SMP_NO = 'SMP-1' AND CHULGO_DATE = '2026/12/10' AND INS_SCODE = 'TESTER'"), "6");
    EXPECT_EQ(one("SELECT SALE_CODE, SALE_COM, SALE_AMT, SALE_VAT, SALE_MAN, BIGO FROM MK_HS_YARN"), "01|0401|1000|100||");
    // The list above shows null and empty text alike, so a separate count proves that an empty
    // salesman and remark are stored as NULL.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_HS_YARN WHERE SALE_MAN IS NULL AND BIGO IS NULL"), "1");

    // The second slip takes box 0009. The two slips together hold 1 to 5, 7 and 9, which leaves 6,
    // 8 and 10.
    const auto second = save(slip({row("1", "0202", "A-02", "22.68", 2)}));
    ASSERT_TRUE(second.ok) << second.message;
    EXPECT_EQ(second.paperNo, "2026121002") << "two saves of one day";
    EXPECT_EQ(inStock(), QStringList({barcode(6), barcode(8), barcode(10)}));
}

// The cases fall into two kinds. Most are refused for what the slip itself says, with a message
// that often names the value. The last passes those checks and fails only when the boxes are
// taken, and it must undo the line already written.
TEST_F(Processing, SlipRefusalsWriteNothing)
{
    struct Case {
        const char* name;
        yarn::Slip slip;
        QString refusal;
    };
    auto withAmounts = [](const QString& amt, const QString& vat) {
        yarn::Slip s = slip({row("1")});
        s.saleAmt = amt;
        s.saleVat = vat;
        return s;
    };
    auto withKind = [](const QString& kind) {
        yarn::Slip s = slip({row("1")});
        s.saleCode = kind;
        return s;
    };
    // A blank and a zero both mean that the row ships nothing, so a slip of such rows has nothing
    // to save. The count of 7 is compared with the 6 the row brought along, as the message shows,
    // even though only five boxes are left in the database.
    const std::vector<Case> cases = {
        {"no count", slip({row(""), row("0")}), "저장할 내용이 없습니다.     "},
        {"a fraction of a box", slip({row("1.5")}), "출고 BOX는 0 이상의 정수여야 합니다: 1.5"},
        {"a negative count", slip({row("-1")}), "출고 BOX는 0 이상의 정수여야 합니다: -1"},
        {"more than the group holds", slip({row("7")}), "출고 BOX(7)가 재고 BOX(6)보다 많습니다."},
        {"a negative amount", withAmounts("-5", "0"), "판매금액은(는) 0 이상의 숫자여야 합니다: -5"},
        {"VAT no number", withAmounts("0", "abc"), "부가세은(는) 0 이상의 숫자여야 합니다: abc"},
        {"a box sale kind", withKind("03"), "판매구분이 올바르지 않습니다: 03"},
        {"no sale kind", withKind(""), "판매구분이 선택되지 않았습니다. "},
        // The grid showed six boxes, the group holds five of that weight: the second line rolls
        // back the first.
        {"stock gone meanwhile", slip({row("1", "0201", "A-01", "20.00"), row("6", "0201", "A-01", "22.68", 6)}),
         "저장중 에러가발생하여 저장되지 않았습니다. "},
    };
    // Box 0006 leaves the stock before any case runs, while the rows still claim six. That
    // difference makes the last case pass the check on the row and then run short. It also means
    // the untouched stock is nine boxes here.
    ASSERT_TRUE(exec(outMove(barcode(6), "1", "S-1")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = save(c.slip);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.refusal);
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_HS_YARN"), "0");
        EXPECT_EQ(lines(), QStringList());
        EXPECT_EQ(inStock(), allBut({barcode(6)}));
    }
}

// The slip's own refusals, whole, in the work language.
TEST_F(Processing, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    yarn::Slip negative = slip({row("1")});
    negative.saleAmt = "-5";
    yarn::Slip boxSale = slip({row("1")});
    boxSale.saleCode = "03";
    // The Vietnamese text of the negative amount keeps the Korean field name: the sentence around
    // it is translated, the name put into it is not.
    const struct {
        const char* what;
        yarn::Slip slip;
        const char *korean, *vietnamese;
    } cases[] = {
        {"a fraction of a box", slip({row("1.5")}), "출고 BOX는 0 이상의 정수여야 합니다: 1.5", "BOX xuất phải là số nguyên từ 0 trở lên: 1.5"},
        {"more than the group holds", slip({row("7")}), "출고 BOX(7)가 재고 BOX(6)보다 많습니다.", "BOX xuất (7) nhiều hơn BOX tồn (6)."},
        {"a negative amount", negative, "판매금액은(는) 0 이상의 숫자여야 합니다: -5", "판매금액 phải là số từ 0 trở lên: -5"},
        {"a box sale kind", boxSale, "판매구분이 올바르지 않습니다: 03", "Loại bán không hợp lệ: 03"},
    };
    // The save runs again for each language. This works because a refused slip uses no box and no
    // number, so the second run meets the same stock as the first.
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& text) {
            EXPECT_EQ(save(c.slip).message, QString::fromUtf8(text));
        });
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_HS_YARN"), "0");
}

TEST_F(Processing, OpenedSlipChangesItsHeaderOnly)

{
    ASSERT_TRUE(save(slip({row("2")})).ok);
    // The reopened slip asks for three boxes and another buyer, and both are ignored: the line
    // stays at 2 x 22.68 = 45.36 kg and the buyer at 0401. Only the sale kind, the amount and the
    // VAT reach the stored header. Line counts are changed through fnSaveLineChanges.
    yarn::Slip opened = slip({row("3")});
    opened.paperNo = "2026121001";
    opened.saleCode = "02";
    opened.saleAmt = "5000";
    opened.saleVat = "500";
    opened.saleCom = "0999";
    ASSERT_TRUE(save(opened).ok);
    EXPECT_EQ(one("SELECT PAPER_NO, STD_DATE, SALE_CODE, SALE_COM, SALE_AMT, SALE_VAT FROM MK_HS_YARN"),
              "2026121001|2026/12/10|02|0401|5000|500");
    EXPECT_EQ(lines(), QStringList({"2026121001|A-01|22.68|0201|2|45.36"}));

    opened.date = "2026/12/11"; // a stored slip keeps its date: no second header under the number
    EXPECT_FALSE(save(opened).ok);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_HS_YARN"), "1");
}

// Every test here starts from one saved slip and works on its lines. The other boxes remain in
// stock: 4 to 8 in A-01 and 10 in A-02.
class Corrections : public Processing {
protected:
    // A slip of 2026/12/10: line A-01 22.68 kg with 3 boxes (0001-0003), line A-02 with 1 (0009).
    void SetUp() override
    {
        Processing::SetUp();
        makeSlip();
    }
    // The slip afresh, every box back in stock first.
    void makeSlip()
    {
        // Only the out-log rows are deleted, and the boxes count as in stock again without any
        // write to MK_BLOCKSTATUS. With the headers gone too, the next save is numbered 2026121001
        // again, the number that change() has fixed.
        ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '4'")) << lastError;
        ASSERT_TRUE(exec("DELETE FROM MK_HS_YARN_SUB"));
        ASSERT_TRUE(exec("DELETE FROM MK_HS_YARN"));
        const auto r = save(slip({row("3"), row("1", "0202", "A-02", "22.68", 2)}));
        ASSERT_TRUE(r.ok) << r.message;
    }
    // The old count is what the grid had read, and the save compares it with the stored line
    // before it changes anything. The new count is text as typed. A cancel is asked for by the
    // flag, not by a new count of 0.
    static yarn::LineChange change(const QString& block, int oldCount, const QString& newCount, bool cancel = false)
    {
        return {"2026121001", "2026/12/10", group(block), oldCount, newCount, cancel};
    }
};

// The slip is rebuilt for each case, so the cases do not depend on their order. Each one is
// checked from four sides: the lines, the boxes out, the header and the stock.
TEST_F(Corrections, EachChangeMovesExactlyItsBoxes)
{
    struct Case {
        const char* name;
        std::vector<yarn::LineChange> changes;
        QString refusal;     // "" when saved
        QStringList lines;   // after the save
        QStringList out;     // boxes out on the slip after the save
        bool header = true;  // the slip header remains
    };
    const QStringList slipLines = {"2026121001|A-01|22.68|0201|3|68.04", "2026121001|A-02|22.68|0202|1|22.68"};
    const QStringList slipOut = {barcode(1), barcode(2), barcode(3), barcode(9)};
    // Raising A-01 from 3 to 5 takes boxes 4 and 5. Raising it to 7 needs four boxes where only 4,
    // 5 and 6 remain, and the change to A-02 made before it is rolled back as well. Lowering it to
    // 1 gives back 2 and 3, the highest barcodes first. A count of 0 keeps an empty line, while a
    // cancel removes the line, and the header goes with the last one.
    const std::vector<Case> cases = {
        {"raise within stock", {change("A-01", 3, "5")}, "",
         {"2026121001|A-01|22.68|0201|5|113.4", slipLines[1]}, all(1, 5) << barcode(9)},
        {"raise beyond stock", {change("A-02", 1, "2"), change("A-01", 3, "7")},
         "추가하려는 원사 재고가 부족합니다. 저장되지 않았습니다. ", slipLines, slipOut},
        {"lower gives back the newest", {change("A-01", 3, "1")}, "", {"2026121001|A-01|22.68|0201|1|22.68", slipLines[1]},
         {barcode(1), barcode(9)}},
        {"lower to 0 keeps the line", {change("A-01", 3, "0")}, "", {"2026121001|A-01|22.68|0201|0|0", slipLines[1]},
         {barcode(9)}},
        {"cancel one line", {change("A-02", 1, "1", true)}, "", {slipLines[0]}, all(1, 3)},
        {"cancel both with the header", {change("A-01", 3, "3", true), change("A-02", 1, "1", true)}, "", {}, {}, false},
        {"a line changed meanwhile", {change("A-02", 1, "0"), change("A-01", 2, "1")}, "자료가 저장되지 않았습니다.", slipLines,
         slipOut},
        {"a negative count", {change("A-01", 3, "-1")}, "처리 BOX는 0 이상의 정수여야 합니다: -1", slipLines, slipOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeSlip();
        yarn::LineChangeCounts counts;
        const auto r = yarn::fnSaveLineChanges(*session, c.changes, "TESTER", &counts);
        // The message is compared only when the save failed, so an empty expected text stands for
        // success.
        EXPECT_EQ(r.ok ? QString() : r.message, c.refusal);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(outBoxes(), c.out);
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_HS_YARN"), c.header ? "1" : "0");
        // The stock must be exactly what the slip does not hold. A box both out and in stock, or
        // in neither place, fails here even when the line's count is right.
        EXPECT_EQ(inStock(), allBut(c.out));
    }
}

TEST_F(Corrections, RaiseWithoutStockAndCancelOfAMergedLine)
{
    // A-02 holds one box besides the line's: taking two more finds none after the first.
    ASSERT_TRUE(exec(outMove(barcode(10), "1", "S-1")));
    yarn::LineChangeCounts counts;
    // Box 10 has just been sent out and box 9 is on the line, so A-02 has nothing to give. An
    // empty stock has its own message, different from the one for a stock that holds some boxes
    // but fewer than asked for.
    auto r = yarn::fnSaveLineChanges(*session, {change("A-02", 1, "2")}, "TESTER", &counts);
    EXPECT_EQ(r.message, "추가하려는 원사 재고가 없습니다. 저장되지 않았습니다. ");

    // A line merged from two suppliers' rows is lowered and cancelled whole.
    ASSERT_TRUE(save(slip({row("2", "0201"), row("1", "0202")}, "2026/12/11")).ok);
    // The first slip holds boxes 1 to 3, so this one gets 4 from supplier 0201 and 5 and 6 from
    // 0202, all on one line.
    EXPECT_EQ(rows("SELECT BARCODE FROM MK_CHULGO_LOG WHERE PAPER_NO = '2026121101' ORDER BY 1"), all(4, 6));
    // The last field is left out and takes its default, so this is a change of count and not a
    // cancel. Going from 3 to 1 gives back 5 and 6 and keeps 4.
    yarn::LineChange merged{"2026121101", "2026/12/11", group(), 3, "1"};
    r = yarn::fnSaveLineChanges(*session, {merged}, "TESTER", &counts);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(counts.updated, 1);
    EXPECT_EQ(rows("SELECT BARCODE FROM MK_CHULGO_LOG WHERE PAPER_NO = '2026121101'"), QStringList({barcode(4)}));
    // The old count has to follow the save just made. With 3 left in it, the cancel would be
    // refused as a line changed meanwhile.
    merged.oldCount = 1;
    merged.cancel = true;
    r = yarn::fnSaveLineChanges(*session, {merged}, "TESTER", &counts);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(counts.cancelled, 1);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULGO_LOG WHERE PAPER_NO = '2026121101'"), "0");
    // The cancelled line was the only one of its slip, so the header must be gone too.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_HS_YARN WHERE PAPER_NO = '2026121101'"), "0");
    EXPECT_EQ(inStock(), QStringList({barcode(4), barcode(5), barcode(6), barcode(7), barcode(8)}));
}

// The line still says 3 boxes while its out-log rows are down to 2. The cancel compares the two
// and refuses, and neither the line nor the two remaining rows may change.
TEST_F(Corrections, CancelRefusesALineWhoseBoxesDoNotMatch)
{
    // A box given back outside the line: the cancel would leave the line's count unexplained.
    ASSERT_TRUE(exec(QString("DELETE FROM MK_CHULGO_LOG WHERE BARCODE = '%1'").arg(barcode(3))));
    yarn::LineChangeCounts counts;
    const auto r = yarn::fnSaveLineChanges(*session, {change("A-01", 3, "3", true)}, "TESTER", &counts);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(one("SELECT BOX_CNT FROM MK_HS_YARN_SUB WHERE BL_CODE = 'A-01'"), "3");
    EXPECT_EQ(outBoxes(), QStringList({barcode(1), barcode(2), barcode(9)}));
    // Put the slip right again for the stock check.
    ASSERT_TRUE(exec("UPDATE MK_HS_YARN_SUB SET BOX_CNT = 2, YARN_KG = 45.36 WHERE BL_CODE = 'A-01'"));
}

// A correction that fails inside its transaction (a line or sale changed meanwhile) says the
// standard "not saved" of the work language.
TEST_F(Corrections, FailuresSpeakTheWorkLanguage)
{
    // This box sale has the same number as the slip. The two tables count their numbers
    // separately, so nothing links the two records.
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) "
                     "VALUES ('2026/12/10', '2026121001', 10, 9000, 90000, 9000)"));
    const struct {
        const char* what;
        std::function<yarn::SaveOutcome()> save;
    } cases[] = {
        {"a slip line changed meanwhile",
         [&] {
             yarn::LineChangeCounts counts;
             return yarn::fnSaveLineChanges(*session, {change("A-01", 2, "1")}, "TESTER", &counts);
         }},
        {"a box sale gone meanwhile",
         [&] {
             yarn::LineChangeCounts counts;
             // The sale asked for does not exist. Its new values equal its old ones, and the save
             // is still refused, so a missing sale is noticed even when there would be nothing to
             // change.
             return yarn::fnSaveBoxSaleChanges(
                 *session, {{"2026/12/10", "2026121009", "1", "1", "0", "1", "1", "0", false}}, &counts);
         }},
    };
    // Both failures are expected with the same sentence, so one pair of texts serves both cases.
    for (const auto& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, QStringLiteral("자료가 저장되지 않았습니다."), QStringLiteral("Du lieu chua duoc luu."),
                                          [&](const QString& text) {
                                              EXPECT_EQ(c.save().message, text);
                                          });
    EXPECT_EQ(one("SELECT BOX_CNT FROM MK_HS_YARN_SUB WHERE BL_CODE = 'A-01'"), "3");
}

// A statement the database refuses rolls the save back whole and is told by the save's own words
// with the database's after them: a new slip's line, a slip line's correction and a box sale's
// change.
TEST_F(Corrections, ARefusedStatementIsToldWithTheDatabasesWords)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) "
                     "VALUES ('2026/12/10', '2026121001', 10, 9000, 90000, 9000)"));
    // Taken once before the loop: since each refused save must leave the lines as they were, the
    // same list is valid after every case.
    const QStringList before = lines();
    const struct {
        const char* what;
        const char* op;
        const char* table;
        // The words that start the message depend on the writer: a new slip has its own sentence,
        // while the two corrections share the general one.
        QString lead;
        std::function<yarn::SaveOutcome()> save;
    } cases[] = {
        {"a new slip", "INSERT", "MK_HS_YARN_SUB", "저장중 에러가발생하여 저장되지 않았습니다. ",
         [&] { return save(slip({row("1", "0201", "A-01", "20.00", 2)})); }},
        {"a slip line lowered", "UPDATE", "MK_HS_YARN_SUB", gsMsgNotSaved(),
         [&] {
             yarn::LineChangeCounts counts;
             return yarn::fnSaveLineChanges(*session, {change("A-01", 3, "2")}, "TESTER", &counts);
         }},
        {"a box sale changed", "UPDATE", "MK_BOX_SALE", gsMsgNotSaved(),
         [&] {
             yarn::LineChangeCounts counts;
             // The old values match the stored sale of 10 kg, 90000 and 9000. Otherwise the save
             // would stop at the comparison and never reach the statement that is to be refused.
             return yarn::fnSaveBoxSaleChanges(
                 *session, {{"2026/12/10", "2026121001", "8", "72000", "7200", "10", "90000", "9000", false}}, &counts);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The refusal is set up for one kind of statement on one table and lifted straight after
        // the save. The checks below and the next case then work on tables that accept writes.
        refusaltest::sbRefuse(*connection, c.op, c.table);
        const yarn::SaveOutcome o = c.save();
        refusaltest::sbAllow(*connection, c.table);
        EXPECT_FALSE(o.ok);
        EXPECT_TRUE(o.message.startsWith(c.lead)) << o.message;
        // The word belongs to the refusal set up for the test, so finding it in the message proves
        // that the database's own text was passed on to the user.
        EXPECT_TRUE(o.message.contains("planted", Qt::CaseInsensitive)) << o.message;
        EXPECT_EQ(lines(), before);
        // The new slip was refused at its line, so a second header here would mean that part of it
        // had been kept.
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_HS_YARN"), "1");
        EXPECT_EQ(one("SELECT BOX_KG FROM MK_BOX_SALE"), "10");
    }
}

// Boxes and money of a closed month stay as they are: each writer refuses, naming the date and
// the customer, and writes nothing.
TEST_F(Corrections, AClosedMonthRefusesEveryWriter)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, SALE_COM, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) "
                     "VALUES ('2026/12/10', '2026121001', '0401', 10, 9000, 90000, 9000)"));
    const QStringList slipLines = lines();
    // Reopening a slip writes its header only, so no rows are needed. The amount of 5000 differs
    // from the stored 1000, which would show if the write went through.
    yarn::Slip opened = slip({});
    opened.paperNo = "2026121001";
    opened.saleAmt = "5000";
    yarn::LineChangeCounts counts;
    // A new slip is refused for two customers: the owner of the yarn, 0101, and the buyer, 0401.
    // Changes to slip lines are tried against the owner's closed month, the reopened header and
    // the box sales against the buyer's.
    const struct {
        const char* closedFor; // the customer whose month is closed
        std::function<yarn::SaveOutcome()> write;
    } cases[] = {
        {"0101", [&] { return save(slip({row("1")})); }},
        {"0401", [&] { return save(slip({row("1")})); }},
        {"0401", [&] { return save(opened); }},
        {"0101", [&] { return yarn::fnSaveLineChanges(*session, {change("A-01", 3, "4")}, "TESTER", &counts); }},
        {"0101", [&] { return yarn::fnSaveLineChanges(*session, {change("A-02", 1, "1", true)}, "TESTER", &counts); }},
        {"0401", [&] {
             return yarn::fnSaveBoxSaleChanges(*session, {{"2026/12/10", "2026121001", "12", "90000", "9000", "10", "90000", "9000"}},
                                               &counts);
         }},
        {"0401", [&] {
             return yarn::fnSaveBoxSaleChanges(
                 *session, {{"2026/12/10", "2026121001", "10", "90000", "9000", "10", "90000", "9000", true}}, &counts);
         }},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(i++);
        // The month is worked out by the database function from the date and the customer, so the
        // test does not assume that it is the calendar month.
        ASSERT_TRUE(exec(QString("INSERT INTO MK_MAGAM_JUNG (YYYYMM, COM_CODE, GUBN) SELECT DBO.MAGAM_YYYYMM('2026/12/10', '%1'), "
                                 "'%1', 'Y'").arg(c.closedFor)));
        const yarn::SaveOutcome r = c.write();
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.startsWith(QString("2026/12/10 %1: 정산 마감된 자료 입니다.").arg(c.closedFor))) << r.message;
        EXPECT_EQ(lines(), slipLines);
        EXPECT_EQ(one("SELECT SALE_AMT FROM MK_HS_YARN"), "1000");
        EXPECT_EQ(one("SELECT BOX_KG FROM MK_BOX_SALE"), "10");
        // The month is opened again before the next case, so exactly one customer is closed at a
        // time and the message can name only that one.
        ASSERT_TRUE(exec("DELETE FROM MK_MAGAM_JUNG"));
    }
    // A change refused inside the loop now goes through, which shows that the closed month was the
    // reason for the refusal.
    EXPECT_TRUE(yarn::fnSaveLineChanges(*session, {change("A-01", 3, "4")}, "TESTER", &counts).ok) << "the month open again";
}

// The price is that of the latest date not after the sale date. 2026/11/20 gets the 8000 of
// 2026/11/01, and the new price counts from its own day. A date before the first price, a kind
// without prices and an empty date all give 0 and no error.
TEST_F(Processing, BoxPriceOfTheSaleDate)
{
    struct Case {
        const char* date;
        const char* kind;
        double price;
    };
    for (const Case& c : std::vector<Case>{{"2026/10/31", "01", 0},
                                           {"2026/11/01", "01", 8000},
                                           {"2026/11/20", "01", 8000},
                                           {"2026/12/01", "01", 9000},
                                           {"2027/01/05", "01", 9000},
                                           {"2026/12/01", "03", 0},
                                           {"", "01", 0}}) {
        SCOPED_TRACE(std::string(c.date) + " " + c.kind);
        EXPECT_EQ(yarn::fnBoxPrice(*session, c.date, c.kind), c.price);
    }
}

// The product is rounded, not the price: 2 x 1500.5 gives 3001, where a price rounded first would
// give 3002. Halves go up, as 1500.5 becoming 1501 and 0.5 becoming 1 show, so rounding to the
// even number would fail. The last case gives 12345676765, which does not fit in 32 bits.
TEST(BoxSaleAmount, WeightTimesPriceRoundedOnce)
{
    struct Case {
        double kg, price;
        qint64 amount;
    };
    for (const Case& c : std::vector<Case>{{12.5, 8000, 100000},
                                           {2, 1500.5, 3001},
                                           {2, 1501.5, 3003},
                                           {1, 1500.5, 1501},
                                           {0.01, 50, 1},
                                           {0.01, 49.99, 0},
                                           {123456.78, 99999.99, 12345676765}}) {
        SCOPED_TRACE(std::to_string(c.kg) + " x " + std::to_string(c.price));
        EXPECT_EQ(yarn::fnBoxSaleAmount(c.kg, c.price), c.amount);
    }
}

TEST_F(Processing, BoxSaleChanges)
{
    // Both sales are written afresh for every case, since several cases change or remove one.
    auto twoSales = [this] {
        ASSERT_TRUE(exec("DELETE FROM MK_BOX_SALE"));
        for (const char* sale : {"'2026/12/10', '2026121001', 10, 9000, 90000, 9000", "'2026/12/10', '2026121002', 20, 9000, 180000, 0"})
            ASSERT_TRUE(exec(QString("INSERT INTO MK_BOX_SALE (STD_DATE, PAPER_NO, BOX_KG, UNIT_PRICE, SALE_AMT, SALE_VAT) VALUES (%1)").arg(sale)));
    };
    struct Case {
        const char* name;
        std::vector<yarn::BoxSaleChange> changes;
        QString refusal;
        QStringList sales;
    };
    const QStringList before = {"2026121001|10|90000|9000", "2026121002|20|180000|0"};
    // The values the grid had read are filled in from the last digit of the number: 10, 90000 and
    // 9000 for a number ending in 1, otherwise 20, 180000 and 0. They match the two stored sales,
    // so edit() alone never looks like a change made elsewhere. The number ending in 9 has no
    // stored sale.
    auto edit = [](const QString& no, const QString& kg, const QString& amt, const QString& vat, bool cancel = false) {
        return yarn::BoxSaleChange{"2026/12/10", no, kg, amt, vat, no.endsWith('1') ? "10" : "20",
                                   no.endsWith('1') ? "90000" : "180000", no.endsWith('1') ? "9000" : "0", cancel};
    };
    // A missing sale and a sale that someone else has changed give different messages, and the
    // second asks the user to query again. The comparison covers weight, amount and VAT, and it
    // applies to a cancel too: an old VAT of 0 against the stored 9000 stops the deletion. One
    // refused row undoes the rows before it.
    const std::vector<Case> cases = {
        {"weight keeps its decimals", {edit("2026121001", "12.5", "112500", "9000")}, "",
         {"2026121001|12.5|112500|9000", before[1]}},
        {"an amount alone changed", {edit("2026121002", "20", "170000", "0")}, "", {before[0], "2026121002|20|170000|0"}},
        {"unchanged writes nothing", {edit("2026121002", "20", "180000", "0")}, "", before},
        {"cancel", {edit("2026121001", "10", "90000", "9000", true)}, "", {before[1]}},
        {"a sale gone meanwhile", {edit("2026121001", "11", "99000", "0"), edit("2026121009", "1", "1", "0")},
         "자료가 저장되지 않았습니다.", before},
        {"a negative weight", {edit("2026121001", "-1", "0", "0")}, "박스중량은(는) 0 이상의 숫자여야 합니다: -1", before},
        // Another workstation corrected the sale after this grid read it (10 kg, 90,000 then): its
        // correction stands, and nothing of this save is written, the rows before it included.
        {"a weight corrected elsewhere meanwhile",
         {edit("2026121002", "21", "189000", "0"), {"2026/12/10", "2026121001", "12", "108000", "9000", "11", "99000", "9000"}},
         "다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.", before},
        {"a VAT corrected elsewhere, then the sale ticked",
         {{"2026/12/10", "2026121001", "10", "90000", "9000", "10", "90000", "0", true}},
         "다른 사용자가 먼저 수정하였습니다. 다시 조회하십시오.", before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        twoSales();
        yarn::LineChangeCounts counts;
        const auto r = yarn::fnSaveBoxSaleChanges(*session, c.changes, &counts);
        EXPECT_EQ(r.ok ? QString() : r.message, c.refusal);
        EXPECT_EQ(rows("SELECT PAPER_NO, BOX_KG, SALE_AMT, SALE_VAT FROM MK_BOX_SALE ORDER BY 1"), c.sales);
    }
}

} // namespace

namespace {

// Adds two slips that differ in date, sale kind and buyer, so a condition on one of these picks
// out one slip. The first slip has a line in each block, which makes three lines in all.
class LineQuery : public Processing {
protected:
    void SetUp() override
    {
        Processing::SetUp();
        ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, COLOR) "
                         "VALUES ('10001', '1', N'CM 30/1', 'CM', '30/1', 'RED')"))
            << lastError;
        ASSERT_TRUE(save(slip({row("2"), row("1", "0202", "A-02", "22.68", 2)})).ok);
        yarn::Slip other = slip({row("1", "0201", "A-01", "20.00", 2)}, "2026/12/11");
        other.saleCode = "02";
        other.saleCom = "0402";
        ASSERT_TRUE(save(other).ok);
    }
    // Paper number and block of each row the procedure gives for the inputs (index 1-based).
    QStringList query(std::map<int, QString> inputs)
    {
        // The default period is put in only where the case gave no date of its own, because
        // try_emplace leaves an existing entry alone. A case with only a start date keeps the end
        // of the month as its end.
        inputs.try_emplace(1, "2026/12/01");
        inputs.try_emplace(2, "2026/12/31");
        QStringList values;
        // The procedure takes its sixteen inputs by position. Indexing the map adds an empty text
        // for each missing one, which leaves that condition open, and this is why the map is taken
        // by value. A quote is doubled so that it stays part of the value.
        for (int i = 1; i <= 16; ++i) values << "'" + QString(inputs[i]).replace("'", "''") + "'";
        QStringList out;
        EXPECT_TRUE(session->OpenResult("EXEC KNTI0237 " + values.join(", "))) << session->ErrorText();
        EXPECT_EQ(session->FieldCount(), 26);
        // GData counts from 0, so 22 is the paper number and 15 the block. The rows are kept in
        // the order the procedure returns them, so the expected lists fix that order as well.
        for (; !session->EOF(); session->MoveNext()) out << session->GData(22) + "|" + session->GData(15);
        session->MClose();
        return out;
    }
};

TEST_F(LineQuery, EachInputNarrowsItsColumn)
{
    const QStringList both = {"2026121001|A-01", "2026121001|A-02", "2026121101|A-01"};
    const QStringList first = {"2026121001|A-01", "2026121001|A-02"};
    struct Case {
        const char* name;
        std::map<int, QString> inputs;
        QStringList rows;
    };
    // An input that matches both slips proves little by itself, so customer and grade also have a
    // case that finds nothing. Inputs 12 and 13 are accepted without effect. The lot L'77 finds no
    // line and causes no error.
    const std::vector<Case> cases = {
        {"all open", {}, both},
        {"period", {{1, "2026/12/11"}}, {"2026121101|A-01"}},
        {"customer", {{3, "0101"}}, both},
        {"another customer", {{3, "0102"}}, {}},
        {"style", {{4, kPo}}, both},
        {"warehouse", {{5, "02"}}, {}},
        {"grade of the yarn", {{6, "1"}}, both},
        {"another grade", {{6, "2"}}, {}},
        {"yarn kind", {{7, "CM"}}, both},
        {"count", {{8, "40/1"}}, {}},
        {"lot", {{9, "L-77"}}, both},
        {"brand", {{10, "효성"}}, both},
        {"colour", {{11, "RED"}}, both},
        {"the two unused inputs", {{12, "x"}, {13, "y"}}, both},
        {"sale-to company", {{14, "0402"}}, {"2026121101|A-01"}},
        {"paper number", {{15, "2026121001"}}, first},
        {"sale kind", {{16, "01"}}, first},
        {"a quote in a value", {{9, "L'77"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(query(c.inputs), c.rows);
    }
    // A row as the grid takes it: the count twice, the cancel mark off.
    ASSERT_TRUE(session->OpenResult("EXEC KNTI0237 '2026/12/11', '2026/12/11', '', '', '', '', '', '', '', '', '', '', '', '', '', ''"));
    QStringList fields;
    // All 26 columns are compared by position, because a shifted column would put values into the
    // wrong cells of the grid. The box count stands at 20 and again at 24, with the cancel mark 0
    // at 23.
    for (int i = 0; i < session->FieldCount(); ++i) fields << session->GData(i);
    session->MClose();
    EXPECT_EQ(fields.join("|"), "2026/12/11|0101|||1||10001|CM 30/1|0201||0301||효성|L-77|01|A-01||0402||20|1|20|2026121101|0|1|"
                                + kPo);
}

} // namespace

namespace {

using yarn::ProcessingLookup;

// The finders' candidates, as "code|name" rows of the source under its condition.
class LookupSources : public LineQuery {
protected:
    void SetUp() override
    {
        LineQuery::SetUp();
        // The rows are chosen so that each condition has something to leave out. Of the companies
        // only 0101 has SELL_COM 'Y', style ST-2 is marked as over, and yarn 30001 occurs on no
        // slip, so its kind TC can come only from the master. The percent sign in one buyer's name
        // is there for the test of typed wildcards.
        for (const char* sql : {"INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0101', N'Alpha', 'Y', 'Y')",
                                "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0401', N'Buyer One', 'N', 'Y')",
                                "INSERT INTO TSL15 (CODE, SNAME, SELL_COM, TRANS_GUBUN) VALUES ('0402', N'Buyer%Two', 'N', 'Y')",
                                "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '2612000001', 'ST-1', 'N')",
                                "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '2612000002', 'ST-2', 'Y')",
                                "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, MILANGE) "
                                "VALUES ('30001', '3', N'TC 40/1', 'TC', '40/1', 'GREY')",
                                "INSERT INTO MK_BRAND (BRAND) VALUES (N'효성')"})
            ASSERT_TRUE(exec(sql)) << lastError;
    }
    QStringList candidates(ProcessingLookup lookup, const yarn::LookupPanel& panel, const QString& typed = {})
    {
        const yarn::LookupSource s = yarn::fnProcessingLookup(lookup, panel);
        // A lookup that is not offered is told apart from one that is offered and finds nothing:
        // the first gives "(none)", the second an empty list.
        if (!s.offered) return {"(none)"};
        const QString where = typed.isEmpty() ? s.condition : yarn::fnLookupPrefixCondition(s, typed);
        // DISTINCT is needed because several slip lines can carry the same customer, lot or paper.
        return rows("SELECT DISTINCT " + s.codeColumn + ", " + s.nameColumn + " FROM " + s.table + " WHERE " + where + " ORDER BY 1");
    }
};

TEST_F(LookupSources, EachModeReadsItsSource)
{
    // The two panels differ only in the period flag, which chooses between the lines of the slips
    // and the master tables.
    yarn::LookupPanel period{true, "2026/12/01", "2026/12/31", "", "", "", "", ""};
    yarn::LookupPanel master = period;
    master.period = false;
    // The panel is taken by value, so each case gets its own changed copy and the two base panels
    // stay as they are.
    auto with = [](yarn::LookupPanel p, auto set) {
        set(p);
        return p;
    };
    struct Case {
        const char* name;
        ProcessingLookup lookup;
        yarn::LookupPanel panel;
        QStringList rows;
        QString typed = {};
    };
    // The typed text "Buyer%" must find only "Buyer%Two": if its percent sign worked as a
    // wildcard, "Buyer One" would come up too. In the last case grade 2 finds the colour RED
    // although that yarn is stored with grade 1, so there the grade opens the lookup but does not
    // filter the yarns.
    const std::vector<Case> cases = {
        {"customers of the period", ProcessingLookup::Customer, period, {"0101|Alpha"}},
        {"customers of the master", ProcessingLookup::Customer, master, {"0101|Alpha"}},
        {"a warehouse without lines", ProcessingLookup::Customer, with(period, [](auto& p) { p.cgCode = "02"; }), {}},
        {"an empty period", ProcessingLookup::Customer, with(period, [](auto& p) { p.from = p.to = ""; }), {}},
        {"styles of the period", ProcessingLookup::Style, period, {"2612000001|ST-1"}},
        {"open styles of the master", ProcessingLookup::Style, with(master, [](auto& p) { p.comCode = "0101"; }),
         {"2612000001|ST-1"}},
        {"yarn kinds without a grade", ProcessingLookup::YarnGroup, period, {"CM|CM"}},
        {"yarn kinds of the master without a grade", ProcessingLookup::YarnGroup, master, {"CM|CM", "TC|TC"}},
        {"yarn kinds of a grade", ProcessingLookup::YarnGroup, with(master, [](auto& p) { p.gradeCode = "3"; }), {"TC|TC"}},
        {"counts of a kind", ProcessingLookup::Thick, with(master, [](auto& p) { p.yarnGroup = "CM"; }), {"30/1|30/1"}},
        {"lots of the period", ProcessingLookup::Lot, period, {"L-77|L-77"}},
        {"no lot lookup in master mode", ProcessingLookup::Lot, master, {"(none)"}},
        {"brands of the master", ProcessingLookup::Brand, master, {"효성|효성"}},
        {"sale-to of the period", ProcessingLookup::SaleTo, period, {"0401|Buyer One", "0402|Buyer%Two"}},
        {"sale-to of a style elsewhere", ProcessingLookup::SaleTo, with(period, [](auto& p) { p.poNo = "2612000002"; }), {}},
        {"sale-to typed with a wildcard", ProcessingLookup::SaleTo, period, {"0402|Buyer%Two"}, "Buyer%"},
        {"a quote typed", ProcessingLookup::SaleTo, period, {}, "O'Neil"},
        {"papers of the period", ProcessingLookup::Paper, period, {"2026121001|2026121001", "2026121101|2026121101"}},
        {"colour needs 선염 or 멜란지", ProcessingLookup::Color, period, {"(none)"}},
        {"colour of 선염", ProcessingLookup::Color, with(period, [](auto& p) { p.gradeCode = "2"; }), {"RED|RED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(candidates(c.lookup, c.panel, c.typed), c.rows);
    }
}

} // namespace

namespace {

// Built on the plain database fixture, without the ten boxes of the other tests, so the demo data
// alone fills the tables. The stock check after each test belongs to Processing, and the test
// below therefore calls it itself.
class ProcessingDemo : public YarnDb {};

// The demo's slips keep the logs in order; every line holds as many boxes as its out-log rows;
// the modify/cancel query reads the whole year (its time printed; the figure is bench_yarn's
// BM_DemoProcessingSlipsOfTheYear).
TEST_F(ProcessingDemo, YearOfSlipsAndSales)
{
    const demoday::DemoDayClock demoDay; // the demo's year ends on its day
    QString error;
    ASSERT_TRUE(fnDemoDataCopy(*session, &error)) << error;
    // These are lower bounds, so the demo may grow without breaking the test. Slips without a
    // remark and slips marked as stock adjustments are counted separately.
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_HS_YARN WHERE BIGO IS NULL").toInt(), 45);
    EXPECT_GE(one("SELECT COUNT(*) FROM MK_HS_YARN WHERE BIGO = '재고조정'").toInt(), 11);
    EXPECT_GT(one("SELECT COUNT(*) FROM MK_BOX_SALE WHERE SALE_AMT > 0").toInt(), 90);
    // Counts the lines whose box count differs from the number of out-log rows with the same
    // paper, date and all eight values of the group. Leaving out one of them, the weight for
    // instance, would count the boxes of a neighbouring line too.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_HS_YARN_SUB S WHERE BOX_CNT <> (SELECT COUNT(*) FROM MK_CHULGO_LOG L WHERE "
                  "L.PAPER_NO = S.PAPER_NO AND L.OUT_GUBUN = '4' AND L.CHULGO_DATE = S.STD_DATE AND L.COM_CODE = S.COM_CODE "
                  "AND L.PO_NO = S.PO_NO AND L.WS_SERL = S.WS_SERL AND L.YARN_CODE = S.YARN_CODE AND L.LOT_NO = S.LOT_NO "
                  "AND L.CG_CODE = S.CG_CODE AND L.BL_CODE = S.BL_CODE AND L.BOX_KG = S.BOX_KG)"),
              "0");
    std::vector<yarn::StockFinding> found;
    ASSERT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
    for (const auto& f : found) ADD_FAILURE() << f.kind << " " << f.key << " " << f.detail;

    // The dates are stored as year, month and day with fixed widths, so the smallest and largest
    // text are also the first and last day.
    const QString from = one("SELECT MIN(STD_DATE) FROM MK_HS_YARN"), to = one("SELECT MAX(STD_DATE) FROM MK_HS_YARN");
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(session->OpenResult("EXEC KNTI0237 '" + from + "', '" + to + "', '', '', '', '', '', '', '', '', '', '', '', '', '', ''"));
    // The time is read before the rows are counted, so it covers the call of the procedure only.
    // It is printed and not checked, since it depends on the machine.
    const qint64 ms = timer.elapsed();
    const int rowsRead = session->RecordCount();
    session->MClose();
    std::cout << "KNTI0237 over " << from.toStdString() << " ~ " << to.toStdString() << ": " << rowsRead << " lines, " << ms << " ms\n";
    // One row for each stored line: a join in the procedure that dropped lines without a master
    // record, or doubled lines with two, would change this number.
    EXPECT_EQ(QString::number(rowsRead), one("SELECT COUNT(*) FROM MK_HS_YARN_SUB"));
}

} // namespace
