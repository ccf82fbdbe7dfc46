/*
 * Stores new write-offs and offsets, each save checking its input first and then writing in one
 * transaction that failedResidualWrite undoes on an error. A write-off becomes a row in
 * MK_JANSA_OFF and a loss line copied from it into MK_MONTH_CONSUME. An offset becomes a row in
 * MK_SETOFF, from which fnPostOffsetReceipts reads the weight back to post one negative and one
 * positive receipt. fnWriteOffImages records what a list showed, so that fnSaveWriteOffs can tell
 * when a row has changed since. The serial, box and closing helpers also serve residual_edits.cpp.
 */
#include "settlement/residual/residual_writes.h"

#include <QDate>
#include <QSet>

#include "app/language.h"
#include "data/money.h"
#include "db/db_session.h"
#include "db/value.h"
#include "settlement/settlement_rules.h"
#include "yarn/box_numbers.h"

namespace settlement {

namespace {

using data::Decimal;


constexpr int kResidualNoteSize = 100;
// DECIMAL(12,2): ten whole digits
const Decimal kKgLimit = Decimal(10000000000LL);

// Only for errors after BeginTrans has succeeded; it returns false so that a caller can return the
// call itself.
bool failedResidualWrite(db::DbSession& db, QString* error, const QString& why)
{
    db.RollbackTrans();
    *error = why;
    return false;
}

// Checks one row without touching the database. What passes here lets fnSaveWriteOffs dereference
// the parsed weight later without asking again.
bool checkRow(const WriteOffRow& r, QString* error)
{
    const QString named = QStringLiteral("%1 / %2: ").arg(r.po.trimmed(), r.yarnCode.trimmed());
    if (r.customer.trimmed().isEmpty() || r.po.trimmed().isEmpty() || r.yarnCode.trimmed().isEmpty())
        return (*error = QStringLiteral("누락된 입력항목이 있습니다."), false);
    // Longer codes are refused with the row named, before any statement is run with them.
    if (r.customer.trimmed().size() > 4 || r.po.trimmed().size() > 10 || r.yarnCode.trimmed().size() > 5)
        return (*error = named + fnWorkText(kResidualCodeTooLong), false);
    const std::optional<Decimal> kg = Decimal::parse(r.kg);
    // Two decimals at most and within the column's range on either side of zero. Negative weights
    // pass here, unlike in fnSaveOffset: -5.25 is accepted, 5.255 is not.
    if (!kg || !kg->valid() || !(kg->rounded(2) == *kg) || !(kg->rounded(2) < kKgLimit) || !(-kKgLimit < kg->rounded(2)))
        return (*error = named + fnWorkText(kResidualWeightText), false);
    if (const QString refusal = fnNoteRefusal(r.note, kResidualNoteSize); !refusal.isEmpty())
        return (*error = named + refusal, false);
    return true;
}

} // namespace

namespace {

// Used for the image taken at listing and for the one compared at saving. Both must read the same
// columns in the same order, or an untouched row would count as changed.
const QString kWriteOffFields = QStringLiteral("STD_DATE, DONEOFF_KG, NOTE");

// The month is not part of the key, so a map built with it holds one month. Codes are trimmed
// because the database may pad them.
QString writeOffKey(const QString& customer, const QString& po, const QString& yarn)
{
    return customer.trimmed() + QLatin1Char('|') + po.trimmed() + QLatin1Char('|') + yarn.trimmed();
}

} // namespace

// Takes one image per style and yarn of the customer in the date's month. A pair without a
// write-off has no entry, which fnSaveWriteOffs reads as having had none.
std::optional<std::map<QString, data::KeptImage>> fnWriteOffImages(db::DbSession& db, const QString& date, const QString& customer)
{
    // A second session on the same connection, so that a result open in the caller's session is
    // left alone.
    db::DbSession s(db.connection());
    if (!s.OpenResult(QStringLiteral("SELECT COM_CODE, PO_NO, YARN_CODE, ") + kWriteOffFields
                          + QStringLiteral(" FROM MK_JANSA_OFF WHERE YYYYMM = ? AND COM_CODE = ? ORDER BY PO_NO, YARN_CODE, STD_DATE"),
                      {db::trimmedValue(date.trimmed().left(7)), db::trimmedValue(customer)}))
        return std::nullopt;
    std::map<QString, std::vector<QStringList>> rows;
    for (; !s.EOF(); s.MoveNext()) {
        QStringList fields;
        // The first three columns are the key; the image starts after them, as the comparing query
        // selects only the fields.
        for (int i = 3; i < s.FieldCount(); ++i) fields << s.GData(i);
        rows[writeOffKey(s.GData(0), s.GData(1), s.GData(2))].push_back(fields);
    }
    s.MClose();
    std::map<QString, data::KeptImage> out;
    for (const auto& [key, stored] : rows) out[key].take(data::fnImageOfRows(stored));
    return out;
}

// Replaces the day's write-off for each given row. With read given, a row must still look as it
// did in the list; with null that comparison is skipped.
bool fnSaveWriteOffs(db::DbSession& db, const QString& date, const std::vector<WriteOffRow>& rows,
                     const QString& userCode, QString* error, const std::map<QString, data::KeptImage>* read)
{
    const QString day = date.trimmed();
    // The length test comes first because the month is cut from the first seven characters.
    // 2024/02/30 has the right length but is no date, and is refused too.
    if (day.size() != 10 || !QDate::fromString(day, QStringLiteral("yyyy/MM/dd")).isValid())
        return (*error = fnWorkText(kResidualDateText), false);
    const QString month = day.left(7);
    // The same style and yarn twice would make the second row delete what the first had just
    // written.
    QSet<QString> seen;
    for (const WriteOffRow& r : rows) {
        if (!checkRow(r, error)) return false;
        const QString key = r.customer.trimmed() + '|' + r.po.trimmed() + '|' + r.yarnCode.trimmed();
        if (seen.contains(key))
            return (*error = fnWorkText({"%1 / %2: 같은 원사가 두 번 선택되었습니다.", "%1 / %2: cùng một loại sợi được chọn hai lần."}).arg(r.po.trimmed(), r.yarnCode.trimmed()), false);
        seen.insert(key);
        // a write-off of the month under another date would collide on the key after earlier rows
        // were written: refused up front, naming it
        if (!db.OpenResult(QStringLiteral("SELECT STD_DATE FROM MK_JANSA_OFF WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                          "AND YARN_CODE = ? AND STD_DATE <> ?"),
                           {db::trimmedValue(month), db::trimmedValue(r.customer), db::trimmedValue(r.po), db::trimmedValue(r.yarnCode), db::trimmedValue(day)}))
            return (*error = db.ErrorText(), false);
        const bool other = !db.EOF();
        const QString otherDate = other ? db.GData(0).trimmed() : QString();
        db.MClose();
        if (other)
            return (*error = fnWorkText({"%1 / %2: %3에 이미 잔사처리된 자료입니다. 수정.삭제 화면에서 처리하십시오.", "%1 / %2: dữ liệu đã được xử lý sợi tồn vào ngày %3. Hãy xử lý ở màn hình sửa/xóa."})
                                 .arg(r.po.trimmed(), r.yarnCode.trimmed(), otherDate),
                    false);
    }

    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    // Each customer's closing is asked once, however many rows it has, and before the first write.
    QSet<QString> customers;
    for (const WriteOffRow& r : rows) customers.insert(r.customer.trimmed());
    for (const QString& c : customers) {
        const std::optional<bool> closed = fnIsMonthClosedFor(db, month, c, error);
        if (!closed) return failedResidualWrite(db, error, *error);
        if (*closed) return failedResidualWrite(db, error, QStringLiteral("정산 마감된 자료 입니다. "));
    }
    for (const WriteOffRow& r : rows) {
        // One order of month, customer, style and yarn serves the image query, the deletes and the
        // copy below.
        const std::vector<db::Value> key{db::trimmedValue(month), db::trimmedValue(r.customer), db::trimmedValue(r.po), db::trimmedValue(r.yarnCode)};
        const Decimal kg = *Decimal::parse(r.kg);
        if (read) {
            // A row the list read with no write-off stands as read while it has none.
            data::KeptImage none;
            // The image of no rows at all: a pair that had no write-off in the list counts as
            // changed if someone has entered one since.
            none.take(data::fnImageOfRows({}));
            const auto kept = read->find(writeOffKey(r.customer, r.po, r.yarnCode));
            // Has to run before the delete below, which would otherwise show up as a change
            // itself.
            switch (data::fnCheckImage(db,
                                       {{QStringLiteral("SELECT ") + kWriteOffFields
                                             + QStringLiteral(" FROM MK_JANSA_OFF WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                                              "AND YARN_CODE = ? ORDER BY STD_DATE"),
                                         key}},
                                       kept == read->end() ? none : kept->second)) {
            case data::ImageCheck::Same: break;
            case data::ImageCheck::Changed: return failedResidualWrite(db, error, data::fnChangedByOtherText());
            case data::ImageCheck::Failed: return failedResidualWrite(db, error, db.ErrorText());
            }
        }
        std::vector<db::Value> sameDay = key;
        sameDay.push_back(db::trimmedValue(day));
        // Saving the same day again replaces the row instead of colliding with it; deleting
        // nothing is the normal case for a first save.
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_JANSA_OFF WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                          "AND YARN_CODE = ? AND STD_DATE = ?"),
                           sameDay))
            return failedResidualWrite(db, error, db.ErrorText());
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_JANSA_OFF (YYYYMM, STD_DATE, PO_NO, COM_CODE, YARN_CODE, DONEOFF_KG, "
                                          "NOTE, INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                           {db::trimmedValue(month), db::trimmedValue(day), db::trimmedValue(r.po), db::trimmedValue(r.customer), db::trimmedValue(r.yarnCode),
                            db::Value(kg.text(2).toStdString()), db::trimmedOrNull(r.note), db::trimmedValue(userCode)}))
            return failedResidualWrite(db, error, db.ErrorText());
        // An earlier loss line makes way for the new copy, so repeated saves leave one line and do
        // not add up.
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_MONTH_CONSUME WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                          "AND YARN_CODE = ? AND WS_SERL = 0 AND STEP = 0"),
                           key))
            return failedResidualWrite(db, error, db.ErrorText());
        // The user comes first because its placeholder stands in the SELECT list, ahead of the
        // condition.
        std::vector<db::Value> copy{db::trimmedValue(userCode)};
        copy.insert(copy.end(), key.begin(), key.end());
        // Copying from the stored row makes LOSS_KG equal to DONEOFF_KG as the database holds it.
        // CONSUME_KG is 0, the condition under which a cancellation in residual_edits.cpp may
        // delete the line.
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, "
                                          "ORDER_AMT, ORDER_LOSS, IPGO_AMT, CONSUME_KG, LOSS_KG, LOSS_RATIO, INS_DATE, INS_SCODE) "
                                          "SELECT YYYYMM, PO_NO, COM_CODE, 0, 0, YARN_CODE, 0, 0, 0, 0, DONEOFF_KG, 0, GETDATE(), ? "
                                          "FROM MK_JANSA_OFF WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND YARN_CODE = ?"),
                           copy))
            return failedResidualWrite(db, error, db.ErrorText());
        // The copy selects without the date, so anything but one inserted line means that the
        // month does not hold exactly one write-off for this key.
        if (db.RowsAffected() != 1) return failedResidualWrite(db, error, fnWorkText({"잔사처리 자료를 찾을 수 없습니다.", "Không tìm thấy dữ liệu xử lý sợi tồn."}));
    }
    if (!db.CommitTrans()) return failedResidualWrite(db, error, db.ErrorText());
    return true;
}

} // namespace settlement

