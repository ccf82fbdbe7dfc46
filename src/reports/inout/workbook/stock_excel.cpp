/*
 * Answers the workbook statement by running the yarn ledger once and folding its lines into one
 * row per key set of the chosen level. The arguments are checked first; the ledger call is then
 * built from them and its lines are read into a map whose key serves as both grouping and sort
 * order. A map entry keeps its display keys, the codes of its first ledger line and running sums.
 * Once the ledger is closed, the map is walked in order and written as 31 text columns. Readers
 * such as fnStockSheet take these by position, so the order in which values are appended must not
 * change.
 */
#include "reports/inout/workbook/stock_excel.h"

#include <map>
#include <optional>

#include "data/dates.h"
#include "data/money.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"

namespace reports {

namespace {

using data::Decimal;

// The ledger's columns this statement reads, by their places (yarn_ledger.h).
enum LedgerColumn {
    kComCode = 4, kComName = 5, kDept = 6, kPart = 8, kTeam = 10, kSaleTeam = 12, kBuyer = 14, kBuyerName = 15, kDivision = 16, kTg = 18,
    kPo = 20, kStyleNo = 21, kYarn = 22, kGrade = 24, kKind = 25, kCount = 26, kGubun = 27, kMix = 28, kColour = 29, kCarried = 30
};

// Grades 1 to 4 map to a name; toInt gives 0 for text that is no number, so that text, like a
// grade "7", comes back as it is.
QString gradeName(const QString& grade)
{
    static const char* const names[] = {"R/W", "선염", "멜란지", "SP"};
    const int g = grade.toInt();
    return g >= 1 && g <= 4 ? QString::fromUtf8(names[g - 1]) : grade;
}

struct Row {
    QStringList keys;       // positions 0 to 9
    QStringList firstLine;  // positions 19 to 29
    Decimal sums[9];        // 10 to 18 in the ledger's order: carried, received, used, loss, samples, processed, use, balance (no ratio)
};

void stockExcel(db::ProcedureContext& ctx)
{
    const auto v = [&](int position) { return QString::fromStdString(ctx.arg(std::size_t(position - 1))).trimmed(); };
    const QString last = v(1);
    if (!data::fnIsStrictDate(last)) throw db::ProcedureError("KNTQ08HV_4_NEW_SJ_EXCEL: the date is no date");
    const int level = v(16).toInt();
    if (level < 1 || level > 6) throw db::ProcedureError("KNTQ08HV_4_NEW_SJ_EXCEL: no such level");
    db::DbSession s(ctx.connection().shared_from_this());
    // the ledger's lines of the month to the day, under the conditions
    const QString conditions[] = {v(2), v(3), v(4), v(5), v(8), {}, {}, {}, v(6), v(14), v(15), {}, {}, {}, {}, {}};
    QString call = QStringLiteral("EXEC KNTQ0950_YARN_LEDGER '', ") + fnSqlStr(last);
    // The ledger takes its conditions by place, so the empty entries must stay: without them 6, 14
    // and 15 would slide into other conditions.
    for (const QString& c : conditions) call += QStringLiteral(", ") + fnSqlStr(c);
    call += QStringLiteral(", '', ''");
    if (!s.OpenResult(call)) throw db::ProcedureError(s.ErrorText().toStdString());
    QString customerName;
    std::map<QStringList, Row> rows;
    const auto text = [&](int col) { return s.GData(col).trimmed(); };
    for (; !s.EOF(); s.MoveNext()) {
        // Filled only when a customer was asked for, from the first line that has a name;
        // otherwise position 30 stays empty.
        if (!v(4).isEmpty() && customerName.isEmpty()) customerName = text(kComName);
        const QString grade = text(kGrade);
        QStringList keys(10);
        keys[0] = gradeName(grade);
        keys[8] = grade;
        if (level == 1) keys[9] = text(kComName);
        if (level >= 2) keys[1] = text(kKind);
        if (level >= 3) keys[2] = text(kCount);
        if (level >= 4) keys[3] = text(kGubun);
        if (level >= 5) keys[4] = text(kMix), keys[5] = text(kColour);
        if (level >= 6) keys[6] = text(kBuyerName), keys[7] = text(kStyleNo);
        // the order: the class by its number, then the level's keys (level "1" the customer by code)
        QStringList order{grade.rightJustified(4, QLatin1Char('0'))};
        // Keys the level does not use are empty on every line, so they neither split rows nor
        // affect the order. The padded grade in front makes "2" sort before "10".
        order << keys.mid(1, 7);
        if (level == 1) order << text(kComCode).toUpper() << keys[9];
        Row& r = rows[order];
        // A filled row has ten keys, so an empty list marks one that the map has just created;
        // later lines add only to the sums.
        if (r.keys.isEmpty()) {
            r.keys = keys;
            r.firstLine = {text(kComCode), text(kPo), text(kYarn), grade, text(kDept), text(kPart), text(kTeam), text(kSaleTeam),
                           text(kBuyer), text(kDivision), text(kTg)};
        }
        // 전월재고, 입고, 출고, LOSS량, 샘플, 처리, 사용량, 재고 (the ratio at 34 is worked out below)
        static const int sumColumns[] = {kCarried, kCarried + 1, kCarried + 2, kCarried + 3, kCarried + 5, kCarried + 6, kCarried + 7, kCarried + 8};
        // A quantity that does not parse counts as 0 and does not stop the statement.
        for (int i = 0; i < 8; ++i) r.sums[i] += Decimal::parse(text(sumColumns[i])).value_or(Decimal(0));
    }
    s.MClose();

    std::vector<std::string> columns;
    for (int i = 0; i <= 30; ++i) columns.push_back("F" + std::to_string(i));
    db::ResultSet result(columns);
    const auto str = [](const QString& t) { return db::Value(t.toStdString()); };
    for (const auto& [order, r] : rows) {
        std::vector<db::Value> out;
        for (const QString& k : r.keys) out.push_back(str(k));
        const Decimal& used = r.sums[2];
        const Decimal& loss = r.sums[3];
        // the loss's percent of 출고, two decimals rounded half away from zero; empty without 출고
        QString ratio;
        // Both amounts are in hundredths, so times 10000 gives hundredths of a percent. Loss 2.00
        // of 3.00 used: 200 * 10000 = 2000000, plus half of 300 is 2000150, divided by 300 is
        // 6667, hence "66.67". The sign is moved to the numerator first so that the half is added
        // on the right side.
        if (const auto l = loss.units(2), u = used.units(2); l && u && *u != 0) {
            Decimal::Int128 num = Decimal::Int128(*l) * 10000, den = *u;
            if (den < 0) num = -num, den = -den;
            ratio = Decimal::fromUnits(static_cast<long long>((num >= 0 ? num + den / 2 : num - den / 2) / den), 2).text(2);
        } else {
            ratio = QStringLiteral("0.00");
        }
        const QString quantities[] = {r.sums[0].text(2), r.sums[1].text(2), used.text(2), ratio, loss.text(2),
                                      r.sums[4].text(2), r.sums[5].text(2), r.sums[6].text(2), r.sums[7].text(2)};
        for (const QString& q : quantities) out.push_back(str(q));
        for (const QString& k : r.firstLine) out.push_back(str(k));
        out.push_back(str(customerName));
        result.appendRow(std::move(out));
    }
    ctx.addResult(std::move(result));
}

} // namespace

void sbRegisterStockExcel(db::Registry& registry) { registry.addProcedure("KNTQ08HV_4_NEW_SJ_EXCEL", stockExcel); }

} // namespace reports
