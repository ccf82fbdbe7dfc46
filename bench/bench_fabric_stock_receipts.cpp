// The fabric stock entry and the subcontract fabric receipt at the mill's volume, through the
// screens themselves: the stock grid of the month-end date with the most counted rows, the receipt
// finder of the customer and knitter with the most receipts and the lot lookup of the busiest
// shipped combination (each target 1 s). On the bench-volume database named by
// KNT_BENCH_VOLUME_DB (knt-admin bench-volume). The volume's yarn holds no subcontract shipments:
// a year of them (about 30 papers a day of four lots) and their receipts ten days later, through
// the receipt writer, are added once when the database has fewer than 1,000 receipt lots.
#include <benchmark/benchmark.h>

#include <QDate>

#include "app/globals.h"
#include "app/messages.h"
#include "areas/area_list.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/grid/grid.h"
#include "db/db_session.h"
#include "db/schema.h"
#include "fabric/receipts/KNTI0610.h"
#include "fabric/receipts/receipt_save.h"
#include "fabric/stock/KNTI0227.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "widgets_main.h"

namespace fabric_stock_receipts_bench {

namespace {

// Null until setUp() has connected, so a benchmark may use it only after setUp() returned true. It
// is never deleted and lives as long as the process.
db::DbSession* gDb = nullptr;

QString day(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

// A year of subcontract yarn shipments and the fabric that came back from them.
bool addSubcontractYear(db::DbSession& db, QString* error)
{
    // The comma expression stores the error text and yields false, so a failure returns in one
    // statement; the same form is used throughout this function.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_PROD_IPHA"))) return (*error = db.ErrorText(), false);
    const bool enough = db.GData(0).toLongLong() >= 1000;
    db.MClose();
    if (enough) return true;
    // Combinations with their yarns, and the knitters.
    struct Combo {
        // All five are kept as read, as text; ws and name are turned into integers only when the
        // shipment is inserted.
        QString com, po, ws, name, yarn;
    };
    std::vector<Combo> combos;
    // MIN with the grouping leaves one row, and so one yarn, per combination, however many yarns
    // its pattern has.
    if (!db.OpenResult(QStringLiteral("SELECT TOP 400 COM_CODE, PO_NO, WS_SERL, NAME_NO, MIN(YARN_CODE) FROM MK_WS_PATTERN_SUB "
                                      "GROUP BY COM_CODE, PO_NO, WS_SERL, NAME_NO")))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) combos.push_back({db.GData(0), db.GData(1), db.GData(2), db.GData(3), db.GData(4)});
    db.MClose();
    QStringList knitters;
    if (!db.OpenResult(QStringLiteral("SELECT TOP 12 CODE FROM TSL15 WHERE CODE <> '0001' ORDER BY CODE"))) return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) knitters << db.GData(0).trimmed();
    db.MClose();
    // Both lists serve as divisors of a modulo below, so an empty one has to stop the fill here.
    if (combos.empty() || knitters.isEmpty()) return (*error = QStringLiteral("no combinations or knitters"), false);
    // Shipments end ten days ago so that the receipts, dated ten days after them, reach today at
    // the latest. Both ends count: 366 days of 30 papers make 10,980 papers and 43,920 lots.
    const QDate last = platform::Clock::today().addDays(-10), first = last.addDays(-365);
    int paper = 0;
    std::size_t n = 0;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        std::vector<std::pair<QString, std::vector<db::Value>>> rows;
        std::vector<fabric::ReceiptInput> receipts;
        // n is not reset per day, so the choice of combination and knitter carries on from one day
        // to the next.
        for (int p = 0; p < 30; ++p, ++n) {
            // The stride scatters neighbouring papers over the list. With 400 combinations it
            // amounts to a step of 319, giving 0, 319, 238 and so on, and as 319 and 400 share no
            // factor every combination is used before one repeats.
            const Combo& c = combos[(n * 7919) % combos.size()];
            const QString sub = knitters[int(n % std::size_t(knitters.size()))];
            // Six digits with leading zeros: the first paper is 000001. The count runs through the
            // whole year, so numbers do not start again each day.
            const QString no = QStringLiteral("%1").arg(++paper % 1000000, 6, 10, QLatin1Char('0'));
            rows.push_back({QStringLiteral("INSERT INTO MK_F2MOVE (PAPER_NO, MOVE_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, SUB_COM, TRUCK_FEE) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
                            {no.toStdString(), day(d).toStdString(), c.po.toStdString(), c.com.toStdString(),
                             static_cast<std::int64_t>(c.ws.toLongLong()), static_cast<std::int64_t>(c.name.toLongLong()), sub.toStdString()}});
            fabric::ReceiptInput in;
            // The receipt repeats the shipment's combination and knitter and takes its own number
            // from the same counter, so paper 000001 comes back as B00000001.
            in.key = {day(d.addDays(10)), c.com, c.po, c.ws, c.name, sub, QStringLiteral("B%1").arg(paper, 8, 10, QLatin1Char('0'))};
            in.styleNo = QStringLiteral("BENCH");
            in.user = QStringLiteral("BENCH");
            in.dateWindow = false;
            for (int l = 0; l < 4; ++l) {
                // Built from the paper's count and the line, SL1-0 to SL1-3 for the first paper,
                // so no lot number occurs twice in the fill. The receipt below names the same
                // lots.
                const QString lot = QStringLiteral("SL%1-%2").arg(paper).arg(l);
                rows.push_back({QStringLiteral("INSERT INTO MK_F2MOVE_SUB (PAPER_NO, MOVE_DATE, YARN_CODE, LOT_NO, CG_CODE, BL_CODE, BOX_CNT, "
                                               "YARN_KG, GUBUN) VALUES (?, ?, ?, ?, '01', 'A-01', 4, 90, 'O')"),
                                {no.toStdString(), day(d).toStdString(), c.yarn.toStdString(), lot.toStdString()}});
                // 87.3 comes back against the 90 YARN_KG shipped, 3 % less.
                in.lots.push_back({QStringLiteral("I"), lot, QStringLiteral("4"), QStringLiteral("87.3")});
            }
            receipts.push_back(std::move(in));
        }
        // One transaction holds a day's shipments: 30 papers and their 120 lots, 150 statements.
        if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
        // A result of 0 or more counts as a failure here; only a negative one goes on to the
        // commit. The error text is taken before the rollback, which works on the same session.
        if (db.ExecuteEach(rows) >= 0) {
            *error = db.ErrorText();
            db.RollbackTrans();
            return false;
        }
        if (!db.CommitTrans()) return (*error = db.ErrorText(), false);
        // Receipts are written after the commit, so the shipments they refer to are already
        // stored, and a receipt that fails does not take the day's shipments back. The dates are
        // compared as text, which works because yyyy/MM/dd sorts in time order; today itself still
        // passes.
        for (const fabric::ReceiptInput& in : receipts)
            if (in.key.ipthaDate <= day(platform::Clock::today()))
                if (const fabric::ReceiptOutcome out = fabric::fnSaveFabricReceipt(db, in); !out.ok())
                    return (*error = out.text, false);
    }
    return true;
}

bool setUp()
{
    // Runs once and keeps its result, a failure too: after one failed attempt the other benchmarks
    // skip without connecting again.
    static bool ready = [] {
        const QString path = qEnvironmentVariable("KNT_BENCH_VOLUME_DB");
        if (path.isEmpty()) {
            std::fprintf(stderr, "bench_fabric_stock_receipts: KNT_BENCH_VOLUME_DB names no database\n");
            return false;
        }
        installAreas();
        // Left undeleted on purpose of its use: the global holder and gDb both go on working with
        // its connection until the process ends.
        auto* holder = new db::ConnectionHolder();
        holder->Database = path;
        if (!holder->Connect()) return false;
        // Applied before the fill and the screens, which query the tables.
        db::applySchema(*holder->Connection());
        // The globals have to be in place before a benchmark creates a screen, since the screens
        // are constructed without being handed a connection or a user.
        gobjConnHolder = holder;
        gsUserCode = QStringLiteral("BENCH");
        sbMessages_Init({});
        // Opened on the holder's own connection, so the fill and the benchmarks' preparing queries
        // use the same one that is offered to the screens.
        gDb = new db::DbSession(holder->Connection());
        QString error;
        if (!addSubcontractYear(*gDb, &error)) {
            std::fprintf(stderr, "bench_fabric_stock_receipts: %s\n", qPrintable(error));
            return false;
        }
        return true;
    }();
    return ready;
}

void BM_StockGridOfAMonthEnd(benchmark::State& state)
{
    if (!setUp()) return state.SkipWithError("no volume database");
    // Finding the date happens before the loop and is not timed.
    gDb->OpenResult(QStringLiteral("SELECT TOP 1 STD_DATE FROM MK_REAL_FAB GROUP BY STD_DATE ORDER BY COUNT(*) DESC"));
    const QString date = gDb->GData(0);
    gDb->MClose();
    // Declared before the screen so that it already stands in for the dialogs during Form_Load
    // and, as locals are destroyed in reverse order, outlasts the screen.
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    KNTI0227 s;
    s.Form_Load();
    // Set after Form_Load so that nothing the load puts into the box can replace it.
    s.DATNOWDATE->setText(date);
    for (auto _ : state)
        if (!s.fnDataSSQuery()) state.SkipWithError("the grid query failed");
    // The grid is filled anew in each round, so this is the size of the last filling.
    state.counters["rows"] = double(s.SS->MaxRows());
}
BENCHMARK(BM_StockGridOfAMonthEnd)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReceiptFinderOfACustomerAndKnitter(benchmark::State& state)
{
    if (!setUp()) return state.SkipWithError("no volume database");
    // The inner joins to TSL15 drop pairs whose customer or knitter has no entry there, so both
    // names read below exist as rows. The count comes along as the fifth column and becomes the
    // counter.
    gDb->OpenResult(QStringLiteral("SELECT TOP 1 P.COM_CODE, P.SUB_COM, C.SNAME, K.SNAME, COUNT(*) FROM MK_PROD_IPHA P "
                                   "JOIN TSL15 C ON C.CODE = P.COM_CODE JOIN TSL15 K ON K.CODE = P.SUB_COM "
                                   "GROUP BY P.COM_CODE, P.SUB_COM, C.SNAME, K.SNAME ORDER BY COUNT(*) DESC"));
    const QString com = gDb->GData(0), sub = gDb->GData(1), comName = gDb->GData(2), subName = gDb->GData(3);
    state.counters["lots"] = gDb->GData(4).toDouble();
    gDb->MClose();
    platform::ScopedScriptedDialogs dialogs;
    dialogs.setAnswerOkBoxes(true);
    KNTI0610 s;
    s.Form_Load();
    for (auto _ : state) {
        // The boxes are filled and the finder's answer is scripted again for each round with the
        // clock stopped, so only the click is measured.
        state.PauseTiming();
        s.TxtCom_Code->setText(com);
        s.txtCust_NAME->setText(comName);
        s.TxtSub_Com->setText(sub);
        s.TxtSub_Name->setText(subName);
        // The date is emptied so that the search is by customer and knitter.
        s.DATIpha_Date->setText(QString());
        dialogs.answerFinder(std::nullopt);
        state.ResumeTiming();
        s.btnFIND_PAPER_Click();
    }
}
BENCHMARK(BM_ReceiptFinderOfACustomerAndKnitter)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LotLookup(benchmark::State& state)
{
    if (!setUp()) return state.SkipWithError("no volume database");
    // Paper number and date together join a paper to its lines. The count is therefore of lot
    // lines, four for each paper of the fill, and the knitter is part of the group.
    gDb->OpenResult(QStringLiteral("SELECT TOP 1 A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.SUB_COM, COUNT(*) FROM MK_F2MOVE A "
                                   "JOIN MK_F2MOVE_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.MOVE_DATE = A.MOVE_DATE "
                                   "GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.SUB_COM ORDER BY COUNT(*) DESC"));
    const QString com = gDb->GData(0), po = gDb->GData(1), ws = gDb->GData(2), name = gDb->GData(3), sub = gDb->GData(4);
    state.counters["lines"] = gDb->GData(5).toDouble();
    gDb->MClose();
    platform::ScopedScriptedDialogs dialogs;
    KNTI0610 s;
    s.Form_Load();
    s.TxtCom_Code->setText(com);
    s.TxtSub_Com->setText(sub);
    s.TXTPO_NO->setText(po);
    s.TXTWS_SERL->setText(ws);
    s.TXTNAME_NO->setText(name);
    s.DATIpha_Date->setText(day(platform::Clock::today()));
    for (auto _ : state) {
        state.PauseTiming();
        // The lookup works on this cell, so it is emptied before each round and every round starts
        // from the same state.
        s.SS->SetText(1, 1, QString());
        dialogs.answerFinder(std::nullopt);
        state.ResumeTiming();
        s.sbLot_Find(1, 1);
    }
}
BENCHMARK(BM_LotLookup)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace fabric_stock_receipts_bench
