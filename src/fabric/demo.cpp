// The fabric demo and the volume generator share one flow over the rolls a period produced, all
// through the writers: about 97 % of the rolls are inspected on their production day or the next
// (about 15 % with defects); the inspected rolls of an order line and lot leave, two to seven days
// after the last of them was made and so within two weeks, on invoices of up to 45 rolls against
// the allocation of the line that still has room (what no allocation covers stays in stock, as do
// the rolls never inspected), a tenth of the invoices are typed by hand (machine codes, no roll
// flags), every second bills its customer a truck fee, sample styles' invoices carry sample-yarn rows, and about 3 % of the rolls shipped come
// back on a return three days later.
// A third of the scanned invoices take their rolls from a truck loading list, through the
// scanning's own routines (the list rows marked taken, each roll reserved under the invoice's
// number, given back once saved).
#include <QDate>
#include <algorithm>
#include <tuple>
#include <map>

#include "app/demo_data.h"
#include "data/order_date.h"
#include "db/db_session.h"
#include "fabric/area.h"
#include "fabric/defects/work_shifts.h"
#include "fabric/inspections/inspection_save.h"
#include "fabric/invoices/invoice_numbers.h"
#include "fabric/invoices/invoice_save.h"
#include "fabric/invoices/roll_scan.h"
#include "fabric/processing/fabric_slip.h"
#include "fabric/sample_use/sample_use_demo.h"
#include "fabric/shipped_kg.h"
#include "fabric/stock/stock_count.h"
#include "platform/clock.h"

namespace fabric {

namespace {

constexpr int kInvoiceRolls = 45;
constexpr int kLineRolls = 15;
constexpr double kTolerance = 20.0;

struct Roll {
    QString number, jobDate, machCode, ordSerl, dayGubun, lotNo, weight, room;
    QString com, po, ws, name, tg, styleNo;
    unsigned hash = 0;
};

struct Allocation {
    QString step, outCom, subCom;
    double left = 0;
};

unsigned mix(const QString& s)
{
    unsigned h = 2166136261u;
    for (QChar c : s) h = (h ^ c.unicode()) * 16777619u;
    return h ^ (h >> 13);
}

QString dayAfter(const QString& date, int days)
{
    return QDate::fromString(date, QStringLiteral("yyyy/MM/dd")).addDays(days).toString(QStringLiteral("yyyy/MM/dd"));
}

bool readRolls(db::DbSession& db, const QString& from, const QString& to, std::vector<Roll>* rolls, QString* error)
{
    // Two plain reads joined here: the order lines of the period (their date in either stored
    // form) and the rolls still neither inspected nor shipped.
    struct Line {
        QString com, po, ws, name, tg, styleNo;
    };
    std::map<QString, Line> lines;
    std::vector<db::Value> period;
    const QString linesOfPeriod = data::fnOrderDateRangeBound(QStringLiteral("O.ORDER_DATE"), from, to, period);
    if (!db.OpenResult(QStringLiteral("SELECT REPLACE(O.ORDER_DATE, '-', '/'), O.MACH_CODE, O.DAY_GUBUN, O.ORD_SERL, O.COM_CODE, O.PO_NO, "
                                      "O.WS_SERL, O.NAME_NO, ISNULL(O.TG_CODE, ISNULL(W.TG_CODE, '')), ISNULL(J.STYLE_NO, '') "
                                      "FROM MK_DAY_ORDER O LEFT JOIN MK_WORKSHEET W ON W.COM_CODE = O.COM_CODE AND W.PO_NO = O.PO_NO "
                                      "AND W.WS_SERL = O.WS_SERL LEFT JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO "
                                      "WHERE ")
                           + linesOfPeriod + QStringLiteral(" AND ISNULL(O.SMP_NO, '') = '' AND O.PO_NO IS NOT NULL"),
                       period))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext())
        lines[QStringList{db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed()}.join(QLatin1Char('\t'))] =
            {db.GData(4).trimmed(), db.GData(5).trimmed(), db.GData(6).trimmed(), db.GData(7).trimmed(), db.GData(8).trimmed(),
             db.GData(9).trimmed()};
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ISNULL(LOT_NO, ''), WEIGHT, "
                                      "ISNULL(IPT_CODE, '') FROM MK_DAYMAKE WHERE JOB_DATE >= ? AND JOB_DATE <= ? "
                                      "AND ISNULL(CHK_STATUS, 'N') = 'N' AND ISNULL(CHULHA_STATUS, 'N') = 'N'"),
                       {from.toStdString(), to.toStdString()}))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) {
        Roll r;
        QString* fields[] = {&r.number, &r.jobDate, &r.machCode, &r.ordSerl, &r.dayGubun, &r.lotNo, &r.weight, &r.room};
        for (int i = 0; i < 8; ++i) *fields[i] = db.GData(i).trimmed();
        const auto line = lines.find(QStringList{r.jobDate, r.machCode, r.dayGubun, r.ordSerl}.join(QLatin1Char('\t')));
        if (line == lines.end() || line->second.tg.isEmpty()) continue;
        r.com = line->second.com;
        r.po = line->second.po;
        r.ws = line->second.ws;
        r.name = line->second.name;
        r.tg = line->second.tg;
        r.styleNo = line->second.styleNo;
        r.hash = mix(r.number);
        rolls->push_back(std::move(r));
    }
    db.MClose();
    // By order line, lot and day, as the invoices take them.
    std::sort(rolls->begin(), rolls->end(), [](const Roll& a, const Roll& b) {
        return std::tie(a.com, a.po, a.ws, a.name, a.lotNo, a.jobDate, a.number)
            < std::tie(b.com, b.po, b.ws, b.name, b.lotNo, b.jobDate, b.number);
    });
    return true;
}

