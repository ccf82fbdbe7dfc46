// The knitting data status over the production log's day, with machine orders of the period that
// ran the JERSEY body at two R.P.M (its rounds at two prices), the RIB cuff of four-digit widths,
// a customer named with a quote, a line dated in the dashed form, a style "샘플" and a line whose
// style row is missing: the rows per condition, the statement per condition with its values
// bound, the period's classification rule, the cells and the rule by team code.
#include "db/db_session.h"
#include "queries/production/knitting_data.h"
#include "queries/production/knitting_data_fixture.h"

namespace knitting_data_test {

using queries::KnittingDataConditions;

// Runs a condition set the way its consumers would: statement text and values from
// fnKnittingDataStatement, result through DbSession, raw fields through fnKnittingDataCells. The
// tests thus compare finished cell texts, in the order the query returns them.
class KnittingData : public queriestest::KnittingDataPeriod {
protected:
    // group, structure, sub, yarn, combination, weight, width, needles, rpm, count, customer,
    // buyer, style, receipt, price of each row
    QStringList rows(const KnittingDataConditions& c, bool sales = true)
    {
        const queries::KnittingDataStatement st = queries::fnKnittingDataStatement(c);
        db::DbSession s(gobjConnHolder->Connection());
        // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(s.OpenResult(st.sql, st.params)) << s.ErrorText().toStdString();
        QStringList out;
        for (; !s.EOF(); s.MoveNext()) {
            // Checked per row, so a column added to the query without raising kKnittingDataFields
            // fails here; a result without rows checks nothing.
            EXPECT_EQ(s.FieldCount(), queries::kKnittingDataFields);
            QStringList f;
            for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
            const QStringList cells = queries::fnKnittingDataCells(f, sales);
            EXPECT_EQ(cells.size(), queries::kKnittingDataCells);
            QStringList picked;
            // Cells count from 0 while the grid's columns count from 1: cell 22, the R.P.M, is
            // column 23 on the screen. Cells 8 to 21 are left out to keep the expected rows short;
            // the loop lengths and tensions among them have their own test below. value() yields
            // an empty string for a missing index, so a short list shows up as a mismatch instead
            // of stopping the run.
            for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 22, 23, 24, 25, 26, 27, 28}) picked << cells.value(i);
            out << picked.join('|');
        }
        s.MClose();
        return out;
    }
};

const QString kCuff = "양면|리브|2X2|CT20|CUFF|220|1000/1020|18|20|80|AAA|NIKE(RUN)|ST-A|2031/03/02|2";
// The empty seventh field is the width: this worksheet has neither WIDTH nor WIDTH_ETC, and then
// no lone slash is written. The weight carries the washing's name in brackets, 250 with code W
// giving 250(워싱).
const QString kInter = "양면|리브|2X2|CT20|MAIN|250(워싱)||28|30|90|O'BRIEN|PUMA(GOLF)|ST-E|2031/03/02|4";
// One worksheet yields a row per round, here the receipts of 03/01 at 2.5 and 03/05 at 3, with
// everything else equal.
const QStringList kJersey28 = {"싱글|평직|싱글저지|CM30/SP|BODY|180(워싱)|72.5/74|24|28|100|AAA|NIKE(RUN)|ST-A|2031/03/01|2.5",
                               "싱글|평직|싱글저지|CM30/SP|BODY|180(워싱)|72.5/74|24|28|100|AAA|NIKE(RUN)|ST-A|2031/03/05|3"};
// Built from kJersey28, which has to stay defined above it: namespace-scope constants of one
// source file are initialised in the order they are written. The rows at R.P.M 25 come before
// those at 28.
const QStringList kJersey = QStringList{"싱글|평직|싱글저지|CM30/SP|BODY|180(워싱)|72.5/74|24|25|100|AAA|NIKE(RUN)|ST-A|2031/03/01|2.5",
                                        "싱글|평직|싱글저지|CM30/SP|BODY|180(워싱)|72.5/74|24|25|100|AAA|NIKE(RUN)|ST-A|2031/03/05|3"}
    + kJersey28;
