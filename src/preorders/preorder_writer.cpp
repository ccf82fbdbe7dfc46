/*
 * Checks pre-orders against one set of refusals and writes them, either as a batch with one INSERT
 * per record or from the entry screen's bound fields through the form save. Both paths check
 * before they open a transaction and take receipt numbers inside it; the form path first copies
 * its fields into a record so that the same check serves both. When a write fails, the numbers
 * already given are cleared again, from the records or from the key box.
 */
#include "preorders/preorder_writer.h"

#include <QDateTime>

#include "app/language.h"
#include "app/messages.h"
#include "data/binding/bound_controls.h"
#include "data/binding/form_save.h"
#include "data/binding/statement_parts.h"
#include "data/dates.h"
#include "data/feedback.h"
#include "db/db_session.h"
#include "data/database_clock.h"
#include "platform/dialogs.h"
#include "preorders/preorders.h"
#include "preorders/receipt_no.h"

namespace preorders {

namespace {

// An empty text is written as no value, in line with how the form path treats a blank box.
db::Value text(const QString& s) { return s.isEmpty() ? db::Value() : db::Value(s.toStdString()); }
// a decimal column's value as its digits, so both backends store it exactly
db::Value number(double d, int decimals) { return db::Value(QString::number(d, 'f', decimals).toStdString()); }

} // namespace

// The checks run in order and the first failure is the answer. A database error is returned as a
// refusal too, so a status that could not be looked up blocks the write instead of passing.
QString fnPreOrderRefusal(db::DbSession& db, const PreOrderRecord& r)
{
    if (!data::fnIsStrictDate(r.counselDate))
        return fnWorkText({"상담일자 '%1' 은(는) 달력에 있는 날이 아닙니다.", "Ngày tư vấn '%1' không phải là ngày có trên lịch."}).arg(r.counselDate);
    // The status is one of the codes the screen offers: without one a query would count the
    // pre-order as decided on no day.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM TCF011 WHERE UPMUGU_CODE = '30' AND BULRU_CODE = '24' AND CLASS_CODE = ?"),
                       {text(r.status)}))
        return db.ErrorText();
    const bool known = !db.EOF() && db.GData(0).toInt() > 0;
    db.MClose();
    if (!known) return fnWorkText({"본작업 통지 상태 '%1' 은(는) 예비오더 상태코드에 없습니다.",
                                          "Trạng thái thông báo sản xuất chính thức '%1' không có trong mã trạng thái của đơn hàng sơ bộ."}).arg(r.status);
    const bool open = r.status == QLatin1String(kOpenStatus);
    // Status "3" without a date is refused here, while "2" without one passes. A date that is
    // present must be a real day whatever the status, so the next check does not look at open.
    if (!open && r.decisionDate.isEmpty()) return fnWorkText({"본작업 통지(예비가 아닌 상태)에는 통지일자가 있어야 합니다.",
                                                                  "Thông báo sản xuất chính thức (trạng thái không phải sơ bộ) phải có ngày thông báo."});
    if (!r.decisionDate.isEmpty() && !data::fnIsStrictDate(r.decisionDate))
        return fnWorkText({"본작업 통지일자 '%1' 은(는) 달력에 있는 날이 아닙니다.", "Ngày thông báo sản xuất chính thức '%1' không phải là ngày có trên lịch."}).arg(r.decisionDate);
    // the declared sizes of the text columns
    const struct {
        // The entries refer to the strings of r without copying them. Lengths are QString sizes,
        // so a Hangul syllable counts as one and not as its three UTF-8 bytes.
        const QString& value;
        int size;
        const char* column;
    } sizes[] = {{r.customer, 4, "COM_CODE"},   {r.factory, 12, "FT_CODE"},    {r.talkMan, 8, "TALK_MAN"},     {r.chargeMan, 30, "CHARGE_MAN"},
                 {r.buyer, 5, "BUY_CODE"},      {r.division, 3, "DIV_CODE"},   {r.group, 5, "TG_CODE"},        {r.structure, 2, "TF_CODE"},
                 {r.subclass, 3, "TFS_CODE"},   {r.yarnKind, 50, "YARN_GUBUN"}, {r.expectDate, 21, "EXPECT_DATE"}, {r.deliveryDate, 21, "DELI_DATE"},
                 {r.manager, 8, "BUSINESS_MANAGER"}, {r.poNo, 10, "PO_NO"}, {r.cancelNote, 255, "CANCEL_NOTE"}};
    for (const auto& s : sizes)
        if (s.value.size() > s.size) return data::fnCharLimitText(QLatin1String(s.column), s.size);
    return {};
}

