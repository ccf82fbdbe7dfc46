// The post-shipment corrections at the mill's volume: the KNTI0242 list of a busy source-month
// (target 0.3 s), a 50-box yarn correction (2 s) and each history query over the year (1 s). On the
// bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume). The volume year holds
// no issue papers, so the busiest style's boxes in stock are issued once (untimed, committed: run it
// on a copy) to one machine over the first days of this month; the corrections are saved for real,
// each on the next 50 boxes still listed, and the history queries run over the year after the
// demo's corrections of this month and the last were written as well.
#include <benchmark/benchmark.h>

#include <QDate>

#include <cstdio>
#include <map>

#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "settlement/corrections/corrections.h"
#include "yarn/issues/issue_save.h"
#include "volume_session.h"

namespace corrections_bench {

namespace {

const QString kDay = QStringLiteral("yyyy/MM/dd");

struct Source {
    QString com, po, yarn, ws = QStringLiteral("1"), name = QStringLiteral("1"), mach, from, to;
    QString targetPo, targetWs, targetName, targetYarn;
};

QStringList firstRow(db::DbSession& db, const QString& sql, const std::vector<db::Value>& params = {})
{
    QStringList out;
    if (db.OpenResult(sql, params) && !db.EOF())
        for (int i = 0; i < db.FieldCount(); ++i) out << db.GData(i).trimmed();
    db.MClose();
    return out;
}

db::Value text(const QString& v) { return v.toStdString(); }

// The style with the most boxes in stock, its boxes issued to one machine in ten papers.
const Source& source(db::DbSession& db)
{
    static const Source s = [&] {
        Source s;
        const QDate today = platform::Clock::today();
        s.from = QDate(today.year(), today.month(), 1).toString(kDay);
        s.to = today.toString(kDay);
        // a month already issued (a run before this one) keeps its busiest source
        const QStringList issuedSource = firstRow(
            db, QStringLiteral("SELECT H.COM_CODE, H.PO_NO, L.YARN_CODE, H.WS_SERL, H.NAME_NO, H.MACH_CODE, COUNT(*) AS N "
                               "FROM MK_INPUT_PAPER H INNER JOIN MK_CHULGO_LOG L ON L.PAPER_NO = H.PAPER_NO AND L.CHULGO_DATE = "
                               "H.OUT_DATE AND L.OUT_GUBUN = '0' WHERE H.OUT_DATE BETWEEN ? AND ? GROUP BY H.COM_CODE, H.PO_NO, "
                               "L.YARN_CODE, H.WS_SERL, H.NAME_NO, H.MACH_CODE ORDER BY N DESC"),
            {text(s.from), text(s.to)});
        if (!issuedSource.isEmpty()) {
            s.com = issuedSource[0], s.po = issuedSource[1], s.yarn = issuedSource[2];
            s.ws = issuedSource[3], s.name = issuedSource[4], s.mach = issuedSource[5];
        } else {
            const QStringList busiest = firstRow(db, QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, COUNT(*) AS N FROM MK_BLOCKSTATUS "
                                                                    "GROUP BY COM_CODE, PO_NO, YARN_CODE ORDER BY N DESC"));
            s.com = busiest.value(0), s.po = busiest.value(1), s.yarn = busiest.value(2);
            s.mach = firstRow(db, QStringLiteral("SELECT MIN(MACH_CODE) FROM MK_MACHINE WHERE USE_YN = 'Y'")).value(0);
            s.ws = firstRow(db, QStringLiteral("SELECT MIN(WS_SERL) FROM MK_WS_PATTERN WHERE COM_CODE = ? AND PO_NO = ?"),
                            {text(s.com), text(s.po)})
                       .value(0);
            s.name = firstRow(db, QStringLiteral("SELECT MIN(NAME_NO) FROM MK_WS_PATTERN WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ?"),
                              {text(s.com), text(s.po), db::Value(std::int64_t(s.ws.toLongLong()))})
                         .value(0);
        }
        const QStringList target = firstRow(
            db, QStringLiteral("SELECT P.PO_NO, P.WS_SERL, P.NAME_NO, Y.YARN_CODE FROM MK_WS_PATTERN P INNER JOIN MK_SYARN Y ON "
                               "Y.COM_CODE = P.COM_CODE AND Y.PO_NO = P.PO_NO WHERE P.COM_CODE = ? AND P.PO_NO <> ? "
                               "ORDER BY P.PO_NO DESC, P.WS_SERL, P.NAME_NO, Y.YARN_CODE"),
            {text(s.com), text(s.po)});
        s.targetPo = target.value(0), s.targetWs = target.value(1), s.targetName = target.value(2), s.targetYarn = target.value(3);
        if (!issuedSource.isEmpty()) return s;
        // the boxes in stock dealt round ten papers of the month's first days, one line per stock group
        std::vector<std::pair<QStringList, QString>> boxes;
        if (db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, LOT_NO, IPGO_COM, BRAND, CG_CODE, BL_CODE, PASS_COM, BARCODE "
                                         "FROM MK_BLOCKSTATUS WHERE COM_CODE = ? AND PO_NO = ? AND YARN_CODE = ? ORDER BY BARCODE"),
                          {text(s.com), text(s.po), text(s.yarn)})) {
            for (; !db.EOF(); db.MoveNext()) {
                QStringList key;
                for (int i = 0; i < 9; ++i) key << db.GData(i);
                boxes.emplace_back(key, db.GData(9));
            }
        }
        db.MClose();
        constexpr int kPapers = 10;
        for (int p = 0; p < kPapers; ++p) {
            std::map<QStringList, yarn::IssueGroup> byLine;
            for (std::size_t i = p; i < boxes.size(); i += kPapers) {
                const QStringList& k = boxes[i].first;
                yarn::IssueGroup& g = byLine[k];
                g = {k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], g.barcodes};
                g.barcodes << boxes[i].second;
            }
            yarn::IssueInput in;
            in.date = QDate::fromString(s.from, kDay).addDays(std::min(p, int(today.day()) - 1)).toString(kDay);
            in.paperTyped = QString::number(900 + p);
            in.user = QStringLiteral("BENCH");
            in.order = {s.mach, QString(), s.com, s.po, s.ws, s.name, QString(), QString()};
            for (auto& [key, g] : byLine) in.groups.push_back(g);
            const yarn::Outcome o = yarn::fnIssueSave(db, in);
            if (!o.ok) std::fprintf(stderr, "bench_corrections: issue %d: %s\n", p, qPrintable(o.text));
        }
        return s;
    }();
    return s;
}