namespace settlement {

namespace {

// Written as the receipt's lot number and at the end of its note; kOffsetMark in
// residual_edits.cpp searches for the same text.
const QString kOffsetNoteMark = QStringLiteral("상계처리");

std::optional<long long> offsetSerial(const QString& typed) { return fnOffsetSerial(typed); }

// Both serials must have been checked with fnOffsetSerial before, as they are dereferenced here.
// The order is that of kOffsetWhere and of the first eight columns in fnSaveOffset's INSERT.
std::vector<db::Value> offsetKey(const QString& date, const QString& customer, const OffsetSide& from, const OffsetSide& to)
{
    return {db::Value(date.trimmed().toStdString()), db::Value(customer.trimmed().toStdString()),
            db::Value(from.po.trimmed().toStdString()), db::Value(std::int64_t(*offsetSerial(from.wsSerl))),
            db::Value(from.yarnCode.trimmed().toStdString()), db::Value(to.po.trimmed().toStdString()),
            db::Value(std::int64_t(*offsetSerial(to.wsSerl))), db::Value(to.yarnCode.trimmed().toStdString())};
}

const char* kOffsetWhere = "CHANGE_DATE = ? AND COM_CODE = ? AND P_PO_NO = ? AND P_WS_SERL = ? AND P_YARN_CODE = ? "
                           "AND C_PO_NO = ? AND C_WS_SERL = ? AND C_YARN_CODE = ?";

} // namespace

// An empty worksheet serial means 0 and so is different from a bad one: "" gives 0, "12" gives 12,
// "-1" and "1a" give nothing.
std::optional<long long> fnOffsetSerial(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const long long n = t.toLongLong(&ok);
    // The upper bound is the largest 32-bit signed integer.
    return ok && n >= 0 && n <= 2147483647LL ? std::optional<long long>(n) : std::nullopt;
}

// Whole boxes of 2268 hundredths, halves rounded away from zero: 1134 gives (2268 + 2268) / 4536 =
// 1, while 1133 gives 4534 / 4536 = 0. 100 kg, 10000 hundredths, makes 4 boxes.
long long fnOffsetBoxes(long long cents)
{
    // Rounding the amount without its sign keeps both receipts of an offset symmetrical: 4 boxes
    // on one side are -4 on the other.
    const long long a = cents < 0 ? -cents : cents;
    const long long boxes = (2 * a + 2268) / (2 * 2268);
    return cents < 0 ? -boxes : boxes;
}

// Three answers: nothing when the query failed, with the text in error, else whether a closing
// marked Y exists. Callers have to test for the failure before the value.
std::optional<bool> fnOffsetMonthsClosed(db::DbSession& db, const QString& date, const QString& customer, QString* error)
{
    // The database function turns date and customer into the closing month, which therefore need
    // not be the date's calendar month; later months count as well.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_MAGAM_JUNG WHERE COM_CODE = ? AND YYYYMM >= DBO.MAGAM_YYYYMM(?, ?) "
                                      "AND UPPER(RTRIM(ISNULL(GUBN, ''))) = 'Y'"),
                       {db::trimmedValue(customer), db::trimmedValue(date), db::trimmedValue(customer)}))
        return (*error = db.ErrorText(), std::nullopt);
    const bool closed = !db.EOF() && db.GData(0).trimmed() != QLatin1String("0");
    db.MClose();
    return closed;
}

