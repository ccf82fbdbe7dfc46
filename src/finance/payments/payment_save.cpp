/*
 * Checks and stores the payments of one pay date in MK_PAY_WS, all lines or none. What can be
 * judged without the database, the conditions and then the figures and keys of the rows, is
 * settled before the transaction begins. Inside it every line is read again, compared with what
 * the query listed, and then deleted, updated or inserted; the first line that fails rolls back
 * the ones before it. fnPaymentRowsOf supplies the starting rows, with the entered figures equal
 * to the listed ones, so a caller overwrites what was edited and leaves the listed side alone.
 */
#include "finance/payments/payment_save.h"

#include <functional>

#include "app/language.h"
#include "app/messages.h"
#include "data/date_window.h"
#include "data/dates.h"
#include "data/money.h"
#include "data/row_image.h"
#include "db/db_session.h"
#include "db/value.h"
#include "finance/billing_rules.h"

namespace finance {

namespace {

using data::Decimal;
using Outcome = PaymentOutcome;

const QString kSaveFailTitle = QStringLiteral("저장실패");
const QString kBadInput = QStringLiteral("잘못 입력된 데이타가 있습니다.");
constexpr int kCellDigits = 10; // the grid's number cells: 10 integer digits
// Longest claim note accepted, in characters after trimming.
constexpr int kNoteLength = 10;

db::Value whole(long long n) { return db::Value(static_cast<std::int64_t>(n)); }

// A figure as typed or listed: empty is 0; at most `decimals` places and `digits` integer digits.
std::optional<Decimal> figure(const QString& s, int decimals = 0, int digits = kCellDigits)
{
    if (s.trimmed().isEmpty()) return Decimal();
    const std::optional<Decimal> d = Decimal::parse(s.trimmed());
    // Too many decimals are refused, not rounded away: 12.5 as a whole-dong amount rounds to a
    // different value and yields nothing.
    if (!d || !d->valid() || d->rounded(decimals) != *d) return std::nullopt;
    // The limit is ten to the power of digits and is itself excluded on both sides. With 10 digits
    // 9,999,999,999 passes, while 10,000,000,000 and -10,000,000,000 do not.
    Decimal bound = Decimal(1);
    for (int i = 0; i < digits; ++i) bound = bound * Decimal(10);
    if (!(*d < bound) || !(-bound < *d)) return std::nullopt;
    return d;
}

// A row of -1 means that the refusal concerns the conditions and not a particular line.
Outcome refused(Outcome::Kind kind, const QString& shown, const QString& title, int row = -1) { return {kind, shown, title, row}; }

// Empty boxes are tested before the comparison, so a cleared box gets its own message and not the
// one about changed conditions. Once both sets agree, testing the queried date and month covers
// the boxes too. An empty subcontractor is accepted when all months are shown, where it stands for
// every subcontractor.
Outcome checkConditions(const PaymentConditions& queried, const PaymentConditions& boxes)
{
    if (!boxes.allMonths && boxes.month.trimmed().isEmpty())
        return refused(Outcome::BadInput, QStringLiteral("청구년월을 입력하십시오."), QStringLiteral("청구년월 누락"));
    if (!boxes.allMonths && boxes.subcon.trimmed().isEmpty())
        return refused(Outcome::BadInput, QStringLiteral("외주처를 입력하십시오."), QStringLiteral("외주처 누락"));
    if (boxes.date.trimmed().isEmpty())
        return refused(Outcome::BadInput, QStringLiteral("지급일자를 입력하십시오."), QStringLiteral("지급일자 누락"));
    if (!(queried == boxes))
        return refused(Outcome::Refused, fnWorkText(kConditionsChangedText), fnWorkText(kConditionsChangedTitle));
    if (!data::fnIsStrictDate(queried.date.trimmed()))
        return refused(Outcome::BadInput, fnWorkText({"지급일자를 확인하십시오.", "Hãy kiểm tra ngày thanh toán."}), fnWorkText({"지급일자 확인", "Kiểm tra ngày thanh toán"}));
    if (!queried.allMonths && fnBillingSlipDate(queried.month.trimmed()).isEmpty())
        return refused(Outcome::BadInput, fnWorkText(kCheckAskMonthText), fnWorkText(kCheckAskMonthTitle));
    return {Outcome::Done};
}

// The first six values index the typed, listed and stored figures alike and follow the column
// order of the locked SELECT, where figure k is column k + 1. Reordering them means reordering
// those lists and that statement as well. The last three are sums over earlier dates, which are
// compared but not stored.
enum Figure { Money, Tax, ClaimKg, ClaimMoney, ClaimTax, Truck, PayTot, ClaimTot, TruckBefore, kFigures };

// The checked form of one row, held at the same index as the row it came from.
struct Parsed {
    QString month;
    long long wsSerl = 0;
    Decimal now[6];           // the six amounts to store
    Decimal listed[kFigures]; // what the query listed
};

// Adds the database's reason to the prepared message and returns false, so that a failing step can
// report and leave in one statement.
bool failWith(Outcome* o, const QString& why)
{
    if (!why.isEmpty()) o->text += QStringLiteral("\n") + why;
    return false;
}

// Names a line for the clerk as month, style and serial, for example "2024-03 A12 1". The PO
// number stands in when there is no style, and a sample invoice's number follows the name.
QString lineName(const PaymentRow& r, const QString& month)
{
    QString name = r.styleNo.trimmed().isEmpty() ? r.poNo.trimmed() : r.styleNo.trimmed();
    if (!r.paperNo.trimmed().isEmpty()) name += QStringLiteral(" ") + r.paperNo.trimmed();
    return QStringLiteral("%1 %2 %3").arg(month, name, r.wsSerl.trimmed());
}

// A write that touched no row or more than one met a row changed since it was read: the clerk is
// told so, with the line, as for any other change made meanwhile.
bool writeOne(db::DbSession& db, const QString& sql, const std::vector<db::Value>& values, const QString& line, Outcome* o)
{
    if (!db.ExecuteSql(sql, values)) return failWith(o, db.ErrorText());
    if (db.RowsAffected() == 1) return true;
    *o = {Outcome::Refused, data::fnChangedByOtherText() + QStringLiteral("\n") + line, kSaveFailTitle, o->row};
    return false;
}

} // namespace

// fnPaymentSave does not call this, so a caller that wants the date window applied has to ask
// before saving.
bool fnPaymentDateAllowed(const QString& payDate) { return fnCheckDateWindow(payDate.trimmed(), 0, 0, gsMsgSaveWord()); }

// Saves every row it is given, without looking at ticks or marks, so the choice of lines is the
// caller's. A row number in the outcome is an index into rows, not a grid row. With no rows it
// still begins and commits a transaction and reports success.
PaymentOutcome fnPaymentSave(db::DbSession& db, const PaymentConditions& queried, const PaymentConditions& boxes,
                             const std::vector<PaymentRow>& rows, const QString& userCode)
{
    if (const Outcome c = checkConditions(queried, boxes); c.kind != Outcome::Done) return c;
    std::vector<Parsed> parsed(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PaymentRow& r = rows[i];
        Parsed& p = parsed[i];
        // For a single billing month the queried month decides and the row's own month is not
        // looked at; with all months shown each row brings its own.
        p.month = queried.allMonths ? r.month.trimmed() : queried.month.trimmed();
        if (fnBillingSlipDate(p.month).isEmpty())
            return refused(Outcome::BadInput, fnWorkText(kCheckAskMonthText), fnWorkText(kCheckAskMonthTitle), int(i));
        // Starts false and is set by the number conversion, so a blank or unreadable serial skips
        // both loops and ends in the refusal below.
        bool ok = false;
        p.wsSerl = r.wsSerl.trimmed().toLongLong(&ok);
        const QString typed[6] = {r.payMoney, r.payTax, r.claimKg, r.claimMoney, r.claimTax, r.truckFee};
        for (int k = 0; k < 6 && ok; ++k) {
            const auto v = figure(typed[k], k == ClaimKg ? 2 : 0);
            ok = v.has_value();
            if (ok) p.now[k] = *v;
        }
        const QString listed[kFigures] = {r.listedMoney, r.listedTax, r.listedClaimKg, r.listedClaimMoney, r.listedClaimTax,
                                          r.listedTruck, r.listedPayTot, r.listedClaimTot, r.listedTruckBefore};
        for (int k = 0; k < kFigures && ok; ++k) {
            // Listed figures may have 18 integer digits because some are sums of many payments and
            // can outgrow a single cell.
            const auto v = figure(listed[k], k == ClaimKg ? 2 : 0, 18);
            ok = v.has_value();
            if (ok) p.listed[k] = *v;
        }
        // The paper number is missing from this test on purpose of the key: it is blank for a
        // run's row.
        if (!ok || r.comCode.trimmed().isEmpty() || r.poNo.trimmed().isEmpty() || r.subCom.trimmed().isEmpty()
            || r.claimNote.trimmed().size() > kNoteLength)
            return refused(Outcome::BadInput, kBadInput, kSaveFailTitle, int(i));
    }

    const QString failText = queried.allMonths ? QStringLiteral("입금액 저장중 에러가발생하였습니다.") : QStringLiteral("지급액 저장중 에러가발생하였습니다.");
    const QString user = userCode.trimmed(), date = queried.date.trimmed();
    // Brings one line's stored payment to the entered figures. It returns true also when there was
    // nothing to write, and on false the outcome holds the message to show.
    const std::function<bool(std::size_t, Outcome*)> write = [&](std::size_t i, Outcome* o) {
        const PaymentRow& r = rows[i];
        const Parsed& p = parsed[i];
        const std::vector<db::Value> line = {db::trimmedValue(p.month), db::trimmedValue(r.poNo), db::trimmedValue(r.comCode), whole(p.wsSerl), db::trimmedValue(r.subCom), db::trimmedValue(r.paperNo)};
        const QString lineWhere = QStringLiteral(" WHERE YYYYMM = ? AND PO_NO = ? AND COM_CODE = ? AND WS_SERL = ? AND SUB_COM = ? AND PAPER_NO = ?");
        // The six key values plus the date, in the order of the question marks. The same list
        // serves the read up to the date and the DELETE and UPDATE on exactly that date.
        std::vector<db::Value> upTo = line;
        upTo.push_back(db::trimmedValue(date));
        // the line's payments of the date and before, as the query listed them
        if (!db.OpenLocked(QStringLiteral("SELECT PAY_DATE, PAY_MONEY, PAY_TAX, CLAIM_KG, CLAIM_MONEY, CLAIM_TAX, TRUCK_FEE, CLAIM_NOTE FROM MK_PAY_WS")
                               + lineWhere + QStringLiteral(" AND PAY_DATE <= ?"),
                           upTo))
            return failWith(o, db.ErrorText());
        bool stored = false, readable = true;
        Decimal seen[kFigures];
        QString seenNote;
        for (; !db.EOF(); db.MoveNext()) {
            std::optional<Decimal> v[6];
            // A blank stored amount counts as 0. One that cannot be read sets a flag and the loop
            // runs on, so the result is closed before the line is reported.
            for (int k = 0; k < 6; ++k) v[k] = Decimal::fromValue(QVariant(db.GData(k + 1).trimmed().isEmpty() ? QStringLiteral("0") : db.GData(k + 1)));
            if (!v[0] || !v[1] || !v[2] || !v[3] || !v[4] || !v[5]) {
                readable = false;
                continue;
            }
            if (db.GData(0).trimmed() == date) {
                stored = true;
                for (int k = 0; k < 6; ++k) seen[k] = *v[k];
                seenNote = db.GData(7).trimmed();
            } else {
                seen[PayTot] += *v[Money] + *v[Tax];
                seen[ClaimTot] += *v[ClaimMoney] + *v[ClaimTax];
                seen[TruckBefore] += *v[Truck];
            }
        }
        db.MClose();
        // a stored amount that is no number: the line is named, not the table
        if (!readable) return failWith(o, lineName(r, p.month));
        // With no stored rows everything seen is 0, which matches a line listed without payments.
        // If 300,000 was listed as paid before and someone has since added 50,000 on an earlier
        // date, 350,000 is seen and the line is refused. Payments dated after the pay date take no
        // part.
        bool same = seenNote == r.listedClaimNote.trimmed();
        for (int k = 0; k < kFigures; ++k) same = same && seen[k] == p.listed[k];
        if (!same) {
            *o = {Outcome::Refused, data::fnChangedByOtherText() + QStringLiteral("\n") + lineName(r, p.month), kSaveFailTitle, o->row};
            return false;
        }
        // Six zero amounts mean no payment, and the row is removed. The claim note is not counted,
        // so a note without any amount is not kept.
        bool zero = true;
        for (const Decimal& d : p.now) zero = zero && d.isZero();
        const QString dateWhere = lineWhere + QStringLiteral(" AND PAY_DATE = ?");
        const QString named = lineName(r, p.month);
        // With nothing stored the DELETE is skipped, since touching no row would be taken for
        // another user's change. This comes before the billing check, so a payment can still be
        // cleared after its billing line has gone.
        if (zero) return !stored || writeOne(db, QStringLiteral("DELETE FROM MK_PAY_WS") + dateWhere, upTo, named, o);
        // a payment names its billing line, which may have gone since the query
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_SUBCON_ASK") + lineWhere, line)) return failWith(o, db.ErrorText());
        const bool billed = !db.EOF() && db.GData(0).toLongLong() > 0;
        db.MClose();
        if (!billed) {
            *o = {Outcome::Refused, data::fnChangedByOtherText() + QStringLiteral("\n") + lineName(r, p.month), kSaveFailTitle, o->row};
            return false;
        }
        // In the order of the UPDATE's SET list. Taking the whole units is sound because figure()
        // has already refused decimals and over-long numbers for these amounts; the claim weight
        // goes as text with two decimals.
        std::vector<db::Value> figures = {whole(*p.now[Money].units(0)), whole(*p.now[Tax].units(0)), db::trimmedValue(p.now[ClaimKg].text(2)),
                                          whole(*p.now[ClaimMoney].units(0)), whole(*p.now[ClaimTax].units(0)),
                                          db::Value(r.claimNote.trimmed().toStdString()), whole(*p.now[Truck].units(0))};
        if (stored) {
            // The user fills UP_SCODE, the last question mark of the SET list, and must come
            // before the key values of the WHERE clause.
            figures.push_back(db::trimmedValue(user));
            figures.insert(figures.end(), upTo.begin(), upTo.end());
            return writeOne(db,
                            QStringLiteral("UPDATE MK_PAY_WS SET PAY_MONEY = ?, PAY_TAX = ?, CLAIM_KG = ?, CLAIM_MONEY = ?, CLAIM_TAX = ?, "
                                           "CLAIM_NOTE = ?, TRUCK_FEE = ?, UP_DATE = GETDATE(), UP_SCODE = ?")
                                + dateWhere,
                            figures, named, o);
        }
        // the columns in the order the old screens listed them: the line, the date, the figures, the
        // document, the stamp, then the subcontractor and the freight
        std::vector<db::Value> v = {line[0], line[1], line[2], line[3], upTo[6]};
        // Copies the figures up to the claim note and stops before the freight, which belongs to
        // the last column. Five key values, these six and the four below fill the fifteen question
        // marks; the insert date comes from the server.
        v.insert(v.end(), figures.begin(), figures.begin() + 6);
        v.push_back(line[5]);
        v.push_back(db::trimmedValue(user));
        v.push_back(line[4]);
        v.push_back(figures[6]);
        return writeOne(db,
                        QStringLiteral("INSERT INTO MK_PAY_WS (YYYYMM, PO_NO, COM_CODE, WS_SERL, PAY_DATE, PAY_MONEY, PAY_TAX, "
                                       "CLAIM_KG, CLAIM_MONEY, CLAIM_TAX, CLAIM_NOTE, PAPER_NO, INS_DATE, INS_SCODE, SUB_COM, TRUCK_FEE) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?, ?)"),
                        v, named, o);
    };

    if (!db.BeginTrans()) return {Outcome::Failed, failText + QStringLiteral("\n") + db.ErrorText(), kSaveFailTitle};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Starts as a general failure for this line; the write step adds a reason to it or
        // replaces it with a refusal.
        Outcome o{Outcome::Failed, failText, kSaveFailTitle, static_cast<int>(i)};
        if (!write(i, &o)) {
            db.RollbackTrans();
            o.row = static_cast<int>(i);
            return o;
        }
    }
    if (!db.CommitTrans()) {
        // Read before the rollback, so that the reason shown is the commit's.
        const QString why = db.ErrorText();
        db.RollbackTrans();
        return {Outcome::Failed, failText + QStringLiteral("\n") + why, kSaveFailTitle};
    }
    return {Outcome::Done, QStringLiteral("저장하였습니다."), QStringLiteral("저장완료")};
}

