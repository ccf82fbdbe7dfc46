// The pre-order family of knt-admin bench-volume (preorder_writer.h).
#include <QStringList>
#include <map>

#include "data/dates.h"
#include "db/db_session.h"
#include "preorders/preorder_writer.h"
#include "preorders/preorders.h"

namespace preorders {

namespace {

// The first column of every row, or the columns joined by tabs.
QStringList fnRows(db::DbSession& db, const QString& sql)
{
    // A statement that fails to open and one that finds no rows give the same empty list, so a
    // caller can only test for emptiness. MClose runs in both cases.
    QStringList out;
    if (db.OpenResult(sql))
        for (; !db.EOF(); db.MoveNext()) {
            QStringList f;
            for (int i = 0; i < db.FieldCount(); ++i) f << db.GData(i).trimmed();
            out << f.join(QLatin1Char('\t'));
        }
    db.MClose();
    return out;
}

const char* const kYarnKinds[] = {"면", "멜란지", "선염", "T/C", "폴리"};
const char* const kCustomerStaff[] = {"김과장", "이대리", "Ms. Lan", "Mr. Tuan", "박차장", "Ms. Hoa"};
const char* const kCancelReasons[] = {"단가 불일치", "납기 불가", "바이어 오더 취소", "타사 발주"};

} // namespace

// Fills every day but Sundays with perDay records and hands them over one day at a time, stopping
// at the first day that fails. The varying values are computed from seq, a counter running on
// across the days, so the same masters and arguments give the same records. error must point to a
// string, since the failure paths write through it.
bool fnPreOrderVolume(db::DbSession& db, const QDate& first, const QDate& last, int perDay, QString* error)
{
    // Ordered, so both backends make the same pre-orders.
    const QStringList customers = fnRows(db, QStringLiteral("SELECT CODE FROM TSL15 WHERE SELL_COM = 'Y' AND TRANS_GUBUN = 'Y' ORDER BY CODE"));
    const QStringList teams = fnRows(db, QStringLiteral("SELECT BUY_CODE, DIV_CODE FROM MK_DIVISION ORDER BY BUY_CODE, DIV_CODE"));
    const QStringList fabrics = fnRows(db, QStringLiteral("SELECT TG_CODE, TF_CODE, TFS_CODE FROM MK_TEXTILE_FORMATION ORDER BY TG_CODE, TF_CODE, TFS_CODE"));
    QStringList staff;
    for (const QString& code : fnRows(db, QStringLiteral("SELECT EMP_CODE FROM TCFUSER ORDER BY EMP_CODE")))
        if (code.size() <= 8) staff << code; // the consultant's column
    std::map<QString, QStringList> styles;
    for (const QString& row : fnRows(db, QStringLiteral("SELECT COM_CODE, PO_NO FROM MK_JSTYLE ORDER BY COM_CODE, PO_NO"))) {
        const QStringList f = row.split(QLatin1Char('\t'));
        styles[f.value(0)] << f.value(1);
    }
    // These three lists are divisors of the % below, so an empty one must stop here. Teams may be
    // missing: the records then get no buyer or division.
    if (customers.isEmpty() || fabrics.isEmpty() || staff.isEmpty()) {
        *error = QStringLiteral("the masters hold no selling customers, fabric classes or staff");
        return false;
    }
    int seq = 0;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (day.dayOfWeek() == Qt::Sunday) continue;
        std::vector<PreOrderRecord> records;
        // last plays the part of today: age is how many days a record has had to be decided.
        const int age = int(day.daysTo(last));
        for (int i = 0; i < perDay; ++i, ++seq) {
            PreOrderRecord r;
            r.customer = customers[(seq * 11) % customers.size()];
            r.factory = QString::number(10 * (1 + seq % 4));
            r.counselDate = data::fnDateText(day);
            r.savedOn = day; // entered on the day of the consultation
            r.talkMan = staff[seq % staff.size()];
            r.chargeMan = QString::fromUtf8(kCustomerStaff[seq % 6]);
            if (!teams.isEmpty()) {
                const QStringList t = teams[seq % teams.size()].split(QLatin1Char('\t'));
                r.buyer = t.value(0);
                r.division = t.value(1);
            }
            const QStringList f = fabrics[(seq * 5 + i) % fabrics.size()].split(QLatin1Char('\t'));
            r.group = f.value(0), r.structure = f.value(1), r.subclass = f.value(2);
            r.yarnKind = QString::fromUtf8(kYarnKinds[seq % 5]);
            // Gives 500 to 6400 in steps of 100: seq 1 has 137 % 60 = 17, so 1700 + 500 = 2200.
            r.quantity = 500 + (seq * 137) % 60 * 100;
            r.price = 3.2 + (seq % 17) * 0.15;
            r.expectDate = QStringLiteral("%1월 중순").arg(day.addMonths(1).month());
            r.deliveryDate = day.addDays(45).toString(QStringLiteral("MM/dd"));
            r.needles = seq % 23 == 0 ? 0 : (seq % 3 == 0 ? 2640 : seq % 3 == 1 ? 2280 : 1980);
            // The comma expressions run left to right, so widthEtc sees the new width.
            r.width = 58 + seq % 15, r.widthEtc = r.width + 2, r.ydWeight = 180 + (seq % 16) * 20;
            r.manager = staff[(seq + 3) % staff.size()];
            // decided after 10 to 40 days; the open ones are the recent ones and a few old ones
            const int after = 10 + seq % 31;
            // With age 20, seq 15 (after 25) is still open, seq 5 (after 15) becomes main work and
            // seq 36 (after 15, 36 % 5 = 1) is cancelled. A decided record has after <= age, so no
            // decision date falls past last.
            const bool open = after > age || seq % 7 == 0;
            const bool cancelled = !open && seq % 5 == 1;
            r.status = open ? QString::fromLatin1(kOpenStatus) : cancelled ? QStringLiteral("3") : QStringLiteral("1");
            if (!open) r.decisionDate = data::fnDateText(day.addDays(after));
            if (cancelled) r.cancelNote = QString::fromUtf8(kCancelReasons[seq % 4]);
            if (!open && !cancelled) {
                // For a customer without styles operator[] adds an empty list, and poNo is left
                // unset.
                const QStringList& own = styles[r.customer];
                if (!own.isEmpty()) r.poNo = own[seq % own.size()];
            }
            records.push_back(std::move(r));
        }
        if (!fnWritePreOrders(db, records, QStringLiteral("BENCH"), error)) {
            *error = data::fnDateText(day) + QStringLiteral(": ") + *error;
            return false;
        }
    }
    return true;
}

} // namespace preorders
