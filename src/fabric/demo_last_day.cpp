// The demo's last day at the shipping desk: the mill's own company and its largest customer with a
// sales organisation each send back a roll of their latest scanned invoice, found faulty when
// cut. The return is typed as the barcode screen types one: the invoice's own order line and lot,
// the roll scanned with its weight negated, numbered in the return's month and book.
#include "data/demo_last_day.h"
#include "db/db_session.h"
#include "fabric/area.h"
#include "fabric/invoices/invoice_save.h"
#include "platform/clock.h"

namespace fabric {

namespace {

// The latest roll still out of `com`'s scanned invoices of its main work before `today`, as its
// invoice line and roll; false with `found` cleared when it has none.
bool lastShippedRoll(db::DbSession& db, const QString& com, const QString& today, InvoiceInput* in, bool* found, QString* error)
{
    *found = false;
    if (!db.OpenResult(QStringLiteral("SELECT L.CHULHA_DATE, L.PO_NO, ISNULL(J.STYLE_NO, ''), L.WS_SERL, L.NAME_NO, L.STEP, "
                                      "ISNULL(L.TG_CODE, ''), ISNULL(L.SUB_COM, ''), ISNULL(L.IPT_CODE, ''), ISNULL(L.CHULHA_COM, ''), "
                                      "ISNULL(L.LOT_NO, ''), S.ROLL_NUM, S.CHULHA_KG, M.INPUT_ID, ISNULL(M.GOT_NAME, '') "
                                      "FROM MK_CHULHA_LOT L JOIN MK_CHULHA_MAIN M ON M.CHUL_YYMM = L.CHUL_YYMM AND M.BOOK_NO = L.BOOK_NO "
                                      "AND M.PAPER_NO = L.PAPER_NO JOIN MK_CHULHA_SUB S ON S.CHUL_YYMM = L.CHUL_YYMM "
                                      "AND S.BOOK_NO = L.BOOK_NO AND S.PAPER_NO = L.PAPER_NO AND S.LINE_NUM = L.LINE_NUM "
                                      "JOIN MK_DAYMAKE D ON D.ROLL_NUM = S.ROLL_NUM LEFT JOIN MK_JSTYLE J ON J.COM_CODE = L.COM_CODE "
                                      "AND J.PO_NO = L.PO_NO WHERE L.COM_CODE = ? AND L.CHULHA_DATE < ? AND ISNULL(L.SMP_NO, '') = '' "
                                      "AND S.CHULHA_KG > 0 AND D.CHULHA_STATUS = 'Y' "
                                      "ORDER BY L.CHULHA_DATE DESC, L.PAPER_NO DESC, S.LINE_NUM, S.Y_NO"),
                       {com.toStdString(), today.toStdString()}))
        return (*error = db.ErrorText(), false);
    if (!db.EOF()) {
        *found = true;
        in->line = {com,
                    db.GData(1).trimmed(),
                    db.GData(2).trimmed(),
                    db.GData(3).trimmed(),
                    db.GData(4).trimmed(),
                    db.GData(5).trimmed(),
                    db.GData(6).trimmed(),
                    db.GData(7).trimmed(),
                    db.GData(8).trimmed(),
                    db.GData(9).trimmed(),
                    db.GData(10).trimmed(),
                    QString(), QString(), QString(), QString(), QString(), QString()};
        in->rolls = {{0, 1, db.GData(11).trimmed(), QLatin1Char('-') + QString::number(db.GData(12).toDouble(), 'f', 2), QString()}};
        in->header.inputId = db.GData(13).trimmed();
        in->header.gotName = db.GData(14).trimmed();
    }
    db.MClose();
    return true;
}

} // namespace

bool fnLastDayReturnsDemo(db::DbSession& db, const QString& user, QString* error)
{
    const QString today = platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd"));
    for (const QString& com : data::fnLastDayDemoCustomers()) {
        InvoiceInput back;
        bool found = false;
        if (!lastShippedRoll(db, com, today, &back, &found, error)) return false;
        if (!found) continue;
        back.isReturn = true;
        back.scanned = true;
        back.user = user;
        back.header.chulhaDate = today;
        back.header.rcpCnt = QStringLiteral("1");
        back.header.smpNo = QStringLiteral("Y");
        if (back.header.inputId.isEmpty()) back.header.inputId = user;
        if (back.header.gotName.isEmpty()) back.header.gotName = QStringLiteral("인수자");
        const InvoiceOutcome out = fnSaveInvoice(db, back, {.dateWindow = false});
        if (!out.ok()) return (*error = QStringLiteral("return of %1 on %2: %3").arg(com, today, out.text), false);
    }
    return true;
}

} // namespace fabric
