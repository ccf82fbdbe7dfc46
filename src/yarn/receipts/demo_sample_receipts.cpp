// The yarn the demo's recent samples received, saved by the receipt writer as the receipt screen's
// sample mode saves it: one receipt per sample receipt, under the customer's sample style and
// booked to the sample, one lot of each yarn of every fabric whose yarn is to be received rather
// than taken from stock (a box or two into one block),
// a few days after the sample came in. Only samples of the last two months, and of them only those
// whose month is still open for the customer, get receipts.
#include <algorithm>

#include <QDate>

#include "db/db_session.h"
#include "platform/clock.h"
#include "yarn/box_numbers.h"
#include "yarn/receipts/receipt_entry.h"
#include "yarn/receipts/receipt_save.h"
#include "yarn/yarn.h"

namespace {

struct SampleYarn {
    QString smpNo, comCode, poNo, receiptDate, bodyGubun, serl, yarnCode;
};

bool failed(db::DbSession& db, QString* error)
{
    *error = QStringLiteral("sample yarn receipts: ") + db.ErrorText();
    return false;
}

} // namespace

bool fnDemoSampleReceipts(db::DbSession& db, QString* error, int* receipts)
{
    *receipts = 0;
    const QDate today = platform::Clock::today();
    const QString since = today.addMonths(-1).toString(QStringLiteral("yyyy/MM/'01'"));
    if (!db.OpenResult(QStringLiteral("SELECT Y.SMP_NO, M.COM_CODE, S.PO_NO, M.RECEIPT_DATE, Y.BODY_GUBUN, Y.SERL, Y.YARN_CODE "
                                      "FROM SMP_YARN Y JOIN SMP_MAIN M ON M.SMP_NO = Y.SMP_NO JOIN SMP_REQ R ON R.SMP_NO = Y.SMP_NO "
                                      "AND R.BODY_GUBUN = Y.BODY_GUBUN AND R.SERL = Y.SERL AND R.YARN_INCOME = '0' "
                                      "JOIN (SELECT COM_CODE, MIN(PO_NO) AS PO_NO FROM MK_JSTYLE WHERE STYLE_NO = ? "
                                      "GROUP BY COM_CODE) S ON S.COM_CODE = M.COM_CODE "
                                      "WHERE M.RECEIPT_DATE >= ? ORDER BY M.RECEIPT_DATE, Y.SMP_NO, Y.BODY_GUBUN, Y.SERL, Y.YARN_CODE"),
                       {db::Value(QStringLiteral("샘플").toStdString()), db::Value(since.toStdString())}))
        return failed(db, error);
    std::vector<SampleYarn> yarns;
    for (; !db.EOF(); db.MoveNext()) {
        auto f = [&](int i) { return db.GData(i).trimmed(); };
        yarns.push_back({f(0), f(1), f(2), f(3), f(4), f(5), f(6)});
    }
    db.MClose();
    QStringList places, mills;
    if (!db.OpenResult(QStringLiteral("SELECT CG_CODE, BL_CODE FROM MK_BLOCK WHERE CG_CODE IN ('01', '02') "
                                      "ORDER BY CG_CODE, BL_CODE"))) return failed(db, error);
    for (; !db.EOF(); db.MoveNext()) places << db.GData(0).trimmed() + QLatin1Char('|') + db.GData(1).trimmed();
    db.MClose();
    if (!db.OpenResult(QStringLiteral("SELECT CODE FROM TSL15 WHERE IPGO_COM = 'Y' ORDER BY CODE"))) return failed(db, error);
    for (; !db.EOF(); db.MoveNext()) mills << db.GData(0).trimmed();
    db.MClose();
    if (places.isEmpty() || mills.isEmpty()) return true;
    // a sample's receipt is of the sample work kind, the second of the receipt's list
    const QString sampleWork = yarn::fnReceiptWorkKinds(db).value(1);

    const char* const brands[] = {"HYOSUNG", "TAEKWANG", "FORMOSA", "HUVIS"};
    QString smpNo, iphaNo, iphaDate;
    bool open = false;
    int n = 0;
    for (const SampleYarn& y : yarns) {
        ++n;
        if (y.smpNo != smpNo) {
            smpNo = y.smpNo;
            const QDate came = QDate::fromString(y.receiptDate.left(10), QStringLiteral("yyyy/MM/dd"));
            iphaDate = std::min(came.addDays(2 + n % 5), today).toString(QStringLiteral("yyyy/MM/dd"));
            // A month already closed for the customer takes no receipt, as on the screen.
            open = came.isValid() && yarn::fnMonthClosedRefusal(db, iphaDate, y.comCode).isEmpty();
            if (!open) continue;
            const yarn::Numbered serial = yarn::fnNewIphaSerial(db, iphaDate);
            if (!serial.ok()) {
                *error = serial.error;
                return false;
            }
            iphaNo = serial.value + QStringLiteral("00");
            ++*receipts;
        }
        if (!open) continue;
        const QString mill = mills[n % mills.size()];
        yarn::ReceiptInput in;
        in.header = {.iphaNo = iphaNo, .iphaDate = iphaDate, .poNo = y.poNo, .comCode = y.comCode, .smpNo = y.smpNo,
                     .ipgoCom = mill, .passCom = mill, .orderGubun = sampleWork};
        in.yarn = {.yarnCode = y.yarnCode, .wsSerl = y.serl, .colorName = {}, .bodyGubun = y.bodyGubun,
                   .brand = QString::fromLatin1(brands[n % 4]), .lotNo = QStringLiteral("SL%1-%2").arg(iphaNo.left(8)).arg(n % 7 + 1)};
        // A sample knits a few kilograms: one box a yarn, now and then two.
        const QStringList place = places[(n * 7) % places.size()].split(QLatin1Char('|'));
        in.rows.push_back({place[0], place[1], n % 4 == 0 ? QStringLiteral("2") : QStringLiteral("1"),
                           QStringLiteral("%1").arg(20 + (n % 9) * 0.5, 0, 'f', 2)});
        in.user = QStringLiteral("ADMIN");
        const yarn::ReceiptOutcome saved = yarn::fnIphaSave(db, in);
        if (!saved.ok()) {
            *error = QStringLiteral("sample yarn receipt %1: %2").arg(iphaNo, saved.text);
            return false;
        }
    }
    return true;
}

