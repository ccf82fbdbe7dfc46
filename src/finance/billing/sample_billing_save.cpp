/*
 * Writes the sample billing lines of a screen to slips, invoices and ledgers, all of them or none.
 * Each line is first parsed and given a state by comparing its billed kilograms with those listed;
 * a single bad line stops the save before the transaction begins. Then one Writer, on the caller's
 * session, checks that no month concerned is closed and creates, changes or removes the slips line
 * by line. The first failure ends the loop and rolls everything back. A line that no longer stands
 * as it was listed is reported as refused, apart from database errors.
 */
#include "finance/billing/sample_billing_save.h"

#include <map>
#include <set>

#include "app/language.h"
#include "data/money.h"
#include "data/row_image.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/value.h"
#include "finance/billing_rules.h"
#include "settlement/settlement_rules.h"

namespace finance {

namespace {

using data::Decimal;
using data::Money;
using OutcomeSampleBillingSave = SampleBillingOutcome;

const QString kSaveFailed = QStringLiteral(" 저장중 에러가발생하여 실행하지 못했습니다. ");
const QString kBillingSaveFailTitle = QStringLiteral("저장실패");
const QString kBadInput = QStringLiteral("잘못 입력된 데이타가 있습니다.     ");
const QString kClosed = QStringLiteral("정산 확정 처리가 된 청구년월을 입력하였습니다.     ");

db::Value whole(long long n) { return db::Value(static_cast<std::int64_t>(n)); }

// None is neither written nor counted, and its month is not checked for closing.
enum class State { None, New, Changed, Removed };

// A line's figures, read once and checked before anything is written.
struct ParsedSampleBillingSave {
    State state = State::None;
    // askKg is what is to be billed now. askKg1 and askVat1 are what the slip held when the line
    // was listed; they decide the state and are compared with the stored row before a write.
    Decimal chulgoKg, unitPrice, askKg, askKg1, askVat1;
    Money money{0, data::Currency::USD}, tax{0, data::Currency::USD};
    long long wsSerl = 0, step = 0;
    QString month; // the billing month the line is written under
};

// A number cell: empty is 0; at most `decimals` decimals and within the grid's ±99,999,999.99.
std::optional<Decimal> cell(const QString& text, int decimals = 2)
{
    if (text.trimmed().isEmpty()) return Decimal();
    const std::optional<Decimal> d = Decimal::parse(text);
    const Decimal limit = Decimal::fromUnits(9999999999, 2);
    // Excess decimals are refused, not rounded away: 12.50 passes, 12.345 does not, because
    // rounding it to two decimals changes it. Both limits themselves are allowed.
    if (!d || !d->valid() || d->rounded(decimals) != *d || limit < *d || *d < -limit) return std::nullopt;
    return d;
}

std::optional<long long> wholeCell(const QString& text)
{
    // With no decimals allowed, 3 passes and 3.5 is refused, so taking the units loses nothing. An
    // empty cell gives 0.
    const std::optional<Decimal> d = cell(text, 0);
    if (!d) return std::nullopt;
    return d->units(0);
}

std::optional<ParsedSampleBillingSave> parse(const SampleBillingLine& l, const QString& billingMonth)
{
    ParsedSampleBillingSave p;
    // Cells are checked before the state is known, so an unreadable number stops the save even on
    // a line that would not be written.
    const auto c = cell(l.chulgoKg), u = cell(l.unitPrice), k = cell(l.askKg), k1 = cell(l.askKg1), v1 = cell(l.askVat1);
    const auto m = cell(l.askMoney), t = cell(l.askTax);
    const auto ws = wholeCell(l.wsSerl), st = wholeCell(l.step);
    if (!c || !u || !k || !k1 || !v1 || !m || !t || !ws || !st) return std::nullopt;
    const auto money = Money::of(*m, data::Currency::USD), tax = Money::of(*t, data::Currency::USD);
    if (!money || !tax) return std::nullopt;
    p.chulgoKg = *c, p.unitPrice = *u, p.askKg = *k, p.askKg1 = *k1, p.askVat1 = *v1, p.money = *money, p.tax = *tax;
    p.wsSerl = *ws, p.step = *st;
    // Billed kilograms now against listed ones give the state: 0 and 0 is None, 0 and 12.50 is
    // Removed, 12.50 and 0 is New. Zero kilograms with an amount or VAT left over is bad input, so
    // a Removed line has no money on it.
    if (p.askKg.isZero()) {
        if (!p.money.value().isZero() || !p.tax.value().isZero()) return std::nullopt; // an amount without kilograms
        p.state = p.askKg1.isZero() ? State::None : State::Removed;
    } else if (p.askKg1.isZero()) {
        p.state = State::New;
    } else {
        // With kilograms on both sides, a different weight, a different VAT or a note that isn't
        // empty makes the line Changed. 12.50 listed and 12.50 now, with equal VAT and no note,
        // writes nothing.
        const bool changed = p.askKg != p.askKg1 || p.tax.value() != p.askVat1 || !l.note.trimmed().isEmpty();
        p.state = changed ? State::Changed : State::None;
    }
    // A new slip takes its number from the receipt number. A change or removal finds its row by
    // the slip number, and customer and order are part of the keys in all three cases.
    if (p.state == State::New && l.receiptNo.trimmed().isEmpty()) return std::nullopt;
    if ((p.state == State::Changed || p.state == State::Removed) && l.askPaperNo.trimmed().isEmpty()) return std::nullopt;
    if (p.state != State::None && (l.comCode.trimmed().isEmpty() || l.poNo.trimmed().isEmpty())) return std::nullopt;
    // An existing slip keeps the month it was billed in, because month and slip date are part of
    // its key. With 202403 on the screen, a changed line of a 202402 slip is still written under
    // 202402, and a new one under 202403.
    p.month = p.state == State::New || l.askMonth.trimmed().isEmpty() ? billingMonth.trimmed() : l.askMonth.trimmed();
    return p;
}

// Does the writes of one save inside the transaction its caller has begun; it never commits or
// rolls back itself. Its bool methods return false once something went wrong, with the reason in
// error(), and the caller must then stop.
class Writer {
public:
    Writer(db::DbSession& db, const QString& user, const QString& slipNote) : db_(db), user_(user.trimmed()), note_(slipNote.trimmed()) {}

