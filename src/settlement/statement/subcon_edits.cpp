/*
 * Works out the figures of the subcontract statement as they are typed, starts its server
 * procedures, and saves confirmed billing and yarn rows. The figure functions touch no database
 * and give nullopt when a cell is no number, so a grid can call them on each edit. Both savers
 * validate the typed values, read the row inside a transaction, compare it with what was listed,
 * derive or test the dependent figure from the stored columns, then update and require one changed
 * row. The listed values must therefore be those read before the edit.
 */
#include "settlement/statement/subcon_edits.h"

#include <QDate>
#include <QStringList>
#include <vector>

#include "app/language.h"
#include "data/row_image.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "settlement/settlement_rules.h"

namespace settlement {

namespace {

// Serves two refusals of fnConfirmSubconYarn: a stock that is no valid cell value, and one that
// does not balance with the row's movements.
constexpr TextPair kCheckMonthStock{"당월재고를 확인하십시오.", "Hãy kiểm tra tồn kho tháng này."};

using data::Currency;
using data::Decimal;
using data::Money;


constexpr int kSubconNoteSize = 100;
// The grids' number cells hold at most this much; the kg columns keep 2 decimals.
const Decimal kCellLimit = Decimal::fromUnits(9999999999LL, 2);
// The amount columns keep 16 digits.
const Decimal kMoneyLimit = Decimal::fromUnits(9999999999999999LL, 0);

// A cell's text as a number of at most `scale` decimals: blank is 0, anything else must be a number.
std::optional<Decimal> cell(const QString& text, int scale)
{
    // Too many decimals are refused, not rounded: at scale 2, 12.345 gives nullopt.
    const QString t = text.trimmed();
    if (t.isEmpty()) return Decimal();
    if (!fnStrictNumber(t, scale)) return std::nullopt;
    return Decimal::parse(t);
}

// Both ends are allowed: 99999999.99 and its negative still fit.
bool withinCell(const Decimal& d) { return !(kCellLimit < d) && !(d < -kCellLimit); }

// A stored value as the listing showed it (null is 0).
std::optional<Decimal> stored(const QString& text) { return Decimal::fromValue(QVariant(text.trimmed())); }

// Compares values instead of text, so 10.5 equals 10.50. If either side cannot be read the answer
// is false, which the savers treat as a row changed since it was listed.
bool sameNumber(const QString& a, const QString& b)
{
    const std::optional<Decimal> x = stored(a), y = stored(b);
    return x && y && *x == *y;
}

// `error` is overwritten in both cases and is empty when the note fits.
bool subconNoteFits(const QString& note, QString* error)
{
    *error = fnNoteRefusal(note, kSubconNoteSize);
    return error->isEmpty();
}

// Used once a transaction is open; refusals before BeginTrans return directly, as there is nothing
// to roll back.
bool failedSubconEdit(db::DbSession& db, QString* error, const QString& why)
{
    db.RollbackTrans();
    *error = why;
    return false;
}

// The length test demands the full form with two month digits, and the date test rejects a month
// such as 2024/13 that merely has the right length.
bool validMonth(const QString& month)
{
    return month.trimmed().size() == 7
        && QDate::fromString(month.trimmed() + QStringLiteral("/01"), QStringLiteral("yyyy/MM/dd")).isValid();
}


} // namespace

QString fnSubconNoRunRowMessage()
{
    return QStringLiteral("해당 데이터에 대하여 정산실행된 데이터가 존재하지 않습니다. 정산실행 후 사용하십시오. ");
}

// Price 1500 and 10.25 kg give an amount of 15375, and a rate of 0.08 gives a VAT of 1230. With 20
// shipped, 5 carried over and 2 offset, 20 - (10.25 + 2) + 5 leaves 12.75 unbilled.
std::optional<SubconBillingFigures> fnSubconBillingFigures(const QString& price, const QString& billedKg,
                                                           const QString& carriedUnbilled, const QString& shipped,
                                                           const QString& offsetKg, const Decimal& vatRate)
{
    // The price takes no decimals, the quantities up to two. One bad cell voids the whole set, so
    // no partly computed row comes back.
    const std::optional<Decimal> p = cell(price, 0), q = cell(billedKg, 2), u = cell(carriedUnbilled, 2), s = cell(shipped, 2),
                                 o = cell(offsetKg, 2);
    if (!p || !q || !u || !s || !o) return std::nullopt;
    const std::optional<Money> amount = Money::of(*p * *q, Currency::VND);
    if (!amount) return std::nullopt;
    // The VAT is taken from the amount already rounded to whole dong, so it agrees with the amount
    // shown beside it.
    const std::optional<Money> tax = Money::of(amount->value() * vatRate, Currency::VND);
    if (!tax) return std::nullopt;
    // Nothing holds the unbilled quantity at 0: it turns negative when more is billed and offset
    // than was shipped and carried over.
    return SubconBillingFigures{*amount, *tax, *s - (*q + *o) + *u};
}

// For a given amount instead of price and quantity; it rounds as fnSubconBillingFigures does, so
// both give the same VAT for the same amount.
std::optional<Money> fnSubconTaxOf(const QString& amount, const Decimal& vatRate)
{
    const std::optional<Decimal> a = cell(amount, 0);
    if (!a) return std::nullopt;
    return Money::of(*a * vatRate, Currency::VND);
}

// Received 100, fabric 80, loss 3 and sample 2 make 85 consumed; an adjustment of 1 then leaves a
// stock of 14. A positive adjustment lowers the stock.
std::optional<SubconYarnFigures> fnSubconYarnFigures(const QString& totalReceived, const QString& fabricKg,
                                                     const QString& lossKg, const QString& sampleKg, const QString& adjustment)
{
    const std::optional<Decimal> r = cell(totalReceived, 2), f = cell(fabricKg, 2), l = cell(lossKg, 2), s = cell(sampleKg, 2),
                                 a = cell(adjustment, 2);
    if (!r || !f || !l || !s || !a) return std::nullopt;
    const Decimal consumed = *f + *l + *s;
    return SubconYarnFigures{consumed, *r - consumed - *a};
}

bool fnRunSubconStatement(db::DbSession& db, bool withBilling, const QString& month, const QString& customer, const QString& po,
                          const QString& subcon, const QString& userName, QString* error)
{
    // a procedure call takes its values in the text: each through the quoting helper
    const QString sql = QStringLiteral(" EXEC %1 %2, \r\n %3, \r\n %4, \r\n %5, \r\n %6 \r\n")
                            .arg(withBilling ? QStringLiteral("MAGAM_SUB_MAIN") : QStringLiteral("MAGAM_SUB_MAIN_1"),
                                 fnSqlStr(month.trimmed()), fnSqlStr(customer.trimmed()), fnSqlStr(po.trimmed()),
                                 fnSqlStr(subcon.trimmed()), fnSqlStr(userName.trimmed()));
    // The transaction encloses the single EXEC, so a failed call or commit is rolled back before
    // the error is returned.
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    if (!db.ExecuteSql(sql)) return failedSubconEdit(db, error, db.ErrorText());
    if (!db.CommitTrans()) return failedSubconEdit(db, error, db.ErrorText());
    return true;
}

// Saves the quantity, VAT, offset and note as typed, but computes the amount itself from the
// stored unit price. The typed values are checked first, so input errors are reported without
// opening a transaction.
bool fnConfirmSubconBilling(db::DbSession& db, const SubconBillingKey& key, const SubconBillingValues& typed,
                            const SubconBillingValues& listed, const QString& userCode, QString* error)
{
    if (!validMonth(key.month) || key.subcon.trimmed().isEmpty())
        return (*error = fnWorkText(kMonthAndSubconText), false);
    // The VAT may carry two decimals here and is brought to whole dong by Money below; the two
    // quantities keep theirs.
    const std::optional<Decimal> kg = cell(typed.askKg, 2), offset = cell(typed.offsetKg, 2), taxTyped = cell(typed.askTax, 2);
    if (!kg || !withinCell(*kg)) return (*error = fnWorkText({"청구수량을 확인하십시오.", "Hãy kiểm tra số lượng yêu cầu thanh toán."}), false);
    if (!offset || !withinCell(*offset)) return (*error = fnWorkText({"상계처리 수량을 확인하십시오.", "Hãy kiểm tra số lượng bù trừ."}), false);
    const std::optional<Money> tax = taxTyped ? Money::of(*taxTyped, Currency::VND) : std::nullopt;
    if (!tax || kMoneyLimit < tax->value() || tax->value() < -kMoneyLimit) return (*error = fnWorkText(kCheckVatText), false);
    if (!subconNoteFits(typed.note, error)) return false;

    // the run's row only: a sample billing row shares the other keys under its own paper number
    const QString where = QStringLiteral(" WHERE YYYYMM = ? AND SUB_COM = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND PAPER_NO = ''");
    // Bound in the order of the shared WHERE text, for the SELECT alone and after the SET values
    // for the UPDATE.
    const std::vector<db::Value> keys{db::trimmedValue(key.month), db::trimmedValue(key.subcon), db::trimmedValue(key.po), db::trimmedValue(key.customer),
                                      db::Value(std::int64_t(key.wsSerl))};
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    // Read inside the transaction that also updates, so the comparison and the write belong to the
    // same unit of work.
    if (!db.OpenLocked(QStringLiteral("SELECT UNIT_PRICE, ASK_KG, ASK_TAX, NOPAYMENT_KG, NOTE FROM MK_SUBCON_ASK") + where, keys))
        return failedSubconEdit(db, error, db.ErrorText());
    const bool exists = !db.EOF();
    const QString price = exists ? db.GData(0) : QString(), storedKg = exists ? db.GData(1) : QString(),
                  storedTax = exists ? db.GData(2) : QString(), storedOffset = exists ? db.GData(3) : QString(),
                  storedNote = exists ? db.GData(4) : QString();
    db.MClose();
    if (!exists) return failedSubconEdit(db, error, fnSubconNoRunRowMessage());
    // Numbers are compared by value and the note without outer spaces, so a different way of
    // writing the same figure is not taken for someone else's change.
    if (!sameNumber(storedKg, listed.askKg) || !sameNumber(storedTax, listed.askTax) || !sameNumber(storedOffset, listed.offsetKg)
        || storedNote.trimmed() != listed.note.trimmed())
        return failedSubconEdit(db, error, data::fnChangedByOtherText());
    // The price comes from the row just read, not from the caller, so the stored amount follows
    // the stored price: 1500 with 10.25 kg gives 15375.
    const std::optional<Decimal> unitPrice = stored(price);
    const std::optional<Money> amount = unitPrice ? Money::of(*unitPrice * *kg, Currency::VND) : std::nullopt;
    // The product can pass the column's limit even when the quantity fits its cell, so it gets its
    // own test before the update.
    if (!amount || kMoneyLimit < amount->value() || amount->value() < -kMoneyLimit)
        return failedSubconEdit(db, error, fnWorkText({"청구금액을 확인하십시오.", "Hãy kiểm tra số tiền yêu cầu thanh toán."}));

    std::vector<db::Value> values{db::trimmedValue(kg->text(2)), db::trimmedValue(amount->text()), db::trimmedValue(tax->text()), db::trimmedValue(offset->text(2)),
                                  db::trimmedOrNull(typed.note), db::trimmedValue(userCode)};
    values.insert(values.end(), keys.begin(), keys.end());
    // Saving is also what confirms the row: CONFIRM_YN becomes 'Y' even when the typed values
    // equal the stored ones.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_SUBCON_ASK SET ASK_KG = ?, ASK_MONEY = ?, ASK_TAX = ?, NOPAYMENT_KG = ?, NOTE = ?, "
                                      "CONFIRM_YN = 'Y', UP_DATE = GETDATE(), UP_SCODE = ?")
                           + where,
                       values))
        return failedSubconEdit(db, error, db.ErrorText());
    // Tested while a rollback is still possible, so an update of no row or of several is undone.
    if (db.RowsAffected() != 1) return failedSubconEdit(db, error, fnSubconNoRunRowMessage());
    if (!db.CommitTrans()) return failedSubconEdit(db, error, db.ErrorText());
    return true;
}