// Turns the listing into rows ready to save, by the column numbers of KNTI0709. The offset skips
// the month that KNTI0710 puts in front.
std::vector<PaymentRow> fnPaymentRowsOf(const PaymentConditions& c, const std::vector<QStringList>& listing)
{
    std::vector<PaymentRow> out;
    const int o = c.allMonths ? 1 : 0;
    for (const QStringList& r : listing) {
        // A column absent from a short row reads as empty text: as a figure that counts as 0,
        // while an empty company, PO or subcontractor code is refused at the save.
        const auto f = [&](int i) { return r.value(i + o).trimmed(); };
        PaymentRow row;
        row.month = c.allMonths ? r.value(0).trimmed() : c.month.trimmed();
        row.comCode = f(0), row.poNo = f(26), row.wsSerl = f(27), row.subCom = f(24), row.paperNo = f(28), row.styleNo = f(2);
        // The entered and the listed figure start out equal. An edit must change the first alone,
        // because the second is what the save compares with the database.
        row.payMoney = row.listedMoney = f(11);
        row.payTax = row.listedTax = f(12);
        row.claimKg = row.listedClaimKg = f(14);
        row.claimMoney = row.listedClaimMoney = f(15);
        row.claimTax = row.listedClaimTax = f(16);
        row.claimNote = row.listedClaimNote = f(18);
        row.truckFee = row.listedTruck = f(22);
        row.listedPayTot = f(13), row.listedClaimTot = f(17), row.listedTruckBefore = f(23);
        out.push_back(row);
    }
    return out;
}

} // namespace finance