    // The next slip number of a receipt number on a slip date for a customer: the prefix and the
    // serial after the highest three-digit one it already has.
    bool slipNumber(const QString& date, const QString& customer, const QString& prefix, QString* number)
    {
        if (!db_.OpenResult(QStringLiteral("SELECT PAPER_NO FROM MK_TRAN_MST WHERE TRAN_DATE = ? AND COM_CODE = ? AND PAPER_NO >= ? "
                                           "AND PAPER_NO < ?"),
                            {db::trimmedValue(date), db::trimmedValue(customer), db::trimmedValue(prefix), db::trimmedValue(fnPrefixUpperBound(prefix))}))
            return fail(fnWorkText({"청구 전표번호를 읽지 못하였습니다: ", "Không đọc được số phiếu yêu cầu thanh toán: "}) + db_.ErrorText());
        int highest = 0;
        for (; !db_.EOF(); db_.MoveNext()) {
            const QString p = db_.GData(0).trimmed();
            // Only the prefix plus exactly three characters counts, so slips of a longer receipt
            // number with the same beginning are left out. For prefix A12, the numbers A12001 and
            // A12003 lead to A12004, while A123001 is passed over.
            if (p.size() != prefix.size() + 3) continue;
            bool ok = false;
            const int serial = p.right(3).toInt(&ok);
            if (ok && serial > highest) highest = serial;
        }
        db_.MClose();
        // 999 is the last serial. A fourth digit would fail the length test above and never be
        // seen as the highest.
        if (highest >= 999) return fail(fnWorkText({"청구 전표번호를 모두 사용하였습니다: ", "Đã dùng hết số phiếu yêu cầu thanh toán: "}) + prefix);
        *number = prefix + QStringLiteral("%1").arg(highest + 1, 3, 10, QLatin1Char('0'));
        return true;
    }

