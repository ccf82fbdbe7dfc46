/*
 * Writes the deposits keyed for knitting fees and advances, transport fees and stock money, one
 * transaction per save. A save first checks the conditions and parses every row, so bad input is
 * refused before the database is touched. Then, row by row, it reads the stored figures again and
 * writes only if they still match those the query listed. The first row that fails rolls back the
 * whole batch. The functions at the end build the save rows from a listing, keeping the listed
 * figures beside the editable ones for that comparison.
 */
#include "finance/deposits/deposit_save.h"

#include <array>
#include <functional>

#include "app/language.h"
#include "data/dates.h"
#include "data/money.h"
#include "data/row_image.h"
#include "db/db_session.h"
#include "db/value.h"
#include "finance/billing_rules.h"

namespace finance {

namespace {

using data::Decimal;
using Outcome = DepositOutcome;

const QString kSaveFailTitle = QStringLiteral("저장실패");
const QString kBadInput = QStringLiteral("잘못 입력된 데이타가 있습니다.");

db::Value whole(long long n) { return db::Value(static_cast<std::int64_t>(n)); }

// An amount as typed or listed: empty is 0; whole dong (or `decimals` places) within the column.
std::optional<Decimal> amount(const QString& s, int decimals = 0, int digits = 16)
{
    if (s.trimmed().isEmpty()) return Decimal();
    const std::optional<Decimal> d = Decimal::parse(s.trimmed());
    // Extra decimals are refused, not rounded away: 12.5 fails with decimals 0 but passes with
    // decimals 2.
    if (!d || !d->valid() || d->rounded(decimals) != *d) return std::nullopt;
    Decimal bound = Decimal(1);
    // The bound is ten to the number of places before the point, and is itself excluded: 16 digits
    // allow up to 9999999999999999, while 12 digits with 2 decimals must stay below 10000000000.
    // Negative amounts have the same limit.
    for (int i = 0; i < digits - decimals; ++i) bound = bound * Decimal(10);
    if (!(*d < bound) || !(-bound < *d)) return std::nullopt;
    return d;
}

// Accepts 0 to 2147483647, the top of a signed 32-bit integer. An empty text fails toLongLong and
// so, unlike an empty amount, is refused.
std::optional<long long> serial(const QString& s)
{
    bool ok = false;
    const long long n = s.trimmed().toLongLong(&ok);
    if (!ok || n < 0 || n > 2147483647) return std::nullopt;
    return n;
}

bool isMonth(const QString& m) { return !fnBillingSlipDate(m.trimmed()).isEmpty(); }

Outcome refused(Outcome::Kind kind, const QString& textShown, const QString& title, int row = -1) { return {kind, textShown, title, row}; }

// The conditions the save runs under: the query's, which the boxes must still hold.
Outcome checkConditions(const DepositConditions& queried, const DepositConditions& boxes)
{
    // Blank boxes are reported before the comparison, so the clerk reads which one is missing
    // instead of the general text about changed conditions.
    if (boxes.customer.trimmed().isEmpty()) return refused(Outcome::BadInput, QStringLiteral("거래처를 입력하십시오."), QStringLiteral("거래처 누락"));
    if (boxes.date.trimmed().isEmpty())
        return refused(Outcome::BadInput, QStringLiteral("입금일자를 입력하십시오."), QStringLiteral("입금일자 누락"));
    // The comparison trims both sides and skips the month for receivables. Past this point the two
    // agree in all that was compared, so the checks below look at queried alone.
    if (!(queried == boxes))
        return refused(Outcome::Refused, fnWorkText(kConditionsChangedText), fnWorkText(kConditionsChangedTitle));
    if (!data::fnIsStrictDate(queried.date.trimmed()))
        return refused(Outcome::BadInput, fnWorkText(kCheckDepositDateText), fnWorkText({"입금일자 확인", "Kiểm tra ngày nhận tiền"}));
    if (!queried.receivables && queried.month.trimmed().isEmpty())
        return refused(Outcome::BadInput, QStringLiteral("청구년월을 입력하십시오."), QStringLiteral("청구년월 누락"));
    if (!queried.receivables && !isMonth(queried.month))
        return refused(Outcome::BadInput, fnWorkText(kCheckAskMonthText), fnWorkText(kCheckAskMonthTitle));
    return {Outcome::Done};
}

// Receivables rows can come from different months, so the key takes the row's own; otherwise the
// one queried month holds for all rows.
QString rowMonth(const DepositConditions& c, const QString& own) { return c.receivables ? own.trimmed() : c.month.trimmed(); }

// One transaction over the rows: `write` does a row's reading, comparing and writing and answers
// false with its outcome; everything is rolled back before a failure is returned.
Outcome inTransaction(db::DbSession& db, std::size_t rows, const QString& failText, const std::function<bool(std::size_t, Outcome*)>& write)
{
    if (!db.BeginTrans()) return {Outcome::Failed, failText + QStringLiteral("\n") + db.ErrorText(), kSaveFailTitle};
    for (std::size_t i = 0; i < rows; ++i) {
        // Preset as a failure, so a write that simply returns false still yields a message and a
        // row index.
        Outcome o{Outcome::Failed, failText, kSaveFailTitle, static_cast<int>(i)};
        if (!write(i, &o)) {
            db.RollbackTrans();
            o.row = static_cast<int>(i);
            return o;
        }
    }
    if (!db.CommitTrans()) {
        // The error text is taken before the rollback, which is a database call of its own and may
        // replace it.
        const QString why = db.ErrorText();
        db.RollbackTrans();
        return {Outcome::Failed, failText + QStringLiteral("\n") + why, kSaveFailTitle};
    }
    return {Outcome::Done, QStringLiteral("저장하였습니다.     "), QStringLiteral("저장완료")};
}

bool failWith(Outcome* o, const QString& why)
{
    if (!why.isEmpty()) o->text += QStringLiteral("\n") + why;
    return false;
}
// Replaces the whole outcome, turning the preset Failed into Refused but keeping the row index. It
// returns false, as failWith does, so the batch rolls back.
bool changedElsewhere(Outcome* o)
{
    *o = {Outcome::Refused, data::fnChangedByOtherText(), kSaveFailTitle, o->row};
    return false;
}

// The write of one statement that must touch exactly one row: one that touched none or more met a
// row changed since it was read, and the clerk is told so as for any other change made meanwhile.
bool writeOne(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values, Outcome* o)
{
    if (!db.ExecuteSql(sql, values)) return failWith(o, db.ErrorText());
    return db.RowsAffected() == 1 || changedElsewhere(o);
}

// Gives three answers: nullopt means the query itself failed, which callers report as a database
// error, while false means the item is gone, which they report as a change made meanwhile.
std::optional<bool> billedItemExists(db::DbSession& db, const QString& sql, const std::vector<db::Value>& key)
{
    if (!db.OpenResult(sql, key)) return std::nullopt;
    const bool found = !db.EOF() && db.GData(0).toLongLong() > 0;
    db.MClose();
    return found;
}

const QString kFailDeposit = QStringLiteral("입금액 저장중 에러가발생하였습니다.");
const QString kFailTruck = QStringLiteral("운반비 저장중 에러가발생하였습니다.");

// One knitting row after parsing. The listed figures must keep the order in which the save fills
// its now array, since the two are compared index by index.
struct KnitParsed {
    QString month;
    long long wsSerl = 0, step = 0;
    Decimal money, tax, claimKg, claimMoney, claimTax;
    Decimal listed[7]; // money, tax, before, claim kg, claim money, claim tax, claims before
};

} // namespace

// Replaces what is stored for an item on the deposit date: deleted when all figures are zero,
// updated when present, inserted when not. Fees and advances share this path, kept apart by
// makeGubn in the key. If the same item stands in the rows twice, the second read meets what the
// first wrote and is refused if that changed a listed figure.
DepositOutcome fnKnitDepositSave(db::DbSession& db, const DepositConditions& queried, const DepositConditions& boxes,
                                 const std::vector<KnitDepositRow>& rows, const QString& userCode)
{
    if (const Outcome c = checkConditions(queried, boxes); c.kind != Outcome::Done) return c;
    std::vector<KnitParsed> parsed(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const KnitDepositRow& r = rows[i];
        KnitParsed& p = parsed[i];
        p.month = rowMonth(queried, r.month);
        const auto ws = serial(r.wsSerl), step = serial(r.step);
        const auto m = amount(r.money), t = amount(r.tax), kg = amount(r.claimKg, 2, 12), cm = amount(r.claimMoney), ct = amount(r.claimTax);
        if (!isMonth(p.month)) return refused(Outcome::BadInput, fnWorkText(kCheckAskMonthText), fnWorkText(kCheckAskMonthTitle), int(i));
        if (!ws || !step || r.comCode.trimmed().isEmpty() || r.poNo.trimmed().isEmpty() || r.makeGubn.trimmed().isEmpty() || !m || !t || !kg
            || !cm || !ct)
            return refused(Outcome::BadInput, kBadInput, kSaveFailTitle, int(i));
        p.wsSerl = *ws, p.step = *step, p.money = *m, p.tax = *t, p.claimKg = *kg, p.claimMoney = *cm, p.claimTax = *ct;
        const QString listed[7] = {r.listedMoney, r.listedTax, r.listedBefore, r.listedClaimKg, r.listedClaimMoney, r.listedClaimTax,
                                   r.listedClaimsBefore};
        for (int k = 0; k < 7; ++k) {
            // Index 3 is the claim weight, with 2 decimals in 12 digits. The money figures may
            // have 18 digits instead of 16, which leaves room for sums over several earlier
            // deposits.
            const auto v = amount(listed[k], k == 3 ? 2 : 0, k == 3 ? 12 : 18);
            if (!v) return refused(Outcome::BadInput, kBadInput, kSaveFailTitle, int(i));
            p.listed[k] = *v;
        }
    }
    const QString user = userCode.trimmed(), date = queried.date.trimmed();
    return inTransaction(db, rows.size(), kFailDeposit, [&](std::size_t i, Outcome* o) {
        const KnitDepositRow& r = rows[i];
        const KnitParsed& p = parsed[i];
        // The order follows the question marks of both the read and the write. The date comes last
        // in each, so one list serves INCOME_DATE <= ? when reading and INCOME_DATE = ? when
        // writing.
        const std::vector<db::Value> key = {db::trimmedValue(p.month), db::trimmedValue(r.poNo), db::trimmedValue(r.comCode), whole(p.wsSerl), whole(p.step), db::trimmedValue(r.makeGubn),
                                            db::trimmedValue(date)};
        const QString where = QStringLiteral(" WHERE YYYYMM = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND STEP = ? AND MAKE_GUBN = ? "
                                             "AND INCOME_DATE = ?");
        // the item's deposits of the date and before, as the query listed them
        if (!db.OpenLocked(QStringLiteral("SELECT INCOME_DATE, INCOME_MONEY, INCOME_TAX, CLAIM_KG, CLAIM_MONEY, CLAIM_TAX, CLAIM_NOTE, NOTE FROM MK_INCOME_WS "
                                          "WHERE YYYYMM = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND STEP = ? AND MAKE_GUBN = ? "
                                          "AND INCOME_DATE <= ?"),
                           key))
            return failWith(o, db.ErrorText());
        bool stored = false, readable = true;
        Decimal now[7];
        QString notesNow[2];
        for (; !db.EOF(); db.MoveNext()) {
            std::optional<Decimal> v[5];
            for (int k = 0; k < 5; ++k) v[k] = Decimal::fromValue(QVariant(db.GData(k + 1).trimmed().isEmpty() ? QStringLiteral("0") : db.GData(k + 1)));
            if (!v[0] || !v[1] || !v[2] || !v[3] || !v[4]) {
                readable = false;
                continue;
            }
            if (db.GData(0).trimmed() == date) {
                stored = true;
                now[0] = *v[0], now[1] = *v[1], now[3] = *v[2], now[4] = *v[3], now[5] = *v[4];
                notesNow[0] = db.GData(6).trimmed(), notesNow[1] = db.GData(7).trimmed();
            } else {
                // The read goes no further than the date, so these rows are earlier ones. Amount
                // and VAT share one sum, as in the listing: deposits of 300 + 30 and 200 + 20 make
                // now[2] 550. Earlier claim weights have no listed figure and are left out.
                now[2] += *v[0] + *v[1];
                now[6] += *v[3] + *v[4];
            }
        }
        db.MClose();
        if (!readable) return false; // the failure in the clerk's words, the row made current
        // Slots that no stored row filled stay 0, so a deposit deleted since the query is caught
        // as well: listed 500 against 0 is refused, just as listed 0 against a new 500.
        for (int k = 0; k < 7; ++k)
            if (now[k] != p.listed[k]) return changedElsewhere(o);
        // the notes it writes too, as listed
        if (stored && (notesNow[0] != r.listedClaimNote.trimmed() || notesNow[1] != r.listedNote.trimmed())) return changedElsewhere(o);
        // Notes do not count here, so a row with a note but no figures is treated as having no
        // deposit. Removal comes before the billed item check and therefore still works when that
        // item is gone.
        const bool zero = p.money.isZero() && p.tax.isZero() && p.claimKg.isZero() && p.claimMoney.isZero() && p.claimTax.isZero();
        if (zero) return !stored || writeOne(db, QStringLiteral("DELETE FROM MK_INCOME_WS") + where, key, o);
        // a deposit names its billed item, which may have gone since the query
        const auto billed = billedItemExists(db, QStringLiteral("SELECT COUNT(*) FROM MK_MONTH_ASK WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                                                "AND WS_SERL = ? AND STEP = ?"),
                                             {key[0], key[2], key[1], key[3], key[4]});
        if (!billed) return failWith(o, db.ErrorText());
        if (!*billed) return changedElsewhere(o);
        // These amounts passed amount() as whole dong below ten to the 16th, so their units fit 64
        // bits. The weight can have decimals and goes as text with two places.
        const std::vector<db::Value> figures = {whole(*p.money.units(0)), whole(*p.tax.units(0)), db::trimmedValue(p.claimKg.text(2)),
                                                whole(*p.claimMoney.units(0)), whole(*p.claimTax.units(0))};
        if (stored) {
            // SET values come first, then the seven key values for WHERE. TRAN_YN is not among
            // them, so an update leaves the stored flag as it is.
            std::vector<db::Value> v = figures;
            v.push_back(db::Value(r.claimNote.trimmed().toStdString()));
            v.push_back(db::Value(r.note.trimmed().toStdString()));
            v.push_back(db::trimmedValue(user));
            v.insert(v.end(), key.begin(), key.end());
            return writeOne(db,
                            QStringLiteral("UPDATE MK_INCOME_WS SET INCOME_MONEY = ?, INCOME_TAX = ?, CLAIM_KG = ?, CLAIM_MONEY = ?, CLAIM_TAX = ?, "
                                           "CLAIM_NOTE = ?, NOTE = ?, UP_DATE = GETDATE(), UP_SCODE = ?")
                                + where,
                            v, o);
        }
        // Built anew instead of from key, because the column list puts MAKE_GUBN at its end while
        // the key has it before the date. The 16 values meet 17 columns, as GETDATE() fills
        // INS_DATE.
        std::vector<db::Value> v = {db::trimmedValue(p.month), db::trimmedValue(r.poNo), db::trimmedValue(r.comCode), whole(p.wsSerl), whole(p.step), db::trimmedValue(date)};
        v.insert(v.end(), figures.begin(), figures.end());
        v.push_back(db::Value(r.claimNote.trimmed().toStdString()));
        v.push_back(db::trimmedValue(r.tranYn)); // the query's flag as listed
        v.push_back(db::trimmedValue(user));
        v.push_back(db::Value(r.note.trimmed().toStdString()));
        v.push_back(db::trimmedValue(r.makeGubn));
        return writeOne(db,
                        QStringLiteral("INSERT INTO MK_INCOME_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, STEP, INCOME_DATE, INCOME_MONEY, INCOME_TAX, "
                                       "CLAIM_KG, CLAIM_MONEY, CLAIM_TAX, CLAIM_NOTE, TRAN_YN, INS_DATE, INS_SCODE, NOTE, MAKE_GUBN) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?, ?)"),
                        v, o);
    });
}

// The payment sits on the billed row of MK_TRUCK_ASK itself, so nothing is inserted or deleted and
// no separate look for the billed item is needed; clearing a payment writes zeros. The month is
// checked with the conditions but takes no part in the key.
DepositOutcome fnTruckDepositSave(db::DbSession& db, const DepositConditions& queried, const DepositConditions& boxes,
                                  const std::vector<TruckDepositRow>& rows, const QString& userCode)
{
    if (const Outcome c = checkConditions(queried, boxes); c.kind != Outcome::Done) return c;
    std::vector<std::array<Decimal, 4>> parsed(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TruckDepositRow& r = rows[i];
        const auto a = amount(r.payAmt), v = amount(r.payVat), la = amount(r.listedAmt, 0, 18), lv = amount(r.listedVat, 0, 18);
        // BOOK_NO is not tested, so a blank one is accepted; the other three key fields must be
        // filled, and STD_DATE must be a strict date.
        if (!a || !v || !la || !lv || r.feeGubun.trimmed().isEmpty() || r.paperNo.trimmed().isEmpty() || !data::fnIsStrictDate(r.stdDate.trimmed()))
            return refused(Outcome::BadInput, kBadInput, kSaveFailTitle, int(i));
        parsed[i] = {*a, *v, *la, *lv};
    }
    const QString user = userCode.trimmed(), date = queried.date.trimmed();
    return inTransaction(db, rows.size(), kFailTruck, [&](std::size_t i, Outcome* o) {
        const TruckDepositRow& r = rows[i];
        const auto& p = parsed[i];
        const std::vector<db::Value> key = {db::trimmedValue(r.feeGubun), db::trimmedValue(r.paperNo), db::trimmedValue(r.bookNo), db::trimmedValue(r.stdDate)};
        const QString where = QStringLiteral(" WHERE FEE_GUBUN = ? AND PAPER_NO = ? AND BOOK_NO = ? AND STD_DATE = ?");
        if (!db.OpenLocked(QStringLiteral("SELECT PAY_AMT, PAY_VAT, PAY_DATE FROM MK_TRUCK_ASK") + where, key)) return failWith(o, db.ErrorText());
        const bool found = !db.EOF();
        const auto amt = found ? Decimal::fromValue(QVariant(db.GData(0).trimmed().isEmpty() ? QStringLiteral("0") : db.GData(0))) : Decimal();
        const auto vat = found ? Decimal::fromValue(QVariant(db.GData(1).trimmed().isEmpty() ? QStringLiteral("0") : db.GData(1))) : Decimal();
        const QString paidOn = found ? db.GData(2).trimmed() : QString();
        db.MClose();
        // a fee gone since the query, or paid meanwhile by another workstation
        if (!found || !amt || !vat || *amt != p[2] || *vat != p[3] || paidOn != r.listedDate.trimmed()) return changedElsewhere(o);
        // One non-zero amount is enough to take the query's deposit date; with 0 and 0 an empty
        // value replaces it.
        const bool paid = !p[0].isZero() || !p[1].isZero();
        std::vector<db::Value> v = {whole(*p[0].units(0)), whole(*p[1].units(0)), paid ? db::trimmedValue(date) : db::Value(), db::trimmedValue(user)};
        v.insert(v.end(), key.begin(), key.end());
        return writeOne(db, QStringLiteral("UPDATE MK_TRUCK_ASK SET PAY_AMT = ?, PAY_VAT = ?, PAY_DATE = ?, UP_DATE = GETDATE(), UP_SCODE = ?") + where,
                        v, o);
    });
}

// Follows the knitting save on MK_INCOME_JAEGO, without step, kind, claims or notes. Three listed
// figures are compared: amount and VAT of the date, and the sum of both before it.
DepositOutcome fnStockDepositSave(db::DbSession& db, const DepositConditions& queried, const DepositConditions& boxes,
                                  const std::vector<StockDepositRow>& rows, const QString& userCode)
{
    if (const Outcome c = checkConditions(queried, boxes); c.kind != Outcome::Done) return c;
    struct Parsed {
        QString month;
        long long wsSerl = 0;
        Decimal money, tax, listed[3];
    };
    std::vector<Parsed> parsed(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StockDepositRow& r = rows[i];
        Parsed& p = parsed[i];
        p.month = rowMonth(queried, r.month);
        const auto ws = serial(r.wsSerl);
        const auto m = amount(r.money), t = amount(r.tax), l0 = amount(r.listedMoney, 0, 18),
                   l1 = amount(r.listedTax, 0, 18), l2 = amount(r.listedBefore, 0, 18);
        if (!isMonth(p.month)) return refused(Outcome::BadInput, fnWorkText(kCheckAskMonthText), fnWorkText(kCheckAskMonthTitle), int(i));
        if (!ws || !m || !t || !l0 || !l1 || !l2 || r.comCode.trimmed().isEmpty() || r.poNo.trimmed().isEmpty())
            return refused(Outcome::BadInput, kBadInput, kSaveFailTitle, int(i));
        p.wsSerl = *ws, p.money = *m, p.tax = *t, p.listed[0] = *l0, p.listed[1] = *l1, p.listed[2] = *l2;
    }
    const QString user = userCode.trimmed(), date = queried.date.trimmed();
    return inTransaction(db, rows.size(), kFailDeposit, [&](std::size_t i, Outcome* o) {
        const StockDepositRow& r = rows[i];
        const Parsed& p = parsed[i];
        const std::vector<db::Value> key = {db::trimmedValue(p.month), db::trimmedValue(r.poNo), db::trimmedValue(r.comCode), whole(p.wsSerl), db::trimmedValue(date)};
        const QString where = QStringLiteral(" WHERE YYYYMM = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND INCOME_DATE = ?");
        if (!db.OpenLocked(QStringLiteral("SELECT INCOME_DATE, INCOME_MONEY, INCOME_TAX FROM MK_INCOME_JAEGO WHERE YYYYMM = ? AND PO_NO = ? "
                                          "AND COM_CODE = ? AND WS_SERL = ? AND INCOME_DATE <= ?"),
                           key))
            return failWith(o, db.ErrorText());
        bool stored = false, readable = true;
        Decimal now[3];
        for (; !db.EOF(); db.MoveNext()) {
            const auto m = Decimal::fromValue(QVariant(db.GData(1).trimmed().isEmpty() ? QStringLiteral("0") : db.GData(1)));
            const auto t = Decimal::fromValue(QVariant(db.GData(2).trimmed().isEmpty() ? QStringLiteral("0") : db.GData(2)));
            if (!m || !t) {
                readable = false;
                continue;
            }
            if (db.GData(0).trimmed() == date)
                stored = true, now[0] = *m, now[1] = *t;
            else
                now[2] += *m + *t;
        }
        db.MClose();
        if (!readable) return false; // the failure in the clerk's words, the row made current
        for (int k = 0; k < 3; ++k)
            if (now[k] != p.listed[k]) return changedElsewhere(o);
        if (p.money.isZero() && p.tax.isZero()) return !stored || writeOne(db, QStringLiteral("DELETE FROM MK_INCOME_JAEGO") + where, key, o);
        // The key values are reordered because this statement names COM_CODE before PO_NO; the
        // deposit date is dropped, as the billed item is looked up without one.
        const auto billed = billedItemExists(db, QStringLiteral("SELECT COUNT(*) FROM MK_JAEGO_ASK WHERE YYYYMM = ? AND COM_CODE = ? AND PO_NO = ? "
                                                                "AND WS_SERL = ?"),
                                             {key[0], key[2], key[1], key[3]});
        if (!billed) return failWith(o, db.ErrorText());
        if (!*billed) return changedElsewhere(o);
        if (stored) {
            std::vector<db::Value> v = {whole(*p.money.units(0)), whole(*p.tax.units(0)), db::trimmedValue(user)};
            v.insert(v.end(), key.begin(), key.end());
            return writeOne(db, QStringLiteral("UPDATE MK_INCOME_JAEGO SET INCOME_MONEY = ?, INCOME_TAX = ?, UP_DATE = GETDATE(), UP_SCODE = ?") + where,
                            v, o);
        }
        // Here the key can be reused, since the insert's first five columns stand in its order;
        // amount, VAT and user follow.
        std::vector<db::Value> v = key;
        v.push_back(whole(*p.money.units(0)));
        v.push_back(whole(*p.tax.units(0)));
        v.push_back(db::trimmedValue(user));
        return writeOne(db,
                        QStringLiteral("INSERT INTO MK_INCOME_JAEGO (YYYYMM, PO_NO, COM_CODE, WS_SERL, INCOME_DATE, INCOME_MONEY, INCOME_TAX, "
                                       "INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                        v, o);
    });
}

// Fills each row by position, so the order here must match the fields of KnitDepositRow. The
// date's figures go in twice, once to be edited and once as listed, so an untouched row compares
// equal unless the database changed.
std::vector<KnitDepositRow> fnKnitRowsOf(const DepositConditions& c, const std::vector<QStringList>& listing)
{
    std::vector<KnitDepositRow> out;
    // The receivables listing has the month in front, which shifts the columns by one: f(13), the
    // deposit of the date, reads column 14 there and column 13 otherwise.
    const int o = c.receivables ? 1 : 0;
    for (const QStringList& r : listing) {
        // QStringList::value gives an empty string past the end, so a short row does not fail
        // here; in the save its empty amounts count as 0, while an empty serial is refused.
        const auto f = [&](int i) { return r.value(i + o).trimmed(); };
        out.push_back({c.receivables ? r.value(0).trimmed() : c.month.trimmed(), f(0), f(3), f(27), f(4), f(26), f(13), f(14), f(16), f(17),
                       f(18), f(20), f(24), f(25), f(13), f(14), f(15), f(16), f(17), f(18), f(19), f(20), f(25)});
    }
    return out;
}

// Takes no month, since the fee's key has none. f(8), the pay date, serves only for the
// comparison, because the save writes the query's date.
std::vector<TruckDepositRow> fnTruckRowsOf(const DepositConditions& c, const std::vector<QStringList>& listing)
{
    std::vector<TruckDepositRow> out;
    const int o = c.receivables ? 1 : 0;
    for (const QStringList& r : listing) {
        const auto f = [&](int i) { return r.value(i + o).trimmed(); };
        out.push_back({f(11), f(2), f(9), f(3), f(6), f(7), f(6), f(7), f(8)});
    }
    return out;
}

// Uses the same shift and doubling as the knitting rows. f(12), the earlier deposits with VAT,
// goes in once because it is compared but not written, and the serial comes from f(18), not f(27).
std::vector<StockDepositRow> fnStockRowsOf(const DepositConditions& c, const std::vector<QStringList>& listing)
{
    std::vector<StockDepositRow> out;
    const int o = c.receivables ? 1 : 0;
    for (const QStringList& r : listing) {
        const auto f = [&](int i) { return r.value(i + o).trimmed(); };
        out.push_back({c.receivables ? r.value(0).trimmed() : c.month.trimmed(), f(0), f(17), f(18), f(10), f(11), f(10), f(11), f(12)});
    }
    return out;
}

} // namespace finance
