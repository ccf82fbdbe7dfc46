// The query screens and report sources over the documents whose dates are stored in one form
// ("YYYY/MM/DD"): yarn receipts, supplier returns, yarn issues, floor returns and fabric shipments.
// Each fixture's documents are moved onto 2026/05/01, 2026/12/31 and 2027/01/01 (its earlier days
// to the first, and so on, so that the order of its days is kept); every source, run for the
// period over the year end, within the first year and within the next, shows the days of the
// period and no other. A period condition written as a range of two forms, or of the year or month
// alone, would show a day of the other year here.
#include <QSet>
#include <functional>

#include "db/db_session.h"
#include "queries/production/statement_rows.h"
#include "queries/fabric/customer_shipments.h"
#include "queries/fabric/shipment_fixture.h"
#include "queries/yarn/issues/floor_return_fixture.h"
#include "queries/yarn/issues/floor_return_list.h"
#include "queries/yarn/issues/issue_list.h"
#include "queries/yarn/issues/issue_list_fixture.h"
#include "queries/yarn/issues/issue_return_history.h"
#include "queries/yarn/receipts/receipt_fixture.h"
#include "queries/yarn/receipts/receipt_list.h"
#include "queries/yarn/receipts/receipt_return_history.h"
#include "queries/yarn/receipts/return_list.h"
#include "queries/yarn/receipts/return_list_fixture.h"

namespace year_end_documents_test {

const char* const kDays[] = {"2026/05/01", "2026/12/31", "2027/01/01"};

// The three periods and the days each holds.
const struct {
    const char* from;
    const char* to;
    const char* days;
} kPeriods[] = {
    {"2026/12/04", "2027/01/02", "2026/12/31 2027/01/01"},
    {"2026/05/01", "2026/12/31", "2026/05/01 2026/12/31"},
    {"2027/01/01", "2027/12/31", "2027/01/01"},
};

using Rows = std::vector<QStringList>;

struct DaySource {
    const char* name;
    std::function<Rows(const QString& from, const QString& to)> rows;
};

// A fixture's days: each date below `before` (in order) becomes `day`.
struct Redate {
    const char* before;
    const char* day;
};

// Moves the dates of `columns` ("TABLE.COLUMN") by `steps`; a date at or after the last step stays.
void redate(const std::function<bool(const QString&)>& exec, const std::vector<const char*>& columns,
            const std::vector<Redate>& steps)
{
    for (const char* tableColumn : columns) {
        const QStringList tc = QString::fromLatin1(tableColumn).split(QLatin1Char('.'));
        QString cases;
        for (const Redate& s : steps)
            cases += QStringLiteral(" WHEN %1 < '%2' THEN '%3'").arg(tc[1], QLatin1String(s.before), QLatin1String(s.day));
        const QString sql = QStringLiteral("UPDATE %1 SET %2 = CASE%3 ELSE %2 END WHERE %2 IS NOT NULL").arg(tc[0], tc[1], cases);
        ASSERT_TRUE(exec(sql)) << sql.toStdString();
    }
}

// A builder's statement over the period, its other texts open.
template <class Builder>
DaySource built(const char* name, Builder builder, int inputs)
{
    return {name, [builder, inputs](const QString& from, const QString& to) {
                QStringList texts{from, to};
                while (texts.size() < inputs) texts << QString();
                const auto q = builder(texts);
                return queriestest::statementRows(gobjConnHolder->Connection(), q.sql, q.params);
            }};
}

// The fixture's days a source shows for a period: every field that is one of them.
QString daysShown(const DaySource& source, const QString& from, const QString& to)
{
    QSet<QString> seen;
    for (const QStringList& row : source.rows(from, to))
        for (const QString& field : row) seen.insert(field.trimmed());
    QStringList out;
    for (const char* day : kDays)
        if (seen.contains(QLatin1String(day))) out << QLatin1String(day);
    return out.join(QLatin1Char(' '));
}

void expectPeriodDays(std::initializer_list<DaySource> sources)
{
    for (const DaySource& source : sources)
        for (const auto& p : kPeriods)
            EXPECT_EQ(daysShown(source, QLatin1String(p.from), QLatin1String(p.to)), QLatin1String(p.days))
                << source.name << ", " << p.from << " - " << p.to;
}

// A fixture of `Base` with its documents' dates moved by the steps (the sets inline, so that the
// fixtures' types have external linkage).
struct RedatedColumns {
    std::vector<const char*> columns;  // "TABLE.COLUMN"
    std::vector<Redate> steps;
};

template <class Base, const RedatedColumns& moved>
class YearEnd : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        redate([this](const QString& sql) { return this->exec(sql); }, moved.columns, moved.steps);
    }
};

