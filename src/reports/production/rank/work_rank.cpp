/*
 * Ranks workers by what they knitted, fell short of and spoiled over a day, month or year, stores
 * the ranking and reads it back. The build sums the order lines per worker in memory, under the
 * line's shift and again under an empty shift that stands for both, ranks each shift by itself and
 * replaces the stored rows of that day and kind. Reading computes nothing anew, so a print shows
 * the state of the last build.
 */
#include "reports/production/rank/work_rank.h"

#include "app/language.h"

#include <QDate>
#include <algorithm>
#include <map>
#include <numeric>

#include "db/connection.h"
#include "db/registry.h"
#include "production/rolls/production_facts.h"
#include "reports/production/production_amounts.h"
#include "settlement/settlement_rules.h"

namespace reports {

namespace {

// Per worker and shift, what the ranking is formed from.
struct WorkerFigures {
    // shortKg adds up the shortfall of each line and is not target less made: with two lines of
    // target 100, made 120 and 90, it is 10 although 210 kg were made in all.
    data::Decimal made, madeAmt, target, shortKg, shortAmt, bad, badAmt;
    std::map<QString, data::Decimal> perSection;
    bool unpriced = false;
};

} // namespace

QString fnDefectRate(const data::Decimal& part, const data::Decimal& whole)
{
    // Without a positive whole there is no rate to form, and the division is avoided. 5 of 200
    // gives "2.50".
    if (whole.sign() <= 0) return QStringLiteral("0.00");
    return QString::number(part.text(2).toDouble() * 100.0 / whole.text(2).toDouble(), 'f', 2);
}

std::optional<QString> fnWorkRankFrom(const QString& day, const QString& kind)
{
    const QDate d = QDate::fromString(day, QStringLiteral("yyyy/MM/dd"));
    if (day.size() != 10 || !d.isValid()) return std::nullopt;
    if (kind == QLatin1String("0")) return day;
    // The period runs up to the given day, not to the end of its month or year: for 2024/03/15
    // kind "1" starts at 2024/03/01 and kind "2" at 2024/01/01.
    if (kind == QLatin1String("1")) return day.left(8) + QStringLiteral("01");
    if (kind == QLatin1String("2")) return day.left(5) + QStringLiteral("01/01");
    return std::nullopt;
}

std::vector<int> fnSharedRanks(const std::vector<data::Decimal>& values)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions and not the values, largest first, so that each rank can be written back to
    // the place its value came from.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[b] < values[a]; });
    std::vector<int> ranks(values.size());
    // Equal values share a rank and the next one skips: 50, 70, 70, 40 are visited as 70, 70, 50,
    // 40 and give the ranks 3, 1, 1, 4.
    for (std::size_t i = 0; i < order.size(); ++i)
        ranks[order[i]] = (i > 0 && values[order[i]] == values[order[i - 1]]) ? ranks[order[i - 1]] : static_cast<int>(i) + 1;
    return ranks;
}