// Expects the offset row to be stored and opens no transaction, so the caller decides whether both
// receipts stay. After a false return the first side's receipt may already be written.
bool fnPostOffsetReceipts(db::DbSession& db, const QString& date, const QString& customer, const OffsetSide& from,
                          const OffsetSide& to, const QString& userCode, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT YARN_KG FROM MK_SETOFF WHERE ") + QLatin1String(kOffsetWhere),
                       offsetKey(date, customer, from, to)))
        return (*error = db.ErrorText(), false);
    const bool found = !db.EOF();
    const std::optional<Decimal> kg = found ? Decimal::fromValue(db.GData(0)) : std::nullopt;
    db.MClose();
    // Covers a missing row as well as one whose weight cannot be read.
    if (!kg) return (*error = fnWorkText({"상계 자료를 찾을 수 없습니다.", "Không tìm thấy dữ liệu bù trừ."}), false);
    const std::optional<long long> cents = kg->units(2);
    if (!cents) return (*error = fnWorkText({"상계 중량이 올바르지 않습니다.", "Trọng lượng bù trừ không hợp lệ."}), false);
    // The same weight goes out of the first side and into the second; each receipt names the other
    // side's style.
    const struct {
        const OffsetSide& side;
        const OffsetSide& other;
        int sign;
    } sides[] = {{from, to, -1}, {to, from, 1}};
    for (const auto& s : sides) {
        // Each side gets a receipt of its own under a new number.
        const yarn::Numbered serial = yarn::fnNewIphaSerial(db, date.trimmed());
        if (!serial.ok()) return (*error = serial.error, false);
        const QString iphaNo = serial.value + QStringLiteral("00");
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, INS_SCODE, INS_DATE) "
                                          "VALUES (?, ?, ?, ?, ?, GETDATE())"),
                           {db::trimmedValue(iphaNo), db::trimmedValue(date), db::trimmedValue(s.side.po), db::trimmedValue(customer), db::trimmedValue(userCode)}))
            return (*error = db.ErrorText(), false);
        // An offset of 45.36 kg is 4536 hundredths: -4536 with -2 boxes on the giving side, 4536
        // with 2 boxes on the receiving one.
        const long long signedCents = s.sign * *cents;
        // fnSaveOffsetEdits takes this note apart again, cutting out the mark and comparing the
        // rest with the style, so its form must not change on one side alone.
        const QString note = (s.other.styleNo.trimmed() + QLatin1Char(' ') + kOffsetNoteMark).left(100);
        // TRANS_YN 'S', the mark as lot number and the note together are what the edit screen's
        // search relies on.
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, "
                                          "YARN_KG, BOX_SUM, TRANS_YN, NOTE, INS_SCODE, INS_DATE) "
                                          "VALUES (?, ?, ?, ?, ?, '', '', ?, ?, 'S', ?, ?, GETDATE())"),
                           {db::trimmedValue(iphaNo), db::trimmedValue(date), db::trimmedValue(s.side.yarnCode), db::Value(std::int64_t(*offsetSerial(s.side.wsSerl))),
                            db::Value(kOffsetNoteMark.toStdString()),
                            db::Value(Decimal::fromUnits(signedCents, 2).text(2).toStdString()),
                            db::Value(std::int64_t(fnOffsetBoxes(signedCents))), db::Value(note.toStdString()), db::trimmedValue(userCode)}))
            return (*error = db.ErrorText(), false);
    }
    return true;
}

