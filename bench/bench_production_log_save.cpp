// The production requirement log's save at the mill's volume: 20 changed combinations of the
// year's last day (a tension each), and the same with their worksheets' memos, in one transaction
// through the orders area's writers (every value bound, each statement only over what was read),
// beside the same updates by key alone with the values written in (side_by_side.h: medians of
// alternating rounds, their ratio; target: the save under 200 ms). On the bench-volume database
// named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without it on a few weeks of the same
// generators in a temporary file.
#include <QElapsedTimer>
#include <QStringList>

#include "db/db_session.h"
#include "orders/combo_settings.h"
#include "orders/round_memo.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace production_log_save_bench {

namespace {

db::DbSession& volume() { return fnBenchVolumeSession("bench_production_log_save", 30); }

// One combination's key and the settings last read or written for it. Both ways of saving share
// these objects, so each round starts from what the round before left.
struct Combo {
    QString po, customer;
    int serl = 0, nameNo = 0;
    orders::ComboSettings now;
};
struct Sheet {
    QString po, customer;
    int serl = 0;
    QString memo;
};
struct SaveCase {
    // At most 20, in the order read; a save's runs are matched back to them by index.
    std::vector<Combo> combos;
    std::vector<Sheet> sheets;
};

// Returned as a mutable reference: the rounds write new values back into this one cached case,
// which is filled on the first call and lives for the whole process.
SaveCase& saveCase()
{
    static SaveCase c = [] {
        db::DbSession& db = volume();
        SaveCase out;
        db.OpenResult(QStringLiteral("SELECT MAX(JOB_DATE) FROM MK_DAYMAKE_MAIN"));
        const QString day = db.GData(0);
        db.MClose();
        QString numbers;
        // The columns are appended in the array's order after five leading ones, so result column
        // 5 + i belongs to numbers[i]. A null number reads as 0.
        for (const char* col : orders::kComboSettingColumns) numbers += QStringLiteral(", COALESCE(P.%1, 0)").arg(QLatin1String(col));
        // EXISTS rather than a join keeps a worksheet with several rows in MK_WS_STYLE from
        // repeating its combinations and using up the TOP 20.
        db.OpenResult(QStringLiteral("SELECT TOP 20 P.PO_NO, P.COM_CODE, P.WS_SERL, P.NAME_NO, COALESCE(P.LL_STD, '')") + numbers
                          + QStringLiteral(" FROM MK_WS_PATTERN P WHERE EXISTS (SELECT 1 FROM MK_WS_STYLE R WHERE R.PO_NO = P.PO_NO "
                                           "AND R.COM_CODE = P.COM_CODE AND R.WS_SERL = P.WS_SERL AND R.ORDER_DATE <= ?) "
                                           "ORDER BY P.PO_NO DESC, P.COM_CODE, P.WS_SERL, P.NAME_NO"),
                      {db::Value(day.toStdString())});
        for (; !db.EOF(); db.MoveNext()) {
            Combo k{db.GData(0), db.GData(1), db.GData(2).toInt(), db.GData(3).toInt(), {}};
            k.now.llStd = db.GData(4);
            for (int i = 0; i < 12; ++i) k.now.numbers[std::size_t(i)] = db.GData(5 + i).toDouble();
            out.combos.push_back(k);
            // Comparing with the last sheet alone is enough, because the ORDER BY puts a
            // worksheet's combinations next to each other: serials 1, 1, 2 of one order and
            // customer give two sheets. Changing that order would let duplicates in.
            if (out.sheets.empty() || out.sheets.back().po != k.po || out.sheets.back().customer != k.customer
                || out.sheets.back().serl != k.serl)
                out.sheets.push_back({k.po, k.customer, k.serl, {}});
        }
        db.MClose();
        // The memos are read in a second pass, after the combinations' result is closed. With
        // several steps, the first row is the one with the highest STEP.
        for (Sheet& s : out.sheets) {
            db.OpenResult(QStringLiteral("SELECT COALESCE(SOYO_MEMO, '') FROM MK_WS_STYLE WHERE PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? "
                                         "ORDER BY STEP DESC"),
                          {db::Value(s.po.toStdString()), db::Value(s.customer.toStdString()), db::Value(std::int64_t(s.serl))});
            s.memo = db.GData(0);
            db.MClose();
        }
        std::fprintf(stderr, "bench_production_log_save: day %s, %d combinations of %d worksheets\n", qPrintable(day),
                     int(out.combos.size()), int(out.sheets.size()));
        return out;
    }();
    return c;
}

// The next values: each combination's first tension a tenth up or down in turn, each memo the
// other of two.
bool& upward()
{
    // Shared by both ways and flipped at the end of each round, so successive saved rounds move a
    // tension from 2.8 to 2.9 and back instead of drifting, and each round has a real change to
    // write.
    static bool up = true;
    return up;
}
double nextTension(double t) { return t + (upward() ? 0.1 : -0.1); }
// Any memo other than the first text becomes the first, so an empty one starts there. The quotes
// inside make the by-hand way go through the doubling in quoted().
QString nextMemo(const QString& m) { return m == QStringLiteral("BENCH 'A'") ? QStringLiteral("BENCH 'B'") : QStringLiteral("BENCH 'A'"); }

// What a round wrote, the same for both ways: the keys it changed.
QStringList written(const SaveCase& c, bool memos)
{
    // Made from the cached keys, not read back from the database: 20 combinations of 7 worksheets
    // give 20 entries, or 27 with memos.
    QStringList out;
    for (const Combo& k : c.combos) out << QStringLiteral("%1|%2|%3|%4").arg(k.po, k.customer).arg(k.serl).arg(k.nameNo);
    if (memos)
        for (const Sheet& s : c.sheets) out << QStringLiteral("%1|%2|%3").arg(s.po, s.customer).arg(s.serl);
    return out;
}

// Saves through the orders area's writers. The runs and notes are built before the clock starts,
// so only the transaction and the writers' work are timed.
SideRound program(db::DbSession& db, bool memos)
{
    SaveCase& c = saveCase();
    std::vector<orders::ComboSettingsRun> runs;
    for (const Combo& k : c.combos) {
        // The settings go in twice, as they were read and as edited; only number 6 of the edited
        // copy changes.
        orders::ComboSettingsRun r{k.customer, k.po, k.serl, k.nameNo, k.po, k.now, k.now};
        r.edited.numbers[6] = nextTension(k.now.numbers[6]);
        runs.push_back(r);
    }
    std::vector<orders::RoundMemo> notes;
    if (memos)
        for (const Sheet& s : c.sheets) notes.push_back({s.customer, s.po, s.serl, std::nullopt, s.po, nextMemo(s.memo), s.memo});
    SideRound out;
    QElapsedTimer t;
    t.start();
    if (!db.BeginTrans()) out.error = db.ErrorText();
    // A refusal does not end the loop. The error text is kept, a later one replaces it, and any
    // error rolls back memos and combinations together.
    for (const orders::RoundMemo& n : notes)
        if (const orders::RoundMemoWrite w = orders::fnWriteRoundMemo(db, n); w.outcome != orders::RoundMemoWrite::Saved)
            out.error = QStringLiteral("memo of %1 refused: %2").arg(n.po, w.error);
    for (const orders::ComboSettingsRun& r : runs)
        if (const orders::ComboSettingsWrite w = orders::fnWriteComboSettings(db, r); w.outcome != orders::ComboSettingsWrite::Saved)
            out.error = QStringLiteral("combination %1/%2 refused: %3").arg(r.po).arg(r.nameNo).arg(w.error);
    if (!out.error.isEmpty()) db.RollbackTrans();
    else if (!db.CommitTrans()) out.error = db.ErrorText();
    out.ms = double(t.nsecsElapsed()) / 1e6;
    if (out.error.isEmpty()) {
        // The cache moves on only after a commit, since the next round hands these values to the
        // writers as the ones read. Without memos the notes are empty and the second loop does
        // nothing.
        for (std::size_t i = 0; i < runs.size(); ++i) c.combos[i].now = runs[i].edited;
        for (std::size_t i = 0; i < notes.size(); ++i) c.sheets[i].memo = notes[i].memo;
    }
    out.rows = written(c, memos);
    upward() = !upward();
    return out;
}

QString quoted(const QString& s) { return QLatin1Char('\'') + QString(s).replace('\'', "''") + '\''; }

// The same changes as plain updates by key, the values written in.
SideRound byHand(db::DbSession& db, bool memos)
{
    SaveCase& c = saveCase();
    SideRound out;
    QElapsedTimer t;
    t.start();
    if (!db.BeginTrans()) out.error = db.ErrorText();
    if (memos)
        for (Sheet& s : c.sheets) {
            s.memo = nextMemo(s.memo);
            if (!db.ExecuteSql(QStringLiteral("UPDATE MK_WS_STYLE SET SOYO_MEMO = %1 WHERE PO_NO = %2 AND COM_CODE = %3 AND WS_SERL = %4")
                                   .arg(quoted(s.memo), quoted(s.po), quoted(s.customer))
                                   .arg(s.serl)))
                out.error = db.ErrorText();
        }
    for (Combo& k : c.combos) {
        // Rounded to the two decimals the statement prints, so the cached number and the written
        // one agree and repeated steps of 0.1 gather no binary remainder.
        k.now.numbers[6] = std::round(nextTension(k.now.numbers[6]) * 100.0) / 100.0;
        QString set;
        // All twelve numbers are written although one changed; the trailing comma leads into
        // LL_STD.
        for (std::size_t i = 0; i < 12; ++i)
            set += QStringLiteral("%1 = %2, ").arg(QLatin1String(orders::kComboSettingColumns[i])).arg(k.now.numbers[i], 0, 'f', 2);
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_WS_PATTERN SET ") + set + QStringLiteral("LL_STD = %1 WHERE PO_NO = %2 AND COM_CODE = %3 "
                                                                                              "AND WS_SERL = %4 AND NAME_NO = %5")
                                                                                   .arg(quoted(k.now.llStd), quoted(k.po), quoted(k.customer))
                                                                                   .arg(k.serl)
                                                                                   .arg(k.nameNo)))
            out.error = db.ErrorText();
    }
    if (!out.error.isEmpty()) db.RollbackTrans();
    else if (!db.CommitTrans()) out.error = db.ErrorText();
    out.ms = double(t.nsecsElapsed()) / 1e6;
    out.rows = written(c, memos);
    upward() = !upward();
    return out;
}

// Argument: 0 the combinations alone, 1 with their worksheets' memos.
void BM_ProductionLogSaveSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const bool memos = state.range(0) == 1;
    // The first call to saveCase() happens here, so its queries run before any timed round.
    if (saveCase().combos.size() < 20) {
        state.SkipWithError("fewer than 20 combinations open on the last day");
        return;
    }
    fnSideBySide(state, [&] { return program(db, memos); }, [&] { return byHand(db, memos); });
}
// Both arguments run in one process on the same cached case, so the run with memos starts from the
// tensions the first run left.
BENCHMARK(BM_ProductionLogSaveSideBySide)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace production_log_save_bench
