// A customer's month settled at the mill's volume: one customer's run (the fabric run and its dong
// billing, targets 1 s), every customer of a month (1 s; also beside plain SQL of the same work,
// side_by_side.h, target 1.5), the run as KNTI0701's 정산실행 sends it for one customer and for
// every customer of the month one after the other beside the same (target 1.5), the settlement
// checks of the year
// (30 s), and the settlement statement's style moves and its three listings for the busiest
// customer-month (0.5 s each). On the bench-volume database named by KNT_BENCH_VOLUME_DB (knt-admin bench-volume); without
// it on a few weeks of the same generators in a temporary file. The runs are rolled back, so the
// database stays as it was. `BM_DemoRatesOfAYear`: the exchange-rate register (KNTI0709) listing
// a year of days with their averages on the demo's year (target 1 s), on SQLite or on the test
// cluster as the tests run (demo_shell.h).
#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>

#include <cstdio>

#include "app/area_checks.h"
#include "controls/boxes/date_box.h"
#include "controls/grid/spread.h"
#include "data/dates.h"
#include "data/sql_text.h"
#include "demo_shell.h"
#include "fabric/shipped_kg.h"
#include "finance/area.h"
#include "db/db_session.h"
#include "db/server_settings.h"
#include "platform/clock.h"
#include "settlement/area.h"
#include "data/settlement_period.h"
#include "settlement/residual/residual_edits.h"
#include "settlement/residual/residual_stock.h"
#include "settlement/rates/KNTI0709.h"
#include "settlement/runs/procedure_call.h"
#include "settlement/runs/fabric_run.h"
#include "settlement/runs/style_set.h"
#include "settlement/statement/subcon_queries.h"
#include "side_by_side.h"
#include "volume_session.h"
#include "widgets_main.h"

