// Order rounds as the order-quantity page writes them: receipt serials and the receipt number,
// the round save (header once with serials, allocations, sums, status history, all or nothing),
// the refusals of bad input, zeroing allocations, the status history's decisions with the two
// status functions over it, and the quantity log the triggers write.
#include "orders/orders_fixture.h"

#include "db/db_session.h"
#include "number_refusal.h"
#include "orders/worksheets/round_store.h"
#include "orders/worksheets/status_history.h"
#include "orders/worksheets/worksheet_store.h"

namespace {

using namespace orders;

// Each test starts from one style, one worksheet and three combinations, with no round stored.
// Tests write through fnSaveRound or plain SQL and read back with allocations() and header(),
// which query the tables directly and so check what was stored, not what the store reports. The
// members are public because a case function further down reaches db() through a plain RoundStore
// reference.
class RoundStore : public orderstest::OrdersTest {
public:
    // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor does
    // not allow that. A failed insert is therefore reported while the test still runs on.
    RoundStore()
    {
        EXPECT_TRUE(exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0001', '2031030001', 'TS-1', 'N')"));
        EXPECT_TRUE(exec("INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, WS_NAME) VALUES ('2031030001', '0001', 1, '면 평직')"));
        // Combinations 1 to 3, named C1 to C3. The tests store rounds for 1 and 2; 3 serves as the
        // combination with nothing stored.
        for (int n : {1, 2, 3})
            EXPECT_TRUE(exec(QString("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, GUBUN_NAME) VALUES "
                                     "('2031030001', '0001', 1, %1, 'C%1')")
                                 .arg(n)));
    }
    // The session is made at the first call and then shared by all calls of one test, so a result
    // opened on it has to be closed before the next use. The reading helpers open their own
    // sessions and leave this one alone.
    db::DbSession& db()
    {
        if (!db_) db_ = std::make_unique<db::DbSession>(gobjConnHolder->Connection());
        return *db_;
    }
    static RoundCell cell(int nameNo = 1, int step = 1) { return {"0001", "2031030001", 1, nameNo, step}; }
    // A round that passes every check, so that a test can spoil or change one field at a time. The
    // values of an AllocationLine come in the order knitter, kilograms, cuts, ship-to: {"0005",
    // "100", "7", "0002"} reads back as 0005/0002=100:7.
    static RoundEntry entry(std::vector<AllocationLine> lines, int nameNo = 1, int step = 1)
    {
        RoundEntry e;
        e.cell = cell(nameNo, step);
        e.orderDate = "2031/03/14";
        e.deliDate = "2031/04/30";
        e.unitPrice = "3.5";
        e.status = "N";
        e.statDate = "2031/03/14";
        e.lines = std::move(lines);
        return e;
    }
    // The error is cleared first, so a message left by an earlier save cannot pass for one of this
    // save.
    bool save(const RoundEntry& e)
    {
        error.clear();
        return fnSaveRound(db(), e, "TESTER", error);
    }
    // The allocations of the round as "combination knitter/ship-to=kg:cuts", in key order.
    QString allocations(int step = 1)
    {
        QStringList out;
        db::DbSession s(gobjConnHolder->Connection());
        // Filters by STEP alone, which is enough only while a test stores allocations for a single
        // worksheet. ISNULL keeps a missing ship-to distinct from one stored as empty text.
        EXPECT_TRUE(s.OpenResult(QString("SELECT NAME_NO, SUBCON_COM, ISNULL(OUT_COM, 'NULL'), ALLOC_KG, CUT_CNT FROM "
                                         "MK_WS_STYLE_SUB WHERE STEP = %1 ORDER BY NAME_NO, SUBCON_COM, OUT_COM")
                                     .arg(step)));
        for (; !s.EOF(); s.MoveNext())
            out << s.GData(0) + " " + s.GData(1) + "/" + s.GData(2) + "=" + s.GData(3) + ":" + s.GData(4);
        return out.join(", ");
    }
    // Takes a column list that goes into the SQL as it stands, and returns the values of the first
    // row joined with "|". Without a row for the step it gives "none", so a missing header cannot
    // be mistaken for one with empty columns.
    QString header(const QString& columns, int step = 1)
    {
        QStringList out;
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult(QString("SELECT %1 FROM MK_WS_STYLE WHERE STEP = %2").arg(columns).arg(step)));
        if (s.EOF()) return "none";
        // The first alternative of the field value means NULL. It is spelled out because GData
        // gives empty text for it.
        for (int i = 0; i < s.FieldCount(); ++i) out << (s.Fields(i).index() == 0 ? QString("NULL") : s.GData(i));
        return out.join("|");
    }

