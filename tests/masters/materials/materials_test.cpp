// The material masters' rules as tables: yarn code assignment per grade, name composition, the
// duplicate-name check under the database's text comparison, the base dates of the loss prices,
// the box price in force on a sale date, the save rules of the loss prices and the machines held,
// the input that those saves refuse, and the codes these tables hold in use.
#include "masters/masters_fixture.h"

#include "data/code_references.h"
#include "data/sql_text.h"
#include "data/binding/statement_parts.h"
#include "masters/plant/gama_rules.h"
#include "masters/materials/price_rules.h"
#include "masters/materials/yarn_code.h"

namespace {

using namespace masterstest;
using masters::RowWrite;

// Fixture for the cases that need the database; the plain TEST cases call rule functions that take
// values only and touch no table. Tests here write rows with exec and then read them back through
// session, so both must see the same data.
class MaterialsTest : public MastersTest {
public:
    // Built while the fixture object is constructed, before any SetUp runs, so gobjConnHolder must
    // already hold a usable connection by then.
    db::DbSession session{gobjConnHolder->Connection()};
};

// The highest code in use, or an empty text when the grade has none, decides the next: grade 1
// starts at 00000 and runs to 39999, grade 2 from 40000 to 59999, grade 3 from 60000 to 79999 and
// grade 4 from 80000 to 99999. Normally the answer is the highest plus one, kept at five digits:
// 00041 gives 00042.
TEST(YarnCode, NextCodeByGrade)
{
    const struct {
        int grade;
        // Blanks around the stored code are ignored: "  80009 " still gives 80010.
        const char* highest;
        const char* code; // "" when none is given
        // Tells a full range from an unknown grade, since both give an empty code: grade 2 after
        // 59999 is exhausted, while grades 0 and 5 are not.
        bool exhausted;
    } cases[] = {
        {1, "", "00000", false},      {2, "", "40000", false},      {3, "", "60000", false},
        {4, "", "80000", false},      {1, "00041", "00042", false}, {2, "40007", "40008", false},
        {1, "39998", "39999", false}, {1, "39999", "", true},       {2, "59999", "", true},
        {3, "79999", "", true},       {4, "99999", "", true},       {4, "  80009 ", "80010", false},
        {0, "00041", "", false},      {5, "", "", false},
        // A code below the grade's range cannot hand out a code of another grade.
        {2, "00005", "40000", false},
    };
    for (const auto& c : cases) {
        const masters::NextYarnCode next = masters::fnNextYarnCode(c.grade, QLatin1String(c.highest));
        EXPECT_EQ(next.code, QLatin1String(c.code)) << c.grade << " after " << c.highest;
        EXPECT_EQ(next.exhausted, c.exhausted) << c.grade << " after " << c.highest;
        // The end of the range is compared only when the grade is full, where it must match what
        // fnYarnCodeRange reports for that grade.
        if (c.exhausted) {
            EXPECT_EQ(next.last, masters::fnYarnCodeRange(c.grade).last);
        }
    }
}

// Each part is trimmed and upper-cased. The mix goes in brackets directly after the count, the
// melange in brackets after a blank, and colour and other follow with a blank each. An empty part
// leaves no brackets and no extra blank, so " cvc ", " 30/1 ", " 60/40 " and " 10% " start the
// name as CVC30/1(60/40) (10%), while a melange without a mix gives CM30/1 (15%).
TEST(YarnCode, NameComposition)
{
    const struct {
        const char *kind, *count, *mix, *melange, *colour, *other, *name;
    } cases[] = {
        {"tc", "30", "65/35", "", "navy", "", "TC30(65/35) NAVY"},
        {"cm", "40/1", "", "", "", "", "CM40/1"},
        {" cvc ", " 30/1 ", " 60/40 ", " 10% ", " heather grey ", " slub ", "CVC30/1(60/40) (10%) HEATHER GREY SLUB"},
        {"CM", "30/1", "", "15%", "", "", "CM30/1 (15%)"},
        {"SP", "40D", "", "", "", "creora", "SP40D CREORA"},
        {"", "", "", "", "", "", ""},
        {"rayon", "", "", "", "đỏ", "", "RAYON ĐỎ"},
    };
    // Inputs and expected names are decoded as UTF-8 because one colour is Vietnamese; read as
    // Latin-1 its letters would break apart and the upper-casing of đ to Đ would not be tested.
    for (const auto& c : cases)
        EXPECT_EQ(masters::fnYarnName(QString::fromUtf8(c.kind), QString::fromUtf8(c.count), QString::fromUtf8(c.mix),
                                      QString::fromUtf8(c.melange), QString::fromUtf8(c.colour),
                                      QString::fromUtf8(c.other)),
                  QString::fromUtf8(c.name));
}

TEST_F(MaterialsTest, NextCodeReadsTheHighestOfTheGradeOnly)
{
    // The codes are chosen so that the highest of the whole table, 99999, is wrong for grades 1 to
    // 3. Grade 3 gets no row and must start at 60000; grade 4 already holds its last code.
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME) VALUES "
                     "('00040', '1', 'CM30/1'), ('00041', '1', 'CM40/1'), ('40003', '2', 'CM30/1 NAVY'), "
                     "('99999', '4', 'SP40D')"));
    const struct {
        int grade;
        const char* code;
        bool exhausted;
    } cases[] = {{1, "00042", false}, {2, "40004", false}, {3, "60000", false}, {4, "", true}};
    for (const auto& c : cases) {
        masters::NextYarnCode next;
        QString error;
        // The return value says only whether the read worked. A full grade is a successful read
        // with an empty code and exhausted set, as grade 4 shows.
        ASSERT_TRUE(masters::fnReadNextYarnCode(session, c.grade, next, error)) << error.toStdString();
        EXPECT_EQ(next.code, QLatin1String(c.code)) << c.grade;
        EXPECT_EQ(next.exhausted, c.exhausted) << c.grade;
    }
}

