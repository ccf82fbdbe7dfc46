/*
 * Turns the typed text of one deduction into figures and writes them to MK_DEDUCT, keeping two
 * ledgers in step. Input passes first through checkInput, which needs no database and fills a
 * Parsed, then through checkStored, which reads the month closing, exchange rate and VAT and
 * yields the figures to store. Save and deletion open their transaction between these two steps,
 * compare the stored row with the one the screen read, write, rebuild the ledgers, and leave the
 * commit or rollback to finish. Whatever stops this path comes back as a DeductionOutcome holding
 * the message and, where one box is to blame, its focus.
 */
#include "finance/billing/deduction_save.h"

#include "app/language.h"
#include "data/row_image.h"
#include "db/db_session.h"
#include "db/value.h"
#include "finance/billing_rules.h"
#include "settlement/settlement_rules.h"

namespace finance {

namespace {

using data::Currency;
using data::Decimal;
using data::Money;
using data::Rounding;
using Outcome = DeductionOutcome;

const QString kNotSaved = QStringLiteral("자료가 저장되지 않았습니다.");
const QString kSaveFailTitle = QStringLiteral("저장실패");
const QString kNotRunText = QStringLiteral(" 저장중 에러가발생하여 실행하지 못했습니다. ");

db::Value wholeValue(long long n) { return db::Value(static_cast<std::int64_t>(n)); }

Outcome rule(int n, const QString& textShown, const QString& title, DeductionFocus focus)
{
    Outcome o{Outcome::Rule, textShown, title, n, focus, std::nullopt};
    return o;
}
Outcome failed(const QString& why) { return {Outcome::Failed, kNotSaved + QStringLiteral("\n") + why, kSaveFailTitle}; }

// A number box: at most two decimals, within the columns' ±99,999,999.99; empty is 0.
std::optional<Decimal> amountBox(const QString& s)
{
    // Empty is zero rather than a bad number, so an empty quantity or price reaches rules 5 and 6
    // with their own messages.
    if (s.trimmed().isEmpty()) return Decimal();
    const std::optional<Decimal> d = Decimal::parse(s);
    const Decimal limit = Decimal::fromUnits(9999999999, 2);
    // A third significant decimal is refused, not rounded away: 12.345 differs from its own
    // two-decimal rounding, so the user never saves a number other than the one typed.
    if (!d || !d->valid() || d->rounded(2) != *d || limit < *d || *d < -limit) return std::nullopt;
    return d;
}

// Worksheet serial or round: a whole number from 0 to 32767, so 7.5 and -1 give nullopt.
std::optional<long long> wholeBox(const QString& s)
{
    const std::optional<Decimal> d = Decimal::parse(s);
    if (!d || !d->valid() || d->rounded(0) != *d) return std::nullopt;
    const std::optional<long long> n = d->units(0);
    if (!n || *n < 0 || *n > 32767) return std::nullopt;
    return n;
}

// checkInput fills all of this; fnDeductionStored fills only wsSerl and step, which is enough for
// identity.
struct Parsed {
    long long wsSerl = 0, step = 0;
    // the worksheet and round name the deduction; none refuses it after the ten rules, as the
    // stored row cannot be looked for without them
    bool roundNamed = false;
    // exact is the unrounded product, and the VAT is taken from it rather than from amount. With
    // 1.01 kg at 1.04 it is 1.0504 and the amount 1.05; at a rate of 0.1 the VAT is 0.10504,
    // stored as 0.11, while the rounded amount would give 0.105 and, half to even, 0.10.
    Decimal kg, price, exact;
    Money amount{0, Currency::USD};
};

// The order must match the placeholders of kIdentityWhere and also the first six columns of the
// INSERT in fnDeductionSave.
std::vector<db::Value> identity(const DeductionEntry& e, const Parsed& p)
{
    return {db::trimmedValue(e.month), db::trimmedValue(e.askMonth), db::trimmedValue(e.comCode), db::trimmedValue(e.poNo), wholeValue(p.wsSerl), wholeValue(p.step)};
}
const char* const kIdentityWhere = "YYYYMM = ? AND ASK_YYMM = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND STEP = ?";

// Rules 1..8 and the input's form: no read.
Outcome checkInput(const DeductionEntry& e, Parsed* p)
{
    // The first failing check decides the message, so the order matters: the four empty boxes come
    // before the form of the months, and that before the numbers.
    if (e.month.trimmed().isEmpty()) return rule(1, QStringLiteral("공제년월을 선택하십시오."), QStringLiteral("공제년월 누락"), DeductionFocus::Month);
    if (e.askMonth.trimmed().isEmpty())
        return rule(2, QStringLiteral("청구년월을 선택하십시오."), QStringLiteral("청구년월 누락"), DeductionFocus::AskMonth);
    if (e.comCode.trimmed().isEmpty())
        return rule(3, QStringLiteral("거래처를 입력하십시오."), QStringLiteral("거래처 누락"), DeductionFocus::CustomerName);
    if (e.poNo.trimmed().isEmpty()) return rule(4, QStringLiteral("스타일을 입력하십시오."), QStringLiteral("스타일 누락"), DeductionFocus::StyleNo);
    if (fnBillingSlipDate(e.month).isEmpty())
        return {Outcome::BadInput, QStringLiteral("공제년월 확인하십시오."), QStringLiteral("공제년월 확인"), 0, DeductionFocus::Month};
    if (fnBillingSlipDate(e.askMonth).isEmpty())
        return {Outcome::BadInput, fnWorkText({"청구년월 확인하십시오.", "Hãy kiểm tra năm tháng yêu cầu thanh toán."}), fnWorkText(kCheckAskMonthTitle), 0, DeductionFocus::AskMonth};
    const std::optional<Decimal> kg = amountBox(e.askKg), price = amountBox(e.unitPrice);
    if (!kg) return {Outcome::BadInput, kNotSaved, kSaveFailTitle, 0, DeductionFocus::Quantity};
    if (!price) return {Outcome::BadInput, kNotSaved, kSaveFailTitle, 0, DeductionFocus::UnitPrice};
    const std::optional<long long> ws = wholeBox(e.wsSerl), step = wholeBox(e.step);
    // The note is measured untrimmed because it is stored as typed, while the codes are stored
    // trimmed. No focus is given, as any of the three may be too long.
    if (e.comCode.trimmed().size() > 4 || e.poNo.trimmed().size() > 10 || e.note.size() > 200)
        return {Outcome::BadInput, kNotSaved, kSaveFailTitle};
    // An unusable worksheet or round is only remembered here and becomes 0 in p. No row may be
    // looked up with p until checkStored has refused that case.
    p->roundNamed = ws && step;
    p->wsSerl = ws.value_or(0), p->step = step.value_or(0), p->kg = *kg, p->price = *price;
    // Only zero is refused; a negative quantity passes and gives a negative amount and VAT.
    if (p->kg.isZero()) return rule(5, QStringLiteral("공제수량을 입력하십시오."), QStringLiteral("공제수량 누락"), DeductionFocus::Quantity);
    if (p->price.isZero()) return rule(6, QStringLiteral("단가를 입력하십시오."), QStringLiteral("단가 누락"), DeductionFocus::UnitPrice);
    p->exact = p->kg * p->price;
    const std::optional<Money> amount = Money::of(p->exact, Currency::USD, Rounding::HalfEven);
    if (!amount) return {Outcome::BadInput, kNotSaved, kSaveFailTitle, 0, DeductionFocus::Quantity};
    p->amount = *amount;
    // Two nonzero boxes can still round to nothing: 0.05 kg at 0.10 is 0.005, which half to even
    // makes 0.00.
    if (p->amount.units == 0) return rule(7, QStringLiteral("공제금액을 입력하십시오."), QStringLiteral("공제금액 누락"), DeductionFocus::None);
    // Text comparison orders the months correctly because year and month have fixed width. Equal
    // months are refused too: 2024/03 may deduct from 2024/02, not from 2024/03.
    if (e.month.trimmed() <= e.askMonth.trimmed())
        return rule(8, QStringLiteral("공제년월보다 청구년월이 더 클수 없습니다."), QStringLiteral("공제년월 확인"), DeductionFocus::Month);
    return {Outcome::Done};
}

// The VAT rate of the deduction: the deduction month's when the style carries VAT, else 0.
std::optional<Decimal> vatRate(db::DbSession& db, const DeductionEntry& e, QString* why)
{
    if (!db.OpenResult(QStringLiteral("SELECT VAT_YN FROM MK_JSTYLE WHERE COM_CODE = ? AND PO_NO = ?"), {db::trimmedValue(e.comCode), db::trimmedValue(e.poNo)}))
        return (*why = fnWorkText({"스타일을 읽지 못하였습니다: ", "Không đọc được style: "}) + db.ErrorText(), std::nullopt);
    // A style that is not found counts as one without VAT, the same as a flag other than Y.
    const bool vat = !db.EOF() && db.GData(0).trimmed().toUpper() == QLatin1String("Y");
    db.MClose();
    // Returns before the rate is read, so an unreadable rate cannot stop a deduction whose style
    // carries no VAT.
    if (!vat) return Decimal();
    return settlement::fnVatRateOf(db, e.month.trimmed(), false, why);
}

// Rules 9 and 10, then the VAT by the style's flag and the month's rate; the figures in `stored`. A
// deduction that names no worksheet or round passes the ten rules and is refused after them.
Outcome checkStored(db::DbSession& db, const DeductionEntry& e, const Parsed& p)
{
    QString why;
    // An empty result means the closing could not be read, which must stop the write as a failure
    // and not pass as an open month.
    const std::optional<bool> closed = settlement::fnIsMonthClosedFor(db, e.month.trimmed(), e.comCode.trimmed(), &why);
    if (!closed) return failed(why);
    if (*closed) return rule(9, QStringLiteral("정산 마감된 자료 입니다. "), QStringLiteral("에러"), DeductionFocus::None);
    const QString monthEnd = fnBillingSlipDate(e.month);
    // COUNT(VND) skips nulls, so a rate row of that date without a VND value counts as no rate.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(VND) FROM EX_RATE WHERE STD_DATE = ?"), {db::trimmedValue(monthEnd)}))
        return failed(fnWorkText(settlement::kRateUnreadText) + db.ErrorText());
    const long long rates = db.EOF() ? 0 : db.GData(0).toLongLong();
    db.MClose();
    if (rates == 0) return rule(10, monthEnd + QStringLiteral(" 환율정보가 동륵되지 않았습니다! "), QStringLiteral("에러"), DeductionFocus::None);
    const std::optional<Decimal> rate = vatRate(db, e, &why);
    if (!rate) return failed(why);
    const std::optional<Money> tax = Money::of(p.exact * *rate, Currency::USD, Rounding::HalfEven);
    // The round is tested last so that rules 9 and 10 show their messages first.
    if (!tax || !p.roundNamed) return {Outcome::BadInput, kNotSaved, kSaveFailTitle};
    Outcome ok{Outcome::Done};
    ok.stored = DeductionFigures{p.kg, p.price, p.amount, *tax, e.note};
    return ok;
}

// Both halves in one go, for asking without writing. Save and deletion call the halves separately
// so that the second runs inside their transaction.
Outcome runRules(db::DbSession& db, const DeductionEntry& e, Parsed* p)
{
    const Outcome input = checkInput(e, p);
    if (input.kind != Outcome::Done) return input;
    return checkStored(db, e, *p);
}

// An empty result has two meanings: with error empty there is no such row, with error set the row
// could not be read or converted. Callers must look at error first.
std::optional<DeductionFigures> storedRow(db::DbSession& db, const DeductionEntry& e, const Parsed& p, QString* error)
{
    // Text left from an earlier call would otherwise make a missing row look like a failed read.
    error->clear();
    if (!db.OpenLocked(QStringLiteral("SELECT ASK_KG, ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, NOTE FROM MK_DEDUCT WHERE %1").arg(QLatin1String(kIdentityWhere)),
                       identity(e, p))) {
        *error = fnWorkText(kDeductionsUnreadText) + db.ErrorText();
        return std::nullopt;
    }
    std::optional<DeductionFigures> row;
    if (!db.EOF()) {
        const auto k = Decimal::fromValue(QVariant(db.GData(0))), u = Decimal::fromValue(QVariant(db.GData(1)));
        const auto m = Money::fromStored(QVariant(db.GData(2)), Currency::USD), t = Money::fromStored(QVariant(db.GData(3)), Currency::USD);
        if (k && u && m && t)
            row = DeductionFigures{*k, *u, *m, *t, db.GData(4)};
        else
            *error = fnWorkText({"공제 금액이 센트 단위가 아닙니다.", "Số tiền khấu trừ không tính theo đơn vị cent."});
    }
    db.MClose();
    return row;
}

// Inside the transaction: the stored row must still be what the screen read.
bool sameAsRead(db::DbSession& db, const DeductionEntry& e, const Parsed& p, const std::optional<DeductionFigures>& asRead, QString* error)
{
    const std::optional<DeductionFigures> now = storedRow(db, e, p, error);
    if (!error->isEmpty()) return false;
    // Catches a row that appeared, vanished or differs. A new deduction has asRead empty, so a row
    // stored meanwhile under the same key is refused here before the INSERT is tried.
    if (now.has_value() != asRead.has_value() || (now && !(*now == *asRead))) return (*error = data::fnChangedByOtherText(), false);
    return true;
}

// Ends the transaction on every path that reached the row comparison; done is returned only once
// the commit has succeeded.
Outcome finish(db::DbSession& db, bool ok, bool changed, bool recomputeFailed, const QString& why, Outcome done)
{
    if (ok && db.CommitTrans()) return done;
    // A failed commit also lands here, with ok still true, and its reason is in the session. It is
    // taken before the rollback, which uses the same session.
    const QString reason = ok ? db.ErrorText() : why;
    db.RollbackTrans();
    if (changed) return {Outcome::Refused, data::fnChangedByOtherText(), kSaveFailTitle};
    if (recomputeFailed) return {Outcome::Failed, kNotRunText + QStringLiteral("\n") + reason, kSaveFailTitle};
    return failed(reason);
}

// The round's "D" row and the dong recompute; `recompute` tells which of them failed.
bool ledger(db::DbSession& db, const DeductionEntry& e, const Parsed& p, const QString& user, bool* recompute, QString* why)
{
    const LedgerKey key{e.month.trimmed(), e.poNo.trimmed(), e.comCode.trimmed(), p.wsSerl, p.step};
    // The "D" row comes first, and a failure there leaves recompute false, so finish shows the
    // general message. The recompute covers the customer's whole month, not just this round.
    if (!fnRebuildDeductionLedgerRow(db, key, user, why)) return false;
    if (!fnRecomputeDongLedger(db, key.month, key.comCode, user, why)) return (*recompute = true, false);
    return true;
}

} // namespace

DeductionOutcome fnDeductionRules(db::DbSession& db, const DeductionEntry& entry)
{
    Parsed p;
    return runRules(db, entry, &p);
}

// Repeats the arithmetic of checkInput and checkStored without their rules, so an empty box shows
// 0.00 instead of a refusal. A change to rounding or VAT must be made in both places, or the
// screen shows other figures than the save stores.
std::optional<DeductionAmounts> fnDeductionAmounts(db::DbSession& db, const DeductionEntry& entry, QString* error)
{
    error->clear();
    const std::optional<Decimal> kg = amountBox(entry.askKg), price = amountBox(entry.unitPrice);
    if (!kg || !price) return std::nullopt;
    const Decimal exact = *kg * *price;
    const std::optional<Money> amount = Money::of(exact, Currency::USD, Rounding::HalfEven);
    if (!amount) return std::nullopt;
    const std::optional<Decimal> rate = vatRate(db, entry, error);
    if (!rate) return std::nullopt;
    const std::optional<Money> tax = Money::of(exact * *rate, Currency::USD, Rounding::HalfEven);
    if (!tax) return std::nullopt;
    return DeductionAmounts{*amount, *tax};
}

std::optional<DeductionFigures> fnDeductionStored(db::DbSession& db, const DeductionEntry& entry, QString* error)
{
    Parsed p;
    const std::optional<long long> ws = wholeBox(entry.wsSerl), step = wholeBox(entry.step);
    // The error is set so that an unusable worksheet or round is not taken for a deduction that
    // does not exist.
    if (!ws || !step) return (*error = kNotSaved, std::nullopt);
    p.wsSerl = *ws, p.step = *step;
    return storedRow(db, entry, p, error);
}

DeductionOutcome fnDeductionSave(db::DbSession& db, const DeductionEntry& entry, const std::optional<DeductionFigures>& asRead,
                                 const QString& userCode)
{
    Parsed p;
    // Typing errors are answered before a transaction is opened.
    const Outcome input = checkInput(entry, &p);
    if (input.kind != Outcome::Done) return input;
    if (!db.BeginTrans()) return failed(db.ErrorText());
    // Read inside the transaction even if the screen has already asked fnDeductionRules, since the
    // month may have been closed in between.
    const Outcome rules = checkStored(db, entry, p);
    if (rules.kind != Outcome::Done) {
        db.RollbackTrans();
        return rules;
    }
    const DeductionFigures& f = *rules.stored;
    const QString user = userCode.trimmed();
    QString why;
    bool recompute = false;
    bool ok = sameAsRead(db, entry, p, asRead, &why);
    // A change by another workstation is told from a failed read by its text alone, so sameAsRead
    // must keep using this same message.
    const bool changed = !ok && why == data::fnChangedByOtherText();
    if (ok) {
        // Six values in the order of the UPDATE's SET list and of the INSERT's columns after the
        // key; the date is set by the database. The UPDATE appends the key behind them, the INSERT
        // puts it in front.
        std::vector<db::Value> figures = {db::trimmedValue(f.askKg.text(2)), db::trimmedValue(f.unitPrice.text(2)), db::trimmedValue(f.amount.text()), db::trimmedValue(f.tax.text()),
                                          db::Value(entry.note.toStdString()), db::trimmedValue(user)};
        std::vector<db::Value> key = identity(entry, p);
        if (asRead) {
            figures.insert(figures.end(), key.begin(), key.end());
            // The update counts as done only when it hit exactly one row.
            ok = db.ExecuteSql(QStringLiteral("UPDATE MK_DEDUCT SET ASK_KG = ?, ASK_UNIT_PRICE = ?, ASK_MONEY = ?, ASK_TAX = ?, NOTE = ?, "
                                              "INS_DATE = GETDATE(), INS_SCODE = ? WHERE %1")
                                   .arg(QLatin1String(kIdentityWhere)),
                               figures)
                 && db.RowsAffected() == 1;
        } else {
            key.insert(key.end(), figures.begin(), figures.end());
            ok = db.ExecuteSql(QStringLiteral("INSERT INTO MK_DEDUCT (YYYYMM, ASK_YYMM, COM_CODE, PO_NO, WS_SERL, STEP, ASK_KG, ASK_UNIT_PRICE, "
                                              "ASK_MONEY, ASK_TAX, NOTE, INS_DATE, INS_SCODE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?)"),
                               key);
        }
        if (!ok) why = db.ErrorText();
    }
    if (ok) ok = ledger(db, entry, p, user, &recompute, &why);
    const QString word = asRead ? QStringLiteral("수정") : QStringLiteral("저장");
    Outcome done{Outcome::Done, QStringLiteral("데이타를 성공적으로 ") + word + QStringLiteral("하였습니다."), word + QStringLiteral("하였습니다.")};
    done.stored = f;
    return finish(db, ok, changed, recompute, why, done);
}

DeductionOutcome fnDeductionDelete(db::DbSession& db, const DeductionEntry& entry, const DeductionFigures& asRead, const QString& userCode)
{
    Parsed p;
    // A deletion passes the same ten rules as a save, so the boxes must hold a valid quantity and
    // price and the month must be open and have its exchange rate.
    const Outcome input = checkInput(entry, &p);
    if (input.kind != Outcome::Done) return input;
    if (!db.BeginTrans()) return failed(db.ErrorText());
    const Outcome rules = checkStored(db, entry, p);
    if (rules.kind != Outcome::Done) {
        db.RollbackTrans();
        return rules;
    }
    QString why;
    bool recompute = false;
    const std::optional<DeductionFigures> now = storedRow(db, entry, p, &why);
    // A row already gone gets its own outcome here, unlike in a save, where it counts as changed
    // by another.
    if (!now && why.isEmpty()) {
        db.RollbackTrans();
        return {Outcome::NotStored, QStringLiteral("삭제하고자 하는 기준일의 데이타가 없습니다."), QStringLiteral("데이타가 없습니다.")};
    }
    bool ok = why.isEmpty();
    // ok guards the dereference: with why empty and the case above handled, now holds a row.
    const bool changed = ok && !(*now == asRead);
    if (changed) ok = false;
    if (ok) {
        ok = db.ExecuteSql(QStringLiteral("DELETE FROM MK_DEDUCT WHERE %1").arg(QLatin1String(kIdentityWhere)), identity(entry, p));
        if (!ok) why = db.ErrorText();
    }
    // the dong ledger is left to the recompute alone: rows the settlement run built stay its own
    if (ok) ok = ledger(db, entry, p, userCode.trimmed(), &recompute, &why);
    return finish(db, ok, changed, recompute, why,
                  {Outcome::Done, QStringLiteral("데이타를 성공적으로 삭제 하였습니다."), QStringLiteral("삭제 하였습니다.")});
}

} // namespace finance