// The demo's last day at the yarn store: the mill's own company's yarn comes in again, a box of
// the yarn of its latest receipt from the same spinner under a lot of the day, into the block the
// earlier box went to, saved as the receipt screen saves a main-work receipt.
bool fnDemoLastDayReceipts(db::DbSession& db, QString* error)
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    const QString com = QStringLiteral("0001");
    if (!db.OpenResult(QStringLiteral("SELECT M.PO_NO, Y.YARN_CODE, Y.WS_SERL, ISNULL(Y.BODY_GUBUN, ''), ISNULL(Y.BRAND, ''), Y.CG_CODE, "
                                      "Y.BL_CODE, Y.IPGO_COM, Y.PASS_COM, Y.ORDER_GUBUN, Y.YARN_KG, Y.BOX_SUM "
                                      "FROM MK_YARN_IPHA_MAIN M JOIN MK_YARN_IPHA Y ON Y.IPHA_NO = M.IPHA_NO AND Y.IPHA_DATE = M.IPHA_DATE "
                                      "WHERE M.COM_CODE = ? AND M.IPHA_DATE < ? AND ISNULL(M.SMP_NO, '') = '' AND Y.BOX_SUM > 0 "
                                      "ORDER BY M.IPHA_DATE DESC, M.IPHA_NO DESC"),
                       {com.toStdString(), today.toStdString()})) {
        *error = db.ErrorText();
        return false;
    }
    if (db.EOF()) {
        db.MClose();
        return true;
    }
    auto f = [&](int i) { return db.GData(i).trimmed(); };
    yarn::ReceiptInput in;
    in.header = {.poNo = f(0), .comCode = com, .ipgoCom = f(7), .passCom = f(8), .orderGubun = f(9)};
    in.yarn = {.yarnCode = f(1), .wsSerl = f(2), .colorName = {}, .bodyGubun = f(3), .brand = f(4), .lotNo = {}};
    const double boxKg = f(10).toDouble() / std::max(1.0, f(11).toDouble());
    in.rows.push_back({f(5), f(6), QStringLiteral("1"), QString::number(boxKg, 'f', 2)});
    db.MClose();
    // A month already closed for the customer takes no receipt, as on the screen.
    if (!yarn::fnMonthClosedRefusal(db, today, com).isEmpty()) return true;
    const yarn::Numbered serial = yarn::fnNewIphaSerial(db, today);
    if (!serial.ok()) {
        *error = serial.error;
        return false;
    }
    in.header.iphaNo = serial.value + QStringLiteral("00");
    in.header.iphaDate = today;
    in.yarn.lotNo = QStringLiteral("LT%1-1").arg(QString(today).remove(QLatin1Char('/')).mid(2));
    in.user = QStringLiteral("ADMIN");
    const yarn::ReceiptOutcome saved = yarn::fnIphaSave(db, in);
    if (!saved.ok()) {
        *error = QStringLiteral("yarn receipt of %1 on %2: %3").arg(com, today, saved.text);
        return false;
    }
    return true;
}
