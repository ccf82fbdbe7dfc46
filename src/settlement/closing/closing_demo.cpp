// The demo's settlement year: the mill settles its customers month by month once the month's
// movements are in, so the runs and closings are written after every area's demo writers have
// booked the year (a writer refuses a closed month, as the screens do). Month after month, in
// order, every customer with something to settle is run as the settlement statement runs it (the
// fabric run and its dong billing in one transaction), then the month is closed through the
// closing screen's own save, so each lock leaves its history row. The month just ended is
// settled but left open, the running month neither settled (its last day has no rate yet) nor
// closed.
#include <QDate>
#include <algorithm>
#include <cmath>
#include <map>

#include "data/settlement_period.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/clock.h"
#include "settlement/area.h"
#include "settlement/closing/demo_floor_supply.h"
#include "settlement/closing/month_closing.h"
#include "settlement/corrections/corrections.h"
#include "settlement/runs/fabric_run.h"
#include "settlement/runs/style_set.h"
#include "settlement/residual/residual_demo.h"
#include "settlement/statement/statement_demo.h"
#include "settlement/statement/subcon_demo.h"
#include "yarn/issues/demo_floor_room.h"
#include "yarn/issues/issue_save.h"
#include "yarn/receipts/receipt_entry.h"
#include "yarn/receipts/receipt_save.h"