int fnBuildWorkRank(db::Connection& c, const QString& day, const QString& kind, const QString& user)
{
    // An empty result can mean a bad day or a bad kind. Asking again with kind "0", which fails
    // only on the day, tells which message to raise.
    const std::optional<QString> from = fnWorkRankFrom(day, kind);
    if (!from)
        throw db::ProcedureError(fnWorkRankFrom(day, QStringLiteral("0"))
                                     ? "KNTQ0304_NEW_WORK_RANK: " + fnWorkText({"기간구분이 올바르지 않습니다: ", "Phân loại kỳ không đúng: "}).toStdString() + kind.toStdString()
                                     : "KNTQ0304_NEW_WORK_RANK: " + fnWorkText({"생산일이 올바른 날짜가 아닙니다: ", "Ngày sản xuất không phải là ngày hợp lệ: "}).toStdString() + day.toStdString());

    production::ProductionFactsConditions cond;
    cond.from = from->toStdString();
    cond.to = day.toStdString();
    cond.perWorker = true;
    // the defects ranked are the rolls' own defect kilograms: the inspections are not read
    cond.inspections = false;
    // a year of rolls planned for its own period at each build (the statement then has no values)
    cond.periodInText = true;
    const production::ProductionFactsStatement facts = production::fnProductionFactsSql(cond);
    // per worker, shift, order line: the kilograms, the line's target once, the first round's prices
    const std::string sql =
        "SELECT F.MANAGER, F.DAY_GUBUN, F.ORDER_DATE, F.MACH_CODE, F.ORD_SERL, F.FT_CODE, F.COM_CODE, F.SMP_NO, "
        "SUM(F.WEIGHT) AS MADE_KG, SUM(F.BAD_KG) AS BAD_KG, MAX(F.TGT_KG) AS TGT_KG, "
        "ISNULL(MAX(P.UNIT_PRICE), 0) AS UNIT_PRICE, ISNULL(MAX(P.VND_PRICE), 0) AS VND_PRICE FROM ("
        + facts.sql.toStdString() + ") F " + fnFirstRoundPriceJoin("F")
        + "WHERE F.MANAGER <> '' "
          "GROUP BY F.MANAGER, F.DAY_GUBUN, F.ORDER_DATE, F.MACH_CODE, F.ORD_SERL, F.FT_CODE, F.COM_CODE, F.SMP_NO";

    // One day's rates serve the whole period, so in a yearly ranking a January line is converted
    // at the rate of the ranking's day. A missing rate throws while the lines are read, before the
    // stored ranking is deleted.
    ProductionDong dongs(c, day.toStdString(), "KNTQ0304_NEW_WORK_RANK");
    // shift ("D", "N", '' both) -> worker -> figures
    std::map<QString, std::map<QString, WorkerFigures>> shifts;
    for (db::ResultSet& rs : c.run(sql, facts.params)) {
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            const QString worker = rs.text(r, 0).trimmed(), shift = rs.text(r, 1).trimmed(), section = rs.text(r, 5).trimmed();
            const QString customer = rs.text(r, 6).trimmed();
            const data::Decimal made = fnProductionFigure(rs.text(r, 8)), bad = fnProductionFigure(rs.text(r, 9)), target = fnProductionFigure(rs.text(r, 10));
            const data::Decimal price = fnProductionFigure(rs.text(r, 11)), vnd = fnProductionFigure(rs.text(r, 12));
            data::Decimal shortKg = target - made;
            // Cut off at 0 line by line, so a surplus on one line does not make up for a shortfall
            // on another.
            if (shortKg.sign() < 0) shortKg = data::Decimal(0);
            bool unpriced = false;
            // Also records a missing price in unpriced, so the three amounts must be formed before
            // the flag is passed to the worker below.
            const auto dong = [&](const data::Decimal& kg) {
                const std::optional<data::Decimal> a = dongs.of(customer, kg, price, vnd);
                unpriced = unpriced || !a;
                return a ? *a : data::Decimal(0);
            };
            const data::Decimal madeAmt = dong(made), shortAmt = dong(shortKg), badAmt = dong(bad);
            // A line of shift "D" adds to the worker's figures under "D" and under the empty key,
            // which gives the ranking over both shifts without a second query.
            for (const QString& s : {shift, QString()}) {
                WorkerFigures& w = shifts[s][worker];
                w.made += made;
                w.madeAmt += madeAmt;
                w.target += target;
                w.shortKg += shortKg;
                w.shortAmt += shortAmt;
                w.bad += bad;
                w.badAmt += badAmt;
                w.perSection[section] += made;
                w.unpriced = w.unpriced || unpriced;
            }
        }
    }

    std::vector<db::BatchItem> batches;
    // Goes first in the batch, so a repeated build replaces its rows instead of adding to them; it
    // covers all shifts of the day and kind, and runs even when no worker has figures.
    batches.push_back({"DELETE FROM MK_WORK_RANK WHERE RANK_DATE = ? AND PERIOD_KIND = ?", {day.toStdString(), kind.toStdString()}});
    for (const auto& [shift, workers] : shifts) {
        std::vector<QString> names;
        std::vector<data::Decimal> made, madeAmt, shortKg, shortAmt, badRate, badRateAmt;
        std::vector<QString> rates, ratesAmt;
        // Each vector gets one value per worker in the map's order, so index i means the same
        // worker in all of them.
        for (const auto& [name, w] : workers) {
            names.push_back(name);
            made.push_back(w.made);
            madeAmt.push_back(w.madeAmt);
            shortKg.push_back(w.shortKg);
            shortAmt.push_back(w.shortAmt);
            rates.push_back(fnDefectRate(w.bad, w.made));
            ratesAmt.push_back(fnDefectRate(w.badAmt, w.madeAmt));
            // Ranked by the rate as rounded to two decimals: 2.504 and 2.496 both read 2.50 and
            // share a rank, as a reader of the list would expect.
            badRate.push_back(fnProductionFigure(rates.back()));
            badRateAmt.push_back(fnProductionFigure(ratesAmt.back()));
        }
        // Rank 1 is the largest value in all six, so for shortfall and defects it marks the worst
        // figure.
        const std::vector<int> r1 = fnSharedRanks(made), r2 = fnSharedRanks(madeAmt), r3 = fnSharedRanks(shortKg),
                               r4 = fnSharedRanks(shortAmt), r5 = fnSharedRanks(badRate), r6 = fnSharedRanks(badRateAmt);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const WorkerFigures& w = workers.at(names[i]);
            QString section;
            // Starts below zero so that a section with 0 kg can still be chosen. On a tie the
            // section first in code order stays, as only a larger weight replaces it.
            data::Decimal most(-1);
            for (const auto& [s, kg] : w.perSection)
                if (most < kg) most = kg, section = s;
            batches.push_back(
                {"INSERT INTO MK_WORK_RANK (RANK_DATE, PERIOD_KIND, DAY_GUBUN, EMP_CODE, FT_CODE, MAKE_KG, MAKE_AMT, TGT_KG, SHORT_KG, "
                 "SHORT_AMT, BAD_KG, BAD_AMT, BAD_RATE_QTY, BAD_RATE_AMT, RANK_MAKE_QTY, RANK_MAKE_AMT, RANK_SHORT_QTY, RANK_SHORT_AMT, "
                 "RANK_BAD_QTY, RANK_BAD_AMT, NO_PRICE, INS_SCODE, INS_DATE) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())",
                 {day.toStdString(), kind.toStdString(), shift.toStdString(), names[i].toStdString(), section.toStdString(),
                  w.made.text(2).toStdString(), w.madeAmt.text(0).toStdString(), w.target.text(2).toStdString(),
                  w.shortKg.text(2).toStdString(), w.shortAmt.text(0).toStdString(), w.bad.text(2).toStdString(),
                  w.badAmt.text(0).toStdString(), rates[i].toStdString(), ratesAmt[i].toStdString(), db::Value(std::int64_t(r1[i])),
                  db::Value(std::int64_t(r2[i])), db::Value(std::int64_t(r3[i])), db::Value(std::int64_t(r4[i])),
                  db::Value(std::int64_t(r5[i])), db::Value(std::int64_t(r6[i])),
                  w.unpriced ? settlement::kNoPrice.toStdString() : std::string(), user.left(8).toStdString()}});
        }
    }
    c.runEach(batches);
    // The delete is not counted: three workers on one shift give three rows for it and three for
    // both shifts, so 7 statements return 6.
    return static_cast<int>(batches.size()) - 1;
}

