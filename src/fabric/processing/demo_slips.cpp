// The demo's processing slips, through the writer: fabric still in stock (inspected, not shipped)
// leaves a few rolls at a time on a few slips a week, sold to a partner or, where some of the slip's rolls had defects,
// sold as B grade; after each month's count one line is written off on a stock adjustment
// ("재고조정", the note set by the modify/cancel save); one slip in five has a line's weight
// corrected and one in seven a line cancelled. No slip takes more of a key than the fabric stock
// holds of it, inspected, on the last day: the rolls alone do not tell what left, as a hand-typed
// invoice names machine codes and a roll without a label keeps no shipped flag.
#include <QDate>
#include <algorithm>
#include <cmath>
#include <map>

#include "data/order_date.h"
#include "db/db_session.h"
#include "fabric/area.h"
#include "fabric/processing/fabric_slip.h"
#include "fabric/stock/fabric_stock.h"
#include "platform/clock.h"

namespace fabric {

namespace {

struct StockGroup {
    SaleLineKey key;
    int rolls = 0;
    double kg = 0;
    QString lastJob;
    bool defects = false;
    unsigned hash = 0;
};

unsigned mix(const QString& s)
{
    unsigned h = 2166136261u;
    for (QChar c : s) h = (h ^ c.unicode()) * 16777619u;
    return h ^ (h >> 13);
}

QString plusDays(const QString& date, int days)
{
    return QDate::fromString(date, QStringLiteral("yyyy/MM/dd")).addDays(days).toString(QStringLiteral("yyyy/MM/dd"));
}

QString stockKey(const QString& com, const QString& po, const QString& ws, const QString& name, const QString& lot)
{
    return QStringList{com.trimmed(), po.trimmed(), QString::number(ws.toInt()), QString::number(name.toInt()), lot.trimmed()}.join(
        QLatin1Char('\t'));
}

// The inspected kilograms of each key in the fabric stock at the end of `day`: the stock less the
// rolls not inspected (those stay in the mill, and the settlement's corrections may still move
// them to another line).
bool readStockRule(db::DbSession& db, const QString& day, std::map<QString, double>* kg, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT F.COM_CODE, F.PO_NO, F.WS_SERL, F.NAME_NO, F.LOT_NO, F.STOCK_KG FROM (") + fnFabricStockSql()
                           + QStringLiteral(") F"),
                       fnFabricStockParams(day)))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext())
        (*kg)[stockKey(db.GData(0), db.GData(1), db.GData(2), db.GData(3), db.GData(4))] = db.GData(5).toDouble();
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, ISNULL(R.LOT_NO, ''), SUM(R.WEIGHT) "
                                      "FROM MK_DAYMAKE R INNER JOIN MK_DAY_ORDER O ON ")
                           + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("R.JOB_DATE"))
                           + QStringLiteral(" AND O.MACH_CODE = R.MACH_CODE AND O.ORD_SERL = R.ORD_SERL AND O.DAY_GUBUN = R.DAY_GUBUN "
                                            "WHERE R.JOB_DATE <= ? AND ISNULL(R.CHK_STATUS, 'N') <> 'Y' AND ISNULL(O.SMP_NO, '') = '' "
                                            "AND O.PO_NO IS NOT NULL GROUP BY O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, ISNULL(R.LOT_NO, '')"),
                       {db::Value(day.toStdString())}))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext())
        (*kg)[stockKey(db.GData(0), db.GData(1), db.GData(2), db.GData(3), db.GData(4))] -= db.GData(5).toDouble();
    db.MClose();
    return true;
}