namespace settlement {

namespace {

// The demo's yarn supply: a customer sends the yarn of each of its styles, every yarn of the
// style's combinations, not only the one the warehouse's receipts happened to carry. The year of
// movements (the yarn, production and fabric demos) receives boxes of one yarn of a style, while
// the fabric it ships uses every yarn of the combination by its share; so before the months are
// settled, the year each style and yarn would end below zero is made up by receipts through the
// receipt writer, dated before the style's yarn was first issued, knitted or sent out.

const QString kSupplyDay = QStringLiteral("yyyy/MM/dd");

// The yarn ledger's columns the supply reads (fnYarnLedger's values).
constexpr std::size_t kSupplyCarried = 0, kSupplyMonthEnd = 9;

struct SupplyPlaces {
    QStringList blocks; // "warehouse|block" of the two yarn warehouses
    QStringList mills;  // the spinning mills yarn comes from
    QString mainWork;   // the receipt's work kind of main work
    std::map<QString, QString> worksheet; // customer|style|yarn: the style's first worksheet of the yarn
    std::map<QString, QString> styleSheet; // customer|style: its first worksheet
};

bool supplyFailed(db::DbSession& db, QString* error)
{
    *error = QStringLiteral("demo yarn supply: ") + db.ErrorText();
    return false;
}

QString supplyKey(const QString& customer, const QString& po, const QString& yarn = QString())
{
    QString key = fnCustomerKey(customer) + QLatin1Char('|') + po.trimmed();
    if (!yarn.isNull()) key += QLatin1Char('|') + yarn.trimmed();
    return key;
}

bool readSupplyPlaces(db::DbSession& db, SupplyPlaces* places, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT CG_CODE, BL_CODE FROM MK_BLOCK WHERE CG_CODE IN ('01', '02') ORDER BY CG_CODE, BL_CODE")))
        return supplyFailed(db, error);
    for (; !db.EOF(); db.MoveNext()) places->blocks << db.GData(0).trimmed() + QLatin1Char('|') + db.GData(1).trimmed();
    db.MClose();
    places->mainWork = yarn::fnReceiptWorkKinds(db).value(0);
    if (!db.OpenResult(QStringLiteral("SELECT CODE FROM TSL15 WHERE IPGO_COM = 'Y' ORDER BY CODE"))) return supplyFailed(db, error);
    for (; !db.EOF(); db.MoveNext()) places->mills << db.GData(0).trimmed();
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, MIN(WS_SERL) FROM MK_YARN GROUP BY COM_CODE, PO_NO, YARN_CODE")))
        return supplyFailed(db, error);
    for (; !db.EOF(); db.MoveNext()) places->worksheet[supplyKey(db.GData(0), db.GData(1), db.GData(2))] = db.GData(3).trimmed();
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, MIN(WS_SERL) FROM MK_WORKSHEET GROUP BY COM_CODE, PO_NO")))
        return supplyFailed(db, error);
    for (; !db.EOF(); db.MoveNext()) places->styleSheet[supplyKey(db.GData(0), db.GData(1))] = db.GData(2).trimmed();
    db.MClose();
    return true;
}

// One receipt of `kg` and a little more of a style's yarn on `day`, as the receipt screen saves a
// delivery of one lot into one block; `n` numbers the lot and varies the mill, the brand, the
// boxes' weight and the block from one receipt to the next.
bool receiveSupply(db::DbSession& db, const SupplyPlaces& places, const QString& customer, const QString& po, const QString& yarnCode,
                   double kg, const QDate& day, int n, QString* iphaNo, QString* error)
{
    if (places.blocks.isEmpty() || places.mills.isEmpty()) return true;
    static const char* const brands[] = {"효성", "태광", "Formosa", "Thai Acrylic"};
    const double boxKg = 20 + ((n * 37) % 500) / 100.0;
    const int boxes = std::max(1, int(std::ceil((kg * 1.03 + 1) / boxKg)));
    const QString key = supplyKey(customer, po, yarnCode);
    QString ws = places.worksheet.count(key) ? places.worksheet.at(key) : QString();
    if (ws.isEmpty()) ws = places.styleSheet.count(supplyKey(customer, po)) ? places.styleSheet.at(supplyKey(customer, po)) : QStringLiteral("0");
    const QString mill = places.mills[n % places.mills.size()];
    const QString date = day.toString(kSupplyDay);
    yarn::ReceiptInput in;
    in.header = {.iphaNo = QStringLiteral("00"), .iphaDate = date, .poNo = po.trimmed(), .comCode = customer.trimmed(),
                 .ipgoCom = mill, .passCom = mill, .orderGubun = places.mainWork};
    in.newNumber = true;
    in.yarn = {.yarnCode = yarnCode.trimmed(), .wsSerl = ws, .colorName = {}, .bodyGubun = {},
               .brand = QString::fromUtf8(brands[n % 4]), .lotNo = QStringLiteral("LT%1-%2").arg(day.toString(QStringLiteral("yyMMdd"))).arg(n)};
    // One lot in one block, as the year's receipts lay their lots down.
    const QStringList place = places.blocks[(n * 7) % places.blocks.size()].split(QLatin1Char('|'));
    in.rows.push_back({place[0], place[1], QString::number(boxes), QString::number(boxKg, 'f', 2)});
    in.user = QStringLiteral("ADMIN");
    const yarn::ReceiptOutcome saved = yarn::fnIphaSave(db, in);
    if (saved.ok()) {
        *iphaNo = saved.iphaNo;
        return true;
    }
    *error = QStringLiteral("demo yarn supply of %1 %2 %3 on %4: %5").arg(customer.trimmed(), po.trimmed(), yarnCode.trimmed(), date, saved.text);
    return false;
}

// The boxes of a supply receipt go to the floor with the style's first day order, as the issue
// screen sends them: one issue paper, a line per block and lot.
bool issueSupply(db::DbSession& db, const yarn::IssueOrder& order, const QString& day, const QString& iphaNo, const QString& iphaDate,
                 const QString& yarnCode, int n, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT BARCODE, CG_CODE, BL_CODE, LOT_NO, BRAND, IPGO_COM, PASS_COM FROM MK_IPGO_LOG "
                                      "WHERE IPHA_NO = ? AND IPGO_DATE = ? AND GUBUN = '1' AND YARN_CODE = ? ORDER BY BARCODE"),
                       {iphaNo.toStdString(), iphaDate.toStdString(), yarnCode.trimmed().toStdString()}))
        return supplyFailed(db, error);
    std::map<QString, yarn::IssueGroup> groups;
    for (; !db.EOF(); db.MoveNext()) {
        const auto f = [&](int i) { return db.GData(i).trimmed(); };
        yarn::IssueGroup& g = groups[QStringList{f(1), f(2), f(3), f(4), f(5), f(6)}.join(QLatin1Char('|'))];
        if (g.barcodes.isEmpty()) g = {order.comCode, order.poNo, yarnCode.trimmed(), f(3), f(5), f(4), f(1), f(2), f(6), {}};
        g.barcodes << f(0);
    }
    db.MClose();
    if (groups.empty()) return true;
    yarn::IssueInput in;
    in.date = day;
    in.paperTyped = QStringLiteral("9%1").arg(n, 5, 10, QLatin1Char('0'));
    in.user = QStringLiteral("ADMIN");
    in.order = order;
    for (const auto& [key, g] : groups) in.groups.push_back(g);
    const yarn::Outcome done = yarn::fnIssueSave(db, in);
    if (done.ok) return true;
    *error = QStringLiteral("demo yarn supply issue of %1 %2 on %3: %4").arg(order.poNo, yarnCode.trimmed(), day, done.text);
    return false;
}