// Checks the input, refuses a closed month or an offset already stored, then writes the offset and
// its receipts together.
bool fnSaveOffset(db::DbSession& db, const QString& date, const QString& customer, const OffsetSide& from,
                  const OffsetSide& to, const QString& kg, const QString& userCode, QString* error)
{
    const QString day = date.trimmed();
    if (customer.trimmed().isEmpty() || from.po.trimmed().isEmpty() || to.po.trimmed().isEmpty()
        || from.yarnCode.trimmed().isEmpty() || to.yarnCode.trimmed().isEmpty())
        return (*error = QStringLiteral("누락된 입력항목이 있습니다."), false);
    const QString typed = kg.trimmed();
    const std::optional<Decimal> weight = Decimal::parse(typed);
    // Empty, "0" and other spellings of zero such as "0.00" all count as no weight entered.
    if (typed.isEmpty() || typed == QLatin1String("0") || (weight && weight->isZero()))
        return (*error = QStringLiteral("중량이 입력되지 않았습니다."), false);
    // Comes before the general weight check so that a negative weight gets the advice to swap the
    // two sides.
    if (weight && weight->sign() < 0)
        return (*error = QStringLiteral("중량을 0보다 작은 값을 입력할 수 없습니다.\n반품 S/#과 입고 S/#를 바꾸고 0보다 큰값으로 입력하십시오."),
                false);
    // No lower bound is needed, zero and negative weights having been turned away above.
    if (!weight || !weight->valid() || weight->rounded(2) != *weight || !(*weight < kKgLimit))
        return (*error = fnWorkText(kResidualWeightText), false);
    if (day.size() != 10 || !QDate::fromString(day, QStringLiteral("yyyy/MM/dd")).isValid())
        return (*error = fnWorkText(kResidualDateText), false);
    // offsetKey dereferences both serials, so this has to stay ahead of it.
    if (!offsetSerial(from.wsSerl) || !offsetSerial(to.wsSerl)) return (*error = fnWorkText(kResidualSerialText), false);
    if (customer.trimmed().size() > 4 || from.po.trimmed().size() > 10 || to.po.trimmed().size() > 10
        || from.yarnCode.trimmed().size() > 5 || to.yarnCode.trimmed().size() > 5)
        return (*error = fnWorkText(kResidualCodeTooLong), false);

    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    // the offset moves stock into every later month of the customer's ledger: none may be closed
    const std::optional<bool> closed = fnOffsetMonthsClosed(db, day, customer, error);
    if (!closed) return failedResidualWrite(db, error, *error);
    if (*closed) return failedResidualWrite(db, error, QStringLiteral("정산 마감된 자료 입니다. "));
    const std::vector<db::Value> key = offsetKey(day, customer, from, to);
    // The eight key columns identify an offset. A second one for the same date and the same two
    // sides is refused, not added to the first.
    if (!db.OpenResult(QStringLiteral("SELECT 1 FROM MK_SETOFF WHERE ") + QLatin1String(kOffsetWhere), key))
        return failedResidualWrite(db, error, db.ErrorText());
    const bool exists = !db.EOF();
    db.MClose();
    if (exists) return failedResidualWrite(db, error, QStringLiteral("이미 존재하는 자료 입니다. 전산실로 연락바랍니다."));
    // The eight key values, then weight and user; INS_DATE between those two takes no placeholder.
    std::vector<db::Value> values = key;
    values.push_back(db::Value(weight->text(2).toStdString()));
    values.push_back(db::trimmedValue(userCode));
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_SETOFF (CHANGE_DATE, COM_CODE, P_PO_NO, P_WS_SERL, P_YARN_CODE, C_PO_NO, C_WS_SERL, "
                                      "C_YARN_CODE, YARN_KG, INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                       values))
        return failedResidualWrite(db, error, db.ErrorText());
    QString why;
    // Only after the INSERT, as the weight is read back from the stored row. If it fails, the
    // offset row is rolled back too, so no offset stays without its receipts.
    if (!fnPostOffsetReceipts(db, day, customer, from, to, userCode, &why)) return failedResidualWrite(db, error, why);
    if (!db.CommitTrans()) return failedResidualWrite(db, error, db.ErrorText());
    return true;
}

} // namespace settlement