// The database compares texts without case and trailing blanks: the check and the table agree.
TEST_F(MaterialsTest, DuplicateNamesAsTheDatabaseComparesThem)
{
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME) VALUES ('00001', '1', 'TC30(65/35) NAVY')"));
    // Only trailing blanks and case are ignored. A leading blank or a doubled blank inside makes a
    // different name, and the name ending in a quote checks that the text is escaped both in the
    // lookup and in the insert.
    const struct {
        const char* name;
        bool taken;
    } cases[] = {
        {"TC30(65/35) NAVY", true},  {"tc30(65/35) navy", true}, {"TC30(65/35) NAVY   ", true},
        {"TC30(65/35)  NAVY", false}, {" TC30(65/35) NAVY", false}, {"TC30(65/35) NAV", false},
        {"TC30(65/35) NAVY'", false},
    };
    for (const auto& c : cases) {
        QString error;
        // Compared with exactly 1 or 0, so any other result fails the case instead of passing as
        // taken.
        EXPECT_EQ(masters::fnYarnNameTaken(session, QLatin1String(c.name), error), c.taken ? 1 : 0) << c.name;
        // The code 00002 is not in the table, so a refused insert can come only from the name.
        const bool stored = exec(QStringLiteral("INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME) VALUES "
                                                "('00002', '1', %1)")
                                     .arg(fnSqlStr(QLatin1String(c.name))));
        EXPECT_EQ(stored, !c.taken) << "the unique name refuses the same: " << c.name;
        // Clears the row just stored, so that each case meets the first name alone; after a
        // refused insert it simply matches nothing.
        exec("DELETE FROM MK_YARN_CODE WHERE YARN_CODE = '00002'");
    }
}

// The insert leaves USE_YN out, so the Y must be filled in by the database itself.
TEST_F(MaterialsTest, RoomsAddedWithoutAFlagAreInUse)
{
    ASSERT_TRUE(exec("INSERT INTO MK_INSPECT (IPT_CODE, IPT_NAME) VALUES ('07', '7검단실')"));
    EXPECT_EQ(one("SELECT USE_YN FROM MK_INSPECT WHERE IPT_CODE = '07'"), "Y");
}