// The first day order of each customer|style knitting its main work, the day it was for.
bool readFirstOrders(db::DbSession& db, std::map<QString, std::pair<QDate, yarn::IssueOrder>>* orders, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT ORDER_DATE, MACH_CODE, COM_CODE, PO_NO, WS_SERL, NAME_NO, BODY_GUBUN FROM MK_DAY_ORDER "
                                      "WHERE ISNULL(SMP_NO, '') = '' ORDER BY ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL")))
        return supplyFailed(db, error);
    for (; !db.EOF(); db.MoveNext()) {
        const auto f = [&](int i) { return db.GData(i).trimmed(); };
        const QString key = supplyKey(f(2), f(3));
        if (orders->count(key)) continue;
        const QDate d = QDate::fromString(f(0).left(10), kSupplyDay);
        if (d.isValid()) (*orders)[key] = {d, yarn::IssueOrder{f(1), QString(), f(2), f(3), f(4), f(5), QString(), f(6)}};
    }
    db.MClose();
    return true;
}

// The earliest day on record of each customer|style (its yarn issued to a machine, knitted, sent to
// a knitter or its fabric received from one) and of each customer|style|yarn issued.
bool readFirstDays(db::DbSession& db, std::map<QString, QDate>* styles, std::map<QString, QDate>* yarns, QString* error)
{
    const auto keep = [](std::map<QString, QDate>& map, const QString& key, const QString& text) {
        const QDate d = QDate::fromString(text.trimmed().left(10), kSupplyDay);
        if (!d.isValid()) return;
        auto it = map.find(key);
        if (it == map.end() || d < it->second) map[key] = d;
    };
    for (const char* sql : {"SELECT COM_CODE, PO_NO, MIN(ORDER_DATE) FROM MK_DAY_ORDER GROUP BY COM_CODE, PO_NO",
                            "SELECT COM_CODE, PO_NO, MIN(OUT_DATE) FROM MK_INPUT_PAPER GROUP BY COM_CODE, PO_NO",
                            "SELECT COM_CODE, PO_NO, MIN(CHULGO_DATE) FROM MK_CHULGO_LOG GROUP BY COM_CODE, PO_NO",
                            "SELECT COM_CODE, PO_NO, MIN(IPHA_DATE) FROM MK_PROD_IPHA GROUP BY COM_CODE, PO_NO"}) {
        if (!db.OpenResult(QString::fromLatin1(sql))) return supplyFailed(db, error);
        for (; !db.EOF(); db.MoveNext()) keep(*styles, supplyKey(db.GData(0), db.GData(1)), db.GData(2));
        db.MClose();
    }
    if (!db.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, MIN(OUT_DATE) FROM MK_YI_CONTENT GROUP BY COM_CODE, PO_NO, YARN_CODE")))
        return supplyFailed(db, error);
    for (; !db.EOF(); db.MoveNext()) keep(*yarns, supplyKey(db.GData(0), db.GData(1), db.GData(2)), db.GData(3));
    db.MClose();
    return true;
}

struct SupplyMonth {
    QStringList customers;
    std::vector<FormedMonth> formed;
    std::map<QString, data::ClosingTerms> terms;
};

// Month "YYYY/MM" of every customer its run would visit, formed as the run forms it.
bool formSupplyMonth(db::DbSession& db, const QString& month, SupplyMonth* piece, QString* error)
{
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), kSupplyDay);
    const std::optional<QStringList> customers =
        fnMonthCustomers(db, month, first.addMonths(-1), first.addMonths(2).addDays(-1), kRunSources, error);
    if (!customers) return false;
    piece->customers = *customers;
    // A customer whose month cannot be formed (the running month has no rate yet) is passed over:
    // its run, if it has one, says why.
    piece->formed = fnComputeFabricMonths(db, month, *customers);
    if (!data::fnReadClosingTermsOf(db, *customers, piece->terms)) return supplyFailed(db, error);
    return true;
}

QDate supplyPeriodStart(const SupplyMonth& piece, const QString& customer, const QString& month)
{
    const auto it = piece.terms.find(fnCustomerKey(customer));
    const data::ClosingTerms terms = it == piece.terms.end() ? data::ClosingTerms{} : it->second;
    return data::fnSettlementPeriod(month.left(4).toInt(), month.mid(5, 2).toInt(), terms).from;
}

