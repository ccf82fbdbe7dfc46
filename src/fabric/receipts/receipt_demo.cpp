// The demo's subcontract fabric receipts, through the receipt writer: what each subcontract
// knitter holding an allocation knitted from the yarn shipped to it (the shipments' lots, their
// kilograms less a knitting loss) comes back in two or three deliveries, the first ten to twenty
// days after the yarn left and the next twelve days apart (those after today still at the knitter),
// one receipt per combination and day; and a few sample receipts of open sample requests, the first of a year
// typed "SP0001", the next numbered by the writer.
#include <QDate>
#include <cmath>
#include <map>

#include "data/dates.h"
#include "db/db_session.h"
#include "fabric/area.h"
#include "fabric/receipts/receipt_save.h"
#include "platform/clock.h"

namespace fabric {

namespace {

unsigned mixOf(const QString& s)
{
    unsigned h = 2166136261u;
    for (QChar c : s) h = (h ^ c.unicode()) * 16777619u;
    return h ^ (h >> 13);
}

struct Lot {
    QString lot;
    double kg = 0;
    QString lastOut;
    int part = 0, parts = 1; // which delivery of the lot's fabric, of how many
};

} // namespace

bool fnReceiptFlow(db::DbSession& db, const QString& from, const QString& to, const QString& user, QString* error)
{
    const QString today = data::fnDateText(platform::Clock::today());
    // Net yarn per combination, knitter and lot shipped in the period (re-receipts minus).
    if (!db.OpenResult(QStringLiteral("SELECT A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.SUB_COM, B.LOT_NO, SUM(B.YARN_KG), "
                                      "MAX(CASE WHEN B.YARN_KG > 0 THEN A.MOVE_DATE ELSE '' END) FROM MK_F2MOVE A "
                                      "JOIN MK_F2MOVE_SUB B ON B.PAPER_NO = A.PAPER_NO AND B.MOVE_DATE = A.MOVE_DATE "
                                      "WHERE A.MOVE_DATE >= ? AND A.MOVE_DATE <= ? AND A.SUB_COM <> '0001' AND ISNULL(A.SMP_NO, '') = '' "
                                      "AND A.NAME_NO IS NOT NULL AND B.LOT_NO <> '상계처리' AND EXISTS (SELECT 1 FROM MK_WS_STYLE_SUB S "
                                      "WHERE S.COM_CODE = A.COM_CODE AND S.PO_NO = A.PO_NO AND S.WS_SERL = A.WS_SERL "
                                      "AND S.NAME_NO = A.NAME_NO AND S.SUBCON_COM = A.SUB_COM) "
                                      "GROUP BY A.COM_CODE, A.PO_NO, A.WS_SERL, A.NAME_NO, A.SUB_COM, B.LOT_NO HAVING SUM(B.YARN_KG) > 0"),
                       {from.toStdString(), to.toStdString()}))
        return (*error = db.ErrorText(), false);
    // Receipts by order line, knitter and day.
    std::map<QString, std::vector<Lot>> receipts;
    for (; !db.EOF(); db.MoveNext()) {
        const QString line = QStringList{db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed(), db.GData(3).trimmed(),
                                         db.GData(4).trimmed()}
                                 .join(QLatin1Char('\t'));
        const QString lastOut = db.GData(7).trimmed();
        const QDate left = data::fnReadDate(lastOut);
        if (!left.isValid()) continue;
        const unsigned h = mixOf(line);
        const int parts = 2 + int(h % 2);
        for (int part = 0; part < parts; ++part) {
            const QString date = data::fnDateText(left.addDays(10 + int(h % 11) + 12 * part));
            if (date > today) break; // still at the knitter
            receipts[line + QLatin1Char('\t') + date].push_back({db.GData(5).trimmed(), db.GData(6).toDouble(), lastOut, part, parts});
        }
    }
    db.MClose();
    std::map<QString, int> perKnitterDay;
    for (const auto& [key, lots] : receipts) {
        const QStringList k = key.split(QLatin1Char('\t'));
        ReceiptInput in;
        in.key = {k[5], k[0], k[1], k[2], k[3], k[4], {}};
        const QString dayNo = QStringLiteral("SR") + QString(k[5]).remove(QLatin1Char('/')).mid(2);
        // A run of one month also delivers into the next, and that month's run delivers on the same
        // days: the day's numbers go on after those the knitter already has.
        auto first = perKnitterDay.find(k[4] + k[5]);
        if (first == perKnitterDay.end()) {
            if (!db.OpenResult(QStringLiteral("SELECT MAX(PROD_PAPER_NO) FROM MK_PROD_IPHA WHERE SUB_COM = ? AND IPHA_DATE = ? "
                                              "AND PROD_PAPER_NO LIKE ?"),
                               {k[4].toStdString(), k[5].toStdString(), (dayNo + QLatin1Char('%')).toStdString()}))
                return (*error = db.ErrorText(), false);
            const int stored = db.GData(0).trimmed().mid(dayNo.size()).toInt();
            db.MClose();
            first = perKnitterDay.emplace(k[4] + k[5], stored).first;
        }
        const int nth = ++first->second;
        in.key.paperNo = dayNo + QStringLiteral("%1").arg(nth, 2, 10, QLatin1Char('0'));
        const unsigned h = mixOf(key);
        in.subProdNo = QStringLiteral("K-%1").arg(h % 90000 + 10000);
        in.feeGubun = h % 3 == 0 ? QStringLiteral("Y") : QStringLiteral("N");
        in.truckFee = h % 3 == 0 ? QString::number(100000 + (h >> 4) % 5 * 50000) : QString();
        for (const Lot& l : lots) {
            // The knitting loss: 2 to 4 % of the yarn; the deliveries share the fabric, the last taking
            // what the others left.
            const double knitted = std::floor(l.kg * (0.96 + ((mixOf(l.lot) >> 3) % 21) / 1000.0) * 100.0) / 100.0;
            const double share = std::floor(knitted / l.parts * 100.0) / 100.0;
            const double kg = l.part == l.parts - 1 ? std::round((knitted - share * (l.parts - 1)) * 100.0) / 100.0 : share;
            if (kg <= 0) continue;
            in.lots.push_back({QStringLiteral("I"), l.lot, QString::number(std::max(1LL, std::llround(kg / 22.0))), QString::number(kg, 'f', 2)});
        }
        if (in.lots.empty()) continue;
        in.user = user;
        in.dateWindow = false;
        const ReceiptOutcome out = fnSaveFabricReceipt(db, in);
        if (!out.ok()) return (*error = QStringLiteral("receipt %1 of %2: %3").arg(in.key.paperNo, in.key.ipthaDate, out.text), false);
    }

    // A few sample receipts: open requests of customers with a sample style, knitted by a
    // subcontract knitter of theirs; in a full order, so both backends take and number the same.
    if (!db.OpenResult(QStringLiteral("SELECT TOP 6 M.SMP_NO, M.COM_CODE, M.RECEIPT_DATE, R.BODY_GUBUN, R.SERL, R.ORDER_KG, "
                                      "(SELECT MIN(J.PO_NO) FROM MK_JSTYLE J WHERE J.COM_CODE = M.COM_CODE AND J.STYLE_NO LIKE '샘플%'), "
                                      "(SELECT MIN(J.STYLE_NO) FROM MK_JSTYLE J WHERE J.COM_CODE = M.COM_CODE AND J.STYLE_NO LIKE '샘플%'), "
                                      "(SELECT MIN(S.SUBCON_COM) FROM MK_WS_STYLE_SUB S WHERE S.SUBCON_COM <> '0001') "
                                      "FROM SMP_MAIN M JOIN SMP_REQ R ON R.SMP_NO = M.SMP_NO WHERE M.SMP_STATUS IN ('01', '02') "
                                      "AND M.RECEIPT_DATE >= ? AND M.RECEIPT_DATE <= ? AND EXISTS (SELECT 1 FROM MK_JSTYLE J "
                                      "WHERE J.COM_CODE = M.COM_CODE AND J.STYLE_NO LIKE '샘플%') "
                                      "ORDER BY M.RECEIPT_DATE, M.SMP_NO, R.BODY_GUBUN, R.SERL"),
                       {from.toStdString(), to.toStdString()}))
        return (*error = db.ErrorText(), false);
    std::vector<ReceiptInput> samples;
    for (; !db.EOF(); db.MoveNext()) {
        if (db.GData(8).trimmed().isEmpty()) continue;
        const QDate received = data::fnReadDate(db.GData(2).trimmed());
        if (!received.isValid() || data::fnDateText(received.addDays(20)) > today) continue;
        ReceiptInput in;
        in.key = {data::fnDateText(received.addDays(20)), db.GData(1).trimmed(), db.GData(6).trimmed(), db.GData(4).trimmed(),
                  QStringLiteral("0"), db.GData(8).trimmed(), {}};
        in.styleNo = db.GData(7).trimmed();
        in.sampleBox = true;
        in.smpNo = db.GData(0).trimmed();
        in.bodyGubun = db.GData(3).trimmed();
        const double kg = std::max(1.0, std::floor(db.GData(5).toDouble() * 97.0) / 100.0);
        in.lots = {{QStringLiteral("I"), QStringLiteral("샘플"), QStringLiteral("1"), QString::number(kg, 'f', 2)}};
        in.user = user;
        in.dateWindow = false;
        samples.push_back(std::move(in));
    }
    db.MClose();
    for (ReceiptInput& in : samples) {
        QString why;
        // The first of a year is typed; the writer numbers the next.
        if (fnNextSampleInvoiceNo(db, in.key.ipthaDate, &why).isEmpty() && why.isEmpty()) in.key.paperNo = QStringLiteral("SP0001");
        const ReceiptOutcome out = fnSaveFabricReceipt(db, in);
        if (!out.ok()) return (*error = QStringLiteral("sample receipt of %1: %2").arg(in.smpNo, out.text), false);
    }
    return true;
}

} // namespace fabric
