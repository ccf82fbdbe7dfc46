#include "preorders/preorder_writer.h"

#include <QDateTime>

#include "data/dates.h"
#include "db/db_session.h"
#include "preorders/preorders.h"
#include "preorders/receipt_no.h"

namespace preorders {

namespace {

db::Value text(const QString& s) { return s.isEmpty() ? db::Value() : db::Value(s.toStdString()); }
// a decimal column's value as its digits, so both backends store it exactly
db::Value number(double d, int decimals) { return db::Value(QString::number(d, 'f', decimals).toStdString()); }

// What a record may not hold; "" when it may be written.
QString fnRefusal(const PreOrderRecord& r)
{
    if (!data::fnIsStrictDate(r.counselDate)) return QStringLiteral("consultation date ") + r.counselDate + QStringLiteral(" is no calendar day");
    if (r.status != QLatin1String("1") && r.status != QLatin1String(kOpenStatus) && r.status != QLatin1String("3"))
        return QStringLiteral("status ") + r.status + QStringLiteral(" is none of 1, 2, 3");
    const bool open = r.status == QLatin1String(kOpenStatus);
    if (open != r.decisionDate.isEmpty()) return QStringLiteral("a decision takes its date, a pre-order still open none");
    if (!open && !data::fnIsStrictDate(r.decisionDate)) return QStringLiteral("decision date ") + r.decisionDate + QStringLiteral(" is no calendar day");
    // the declared sizes of the text columns
    const struct {
        const QString& value;
        int size;
        const char* column;
    } sizes[] = {{r.customer, 4, "COM_CODE"},   {r.factory, 12, "FT_CODE"},    {r.talkMan, 8, "TALK_MAN"},     {r.chargeMan, 30, "CHARGE_MAN"},
                 {r.buyer, 5, "BUY_CODE"},      {r.division, 3, "DIV_CODE"},   {r.group, 5, "TG_CODE"},        {r.structure, 2, "TF_CODE"},
                 {r.subclass, 3, "TFS_CODE"},   {r.yarnKind, 50, "YARN_GUBUN"}, {r.expectDate, 21, "EXPECT_DATE"}, {r.deliveryDate, 21, "DELI_DATE"},
                 {r.manager, 8, "BUSINESS_MANAGER"}, {r.poNo, 10, "PO_NO"}, {r.cancelNote, 255, "CANCEL_NOTE"}};
    for (const auto& s : sizes)
        if (s.value.size() > s.size) return QLatin1String(s.column) + QStringLiteral(" longer than ") + QString::number(s.size);
    return {};
}

} // namespace

bool fnWritePreOrders(db::DbSession& db, std::vector<PreOrderRecord>& records, const QString& user, QString* error)
{
    for (const PreOrderRecord& r : records)
        if (const QString why = fnRefusal(r); !why.isEmpty()) return (*error = why, false);
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    db.BeginTrans();
    for (PreOrderRecord& r : records) {
        // numbered inside the transaction, so the number stays free until the record is written
        r.receiptNo = fnNextReceiptNo(db, data::fnReadDate(r.counselDate), error);
        const bool open = r.status == QLatin1String(kOpenStatus);
        const QString mmdd = open ? QString() : r.decisionDate.mid(5, 5);
        if (r.receiptNo.isEmpty()
            || !db.ExecuteSql(
                QStringLiteral("INSERT INTO MK_PRE_ORDER (RECEIPT_NO, COM_CODE, PO_NO, FT_CODE, DECISION_MMDD, COUNSEL_DATE, TALK_MAN, "
                               "CHARGE_MAN, BUY_CODE, DIV_CODE, TG_CODE, TF_CODE, TFS_CODE, YARN_GUBUN, ORDER_QTY, UNIT_PRICE1, "
                               "EXPECT_DATE, DELI_DATE, CHIM_CNT1, WIDTH, WIDTH_ETC, YD_WEIGHT, BUSINESS_MANAGER, STATUS, "
                               "DECISION_DATE, CANCEL_NOTE, INS_SCODE, INS_DATE) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {text(r.receiptNo), text(r.customer), text(r.poNo), text(r.factory), text(mmdd), text(r.counselDate), text(r.talkMan),
                 text(r.chargeMan), text(r.buyer), text(r.division), text(r.group), text(r.structure), text(r.subclass), text(r.yarnKind),
                 number(r.quantity, 0), number(r.price, 2), text(r.expectDate), text(r.deliveryDate),
                 r.needles > 0 ? number(r.needles, 0) : db::Value(), number(r.width, 1), number(r.widthEtc, 1), number(r.ydWeight, 1),
                 text(r.manager), text(r.status), text(open ? QString() : r.decisionDate), text(r.cancelNote), text(user), text(now)})) {
            if (error->isEmpty()) *error = db.ErrorText();
            db.RollbackTrans();
            for (PreOrderRecord& done : records) done.receiptNo.clear();
            return false;
        }
    }
    if (!db.CommitTrans()) {
        *error = db.ErrorText();
        for (PreOrderRecord& done : records) done.receiptNo.clear();
        return false;
    }
    return true;
}

} // namespace preorders