    // Creates slip header, slip line, invoice mark, ledger rows and end marker, in that order. The
    // invoice is read again first, since it may have been billed or removed after the listing.
    bool newBilling(const SampleBillingLine& l, const ParsedSampleBillingSave& p)
    {
        // the invoice still unbilled, as it was listed
        if (!db_.OpenResult(QStringLiteral("SELECT SMP_ASK FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"),
                            invoiceKey(l)))
            return fail(fnWorkText({"출고 송장을 읽지 못하였습니다: ", "Không đọc được hóa đơn xuất kho: "}) + db_.ErrorText());
        // Both answers are taken from the row before the result is closed.
        const bool found = !db_.EOF();
        const bool billed = found && db_.GData(0).trimmed() == QLatin1String("Y");
        db_.MClose();
        if (!found || billed) return refuse();
        // The slip date is computed from the billing month, and lineKey computes it the same way
        // to find the row later. A different date here would leave the slip out of reach for
        // changes and removals.
        const QString date = fnBillingSlipDate(p.month);
        // Apostrophes are left out of slip numbers: receipt number A'12 gives the prefix A12.
        const QString prefix = QString(l.receiptNo.trimmed()).remove(QLatin1Char('\''));
        QString paper;
        if (!slipNumber(date, l.comCode, prefix, &paper)) return false;
        if (!exec(QStringLiteral("INSERT INTO MK_TRAN_MST (TRAN_DATE, COM_CODE, PAPER_NO, NOTE, INS_DATE, INS_SCODE) "
                                 "VALUES (?, ?, ?, ?, GETDATE(), ?)"),
                  {db::trimmedValue(date), db::trimmedValue(l.comCode), db::trimmedValue(paper), db::trimmedValue(note_), db::trimmedValue(user_)}))
            return false;
        // The values follow the column list, with GETDATE() standing between the team code and the
        // user. WS_SERL and SERL both receive the line's wsSerl. Optional codes and the note go
        // through trimmedOrNull, the key columns do not.
        if (!exec(QStringLiteral("INSERT INTO MK_TRAN_ASK_AFT (TRAN_DATE, COM_CODE, PAPER_NO, YYYYMM, PO_NO, WS_NAME, STEP, CHULGO_KG, ASK_KG, "
                                 "ASK_UNIT_PRICE, ASK_MONEY, ASK_TAX, BUY_CODE, DIV_CODE, TG_CODE, TF_CODE, TFS_CODE, NOTE, WS_SERL, "
                                 "DEPT_CODE, PART_CODE, TEAM_CODE, INS_DATE, INS_SCODE, SMP_NO, BODY_GUBUN, SERL) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?, ?, ?)"),
                  {db::trimmedValue(date), db::trimmedValue(l.comCode), db::trimmedValue(paper), db::trimmedValue(p.month), db::trimmedValue(l.poNo), db::trimmedValue(l.wsName), whole(p.step),
                   db::trimmedValue(p.chulgoKg.text(2)), db::trimmedValue(p.askKg.text(2)), db::trimmedValue(p.unitPrice.text(2)), db::trimmedValue(p.money.text()), db::trimmedValue(p.tax.text()),
                   db::trimmedOrNull(l.buyCode), db::trimmedOrNull(l.divCode), db::trimmedOrNull(l.tgCode), db::trimmedOrNull(l.tfCode), db::trimmedOrNull(l.tfsCode),
                   db::trimmedOrNull(l.note), whole(p.wsSerl), db::trimmedOrNull(l.deptCode), db::trimmedOrNull(l.partCode), db::trimmedOrNull(l.teamCode),
                   db::trimmedValue(user_), db::trimmedValue(l.smpNo), db::trimmedValue(l.bodyGubun), whole(p.wsSerl)}))
            return false;
        // The ledgers are rebuilt only after the slip line is written, so that they can take it
        // in. The chain stops at the first step that fails.
        return markInvoice(l, paper, p.month) && ledger(l, p) && endMarker(l, p);
    }

    // The line as its slip holds it now: refused unless every column the save writes is what was
    // listed (another workstation's note or amount is never written over).
    bool storedAsListed(const SampleBillingLine& l, const ParsedSampleBillingSave& p)
    {
        if (!db_.OpenLocked(QStringLiteral("SELECT ASK_KG, ASK_TAX, ASK_MONEY, CHULGO_KG, ISNULL(NOTE, '') FROM MK_TRAN_ASK_AFT WHERE %1")
                                .arg(lineWhere()),
                            lineKey(l, p)))
            return fail(fnWorkText(kClaimsUnreadText) + db_.ErrorText());
        const bool found = !db_.EOF();
        const auto stored = [&](int field) { return Decimal::fromValue(QVariant(db_.GData(field))); };
        const std::optional<Decimal> kg = stored(0), tax = stored(1), money = stored(2), shipped = stored(3);
        const QString note = db_.GData(4).trimmed();
        db_.MClose();
        // The listed amount and shipped weight are parsed only here, where an unreadable one
        // refuses the line. Figures are compared as decimals, so 12.5 equals 12.50; the notes are
        // compared as trimmed texts.
        const std::optional<Decimal> listedMoney = cell(l.askMoney1), listedShipped = cell(l.chulgoKg1);
        if (!found || !kg || !tax || !money || !shipped || *kg != p.askKg1 || *tax != p.askVat1 || !listedMoney || *money != *listedMoney
            || !listedShipped || *shipped != *listedShipped || note != l.note1.trimmed())
            return refuse();
        return true;
    }