// LOSS_PRICE lists each base date of any of the three price tables once, in any order asked.
TEST_F(MaterialsTest, LossPriceListsTheBaseDatesOfAllThreeTables)
{
    const struct {
        const char* what;
        const char* rows; // statements, ';' between
        QStringList dates;
    } cases[] = {
        {"no prices", "", {}},
        {"one table", "INSERT INTO MK_YARN_PRICE (STD_DATE, SALE_CODE, UNIT_PRICE) VALUES ('2030/01/01', '01', 1)",
         {"2030/01/01"}},
        {"each table a date, one date twice",
         "INSERT INTO MK_YARN_PRICE (STD_DATE, SALE_CODE, UNIT_PRICE) VALUES ('2030/01/01', '01', 1), ('2030/01/01', '02', 2);"
         "INSERT INTO MK_FAB_PRICE (STD_DATE, SALE_CODE, UNIT_PRICE) VALUES ('2029/07/01', '01', 1);"
         "INSERT INTO MK_BOX_PRICE (STD_DATE, SALE_CODE, STD_PRICE, UNIT_PRICE, BOX_KG) VALUES ('2030/01/01', '01', 3, 4, 1.25), "
         "('2031/01/01', '01', 3, 4, 1.25)",
         {"2029/07/01", "2030/01/01", "2031/01/01"}},
    };
    for (const auto& c : cases) {
        // Rows of the case before would add their dates to the view, so all three tables are
        // emptied first.
        for (const char* t : {"MK_YARN_PRICE", "MK_FAB_PRICE", "MK_BOX_PRICE"}) exec(QStringLiteral("DELETE FROM ") + t);
        // Splitting at ';' works only while no value in the statements contains one. The empty
        // text of the first case yields no statement at all.
        for (const QString& s : QString::fromUtf8(c.rows).split(';', Qt::SkipEmptyParts)) ASSERT_TRUE(exec(s)) << c.what;
        // In the last case 2030/01/01 stands twice in the yarn prices and once in the box prices,
        // yet must come back as one row.
        EXPECT_EQ(rows("SELECT STD_DATE FROM LOSS_PRICE ORDER BY STD_DATE"), c.dates) << c.what;
        // The comparison is strict, so 2031/01/01 drops out and the last case gives 2030/01/01.
        // With no prices MAX is NULL, which is expected here as an empty text.
        EXPECT_EQ(one("SELECT MAX(STD_DATE) FROM LOSS_PRICE WHERE STD_DATE < '2031/01/01'"),
                  c.dates.isEmpty() ? "" : c.dates.size() == 1 ? c.dates[0] : "2030/01/01")
            << c.what;
    }
}

// Each kind goes by its own newest base date not after the sale date.
TEST_F(MaterialsTest, BoxPriceInForceOnASaleDate)
{
    // Kind 01 has three base dates and kind 02 only the first, so the two kinds have different
    // newest dates. STD_PRICE and UNIT_PRICE differ in each row, which shows which one is
    // returned.
    ASSERT_TRUE(exec("INSERT INTO MK_BOX_PRICE (STD_DATE, SALE_CODE, STD_PRICE, UNIT_PRICE, BOX_KG) VALUES "
                     "('2030/01/01', '01', 3500, 4375, 1.25), ('2030/01/01', '02', 1200.6, 961, 0.8), "
                     "('2030/07/01', '01', 3675, 4594, 1.25), ('2031/01/01', '01', 3850, 4813, 1.25)"));
    using R = masters::BoxPriceInForce;
    const struct {
        const char *kind, *date;
        R::Outcome outcome;
        // This is STD_PRICE, not UNIT_PRICE, rounded to a whole number: 3500 rather than 4375 for
        // kind 01, and 1200.6 becomes 1201 for kind 02.
        long long price;
        // The base date the price was taken from, which can be much older than the sale date;
        // empty when no price is in force.
        const char* from;
    } cases[] = {
        {"01", "2029/12/31", R::None, 0, ""},
        {"01", "2030/01/01", R::Found, 3500, "2030/01/01"},
        {"01", "2030/06/30", R::Found, 3500, "2030/01/01"},
        {"01", "2030/07/01", R::Found, 3675, "2030/07/01"},
        {"01", "2035/01/01", R::Found, 3850, "2031/01/01"},
        {"02", "2031/03/14", R::Found, 1201, "2030/01/01"}, // newer dates without the kind do not hide it
        {"03", "2031/03/14", R::None, 0, ""},
        {"", "2031/03/14", R::None, 0, ""},
        {"01", "", R::None, 0, ""},
        {"01' OR '1' = '1", "2031/03/14", R::None, 0, ""},
    };
    for (const auto& c : cases) {
        // Kind and date are matched as plain text, so a kind containing quotes finds nothing, just
        // like the unknown kind 03.
        const R r = masters::fnBoxPriceInForce(session, QLatin1String(c.kind), QLatin1String(c.date));
        EXPECT_EQ(r.outcome, c.outcome) << c.kind << " " << c.date << " " << r.error.toStdString();
        EXPECT_EQ(r.price, c.price) << c.kind << " " << c.date;
        EXPECT_EQ(r.stdDate, QLatin1String(c.from)) << c.kind << " " << c.date;
    }
    // With the table gone the query itself fails, and that must come back as Failed, not as None,
    // which means that no price applies. The view reads the table, so it is dropped first. Nothing
    // later in this test may use either.
    exec("DROP VIEW LOSS_PRICE");
    exec("DROP TABLE MK_BOX_PRICE");
    EXPECT_EQ(masters::fnBoxPriceInForce(session, "01", "2031/03/14").outcome, R::Failed);
}