namespace settlement_bench {

namespace {

// The volume database with its year settled (a database made before the settlement family was
// added is settled here once, untimed).
db::DbSession& volume()
{
    db::DbSession& db = fnBenchVolumeSession("bench_settlement", 30);
    static const bool settled = [&] {
        db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_MAGAM_HIS"));
        const bool any = db.GData(0).toInt() > 0;
        db.MClose();
        QString error;
        QElapsedTimer t;
        t.start();
        if (!any && !settlement::fnSettleYear(db, platform::Clock::today(), finance::fnYearSteps(), &error))
            std::fprintf(stderr, "bench_settlement: %s\n", qPrintable(error));
        else if (!any)
            std::fprintf(stderr, "bench_settlement: the year settled in %lld ms\n", t.elapsed());
        return true;
    }();
    (void)settled;
    return db;
}

// The month just ended: settled, still open.
QString lastMonth() { return platform::Clock::today().addMonths(-1).toString(QStringLiteral("yyyy/MM")); }

bool settle(db::DbSession& db, const QString& month, const QString& customer)
{
    const QString values = fnSqlStr(month) + QStringLiteral(", ") + fnSqlStr(customer);
    return db.ExecuteSql(QStringLiteral(" EXEC MAGAM_FAB_NEW  ") + values + QStringLiteral(", '', 'BENCH'"))
        && db.ExecuteSql(QStringLiteral(" EXEC MAGAM_TRAN_DONG ") + values + QStringLiteral(", 'BENCH'"));
}

// The customer with the most lot lines in the month.
void BM_SettleTheBusiestCustomerMonth(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString month = lastMonth();
    db.OpenResult(QStringLiteral("SELECT COM_CODE, COUNT(*) AS N FROM MK_CHULHA_LOT WHERE CHULHA_DATE LIKE ? GROUP BY COM_CODE ORDER BY N DESC, COM_CODE"),
                  {(month + QStringLiteral("%")).toStdString()});
    const QString customer = db.GData(0).trimmed();
    state.counters["lines"] = db.GData(1).toDouble();
    db.MClose();
    state.SetLabel(customer.toStdString());
    for (auto _ : state) {
        db.BeginTrans();
        if (!settle(db, month, customer)) state.SkipWithError(qPrintable(db.ErrorText()));
        state.PauseTiming();
        db.RollbackTrans();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettleTheBusiestCustomerMonth)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SettleEveryCustomerOfAMonth(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString month = lastMonth();
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    QString error;
    const QStringList customers = settlement::fnMonthCustomers(db, month, first.addMonths(-1), first.addMonths(2).addDays(-1),
                                                               settlement::kRunSources, &error)
                                      .value_or(QStringList());
    state.counters["customers"] = customers.size();
    for (auto _ : state) {
        db.BeginTrans();
        if (!settlement::fnSettleCustomersOfMonth(db, month, customers, QStringLiteral("BENCH"), &error))
            state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        db.RollbackTrans();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettleEveryCustomerOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(2);

// The month's ledgers of the runs (their own rows) as text, in key order, the stamps' dates left out.
QStringList monthLedgers(db::DbSession& db, const QString& month)
{
    static const char* const ledgers[] = {
        "SELECT YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, CHULGO_KG, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, INS_SCODE "
        "FROM MK_MONTH_ASK_US WHERE YYYYMM = ? AND MAKE_GUBN = 'M' ORDER BY 1, 2, 3, 4, 5, 6",
        "SELECT YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, CHULGO_KG, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX, EX_RATE, HAND_TAX, GUBUN, "
        "NOTE, INS_SCODE FROM MK_MONTH_ASK WHERE YYYYMM = ? ORDER BY 1, 2, 3, 4, 5",
        "SELECT YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, ORDER_AMT, ORDER_LOSS, IPGO_AMT, CONSUME_KG, LOSS_KG, LOSS_RATIO, "
        "INS_SCODE FROM MK_MONTH_CONSUME WHERE YYYYMM = ? AND NOT (WS_SERL = 0 AND STEP = 0) ORDER BY 1, 2, 3, 4, 5, 6",
        "SELECT YYYYMM, COM_CODE, PO_NO, YARN_CODE, JUNWOL_KG, IPGO_KG, BANSONG_KG, MIDAL_KG, CHULGO_KG, LOSS_KG, LOSS_RATIO, SAMPLE_KG, "
        "DONEOFF_KG, WOLMAL_KG, GUBUN, NOTE, INS_SCODE FROM MK_MONTH_YARN WHERE YYYYMM = ? ORDER BY 1, 2, 3, 4",
        "SELECT YYYYMM, COM_CODE, PO_NO, SAMPLE_KG, INS_SCODE FROM MK_MONTH_SAMPLE WHERE YYYYMM = ? ORDER BY 1, 2, 3",
    };
    QStringList out;
    for (int i = 0; i < 5; ++i) {
        const SideRound r = fnSideQuery(db, QLatin1String(ledgers[i]), {month.toStdString()});
        if (!r.error.isEmpty()) return {r.error};
        for (const QString& row : r.rows) out << QString::number(i) + QLatin1Char('|') + row;
    }
    return out;
}

// The month's customers with settlement work (93 at the full volume).
QStringList monthCustomers(db::DbSession& db, const QString& month)
{
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    QString error;
    return settlement::fnMonthCustomers(db, month, first.addMonths(-1), first.addMonths(2).addDays(-1), settlement::kRunSources, &error)
        .value_or(QStringList());
}

// Plain SQL doing the database work of the runs of `customers` of a month by hand: one statement
// per source over the customers' widest period (the lot lines and unbilled items, the styles'
// prices, shares and loss ratios, the yarn's seven movements, the dollar billing of the other
// kinds, the dong rows kept and billed before, the rates and closings), then the customers' rows
// of the five ledgers deleted and the rows the runs form written in statements of many rows. What
// the runs add up in memory the hand side is given (the rows of the screen's runs one customer
// after the other, which `settle` forms), so the two sides write the same rows and the ratio
// weighs the statements alone. Over the month the sources read by date or month are read whole,
// as the month's customers are nearly all of them; for one customer every source is read for it
// alone. A round runs under the runs' own plan choice (kRunPlans), as the program's do.
class HandRuns {
public:
    HandRuns(db::DbSession& db, const QString& month, const QStringList& customers, bool whole) : db_(db), month_(month)
    {
        const QString prev = settlement::fnPreviousMonth(month);
        const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
        // the widest period of the customers (each customer's closing terms set its own), over
        // the month at least the calendar month
        QDate from = first, to = first.addMonths(1).addDays(-1);
        bool none = !whole;
        for (const QString& customer : customers) {
            data::ClosingTerms terms;
            data::fnReadClosingTerms(db, customer, terms);
            const data::SettlementPeriod p = data::fnSettlementPeriod(first.year(), first.month(), terms);
            from = none ? p.from : std::min(from, p.from);
            to = none ? p.to : std::max(to, p.to);
            none = false;
        }
        const std::string m = month.toStdString(), pm = prev.toStdString(), f = from.toString(QStringLiteral("yyyy/MM/dd")).toStdString(),
                          t = to.toString(QStringLiteral("yyyy/MM/dd")).toStdString();
        QStringList quoted;
        for (const QString& c : customers) quoted << fnSqlStr(c);
        in_ = QStringLiteral(" IN (") + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
        // one customer bound, so that its statements are the same texts whichever customer it is
        if (customers.size() == 1) {
            in_ = QStringLiteral(" = ") + kCustomer;
            customer_ = customers.front().toStdString();
        }
        // the customers' condition on a source read by date or month: none over the whole month
        const auto of = [&](const char* column) { return whole ? QString() : QStringLiteral(" AND %1%2").arg(QLatin1String(column), in_); };

        // The rows the runs write, as the screen's runs formed them: per ledger its columns and values.
        static const char* const shapes[][3] = {
            {"MK_MONTH_ASK_US", "YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, MAKE_GUBN, CHULGO_KG, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, INS_SCODE",
             "MAKE_GUBN = 'M'"},
            {"MK_MONTH_ASK", "YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, CHULGO_KG, ASK_KG, UNIT_PRICE, ASK_MONEY, ASK_TAX, EX_RATE, HAND_TAX, GUBUN, NOTE, INS_SCODE",
             "1 = 1"},
            {"MK_MONTH_CONSUME", "YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, ORDER_AMT, ORDER_LOSS, IPGO_AMT, CONSUME_KG, LOSS_KG, LOSS_RATIO, INS_SCODE",
             "NOT (WS_SERL = 0 AND STEP = 0)"},
            {"MK_MONTH_YARN", "YYYYMM, COM_CODE, PO_NO, YARN_CODE, JUNWOL_KG, IPGO_KG, BANSONG_KG, MIDAL_KG, CHULGO_KG, LOSS_KG, LOSS_RATIO, "
                              "SAMPLE_KG, DONEOFF_KG, WOLMAL_KG, GUBUN, NOTE, INS_SCODE",
             "1 = 1"},
            {"MK_MONTH_SAMPLE", "YYYYMM, COM_CODE, PO_NO, SAMPLE_KG, INS_SCODE", "1 = 1"},
        };
        db.BeginTrans();
        for (const QString& customer : customers) settle(db, month, customer);
        for (const auto& shape : shapes) {
            Written w{QLatin1String(shape[0]), QLatin1String(shape[1]), QLatin1String(shape[2]), {}};
            const auto [sql, values] = bound(QStringLiteral("SELECT %1 FROM %2 WHERE YYYYMM = ? AND COM_CODE%3 AND %4").arg(w.columns, w.table, in_, w.own), {m});
            db.OpenResult(sql, values);
            for (; !db.EOF(); db.MoveNext()) {
                std::vector<db::Value> row;
                for (int i = 0; i < db.FieldCount(); ++i) row.push_back(db.Fields(i));
                w.rows.push_back(std::move(row));
            }
            db.MClose();
            written_.push_back(std::move(w));
        }
        db.RollbackTrans();
        // the ledgers' own rows of the customers, and the styles whose terms the runs read: over
        // the month joined to the terms, for one customer its styles looked up by their key
        const QString styles = QStringLiteral("(SELECT COM_CODE, PO_NO FROM MK_MONTH_YARN WHERE YYYYMM = ? AND COM_CODE%1 UNION "
                                              "SELECT COM_CODE, PO_NO FROM MK_MONTH_ASK_US WHERE YYYYMM = ? AND COM_CODE%1) T")
                                   .arg(in_);
        const QString own = QStringLiteral("(SELECT PO_NO FROM MK_MONTH_YARN WHERE YYYYMM = ? AND COM_CODE%1 UNION "
                                           "SELECT PO_NO FROM MK_MONTH_ASK_US WHERE YYYYMM = ? AND COM_CODE%1)")
                                .arg(in_);
        const auto terms = [&](const QString& columns, const QString& table, const QString& alias, const QString& join = {}) {
            return whole ? QStringLiteral("SELECT %1 FROM %2 JOIN %3 %4 ON %4.COM_CODE = T.COM_CODE AND %4.PO_NO = T.PO_NO%5")
                               .arg(columns, styles, table, alias, join)
                         : QStringLiteral("SELECT %1 FROM %2 %3%5 WHERE %3.COM_CODE%4 AND %3.PO_NO IN %6")
                               .arg(columns, table, alias, in_, join, own);
        };
        const QString vat = QStringLiteral(" JOIN MK_JSTYLE J ON J.COM_CODE = S.COM_CODE AND J.PO_NO = S.PO_NO");
        reads_ = {
            {QStringLiteral("SELECT COM_CODE, GUBN FROM MK_MAGAM_JUNG WHERE YYYYMM = ?") + of("COM_CODE"), {m}},
            {QStringLiteral("SELECT CUST_CODE, EX_RATE FROM TSL151 WHERE 1 = 1") + of("CUST_CODE"), {}},
            {QStringLiteral("SELECT * FROM EX_RATE WHERE STD_DATE BETWEEN ? AND ?"), {f, t}},
            {QStringLiteral("SELECT VAT_RATE FROM VAT_RATE WHERE YYYYMM <= ? ORDER BY YYYYMM DESC"), {m}},
            {QStringLiteral("SELECT L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, L.STEP, SUM(") + fabric::fnSignedLineKg(QStringLiteral("L"))
                 + QStringLiteral(") FROM MK_CHULHA_LOT L WHERE L.CHULHA_DATE BETWEEN ? AND ?") + of("L.COM_CODE")
                 + QStringLiteral(" GROUP BY L.COM_CODE, L.PO_NO, L.WS_SERL, L.NAME_NO, L.STEP"),
             {f, t}},
            {QStringLiteral("SELECT COM_CODE, YYYYMM, STD_DATE, PO_NO, WS_SERL, STEP, NOASK_KG, ASK_GUBN FROM MK_NO_ASK WHERE YYYYMM IN (?, ?)")
                 + of("COM_CODE"),
             {pm, m}},
            {terms(QStringLiteral("S.COM_CODE, S.PO_NO, S.WS_SERL, S.STEP, S.UNIT_PRICE, S.ORDER_QTY, S.VND_PRICE, J.VAT_YN"),
                   QStringLiteral("MK_WS_STYLE"), QStringLiteral("S"), vat),
             {m, m}},
            {terms(QStringLiteral("P.COM_CODE, P.PO_NO, P.WS_SERL, P.NAME_NO, P.YARN_CODE, P.YARN_CODE_RATE"), QStringLiteral("MK_WS_PATTERN_SUB"),
                   QStringLiteral("P")),
             {m, m}},
            {terms(QStringLiteral("Y.COM_CODE, Y.PO_NO, Y.WS_SERL, Y.YARN_CODE, Y.LOSS_RATIO"), QStringLiteral("MK_YARN"), QStringLiteral("Y")),
             {m, m}},
            {QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, WOLMAL_KG FROM MK_MONTH_YARN WHERE YYYYMM = ?") + of("COM_CODE"), {pm}},
            {QStringLiteral("SELECT M.COM_CODE, M.PO_NO, D.YARN_CODE, SUM(D.YARN_KG) FROM MK_YARN_IPHA D JOIN MK_YARN_IPHA_MAIN M "
                            "ON M.IPHA_NO = D.IPHA_NO AND M.IPHA_DATE = D.IPHA_DATE WHERE M.IPHA_DATE BETWEEN ? AND ?")
                 + of("M.COM_CODE") + QStringLiteral(" GROUP BY M.COM_CODE, M.PO_NO, D.YARN_CODE"),
             {f, t}},
            {QStringLiteral("SELECT M.COM_CODE, M.PO_NO, D.YARN_CODE, SUM(D.YARN_KG) FROM MK_BANSONG_SUB D JOIN MK_BANSONG M "
                            "ON M.PAPER_NO = D.PAPER_NO AND M.BANSONG_DATE = D.BANSONG_DATE WHERE M.BANSONG_DATE BETWEEN ? AND ?")
                 + of("M.COM_CODE") + QStringLiteral(" GROUP BY M.COM_CODE, M.PO_NO, D.YARN_CODE"),
             {f, t}},
            {QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, SUM(SHORTAGE_KG) FROM MK_YARN_SHORT WHERE IPHA_DATE BETWEEN ? AND ?")
                 + of("COM_CODE") + QStringLiteral(" GROUP BY COM_CODE, PO_NO, YARN_CODE"),
             {f, t}},
            // the sample yarn of the period's invoices: over the month the invoices joined, for one
            // customer each line's invoice looked up by its key
            {whole ? QStringLiteral("SELECT S.COM_CODE, S.PO_NO, S.YARN_CODE, SUM(S.YARN_KG) FROM MK_SMP_JUNG S JOIN MK_CHULHA_MAIN H "
                                    "ON H.CHUL_YYMM = S.CHUL_YYMM AND H.BOOK_NO = S.BOOK_NO AND H.PAPER_NO = S.PAPER_NO "
                                    "WHERE S.CHUL_YYMM BETWEEN ? AND ? AND H.CHULHA_DATE BETWEEN ? AND ? GROUP BY S.COM_CODE, S.PO_NO, S.YARN_CODE")
                   : QStringLiteral("SELECT S.COM_CODE, S.PO_NO, S.YARN_CODE, SUM(S.YARN_KG) FROM MK_SMP_JUNG S WHERE S.CHUL_YYMM BETWEEN ? AND ? "
                                    "AND 1 = (SELECT 1 FROM MK_CHULHA_MAIN H WHERE H.CHUL_YYMM = S.CHUL_YYMM AND H.BOOK_NO = S.BOOK_NO "
                                    "AND H.PAPER_NO = S.PAPER_NO AND H.CHULHA_DATE BETWEEN ? AND ?)")
                         + of("S.COM_CODE") + QStringLiteral(" GROUP BY S.COM_CODE, S.PO_NO, S.YARN_CODE"),
             {f.substr(0, 7), t.substr(0, 7), f, t}},
            {QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, SUM(YARN_KG) FROM MK_HS_YARN_SUB WHERE STD_DATE BETWEEN ? AND ?")
                 + of("COM_CODE") + QStringLiteral(" GROUP BY COM_CODE, PO_NO, YARN_CODE"),
             {f, t}},
            {QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, LOSS_KG FROM MK_MONTH_CONSUME WHERE YYYYMM = ? AND WS_SERL = 0 AND STEP = 0")
                 + of("COM_CODE"),
             {m}},
            {QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, A.MAKE_GUBN, A.ASK_KG, A.ASK_MONEY, A.ASK_TAX "
                            "FROM MK_MONTH_ASK_US A WHERE A.YYYYMM = ? AND A.MAKE_GUBN <> 'M'")
                 + of("A.COM_CODE"),
             {m}},
            {QStringLiteral("SELECT COM_CODE, PO_NO, WS_SERL, STEP, NOTE, HAND_TAX, ASK_MONEY, ASK_TAX FROM MK_MONTH_ASK WHERE YYYYMM = ?")
                 + of("COM_CODE"),
             {m}},
            // the dong billed before of the month's billed styles
            whole ? std::pair<QString, std::vector<db::Value>>{
                        QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, SUM(A.ASK_KG) FROM MK_MONTH_ASK A JOIN "
                                       "(SELECT DISTINCT COM_CODE, PO_NO FROM MK_MONTH_ASK_US WHERE YYYYMM = ?) T ON T.COM_CODE = A.COM_CODE "
                                       "AND T.PO_NO = A.PO_NO WHERE A.YYYYMM < ? GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP"),
                        {m, m}}
                  : std::pair<QString, std::vector<db::Value>>{
                        QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP, SUM(A.ASK_KG) FROM MK_MONTH_ASK A WHERE A.COM_CODE%1 "
                                       "AND A.PO_NO IN (SELECT PO_NO FROM MK_MONTH_ASK_US WHERE YYYYMM = ? AND COM_CODE%1) AND A.YYYYMM < ? "
                                       "GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.STEP")
                            .arg(in_),
                        {m, m}},
        };
        for (auto& read : reads_) read = bound(read.first, read.second);
    }

    // One round in a transaction rolled back: the reads, the deletes and the inserts timed, the
    // ledgers' rows of the month read after.
    SideRound operator()() const
    {
        SideRound r;
        db_.BeginTrans();
        {
            const db::ServerSettings plans(*db_.connection(), {settlement::kRunPlans});
            QElapsedTimer timer;
            timer.start();
            if (!work(r)) {
                db_.RollbackTrans();
                return r;
            }
            r.ms = double(timer.nsecsElapsed()) / 1e6;
        }
        r.rows = monthLedgers(db_, month_);
        db_.RollbackTrans();
        return r;
    }

private:
    bool work(SideRound& r) const
    {
        const std::vector<db::Value> m{month_.toStdString()};
        for (const auto& [sql, values] : reads_) {
            const SideRound read = fnSideQuery(db_, sql, values);
            if (!read.error.isEmpty()) return (r.error = read.error, false);
        }
        for (const Written& w : written_) {
            const auto [sql, values] = bound(QStringLiteral("DELETE FROM %1 WHERE YYYYMM = ? AND COM_CODE%2 AND %3").arg(w.table, in_, w.own), m);
            if (!db_.ExecuteSql(sql, values))
                return (r.error = db_.ErrorText(), false);
            const int width = int(w.columns.count(QLatin1Char(','))) + 1;
            const QString tuple = QStringLiteral("(") + QStringLiteral("?, ").repeated(width) + QStringLiteral("GETDATE())");
            for (std::size_t at = 0; at < w.rows.size(); at += 40) {
                QStringList tuples;
                std::vector<db::Value> values;
                for (std::size_t i = at; i < std::min(w.rows.size(), at + 40); ++i) {
                    tuples << tuple;
                    values.insert(values.end(), w.rows[i].begin(), w.rows[i].end());
                }
                if (!db_.ExecuteSql(QStringLiteral("INSERT INTO %1 (%2, INS_DATE) VALUES ").arg(w.table, w.columns) + tuples.join(QStringLiteral(", ")),
                                    values))
                    return (r.error = db_.ErrorText(), false);
            }
        }
        return true;
    }

    // Where a statement names the one customer: a value bound there.
    static constexpr QLatin1StringView kCustomer{"{CUSTOMER}"};

    // `sql` with the customer's marks bound, its other values in their order.
    std::pair<QString, std::vector<db::Value>> bound(const QString& sql, const std::vector<db::Value>& values) const
    {
        if (customer_.empty()) return {sql, values};
        std::pair<QString, std::vector<db::Value>> out;
        std::size_t next = 0;
        for (qsizetype at = 0; at < sql.size(); ++at) {
            if (sql.at(at) == QLatin1Char('?')) out.second.push_back(values.at(next++));
            else if (QStringView(sql).mid(at).startsWith(kCustomer)) {
                out.first += QLatin1Char('?');
                out.second.emplace_back(customer_);
                at += kCustomer.size() - 1;
                continue;
            }
            out.first += sql.at(at);
        }
        return out;
    }

    struct Written {
        QString table, columns, own;
        std::vector<std::vector<db::Value>> rows;
    };

    db::DbSession& db_;
    QString month_, in_;
    std::string customer_; // the one customer, or none
    std::vector<Written> written_;
    std::vector<std::pair<QString, std::vector<db::Value>>> reads_;
};

// The month's run of every customer (each run rolled back) through fnSettleCustomersOfMonth, the
// month's sources read once for them all, beside the hand runs of the month.
void BM_SettleEveryCustomerSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString month = lastMonth();
    const QStringList customers = monthCustomers(db, month);
    state.counters["customers"] = customers.size();
    const auto program = [&] {
        SideRound r;
        db.BeginTrans();
        QElapsedTimer timer;
        timer.start();
        QString why;
        if (!settlement::fnSettleCustomersOfMonth(db, month, customers, QStringLiteral("BENCH"), &why)) r.error = why;
        r.ms = double(timer.nsecsElapsed()) / 1e6;
        if (r.error.isEmpty()) r.rows = monthLedgers(db, month);
        db.RollbackTrans();
        return r;
    };
    fnSideBySide(state, program, HandRuns(db, month, customers, true));
}
BENCHMARK(BM_SettleEveryCustomerSideBySide)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The settlement run as KNTI0701's 정산실행 sends it (MAGAM_FAB_NEW, then MAGAM_TRAN_DONG, for one
// customer), each round rolled back. Argument 0: the customer with the most lot lines in the month
// beside the hand run of that customer; 1: every customer of the month one after the other, as a
// clerk runs the month, beside the hand runs of the whole month (every source read once for all
// the customers: one customer's hand run after another's is slower on a server than the screen's).
void BM_SettleAsTheScreenSideBySide(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString month = lastMonth();
    QStringList customers;
    if (state.range(0) == 1) customers = monthCustomers(db, month);
    else {
        db.OpenResult(QStringLiteral("SELECT COM_CODE, COUNT(*) AS N FROM MK_CHULHA_LOT WHERE CHULHA_DATE LIKE ? GROUP BY COM_CODE "
                                     "ORDER BY N DESC, COM_CODE"),
                      {(month + QStringLiteral("%")).toStdString()});
        customers << db.GData(0).trimmed();
        db.MClose();
        state.SetLabel(customers.front().toStdString());
    }
    state.counters["customers"] = customers.size();
    const auto program = [&] {
        SideRound r;
        db.BeginTrans();
        QElapsedTimer timer;
        timer.start();
        for (const QString& customer : customers)
            if (!settle(db, month, customer)) {
                r.error = db.ErrorText();
                break;
            }
        r.ms = double(timer.nsecsElapsed()) / 1e6;
        if (r.error.isEmpty()) r.rows = monthLedgers(db, month);
        db.RollbackTrans();
        return r;
    };
    fnSideBySide(state, program, HandRuns(db, month, customers, state.range(0) == 1));
}
BENCHMARK(BM_SettleAsTheScreenSideBySide)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_SettlementChecksOfTheYear(benchmark::State& state)
{
    db::DbSession& db = volume();
    for (auto _ : state) {
        std::vector<app::AreaFinding> found;
        QString error;
        if (app::fnRunAreaChecks(db, QStringLiteral("settlement"), &found, &error) == 2) state.SkipWithError(qPrintable(error));
        state.counters["findings"] = double(found.size());
    }
}
BENCHMARK(BM_SettlementChecksOfTheYear)->Unit(benchmark::kMillisecond)->Iterations(1);

// The customer with the most billing rows in the month just ended, its period and the style of
// that customer with the most rows.
struct StatementCase {
    QString month, customer, po;
    QDate from, to;
};

// The `who` (customer or knitter column) with the most rows of `ledger` in the month just ended,
// its period and its style with the most rows of `perStyle`.
StatementCase busiest(const char* ledger, const char* perStyle, const char* who)
{
    db::DbSession& db = volume();
    StatementCase out;
    out.month = lastMonth();
    db.OpenResult(QStringLiteral("SELECT %1, COUNT(*) AS N FROM %2 WHERE YYYYMM = ? GROUP BY %1 ORDER BY N DESC, %1")
                      .arg(QLatin1String(who), QLatin1String(ledger)),
                  {out.month.toStdString()});
    out.customer = db.GData(0).trimmed();
    db.MClose();
    db.OpenResult(QStringLiteral("SELECT PO_NO, COUNT(*) AS N FROM %1 WHERE YYYYMM = ? AND %2 = ? GROUP BY PO_NO ORDER BY N DESC, PO_NO")
                      .arg(QLatin1String(perStyle), QLatin1String(who)),
                  {out.month.toStdString(), out.customer.toStdString()});
    out.po = db.GData(0).trimmed();
    db.MClose();
    data::ClosingTerms terms;
    data::fnReadClosingTerms(db, out.customer, terms);
    const QDate first = QDate::fromString(out.month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    const data::SettlementPeriod p = data::fnSettlementPeriod(first.year(), first.month(), terms);
    out.from = p.from;
    out.to = p.to;
    return out;
}

const StatementCase& busiestStatement()
{
    static const StatementCase c = busiest("MK_MONTH_ASK", "MK_MONTH_YARN", "COM_CODE");
    return c;
}

// One move of the statement's navigation (First, Next, ... Last each read the month's style set).
void BM_StatementStyleMove(benchmark::State& state)
{
    const StatementCase& c = busiestStatement();
    state.SetLabel((c.customer + QLatin1Char(' ') + c.po).toStdString());
    db::DbSession& db = volume();
    for (auto _ : state) {
        QString error;
        const auto set = settlement::fnMonthStyleSet(db, c.month, c.customer, c.from, c.to, settlement::kNavigationSources, &error);
        if (!set) state.SkipWithError(qPrintable(error));
        else state.counters["styles"] = double(set->size());
    }
}
BENCHMARK(BM_StatementStyleMove)->Unit(benchmark::kMillisecond)->Iterations(5);

// The statement's style lookups read the wider set.
void BM_StatementLookupSet(benchmark::State& state)
{
    const StatementCase& c = busiestStatement();
    state.SetLabel((c.customer + QLatin1Char(' ') + c.po).toStdString());
    db::DbSession& db = volume();
    for (auto _ : state) {
        QString error;
        const auto set = settlement::fnMonthStyleSet(db, c.month, c.customer, c.from, c.to, settlement::kLookupSources, &error);
        if (!set) state.SkipWithError(qPrintable(error));
        else state.counters["styles"] = double(set->size());
    }
}
BENCHMARK(BM_StatementLookupSet)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each grid's listing as the screen opens it.
void BM_StatementListing(benchmark::State& state)
{
    const StatementCase& c = busiestStatement();
    state.SetLabel((c.customer + QLatin1Char(' ') + c.po).toStdString());
    db::DbSession& db = volume();
    const QString day = QStringLiteral("yyyy/MM/dd");
    const QString sql = QStringLiteral(" EXEC KNTQ0703_%1 %2, %3, \r\n %4, %5 ")
                            .arg(state.range(0))
                            .arg(fnSqlStr(c.from.toString(day)), fnSqlStr(c.to.toString(day)), fnSqlStr(c.customer), fnSqlStr(c.po));
    for (auto _ : state) {
        if (!db.OpenResult(sql)) state.SkipWithError(qPrintable(db.ErrorText()));
        state.counters["rows"] = db.RecordCount();
        db.MClose();
    }
}
BENCHMARK(BM_StatementListing)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);


// The residual yarn of the busiest customer-month (FNQTY_JAEGO, target 1 s), a 100-row write-off
// and a 50-offset modify/cancel save (1 s each). The saves commit, so what they wrote is taken
// out again untimed, the ledgers rebuilt as they were.
QString busiestCustomer(db::DbSession& db, const QString& month)
{
    db.OpenResult(QStringLiteral("SELECT COM_CODE, COUNT(*) AS N FROM MK_CHULHA_LOT WHERE CHULHA_DATE LIKE ? GROUP BY COM_CODE ORDER BY N DESC"),
                  {(month + QStringLiteral("%")).toStdString()});
    const QString customer = db.GData(0).trimmed();
    db.MClose();
    return customer;
}

void BM_ResidualStockOfTheBusiestCustomerMonth(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString month = lastMonth(), customer = busiestCustomer(db, month);
    for (auto _ : state) {
        QString error;
        const auto rows = settlement::fnResidualStock(db, {month, customer}, &error);
        if (!rows) state.SkipWithError(qPrintable(error));
        else state.counters["rows"] = double(rows->size());
    }
}
BENCHMARK(BM_ResidualStockOfTheBusiestCustomerMonth)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ResidualWriteOffOf100Rows(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString month = lastMonth(), date = month + QStringLiteral("/28");
    // the residual rows of the month's customers, the busiest first, until there are 100
    std::vector<settlement::WriteOffRow> rows;
    db.OpenResult(QStringLiteral("SELECT COM_CODE, COUNT(*) AS N FROM MK_MONTH_YARN WHERE YYYYMM = ? GROUP BY COM_CODE ORDER BY N DESC"),
                  {month.toStdString()});
    QStringList customers;
    for (; !db.EOF(); db.MoveNext()) customers << db.GData(0).trimmed();
    db.MClose();
    QString error;
    for (const QString& c : customers) {
        const auto stock = settlement::fnResidualStock(db, {month, c}, &error);
        for (const QStringList& r : stock.value_or(std::vector<QStringList>{}))
            if (rows.size() < 100 && r[5] == QLatin1String("0")) rows.push_back({c, r[7], r[6], r[4], QStringLiteral("bench")});
        if (rows.size() >= 100) break;
    }
    state.counters["rows"] = double(rows.size());
    for (auto _ : state) {
        if (!settlement::fnSaveWriteOffs(db, date, rows, QStringLiteral("BENCH"), &error)) state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        db.BeginTrans();
        db.ExecuteSql(QStringLiteral("DELETE FROM MK_MONTH_CONSUME WHERE YYYYMM = ? AND WS_SERL = 0 AND STEP = 0 AND EXISTS (SELECT 1 "
                                     "FROM MK_JANSA_OFF J WHERE J.YYYYMM = MK_MONTH_CONSUME.YYYYMM AND J.COM_CODE = MK_MONTH_CONSUME.COM_CODE "
                                     "AND J.PO_NO = MK_MONTH_CONSUME.PO_NO AND J.YARN_CODE = MK_MONTH_CONSUME.YARN_CODE AND J.STD_DATE = ?)"),
                      {month.toStdString(), date.toStdString()});
        db.ExecuteSql(QStringLiteral("DELETE FROM MK_JANSA_OFF WHERE STD_DATE = ?"), {date.toStdString()});
        db.CommitTrans();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResidualWriteOffOf100Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OffsetModifyCancelOf50(benchmark::State& state)
{
    db::DbSession& db = volume();
    const QString month = lastMonth(), date = month + QStringLiteral("/27"), customer = busiestCustomer(db, month);
    // the customer's styles with a worksheet yarn, paired until there are 50 offsets
    db.OpenResult(QStringLiteral("SELECT Y.PO_NO, MIN(Y.WS_SERL), MIN(Y.YARN_CODE) FROM MK_YARN Y WHERE Y.COM_CODE = ? GROUP BY Y.PO_NO "
                                 "ORDER BY Y.PO_NO"),
                  {customer.toStdString()});
    std::vector<settlement::OffsetSide> styles;
    for (; !db.EOF(); db.MoveNext())
        styles.push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(0).trimmed()});
    db.MClose();
    std::vector<std::pair<settlement::OffsetSide, settlement::OffsetSide>> pairs;
    for (std::size_t gap = 1; gap < styles.size() && pairs.size() < 50; ++gap)
        for (std::size_t i = 0; i + gap < styles.size() && pairs.size() < 50; ++i) pairs.emplace_back(styles[i], styles[i + gap]);
    state.counters["offsets"] = double(pairs.size());
    QString error;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<settlement::OffsetEdit> edits;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const auto& [from, to] = pairs[i];
            if (!settlement::fnSaveOffset(db, date, customer, from, to, QStringLiteral("10"), QStringLiteral("BENCH"), &error))
                state.SkipWithError(qPrintable(error));
            edits.push_back({date, customer, from, to, i % 2 ? QString() : QStringLiteral("12.5"), QStringLiteral("10.00"), i % 2 == 1});
        }
        state.ResumeTiming();
        settlement::EditOutcome outcome;
        if (!settlement::fnSaveOffsetEdits(db, edits, QStringLiteral("BENCH"), &outcome, &error)) state.SkipWithError(qPrintable(error));
        state.PauseTiming();
        // what is left of them taken out, the ledgers rebuilt without them
        db.BeginTrans();
        db.ExecuteSql(QStringLiteral("DELETE FROM MK_YARN_IPHA WHERE IPHA_DATE = ? AND LOT_NO = ? AND INS_SCODE = 'BENCH'"),
                      {date.toStdString(), std::string("상계처리")});
        db.ExecuteSql(QStringLiteral("DELETE FROM MK_YARN_IPHA_MAIN WHERE IPHA_DATE = ? AND INS_SCODE = 'BENCH' AND NOT EXISTS (SELECT 1 "
                                     "FROM MK_YARN_IPHA L WHERE L.IPHA_NO = MK_YARN_IPHA_MAIN.IPHA_NO AND L.IPHA_DATE = MK_YARN_IPHA_MAIN.IPHA_DATE)"),
                      {date.toStdString()});
        db.ExecuteSql(QStringLiteral("DELETE FROM MK_SETOFF WHERE CHANGE_DATE = ? AND INS_SCODE = 'BENCH'"), {date.toStdString()});
        settlement::fnRerunOffsetLedgers(db, month, customer, QStringLiteral("BENCH"), &error);
        db.CommitTrans();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OffsetModifyCancelOf50)->Unit(benchmark::kMillisecond)->Iterations(3);
// The knitter with the most billing rows in the month just ended and its style with the most of
// them (the subcontract statement, targets 0.5 s each).
const StatementCase& busiestSubcon()
{
    static const StatementCase c = busiest("MK_SUBCON_ASK", "MK_SUBCON_ASK", "SUB_COM");
    return c;
}

// One move of the subcontract statement's navigation (and its lookups' and Query's set).
void BM_SubconStyleMove(benchmark::State& state)
{
    const StatementCase& c = busiestSubcon();
    db::DbSession& db = volume();
    for (auto _ : state) {
        QString error;
        const auto set = settlement::fnSubconStyleSet(db, c.month, c.customer, c.from, c.to, &error);
        if (!set) state.SkipWithError(qPrintable(error));
        else state.counters["styles"] = double(set->size());
    }
}
BENCHMARK(BM_SubconStyleMove)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each subcontract grid's listing as the screen opens it: 1 MAGAM_SUB, 2 KNTQ0713_2, 3 KNTQ0713_3.
void BM_SubconListing(benchmark::State& state)
{
    const StatementCase& c = busiestSubcon();
    db::DbSession& db = volume();
    const QString values = QStringLiteral("%1, \r\n %2, '', \r\n %3").arg(fnSqlStr(c.month), fnSqlStr(c.customer), fnSqlStr(c.po));
    const QString sql = state.range(0) == 1 ? QStringLiteral(" EXEC MAGAM_SUB ") + values + QStringLiteral(", 'BENCH' \r\n")
                                            : QStringLiteral("EXEC KNTQ0713_%1 ").arg(state.range(0)) + values + QStringLiteral(" \r\n");
    for (auto _ : state) {
        if (!db.OpenResult(sql)) state.SkipWithError(qPrintable(db.ErrorText()));
        state.counters["rows"] = db.RecordCount();
        db.MClose();
    }
}
BENCHMARK(BM_SubconListing)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

// The rate register's year of days up to today, with the averages under it, as its query fills it.
void BM_DemoRatesOfAYear(benchmark::State& state)
{
    fnBenchDemoShell("bench_settlement");
    auto& rates = *static_cast<KNTI0709*>(fnScreenLoad(QStringLiteral("KNTI0709")));
    const QDate today = platform::Clock::today();
    rates.txtFM_DATE->setText(data::fnDateText(today.addDays(-364)));
    rates.txtTO_DATE->setText(data::fnDateText(today));
    for (auto _ : state) rates.Data_Query();
    state.counters["days"] = rates.SSNav.SS->MaxRows();
}
BENCHMARK(BM_DemoRatesOfAYear)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace settlement_bench