double supplyKg(const data::Decimal& d) { return d.text(2).toDouble(); }

// The warehouse takes no delivery on a Sunday: the Saturday before, or the Monday after where
// the day before is not to be had.
QDate notOnSunday(QDate d, const QDate& earliest)
{
    if (d.dayOfWeek() == Qt::Sunday) d = d.addDays(d.addDays(-1) >= earliest ? -1 : 1);
    return d;
}

// `kg` and a little more of a style's yarn received on `day` and issued with `order` the same day.
bool sendToFloor(db::DbSession& session, const SupplyPlaces& places, const yarn::IssueOrder& order, const QString& yarnCode, double kg,
                 const QDate& day, int n, QString* error)
{
    QString iphaNo;
    if (!receiveSupply(session, places, order.comCode, order.poNo, yarnCode, kg, day, n, &iphaNo, error)) return false;
    const QString date = day.toString(kSupplyDay);
    return iphaNo.isEmpty() || issueSupply(session, order, date, iphaNo, date, yarnCode, n, error);
}

// The floor knits every yarn of a combination by its share, while the year's issues carry the
// yarn the warehouse happened to receive: a style and yarn whose floor would end a month below zero
// receives that shortfall and a little more and sends it to the floor with the style's first day
// order, on its day (the Saturday before, on a Sunday), so the floor holds each yarn before it is
// knitted.
bool fnDemoFloorSupply(db::DbSession& session, const SupplyPlaces& places, const std::map<QString, std::pair<QDate, yarn::IssueOrder>>& orders,
                       const QDate& yearStart, const QDate& today, int* n, QString* error)
{
    std::map<yarn::DemoFloorRoom::Key, double> shortfalls;
    if (!yarn::fnDemoFloorShortfalls(session, &shortfalls, error)) return false;
    for (const auto& [key, lowest] : shortfalls) {
        const auto& [customer, po, yarnCode] = key;
        const auto order = orders.find(supplyKey(customer, po));
        if (order == orders.end() || order->second.first > today) continue;
        const QDate day = notOnSunday(std::max(yearStart, order->second.first), yearStart);
        if (!sendToFloor(session, places, order->second.second, yarnCode, -lowest, day, ++*n, error)) return false;
    }
    return true;
}

// The months from twelve before `today` to `today`'s own, formed as the runs form them (nothing
// stored): for each style and yarn whose running balance over the months would fall below zero,
// one receipt of that shortfall and a little more, in boxes of 20 to 25 kg.
bool fnDemoYarnSupply(db::DbSession& session, const QDate& today, QString* error)
{
    const QDate yearStart = today.addYears(-1).addDays(1);
    struct Running {
        QString customer, po, yarn;
        double balance = 0, lowest = 0;
        QDate firstMoved; // the first day of the period of the first month the line moves in
    };
    std::map<QString, Running> lines; // customer|style|yarn
    for (int m = 12; m >= 0; --m) {
        const QString month = today.addMonths(-m).toString(QStringLiteral("yyyy/MM"));
        SupplyMonth piece;
        if (!formSupplyMonth(session, month, &piece, error)) return false;
        for (std::size_t i = 0; i < piece.formed.size(); ++i) {
            if (!piece.formed[i].figures) continue;
            const QString customer = piece.customers.value(qsizetype(i));
            for (const auto& [key, values] : piece.formed[i].figures->yarn) {
                // Nothing is stored yet: the month's carried balance is none of the month's moves.
                const double moved = supplyKg(values[kSupplyMonthEnd]) - supplyKg(values[kSupplyCarried]);
                const QString po = key.section(QLatin1Char('|'), 0, 0), yarnCode = key.section(QLatin1Char('|'), 1);
                Running& r = lines[supplyKey(customer, po, yarnCode)];
                if (r.customer.isEmpty()) r = {customer.trimmed(), po.trimmed(), yarnCode.trimmed()};
                if (!r.firstMoved.isValid() && moved != 0) r.firstMoved = std::max(supplyPeriodStart(piece, customer, month), yearStart);
                r.balance += moved;
                r.lowest = std::min(r.lowest, r.balance);
            }
        }
    }
    SupplyPlaces places;
    std::map<QString, QDate> styleDays, yarnDays;
    std::map<QString, std::pair<QDate, yarn::IssueOrder>> orders;
    if (!readSupplyPlaces(session, &places, error) || !readFirstDays(session, &styleDays, &yarnDays, error)
        || !readFirstOrders(session, &orders, error))
        return false;
    int n = 0;
    for (const auto& [key, r] : lines) {
        if (r.lowest > -0.005) continue;
        // On the day the yarn is first wanted (issued, knitted, sent out or settled), and with the
        // style's first knitting to the floor, so that the warehouse's counts find the book.
        QDate wanted = r.firstMoved.isValid() ? r.firstMoved : today;
        const QString style = supplyKey(r.customer, r.po);
        if (styleDays.count(style)) wanted = std::min(wanted, styleDays.at(style));
        if (yarnDays.count(key)) wanted = std::min(wanted, yarnDays.at(key));
        const QDate day = notOnSunday(std::max(yearStart, std::min(today, wanted)), yearStart);
        QString iphaNo;
        if (!receiveSupply(session, places, r.customer, r.po, r.yarn, -r.lowest, day, ++n, &iphaNo, error)) return false;
        const auto order = orders.find(style);
        if (iphaNo.isEmpty() || order == orders.end() || order->second.first < day || order->second.first > today) continue;
        if (!issueSupply(session, order->second.second, order->second.first.toString(kSupplyDay), iphaNo, day.toString(kSupplyDay), r.yarn,
                         n, error))
            return false;
    }
    return fnDemoFloorSupply(session, places, orders, yearStart, today, &n, error);
}