    QString error;

private:
    std::unique_ptr<db::DbSession> db_;
};

TEST_F(RoundStore, ReceiptSerialsByYearMonthAndCustomer)
{
    // The four serials count the year, the month, the customer's year and the customer's month. P1
    // and P2 share 2031 but differ in month and customer, P3 holds higher values in the year
    // before, which must not carry over, and P4 to P6 each put one counter at its highest value in
    // a year of its own.
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, SMP_GUBN, TOT_SERL, M_SERL, "
                     "CUST_SERL, M_CUST_SERL) VALUES "
                     "('P1', '0001', 1, 1, '2031/03/02', 'J', '0012', '003', '005', '002'),"
                     "('P2', '0002', 1, 1, '2031/02/10', 'S', '0013', '007', '001', '001'),"
                     "('P3', '0001', 1, 1, '2030/12/30', 'J', '0450', '040', '030', '010'),"
                     "('P4', '0004', 1, 1, '2033/06/01', 'J', '9999', '001', '001', '001'),"
                     "('P5', '0004', 1, 1, '2034/05/01', 'J', '0001', '999', '001', '001'),"
                     "('P6', '0004', 1, 1, '2035/05/01', 'J', '0001', '001', '999', '001')"));
    // Second case traced: the highest total of 2031 is 0013, giving 0014; March's highest is 003,
    // giving 004; customer 0002 has 001 in the year, giving 002, and nothing in March, giving 001.
    // A full counter goes to zero, not to one. Both 2035 cases get 0002/002, so asking for serials
    // reserves nothing: the next value moves on only when a header is stored.
    const struct {
        QString com, date, expected; // "TOT/M/CUST/M_CUST"
    } cases[] = {
        {"0001", "2031/03/14", "0014/004/006/003"}, // above the year's 0013 and March's 003
        {"0002", "2031/03/20", "0014/004/002/001"}, // the customer's first of March, second of the year
        {"0003", "2032/01/05", "0001/001/001/001"}, // nothing in the year yet
        {"0001", "", "0001/001/001/001"},           // no receipt date: the first values
        {"0005", "2033/06/02", "0000/002/001/001"}, // past the year's 9999 the serial goes round
        {"0005", "2034/05/02", "0002/000/001/001"}, // the month's 999
        {"0004", "2035/05/02", "0002/002/000/002"}, // the customer's year
        {"0005", "2035/05/02", "0002/002/001/001"},
    };
    for (const auto& c : cases) {
        ReceiptSerials s;
        QString why;
        const bool ok = fnReceiptSerials(db(), c.com, c.date, s, why);
        // A failure shows up as "refused" in the comparison. The reason must be empty exactly when
        // the call succeeds.
        EXPECT_EQ(ok ? s.total + "/" + s.month + "/" + s.customer + "/" + s.customerMonth : QString("refused"), c.expected)
            << c.com.toStdString() << " " << c.date.toStdString();
        EXPECT_EQ(why.isEmpty(), ok);
    }
    // The receipt number from the stored header: prefix by kind, year and month of the date.
    EXPECT_EQ(one("SELECT " + fnReceiptNoExpr("B") + " FROM MK_WS_STYLE B WHERE PO_NO = 'P1'"),
              "HS 31.0012.03.003 - 0001.005.1.002");
    // Kind S gives the prefix SM where J gave HS. After the two-digit year come the year's serial,
    // the month and the month's serial, then the customer with its own serials.
    EXPECT_EQ(one("SELECT " + fnReceiptNoExpr("B") + " FROM MK_WS_STYLE B WHERE PO_NO = 'P2'"),
              "SM 31.0013.02.007 - 0002.001.1.001");
    // A header without a kind gets the same prefix as S.
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SMP_GUBN = NULL WHERE PO_NO = 'P1'"));
    EXPECT_TRUE(one("SELECT " + fnReceiptNoExpr("B") + " FROM MK_WS_STYLE B WHERE PO_NO = 'P1'").startsWith("SM 31."));
    // One missing serial makes the whole number NULL instead of leaving a gap in the text, so
    // whoever selects this expression must expect NULL.
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET M_SERL = NULL WHERE PO_NO = 'P1'"));
    EXPECT_EQ(one("SELECT ISNULL(" + fnReceiptNoExpr("B") + ", 'NULL') FROM MK_WS_STYLE B WHERE PO_NO = 'P1'"), "NULL");
}