db::ResultSet fnWorkRankRows(db::Connection& c, const std::vector<std::string>& inputs)
{
    // Positions count from 1, like the print's parameters; one past the end of the list reads as
    // empty.
    const auto in = [&](std::size_t n) { return n <= inputs.size() ? QString::fromStdString(inputs[n - 1]).trimmed() : QString(); };
    // column names from fixed lists only: the codes choose, they are never part of the text
    static const char* const kMeasures[][2] = {{"MAKE_KG", "RANK_MAKE_QTY"}, {"SHORT_KG", "RANK_SHORT_QTY"},
                                               {"MAKE_AMT", "RANK_MAKE_AMT"}, {"SHORT_AMT", "RANK_SHORT_AMT"},
                                               {"BAD_RATE_QTY", "RANK_BAD_QTY"}, {"BAD_RATE_AMT", "RANK_BAD_AMT"}};
    // A text that is no number reads 0 and is raised to 1, and 9 is lowered to 6, so the index
    // stays inside the table: code "3" gives index 2, MAKE_AMT.
    const int measure = std::clamp(in(4).toInt(), 1, 6) - 1;
    const QString ranking = in(5);
    // The ranking chooses only which quantity and amount are shown beside the value; the order of
    // the rows comes from the measure.
    const char* const qty = ranking == QLatin1String("2") ? "BAD_KG" : ranking == QLatin1String("3") ? "SHORT_KG" : "MAKE_KG";
    const char* const amt = ranking == QLatin1String("2") ? "BAD_AMT" : ranking == QLatin1String("3") ? "SHORT_AMT" : "MAKE_AMT";
    const std::string sql = std::string("SELECT R.") + kMeasures[measure][1] + " AS RANK_NO, R.EMP_CODE, ISNULL(U.EMP_KNAME, '') AS EMP_NAME, "
        "ISNULL(R.FT_CODE, '') AS FT_CODE, ISNULL(F.FT_NAME, '') AS FT_NAME, R." + kMeasures[measure][0] + " AS VALUE, R." + qty
        + " AS QTY, R." + amt + " AS AMT, R.BAD_RATE_QTY AS RATE_QTY, R.BAD_RATE_AMT AS RATE_AMT, ISNULL(R.NO_PRICE, '') AS NO_PRICE "
          "FROM MK_WORK_RANK R LEFT JOIN TCFUSER U ON U.EMP_CODE = R.EMP_CODE LEFT JOIN MK_FACTORY F ON F.FT_CODE = R.FT_CODE "
          "WHERE R.RANK_DATE = ? AND R.PERIOD_KIND = ? AND R.DAY_GUBUN = ? ORDER BY R." + kMeasures[measure][1] + ", R.EMP_CODE";
    // The shift is matched exactly, so an empty one reads the rows stored for both shifts
    // together.
    std::vector<db::ResultSet> out = c.run(sql, {in(1).toStdString(), in(2).toStdString(), in(3).toStdString()});
    if (out.empty()) return db::ResultSet();
    return std::move(out.front());
}

void sbRegisterWorkRank(db::Registry& registry)
{
    registry.addProcedure("KNTQ0930_RANK", [](db::ProcedureContext& ctx) {
        std::vector<std::string> inputs;
        // Takes the print's seven positions, of which the query uses the first five; arg counts
        // from 0, so arg(3) is position 4, the measure.
        for (std::size_t i = 0; i < 7; ++i) inputs.push_back(ctx.arg(i));
        ctx.addResult(fnWorkRankRows(ctx.connection(), inputs));
    });
    registry.addProcedure("KNTQ0304_NEW_WORK_RANK", [](db::ProcedureContext& ctx) {
        // Trimmed here because the build compares the kind and the day's length exactly. The
        // number of rows is dropped and no result is added.
        fnBuildWorkRank(ctx.connection(), QString::fromStdString(ctx.arg(0)).trimmed(), QString::fromStdString(ctx.arg(1)).trimmed(),
                        QString::fromStdString(ctx.arg(2)).trimmed());
    });
}

} // namespace reports