// Month "YYYY/MM" about to be settled, as its run will form it now the month's sample invoices and
// write-offs are in: a style and yarn the month would close below zero receives the rest on its
// customer's period's first day (the demo year's first day at the earliest).
bool fnDemoYarnTopUp(db::DbSession& session, const QString& month, const QDate& today, QString* error)
{
    const QDate yearStart = today.addYears(-1).addDays(1);
    SupplyMonth piece;
    if (!formSupplyMonth(session, month, &piece, error)) return false;
    SupplyPlaces places;
    bool read = false;
    int n = 0;
    for (std::size_t i = 0; i < piece.formed.size(); ++i) {
        if (!piece.formed[i].figures) continue;
        const QString customer = piece.customers.value(qsizetype(i));
        for (const auto& [key, values] : piece.formed[i].figures->yarn) {
            const double end = supplyKg(values[kSupplyMonthEnd]);
            if (end > -0.005) continue;
            const QDate from = supplyPeriodStart(piece, customer, month);
            if (!from.isValid()) continue;
            const QDate day = notOnSunday(std::max(from, yearStart), std::max(from, yearStart));
            if (day > today) continue;
            if (!read && !readSupplyPlaces(session, &places, error)) return false;
            read = true;
            QString iphaNo;
            if (!receiveSupply(session, places, customer, key.section(QLatin1Char('|'), 0, 0), key.section(QLatin1Char('|'), 1), -end, day,
                               ++n + month.right(2).toInt(), &iphaNo, error))
                return false;
        }
    }
    return true;
}