    bool changedBilling(const SampleBillingLine& l, const ParsedSampleBillingSave& p)
    {
        // This comparison has to come before the UPDATE, whose WHERE holds only the key and would
        // overwrite figures changed since the listing.
        if (!storedAsListed(l, p)) return false;
        std::vector<db::Value> values = {db::trimmedValue(p.chulgoKg.text(2)), db::trimmedValue(p.askKg.text(2)), db::trimmedValue(p.money.text()), db::trimmedValue(p.tax.text()),
                                         db::trimmedOrNull(l.note)};
        // The key values go after the five new ones, as the WHERE placeholders follow those of the
        // SET.
        for (db::Value& v : lineKey(l, p)) values.push_back(std::move(v));
        if (!exec(QStringLiteral("UPDATE MK_TRAN_ASK_AFT SET CHULGO_KG = ?, ASK_KG = ?, ASK_MONEY = ?, ASK_TAX = ?, NOTE = ? WHERE %1")
                      .arg(lineWhere()),
                  values))
            return false;
        // Read directly after the UPDATE, before another statement replaces the count. None or
        // several rows mean that the key did not name one line, and the save is refused.
        if (db_.RowsAffected() != 1) return refuse();
        return markInvoice(l, l.askPaperNo.trimmed(), p.month) && ledger(l, p) && endMarker(l, p);
    }

    // Undoes newBilling: slip line, slip header, invoice mark, then the ledgers.
    bool removedBilling(const SampleBillingLine& l, const ParsedSampleBillingSave& p)
    {
        if (!storedAsListed(l, p)) return false;
        // The line has to go before the header, whose DELETE applies only when no line is left
        // under its date, customer and number.
        if (!exec(QStringLiteral("DELETE FROM MK_TRAN_ASK_AFT WHERE %1").arg(lineWhere()), lineKey(l, p))) return false;
        // a slip holds exactly one line: it goes with it
        if (!exec(QStringLiteral("DELETE FROM MK_TRAN_MST WHERE TRAN_DATE = ? AND COM_CODE = ? AND PAPER_NO = ? AND NOT EXISTS "
                                 "(SELECT 1 FROM MK_TRAN_ASK_AFT A WHERE A.TRAN_DATE = MK_TRAN_MST.TRAN_DATE AND "
                                 "A.COM_CODE = MK_TRAN_MST.COM_CODE AND A.PAPER_NO = MK_TRAN_MST.PAPER_NO)"),
                  {db::trimmedValue(fnBillingSlipDate(p.month)), db::trimmedValue(l.comCode), db::trimmedValue(l.askPaperNo)}))
            return false;
        std::vector<db::Value> key = invoiceKey(l);
        // The slip number goes in front because its placeholder is the first of the WHERE. With it
        // there, an invoice that carries another slip number by now keeps its mark.
        key.insert(key.begin(), db::trimmedValue(l.askPaperNo));
        if (!exec(QStringLiteral("UPDATE MK_CHULHA_MAIN SET SMP_ASK = NULL, ASK_PAPER_NO = NULL WHERE ASK_PAPER_NO = ? AND "
                                 "CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"),
                  key))
            return false;
        // The end marker needs no step here: a removed line has neither amount nor VAT, and
        // endMarker does nothing for such a line.
        return ledger(l, p);
    }

    // The result and *closed answer different questions: false means that a month could not be
    // checked, true with *closed set means that one is closed. The set holds each month and
    // customer once, so many lines of one customer cost one check.
    bool closedMonths(const std::set<std::pair<QString, QString>>& monthCustomers, bool* closed)
    {
        for (const auto& [month, customer] : monthCustomers) {
            QString why;
            const std::optional<bool> c = settlement::fnIsMonthClosedFor(db_, month, customer, &why);
            if (!c) return fail(why);
            if (*c) return (*closed = true, true);
        }
        return true;
    }