// About 97 % of the rolls are inspected; only those are shipped.
bool inspected(const Roll& r) { return r.hash % 100 >= 3; }

// The inspections of the rolls, one save per check date.
bool inspect(db::DbSession& db, const std::vector<Roll>& rolls, const QString& today, const QString& user, QString* error)
{
    std::map<QString, std::vector<InspectionRow>> byDate;
    const QString room = rolls.empty() || rolls.front().room.isEmpty() ? QStringLiteral("01") : rolls.front().room;
    for (const Roll& r : rolls) {
        if (!inspected(r)) continue;
        const QString date = std::min(dayAfter(r.jobDate, r.hash % 3 == 0 ? 1 : 0), today);
        InspectionRow row;
        row.state = QStringLiteral("I");
        row.rollNum = r.number;
        row.jobDate = r.jobDate;
        row.machCode = r.machCode;
        row.ordSerl = r.ordSerl;
        row.dayGubun = r.dayGubun;
        row.lotNo = r.lotNo;
        if ((r.hash >> 8) % 100 < 15) {
            row.defects = QStringList(int(fnDefectColumns().size()), QString());
            row.defects[int((r.hash >> 4) % fnDefectColumns().size())] = QString::number(0.3 + ((r.hash >> 12) % 18) / 10.0, 'f', 2);
            if (r.hash % 4 == 0) row.defects[int((r.hash >> 16) % fnDefectColumns().size())] = QStringLiteral("0.50");
            row.counts = {QString::number((r.hash >> 20) % 3)};
        }
        byDate[date].push_back(std::move(row));
    }
    for (const auto& [date, rows] : byDate) {
        const InspectionOutcome out = fnSaveInspections(db, {date, user, room, rows, user, false});
        if (!out.ok()) return (*error = QStringLiteral("inspections of %1: %2").arg(date, out.text), false);
    }
    return true;
}

class Shipper {
public:
    Shipper(db::DbSession& db, const QString& today, const QString& user) : db_(db), today_(today), user_(user) {}

    bool loadAllocations(QString* error);
    bool ship(const std::vector<Roll>& rolls, QString* error);

private:
    static QString lineKey(const Roll& r) { return r.com + QLatin1Char('\t') + r.po + QLatin1Char('\t') + r.ws + QLatin1Char('\t') + r.name; }
    bool invoice(std::vector<const Roll*> batch, int nth, QString* error);
    bool giveBack(const InvoiceInput& shipped, const std::vector<const Roll*>& batch, const QString& date, QString* error);
    bool loadTruck(InvoiceInput& in, int nth, QString* error);