TEST_F(RoundStore, SaveWritesHeaderOnceAndAllocationsAboveZero)
{
    // Of these four lines only the first becomes a row. The cuts of the second are dropped with
    // it: CUT_SUM below is 5, not 10.
    ASSERT_TRUE(save(entry({{"", "12.6", "5", ""},      // empty knitter: the mill; 12.6 kg rounds to 13
                            {"0005", "", "5", ""},      // no kilograms: not stored, whatever its cuts
                            {"0006", "0", "", "0002"},  // 0 kg: not stored
                            {"", "", "", ""}})))       // a blank line is no allocation
        << error.toStdString();
    EXPECT_EQ(allocations(), "1 0001/NULL=13:5");
    EXPECT_EQ(header("ORDER_QTY, CUT_SUM, SMP_GUBN, TOT_SERL, M_SERL, CUST_SERL, M_CUST_SERL, STATUS, VND_PRICE, INS_SCODE, "
                     "ORDER_DATE, DELI_DATE"),
              "13|5|J|0001|001|001|001|N|0|TESTER|2031/03/14|2031/04/30");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE_STAT WHERE NAME_NO = 1 AND STAT_DATE = '2031/03/14' AND STATUS = 'N'"), "1");

    // A second save finds the allocation without ship-to again, and keeps serials and stamps.
    const QString stamps = header("INS_DATE, TOT_SERL");
    // Blank cuts count as 0 here and do not mean "leave as stored", so the row goes from 13:5 to
    // 20:0.
    RoundEntry again = entry({{"", "20", "", ""}});
    again.orderDate = "2031/04/01";
    again.deliDate = "";
    again.status = "H";
    ASSERT_TRUE(save(again)) << error.toStdString();
    // Still one row. A missing ship-to is stored as NULL, and in SQL NULL does not equal NULL, so
    // a plain comparison would miss the stored row.
    EXPECT_EQ(allocations(), "1 0001/NULL=20:0");
    // The receipt date moved from March to April, yet the serial stays: it is given once, when the
    // header is first written.
    EXPECT_EQ(header("INS_DATE, TOT_SERL"), stamps);
    EXPECT_EQ(header("ORDER_DATE, DELI_DATE, STATUS, UP_SCODE"), "2031/04/01|NULL|H|TESTER");

    // The round's sums cover every combination; the page's kilograms only its own.
    ASSERT_TRUE(save(entry({{"0005", "100", "7", "0002"}}, 2))) << error.toStdString();
    // Kilograms are 20 of combination 1 plus 100 of combination 2; cuts are 0 plus 7.
    EXPECT_EQ(header("ORDER_QTY, CUT_SUM"), "120|7");
    // A stored allocation set to 0 stays as a row.
    ASSERT_TRUE(save(entry({{"0005", "0", "", "0002"}}, 2))) << error.toStdString();
    // Zero kilograms are skipped only for a pair that has no row yet, as with 0006 in the first
    // save. For a stored pair they are written.
    EXPECT_EQ(allocations(), "1 0001/NULL=20:0, 2 0005/0002=0:0");

    // A round saved without allocation rows has no sums.
    ASSERT_TRUE(save(entry({{"", "", "", ""}}, 1, 2))) << error.toStdString();
    // The sums are NULL, not 0, which tells a round without rows from one whose rows were zeroed.
    // The header is still written and takes the year's next serial, 0002.
    EXPECT_EQ(header("ORDER_QTY, CUT_SUM, TOT_SERL", 2), "NULL|NULL|0002");
}