// The inspected rolls no invoice row holds, by place, line and lot, each group no heavier than
// what the fabric stock of `today` still holds of its key after the groups before it.
bool readStock(db::DbSession& db, const QString& today, std::vector<StockGroup>* groups, QString* error)
{
    std::map<QString, double> left;
    if (!readStockRule(db, today, &left, error)) return false;
    if (!db.OpenResult(QStringLiteral(
            // a returned roll is in stock again from the day it came back
            "SELECT R.IPT_CODE, O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, R.LOT_NO, COUNT(*), SUM(R.WEIGHT), "
            "MAX(ISNULL(B.BACK_DATE, R.JOB_DATE)), SUM(CASE WHEN ISNULL(R.BAD_KG, 0) > 0 THEN 1 ELSE 0 END) "
            "FROM MK_DAYMAKE R INNER JOIN MK_DAY_ORDER O ON O.ORDER_DATE = R.JOB_DATE AND O.MACH_CODE = R.MACH_CODE "
            "AND O.ORD_SERL = R.ORD_SERL AND O.DAY_GUBUN = R.DAY_GUBUN "
            "INNER JOIN MK_JSTYLE J ON J.COM_CODE = O.COM_CODE AND J.PO_NO = O.PO_NO "
            "LEFT JOIN (SELECT S.ROLL_NUM, SUM(CASE WHEN RTRIM(S.BOOK_NO) = 'R1' THEN 0 ELSE 1 END) AS OUT_ROWS, "
            "SUM(CASE WHEN RTRIM(S.BOOK_NO) = 'R1' THEN 1 ELSE 0 END) AS BACK_ROWS, "
            "MAX(CASE WHEN RTRIM(S.BOOK_NO) = 'R1' THEN H.CHULHA_DATE END) AS BACK_DATE FROM MK_CHULHA_SUB S "
            "INNER JOIN MK_CHULHA_MAIN H ON H.CHUL_YYMM = S.CHUL_YYMM AND H.BOOK_NO = S.BOOK_NO AND H.PAPER_NO = S.PAPER_NO "
            "GROUP BY S.ROLL_NUM) B ON B.ROLL_NUM = R.ROLL_NUM "
            "WHERE ISNULL(R.CHULHA_STATUS, 'N') = 'N' AND R.CHK_STATUS = 'Y' AND ISNULL(R.LOT_NO, '') <> '' "
            "AND ISNULL(R.IPT_CODE, '') <> '' AND ISNULL(O.SMP_NO, '') = '' AND O.WS_SERL IS NOT NULL AND O.NAME_NO IS NOT NULL "
            // a roll without a label that left on an invoice row of its number keeps its flag
            "AND ISNULL(B.OUT_ROWS, 0) <= ISNULL(B.BACK_ROWS, 0) "
            "GROUP BY R.IPT_CODE, O.COM_CODE, O.PO_NO, O.WS_SERL, O.NAME_NO, R.LOT_NO ORDER BY 9, 1, 2, 3, 4, 5, 6")))
        return (*error = db.ErrorText(), false);
    for (; !db.EOF(); db.MoveNext()) {
        StockGroup g;
        g.key = {db.GData(0).trimmed(), QStringLiteral("0001"), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed(),
                 db.GData(4).trimmed(), db.GData(5).trimmed()};
        g.rolls = db.GData(6).toInt();
        g.kg = db.GData(7).toDouble();
        g.lastJob = db.GData(8).trimmed();
        g.defects = db.GData(9).toInt() > 0;
        g.hash = mix(g.key.comCode + g.key.poNo + g.key.lotNo + g.key.iptCode + g.key.nameNo);
        double& held = left[stockKey(g.key.comCode, g.key.poNo, g.key.wsSerl, g.key.nameNo, g.key.lotNo)];
        // in whole hundredths, so that the slip's rounded kilograms never pass what is held
        const double kg = std::floor(std::min(g.kg, held) * 100 + 1e-6) / 100;
        if (g.rolls <= 0 || kg < 0.01) continue;
        if (kg < g.kg) g.rolls = std::max(1, int(g.rolls * kg / g.kg));
        g.kg = kg;
        held -= kg;
        groups->push_back(g);
    }
    db.MClose();
    return true;
}

QString first(db::DbSession& db, const QString& sql)
{
    if (!db.OpenResult(sql)) return {};
    const QString v = db.EOF() ? QString() : db.GData(0).trimmed();
    db.MClose();
    return v;
}

