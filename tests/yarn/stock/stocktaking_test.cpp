// The stock count of a standard date: the save codes of a row and their order, the save's writes
// (insert, update of the loaded place and brand, delete at 0/0) as one unit, and the procedure
// that lists the book stock of a date beside the stored counts.
#include "data/row_image.h"
#include "yarn/stock/stock_as_of.h"
#include "yarn/stock/stocktaking.h"
#include "yarn/yarn_fixture.h"
#include "number_refusal.h"

namespace {

using yarn::CountRow;

CountRow row(const QString& state, const QString& boxes, const QString& kg, const QString& brand = "효성",
             const QString& cg = "01", const QString& bl = "A-01")
{
    CountRow r;
    r.comCode = "0101";
    r.poNo = "2612000001";
    r.wsSerl = "1";
    r.yarnCode = "10001";
    r.makeCom = "0201";
    r.lotNo = "L-77";
    r.brand = brand;
    r.cgCode = cg;
    r.blCode = bl;
    r.state = state;
    r.boxes = boxes;
    r.kg = kg;
    r.loadedBoxes = "0";
    r.loadedKg = "0";
    return r;
}
// A stored row as loaded: its place, brand and counts as the grid had them.
CountRow stored(const QString& boxes, const QString& kg)
{
    CountRow r = row("U", boxes, kg);
    r.loadedBrand = r.brand;
    r.loadedCg = r.cgCode;
    r.loadedBl = r.blCode;
    r.loadedBoxes = "3";
    r.loadedKg = "68.04";
    return r;
}

TEST(CountRowCode, StatesCountsAndBlanksInTheirOrder)
{
    struct Case {
        CountRow row;
        const char* code;
    };
    CountRow moved = stored("3", "68.04");
    moved.blCode = "A-02";
    CountRow emptied = stored("3", "68.04");
    emptied.cgCode = "";
    const std::vector<Case> cases = {
        {row("I", "0", "0", "", "", ""), "PASS"}, // no blank tests on an uncounted row
        {row("I", "2", "0"), "ERR_YARN"},
        {row("I", "", "12.5"), "ERR_YARN"},
        {row("I", "2", "45.36"), "OK"},
        {row("I", "2", "45.36", "", "", ""), "ERR_BRAND"},
        {row("I", "2", "45.36", "효성", "", ""), "ERR_CHANGGO"},
        {row("I", "2", "45.36", "효성", "01", ""), "ERR_BLOCK"},
        {row("I", "-1", "45.36"), "ERR_NUMBER"},
        {row("I", "2", "many"), "ERR_NUMBER"},
        {row("I", "1,234", "2,345.60"), "OK"},
        {stored("3", "68.04"), "PASS"},
        {stored("3", "68.040"), "ERR_NUMBER"}, // a third decimal the column does not keep, even a 0
        {stored("0", "0"), "OK"},
        {stored("0", "68.04"), "ERR_YARN"},
        {stored("2", "45.36"), "OK"},
        {moved, "OK"},
        {emptied, "ERR_CHANGGO"},
        {row("X", "2", "0"), "PASS"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(yarn::fnCountRowCode(cases[i].row), cases[i].code) << "case " << i;
    EXPECT_EQ(yarn::fnCountValue("1,234", 0), 1234.0);
    EXPECT_EQ(yarn::fnCountValue(" ", 2), 0.0);
    EXPECT_FALSE(yarn::fnCountValue("-0.5", 2));
}

// A count as typed for the box column (whole boxes) and the weight column (two decimals): what
// either refuses makes the row "ERR_NUMBER" instead of storing 1000 boxes or 205 kg.
TEST(CountRowCode, TypedCountsKeepTheColumnsScale)
{
    const struct {
        const char* text;
        std::optional<double> boxes; // MK_REAL_YARN.BOX_CNT, scale 0
        std::optional<double> kg;    // MK_REAL_YARN.YARN_KG, scale 2
    } cases[] = {
        {"1e3", std::nullopt, std::nullopt},
        {"20,5", std::nullopt, std::nullopt},
        {"1.234", std::nullopt, std::nullopt},
        {"20.5", std::nullopt, 20.5},
        {" 12 ", 12.0, 12.0},
        {"1,234.50", std::nullopt, 1234.5},
        {"", 0.0, 0.0},
        {"-1", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(yarn::fnCountValue(QString::fromLatin1(c.text), 0), c.boxes) << c.text;
        EXPECT_EQ(yarn::fnCountValue(QString::fromLatin1(c.text), 2), c.kg) << c.text;
        EXPECT_EQ(yarn::fnCountRowCode(row("I", QString::fromLatin1(c.text), "20.41")) == "ERR_NUMBER", !c.boxes) << c.text;
        EXPECT_EQ(yarn::fnCountRowCode(row("I", "1", QString::fromLatin1(c.text))) == "ERR_NUMBER", !c.kg) << c.text;
    }
}

class Stocktaking : public yarntest::YarnDb {
protected:
    // Fields: state, block, brand, boxes, kilograms.
    QStringList call(const QString& date, const QString& conditions = "'', '', '', '1', '', '', '', ''")
    {
        QStringList out;
        EXPECT_TRUE(session->OpenResult("EXEC KNTI0236_DAY_2 '" + date + "', " + conditions)) << session->ErrorText();
        for (; !session->EOF(); session->MoveNext())
            out << QStringList{session->GData(17), session->GData(13), session->GData(10), session->GData(15), session->GData(16)}.join('|');
        session->MClose();
        return out;
    }
    QStringList counts() { return rows("SELECT STD_DATE, CG_CODE, BL_CODE, BRAND, BOX_CNT, YARN_KG FROM MK_REAL_YARN ORDER BY CG_CODE, BL_CODE"); }
};

TEST_F(Stocktaking, SaveInsertsUpdatesByTheLoadedPlaceAndDeletesAtZero)
{
    auto r = yarn::fnSaveCounts(*session, "2026/12/31", {row("I", "3", "68.04"), row("I", "0", "0")}, "TESTER");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.inserted, 1);
    EXPECT_EQ(counts(), QStringList({"2026/12/31|01|A-01|효성|3|68.04"}));

    CountRow moved = stored("2", "45.36");
    moved.cgCode = "02";
    moved.blCode = "B-01";
    r = yarn::fnSaveCounts(*session, "2026/12/31", {moved, stored("3", "68.04")}, "TESTER");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.updated, 1);
    EXPECT_EQ(counts(), QStringList({"2026/12/31|02|B-01|효성|2|45.36"}));
    EXPECT_EQ(r.message, "저장하였습니다.     \r\n------------------------------     \r\n[수정] .......... 1 건");

    CountRow gone = stored("0", "0");
    gone.loadedCg = "02";
    gone.loadedBl = "B-01";
    gone.loadedBoxes = "2"; // as the count stands now
    gone.loadedKg = "45.36";
    r = yarn::fnSaveCounts(*session, "2026/12/31", {gone}, "TESTER");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.deleted, 1);
    EXPECT_TRUE(counts().isEmpty());
    EXPECT_EQ(yarn::fnSaveCounts(*session, "2026/12/31", {row("I", "0", "0")}, "TESTER").message, "저장할 내용이 없습니다.     ");
}

TEST_F(Stocktaking, ARefusalOrAFailureOnALaterRowWritesNothing)
{
    auto r = yarn::fnSaveCounts(*session, "2026/12/31", {row("I", "3", "68.04"), row("I", "1", "0")}, "TESTER");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorRow, 2);
    EXPECT_EQ(r.message, "원사 BOX 나 원사재고 (KG) 중 입력되지 않은 데이타가 있습니다.     \r\n\r\n데이타 번호 : 2     ");
    EXPECT_TRUE(counts().isEmpty());
    // Two rows moved onto one key: the second insert fails and takes the first with it.
    r = yarn::fnSaveCounts(*session, "2026/12/31", {row("I", "3", "68.04"), row("I", "1", "20")}, "TESTER");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith("저장중 에러가발생하였습니다.")) << r.message;
    EXPECT_TRUE(counts().isEmpty());
    for (const char* date : {"", "2026/13/01", "20261231"}) {
        r = yarn::fnSaveCounts(*session, date, {row("I", "3", "68.04")}, "TESTER");
        EXPECT_EQ(r.message, "년월이 입력되지 않거나 잘못 입력되었습니다.     ") << date;
    }
}

