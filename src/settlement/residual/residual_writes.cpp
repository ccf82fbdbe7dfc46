#include "settlement/residual/residual_writes.h"

#include <QDate>
#include <QSet>

#include "data/money.h"
#include "db/db_session.h"
#include "settlement/settlement_rules.h"

namespace settlement {

namespace {

using data::Decimal;

db::Value bound(const QString& s) { return db::Value(s.trimmed().toStdString()); }
db::Value boundOrNull(const QString& s) { return s.trimmed().isEmpty() ? db::Value() : bound(s); }

constexpr int kNoteSize = 100;
// DECIMAL(12,2): ten whole digits
const Decimal kKgLimit = Decimal(10000000000LL);

bool failed(db::DbSession& db, QString* error, const QString& why)
{
    db.RollbackTrans();
    *error = why;
    return false;
}

bool checkRow(const WriteOffRow& r, QString* error)
{
    const QString named = QStringLiteral("%1 / %2: ").arg(r.po.trimmed(), r.yarnCode.trimmed());
    if (r.customer.trimmed().isEmpty() || r.po.trimmed().isEmpty() || r.yarnCode.trimmed().isEmpty())
        return (*error = QStringLiteral("누락된 입력항목이 있습니다."), false);
    if (r.customer.trimmed().size() > 4 || r.po.trimmed().size() > 10 || r.yarnCode.trimmed().size() > 5)
        return (*error = named + QStringLiteral("코드가 너무 깁니다."), false);
    const std::optional<Decimal> kg = Decimal::parse(r.kg);
    if (!kg || !kg->valid() || !(kg->rounded(2) == *kg) || !(kg->rounded(2) < kKgLimit) || !(-kKgLimit < kg->rounded(2)))
        return (*error = named + QStringLiteral("중량이 올바르지 않습니다."), false);
    if (r.note.trimmed().size() > kNoteSize)
        return (*error = named + QStringLiteral("비고는 %1자까지 입력할 수 있습니다.").arg(kNoteSize), false);
    for (const QChar c : r.note)
        if (c.category() == QChar::Other_Control) return (*error = named + QStringLiteral("비고에 입력할 수 없는 문자가 있습니다."), false);
    return true;
}

} // namespace

bool fnSaveWriteOffs(db::DbSession& db, const QString& date, const std::vector<WriteOffRow>& rows,
                     const QString& userCode, QString* error)
{
    const QString day = date.trimmed();
    if (day.size() != 10 || !QDate::fromString(day, QStringLiteral("yyyy/MM/dd")).isValid())
        return (*error = QStringLiteral("처리일자가 올바르지 않습니다."), false);
    const QString month = day.left(7);
    QSet<QString> seen;
    for (const WriteOffRow& r : rows) {
        if (!checkRow(r, error)) return false;
        const QString key = r.customer.trimmed() + '|' + r.po.trimmed() + '|' + r.yarnCode.trimmed();
        if (seen.contains(key))
            return (*error = QStringLiteral("%1 / %2: 같은 원사가 두 번 선택되었습니다.").arg(r.po.trimmed(), r.yarnCode.trimmed()), false);
        seen.insert(key);
        // a write-off of the month under another date would collide on the key after earlier rows
        // were written: refused up front, naming it
        if (!db.OpenResult(QStringLiteral("SELECT STD_DATE FROM MK_JANSA_OFF WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                          "AND YARN_CODE = ? AND STD_DATE <> ?"),
                           {bound(month), bound(r.customer), bound(r.po), bound(r.yarnCode), bound(day)}))
            return (*error = db.ErrorText(), false);
        const bool other = !db.EOF();
        const QString otherDate = other ? db.GData(0).trimmed() : QString();
        db.MClose();
        if (other)
            return (*error = QStringLiteral("%1 / %2: %3에 이미 잔사처리된 자료입니다. 수정.삭제 화면에서 처리하십시오.")
                                 .arg(r.po.trimmed(), r.yarnCode.trimmed(), otherDate),
                    false);
    }

    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    QSet<QString> customers;
    for (const WriteOffRow& r : rows) customers.insert(r.customer.trimmed());
    for (const QString& c : customers) {
        const std::optional<bool> closed = fnIsMonthClosedFor(db, month, c, error);
        if (!closed) return failed(db, error, *error);
        if (*closed) return failed(db, error, QStringLiteral("정산 마감된 자료 입니다. "));
    }
    for (const WriteOffRow& r : rows) {
        const std::vector<db::Value> key{bound(month), bound(r.customer), bound(r.po), bound(r.yarnCode)};
        const Decimal kg = *Decimal::parse(r.kg);
        std::vector<db::Value> sameDay = key;
        sameDay.push_back(bound(day));
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_JANSA_OFF WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                          "AND YARN_CODE = ? AND STD_DATE = ?"),
                           sameDay))
            return failed(db, error, db.ErrorText());
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_JANSA_OFF (YYYYMM, STD_DATE, PO_NO, COM_CODE, YARN_CODE, DONEOFF_KG, "
                                          "NOTE, INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                           {bound(month), bound(day), bound(r.po), bound(r.customer), bound(r.yarnCode),
                            db::Value(kg.text(2).toStdString()), boundOrNull(r.note), bound(userCode)}))
            return failed(db, error, db.ErrorText());
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_MONTH_CONSUME WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                          "AND YARN_CODE = ? AND WS_SERL = 0 AND STEP = 0"),
                           key))
            return failed(db, error, db.ErrorText());
        std::vector<db::Value> copy{bound(userCode)};
        copy.insert(copy.end(), key.begin(), key.end());
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_MONTH_CONSUME (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, YARN_CODE, "
                                          "ORDER_AMT, ORDER_LOSS, IPGO_AMT, CONSUME_KG, LOSS_KG, LOSS_RATIO, INS_DATE, INS_SCODE) "
                                          "SELECT YYYYMM, PO_NO, COM_CODE, 0, 0, YARN_CODE, 0, 0, 0, 0, DONEOFF_KG, 0, GETDATE(), ? "
                                          "FROM MK_JANSA_OFF WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND YARN_CODE = ?"),
                           copy))
            return failed(db, error, db.ErrorText());
        if (db.RowsAffected() != 1) return failed(db, error, QStringLiteral("잔사처리 자료를 찾을 수 없습니다."));
    }
    if (!db.CommitTrans()) return failed(db, error, db.ErrorText());
    return true;
}

} // namespace settlement
