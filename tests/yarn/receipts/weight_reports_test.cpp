// The weight check's report sources on the small fixture of style_weight_fixture.h: a line weighed
// short in two warehouses, a line weighed without shortfall, a line weighed short on another day
// and a line never weighed.
#include "yarn/style_weight_fixture.h"
#include "yarn/yarn_fixture.h"

namespace {

using yarntest::YarnDb;

// Runs the two weight report procedures on the shared fixture data and compares chosen columns of
// their results, row by row and in order. SetUp loads the fixture statements, and run() calls a
// procedure with quoted text values and joins the requested columns with bars. Both tests are
// tables of cases, each followed by one call with a missing date that must be refused.
class WeightReports : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        // The statements run in the order the fixture gives them, and the first failure ends the
        // setup with its SQL shown.
        for (const QString& sql : yarntest::fnWeightChecksFixture()) ASSERT_TRUE(exec(sql)) << lastError << "\n" << sql;
    }

    QStringList run(const QString& procedure, const QStringList& values, const QStringList& columns)
    {
        QStringList args;
        for (const QString& v : values) args << "'" + v + "'";
        QStringList out;
        EXPECT_TRUE(session->OpenResult("EXEC " + procedure + " " + args.join(", "))) << session->ErrorText();
        QList<int> at;
        // Looks the columns up by name, ignoring case, so the expected rows follow the order of
        // the requested list and not that of the procedure's result.
        for (const QString& c : columns)
            for (int i = 0; i < session->FieldCount(); ++i)
                if (session->FieldName(i).compare(c, Qt::CaseInsensitive) == 0) at << i;
        // A column missing from the result would be skipped above and shift every later field to
        // the left; the count reveals it.
        EXPECT_EQ(at.size(), columns.size());
        for (; !session->EOF(); session->MoveNext()) {
            QStringList f;
            for (int i : at) {
                // kilograms in two decimals, as both backends give them
                const QString v = session->GData(i), name = session->FieldName(i).toUpper();
                // An empty weight stays empty, since converting it would show 0.00 and hide the
                // difference. BOX_SUM matches neither ending and is compared as it comes.
                const bool kg = name.endsWith("_KG") || name.endsWith("_SHORT");
                f << (kg && !v.isEmpty() ? QString::number(v.toDouble(), 'f', 2) : v);
            }
            out << f.join('|');
        }
        // The cases share one session, so each result is closed before the next call.
        session->MClose();
        return out;
    }
};

TEST_F(WeightReports, TheStylesSheetAndShortLines)
{
    const QStringList cols = {"MPO_NO", "PO_NO", "IPHA_NO", "YARN_CODE", "LOT_NO", "BOX_SUM", "SEQ", "BOX_KG", "REAL_KG", "SHORT_KG", "AVG_SHORT", "LINE_SHORT"};
    struct Case {
        const char* what;
        QStringList values;
        QStringList expected;
    };
    // Lot L-1 traces the sums: its four boxes fall short by 0.20, 0.10, 0 and 0.10, together
    // -0.40, on average -0.10, and over the line's 10 boxes -1.00. Form S leaves out L-2, weighed
    // without shortfall, and L-4, never weighed. Only form U fills MPO_NO. The line of Q2 is dated
    // 2008/03/12, so a limit of 2008/03/11 gives no rows.
    const Case cases[] = {
        {"the sheet: each weighed box, a line never weighed once without boxes",
         {"2008/03/15", "0001", "Q1", "", "C"},
         {"|Q1|R1|Y1|L-1|10|1|22.00|21.80|-0.20|-0.10|-1.00", "|Q1|R1|Y1|L-1|10|2|22.00|21.90|-0.10|-0.10|-1.00",
          "|Q1|R1|Y1|L-1|10|3|22.00|22.00|0.00|-0.10|-1.00", "|Q1|R1|Y1|L-1|10|4|22.00|21.90|-0.10|-0.10|-1.00",
          "|Q1|R1|Y2|L-2|5|1|20.00|20.00|0.00|0.00|0.00", "|Q1|R1|Y2|L-2|5|2|20.00|20.00|0.00|0.00|0.00",
          "|Q1|R3|Y1|L-4|3||0.00|0.00|0.00|0.00|0.00"}},
        {"the short lines of the style, the sample summed", {"2008/03/15", "0001", "Q1", "", "S"}, {"|Q1|R1|Y1|L-1|10||88.00|87.60|-0.40|-0.10|-1.00"}},
        {"the members of the representative", {"2008/03/15", "0001", "M1", "", "U"},
         {"M1|Q1|R1|Y1|L-1|10||88.00|87.60|-0.40|-0.10|-1.00", "M1|Q2|R2|Y1|L-3|8||80.00|79.00|-1.00|-0.25|-2.00"}},
        {"up to the date only", {"2008/03/11", "0001", "Q2", "", "S"}, {}},
        {"another receipt source", {"2008/03/15", "0001", "Q1", "0202", "C"}, {}},
        {"the receipt source of the lines", {"2008/03/15", "0001", "Q1", "0201", "S"}, {"|Q1|R1|Y1|L-1|10||88.00|87.60|-0.40|-0.10|-1.00"}},
    };
    for (const Case& c : cases) EXPECT_EQ(run("KNTQ0920_WEIGHT", c.values, cols), c.expected) << c.what;
    // The empty date has to make the call itself fail; an empty result would not do.
    EXPECT_FALSE(session->OpenResult("EXEC KNTQ0920_WEIGHT '', '0001', 'Q1', '', 'C'")) << "no date: refused";
}