// What of a group one slip takes: some of its rolls and their kilograms.
struct Take {
    const StockGroup* group = nullptr;
    int rolls = 0;
    double kg = 0;
};

SaleLine lineOf(const Take& t, int row)
{
    SaleLine l;
    l.row = row;
    l.key = t.group->key;
    l.now = {QString::number(t.rolls), QString::number(t.kg, 'f', 2), t.group->defects};
    return l;
}

// The slip's lines as stored, for a correction.
std::vector<SaleLine> storedLines(db::DbSession& db, const QString& date, const QString& paperNo)
{
    std::vector<SaleLine> out;
    if (!db.OpenResult(QStringLiteral("SELECT IPT_CODE, SUB_COM, COM_CODE, PO_NO, WS_SERL, NAME_NO, LOT_NO, ROLL_CNT, TOT_KG, BAD_CHECK "
                                      "FROM MK_FAB_SALE_DET WHERE SALE_DATE = ? AND PAPER_NO = ? ORDER BY LOT_NO"),
                       {db::Value(date.toStdString()), db::Value(paperNo.toStdString())}))
        return out;
    for (int r = 1; !db.EOF(); db.MoveNext(), ++r) {
        SaleLine l;
        l.row = r;
        l.key = {db.GData(0), db.GData(1), db.GData(2), db.GData(3), db.GData(4), db.GData(5), db.GData(6)};
        l.now = {db.GData(7), db.GData(8), db.GData(9).trimmed() == QLatin1String("1")};
        l.read = l.now;
        out.push_back(l);
    }
    db.MClose();
    return out;
}

} // namespace