TEST(PriceRules, WhatASaveDoesWithAPriceRow)
{
    // A price of zero means no price: it deletes a stored row and writes nothing when there is
    // none.
    const struct {
        bool stored;
        double price;
        RowWrite write;
    } prices[] = {{false, 100, RowWrite::Insert}, {true, 100, RowWrite::Update}, {true, 0, RowWrite::Delete},
                  {false, 0, RowWrite::None}};
    for (const auto& c : prices) EXPECT_EQ(masters::fnPriceRowWrite(c.stored, c.price), c.write) << c.stored << c.price;
    // A box row needs both a unit price and a weight; either one at zero makes the row count as
    // empty.
    const struct {
        bool stored;
        double unit, kg;
        RowWrite write;
    } boxes[] = {{false, 4375, 1.25, RowWrite::Insert}, {true, 4375, 1.25, RowWrite::Update},
                 {true, 0, 1.25, RowWrite::Delete},     {true, 4375, 0, RowWrite::Delete},
                 {false, 0, 1.25, RowWrite::None},      {false, 4375, 0, RowWrite::None}};
    for (const auto& c : boxes) EXPECT_EQ(masters::fnBoxRowWrite(c.stored, c.unit, c.kg), c.write) << c.unit << " " << c.kg;
    // Standard price times box weight: 3500 × 1.25 is exactly 4375, while 3675 × 1.25 is 4593.75
    // and rounds up to 4594.
    EXPECT_EQ(masters::fnBoxUnitPrice(3500, 1.25), 4375);
    EXPECT_EQ(masters::fnBoxUnitPrice(3675, 1.25), 4594) << "to whole VND";
}