    db::DbSession& db_;
    QString today_, user_;
    std::map<QString, std::vector<Allocation>> allocations_;
    QStringList yarnCodes_;
};

bool Shipper::loadAllocations(QString* error)
{
    // What each allocation with a ship-to still takes: allocated less shipped (returns minus).
    if (!db_.OpenResult(QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, A.OUT_COM, MIN(ISNULL(A.SUBCON_COM, '0001')), "
                                       "SUM(A.ALLOC_KG) - ISNULL((SELECT SUM(")
                        + fnSignedLineKg(QStringLiteral("L"))
                        + QStringLiteral(") FROM MK_CHULHA_LOT L WHERE L.COM_CODE = A.COM_CODE AND L.PO_NO = A.PO_NO AND L.WS_SERL = A.WS_SERL "
                                         "AND L.NAME_NO = A.NAME_NO AND L.STEP = A.STEP AND L.CHULHA_COM = A.OUT_COM), 0) "
                                         "FROM MK_WS_STYLE_SUB A WHERE A.OUT_COM IS NOT NULL AND A.ALLOC_KG > 0 "
                                         "GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.STEP, A.OUT_COM")))
        return (*error = db_.ErrorText(), false);
    for (; !db_.EOF(); db_.MoveNext()) {
        const QString key = QStringList{db_.GData(0).trimmed(), db_.GData(1).trimmed(), db_.GData(2).trimmed(), db_.GData(3).trimmed()}
                                .join(QLatin1Char('\t'));
        allocations_[key].push_back({db_.GData(4).trimmed(), db_.GData(5).trimmed(), db_.GData(6).trimmed(), db_.GData(7).toDouble()});
    }
    db_.MClose();
    if (db_.OpenResult(QStringLiteral("SELECT YARN_CODE FROM MK_YARN_CODE ORDER BY YARN_CODE")))
        for (int i = 0; !db_.EOF() && i < 40; db_.MoveNext(), ++i) yarnCodes_ << db_.GData(0).trimmed();
    db_.MClose();
    return true;
}

bool Shipper::ship(const std::vector<Roll>& rolls, QString* error)
{
    // The rolls come ordered by order line, lot and day: batches of up to 45 rolls of one line and
    // lot made within a week.
    std::vector<const Roll*> stock;
    for (const Roll& r : rolls)
        if (inspected(r)) stock.push_back(&r);
    int nth = 0;
    for (std::size_t i = 0; i < stock.size();) {
        std::vector<const Roll*> batch{stock[i]};
        std::size_t j = i + 1;
        // the partner firm fetches each day's rolls, the others take a week's
        const QString limit = dayAfter(stock[i]->jobDate, stock[i]->com == QLatin1String("0002") ? 0 : 6);
        while (j < stock.size() && int(batch.size()) < kInvoiceRolls && lineKey(*stock[j]) == lineKey(*stock[i])
               && stock[j]->lotNo == stock[i]->lotNo && stock[j]->jobDate <= limit)
            batch.push_back(stock[j++]);
        i = j;
        if (!invoice(batch, nth++, error)) return false;
    }
    return true;
}