// Unlike the billing amount, the stock is taken from the caller, but it is saved only if it agrees
// with the movements stored in the row.
bool fnConfirmSubconYarn(db::DbSession& db, const SubconYarnKey& key, const SubconYarnValues& typed,
                         const SubconYarnValues& listed, const QString& userCode, QString* error)
{
    if (!validMonth(key.month) || key.subcon.trimmed().isEmpty())
        return (*error = fnWorkText(kMonthAndSubconText), false);
    const std::optional<Decimal> doneoff = cell(typed.doneoffKg, 2), stock = cell(typed.stockKg, 2);
    if (!doneoff || !withinCell(*doneoff)) return (*error = fnWorkText({"재고조정 수량을 확인하십시오.", "Hãy kiểm tra số lượng điều chỉnh tồn kho."}), false);
    if (!stock || !withinCell(*stock)) return (*error = fnWorkText(kCheckMonthStock), false);
    if (!subconNoteFits(typed.note, error)) return false;

    const QString where = QStringLiteral(" WHERE YYYYMM = ? AND SUB_COM = ? AND PO_NO = ? AND COM_CODE = ? AND YARN_CODE = ?");
    const std::vector<db::Value> keys{db::trimmedValue(key.month), db::trimmedValue(key.subcon), db::trimmedValue(key.po), db::trimmedValue(key.customer), db::trimmedValue(key.yarnCode)};
    if (!db.BeginTrans()) return (*error = db.ErrorText(), false);
    // The first three columns are compared with the listed values; the last four are the movements
    // for the balance test. Their order fixes the indexes of `row` below.
    if (!db.OpenLocked(QStringLiteral("SELECT DONEOFF_KG, JAEGO_KG, NOTE, JUNWOL_KG, IPGO_KG, USE_KG, LOSS_KG FROM MK_SUBCON_YARN") + where,
                       keys))
        return failedSubconEdit(db, error, db.ErrorText());
    const bool exists = !db.EOF();
    QStringList row;
    // Without a row the list stays empty, so the test of `exists` has to come before any use of
    // row[0].
    for (int k = 0; exists && k < 7; ++k) row << db.GData(k);
    db.MClose();
    if (!exists) return failedSubconEdit(db, error, fnSubconNoRunRowMessage());
    if (!sameNumber(row[0], listed.doneoffKg) || !sameNumber(row[1], listed.stockKg) || row[2].trimmed() != listed.note.trimmed())
        return failedSubconEdit(db, error, data::fnChangedByOtherText());
    // the stock is the run's movements less the adjustment: a figure the grid formed otherwise is not
    // the row's and would unbalance the ledger
    bool ok = true;
    // Notes an unreadable movement in `ok` and goes on with 0, so the sum can be written in one
    // expression and refused afterwards.
    const auto value = [&](const QString& t) {
        const std::optional<Decimal> d = stored(t);
        ok = ok && d;
        return d.value_or(Decimal());
    };
    // With JUNWOL_KG 10, IPGO_KG 100, USE_KG 80 and LOSS_KG 5 the movements are 25, so an
    // adjustment of 2 demands a stock of 23. The comparison is exact, with no tolerance.
    const Decimal movements = value(row[3]) + value(row[4]) - value(row[5]) - value(row[6]);
    if (!ok || movements - *doneoff != *stock) return failedSubconEdit(db, error, fnWorkText(kCheckMonthStock));

    // Four SET values, then the key, in the order of the question marks.
    std::vector<db::Value> values{db::trimmedValue(doneoff->text(2)), db::trimmedValue(stock->text(2)), db::trimmedOrNull(typed.note), db::trimmedValue(userCode)};
    values.insert(values.end(), keys.begin(), keys.end());
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_SUBCON_YARN SET DONEOFF_KG = ?, JAEGO_KG = ?, NOTE = ?, UP_DATE = GETDATE(), "
                                      "UP_SCODE = ?")
                           + where,
                       values))
        return failedSubconEdit(db, error, db.ErrorText());
    // As in the billing save, the count is tested before the commit so that a wrong one can be
    // rolled back.
    if (db.RowsAffected() != 1) return failedSubconEdit(db, error, fnSubconNoRunRowMessage());
    if (!db.CommitTrans()) return failedSubconEdit(db, error, db.ErrorText());
    return true;
}

} // namespace settlement