QStringList listValues(const Source& s)
{
    return {s.from, s.to, s.com, s.po, s.ws, s.name, s.yarn, s.mach, QString(), QString()};
}

// The paper and barcode of every listed box.
QList<settlement::ListedIssueBox> listed(db::DbSession& db, const Source& s)
{
    const settlement::BoundQuery q = settlement::fnYarnCorrectionList(listValues(s));
    QList<settlement::ListedIssueBox> out;
    if (db.OpenResult(q.sql, q.params))
        for (; !db.EOF(); db.MoveNext()) out.push_back({db.GData(1).trimmed(), db.GData(13).trimmed()});
    db.MClose();
    return out;
}

void BM_YarnCorrectionListOfABusySourceMonth(benchmark::State& state)
{
    db::DbSession& db = fnBenchVolumeSession("bench_corrections", 30);
    const Source& s = source(db);
    std::size_t rows = 0;
    for (auto _ : state) rows = listed(db, s).size();
    state.counters["boxes"] = double(rows);
}
BENCHMARK(BM_YarnCorrectionListOfABusySourceMonth)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_YarnCorrectionOf50Boxes(benchmark::State& state)
{
    db::DbSession& db = fnBenchVolumeSession("bench_corrections", 30);
    const Source& s = source(db);
    for (auto _ : state) {
        state.PauseTiming();
        settlement::YarnCorrection c;
        c.periodFrom = s.from;
        c.newDate = s.to;
        c.machCode = s.mach;
        c.from = {s.com, s.po, s.ws, s.name, s.yarn};
        c.to = {s.com, s.targetPo, s.targetWs, s.targetName, s.targetYarn};
        c.user = QStringLiteral("BENCH");
        // boxes received on the new input date are not converted (the conversion's own rule)
        QStringList today;
        if (db.OpenResult(QStringLiteral("SELECT BARCODE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0' AND IPGO_DATE = ?"), {text(s.to)}))
            for (; !db.EOF(); db.MoveNext()) today << db.GData(0).trimmed();
        db.MClose();
        for (const settlement::ListedIssueBox& b : listed(db, s))
            if (c.boxes.size() < 50 && !today.contains(b.barcode)) c.boxes.push_back(b);
        if (c.boxes.size() < 50) {
            state.SkipWithError("fewer than 50 boxes listed");
            break;
        }
        state.ResumeTiming();
        const yarn::Outcome o = settlement::fnYarnCorrectionSave(db, c);
        if (!o.ok) {
            std::fprintf(stderr, "bench_corrections: %s\n", qPrintable(o.text));
            state.SkipWithError("the correction was refused");
            break;
        }
    }
}
BENCHMARK(BM_YarnCorrectionOf50Boxes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The demo's corrections of this month and the last, written once before the history queries.
void withDemoCorrections(db::DbSession& db)
{
    static const bool done = [&] {
        const QDate today = platform::Clock::today();
        for (const QDate& m : {today.addMonths(-1), today}) {
            QString error;
            if (!settlement::fnCorrectionDemo(db, m.toString(QStringLiteral("yyyy/MM")), &error))
                std::fprintf(stderr, "bench_corrections: %s\n", qPrintable(error));
        }
        return true;
    }();
    (void)done;
}

void historyYear(benchmark::State& state, const QString& procedure, int blanks)
{
    db::DbSession& db = fnBenchVolumeSession("bench_corrections", 30);
    source(db);
    withDemoCorrections(db);
    const QDate today = platform::Clock::today();
    QStringList values{fnSqlStr(today.addYears(-1).toString(kDay)), fnSqlStr(today.toString(kDay))};
    for (int i = 0; i < blanks; ++i) values << QStringLiteral("''");
    values << QStringLiteral("'1'");
    const QString sql = QStringLiteral(" EXEC ") + procedure + QStringLiteral(" ") + values.join(QStringLiteral(", "));
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        if (!db.OpenResult(sql)) {
            state.SkipWithError(qPrintable(db.ErrorText()));
            break;
        }
        for (; !db.EOF(); db.MoveNext()) ++rows;
        db.MClose();
    }
    state.counters["rows"] = rows;
}

void BM_YarnHistoryOfTheYear(benchmark::State& state) { historyYear(state, QStringLiteral("KNTQ0242"), 9); }
BENCHMARK(BM_YarnHistoryOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FabricHistoryOfTheYear(benchmark::State& state) { historyYear(state, QStringLiteral("KNTQ0241"), 10); }
BENCHMARK(BM_FabricHistoryOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace corrections_bench