// The yarn fixtures of March 2031: up to 03/02 the first day, 03/04-05 the second, 03/06 the third.
const std::vector<Redate> kMarchDays{{"2031/03/03", "2026/05/01"}, {"2031/03/06", "2026/12/31"}, {"2031/03/07", "2027/01/01"}};

// 2024/01/02-04, BBB's ST-A closed 2024/02/01: closed after the days still
inline const RedatedColumns kReceiptDates{
    {"MK_YARN_IPHA_MAIN.IPHA_DATE", "MK_YARN_IPHA.IPHA_DATE", "MK_IPGO_LOG.IPGO_DATE", "MK_JSTYLE.OVER_DATE"},
    {{"2024/01/03", "2026/05/01"}, {"2024/01/04", "2026/12/31"}, {"2024/01/05", "2027/01/01"}, {"2024/12/31", "2027/02/01"}}};
inline const RedatedColumns kReturnDates{{"MK_BANSONG.BANSONG_DATE", "MK_BANSONG_SUB.BANSONG_DATE", "MK_YARN_IPHA_MAIN.IPHA_DATE",
                                   "MK_YARN_IPHA.IPHA_DATE", "MK_JANSA.IPGO_DATE", "MK_JANSA_CONTENT.IPGO_DATE", "MK_JSTYLE.OVER_DATE"},
                                  kMarchDays};
inline const RedatedColumns kIssueDates{{"MK_INPUT_PAPER.OUT_DATE", "MK_YI_CONTENT.OUT_DATE", "MK_JANSA.IPGO_DATE", "MK_JANSA_CONTENT.IPGO_DATE",
                                  "MK_JSTYLE.OVER_DATE"},
                                 kMarchDays};
// 06/10; 06/15 and 06/20; 06/25 and 07/02
inline const RedatedColumns kShipmentDates{{"MK_CHULHA_LOT.CHULHA_DATE"},
                                    {{"2026/06/11", "2026/05/01"}, {"2026/06/21", "2026/12/31"}, {"2026/07/03", "2027/01/01"}}};

using YearEndReceipts = YearEnd<queriestest::Receipts, kReceiptDates>;
using YearEndReturns = YearEnd<queriestest::ReturnsAndReceipts, kReturnDates>;
using YearEndIssues = YearEnd<queriestest::IssueLines, kIssueDates>;
using YearEndShipments = YearEnd<queriestest::ShipmentData, kShipmentDates>;

TEST_F(YearEndReceipts, EveryReceiptSourceShowsTheDaysOfThePeriod)
{
    expectPeriodDays({
        built("KNTQ0201_2 receipt list", queries::fnReceiptListQuery, 15),
        built("KNTQ0201 receipts by day", queries::fnReceiptDayListQuery, 5),
        built("KNTQ0203 receipts beside returns", queries::fnReceiptReturnQuery, 18),
    });
}

TEST_F(YearEndReturns, EveryReturnSourceShowsTheDaysOfThePeriod)
{
    expectPeriodDays({
        built("KNTQ0202 supplier returns", queries::fnReturnListQuery, 12),
        built("KNTQ0203 returns beside receipts", queries::fnReceiptReturnQuery, 18),
        built("KNTQ0210 floor returns", queries::fnFloorReturnQuery, 12),
    });
}

TEST_F(YearEndIssues, EveryIssueSourceShowsTheDaysOfThePeriod)
{
    expectPeriodDays({
        built("KNTQ0211 issue list", queries::fnIssueListQuery, 18),
        built("KNTQ0210_2 issues beside floor returns", queries::fnIssueReturnQuery, 16),
    });
}

TEST_F(YearEndShipments, EveryShipmentSourceShowsTheDaysOfThePeriod)
{
    const queries::GroupedPieces byDay = queries::fnShipmentLevels({9, 0, 0, 0, 0});
    expectPeriodDays({
        {"KNTQ0308 customer shipments by day",
         [byDay](const QString& from, const QString& to) {
             db::DbSession s(gobjConnHolder->Connection());
             Rows grid;
             EXPECT_TRUE(queries::fnShipmentRows(s, queries::fnShipmentStatement({from, to, {}, 2}, byDay), byDay.salesLevel, grid))
                 << s.ErrorText().toStdString();
             return grid;
         }},
    });
}

} // namespace year_end_documents_test