TEST_F(RoundStore, BadInputIsRefusedBeforeAnyWrite)
{
    const struct {
        const char* what;
        std::function<void(RoundEntry&)> change;
        QString message;
    } cases[] = {
        {"kilograms no number", [](RoundEntry& e) { e.lines[0].kg = "12kg"; }, "1행의 편직량"},
        {"negative kilograms", [](RoundEntry& e) { e.lines[0].kg = "-1"; }, "1행의 편직량"},
        {"negative cuts", [](RoundEntry& e) { e.lines[1].cuts = "-3"; }, "2행의 컷트수"},
        {"price no number", [](RoundEntry& e) { e.unitPrice = "3,5x"; }, "단가(US$)"},
        {"negative dong price", [](RoundEntry& e) { e.vndPrice = "-5"; }, "단가(VND)"},
        {"no such day", [](RoundEntry& e) { e.deliDate = "2031/02/30"; }, "납기일(2031/02/30)"},
        {"receipt date written otherwise", [](RoundEntry& e) { e.orderDate = "2031-03-14"; }, "접수일(2031-03-14)"},
        {"delivery before receipt", [](RoundEntry& e) { e.deliDate = "2031/03/13"; }, "앞섭니다"},
        {"no combination", [](RoundEntry& e) { e.cell.nameNo = 0; }, "콤보를 선택"},
        {"no round", [](RoundEntry& e) { e.cell.step = 0; }, "차수는"},
        {"unknown status", [](RoundEntry& e) { e.status = "Z"; }, "오더진행상태"},
        {"mill given twice", [](RoundEntry& e) { e.lines[1].shipTo = ""; }, "2행의 편직처와 출고처"},
    };
    for (const auto& c : cases) {
        RoundEntry e = entry({{"", "10", "", ""}, {"", "", "2", "0002"}});
        c.change(e);
        EXPECT_FALSE(save(e)) << c.what;
        EXPECT_TRUE(error.contains(c.message)) << c.what << ": " << error.toStdString();
    }
    // Counted once after all cases, so a write by any one of them shows here.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE_SUB"), "0");
}

// The refusals the round page and the worksheet writer compose of their own, whole, in each work
// language: Korean, and Vietnamese when the work language is "1".
TEST_F(RoundStore, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    // The refusal is a function, not a finished text, so it can be composed anew for each
    // language. It takes the fixture because the last case needs the database and the message
    // boxes.
    struct Case {
        const char* what;
        std::function<QString(RoundStore&)> refusal;
        const char* korean;
        const char* vietnamese;
    };
    // Turns a change to a good entry into a case function. The inner lambda must capture by copy,
    // since it outlives the parameter. It calls fnRoundEntryRefusal directly, so these texts are
    // checked without a save.
    const auto round = [](std::function<void(RoundEntry&)> change) {
        return [=](RoundStore&) {
            RoundEntry e = entry({{"", "10", "", ""}, {"", "", "2", "0002"}});
            change(e);
            return fnRoundEntryRefusal(e);
        };
    };
    const std::vector<Case> cases = {
        {"no style", round([](RoundEntry& e) { e.cell.po = ""; }), "거래처와 STYLE을 선택하십시오.", "Hãy chọn khách hàng và STYLE."},
        {"no combination", round([](RoundEntry& e) { e.cell.nameNo = 0; }), "차수 표에서 원단과 콤보를 선택하십시오.",
         "Hãy chọn vải và combo trong bảng đợt."},
        {"no round", round([](RoundEntry& e) { e.cell.step = 0; }), "차수는 1 이상의 숫자로 입력하십시오.", "Hãy nhập đợt là số từ 1 trở lên."},
        {"a status date that is none", round([](RoundEntry& e) { e.statDate = "2031/02/30"; }),
         "상태일자(2031/02/30)는 2024/05/13 처럼 날짜로 입력하십시오.", "Ngày trạng thái (2031/02/30): hãy nhập ngày theo dạng 2024/05/13."},
        {"delivery before receipt", round([](RoundEntry& e) { e.deliDate = "2031/03/13"; }),
         "납기일(2031/03/13)이 접수일(2031/03/14)보다 앞섭니다.", "Ngày giao hàng (2031/03/13) sớm hơn ngày nhận đơn (2031/03/14)."},
        {"a price no number", round([](RoundEntry& e) { e.unitPrice = "3,5x"; }), "단가(US$)는 0 이상의 숫자로 입력하십시오.",
         "Hãy nhập đơn giá (US$) là số từ 0 trở lên."},
        {"a dong price below 0", round([](RoundEntry& e) { e.vndPrice = "-5"; }), "단가(VND)는 0 이상의 숫자로 입력하십시오.",
         "Hãy nhập đơn giá (VND) là số từ 0 trở lên."},
        {"an unknown status", round([](RoundEntry& e) { e.status = "Z"; }), "오더진행상태를 선택하십시오.",
         "Hãy chọn trạng thái tiến độ đơn hàng."},
        {"kilograms no number", round([](RoundEntry& e) { e.lines[0].kg = "12kg"; }), "1행의 편직량은 0 이상의 숫자로 입력하십시오.",
         "Dòng 1: hãy nhập lượng dệt là số từ 0 trở lên."},
        {"cuts below 0", round([](RoundEntry& e) { e.lines[1].cuts = "-3"; }), "2행의 컷트수는 0 이상의 숫자로 입력하십시오.",
         "Dòng 2: hãy nhập số cắt là số từ 0 trở lên."},
        {"a mill given twice", round([](RoundEntry& e) { e.lines[1].shipTo = ""; }), "2행의 편직처와 출고처가 앞의 행과 같습니다.",
         "Dòng 2: nơi dệt và nơi xuất hàng trùng với dòng trước."},
        {"a worksheet deleted before it was read",
         [](RoundStore& t) {
             // The result of this first call is dropped, so that boxes shown earlier do not end up
             // in the comparison.
             t.boxes();
             // The worksheet serial, the third key value, is empty, which is what gets the delete
             // refused. This refusal appears as a box with title and text, not as a returned
             // string.
             EXPECT_FALSE(fnDeleteWorksheet(t.db(), {"0001", "2031030001", ""}));
             return t.boxes().join("/");
         },
         "삭제오류|삭제할 작업지시서를 먼저 조회하십시오.", "Lỗi xóa|Hãy tra cứu phiếu lệnh sản xuất cần xóa trước."},
    };
    for (const Case& c : cases)
        numbertest::sbInEachWorkLanguage(c.what, c.korean, c.vietnamese, [&](const auto& expected) {
            // The refusal is called in here, once per language, because its text depends on the
            // work language at the moment it is composed.
            EXPECT_EQ(c.refusal(*this), QString::fromUtf8(expected));
        });
}