const QString kFleece = "싱글|평직|후라이스|TC|MAIN|||24|22|70|AAA|PUMA(GOLF)|ST-B|2031/03/03|1.2555";

KnittingDataConditions period(const QString& from, const QString& to)
{
    KnittingDataConditions c;
    c.from = from;
    c.to = to;
    return c;
}

// QStringList equality also compares order, so each case checks the sorting along with the filter.
// The 양면 rows come first because their group has SORT_SEQ 1 against 2 for 싱글, although its code T2
// is the higher one.
TEST_F(KnittingData, RowsPerCondition)
{
    const QString from = "2031/03/10", to = "2031/03/15";
    // Starts from the whole period and changes one condition, so a case's missing rows are due to
    // that condition alone.
    const auto with = [&](auto set) {
        KnittingDataConditions c = period(from, to);
        set(c);
        return c;
    };
    const QStringList all = QStringList{kCuff, kInter} + kJersey + QStringList{kFleece};
    // Padded values such as " F1 " and " 2031/03/13 " must match as if trimmed. The 03/13 case
    // finds kFleece although its order line is stored as 2031-03-13, because the statement asks
    // for both date forms. Needles "0" means no condition, hence all rows.
    const struct {
        const char* name;
        KnittingDataConditions c;
        QStringList want;
    } cases[] = {
        {"the period, the sample style and the missing style left out", period(from, to), all},
        {"one day", period("2031/03/12", "2031/03/12"), kJersey28},
        {"a day of dashed and slashed lines", period(" 2031/03/13 ", "2031/03/13"), {kCuff, kInter, kFleece}},
        {"from after to", period(to, from), {}},
        {"before any line", period("2031/03/01", "2031/03/09"), {}},
        {"fabric group", with([](auto& c) { c.group = "T2"; }), {kCuff, kInter}},
        {"structure", with([](auto& c) { c.structure = " F1 "; }), kJersey + QStringList{kFleece}},
        {"sub-structure", with([](auto& c) { c.subStructure = "F12"; }), {kFleece}},
        {"yarn kind exact", with([](auto& c) { c.yarnKind = "CM30/SP"; }), kJersey},
        {"yarn kind not contained", with([](auto& c) { c.yarnKind = "CM30"; }), {}},
        {"combination", with([](auto& c) { c.combination = "MAIN"; }), {kInter, kFleece}},
        {"customer", with([](auto& c) { c.customer = "0004"; }), {kInter}},
        {"PO", with([](auto& c) { c.po = "P2"; }), {kFleece}},
        {"buyer", with([](auto& c) { c.buyer = "B2"; }), {kInter, kFleece}},
        {"division", with([](auto& c) { c.division = "D1"; }), QStringList{kCuff} + kJersey},
        {"needles 0 is none", with([](auto& c) { c.needles = "0"; }), all},
        {"needles 28", with([](auto& c) { c.needles = "28"; }), {kInter}},
        {"needles 24", with([](auto& c) { c.needles = "24"; }), kJersey + QStringList{kFleece}},
        {"a quote in a combination", with([](auto& c) { c.combination = "O'X"; }), {}},
        {"a quote in a yarn kind", with([](auto& c) { c.yarnKind = "CM'30"; }), {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.c), c.want) << c.name;
}

// Reads the first row itself, since rows() drops the cells checked here. 03/12 has the JERSEY rows
// alone, so either of them carries the same loop lengths and tensions.
TEST_F(KnittingData, LoopLengthsTensionsAndHiddenSales)
{
    const queries::KnittingDataStatement st = queries::fnKnittingDataStatement(period("2031/03/12", "2031/03/12"));
    db::DbSession s(gobjConnHolder->Connection());
    ASSERT_TRUE(s.OpenResult(st.sql, st.params)) << s.ErrorText().toStdString();
    // Fatal, because the fields of the current row are read next.
    ASSERT_FALSE(s.EOF());
    QStringList f;
    for (int i = 0; i < s.FieldCount(); ++i) f << s.GData(i);
    s.MClose();
    // the standard, F T D C B SP, then the tensions F ... SP
    EXPECT_EQ(queries::fnKnittingDataCells(f, true).mid(8, 13).join('|'), "28cm|2.8|3.1|||||3.5|||||4.2");
    const QStringList hidden = queries::fnKnittingDataCells(f, false);
    // Five empty cells, 24 to 28, join into four bars: the cells keep their places when sales are
    // hidden, so the grid's columns do not shift.
    EXPECT_EQ(hidden.mid(24).join('|'), "||||");
    EXPECT_EQ(hidden.mid(0, 5).join('|'), "싱글|평직|싱글저지|CM30/SP|BODY");
}

// Each condition must add one line to the statement and one value after the period's four, trimmed
// but otherwise unchanged, quotes included.
TEST_F(KnittingData, StatementPerConditionWithValuesBound)
{
    // The needles are the one value bound as an integer; the others are bound as text.
    const struct {
        const char* name;
        void (*set)(KnittingDataConditions&);
        const char* line;
        db::Value value;
    } cases[] = {
        {"group", [](KnittingDataConditions& c) { c.group = " T1 "; }, "  AND C.TG_CODE = ?\n", std::string("T1")},
        {"structure", [](KnittingDataConditions& c) { c.structure = "F1"; }, "  AND C.TF_CODE = ?\n", std::string("F1")},
        {"sub", [](KnittingDataConditions& c) { c.subStructure = "F11"; }, "  AND C.TFS_CODE = ?\n", std::string("F11")},
        {"yarn", [](KnittingDataConditions& c) { c.yarnKind = "C'M"; }, "  AND C.YARN_GUBUN = ?\n", std::string("C'M")},
        {"combination", [](KnittingDataConditions& c) { c.combination = "BO'DY"; }, "  AND D.GUBUN_NAME = ?\n", std::string("BO'DY")},
        {"customer", [](KnittingDataConditions& c) { c.customer = "0002"; }, "  AND B.COM_CODE = ?\n", std::string("0002")},
        {"PO", [](KnittingDataConditions& c) { c.po = "P1"; }, "  AND B.PO_NO = ?\n", std::string("P1")},
        {"buyer", [](KnittingDataConditions& c) { c.buyer = "B1"; }, "  AND Z.BUY_CODE = ?\n", std::string("B1")},
        {"division", [](KnittingDataConditions& c) { c.division = "D1"; }, "  AND Z.DIV_CODE = ?\n", std::string("D1")},
        {"needles", [](KnittingDataConditions& c) { c.needles = "28"; }, "  AND C.CHIM_CNT = ?\n", std::int64_t(28)},
    };
    const queries::KnittingDataStatement open = queries::fnKnittingDataStatement(period("2031/03/01", "2031/03/31"));
    // the period in both stored forms
    EXPECT_EQ(open.params, (std::vector<db::Value>{std::string("2031/03/01"), std::string("2031/03/31"), std::string("2031-03-01"),
                                                   std::string("2031-03-31")}));
    // The period's own condition does not end in "= ?", so this ending counts the optional
    // conditions alone: none here, one in each case below.
    EXPECT_FALSE(open.sql.contains("= ?\n"));
    EXPECT_TRUE(open.sql.contains("  AND Z.STYLE_NO <> '샘플'\n"));
    for (const auto& c : cases) {
        KnittingDataConditions k = period("2031/03/01", "2031/03/31");
        c.set(k);
        const queries::KnittingDataStatement st = queries::fnKnittingDataStatement(k);
        EXPECT_EQ(st.sql.count("= ?\n"), 1) << c.name;
        EXPECT_TRUE(st.sql.contains(QString::fromUtf8(c.line))) << c.name;
        // Fatal, as back() on an empty vector is undefined. Four period values plus the
        // condition's own make five.
        ASSERT_EQ(st.params.size(), 5u) << c.name;
        EXPECT_EQ(st.params.back(), c.value) << c.name;
        EXPECT_FALSE(st.sql.contains("'T1'") || st.sql.contains("C'M") || st.sql.contains("'0002'")) << c.name;
    }
    // Blank dates drop the period condition as well, leaving a statement without any bound value.
    KnittingDataConditions none = period("", "");
    none.needles = "0";
    EXPECT_TRUE(queries::fnKnittingDataStatement(none).params.empty());
    EXPECT_FALSE(queries::fnKnittingDataStatement(none).sql.contains("ORDER_DATE BETWEEN"));
}

// The result is the index of the first missing box: 0 group, 1 structure, 2 sub-structure, or
// nullopt when nothing need be asked. Plain TEST, as the rule works on the conditions without a
// database.
TEST(KnittingDataRules, PeriodNeedsTheClassification)
{
    // The dates may lie one day apart without a classification: 03/13 to 03/14 passes, 03/12 to
    // 03/14 asks for the group. A blank " " counts as missing. Reversed dates and the impossible
    // 02/30 give nullopt too, so nullopt does not mean that the period is valid.
    const struct {
        const char* name;
        const char *from, *to, *group, *tf, *tfs;
        std::optional<int> missing;
    } cases[] = {
        {"today both", "2031/03/14", "2031/03/14", "", "", "", std::nullopt},
        {"one day", "2031/03/13", "2031/03/14", "", "", "", std::nullopt},
        {"two days without a group", "2031/03/12", "2031/03/14", "", "", "", 0},
        {"with a group", "2031/03/12", "2031/03/14", "T1", "", "", 1},
        {"with a structure", "2031/03/12", "2031/03/14", "T1", "F1", " ", 2},
        {"all three", "2031/03/01", "2031/03/31", "T1", "F1", "F11", std::nullopt},
        {"from after to", "2031/03/31", "2031/03/01", "", "", "", std::nullopt},
        {"no date", "2031/02/30", "2031/03/31", "", "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        KnittingDataConditions k = period(c.from, c.to);
        k.group = c.group;
        k.structure = c.tf;
        k.subStructure = c.tfs;
        EXPECT_EQ(queries::fnKnittingDataMissing(k), c.missing) << c.name;
    }
    EXPECT_EQ(queries::fnKnittingDataMissingTitle(0), "원단분류 확인");
    EXPECT_EQ(queries::fnKnittingDataMissingTitle(2), "조직소분류 확인");
    EXPECT_EQ(queries::fnKnittingDataMissingText(1), "조직분류가 입력되지 않았거나, 잘못 입력되었습니다.\r\n확인하여 다시 입력하여 주십시오.");
}

TEST_F(KnittingData, TeamCodeDecidesTheSalesColumns)
{
    ASSERT_TRUE(execEach({"INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('U202', 'A', '202'), ('U203', 'B', '203'), "
                          "('U21', 'C', '21'), ('U301', 'D', '301'), ('U2', 'E', '2')"}));
    // 203 and 21 are refused while 2 and 202 are accepted, so a leading 2 is not enough. NOBODY
    // has no row and must be refused as well.
    const struct {
        const char* user;
        bool sees;
    } cases[] = {{"U202", true}, {"U2", true}, {"U203", false}, {"U21", false}, {"U301", false}, {"NOBODY", false}};
    db::DbSession s(gobjConnHolder->Connection());
    for (const auto& c : cases) EXPECT_EQ(queries::fnTeamSeesSales(queries::fnUserTeamCode(s, c.user)), c.sees) << c.user;
    // A quote in the user code must come back as no team, like any code without a row.
    EXPECT_EQ(queries::fnUserTeamCode(s, "O'X"), std::nullopt);
}

} // namespace knitting_data_test