TEST(GamaRules, WhatASaveDoesWithARowOfTheSnapshot)
{
    const struct {
        const char* letter;
        bool stored;
        int mill, partner;
        const char* remark;
        RowWrite write;
    } cases[] = {
        {"I", false, 3, 1, "", RowWrite::Insert},  {"I", false, 0, 0, "", RowWrite::Insert},
        {"I", true, 3, 1, "", RowWrite::Update},   {"U", true, 5, 0, "", RowWrite::Update},
        {"U", true, 0, 4, "", RowWrite::Update},   {"U", true, 0, 0, "수리중", RowWrite::Update},
        {"U", true, 0, 0, " ", RowWrite::Delete},  {"D", true, 3, 1, "x", RowWrite::Delete},
        {"D", false, 3, 1, "", RowWrite::None},    {"", true, 0, 0, "", RowWrite::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(masters::fnGamaRowWrite(QLatin1String(c.letter), c.stored, c.mill, c.partner, QString::fromUtf8(c.remark)),
                  c.write)
            << c.letter << c.stored << c.mill << c.partner << c.remark;
}

TEST(InputRules, CountsPricesAndWeights)
{
    const struct {
        const char* text;
        // No value means the text is refused, which differs from 0.0, the result for an empty or
        // blank field.
        std::optional<double> number;
        // Stricter than the price: digits only, without thousands commas or decimals, and at most
        // 99999. So "1,250" is a valid price but no machine count, and 100000 is refused.
        std::optional<int> count;
    } cases[] = {
        {"", 0.0, 0},          {"  ", 0.0, 0},        {"12", 12.0, 12},      {"1,250", 1250.0, std::nullopt},
        {"1.25", 1.25, std::nullopt}, {"-3", std::nullopt, std::nullopt}, {"+3", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt}, {"12a", std::nullopt, std::nullopt},
        {"99999", 99999.0, 99999}, {"100000", 100000.0, std::nullopt}, {"inf", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The second argument is the number of decimals allowed, so "1.25" passes. Signs are
        // refused even for "+3", and so is "inf", which Qt's own number parsing would accept.
        EXPECT_EQ(masters::fnNonNegative(QLatin1String(c.text), 2), c.number) << c.text;
        EXPECT_EQ(masters::fnMachineCount(QLatin1String(c.text)), c.count) << c.text;
    }
}

// Grades, sale kinds, fabric groups and yarns that these tables name are not deleted.
TEST_F(MaterialsTest, CodesTheseTablesNameAreInUse)
{
    // Gives the MK_GAMA row of the fabric group case an existing group to name.
    ASSERT_TRUE(exec("INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('HTX00', '싱글저지')"));
    const struct {
        const char* what;
        QString table;
        // Column names and values in turn, which codeKeys turns into the key.
        QStringList key;
        QString row;
        // Text that the answer must contain once the row is stored; it names the place where the
        // code is used.
        QString holder;
    } cases[] = {
        {"grade", "TCF011", {"UPMUGU_CODE", "30", "BULRU_CODE", "32", "CLASS_CODE", "2"},
         "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME) VALUES ('40000', '2', 'CM30/1 NAVY')", "원사코드"},
        {"yarn sale kind", "TCF011", {"UPMUGU_CODE", "30", "BULRU_CODE", "40", "CLASS_CODE", "01"},
         "INSERT INTO MK_YARN_PRICE (STD_DATE, SALE_CODE, UNIT_PRICE) VALUES ('2030/01/01', '01', 1)", "원사 LOSS 단가"},
        {"box kind", "TCF011", {"UPMUGU_CODE", "30", "BULRU_CODE", "41", "CLASS_CODE", "01"},
         "INSERT INTO MK_BOX_PRICE (STD_DATE, SALE_CODE, STD_PRICE) VALUES ('2030/01/01', '01', 1)", "BOX LOSS 단가"},
        {"fabric sale kind", "TCF011", {"UPMUGU_CODE", "30", "BULRU_CODE", "42", "CLASS_CODE", "01"},
         "INSERT INTO MK_FAB_PRICE (STD_DATE, SALE_CODE, UNIT_PRICE) VALUES ('2030/01/01', '01', 1)", "원단 LOSS 단가"},
        {"fabric group", "MK_TEXTILE_GROUP", {"TG_CODE", "HTX00"},
         "INSERT INTO MK_GAMA (STD_DATE, TG_CODE, CHIM_CNT, INCH, HAVE_CNT) VALUES ('2030/01/01', 'HTX00', '2640', '30', 3)",
         "보유가마"},
        {"yarn", "MK_YARN_CODE", {"YARN_CODE", "00001"},
         "INSERT INTO MK_BLOCKSTATUS (BARCODE, YARN_CODE) VALUES ('Y1', '00001')", "재고 박스"},
    };
    for (const auto& c : cases) {
        db::DbSession db(gobjConnHolder->Connection());
        // An empty answer means the code is free. Rows of earlier cases stay in the tables, so
        // this also proves that they do not hold this key: the yarn price with sale kind 01 must
        // not block box kind 01, which belongs to group 41 instead of 40.
        EXPECT_EQ(data::fnCodeInUse(db, c.table, codeKeys(c.key)), "") << c.what;
        ASSERT_TRUE(exec(c.row)) << c.what;
        EXPECT_TRUE(data::fnCodeInUse(db, c.table, codeKeys(c.key)).contains(c.holder)) << c.what;
        // The same code number of another group stays free.
        if (c.table == "TCF011") {
            QStringList other = c.key;
            // Index 3 is the value of BULRU_CODE, so the class code stays the same and only its
            // group changes. This relies on the order of the key lists above.
            other[3] = "04";
            EXPECT_EQ(data::fnCodeInUse(db, c.table, codeKeys(other)), "") << c.what;
        }
    }
    // A whole group deleted at once goes with every code of it.
    db::DbSession db(gobjConnHolder->Connection());
    // The key has no CLASS_CODE here. Group 32 is still held by the grade 2 yarn stored in the
    // first case, so this check depends on the loop having run without cleaning up.
    EXPECT_TRUE(data::fnCodeInUse(db, "TCF011", codeKeys({"UPMUGU_CODE", "30", "BULRU_CODE", "32"})).contains("원사코드"));
    EXPECT_EQ(data::fnCodeInUse(db, "TCF011", codeKeys({"UPMUGU_CODE", "30", "BULRU_CODE", "04"})), "");
}

} // namespace

// A price or box weight typed for the two-decimal price columns: refused rather than read loosely,
// so "20,5" is not 205 and "1.234" is not rounded to 1.23 behind the clerk's back.
TEST(InputRules, PricesAndWeightsKeepTheColumnsScale)
{
    // A comma is accepted only where it separates thousands: "1,234.50" is 1234.5, but "1,23" is
    // refused. Blanks around the number are dropped. A point needs digits after it, and the
    // exponent form "1e3" is refused although it is a valid number elsewhere.
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {
        {"1e3", std::nullopt}, {"20,5", std::nullopt}, {"1.234", std::nullopt}, {" 12 ", 12.0},
        {"1,234.50", 1234.5},  {"", 0.0},              {"12.", std::nullopt},    {"1,23", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(masters::fnNonNegative(QLatin1String(c.text), 2), c.number) << c.text;
}