TEST_F(RoundStore, AFailingStepLeavesNothingAndSaysWhy)
{
    // The status history cannot be written: the round is not saved either.
    ASSERT_TRUE(exec("DROP TABLE MK_WS_STYLE_STAT"));
    EXPECT_FALSE(save(entry({{"", "10", "", ""}})));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_STYLE_SUB"), "0");
    // The quantity log is checked as well, since a row left there would record a change of
    // quantity that was never saved.
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_WS_CHANGE"), "0");
}

TEST_F(RoundStore, ZeroingAllocationsKeepsTheRows)
{
    ASSERT_TRUE(save(entry({{"", "13", "5", ""}, {"0005", "100", "4", "0002"}})));
    ASSERT_TRUE(save(entry({{"", "50", "", ""}}, 2)));
    // The return value is the number of rows zeroed. As in a save, an empty knitter stands for the
    // mill 0001 and an empty ship-to matches the stored NULL.
    EXPECT_EQ(fnZeroAllocation(db(), cell(), "", "", "TESTER", error), 1) << "the mill's row without ship-to is found";
    EXPECT_EQ(allocations(), "1 0001/NULL=0:0, 1 0005/0002=100:4, 2 0001/NULL=50:0");
    // The round's sums follow at once: 13 + 100 + 50 kilograms become 150, and 5 + 4 cuts become
    // 4.
    EXPECT_EQ(header("ORDER_QTY, CUT_SUM"), "150|4");
    // A pair that is not stored gives 0 rows.
    EXPECT_EQ(fnZeroAllocation(db(), cell(), "0007", "", "TESTER", error), 0);
    // The combination has two rows but only one is counted, because the mill's row is already at
    // 0.
    EXPECT_EQ(fnZeroAllocations(db(), cell(), "TESTER", error), 1);
    EXPECT_EQ(allocations(), "1 0001/NULL=0:0, 1 0005/0002=0:0, 2 0001/NULL=50:0");
    // What remains is combination 2 with its 50 kilograms; zeroing is limited to the combination
    // of the cell.
    EXPECT_EQ(header("ORDER_QTY, CUT_SUM"), "50|0");
    EXPECT_EQ(fnZeroAllocations(db(), cell(3), "TESTER", error), 0) << "nothing stored for the combination";
}