// The caller must pass a valid error pointer, holding an empty string: text already in it would be
// kept in place of the database's message when an insert fails.
bool fnWritePreOrders(db::DbSession& db, std::vector<PreOrderRecord>& records, const QString& user, QString* error)
{
    // The whole batch is checked before the transaction begins, so a bad last record costs no
    // rollback.
    for (const PreOrderRecord& r : records)
        if (const QString why = fnPreOrderRefusal(db, r); !why.isEmpty()) return (*error = why, false);
    // Without its transaction each record would stand alone: a failure half-way could not be
    // undone, and the numbers would not be taken under the writers' turn.
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    // the database's time, read once inside the transaction: every record of the save carries it
    const QDateTime at = data::fnDatabaseNow(db);
    const QString now = at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    for (PreOrderRecord& r : records) {
        // numbered inside the transaction, so the number stays free until the record is written
        r.receiptNo = fnNextReceiptNo(db, r.savedOn.isValid() ? r.savedOn : at.date(), error);
        const bool open = r.status == QLatin1String(kOpenStatus);
        // The month and day are cut from the decision date: "2024-03-15" gives "03-15". For an
        // open pre-order both decision columns are written without a value, even if the record
        // carries a date.
        const QString mmdd = open ? QString() : r.decisionDate.mid(5, 5);
        // An empty number skips the INSERT and shares its failure branch. The values match the
        // column list by position, so a new column needs its name, its placeholder and its value
        // at the same place. Numbers are rounded to the decimals given: a quantity of 12.6 is
        // written as 13. A needle count of 0 or less is written as no value, which the cross
        // tables show as unknown.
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
            // The numbering may already have put its own reason into error, so the database's text
            // only fills a gap. It is read before the rollback, which could replace it.
            if (error->isEmpty()) *error = db.ErrorText();
            db.RollbackTrans();
            // Cleared in all records, as the rollback also undoes the ones inserted earlier in
            // this loop and their numbers belong to nothing.
            for (PreOrderRecord& done : records) done.receiptNo.clear();
            return false;
        }
    }
    if (!db.CommitTrans()) {
        *error = db.ErrorText();
        // Every insert had succeeded by now, so each record carries a number that must go.
        for (PreOrderRecord& done : records) done.receiptNo.clear();
        return false;
    }
    return true;
}

// Fields are matched by column name through a table of member pointers. A column outside the table
// is ignored, and a column without a field leaves its member empty; a form with no STATUS field is
// therefore refused by the status check. If two fields name the same column, the later one wins.
PreOrderRecord fnPreOrderOfFields(const std::vector<FieldControlInfo>& fields)
{
    PreOrderRecord r;
    const struct {
        const char* column;
        QString PreOrderRecord::*member;
    } texts[] = {{"COM_CODE", &PreOrderRecord::customer},       {"FT_CODE", &PreOrderRecord::factory},
                 {"COUNSEL_DATE", &PreOrderRecord::counselDate}, {"TALK_MAN", &PreOrderRecord::talkMan},
                 {"CHARGE_MAN", &PreOrderRecord::chargeMan},     {"BUY_CODE", &PreOrderRecord::buyer},
                 {"DIV_CODE", &PreOrderRecord::division},        {"TG_CODE", &PreOrderRecord::group},
                 {"TF_CODE", &PreOrderRecord::structure},        {"TFS_CODE", &PreOrderRecord::subclass},
                 {"YARN_GUBUN", &PreOrderRecord::yarnKind},      {"EXPECT_DATE", &PreOrderRecord::expectDate},
                 {"DELI_DATE", &PreOrderRecord::deliveryDate},   {"BUSINESS_MANAGER", &PreOrderRecord::manager},
                 {"STATUS", &PreOrderRecord::status},            {"DECISION_DATE", &PreOrderRecord::decisionDate},
                 {"PO_NO", &PreOrderRecord::poNo},               {"CANCEL_NOTE", &PreOrderRecord::cancelNote},
                 {"RECEIPT_NO", &PreOrderRecord::receiptNo}};
    for (const FieldControlInfo& f : fields)
        for (const auto& t : texts)
            if (f.FieldName == QLatin1String(t.column)) {
                // as the form save writes it: a blank box is no value
                const data::SqlValue v = data::fnFieldValue(f);
                r.*t.member = v.kind == data::SqlValue::Null ? QString() : v.text.trimmed();
            }
    return r;
}

// Control runs from the refusals through the search for the key field to the transaction, and the
// screen is put right only after that has ended.
bool fnSavePreOrderForm(db::DbSession& db, const QString& mode, std::vector<FieldControlInfo>& fields, const QDate& savedOn)
{
    platform::Dialogs& dialogs = platform::Dialogs::current();
    if (const QString why = fnPreOrderRefusal(db, fnPreOrderOfFields(fields)); !why.isEmpty()) {
        dialogs.msgBox(why, platform::MB_EXCLAMATION, QStringLiteral("입력오류"));
        data::sbStatusLine(gsMsg(9));
        return false;
    }
    QWidget* key = nullptr;
    // The last field flagged as key is used. With none, the && below skips the transaction and the
    // result is false.
    for (const FieldControlInfo& f : fields)
        if (fnHasFlag(f.Flags, FLD_KEY)) key = f.Ctrl;
    const bool isNew = mode == gsModeInsert;
    QString refused;
    const bool saved = key && fnSaveInTrans(db, [&] {
        if (isNew) {
            // taken inside the transaction, so the number stays free until the record is written
            const QString number = fnNextReceiptNo(db, savedOn, &refused);
            // Leaves before the form save, so no record is written without a number. True is the
            // failing answer of this callback; the reason waits in refused until the transaction
            // is over.
            if (number.isEmpty()) return true;
            // Must come before fnFormSave, which takes the record from the bound fields, this key
            // box among them.
            data::sbControlSetText(key, number);
        }
        return fnFormSave(mode, QStringLiteral("MK_PRE_ORDER"), fields, db, 1, 0);
    });
    // Otherwise the screen would show a number that no record has. In the other mode the key names
    // an existing record and stays.
    if (!saved && isNew && key) data::sbControlSetText(key, QString());
    // Only a failed numbering fills refused, so this message is not shown for a failure inside the
    // form save.
    if (!refused.isEmpty()) {
        dialogs.msgBox(refused, platform::MB_EXCLAMATION, QStringLiteral("자료에러"));
        data::sbStatusLine(gsMsg(8));
    }
    return saved;
}

} // namespace preorders