TEST_F(WeightReports, TheShortLinesOfADayOrAPeriod)
{
    const QStringList cols = {"IPHA_DATE", "PO_NO", "STYLE_NO", "CG_NAME", "YARN_GROUP_NAME", "PASS_NAME", "COM_NAME", "BUY_CODE", "BOX_SUM", "AVG_SHORT", "SHORT_KG"};
    // the eighteen values: dates, form, day or period, work kind, then the conditions
    const auto values = [](const char* from, const char* to, const char* day, std::initializer_list<std::pair<int, const char*>> set = {}) {
        QStringList v = {from, to, "1", day, "3"};
        while (v.size() < 18) v << "";
        for (const auto& [pos, value] : set) v[pos - 1] = QString::fromUtf8(value);
        return v;
    };
    // The line of ten boxes and -1.00 kg is split by warehouse at the same average: 6 x -0.10 =
    // -0.60 here and 4 x -0.10 = -0.40 in the next row.
    const QString r1a = "2008/03/10|Q1|ALPHA-01|원사창고|COTTON|대한방적|Alpha|B1|6|-0.10|-0.60";
    const QString r1b = "2008/03/10|Q1|ALPHA-01|제2창고|COTTON|대한방적|Alpha|B1|4|-0.10|-0.40";
    const QString r2 = "2008/03/12|Q2|ALPHA-02|원사창고|COTTON|대한방적|Alpha|B2|8|-0.25|-2.00";
    struct Case {
        const char* what;
        QStringList values;
        QStringList expected;
    };
    // The first case shows that day mode ignores the end date: the row of 2008/03/12 lies before
    // 2008/03/31 and still stays out. The last case leaves the end empty and is accepted. The form
    // changes only the order: form 1 keeps the rows of one warehouse together, r1a and r2 before
    // r1b, while form 9 puts both B1 rows before B2.
    const Case cases[] = {
        {"the day: the short line in its two warehouses", values("2008/03/10", "2008/03/31", "1"), {r1a, r1b}},
        {"the period by warehouse (form 1)", values("2008/03/01", "2008/03/31", "2"), {r1a, r2, r1b}},
        {"the period by buyer (form 9)", values("2008/03/01", "2008/03/31", "2", {{3, "9"}}), {r1a, r1b, r2}},
        {"one warehouse: the line's share of it", values("2008/03/01", "2008/03/31", "2", {{11, "01"}}), {r1a, r2}},
        {"a style", values("2008/03/01", "2008/03/31", "2", {{7, "Q2"}}), {r2}},
        {"a lot", values("2008/03/01", "2008/03/31", "2", {{8, "L-1"}}), {r1a, r1b}},
        {"sample work only", values("2008/03/01", "2008/03/31", "2", {{5, "2"}}), {}},
        {"main work", values("2008/03/01", "2008/03/31", "2", {{5, "1"}}), {r1a, r2, r1b}},
        {"a buyer", values("2008/03/01", "2008/03/31", "2", {{16, "B2"}}), {r2}},
        {"another spinning mill", values("2008/03/01", "2008/03/31", "2", {{9, "0302"}}), {}},
        {"a day without short lines", values("2008/03/14", "", "1"), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(run("KNTQ0920_SHORT", c.values, cols), c.expected) << c.what;
    // The same empty end date that day mode accepts must fail in period mode.
    EXPECT_FALSE(session->OpenResult("EXEC KNTQ0920_SHORT '2008/03/01', '', '1', '2', '3'")) << "a period without its end: refused";
}

} // namespace