TEST_F(RoundStore, StatusHistoryDecisionsAndTheStatusFunctions)
{
    // The header is inserted directly, so the round has a status of its own while its history is
    // still empty. The reads further down rely on this for combination 2.
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, STATUS, STAT_DATE) VALUES "
                     "('2031030001', '0001', 1, 1, 'N', '2031/02/20')"));
    auto rows = [&] { return one("SELECT COUNT(*) FROM MK_WS_STYLE_STAT").toInt(); };
    auto stamp = [&](const QString& date) {
        return one("SELECT ISNULL(UP_SCODE, '-') FROM MK_WS_STYLE_STAT WHERE NAME_NO = 1 AND STAT_DATE = '" + date + "'");
    };
    // The steps build on each other and must run in this order: each row count includes the rows
    // left by the steps before.
    const struct {
        QString date, letter;
        int rows;
        QString updated; // UP_SCODE of the date's row afterwards
    } steps[] = {
        {"2031/03/01", "N", 1, "-"},      // first: inserted, not updated
        {"2031/03/01", "N", 1, "-"},      // the same letter again: nothing written
        {"2031/03/01", "H", 1, "TESTER"}, // another letter on the date: that row updated
        {"2031/03/10", "H", 2, "-"},      // a new date: inserted even with the same letter
        {"2031/03/05", "Y", 3, "-"},      // an earlier date: inserted, not the latest
        {"", "M", 4, "-"},                // no date: an empty date, never the latest
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(fnWriteRoundStatus(db(), cell(), s.date, s.letter, "TESTER")) << db().ErrorText().toStdString();
        EXPECT_EQ(rows(), s.rows) << s.date.toStdString() << s.letter.toStdString();
        EXPECT_EQ(stamp(s.date), s.updated) << s.date.toStdString() << s.letter.toStdString();
    }
    // In SQL a comparison with NULL is neither true nor false, so a plain "differs from the new
    // letter" test would pass over this row.
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE_STAT SET STATUS = NULL WHERE STAT_DATE = '2031/03/10'"));
    ASSERT_TRUE(fnWriteRoundStatus(db(), cell(), "2031/03/10", "C", "TESTER"));
    EXPECT_EQ(rows(), 4) << "a stored NULL is replaced by an update";

    // FN_STATUS_CHK1 gives the letter and FN_STATUS_CHK2 the date it comes from. Each has its own
    // ISNULL, because one NULL would otherwise turn the joined text into NULL.
    auto status = [&](int nameNo, int step, const QString& date) {
        return one(QString("SELECT ISNULL(DBO.FN_STATUS_CHK1('0001', '2031030001', '1', %1, %2, '%3'), 'NULL') + '|' + "
                           "ISNULL(DBO.FN_STATUS_CHK2('0001', '2031030001', 1, %1, %2, '%3'), 'NULL')")
                       .arg(nameNo)
                       .arg(step)
                       .arg(date));
    };
    // Combination 1 now has M without a date, H on 03/01, Y on 03/05 and C on 03/10. For 03/07 the
    // candidates are M, H and Y, and the latest is Y. For 02/01 only M is left, and it wins over
    // the round's own N because the combination has a history.
    const struct {
        int nameNo, step;
        QString date, expected;
    } reads[] = {
        {1, 1, "", "C|2031/03/10"},           // the latest of all
        {1, 1, "2031/03/07", "Y|2031/03/05"}, // the latest not after the date
        {1, 1, "2031/03/01", "H|2031/03/01"}, // a row of that very date
        {1, 1, "2031/02/01", "M|"},           // only the undated row is not after it
        {2, 1, "", "N|2031/02/20"},           // no history: the round's own status
        {1, 2, "", "NULL|NULL"},              // no round
    };
    // the same letter as an expression over a row of keys, "" where the function gives NULL
    auto statusAt = [&](int nameNo, int step, const QString& date) {
        db::DbSession& s = db();
        // The derived table K supplies the key columns under the names the expression reads from
        // its alias.
        const QString sql = "SELECT " + fnStatusAtSql("K") + " FROM (SELECT '2031030001' AS PO_NO, '0001' AS COM_CODE, 1 AS WS_SERL, "
            + QString::number(step) + " AS STEP, " + QString::number(nameNo) + " AS NAME_NO) K";
        QString out = "failed";
        // The date is bound twice because the expression has two places for it; any query that
        // uses fnStatusAtSql has to do the same.
        if (s.OpenResult(sql, {db::Value(date.toStdString()), db::Value(date.toStdString())}) && !s.EOF()) out = s.GData(0);
        // This is the shared session, so the result is closed before the next call uses it.
        s.MClose();
        return out;
    };
    for (const auto& r : reads) {
        EXPECT_EQ(status(r.nameNo, r.step, r.date), r.expected) << r.nameNo << "/" << r.step << " " << r.date.toStdString();
        // The letter is the part before "|". The word NULL from the functions corresponds to empty
        // text from the expression.
        const QString letter = r.expected.section('|', 0, 0);
        EXPECT_EQ(statusAt(r.nameNo, r.step, r.date), letter == "NULL" ? QString() : letter)
            << r.nameNo << "/" << r.step << " " << r.date.toStdString();
    }
    QString letter;
    // Asked without a date, so the latest entry counts: the C written on 03/10, which is a final
    // status.
    ASSERT_TRUE(fnCurrentStatus(db(), cell(), letter));
    EXPECT_EQ(letter, "C");
    EXPECT_TRUE(fnStatusIsFinal(letter));
}