    const QString& error() const { return error_; }
    bool refused() const { return refused_; }

private:
    // Returns false so that a caller can record the reason and leave in one statement.
    bool fail(const QString& why)
    {
        error_ = why;
        return false;
    }
    bool refuse()
    {
        // The flag is what makes the save report Refused instead of Failed; the text alone would
        // not tell them apart.
        refused_ = true;
        return fail(data::fnChangedByOtherText());
    }
    bool exec(const QString& sql, const std::vector<db::Value>& values)
    {
        if (!db_.ExecuteSql(sql, values)) return fail(db_.ErrorText());
        return true;
    }
    // Seven placeholders, filled by lineKey in the same order; change the two together. The key
    // uses the slip number the line was listed with, so it serves existing slips only.
    static QString lineWhere() { return QStringLiteral("TRAN_DATE = ? AND PAPER_NO = ? AND YYYYMM = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND STEP = ?"); }
    static std::vector<db::Value> lineKey(const SampleBillingLine& l, const ParsedSampleBillingSave& p)
    {
        return {db::trimmedValue(fnBillingSlipDate(p.month)), db::trimmedValue(l.askPaperNo), db::trimmedValue(p.month), db::trimmedValue(l.poNo), db::trimmedValue(l.comCode), whole(p.wsSerl),
                whole(p.step)};
    }
    // The order is month, book, invoice number, as in the WHERE of each statement that uses it.
    static std::vector<db::Value> invoiceKey(const SampleBillingLine& l)
    {
        return {db::trimmedValue(l.chulYymm), db::trimmedValue(l.chulBookNo), db::trimmedValue(l.chulPaperNo)};
    }
    // NOTE receives the billing month, by which the listing picks the right slip when one number
    // was used in several months.
    bool markInvoice(const SampleBillingLine& l, const QString& paper, const QString& month)
    {
        std::vector<db::Value> values = {db::trimmedValue(paper), db::trimmedValue(month)};
        for (db::Value& v : invoiceKey(l)) values.push_back(std::move(v));
        if (!exec(QStringLiteral("UPDATE MK_CHULHA_MAIN SET SMP_ASK = 'Y', ASK_PAPER_NO = ?, NOTE = ? WHERE CHUL_YYMM = ? AND BOOK_NO = ? "
                                 "AND PAPER_NO = ?"),
                  values))
            return false;
        // An invoice that is no longer there refuses the save, which also takes back the slip
        // written just before.
        return db_.RowsAffected() == 1 || refuse();
    }
    bool ledger(const SampleBillingLine& l, const ParsedSampleBillingSave& p)
    {
        const LedgerKey key{p.month, l.poNo.trimmed(), l.comCode.trimmed(), p.wsSerl, p.step};
        QString why;
        // The row of this order and round is rebuilt first, then the customer's ledger for the
        // month. Both use the month the line is written under, which may differ from the one on
        // the screen.
        if (!fnRebuildSampleLedgerRow(db_, key, user_, &why) || !fnRecomputeDongLedger(db_, p.month, l.comCode, user_, &why))
            return fail(why);
        return true;
    }
    // A billing with an amount keeps its round's billing open: a marker with no end date.
    bool endMarker(const SampleBillingLine& l, const ParsedSampleBillingSave& p)
    {
        // A line billed at price 0 with no VAT has kilograms but no money, and leaves the marker
        // as it is.
        if (p.money.value().isZero() && p.tax.value().isZero()) return true;
        const std::vector<db::Value> key = {db::trimmedValue(l.comCode), db::trimmedValue(l.poNo), whole(p.wsSerl), whole(p.step)};
        if (!db_.OpenResult(QStringLiteral("SELECT END_DATE FROM MK_ASK_STYLE WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND STEP = ?"),
                            key))
            return fail(fnWorkText({"청구 종료 표시를 읽지 못하였습니다: ", "Không đọc được dấu kết thúc yêu cầu thanh toán: "}) + db_.ErrorText());
        const bool found = !db_.EOF();
        const bool ended = found && !db_.GData(0).trimmed().isEmpty();
        db_.MClose();
        if (!found) {
            std::vector<db::Value> values = key;
            values.push_back(db::trimmedValue(user_));
            return exec(QStringLiteral("INSERT INTO MK_ASK_STYLE (COM_CODE, PO_NO, WS_SERL, STEP, END_DATE, INS_DATE, INS_SCODE) "
                                       "VALUES (?, ?, ?, ?, NULL, GETDATE(), ?)"),
                        values);
        }
        // An end date set earlier is cleared, so billing an amount opens the round again. A marker
        // that is already open is left untouched.
        if (ended)
            return exec(QStringLiteral("UPDATE MK_ASK_STYLE SET END_DATE = NULL WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND STEP = ?"),
                        key);
        return true;
    }

