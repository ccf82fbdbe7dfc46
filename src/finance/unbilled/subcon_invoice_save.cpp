/*
 * Saves one subcontractor invoice and works out the unit price stored with its lines. Everything
 * typed is checked and parsed first, without touching the database, so a refused entry leaves
 * nothing behind. Then one transaction takes the next invoice number for the date and customer,
 * writes the header, and for each row with a style writes two line records and makes or reopens
 * its payment marker. A database failure inside the transaction rolls all of it back. The result
 * says whether to correct the input or report a failure, and which row is concerned.
 */
#include "finance/unbilled/subcon_invoice_save.h"

#include <cmath>

#include "app/language.h"
#include "data/dates.h"
#include "data/money.h"
#include "db/db_session.h"
#include "db/value.h"
#include "finance/unbilled/typed_number.h"

namespace finance {

namespace {

// Prefix for messages about one row. %1 takes the row number counted from 1, while the outcome
// carries the index counted from 0.
constexpr TextPair kInvoiceLineText{"%1번째 줄: ", "Dòng %1: "};

using data::Decimal;
using OutcomeSubconInvoiceSave = SubconInvoiceOutcome;

// Head of the message for database failures; the database's own text follows on a new line.
const QString kSaveFailed = QStringLiteral(" 저장중 에러가발생하여 실행하지 못했습니다. ");
const QString kInvoiceFailTitle = QStringLiteral("저장실패");

// One row's figures after parsing, kept so that the writing pass uses exactly the values that
// passed the checks.
struct ParsedSubconInvoiceSave {
    Decimal kg, amount, tax;
    // True when the row's poNo is not blank; only such rows are written.
    bool styled = false;
};

} // namespace

// Divides amount by kilograms and gives the price as plain text. Blank input counts as zero;
// unreadable input or zero kilograms gives "0", so the caller needs no check of its own before the
// division.
QString fnSubconUnitPrice(const QString& amount, const QString& kg)
{
    const std::optional<Decimal> a = Decimal::parse(amount.trimmed().isEmpty() ? QStringLiteral("0") : amount.trimmed()),
                                 k = Decimal::parse(kg.trimmed().isEmpty() ? QStringLiteral("0") : kg.trimmed());
    if (!a || !k || k->isZero()) return QStringLiteral("0");
    const double q = a->text().toDouble() / k->text().toDouble();
    if (q == 0 || !std::isfinite(q)) return QStringLiteral("0");
    // fifteen significant digits in plain notation, trailing zeros dropped
    const int decimals = std::max(0, 14 - int(std::floor(std::log10(std::fabs(q)))));
    // Example: 100000 / 30 is 3333.33..., whose log10 rounds down to 3, so 11 decimals are kept
    // and the text is 3333.33333333333. The cap of 20 limits the decimals of very small prices.
    QString t = QString::number(q, 'f', std::min(decimals, 20));
    // Zeros are cut only behind a decimal point; otherwise a whole price such as 12000 could
    // shrink to 12. With decimals, 12000.0000000000 becomes "12000." and then loses the point as
    // well.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t;
}

// Returns at the first check that fails, so the clerk sees one message at a time. Check and
// BadInput mean the entry was refused, Failed means the database did not carry it out.
SubconInvoiceOutcome fnSubconInvoiceSave(db::DbSession& db, const SubconInvoice& inv, const QString& userCode)
{
    const QString date = inv.date.trimmed(), customer = inv.customer.trimmed(), subcon = inv.subcon.trimmed(), user = userCode.trimmed();
    if (customer.isEmpty()) return {OutcomeSubconInvoiceSave::Check, QStringLiteral("거래처를 선택하십시오. 저장되지 않았습니다. "), QStringLiteral("거래처누락")};
    if (subcon.isEmpty()) return {OutcomeSubconInvoiceSave::Check, QStringLiteral("외주처를 선택하십시오. 저장되지 않았습니다. "), QStringLiteral("외주처누락")};
    if (date.isEmpty()) return {OutcomeSubconInvoiceSave::Check, QStringLiteral("청구일자를 선택하십시오. 저장되지 않았습니다. "), QStringLiteral("청구일자누락")};
    if (!data::fnIsStrictDate(date))
        return {OutcomeSubconInvoiceSave::Check, fnWorkText({"청구일자를 확인하십시오. 저장되지 않았습니다. ", "Hãy kiểm tra ngày yêu cầu thanh toán. Chưa được lưu. "}), QStringLiteral("청구일자누락")};
    if (inv.note.trimmed().size() > 100)
        return {OutcomeSubconInvoiceSave::BadInput, fnWorkText({"비고는 100자까지 입력하십시오. 저장되지 않았습니다. ", "Ghi chú chỉ nhập tối đa 100 ký tự. Chưa được lưu. "}), kInvoiceFailTitle};

    // Runs parallel to inv.lines: the same index means the same row in both, including rows
    // without a style.
    std::vector<ParsedSubconInvoiceSave> parsed(inv.lines.size());
    Decimal total;
    for (std::size_t i = 0; i < inv.lines.size(); ++i) {
        const SubconInvoiceLine& l = inv.lines[i];
        // amounts are whole dong, shown with the cells' two decimals
        const auto dong = [](const QString& t) -> std::optional<Decimal> {
            // The limit counts hundredths: 9999999900 stands for 99,999,999.00, the bound named in
            // the message below.
            const std::optional<Decimal> d = fnTypedDecimal(t, 2, 9999999900LL);
            // Compares by value, so 1500.00 passes as a whole amount and 1500.50 is refused.
            if (!d || d->rounded(0) != *d) return std::nullopt;
            return d;
        };
        const auto kg = fnTypedDecimal(l.kg, 2, 9999999999LL), amount = dong(l.amount), tax = dong(l.tax);
        const QString at = fnWorkText(kInvoiceLineText).arg(i + 1);
        if (!kg || !amount || !tax)
            return {OutcomeSubconInvoiceSave::BadInput,
                    at + fnWorkText({"청구수량은 소수 둘째 자리까지, 청구금액과 부가세는 ±99,999,999 이내의 정수로 입력하십시오. 저장되지 않았습니다. ", "Hãy nhập số lượng yêu cầu thanh toán có tối đa hai chữ số thập phân, số tiền yêu cầu thanh toán và thuế VAT là số nguyên trong khoảng ±99,999,999. Chưa được lưu. "}),
                    kInvoiceFailTitle, int(i)};
        if (l.wsName.trimmed().size() > 100 || l.note.trimmed().size() > 100)
            return {OutcomeSubconInvoiceSave::BadInput, at + fnWorkText({"원단명과 비고는 100자까지 입력하십시오. 저장되지 않았습니다. ", "Tên vải và ghi chú chỉ nhập tối đa 100 ký tự. Chưa được lưu. "}), kInvoiceFailTitle, int(i)};
        parsed[i] = {*kg, *amount, *tax, !l.poNo.trimmed().isEmpty()};
        total += *amount + *tax;
    }
    // Also catches an invoice without rows. A total other than zero means some row has a figure,
    // and the next loop demands a style on that row, so a header is never written without at least
    // one line.
    if (total.isZero())
        return {OutcomeSubconInvoiceSave::Check, QStringLiteral("청구금액이 등록되지 않았습니다. 저장되지 않았습니다. "), QStringLiteral("청구금액 미등록")};
    // A separate pass, so unreadable figures in any row are reported before a missing style. Rows
    // with neither style nor figures pass here and are skipped when writing.
    for (std::size_t i = 0; i < parsed.size(); ++i)
        if (!parsed[i].styled && (!parsed[i].kg.isZero() || !parsed[i].amount.isZero() || !parsed[i].tax.isZero()))
            return {OutcomeSubconInvoiceSave::BadInput,
                    fnWorkText({"%1번째 줄: 스타일을 선택하십시오. 저장되지 않았습니다. ", "Dòng %1: Hãy chọn style. Chưa được lưu. "}).arg(i + 1), QStringLiteral("스타일누락"), int(i)};

    if (!db.BeginTrans()) return {OutcomeSubconInvoiceSave::Failed, kSaveFailed + QLatin1Char('\n') + db.ErrorText(), kInvoiceFailTitle};
    // Common exit for failures once the transaction is open. The second argument is the row index,
    // or -1 when the failure belongs to no single row.
    const auto fail = [&](const QString& why, int at) -> OutcomeSubconInvoiceSave {
        db.RollbackTrans();
        return {OutcomeSubconInvoiceSave::Failed, kSaveFailed + QLatin1Char('\n') + why, kInvoiceFailTitle, at};
    };
    // the number, read inside the transaction so that no other workstation takes it meanwhile
    if (!db.OpenResult(QStringLiteral("SELECT MAX(PAPER_NO) FROM MK_TRAN_MST_SUBCON WHERE TRAN_DATE = ? AND COM_CODE = ?"),
                       {db::trimmedValue(date), db::trimmedValue(customer)}))
        return fail(fnWorkText({"송장번호를 읽지 못하였습니다: ", "Không đọc được số hóa đơn: "}) + db.ErrorText(), -1);
    const QString highest = db.EOF() ? QString() : db.GData(0).trimmed();
    db.MClose();
    // The last four characters of the highest number are its serial; with no invoice yet for this
    // date and customer, counting starts from 0.
    const int serial = highest.isEmpty() ? 0 : highest.right(4).toInt();
    // The serial has four digits, so 9999 is the last one. Nothing is written yet, but the open
    // transaction must still be ended before returning.
    if (serial >= 9999) {
        db.RollbackTrans();
        return {OutcomeSubconInvoiceSave::Check, fnWorkText({"%1 송장번호를 모두 사용하였습니다. 저장되지 않았습니다. ", "Đã dùng hết số hóa đơn của ngày %1. Chưa được lưu. "}).arg(date), kInvoiceFailTitle};
    }
    // With date 2024/03/05 and highest number 202403050007, the new number is 202403050008. The
    // zero padding keeps MAX, which compares text, in numeric order.
    const QString paper = QString(date).remove(QLatin1Char('/')) + QStringLiteral("%1").arg(serial + 1, 4, 10, QLatin1Char('0'));
    // Year and month of the invoice date, such as 2024/03, used by both line tables.
    const QString month = date.left(7);
    if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_TRAN_MST_SUBCON (TRAN_DATE, COM_CODE, SUB_COM, PAPER_NO, NOTE, INS_DATE, INS_SCODE) "
                                      "VALUES (?, ?, ?, ?, ?, GETDATE(), ?)"),
                       {db::trimmedValue(date), db::trimmedValue(customer), db::trimmedValue(subcon), db::trimmedValue(paper), db::trimmedValue(inv.note), db::trimmedValue(user)}))
        return fail(db.ErrorText(), -1);
    int lines = 0;
    for (std::size_t i = 0; i < inv.lines.size(); ++i) {
        if (!parsed[i].styled) continue;
        const SubconInvoiceLine& l = inv.lines[i];
        const ParsedSubconInvoiceSave& p = parsed[i];
        // The row's place in the entry, not a count of saved lines: if row 2 has no style, rows 1
        // and 3 are stored as 1 and 3. The same number goes into both line tables and the payment
        // marker, which ties them together.
        const auto position = static_cast<std::int64_t>(i + 1);
        // A styled row may have zero kilograms; its price is then stored as 0.
        const QString price = fnSubconUnitPrice(p.amount.text(0), p.kg.text(2));
        const int at = int(i);
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_TRAN_ASK_AFT_SUBCON (TRAN_DATE, COM_CODE, SUB_COM, PAPER_NO, LINE_NO, YYYYMM, PO_NO, "
                                          "WS_NAME, ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, BUY_CODE, DIV_CODE, TG_CODE, TF_CODE, "
                                          "TFS_CODE, NOTE, INS_DATE, INS_SCODE) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                           {db::trimmedValue(date), db::trimmedValue(customer), db::trimmedValue(subcon), db::trimmedValue(paper), db::Value(position), db::trimmedValue(month), db::trimmedValue(l.poNo), db::trimmedValue(l.wsName),
                            db::trimmedValue(p.kg.text(2)), db::trimmedValue(price), db::trimmedValue(p.amount.text(0)), db::trimmedValue(p.tax.text(0)), db::trimmedOrNull(l.buyCode),
                            db::trimmedOrNull(l.divCode), db::trimmedOrNull(l.tgCode), db::trimmedOrNull(l.tfCode), db::trimmedOrNull(l.tfsCode), db::trimmedOrNull(l.note),
                            db::trimmedValue(user)}))
            return fail(fnWorkText(kInvoiceLineText).arg(i + 1) + db.ErrorText(), at);
        // Repeats the line's figures under month and subcontractor, with the same price and
        // position as the record above.
        if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_SUBCON_ASK (YYYYMM, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO, ASK_KG, UNIT_PRICE, "
                                          "ASK_MONEY, ASK_TAX, INS_DATE, INS_SCODE, MAKE_GUBN) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, 'N')"),
                           {db::trimmedValue(month), db::trimmedValue(subcon), db::trimmedValue(l.poNo), db::trimmedValue(customer), db::Value(position), db::trimmedValue(paper), db::trimmedValue(p.kg.text(2)),
                            db::trimmedValue(price), db::trimmedValue(p.amount.text(0)), db::trimmedValue(p.tax.text(0)), db::trimmedValue(user)}))
            return fail(fnWorkText(kInvoiceLineText).arg(i + 1) + db.ErrorText(), at);
        // the line's payment marker: made, or reopened when it was closed
        const std::vector<db::Value> marker = {db::trimmedValue(customer), db::trimmedValue(subcon), db::trimmedValue(l.poNo), db::Value(position)};
        // ISNULL makes a missing end date read as blank, so both count as open.
        if (!db.OpenResult(QStringLiteral("SELECT ISNULL(END_DATE, '') FROM MK_PAY_STYLE WHERE COM_CODE = ? AND SUB_COM = ? AND PO_NO = ? "
                                          "AND WS_SERL = ?"),
                           marker))
            return fail(fnWorkText({"%1번째 줄: 지불 표시를 읽지 못하였습니다: ", "Dòng %1: không đọc được dấu thanh toán: "}).arg(i + 1) + db.ErrorText(), at);
        // Both answers are taken from the result before it is closed and the next statement runs.
        const bool found = !db.EOF();
        const bool closed = found && !db.GData(0).trimmed().isEmpty();
        db.MClose();
        bool ok = true;
        // A marker that exists and is still open needs no statement, so ok stays true.
        if (!found) {
            std::vector<db::Value> v = marker;
            v.push_back(db::trimmedValue(user));
            ok = db.ExecuteSql(QStringLiteral("INSERT INTO MK_PAY_STYLE (COM_CODE, SUB_COM, PO_NO, WS_SERL, SMP_NO, END_DATE, INS_DATE, INS_SCODE) "
                                              "VALUES (?, ?, ?, ?, '', NULL, GETDATE(), ?)"),
                               v);
        } else if (closed) {
            // The user comes first because SET stands before WHERE; the four key values follow in
            // the order of the marker query.
            std::vector<db::Value> v = {db::trimmedValue(user)};
            for (const db::Value& k : marker) v.push_back(k);
            ok = db.ExecuteSql(QStringLiteral("UPDATE MK_PAY_STYLE SET END_DATE = NULL, UP_DATE = GETDATE(), UP_SCODE = ? WHERE COM_CODE = ? "
                                              "AND SUB_COM = ? AND PO_NO = ? AND WS_SERL = ?"),
                               v);
        }
        if (!ok) return fail(fnWorkText(kInvoiceLineText).arg(i + 1) + db.ErrorText(), at);
        ++lines;
    }
    // A failed commit takes the same rollback path, so the invoice number is handed back only once
    // the invoice is stored.
    if (!db.CommitTrans()) return fail(db.ErrorText(), -1);
    return {OutcomeSubconInvoiceSave::Saved, QStringLiteral("저장하였습니다. "), QString(), -1, paper, lines};
}

} // namespace finance