// The count save's own refusal of a number, in the work language; the row number after it is the
// screen's standard wording.
TEST_F(Stocktaking, ItsOwnRefusalSpeaksTheWorkLanguage)
{
    for (const auto& [language, text] :
         {std::pair{"", "원사 BOX 나 원사재고 (KG) 에 숫자가 아니거나 음수인 데이타가 있습니다.     "},
          {"1", "Có dữ liệu BOX sợi hoặc tồn kho sợi (KG) không phải là số hoặc là số âm.     "}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        const auto r = yarn::fnSaveCounts(*session, "2026/12/31", {row("I", "3", "68.04"), row("I", "-1", "45.36")}, "TESTER");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QString::fromUtf8(text) + "\r\n\r\n데이타 번호 : 2     ");
    }
    EXPECT_TRUE(counts().isEmpty());
}

// Two workstations count one key: what the later save read is no longer stored, so it is refused
// with its row number and nothing of it is written; the other's count stands.
TEST_F(Stocktaking, ACountChangedElsewhereSinceTheReadIsRefused)
{
    struct Case {
        const char* what;
        const char* meanwhile; // what the other workstation stored after this one read
        CountRow mine;
        bool saved;
        QStringList after;
    };
    const QString insert = "INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, "
                           "LOT_NO, BRAND, YARN_KG, BOX_CNT) VALUES ('2026/12/31', '0101', '2612000001', 1, '10001', '01', "
                           "'A-01', '0201', 'L-77', '효성', %1, %2)";
    CountRow book = row("I", "4", "90.7");
    book.loadedCg = "01";
    book.loadedBl = "A-01";
    book.loadedBrand = "효성";
    const Case cases[] = {
        {"a book row the other counted first", "", book, false, {"2026/12/31|01|A-01|효성|3|68.04"}},
        {"a count the other changed", "UPDATE MK_REAL_YARN SET BOX_CNT = 2, YARN_KG = 45.36", stored("4", "90.7"), false,
         {"2026/12/31|01|A-01|효성|2|45.36"}},
        {"a count the other deleted", "DELETE FROM MK_REAL_YARN", stored("4", "90.7"), false, {}},
        {"a count the other zeroed is not deleted", "UPDATE MK_REAL_YARN SET YARN_KG = 68.05", stored("0", "0"), false,
         {"2026/12/31|01|A-01|효성|3|68.05"}},
        {"a count as read", "", stored("4", "90.7"), true, {"2026/12/31|01|A-01|효성|4|90.7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("DELETE FROM MK_REAL_YARN"));
        ASSERT_TRUE(exec(insert.arg("68.04", "3"))) << lastError;
        if (*c.meanwhile) {
            ASSERT_TRUE(exec(c.meanwhile));
        }
        const auto r = yarn::fnSaveCounts(*session, "2026/12/31", {row("I", "0", "0"), c.mine}, "TESTER");
        EXPECT_EQ(r.ok, c.saved) << r.message;
        if (!c.saved) {
            EXPECT_EQ(r.errorRow, 2);
            EXPECT_EQ(r.message, data::fnChangedElsewhereText() + "\r\n\r\n데이타 번호 : 2     ");
        }
        EXPECT_EQ(counts(), c.after);
    }
}

// A count moved on screen to another block or brand is written under that key too: a count
// another workstation stored there after this one read refuses the save with the row number, the
// other's count and this one's both kept as they were.
TEST_F(Stocktaking, ACountMovedOntoAKeyAnotherWorkstationCountedSinceIsRefused)
{
    const QString insert = "INSERT INTO MK_REAL_YARN (STD_DATE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, CG_CODE, BL_CODE, MAKE_COM, "
                           "LOT_NO, BRAND, YARN_KG, BOX_CNT) VALUES ('2026/12/31', '0101', '2612000001', 1, '10001', '%1', "
                           "'%2', '0201', 'L-77', N'%3', %4, %5)";
    const struct {
        const char* what;
        const char *cg, *bl, *brand; // where this screen moves the count, and the other counted
    } cases[] = {
        {"moved to another brand", "01", "A-01", "태광"},
        {"moved to another block", "01", "A-02", "효성"},
        {"moved to another warehouse", "02", "B-01", "효성"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(exec("DELETE FROM MK_REAL_YARN"));
        ASSERT_TRUE(exec(insert.arg("01", "A-01", "효성", "68.04", "3"))) << lastError;
        CountRow mine = stored("3", "68.04");
        mine.cgCode = c.cg;
        mine.blCode = c.bl;
        mine.brand = QString::fromUtf8(c.brand);
        {
            db::DbSession other(openWorkstation());
            ASSERT_TRUE(other.ExecuteSql(insert.arg(c.cg, c.bl, QString::fromUtf8(c.brand), "20.5", "1"))) << other.ErrorText();
        }
        const QStringList before = counts();
        const auto r = yarn::fnSaveCounts(*session, "2026/12/31", {row("I", "0", "0"), mine}, "TESTER");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorRow, 2);
        EXPECT_EQ(r.message, "옮길 창고, 블록, 브랜드에 이미 실사 자료가 있습니다. 다시 조회하십시오.\r\n\r\n데이타 번호 : 2     ");
        EXPECT_EQ(counts(), before) << "nothing written";
        // with that key free again, the move goes through
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM MK_REAL_YARN WHERE BOX_CNT = 1")));
        const auto moved = yarn::fnSaveCounts(*session, "2026/12/31", {mine}, "TESTER");
        EXPECT_TRUE(moved.ok) << moved.message;
        EXPECT_EQ(counts(), QStringList({QStringLiteral("2026/12/31|%1|%2|%3|3|68.04").arg(c.cg, c.bl, QString::fromUtf8(c.brand))}));
    }
}

TEST_F(Stocktaking, TheStoredRowLookupThatCannotRunIsReported)
{
    ASSERT_TRUE(exec("DROP TABLE MK_REAL_YARN"));
    const auto r = yarn::fnSaveCounts(*session, "2026/12/31", {row("I", "3", "68.04")}, "TESTER");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.title, "저장실패");
    EXPECT_TRUE(r.message.startsWith("저장중 에러가발생하였습니다.")) << r.message;
}

TEST_F(Stocktaking, BookRowsFollowTheStockOfTheDateAndStoredCountsComeBackAsU)
{
    for (const QString& sql : {receipt("B1", "2026/12/01", "20", "A-01"), receipt("B2", "2026/12/01", "21", "A-01"),
                               receipt("B3", "2026/12/03", "22", "A-02"), outMove("B1", "4", "P1", "2026/12/05")})
        ASSERT_TRUE(exec(sql)) << lastError;
    struct Case {
        const char* date;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"2026/11/30", {}},
        {"2026/12/02", {"I|A-01|효성|2|41"}},
        {"2026/12/04", {"I|A-01|효성|2|41", "I|A-02|효성|1|22"}},
        {"2026/12/06", {"I|A-01|효성|1|21", "I|A-02|효성|1|22"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(call(c.date), c.rows) << c.date;
        // The book is the stock of the date, box for box.
        int boxes = 0;
        for (const QString& r : c.rows) boxes += r.section('|', 3, 3).toInt();
        EXPECT_EQ(one(QString("SELECT COUNT(*) FROM (%1) S").arg(yarn::fnStockAsOfSql(*session, c.date))), QString::number(boxes))
            << c.date;
    }
    // A count stored under the key of block A-01 replaces its book row; one moved to A-03 is listed
    // with its own place beside the book row of the key it left.
    CountRow a01 = row("I", "1", "20.5", "효성", "01", "A-01");
    CountRow a03 = row("I", "1", "22", "효성", "01", "A-03");
    ASSERT_TRUE(yarn::fnSaveCounts(*session, "2026/12/06", {a01, a03}, "TESTER").ok);
    EXPECT_EQ(call("2026/12/06"), QStringList({"U|A-01|효성|1|20.5", "I|A-02|효성|1|22", "U|A-03|효성|1|22"}));
    EXPECT_EQ(call("2026/12/04"), cases[2].rows);
    // Conditions: warehouse, lot and brand beginnings, the work kind.
    EXPECT_EQ(call("2026/12/06", "'', '02', '', '1', '', '', '', ''"), QStringList());
    EXPECT_EQ(call("2026/12/06", "'0101', '01', '2612000001', '1', '', '', 'L-7', '효'"), call("2026/12/06"));
    EXPECT_EQ(call("2026/12/06", "'', '', '', '2', '', '', '', ''"), QStringList());
    EXPECT_EQ(call("2026/12/06", "'', '', '', '1', '', '', 'X', ''"), QStringList());
    int fields = 0;
    EXPECT_TRUE(session->OpenResult("EXEC KNTI0236_DAY_2 '2026/12/06', '', '', '', '1', '', '', '', ''"));
    fields = session->FieldCount();
    session->MClose();
    EXPECT_EQ(fields, 19);
    EXPECT_FALSE(session->OpenResult("EXEC KNTI0236_DAY_2 '2026-12-06', '', '', '', '1', '', '', '', ''"));
}

} // namespace