    // Borrowed from the caller and shared by all statements, which is why each method closes its
    // result before the next one runs.
    db::DbSession& db_;
    QString user_, note_;
    QString error_;
    bool refused_ = false;
};

} // namespace

// Works in two passes: the first parses and checks each line without touching the database, the
// second writes inside one transaction. The outcome carries the index of the line at fault where
// one is known.
SampleBillingOutcome fnSampleBillingSave(db::DbSession& db, const QString& billingMonth, const std::vector<SampleBillingLine>& lines,
                                         const QString& slipNote, const QString& userCode)
{
    std::vector<ParsedSampleBillingSave> parsed;
    std::set<std::pair<QString, QString>> months;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<ParsedSampleBillingSave> p = parse(lines[i], billingMonth);
        if (!p) return {OutcomeSampleBillingSave::BadInput, kBadInput, kBillingSaveFailTitle, int(i)};
        if (p->state != State::None) {
            // A month that yields no slip date cannot be billed, since the date is part of the
            // slip's key.
            if (fnBillingSlipDate(p->month).isEmpty()) return {OutcomeSampleBillingSave::BadInput, kBadInput, kBillingSaveFailTitle, int(i)};
            months.insert({p->month, lines[i].comCode.trimmed()});
        }
        // Lines of state None are kept as well, so that parsed[i] belongs to lines[i] in the loops
        // below.
        parsed.push_back(*p);
    }
    if (months.empty()) return {OutcomeSampleBillingSave::Nothing, QStringLiteral("저장할 데이타가 없습니다.     "), QStringLiteral("저장 완료")};
    const QString note = slipNote.trimmed();
    // The slip note belongs to no single line, so no index is given. Line notes have the same
    // limit of 100 but are checked only on lines that will be written.
    if (note.size() > 100) return {OutcomeSampleBillingSave::BadInput, kBadInput, kBillingSaveFailTitle};
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (parsed[i].state != State::None && lines[i].note.trimmed().size() > 100) return {OutcomeSampleBillingSave::BadInput, kBadInput, kBillingSaveFailTitle, int(i)};

    if (!db.BeginTrans()) return {OutcomeSampleBillingSave::Failed, kSaveFailed + QStringLiteral("\n") + db.ErrorText(), kBillingSaveFailTitle};
    Writer w(db, userCode, note);
    bool closed = false;
    int written = 0, at = -1;
    // Asked inside the transaction and before the first write, for all months and customers
    // concerned: one closed month stops the whole save, including lines of open months.
    bool ok = w.closedMonths(months, &closed);
    for (std::size_t i = 0; ok && !closed && i < lines.size(); ++i) {
        at = int(i);
        switch (parsed[i].state) {
        // Goes on with the next line of the loop, past the count of written lines.
        case State::None: continue;
        case State::New: ok = w.newBilling(lines[i], parsed[i]); break;
        case State::Changed: ok = w.changedBilling(lines[i], parsed[i]); break;
        case State::Removed: ok = w.removedBilling(lines[i], parsed[i]); break;
        }
        if (ok) ++written;
    }
    // Comes before the commit, because ok is still true when a month is closed.
    if (closed) {
        db.RollbackTrans();
        return {OutcomeSampleBillingSave::ClosedMonth, kClosed, QStringLiteral("저장 오류")};
    }
    if (ok && db.CommitTrans()) return {OutcomeSampleBillingSave::Saved, QStringLiteral("저장하였습니다.     "), QStringLiteral("저장 완료"), -1, written};
    // The error text is taken before the rollback, which uses the same session and could replace
    // it. If ok is still true, it was the commit that failed and the Writer has no reason to give.
    const QString why = ok ? db.ErrorText() : w.error();
    db.RollbackTrans();
    if (w.refused()) return {OutcomeSampleBillingSave::Refused, why, kBillingSaveFailTitle, at};
    return {OutcomeSampleBillingSave::Failed, kSaveFailed + QStringLiteral("\n") + why, kBillingSaveFailTitle, at};
}

} // namespace finance