TEST_F(RoundStore, QuantityLogOneRowPerChange)
{
    // Rows come in the order of their time stamps, so the tests below can pick the newest by index
    // only because the clock moves forward between the changes.
    auto log = [&] {
        QStringList out;
        db::DbSession s(gobjConnHolder->Connection());
        EXPECT_TRUE(s.OpenResult("SELECT STYLE_NO, STEP, YARN_KG_AFTER, DIFF_YARN, UNIT_PRICE, CHANGE_DATE, INS_DATE FROM "
                                 "MK_WS_CHANGE ORDER BY INS_DATE, STEP"));
        for (; !s.EOF(); s.MoveNext()) {
            QStringList f;
            for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
            out << f.join("|");
        }
        return out;
    };
    // The log takes the rounded 13, not 12.6. With nothing stored before, the difference is the
    // whole quantity.
    ASSERT_TRUE(save(entry({{"", "12.6", "", ""}})));
    EXPECT_EQ(log(), QStringList{"TS-1|1|13|13|3.5|2031/03/14|2031-03-14 10:20:30.000"});

    // Dates, prices, status and cuts change no quantity.
    RoundEntry other = entry({{"", "13", "9", ""}});
    // The entry's 13 kilograms equal the stored, rounded value, so only price, delivery date,
    // status and cuts differ.
    other.unitPrice = "4";
    other.deliDate = "2031/05/01";
    other.status = "H";
    ASSERT_TRUE(save(other));
    // A direct update, to show that the triggers too stay quiet when other columns of the header
    // change.
    ASSERT_TRUE(exec("UPDATE MK_WS_STYLE SET SOYO_MEMO = 'memo', DELI_DATE = '2031/05/02'"));
    EXPECT_EQ(log().size(), 1);

    // Moved forward so that the next row sorts last, and with milliseconds to show that the stamp
    // keeps them.
    platform::Clock::set(QDateTime(QDate(2031, 3, 20), QTime(8, 0, 0, 250)));
    RoundEntry more = entry({{"", "20", "", ""}});
    // entry() sets the price back to 3.5, so the 4 has to be given again to appear in the log.
    more.unitPrice = "4";
    ASSERT_TRUE(save(more));
    // From 13 to 20 is a difference of 7. The change date follows the clock; the entry's receipt
    // date is still 2031/03/14.
    EXPECT_EQ(log().value(1), "TS-1|1|20|7|4|2031/03/20|2031-03-20 08:00:00.250");
    platform::Clock::set(QDateTime(QDate(2031, 3, 20), QTime(8, 0, 1, 500)));
    // Zeroing is logged like any other change, here as 0 - 20 = -20.
    EXPECT_EQ(fnZeroAllocations(db(), cell(), "TESTER", error), 1);
    EXPECT_EQ(log().value(2), "TS-1|1|0|-20|4|2031/03/20|2031-03-20 08:00:01.500");

    // Another writer: an insert with a quantity logs too, under its own stamps.
    ASSERT_TRUE(exec("INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_QTY, UNIT_PRICE, INS_DATE) VALUES "
                     "('2031030001', '0001', 1, 5, 300, 2, '2031-03-21 09:00:00.125')"));
    // The stamp and the change date come from the inserted row's INS_DATE, not from the clock,
    // which still stands at 2031-03-20.
    EXPECT_EQ(log().value(3), "TS-1|5|300|300|2|2031/03/21|2031-03-21 09:00:00.125");
    // Three changes of quantity in step 1 and one insert in step 5; the saves and updates that
    // left the quantity alone added nothing.
    EXPECT_EQ(log().size(), 4);
}

} // namespace
