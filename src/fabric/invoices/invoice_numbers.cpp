/*
 * Chooses the book of a shipment invoice and hands out the next number in it. fnTakeInvoiceNumber
 * tests the key and settles whose transaction is used; take then reads the stored numbers and the
 * register, adds one and writes the register back. An empty return means that no number was given.
 */
#include "fabric/invoices/invoice_numbers.h"

#include "app/language.h"
#include "db/connection.h"
#include "db/db_session.h"

namespace fabric {

namespace {

constexpr int kLastNumber = 999999;

// The number of a six-digit text, -1 for anything else.
int sixDigits(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() != 6) return -1;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    return t.toInt();
}

// Two placeholders, month then book. The range compares text, so a mixed number such as 1A2345 can
// pass it; sixDigits sorts those out.
const QString kStoredSixDigits = QStringLiteral(" FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO >= '000000' "
                                                "AND PAPER_NO <= '999999' AND LEN(RTRIM(PAPER_NO)) = 6");

QString take(db::DbSession& db, const QString& yymm, const QString& book, QString* error)
{
    const std::vector<db::Value> key{yymm.toStdString(), book.toStdString()};
    // The highest stored number and the register in one read.
    if (!db.OpenResult(QStringLiteral("SELECT (SELECT MAX(PAPER_NO)") + kStoredSixDigits
                           + QStringLiteral("), (SELECT MAX(PAPER_NO) FROM MK_CHULHA_MAXNUM WHERE CHUL_YYMM = ? AND BOOK_NO = ?), "
                                            "(SELECT COUNT(*) FROM MK_CHULHA_MAXNUM WHERE CHUL_YYMM = ? AND BOOK_NO = ?)"),
                       {key[0], key[1], key[0], key[1], key[0], key[1]}))
        return (*error = db.ErrorText(), QString());
    const QString highest = db.GData(0).trimmed();
    int stored = sixDigits(highest);
    const int reg = sixDigits(db.GData(1));
    // Counted apart from the value: a register row whose number cannot be read as six digits must
    // still be updated, not inserted a second time.
    const bool registered = db.GData(2).toInt() > 0;
    db.MClose();
    if (!highest.isEmpty() && stored < 0) {
        // A number typed with letters sorts last: the highest number of digits only below it.
        if (!db.OpenResult(QStringLiteral("SELECT PAPER_NO") + kStoredSixDigits + QStringLiteral(" ORDER BY PAPER_NO DESC"), key))
            return (*error = db.ErrorText(), QString());
        for (; !db.EOF() && stored < 0; db.MoveNext()) stored = sixDigits(db.GData(0));
        db.MClose();
    }
    // Stored 000041 and register 000057 give 58, written as 000058; with neither, both are -1 and
    // the first number is 000001.
    const int next = std::max({stored, reg, 0}) + 1;
    if (next > kLastNumber) {
        *error = fnWorkText({"%1 %2 의 송장번호를 모두 사용하였습니다.", "Đã dùng hết số hóa đơn của %1 %2."}).arg(yymm, book);
        return {};
    }
    const QString number = QStringLiteral("%1").arg(next, 6, 10, QLatin1Char('0'));
    const bool written = registered
        ? db.ExecuteSql(QStringLiteral("UPDATE MK_CHULHA_MAXNUM SET PAPER_NO = ? WHERE CHUL_YYMM = ? AND BOOK_NO = ?"),
                        {number.toStdString(), key[0], key[1]})
        : db.ExecuteSql(QStringLiteral("INSERT INTO MK_CHULHA_MAXNUM (CHUL_YYMM, BOOK_NO, PAPER_NO) VALUES (?, ?, ?)"),
                        {key[0], key[1], number.toStdString()});
    if (!written) return (*error = db.ErrorText(), QString());
    return number;
}

} // namespace

bool fnIsSampleStyle(const QString& styleNo) { return styleNo.trimmed().contains(QStringLiteral("샘플")); }

QString fnInvoiceBook(bool isReturn, const QString& styleNo, const QString& tgCode, const QString& iptCode)
{
    if (isReturn) return kReturnBook;
    // A sample style wins over HTX00. An ordinary style in room 12 gets S2; a blank room leaves
    // the letter by itself.
    const QString letter = fnIsSampleStyle(styleNo)                       ? QStringLiteral("0")
                         : tgCode.trimmed() == QLatin1String("HTX00") ? QStringLiteral("D")
                                                                        : QStringLiteral("S");
    const QString room = iptCode.trimmed();
    return room.isEmpty() ? letter : letter + room.right(1);
}

QString fnTakeInvoiceNumber(db::DbSession& db, const QString& yymm, const QString& book, QString* error)
{
    const QString month = yymm.trimmed(), b = book.trimmed();
    if (month.size() != 7 || month[4] != QLatin1Char('/') || b.isEmpty() || b.size() > 2) {
        *error = fnWorkText({"송장번호를 가져오지 못했습니다. (%1 %2)", "Không lấy được số hóa đơn. (%1 %2)"}).arg(month, b);

        return {};
    }
    // Inside a save the register write shares its fate: a rollback gives the number back. A
    // transaction opened here is committed before the return, so that number stays used even when
    // no invoice is saved under it.
    if (db.connection()->inTransaction()) return take(db, month, b, error);
    if (!db.BeginTrans()) return (*error = db.ErrorText(), QString());
    const QString number = take(db, month, b, error);
    // A failed read, a failed write and a used-up book all come back empty, with error already set
    // by take.
    if (number.isEmpty()) {
        db.RollbackTrans();
        return {};
    }
    if (!db.CommitTrans()) return (*error = db.ErrorText(), QString());
    return number;
}

} // namespace fabric