bool settleMonth(db::DbSession& session, const QString& month, QString* error)
{
    // A customer's period may begin in the month before and end in the one after.
    const QDate first = QDate::fromString(month + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd"));
    const std::optional<QStringList> customers =
        fnMonthCustomers(session, month, first.addMonths(-1), first.addMonths(2).addDays(-1), kRunSources, error);
    if (!customers) return false;
    // the knitters: the fabric they delivered and the yarn they were sent or still hold
    std::vector<std::pair<QString, QString>> knitters;
    const QString day = QStringLiteral("yyyy/MM/dd");
    if (!session.OpenResult(QStringLiteral("SELECT SUB_COM FROM MK_PROD_IPHA WHERE IPHA_DATE BETWEEN ? AND ? UNION SELECT SUB_COM FROM MK_F2MOVE "
                                           "WHERE MOVE_DATE BETWEEN ? AND ? UNION SELECT SUB_COM FROM MK_SUBCON_YARN WHERE YYYYMM = ? AND "
                                           "JAEGO_KG <> 0 ORDER BY 1"),
                            {first.addMonths(-1).toString(day).toStdString(), first.addMonths(2).addDays(-1).toString(day).toStdString(),
                             first.addMonths(-1).toString(day).toStdString(), first.addMonths(2).addDays(-1).toString(day).toStdString(),
                             fnPreviousMonth(month).toStdString()}))
        return (*error = QStringLiteral("settlement %1: %2").arg(month, session.ErrorText()), false);
    QStringList subcons;
    for (; !session.EOF(); session.MoveNext())
        if (!session.GData(0).trimmed().isEmpty()) subcons << session.GData(0).trimmed();
    session.MClose();
    for (const QString& subcon : subcons) {
        const QString values = fnSqlStr(month) + QStringLiteral(", '', '', ") + fnSqlStr(subcon) + QStringLiteral(", '관리자'");
        const bool ok = session.BeginTrans() && session.ExecuteSql(QStringLiteral(" EXEC MAGAM_SUB_MAIN ") + values)
            && session.ExecuteSql(QStringLiteral(" EXEC MAGAM_SUB_MAIN_1 ") + values);
        if (!ok || !session.CommitTrans()) {
            *error = QStringLiteral("subcontract settlement %1 %2: %3").arg(month, subcon, session.ErrorText());
            session.RollbackTrans();
            return false;
        }
    }
    // the customers' runs, their sources read once for all of them
    QString why;
    if (!session.BeginTrans() || !fnSettleCustomersOfMonth(session, month, *customers, QStringLiteral("ADMIN"), &why)
        || !session.CommitTrans()) {
        *error = QStringLiteral("settlement %1: %2").arg(month, why.isEmpty() ? session.ErrorText() : why);
        session.RollbackTrans();
        return false;
    }
    // what accounting confirms on the knitters' statements and corrects and ends on the customers'
    // before the month is closed
    if (!fnSubconStatementDemo(session, month, error)) return false;
    return fnStatementDemo(session, month, error);
}

bool closeMonth(db::DbSession& session, const QString& month, QString* error)
{
    if (!session.OpenResult(QStringLiteral("EXEC KNTQ0706 ") + fnSqlStr(month))) {
        *error = QStringLiteral("month closings: ") + session.ErrorText();
        return false;
    }
    std::vector<ClosingRow> rows;
    for (; !session.EOF(); session.MoveNext()) rows.push_back({session.GData(0), session.GData(2), true});
    session.MClose();
    QString why;
    if (!fnSaveMonthClosings(session, month, rows, QStringLiteral("ADMIN"), &why)) {
        *error = QStringLiteral("month closings %1: %2").arg(month, why);
        return false;
    }
    return true;
}

// The year settled; with `supplied`, a style and yarn a month would close below zero first
// receives the rest (the demo's customers send the yarn their fabric takes).
bool settleYear(db::DbSession& session, const QDate& today, bool supplied, const YearSteps& steps, QString* error)
{
    for (int m = 12; m >= 1; --m) {
        const QString month = today.addMonths(-m).toString(QStringLiteral("yyyy/MM"));
        // the month's corrections are written, then what the later areas book in it (the billing's
        // sample invoices, deductions, unbilled items and subcontract sample invoices) before it is
        // settled
        if (!fnCorrectionDemo(session, month, error)) return false;
        if (steps.beforeMonth && !steps.beforeMonth(session, month, error)) return false;
        if (!fnResidualDemo(session, month, error)) return false;
        if (!fnResidualDemoOfTheSubsidiary(session, month, error)) return false;
        if (supplied && !fnDemoYarnTopUp(session, month, today, error)) return false;
        if (!settleMonth(session, month, error)) return false;
        if (m >= 2 && !closeMonth(session, month, error)) return false;
    }
    // the running month is not settled, but its statements read it up to the day: the loop's
    // writers dated in it have taken yarn too
    if (supplied && !fnDemoYarnTopUp(session, today.toString(QStringLiteral("yyyy/MM")), today, error)) return false;
    // what is paid on the settled year
    return !steps.afterYear || steps.afterYear(session, today, error);
}

} // namespace

bool fnClosingDemo(db::DbSession& session, const YearSteps& steps, QString* error)
{
    const QDate today = platform::Clock::today();
    return fnDemoYarnSupply(session, today, error) && settleYear(session, today, true, steps, error);
}

bool fnSettleYear(db::DbSession& session, const QDate& today, const YearSteps& steps, QString* error)
{
    return settleYear(session, today, false, steps, error);
}

bool fnDemoSendToFloor(db::DbSession& session, const yarn::IssueOrder& order, const QString& yarnCode, double kg, const QDate& day, int n,
                       QString* error)
{
    SupplyPlaces places;
    return readSupplyPlaces(session, &places, error) && sendToFloor(session, places, order, yarnCode, kg, notOnSunday(day, day), n, error);
}

} // namespace settlement
