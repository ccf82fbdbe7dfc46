/*
 * Writes a customer's unbilled items for one cut-off date to MK_NO_ASK, either all of them or
 * none. fnUnbilledSave first parses each row as typed, then opens the transaction, refuses a
 * closed month and takes the rows one by one. Each row is read from the table, compared with the
 * image the listing took, and then deleted, updated, inserted or left alone. fnUnbilledStoredImage
 * builds both sides of that comparison, so a change to its format affects the listing and the save
 * together. The VAT comes from fnUnbilledVat, not from the caller's row.
 */
#include "finance/unbilled/unbilled_save.h"

#include "app/language.h"
#include "app/messages.h"
#include "data/dates.h"
#include "data/money.h"
#include "data/row_image.h"
#include "db/db_session.h"
#include "db/value.h"
#include "finance/billing_rules.h"
#include "finance/unbilled/typed_number.h"
#include "settlement/settlement_rules.h"

namespace finance {

namespace {

using data::Decimal;
using data::Money;
using Outcome = UnbilledOutcome;

const QString kNotSaved = QStringLiteral("저장중 오류가발생하였습니다. 저장되지 않았습니다. ");
const QString kFailTitle = QStringLiteral("저장실패");

db::Value whole(long long n) { return db::Value(static_cast<std::int64_t>(n)); }

std::optional<Decimal> strict(const QString& typed, int scale, long long limitUnits) { return fnTypedDecimal(typed, scale, limitUnits); }

// One row after its checks, kept at the same index as the row it came from.
struct Parsed {
    long long wsSerl = 0, step = 0;
    Decimal orderKg, chulgoKg, noaskKg, unitPrice;
    Money amount{0, data::Currency::USD};
    QString mark, note;
};

// Any cell other than "1", blank included, becomes "0", so the mark has just two values to compare
// and store.
QString markOf(const QString& cell) { return cell.trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"); }

// Why a row cannot be saved as typed, "" when it can.
QString parse(const UnbilledRow& r, Parsed* p)
{
    // The position and step must be whole numbers; a blank cell fails the conversion and is
    // refused. On a refusal p may be partly filled, so the caller uses it only after an empty
    // answer.
    bool okWs = false, okStep = false;
    p->wsSerl = r.wsSerl.trimmed().toLongLong(&okWs);
    p->step = r.step.trimmed().toLongLong(&okStep);
    if (r.poNo.trimmed().isEmpty() || !okWs || !okStep) return fnWorkText({"스타일 차수가 없습니다.", "Không có style hoặc số đợt."});
    // The limit is in hundredths: 9999999999 stands for 99,999,999.99 in either direction. The
    // unit price is read with the same bounds.
    const auto kg = [](const QString& t) { return strict(t, 2, 9999999999LL); };
    const auto order = kg(r.orderKg), chulgo = kg(r.chulgoKg), noask = kg(r.noaskKg);
    if (!order || !chulgo) return fnWorkText({"오더량 또는 출고수량이 숫자가 아닙니다.", "Lượng đơn hàng hoặc số lượng xuất kho không phải là số."});
    if (!noask) return fnWorkText({"미청구 수량은 소수 둘째 자리까지의 숫자로 입력하십시오.", "Hãy nhập số lượng chưa yêu cầu thanh toán là số có tối đa hai chữ số thập phân."});
    const auto price = kg(r.unitPrice);
    if (!price) return fnWorkText({"단가는 소수 둘째 자리까지의 숫자로 입력하십시오.", "Hãy nhập đơn giá là số có tối đa hai chữ số thập phân."});
    // Up to 9,999,999,999.99 either way. A blank amount reads as 0, which the save then treats as
    // a request to remove the item.
    const auto amount = strict(r.amount, 2, 999999999999LL);
    if (!amount) return fnWorkText({"미청구 금액은 센트 단위의 숫자로 입력하십시오.", "Hãy nhập số tiền chưa yêu cầu thanh toán là số tính đến đơn vị cent."});
    if (r.note.trimmed().size() > 100) return fnWorkText({"미청구 사유는 100자까지 입력하십시오.", "Lý do chưa yêu cầu thanh toán chỉ nhập tối đa 100 ký tự."});
    p->orderKg = *order, p->chulgoKg = *chulgo, p->noaskKg = *noask, p->unitPrice = *price;
    // Dereferenced without a test, which relies on the strict read above having held the amount to
    // two decimals and within its limit.
    p->amount = *Money::of(*amount, data::Currency::USD);
    p->mark = markOf(r.mark);
    p->note = r.note.trimmed();
    return {};
}

QString rowName(const UnbilledRow& r, int index)
{
    // PO_NO stands in when the style number is blank. The last two texts go into one arg call, so
    // a "%3" inside a style number is not taken for a placeholder.
    const QString style = r.styleNo.trimmed().isEmpty() ? r.poNo.trimmed() : r.styleNo.trimmed();
    return fnWorkText({"%1번째 줄 (%2 %3차): ", "Dòng %1 (%2 đợt %3): "}).arg(index + 1).arg(style, r.step.trimmed());
}

} // namespace

QStringList fnUnbilledStoredImage(const QStringList& fields)
{
    QStringList out;
    // Fields must come in the order of kUnbilledWritten; a missing one reads as empty. Numbers
    // become two-decimal text, so 12.5 gives "12.50", and an empty or unreadable one gives "0.00".
    for (int k = 0; k < kUnbilledWritten.size(); ++k) {
        const QString f = fields.value(k);
        if (kUnbilledWritten[k] == QLatin1String("NOTE")) out << f.trimmed();
        else if (kUnbilledWritten[k] == QLatin1String("ASK_GUBN")) out << markOf(f);
        else out << Decimal::fromValue(QVariant(f)).value_or(Decimal()).text(2);
    }
    return out;
}

std::optional<QString> fnUnbilledVat(db::DbSession& db, const QString& month, const QString& vatYn, const QString& amount, QString* error)
{
    const std::optional<Decimal> a = Decimal::parse(amount.trimmed().isEmpty() ? QStringLiteral("0") : amount.trimmed());
    const std::optional<Money> money = a ? Money::of(*a, data::Currency::USD) : std::nullopt;
    if (!money) return (*error = fnWorkText({"미청구 금액이 숫자가 아닙니다.", "Số tiền chưa yêu cầu thanh toán không phải là số."}), std::nullopt);
    // Leaves before the rate is read, so a missing rate matters only for a style with VAT. The
    // amount is checked first in both cases.
    if (vatYn.trimmed().toUpper() != QLatin1String("Y")) return QStringLiteral("0.00");
    const std::optional<Decimal> rate = settlement::fnVatRateOf(db, month, true, error);
    if (!rate) return std::nullopt;
    const std::optional<Money> tax = fnBilledVat(*money, *rate);
    if (!tax) return (*error = fnWorkText({"부가세를 계산하지 못하였습니다.", "Không tính được thuế VAT."}), std::nullopt);
    return tax->text();
}

UnbilledOutcome fnUnbilledSave(db::DbSession& db, const QString& cutOff, const QString& customer, const std::vector<UnbilledRow>& rows,
                               const QString& userCode)
{
    // The month is cut from the date, so an item cannot be filed under a month other than that of
    // its cut-off.
    const QString c = customer.trimmed(), date = cutOff.trimmed(), month = date.left(7), user = userCode.trimmed();
    if (c.isEmpty()) return {Outcome::Rule, QStringLiteral("거래처가 누락되었습니다. "), QStringLiteral("거래처 누락")};
    if (date.isEmpty()) return {Outcome::Rule, QStringLiteral("미청구일자가 누락되었습니다. "), QStringLiteral("일자 누락")};
    if (!data::fnIsStrictDate(date)) return {Outcome::Rule, fnWorkText(kCheckUnbilledDateText), QStringLiteral("일자 오류")};

    // Rows are all parsed before the transaction opens, so a typing mistake in the last row is
    // reported before the database has been touched.
    std::vector<Parsed> parsed(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString why = parse(rows[i], &parsed[i]);
        if (!why.isEmpty()) return {Outcome::BadInput, kNotSaved + QLatin1Char('\n') + rowName(rows[i], int(i)) + why, kFailTitle, int(i)};
    }

    if (!db.BeginTrans()) return {Outcome::Failed, kNotSaved + QLatin1Char('\n') + db.ErrorText(), kFailTitle};
    // Callers build the message before this body runs, so db.ErrorText() is taken before the
    // rollback can replace it.
    const auto fail = [&](Outcome::Kind kind, const QString& text, const QString& title, int at) -> Outcome {
        db.RollbackTrans();
        return {kind, text, title, at};
    };
    QString why;
    const std::optional<bool> closed = settlement::fnIsMonthClosedFor(db, month, c, &why);
    // No answer about the closing counts as a failure, not as an open month.
    if (!closed) return fail(Outcome::Failed, kNotSaved + QLatin1Char('\n') + why, kFailTitle, -1);
    if (*closed) return fail(Outcome::ClosedMonth, QStringLiteral("정산 마감된 자료 입니다. "), QStringLiteral("에러"), -1);

    int written = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const UnbilledRow& r = rows[i];
        const Parsed& p = parsed[i];
        const int at = int(i);
        const QString name = rowName(r, at);
        // The six values match the placeholders in where and the first six columns of the INSERT;
        // all three have to change together.
        const std::vector<db::Value> key = {db::trimmedValue(date), db::trimmedValue(month), db::trimmedValue(c), db::trimmedValue(r.poNo), whole(p.wsSerl), whole(p.step)};
        const QString where = QStringLiteral(" WHERE STD_DATE = ? AND YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND STEP = ?");
        if (!db.OpenLocked(QStringLiteral("SELECT ") + kUnbilledWritten.join(QStringLiteral(", ")) + QStringLiteral(" FROM MK_NO_ASK") + where, key))
            return fail(Outcome::Failed, kNotSaved + QLatin1Char('\n') + name + db.ErrorText(), kFailTitle, at);
        const bool found = !db.EOF();
        // The fields are copied out before the result is closed, because the statements that
        // follow run on the same session.
        QStringList fields;
        for (int k = 0; found && k < kUnbilledWritten.size(); ++k) fields << db.GData(k);
        db.MClose();
        // Tested on the raw field, since a fraction of a cent would be lost in the two-decimal
        // image and pass the comparison unnoticed.
        if (found && !Money::fromStored(QVariant(fields[4]), data::Currency::USD))
            return fail(Outcome::Failed, kNotSaved + QLatin1Char('\n') + name + fnWorkText({"저장된 금액이 센트 단위가 아닙니다.", "Số tiền đã lưu không tính theo đơn vị cent."}), kFailTitle, at);
        // the row must still be stored as the listing read it, every column this save writes
        const QStringList stored = found ? fnUnbilledStoredImage(fields) : QStringList();
        // Two empty lists mean a new item. A row that has since been deleted, inserted or altered
        // differs and is refused. The same round given twice as new is refused too: the second
        // finds what the first inserted.
        if (stored != r.stored) return fail(Outcome::Refused, name + data::fnChangedByOtherText(), kFailTitle, at);

        // The amount alone decides: at 0 the item goes, even if kilograms were typed. If none is
        // stored there is nothing to do and the row is not counted.
        if (p.amount.units == 0) {
            if (!found) continue;
            if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_NO_ASK") + where, key) || db.RowsAffected() != 1)
                return fail(Outcome::Failed, kNotSaved + QLatin1Char('\n') + name + db.ErrorText(), kFailTitle, at);
            ++written;
            continue;
        }
        // the VAT follows the amount
        if (!db.OpenResult(QStringLiteral("SELECT VAT_YN FROM MK_JSTYLE WHERE COM_CODE = ? AND PO_NO = ?"), {db::trimmedValue(c), db::trimmedValue(r.poNo)}))
            return fail(Outcome::Failed, kNotSaved + QLatin1Char('\n') + name + db.ErrorText(), kFailTitle, at);
        // A style missing from MK_JSTYLE gives an empty flag and so a VAT of 0.00.
        const QString vatYn = db.EOF() ? QString() : db.GData(0);
        db.MClose();
        const std::optional<QString> tax = fnUnbilledVat(db, month, vatYn, p.amount.text(), &why);
        if (!tax) return fail(Outcome::Failed, kNotSaved + QLatin1Char('\n') + name + why, kFailTitle, at);
        const QStringList values = {p.orderKg.text(2), p.chulgoKg.text(2), p.noaskKg.text(2), p.unitPrice.text(2), p.amount.text(), *tax};
        // Positions 2 to 5 are kilograms, price, amount and VAT. The order and shipped kilograms
        // at 0 and 1 are left out, so an order raised from 100.00 to 120.00 does not by itself
        // rewrite the row.
        if (found && stored.mid(2, 4) == values.mid(2, 4) && stored[6] == p.note && stored[7] == p.mark) continue; // as stored
        std::vector<db::Value> v;
        for (const QString& x : values) v.push_back(db::trimmedValue(x));
        v.push_back(p.note.isEmpty() ? db::Value() : db::trimmedValue(p.note));
        v.push_back(db::trimmedValue(p.mark));
        v.push_back(db::trimmedValue(user));
        bool ok;
        // v holds nine values: six figures, note, mark and user. The UPDATE needs the key after
        // them for its WHERE, while the INSERT needs the key in front, so each branch joins the
        // two lists in its own order.
        if (found) {
            for (const db::Value& k : key) v.push_back(k);
            ok = db.ExecuteSql(QStringLiteral("UPDATE MK_NO_ASK SET ORDER_KG = ?, CHULGO_KG = ?, NOASK_KG = ?, ASK_UNIT_PRICE = ?, "
                                              "NO_ASK_MONEY = ?, NO_ASK_TAX = ?, NOTE = ?, ASK_GUBN = ?, UP_DATE = GETDATE(), UP_SCODE = ?")
                                   + where,
                               v)
                && db.RowsAffected() == 1;
        } else {
            std::vector<db::Value> all = key;
            for (db::Value& x : v) all.push_back(std::move(x));
            ok = db.ExecuteSql(QStringLiteral("INSERT INTO MK_NO_ASK (STD_DATE, YYYYMM, COM_CODE, PO_NO, WS_SERL, STEP, ORDER_KG, CHULGO_KG, "
                                              "NOASK_KG, ASK_UNIT_PRICE, NO_ASK_MONEY, NO_ASK_TAX, NOTE, ASK_GUBN, INS_SCODE, INS_DATE) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                               all);
        }
        if (!ok) return fail(Outcome::Failed, kNotSaved + QLatin1Char('\n') + name + db.ErrorText(), kFailTitle, at);
        ++written;
    }
    // Reached when the list is empty or each row was unchanged or had nothing to delete. The
    // transaction is still open and has to be ended before returning.
    if (written == 0) {
        db.RollbackTrans();
        return {Outcome::Nothing, QStringLiteral("저장할 데이터가 없습니다. "), QStringLiteral("오류")};
    }
    if (!db.CommitTrans()) return fail(Outcome::Failed, kNotSaved + QLatin1Char('\n') + db.ErrorText(), kFailTitle, -1);
    // The count covers inserted, updated and deleted rows, not those skipped as unchanged.
    return {Outcome::Saved, gsMsgSaved(), QStringLiteral("저장완료"), -1, written};
}

} // namespace finance