bool Shipper::invoice(std::vector<const Roll*> batch, int nth, QString* error)
{
    const Roll& first = *batch.front();
    const QString date = dayAfter(batch.back()->jobDate, 2 + int(first.hash % 6));
    if (date > today_) return true; // not shipped yet
    const bool exempt = first.com == QLatin1String("0003") || fnIsSampleStyle(first.styleNo);
    std::vector<Allocation>& choices = allocations_[lineKey(first)];
    Allocation* chosen = nullptr;
    for (Allocation& a : choices)
        if (!chosen || a.left > chosen->left) chosen = &a;
    Allocation none{QStringLiteral("1"), first.com, QStringLiteral("0001"), 0};
    if (!chosen) {
        if (!exempt) return true; // nothing allocated: the rolls stay in stock
        chosen = &none;
    }
    double kg = 0;
    for (const Roll* r : batch) kg += r->weight.toDouble();
    while (!exempt && !batch.empty() && kg > chosen->left + kTolerance - 0.005) {
        kg -= batch.back()->weight.toDouble();
        batch.pop_back();
    }
    if (batch.empty()) return true;

    const bool byHand = nth % 10 == 3;
    InvoiceInput in;
    in.header.chulhaDate = date;
    in.header.inputId = user_;
    in.header.gotName = first.com == QLatin1String("0002") ? QStringLiteral("QV") : QStringLiteral("인수자");
    in.header.rcpCnt = QStringLiteral("1");
    // every second invoice goes by a hired truck, its fee billed to the customer
    in.header.truckFee = nth % 2 == 0 ? QStringLiteral("150000") : QString();
    in.header.feeGubun = nth % 2 == 0 ? QStringLiteral("Y") : QStringLiteral("N");
    in.line = {first.com,   first.po,      first.styleNo,    first.ws,   first.name,   chosen->step,
               first.tg,    chosen->subCom, first.room.isEmpty() ? QStringLiteral("01") : first.room,
               chosen->outCom, first.lotNo.isEmpty() ? QStringLiteral("-") : first.lotNo,
               QString(), QString(), QString(), QString(), QString(), QString()};
    in.scanned = !byHand;
    in.user = user_;
    for (std::size_t k = 0; k < batch.size(); ++k)
        in.rolls.push_back({int(k) / kLineRolls, int(k) % kLineRolls + 1, byHand ? batch[k]->machCode : batch[k]->number,
                            batch[k]->weight, QString()});
    if (fnIsSampleStyle(first.styleNo) && !yarnCodes_.isEmpty()) {
        in.header.smpNo = QStringLiteral("N");
        for (unsigned y = 0; y < 1 + first.hash % 2; ++y)
            in.sampleYarn.push_back({first.po, yarnCodes_[int((first.hash >> (4 * y)) % unsigned(yarnCodes_.size()))],
                                     QString::number(kg * (0.6 - 0.2 * y), 'f', 2), QString::number(1 + int(kg / 25))});
        if (in.sampleYarn.size() == 2 && in.sampleYarn[0].yarnCode == in.sampleYarn[1].yarnCode) in.sampleYarn.pop_back();
    }
    // Truck lists name label rolls only.
    const bool fromTruck = !byHand && nth % 3 == 1
        && std::all_of(in.rolls.begin(), in.rolls.end(), [](const InvoiceRoll& r) { return r.rollNum.size() == 13; });
    if (fromTruck && !loadTruck(in, nth, error)) return false;
    const InvoiceOutcome out = fnSaveInvoice(db_, in, {.dateWindow = false});
    // The save gives the reservations back itself.
    if (!out.ok()) return (*error = QStringLiteral("invoice of %1 %2: %3").arg(date, first.number, out.text), false);
    chosen->left -= kg;
    if (byHand || first.hash % 33 != 5) return true;
    return giveBack(in, batch, dayAfter(date, 3), error);
}

// The invoice numbered as the barcode screen numbers it, its rolls listed on a truck of the
// shipment date, taken from the list and reserved under the invoice.
bool Shipper::loadTruck(InvoiceInput& in, int nth, QString* error)
{
    const QString date = in.header.chulhaDate, truck = QStringLiteral("T-%1").arg(nth % 7 + 1, 2, 10, QLatin1Char('0'));
    in.header.chulYymm = date.left(7);
    in.header.bookNo = fnInvoiceBook(false, in.line.styleNo, in.line.tgCode, in.line.iptCode);
    in.header.paperNo = fnTakeInvoiceNumber(db_, in.header.chulYymm, in.header.bookNo, error);
    if (in.header.paperNo.isEmpty()) return false;
    QStringList lines;
    for (const InvoiceRoll& r : in.rolls) lines << date + QStringLiteral(", ") + truck + QStringLiteral(", ") + r.rollNum;
    int stored = 0;
    QStringList problems;
    if (!fnImportTruckLists(db_, lines.join(QLatin1Char('\n')), &stored, &problems))
        return (*error = QStringLiteral("truck list %1 %2: %3").arg(date, truck, problems.join(QStringLiteral("; "))), false);
    const InvoiceKey key{in.header.chulYymm, in.header.bookNo, in.header.paperNo};
    for (const InvoiceRoll& r : in.rolls) {
        if (fnTruckMark(db_, date, truck, r.rollNum, true, user_) != TruckMark::Done
            || fnClaimRoll(db_, key, r.rollNum, user_, error) != Claim::Claimed)
            return (*error = QStringLiteral("truck roll %1: %2").arg(r.rollNum, error->isEmpty() ? db_.ErrorText() : *error), false);
    }
    return true;
}