bool fnSaleSlipDemo(db::DbSession& db, const QString& user, QString* error)
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    std::vector<StockGroup> groups;
    if (!readStock(db, today, &groups, error)) return false;
    const QString partner = first(db, QStringLiteral("SELECT MIN(CODE) FROM TSL15 WHERE TRANS_GUBUN = 'Y' AND CODE > '0003'"));
    const QString instructor = first(db, QStringLiteral("SELECT MIN(EMP_CODE) FROM TCFUSER WHERE USE_OX = '0'"));
    if (groups.empty() || partner.isEmpty()) return true;

    // A few groups a week begin to leave a week after their last roll was made (or came back): the
    // partner fetches one to three of a group's rolls at a time, every two or three weeks, until
    // the group is gone or today is reached (what is left stays in stock); three lines a slip at
    // most. One month-end write-off, of rolls without defects (those are sold as B grade).
    std::map<QString, std::vector<Take>> byDay;
    std::map<QString, const StockGroup*> monthEnd;
    std::map<QString, int> perWeek;
    for (const StockGroup& g : groups) {
        const QDate made = QDate::fromString(g.lastJob, QStringLiteral("yyyy/MM/dd"));
        if (!made.isValid()) continue;
        const QDate end(made.year(), made.month(), made.daysInMonth());
        const QString endText = end.toString(QStringLiteral("yyyy/MM/dd"));
        if (endText <= today && g.hash % 5 == 1 && !g.defects && !monthEnd.count(endText)) {
            monthEnd[endText] = &g;
            continue;
        }
        QString date = plusDays(g.lastJob, 7 + int(g.hash % 5));
        const QString week = QString::number(made.year()) + QString::number(made.weekNumber());
        if (date > today || perWeek[week] >= 3 * 3 || byDay[date].size() >= 3) continue;
        ++perWeek[week];
        int rolls = g.rolls;
        double kg = g.kg;
        for (unsigned k = 0; rolls > 0 && date <= today && byDay[date].size() < 3; ++k) {
            const int n = std::min(rolls, 1 + int((g.hash >> (2 * k)) % 3));
            // in whole hundredths, the last fetch what is left, so that the parts never pass the group
            const double part = n == rolls ? std::round(kg * 100) / 100 : std::floor(kg * n / rolls * 100 + 1e-6) / 100;
            if (part < 0.01) break;
            byDay[date].push_back({&g, n, part});
            rolls -= n;
            kg -= part;
            date = plusDays(date, 14 + int((g.hash >> (3 * k + 1)) % 8));
        }
    }

    // Closed months were open when these slips were written.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_MAGAM_JUNG SET GUBN = 'R' WHERE GUBN = 'Y'"))) return (*error = db.ErrorText(), false);
    const auto fail = [&](const QString& what) {
        *error = what;
        db.ExecuteSql(QStringLiteral("UPDATE MK_MAGAM_JUNG SET GUBN = 'Y' WHERE GUBN = 'R'"));
        return false;
    };
    int slips = 0;
    for (const auto& [date, day] : byDay) {
        SaleSlip s;
        s.date = date;
        s.saleCom = partner;
        s.saleMan = instructor;
        s.saleCode = std::any_of(day.begin(), day.end(), [](const Take& t) { return t.group->defects; }) ? QStringLiteral("03")
                                                                                                          : QStringLiteral("01");
        double kg = 0;
        int row = 0;
        for (const Take& t : day) {
            s.lines.push_back(lineOf(t, ++row));
            kg += t.kg;
        }
        s.saleAmt = QString::number(qint64(kg * (s.saleCode == QLatin1String("03") ? 30000 : 55000)));
        const SlipSaveResult r = fnSaveSaleSlip(db, s, user);
        if (!r.ok) return fail(QStringLiteral("processing slip of %1: %2").arg(date, r.message));
        ++slips;
        if (slips % 5 != 0 && slips % 7 != 0) continue;
        // Corrections: a weight weighed again, or a line taken back.
        SaleSlip c;
        c.screen = SlipScreen::Correction;
        c.date = date;
        c.paperNo = r.paperNo;
        c.saleCom = partner;
        c.saleMan = instructor;
        c.saleAmt = s.saleAmt;
        c.headerRead = SaleHeaderRead{instructor, s.saleAmt, {}};
        std::vector<SaleLine> lines = storedLines(db, date, r.paperNo);
        if (lines.empty()) return fail(QStringLiteral("processing slip %1 not found").arg(r.paperNo));
        SaleLine l = slips % 5 == 0 ? lines.front() : lines.back();
        if (slips % 5 == 0) {
            l.now.kg = QString::number(qMax(0.5, l.now.kg.toDouble() - 0.5), 'f', 2);
        } else {
            l.cancel = true;
        }
        c.lines = {l};
        const SlipSaveResult cr = fnSaveSaleSlip(db, c, user);
        if (!cr.ok) return fail(QStringLiteral("correction of %1: %2").arg(r.paperNo, cr.message));
    }
    for (const auto& [date, g] : monthEnd) {
        SaleSlip s;
        s.date = date;
        s.saleCom = QStringLiteral("0001");
        s.saleCode = QStringLiteral("01");
        s.saleAmt = QStringLiteral("0");
        s.lines = {lineOf(Take{g, 1, g->kg / g->rolls}, 1)};
        const SlipSaveResult r = fnSaveSaleSlip(db, s, user);
        if (!r.ok) return fail(QStringLiteral("stock adjustment of %1: %2").arg(date, r.message));
        SaleSlip note;
        note.screen = SlipScreen::Correction;
        note.date = date;
        note.paperNo = r.paperNo;
        note.saleAmt = QStringLiteral("0");
        note.note = fnStockAdjustmentNote();
        note.headerRead = SaleHeaderRead{};
        const SlipSaveResult nr = fnSaveSaleSlip(db, note, user);
        if (!nr.ok) return fail(QStringLiteral("stock adjustment note of %1: %2").arg(r.paperNo, nr.message));
    }
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_MAGAM_JUNG SET GUBN = 'Y' WHERE GUBN = 'R'"))) return (*error = db.ErrorText(), false);
    return true;
}

} // namespace fabric