// A few rolls of a scanned invoice come back: a return of the same order line.
bool Shipper::giveBack(const InvoiceInput& shipped, const std::vector<const Roll*>& batch, const QString& date, QString* error)
{
    if (date > today_) return true;
    InvoiceInput back = shipped;
    back.isReturn = true;
    back.header.chulYymm.clear(); // a return is numbered in its own month and book
    back.header.bookNo.clear();
    back.header.paperNo.clear();
    back.header.truckFee.clear();
    back.header.feeGubun = QStringLiteral("N");
    back.sampleYarn.clear();
    back.header.smpNo = QStringLiteral("Y");
    back.rolls.clear();
    const int count = std::min<int>(int(batch.size()), 1 + int(batch.front()->hash % 3));
    for (int k = 0; k < count; ++k)
        back.rolls.push_back({0, k + 1, batch[std::size_t(k)]->number, QLatin1Char('-') + batch[std::size_t(k)]->weight, QString()});
    back.header.chulhaDate = date;
    const InvoiceOutcome out = fnSaveInvoice(db_, back, {.dateWindow = false});
    if (!out.ok()) return (*error = QStringLiteral("return of %1: %2").arg(date, out.text), false);
    return true;
}

} // namespace

bool fnFabricRollFlow(db::DbSession& db, const QString& from, const QString& to, const QString& user, QString* error)
{
    std::vector<Roll> rolls;
    if (!readRolls(db, from, to, &rolls, error)) return false;
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    if (!inspect(db, rolls, today, user, error)) return false;
    // The orders demo names a ship-to on one allocation in three; the others go to the customer.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_WS_STYLE_SUB SET OUT_COM = COM_CODE WHERE OUT_COM IS NULL")))
        return (*error = db.ErrorText(), false);
    return fnWithClosedMonthsOpen(db, error, [&] {
        Shipper shipper(db, today, user);
        return shipper.loadAllocations(error) && shipper.ship(rolls, error);
    });
}

bool fnWithClosedMonthsOpen(db::DbSession& db, QString* error, const std::function<bool()>& write)
{
    // What the demo writes came before the settlement closed its months, which the demo data
    // closed already: those months are open ('R') while it writes them, and closed again after.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_MAGAM_JUNG SET GUBN = 'R' WHERE GUBN = 'Y'"))) return (*error = db.ErrorText(), false);
    const bool written = write();
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_MAGAM_JUNG SET GUBN = 'Y' WHERE GUBN = 'R'")) && written)
        return (*error = db.ErrorText(), false);
    return written;
}

bool fnFabricDemo(db::DbSession& db, QString* error)
{
    const QString from = QStringLiteral("0000/00/00"), to = QStringLiteral("9999/99/99"), user = QString::fromLatin1(kDemoSuperuser);
    if (!fnFabricRollFlow(db, from, to, user, error)
        // Sample use: lots of main work moved to a sample receipt of the same customer.
        || !fnSampleUseDemo(db, user, error)
        // Processing slips over what stayed in stock.
        || !fnSaleSlipDemo(db, user, error))
        return false;
    // The month-end counts and the subcontract receipts, through their writers.
    const QString first = db.OpenResult(QStringLiteral("SELECT MIN(JOB_DATE) FROM MK_DAYMAKE")) ? db.GData(0).trimmed() : QString();
    db.MClose();
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    return fnWithClosedMonthsOpen(db, error, [&] {
               return (first.isEmpty() || fnStockCountFlow(db, first, today, user, error)) && fnReceiptFlow(db, from, to, user, error);
           })
           // The checkers' weekly shifts, as the personnel office's file brings them.
           && fnDemoShifts(db, error)
           // The rolls sent back on the last day.
           && fnLastDayReturnsDemo(db, user, error);
}

} // namespace fabric
