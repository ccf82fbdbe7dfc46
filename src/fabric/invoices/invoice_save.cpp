/*
 * Saves and deletes a shipment invoice: its header, lot lines, rolls and sample yarn. A save first
 * runs checkInput, which turns the screen's texts into numbers in a Checked without touching the
 * database, then the date window, and then Writer does the rest in one transaction. Writer settles
 * the key, applies the business rule, claims scanned rolls, collects the statements and runs them
 * together; any refusal on the way rolls everything back. An invoice changed by someone else since
 * it was read is recognised by its stamp, the later of insert and update time, which the caller
 * passes back as readStamp. Both operations report through InvoiceOutcome: a title and text when
 * refused, the book and number when done.
 */
#include "fabric/invoices/invoice_save.h"

#include <cmath>
#include <set>

#include "app/language.h"
#include "app/messages.h"
#include "data/binding/statement_parts.h"
#include "data/date_window.h"
#include "db/db_session.h"
#include "db/insert_rows.h"
#include "db/value.h"
#include "fabric/invoices/invoice_numbers.h"
#include "fabric/invoices/roll_scan.h"
#include "fabric/invoices/shipment_transfers.h"
#include "fabric/invoices/shipment_rule.h"
#include "gridtools/input_helpers.h"
#include "gridtools/number_text.h"
#include "yarn/receipts/receipt_save.h"

namespace fabric {

namespace {

// yNo counts from 1, so a line's places are 1 to 15.
constexpr int kRollsPerLine = 15;
// lineNum counts from 0, so an invoice has room for 100 lines; messages show the line as lineNum +
// 1.
constexpr int kLastLine = 99;
// The ceiling shared by wsSerl, step, rcpCnt and the sample yarn's boxes. The refusal texts for
// the last two spell the figure out, so they change together with it.
constexpr long long kCountMax = 32767;
// The largest values the columns hold: TRUCK_FEE, LL_F to LL_SP, CHULHA_KG and the sample yarn's YARN_KG.
constexpr double kTruckFeeMax = 9999999999.99, kLoopMax = 9999.9, kRollKgMax = 999999.99, kSampleYarnKgMax = 99999999.99;
const QString kInputTitle = QStringLiteral("자료에러");

// A refusal always says something: an empty text would read as a save that went through.
InvoiceOutcome refuse(const QString& title, const QString& text)
{
    return {title, text.trimmed().isEmpty() ? QStringLiteral("자료가 저장되지 않았습니다.") : text, {}, {}};
}

db::Value number(double v) { return v; }
// The cast names one integer type, so int and long long arguments reach db::Value the same way.
db::Value whole(long long v) { return static_cast<std::int64_t>(v); }

// A whole number from 0 to `max`, read strictly.
bool wholeIn(const QString& s, long long max, long long* v)
{
    // No decimal places are allowed, and a text that is not a number comes back without a value. A
    // blank is not taken as 0 here: callers that accept a blank test for it first.
    const std::optional<double> d = fnStrictNumber(s.trimmed(), 0);
    if (!d || *d < 0 || *d > double(max)) return false;
    *v = std::llround(*d);
    return true;
}

// A decimal of `scale` places, |value| at most `max`, read strictly.
bool decimalIn(const QString& s, int scale, double max, double* v, bool negativeAllowed = false)
{
    // The limit is tested on the absolute value, so it also bounds negative weights. On a refusal
    // the target keeps the value it had.
    const std::optional<double> d = fnStrictNumber(s.trimmed(), scale);
    if (!d || std::fabs(*d) > max || (!negativeAllowed && *d < 0)) return false;
    *v = *d;
    return true;
}

// Weights are added and compared as whole hundredths, because doubles drift: 1.15 * 100 comes to
// 114.99999999999999, which rounding makes 115 and a plain cast would make 114.
long long cents(double kg) { return std::llround(kg * 100.0); }

// The refusal of a number that reads well but lies past its column's limit, `what` the caption
// (in Korean with its subject particle): it says the limit, which the number alone does not tell.
QString pastLimit(const QString& s, int scale, double max, const TextPair& what)
{
    // Empty when the text is no number or lies within the limit, and the caller then gives its
    // general refusal. A truck fee of 10000000000 is told the limit; 12a gets the general text.
    const std::optional<double> d = fnStrictNumber(s.trimmed(), scale);
    if (!d || std::fabs(*d) <= max) return {};
    return fnWorkText({"%1 한도(%2)를 넘습니다: %3", "%1 vượt quá giới hạn (%2): %3"})
        .arg(fnWorkText(what), fnNumberText(max, scale), s.trimmed());
}

} // namespace

// Unlike trimmed(), this strips blanks only: line breaks and tabs at either end of a note survive.
// checkInput measures the note through this function and writeHeader stores it through the same
// one, so the length tested is the length written.
QString fnNoteText(const QString& note)
{
    // The from < to guards stop both loops on a note made only of blanks, which gives an empty
    // text.
    qsizetype from = 0, to = note.size();
    while (from < to && note.at(from) == QLatin1Char(' ')) ++from;
    while (to > from && note.at(to - 1) == QLatin1Char(' ')) --to;
    return note.mid(from, to - from);
}

namespace {

// One text field with its longest length in characters. Exactly one of the two member pointers is
// set, telling checkInput whether to read the field from the header or from the order line.
struct Width {
    QString InvoiceHeader::*header = nullptr;
    QString InvoiceOrderLine::*line = nullptr;
    int size;
    const char* caption;
};

// Walked in this order, and the first text that is too long is the one reported. A new text column
// needs its row here, or an overlong value gets as far as the server.
const Width kWidths[] = {
    {&InvoiceHeader::inputId, nullptr, 8, "출고자"},        {&InvoiceHeader::gotName, nullptr, 30, "인수자"},
    {&InvoiceHeader::note, nullptr, 100, "비고"},           {&InvoiceHeader::rackNo, nullptr, 10, "구르마 NO."},
    {nullptr, &InvoiceOrderLine::comCode, 4, "거래처"},     {nullptr, &InvoiceOrderLine::poNo, 10, "스타일번호"},
    {nullptr, &InvoiceOrderLine::tgCode, 5, "품목"},        {nullptr, &InvoiceOrderLine::subCom, 4, "편직처"},
    {nullptr, &InvoiceOrderLine::iptCode, 2, "검단실"},     {nullptr, &InvoiceOrderLine::chulhaCom, 4, "출고처"},
    {nullptr, &InvoiceOrderLine::lotNo, 30, "Lot No"},      {nullptr, &InvoiceOrderLine::smpNo, 31, "샘플접수번호"},
    {nullptr, &InvoiceOrderLine::bodyGubun, 3, "BODY 구분"},
};

// What the checks before the transaction make of the input.
struct Checked {
    // yymm is the first seven characters of the date and becomes the month part of the invoice's
    // key.
    QString date, yymm;
    long long wsSerl = 0, nameNo = 0, step = 0, rcpCnt = 0;
    // The loop lengths stand in the order F, B, T, SP, the order writeLines reads them in.
    double truckFee = 0, loops[4] = {0, 0, 0, 0};
    // These keep a blank apart from a typed 0: a blank fee or count is written without a value, a
    // 0 as 0.
    bool hasFee = false, hasCount = false;
    // Runs parallel to in.rolls: kg[i] belongs to rolls[i], and writeRolls relies on it.
    std::vector<double> kg; // per roll
    struct Line {
        int rolls = 0;
        long long cents = 0;
    };
    // Keyed by lineNum. Only lines with at least one roll get an entry, and these entries decide
    // which lot lines exist after the save.
    std::map<int, Line> lines;
    long long totalCents = 0;
    bool sample = false;
    // Parallel to in.sampleYarn, but filled only for a sample style whose smpNo is N;
    // writeSampleYarn indexes it under the same two conditions.
    std::vector<std::pair<double, long long>> yarn; // kg and boxes per sample-yarn row
};

// Returns the first refusal met, or an empty text when all is well. After a refusal the Checked is
// only partly filled and must not be used. The order matters: blanks are reported before lengths,
// and lengths before number formats.
QString checkInput(const InvoiceInput& in, Checked* c)
{
    const InvoiceHeader& h = in.header;
    const InvoiceOrderLine& l = in.line;
    c->date = h.chulhaDate.trimmed();
    if (!fnIsValidDate(c->date)) return fnWorkText({"출고일자가 날짜가 아닙니다.", "Ngày xuất hàng không phải là ngày hợp lệ."});
    c->yymm = c->date.left(7);
    // The month is part of a stored invoice's key, so the date may move only within it. A blank
    // month is accepted and follows from the date.
    if (!h.chulYymm.trimmed().isEmpty() && h.chulYymm.trimmed() != c->yymm) return fnInvoiceMonthRefusal(c->date, h.chulYymm);
    // fnSaveInvoice picks the title for missing fields by the first word of this text, so the
    // wording here and the test there must stay in step.
    if (const QString missing = fnInvoiceMissingField(in); !missing.isEmpty())
        return QStringLiteral("필수 입력항목중 ") + missing + QStringLiteral(" 항목이 누락되었습니다. ");
    for (const Width& w : kWidths) {
        // Each value is measured as it will be stored: the note without its outer blanks, the
        // others trimmed.
        const QString value = w.header == &InvoiceHeader::note ? fnNoteText(h.note)
                            : w.header                         ? (h.*w.header).trimmed()
                                                               : (l.*w.line).trimmed();
        if (value.size() > w.size) return data::fnCharLimitText(QString::fromUtf8(w.caption), w.size);
    }
    // Only a new invoice may come without a number; takeKey then gives it one.
    if (!in.isNew && (h.bookNo.trimmed().isEmpty() || h.paperNo.trimmed().isEmpty()))
        return fnWorkText({"저장된 송장의 번호가 없습니다.", "Hóa đơn đã lưu không có số."});
    if (h.bookNo.trimmed().size() > 2 || h.paperNo.trimmed().size() > 10)
        return fnWorkText({"송장번호는 10자, 장부번호는 2자까지입니다.", "Số hóa đơn tối đa 10 ký tự, số sổ tối đa 2 ký tự."});
    // The comparison is exact, so a small y or a blank is refused too.
    for (const QString* flag : {&h.smpNo, &h.feeGubun, &h.taxGubun})
        if (flag->trimmed() != QLatin1String("Y") && flag->trimmed() != QLatin1String("N"))
            return fnWorkText({"샘플 원사 입고, 청구, 부가세는 Y 또는 N 입니다.", "Nhập sợi mẫu, tính phí và thuế VAT chỉ nhận Y hoặc N."});
    // These fields were already found not to be blank, so a failure here means a sign, a fraction,
    // a letter or a value past the maximum.
    if (!wholeIn(l.wsSerl, kCountMax, &c->wsSerl) || !wholeIn(l.nameNo, 2147483647, &c->nameNo)
        || !wholeIn(l.step, kCountMax, &c->step))
        return fnWorkText({"원단명, 콤보, 차수는 0 이상의 정수입니다.", "Tên vải, combo và lần phải là số nguyên từ 0 trở lên."});
    c->hasFee = !h.truckFee.trimmed().isEmpty();
    if (c->hasFee && !decimalIn(h.truckFee, 2, kTruckFeeMax, &c->truckFee)) {
        if (const QString over = pastLimit(h.truckFee, 2, kTruckFeeMax, {"운송료가", "Phí vận chuyển"}); !over.isEmpty()) return over;
        return fnWorkText({"운송료는 0 이상의 숫자로 입력하십시오: ", "Hãy nhập phí vận chuyển là số từ 0 trở lên: "}) + h.truckFee.trimmed();
    }
    c->hasCount = !h.rcpCnt.trimmed().isEmpty();
    if (c->hasCount && !wholeIn(h.rcpCnt, kCountMax, &c->rcpCnt))
        return fnWorkText({"영수증개수는 0부터 32767까지의 정수입니다: ", "Số biên nhận phải là số nguyên từ 0 đến 32767: "})
            + h.rcpCnt.trimmed();
    // The order must match Checked::loops. A blank length is left at 0 and stored as 0, unlike the
    // blank fee. The barcode screen clears llSp, so the fourth entry stays 0 there and writeLines
    // leaves it out.
    const QString* loops[] = {&l.llF, &l.llB, &l.llT, &l.llSp};
    for (int i = 0; i < 4; ++i)
        if (!loops[i]->trimmed().isEmpty() && !decimalIn(*loops[i], 1, kLoopMax, &c->loops[i])) {
            if (const QString over = pastLimit(*loops[i], 1, kLoopMax, {"Loop 장이", "Chiều dài Loop"}); !over.isEmpty()) return over;
            return fnWorkText({"Loop 장은 0 이상의 숫자로 소수 한 자리까지입니다: ",
                               "Chiều dài Loop phải là số từ 0 trở lên, tối đa một chữ số thập phân: "})
                + loops[i]->trimmed();
        }

    // An invoice cannot be emptied by saving it without rolls; removing one is the work of
    // fnDeleteInvoice.
    if (in.rolls.empty()) return fnWorkText({"출고할 롤이 없습니다.", "Không có cuộn nào để xuất."});
    // Line and row together are a roll's place. writeRolls matches stored rows to the grid by
    // place, so a place held twice would make one roll hide the other.
    std::set<std::pair<int, int>> places;
    for (const InvoiceRoll& r : in.rolls) {
        const QString where = fnWorkText({" (%1번째 줄 %2행)", " (khối %1, dòng %2)"}).arg(r.lineNum + 1).arg(r.yNo);
        if (r.lineNum < 0 || r.lineNum > kLastLine || r.yNo < 1 || r.yNo > kRollsPerLine)
            return fnWorkText({"롤의 위치가 잘못되었습니다.", "Vị trí của cuộn không đúng."}) + where;
        if (!places.insert({r.lineNum, r.yNo}).second) return fnWorkText({"한 자리에 두 롤이 있습니다.", "Có hai cuộn ở cùng một vị trí."}) + where;
        // A roll typed by hand may lack its number; a scanned one may not, since the claim is made
        // on it.
        if (in.scanned && r.rollNum.trimmed().isEmpty()) return fnWorkText({"단번이 없습니다.", "Không có mã cuộn."}) + where;
        // The roll number is measured with its blanks, because writeRolls inserts it untrimmed;
        // the remark is stored trimmed and measured that way.
        if (r.rollNum.size() > 20 || r.remark.trimmed().size() > 50)
            return fnWorkText({"단번은 20자, 비고는 50자까지입니다.", "Mã cuộn tối đa 20 ký tự, ghi chú tối đa 50 ký tự."}) + where;
        double kg = 0;
        // A negative weight passes this test on purpose, so that the one below can refuse it on a
        // shipment with its own message. Zero is refused for shipments and returns alike, and so
        // is 0.00.
        if (!decimalIn(r.kg, 2, kRollKgMax, &kg, true) || cents(kg) == 0) {
            if (const QString over = pastLimit(r.kg, 2, kRollKgMax, {"중량이", "Trọng lượng"}); !over.isEmpty()) return over + where;
            return fnWorkText({"중량은 0이 아닌 숫자로 소수 두 자리까지 입력하십시오: ",
                               "Hãy nhập trọng lượng là số khác 0, tối đa hai chữ số thập phân: "})
                + r.kg.trimmed() + where;
        }
        // Only a return brings kilograms back: below 0 on a shipment it would lower the line's
        // total, the over-shipment rule and what the settlement counts.
        if (kg < 0 && !in.isReturn)
            return fnWorkText({"중량은 반품에만 음수로 입력할 수 있습니다: ", "Chỉ hàng trả lại mới được nhập trọng lượng âm: "})
                + r.kg.trimmed() + where;
        c->kg.push_back(kg);
        Checked::Line& line = c->lines[r.lineNum];
        line.rolls += 1;
        line.cents += cents(kg);
        c->totalCents += cents(kg);
    }
    for (const auto& [lineNum, memo] : in.memos)
        if (memo.trimmed().size() > 200)
            return fnWorkText({"%1번째 줄의 메모는 200자까지입니다.", "Ghi chú của khối %1 tối đa 200 ký tự."}).arg(lineNum + 1);

    // The yarn rows are tested only when they will be written: for a sample style with smpNo N. In
    // other cases whatever they hold is ignored.
    c->sample = fnIsSampleStyle(l.styleNo);
    if (c->sample && h.smpNo.trimmed() == QLatin1String("N")) {
        std::set<std::pair<QString, QString>> seen;
        for (const SampleYarnRow& y : in.sampleYarn) {
            const QString yarn = y.yarnCode.trimmed();
            // The length test comes first, so an empty code is refused and not passed by a loop
            // that never runs.
            bool digits = yarn.size() == 5;
            for (QChar ch : yarn) digits = digits && ch.isDigit();
            if (y.poNo.trimmed().isEmpty() || y.poNo.trimmed().size() > 10 || !digits)
                return fnWorkText({"샘플 원사의 스타일과 원사코드(5자리)를 확인하십시오: ",
                                   "Hãy kiểm tra style và mã sợi (5 chữ số) của sợi mẫu: "})
                    + y.poNo.trimmed() + QLatin1Char(' ') + yarn;
            // The pair of style and yarn must be unique: the same yarn may appear under two
            // styles, but not twice under one.
            if (!seen.insert({y.poNo.trimmed(), yarn}).second)
                return fnWorkText({"샘플 원사가 두 번 입력되었습니다: ", "Sợi mẫu được nhập hai lần: "}) + y.poNo.trimmed()
                    + QLatin1Char(' ') + yarn;
            double kg = 0;
            long long boxes = 0;
            // A blank weight or box count is taken as 0 and passes; both may be 0 together.
            if (!decimalIn(y.kg.trimmed().isEmpty() ? QStringLiteral("0") : y.kg, 2, kSampleYarnKgMax, &kg)
                || !wholeIn(y.boxes.trimmed().isEmpty() ? QStringLiteral("0") : y.boxes, kCountMax, &boxes)) {
                // Only the weight has a text that names its limit; a box count that is too large
                // falls through to the general refusal, which states the range.
                if (const QString over = pastLimit(y.kg, 2, kSampleYarnKgMax, {"샘플 원사의 중량이", "Trọng lượng sợi mẫu"});
                    !over.isEmpty())
                    return over + QLatin1Char(' ') + yarn;
                return fnWorkText({"샘플 원사의 중량은 숫자, 박스는 0부터 32767까지의 정수입니다: ",
                                   "Trọng lượng sợi mẫu phải là số, số thùng là số nguyên từ 0 đến 32767: "})
                    + yarn;
            }
            c->yarn.push_back({kg, boxes});
        }
    }
    return {};
}

// One save of one invoice, used once and then dropped. It keeps references to the session, the
// input and the Checked, so these must outlive it. Its methods return a refusal without ending the
// transaction; save() alone calls fail or stop, which roll back.
class Writer {
public:
    Writer(db::DbSession& db, const InvoiceInput& in, const Checked& c) : db_(db), in_(in), c_(c) {}

    InvoiceOutcome save();

private:
    // For database errors and lost races: the reason is put under the general text that nothing
    // was saved. It is taken by value, so an error text read from the session is copied before the
    // rollback runs.
    InvoiceOutcome fail(QString reason)
    {
        db_.RollbackTrans();
        return refuse(gsMsgSaveFailTitle(), gsMsgNotSaved() + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
    }
    // For refusals that bring a title and text of their own, such as the business rule's; these
    // are shown unchanged.
    InvoiceOutcome stop(QString title, QString text)
    {
        db_.RollbackTrans();
        return refuse(title, text);
    }
    // Valid only after takeKey, which fills book_ and paper_; before that both are empty.
    std::vector<db::Value> key() const { return {c_.yymm.toStdString(), book_.toStdString(), paper_.toStdString()}; }
    // Appends month, book and number in that order, so each statement built with it must have
    // these three as its last placeholders.
    std::vector<db::Value> with(std::vector<db::Value> values) const
    {
        for (const db::Value& k : key()) values.push_back(k);
        return values;
    }
    QString takeKey();
    using Statements = std::vector<std::pair<QString, std::vector<db::Value>>>;
    // The write methods only collect statements, reading the stored rows where they need them;
    // nothing is changed until save() runs the whole list.
    void writeHeader(Statements* out);
    QString writeRolls(Statements* out);
    QString writeLines(Statements* out);
    void writeSampleYarn(Statements* out);
    InvoiceOutcome claimRolls();
    InvoiceOutcome afterWrite();

    db::DbSession& db_;
    const InvoiceInput& in_;
    const Checked& c_;
    QString book_, paper_;
};

// The invoice's key: a new invoice's number taken (or the typed one tested), a stored one found
// as the screen read it. "" when it may be written; otherwise the refusal, title first.
QString Writer::takeKey()
{
    const InvoiceHeader& h = in_.header;
    // A return goes into the return book whatever the header says.
    book_ = in_.isReturn ? kReturnBook : h.bookNo.trimmed();
    // A scanned invoice keeps the number its rolls are reserved under; a return typed by hand is
    // numbered in its book here.
    paper_ = in_.isReturn && in_.isNew && !in_.scanned ? QString() : h.paperNo.trimmed();
    // The number is taken inside this transaction, so a later refusal also undoes the register.
    // Title and reason travel in one text with a tab between them, which save() splits again.
    if (in_.isNew && paper_.isEmpty()) {
        if (!in_.isReturn) book_ = fnInvoiceBook(false, in_.line.styleNo, in_.line.tgCode, in_.line.iptCode);
        QString why;
        paper_ = fnTakeInvoiceNumber(db_, c_.yymm, book_, &why);
        return paper_.isEmpty() ? gsMsgSaveFailTitle() + QLatin1Char('\t') + why : QString();
    }
    if (book_.isEmpty()) return QStringLiteral("필수항목누락\t필수 입력항목중 장부번호 항목이 누락되었습니다. ");
    // A typed 123 becomes 000123, the form in which numbers are handed out. Texts longer than six
    // characters stay as typed.
    if (paper_.size() <= 6) paper_ = paper_.rightJustified(6, QLatin1Char('0'));
    if (!db_.OpenResult(QStringLiteral("SELECT ISNULL(UP_DATE, INS_DATE), CHULHA_DATE FROM MK_CHULHA_MAIN "
                                       "WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"),
                        key()))
        return gsMsgSaveFailTitle() + QLatin1Char('\t') + db_.ErrorText();
    const bool stored = !db_.EOF();
    const QString stamp = db_.GData(0).trimmed(), storedDate = db_.GData(1).trimmed();
    db_.MClose();
    // A new invoice must not meet a stored row under its number, while a stored one must find its
    // row there.
    if (in_.isNew) {
        if (stored) return QStringLiteral("기등록 송장번호\t이미같은 송장번호가 존재합니다. ");
        // A six-digit number typed by hand raises the register, so no later number repeats it.
        if (paper_.size() == 6 && paper_.toInt() > 0 && QString::number(paper_.toInt()).rightJustified(6, QLatin1Char('0')) == paper_) {
            // Six-digit texts with leading zeros sort like numbers, so the comparison in the
            // UPDATE raises the register and never lowers it. With the register at 000057, a typed
            // 000040 changes nothing and 000090 moves it to 000090. The INSERT covers a month and
            // book with no register row yet.
            const std::vector<db::Value> k{c_.yymm.toStdString(), book_.toStdString()};
            if (!db_.ExecuteSql(QStringLiteral("UPDATE MK_CHULHA_MAXNUM SET PAPER_NO = ? WHERE CHUL_YYMM = ? AND BOOK_NO = ? "
                                               "AND PAPER_NO < ?"),
                                {paper_.toStdString(), k[0], k[1], paper_.toStdString()})
                || !db_.ExecuteSql(QStringLiteral("INSERT INTO MK_CHULHA_MAXNUM (CHUL_YYMM, BOOK_NO, PAPER_NO) SELECT ?, ?, ? "
                                                  "WHERE NOT EXISTS (SELECT 1 FROM MK_CHULHA_MAXNUM WHERE CHUL_YYMM = ? AND BOOK_NO = ?)"),
                                   {k[0], k[1], paper_.toStdString(), k[0], k[1]}))
                return gsMsgSaveFailTitle() + QLatin1Char('\t') + db_.ErrorText();
        }
        return {};
    }
    if (!stored) return gsMsgSaveFailTitle() + QLatin1Char('\t') + fnInvoiceNotStoredText(c_.yymm, book_, paper_);
    // Tested here to name the cause before anything is written; the header's UPDATE tests the
    // stamp again for a save that slips in between.
    if (stamp != in_.readStamp.trimmed())
        return gsMsgSaveFailTitle() + QLatin1Char('\t')
            + fnWorkText({"다른 작업자가 송장 %1 %2 %3 을(를) 먼저 저장하였습니다. 다시 조회하십시오.",
                          "Người khác đã lưu hóa đơn %1 %2 %3 trước. Vui lòng tra cứu lại."})
                  .arg(c_.yymm, book_, paper_);
    // The stored invoice's own month and customers must be open too.
    QStringList customers;
    // Read from the stored lines and not from the input, because the customer may have been
    // changed on the screen.
    if (!db_.OpenResult(QStringLiteral("SELECT DISTINCT COM_CODE FROM MK_CHULHA_LOT WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"),
                        key()))
        return gsMsgSaveFailTitle() + QLatin1Char('\t') + db_.ErrorText();
    for (; !db_.EOF(); db_.MoveNext()) customers << db_.GData(0);
    db_.MClose();
    if (const QString closed = yarn::fnMonthsClosedRefusal(db_, storedDate, customers); !closed.isEmpty())
        return QStringLiteral("에러\t") + closed;
    return {};
}

void Writer::writeHeader(Statements* out)
{
    const InvoiceHeader& h = in_.header;
    const db::Value fee = c_.hasFee ? number(c_.truckFee) : db::Value();
    const db::Value count = c_.hasCount ? whole(c_.rcpCnt) : db::Value();
    // Eleven values in the order shared by the INSERT and the UPDATE below; a column added to one
    // must be added to the other at the same position. A note of nothing but white space is
    // written without a value.
    std::vector<db::Value> values{db::trimmedValue(c_.date),    db::trimmedValue(h.inputId),       fee,
                                  h.note.trimmed().isEmpty() ? db::Value() : db::textValue(fnNoteText(h.note)), db::trimmedOrNull(h.gotName), db::trimmedValue(h.smpNo),
                                  db::trimmedValue(h.feeGubun), count,                 db::trimmedValue(h.taxGubun),
                                  db::trimmedOrNull(h.rackNo), db::trimmedValue(in_.user)};
    if (in_.isNew) {
        out->push_back({QStringLiteral("INSERT INTO MK_CHULHA_MAIN (CHULHA_DATE, INPUT_ID, TRUCK_FEE, NOTE, GOT_NAME, SMP_NO, "
                                       "FEE_GUBUN, RCP_CNT, TAX_GUBUN, Rack_No, INS_SCODE, INS_DATE, CHUL_YYMM, BOOK_NO, PAPER_NO) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE(), ?, ?, ?)"),
                        with(values)});
        return;
    }
    values = with(values);
    // The stamp is the UPDATE's last placeholder, after the key, so it has to be added after
    // with().
    values.push_back(in_.readStamp.trimmed().toStdString());
    // If the stamp no longer matches, the UPDATE touches no row and raises no error. That is why
    // save() looks at the row count.
    out->push_back({QStringLiteral("UPDATE MK_CHULHA_MAIN SET CHULHA_DATE = ?, INPUT_ID = ?, TRUCK_FEE = ?, NOTE = ?, GOT_NAME = ?, "
                                   "SMP_NO = ?, FEE_GUBUN = ?, RCP_CNT = ?, TAX_GUBUN = ?, Rack_No = ?, UP_SCODE = ?, "
                                   "UP_DATE = GETDATE() WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ? "
                                   "AND ISNULL(UP_DATE, INS_DATE) = ?"),
                    values});
}

// The roll rows made equal to the grid: rows gone or holding another roll deleted first (the
// triggers give their rolls back), kept rows updated where they changed, new rows inserted.
QString Writer::writeRolls(Statements* out)
{
    // What is compared with the grid, trimmed and in hundredths, so stored padding or a rounding
    // difference does not count as a change.
    struct Stored {
        QString rollNum;
        long long cents;
        QString remark;
    };
    std::map<std::pair<int, int>, Stored> stored;
    if (!in_.isNew) {
        if (!db_.OpenResult(QStringLiteral("SELECT LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, REMARK FROM MK_CHULHA_SUB "
                                           "WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"),
                            key()))
            return db_.ErrorText();
        for (; !db_.EOF(); db_.MoveNext())
            stored[{db_.GData(0).toInt(), db_.GData(1).toInt()}] = {db_.GData(2).trimmed(), cents(db_.GData(3).toDouble()),
                                                                    db_.GData(4).trimmed()};
        db_.MClose();
    }
    std::vector<std::pair<QString, std::vector<db::Value>>> deletes, writes;
    std::map<std::pair<int, int>, const InvoiceRoll*> wanted;
    // The pointers refer to in_.rolls, which does not change during the save; checkInput has made
    // sure that no place occurs twice.
    for (const InvoiceRoll& r : in_.rolls) wanted[{r.lineNum, r.yNo}] = &r;
    // If place (0, 3) holds roll A and the grid now has B there, A's row is deleted here and B is
    // inserted below, rather than one row being updated into another roll.
    for (const auto& [place, s] : stored) {
        auto it = wanted.find(place);
        if (it == wanted.end() || it->second->rollNum.trimmed() != s.rollNum)
            deletes.push_back({QStringLiteral("DELETE FROM MK_CHULHA_SUB WHERE LINE_NUM = ? AND Y_NO = ? AND CHUL_YYMM = ? "
                                              "AND BOOK_NO = ? AND PAPER_NO = ?"),
                               with({whole(place.first), whole(place.second)})});
    }
    // New rows go a hundred to an INSERT, in the grid's order (the server checks and flags a
    // statement's rolls together).
    db::InsertRows inserts(QStringLiteral("INSERT INTO MK_CHULHA_SUB (LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG, CHIMJUL, REMARK, INS_SCODE, "
                                          "INS_DATE, CHUL_YYMM, BOOK_NO, PAPER_NO) VALUES "),
                           QStringLiteral("(?, ?, ?, ?, 0, ?, ?, GETDATE(), ?, ?, ?)"));
    for (std::size_t i = 0; i < in_.rolls.size(); ++i) {
        const InvoiceRoll& r = in_.rolls[i];
        const double kg = c_.kg[i];
        auto it = stored.find({r.lineNum, r.yNo});
        // The same roll at the same place is kept: it gets an UPDATE if its weight or remark
        // differs, and nothing at all if both are equal.
        if (it != stored.end() && it->second.rollNum == r.rollNum.trimmed()) {
            if (it->second.cents != cents(kg) || it->second.remark != r.remark.trimmed())
                writes.push_back({QStringLiteral("UPDATE MK_CHULHA_SUB SET CHULHA_KG = ?, REMARK = ?, UP_SCODE = ?, UP_DATE = GETDATE() "
                                                 "WHERE LINE_NUM = ? AND Y_NO = ? AND CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"),
                                  with({number(kg), db::trimmedValue(r.remark), db::trimmedValue(in_.user), whole(r.lineNum), whole(r.yNo)})});
            inserts.end();
            continue;
        }
        // The number as scanned or typed: a machine code keeps its blanks as the grid held them.
        inserts.add(writes, with({whole(r.lineNum), whole(r.yNo), r.rollNum.toStdString(), number(kg), db::trimmedValue(r.remark),
                                  db::trimmedValue(in_.user)}));
    }
    // Deletes go first, so a roll moved to another place is given back before it is inserted
    // there.
    out->insert(out->end(), deletes.begin(), deletes.end());
    out->insert(out->end(), writes.begin(), writes.end());
    return {};
}

// Brings the lot lines into step with the rolls: lines that lost all their rolls are deleted,
// those already stored updated, the rest inserted. The order's fields are the same on every line;
// only the roll count, the weight and the memo differ.
QString Writer::writeLines(Statements* out)
{
    std::set<int> stored;
    if (!in_.isNew) {
        if (!db_.OpenResult(QStringLiteral("SELECT LINE_NUM FROM MK_CHULHA_LOT WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"), key()))
            return db_.ErrorText();
        for (; !db_.EOF(); db_.MoveNext()) stored.insert(db_.GData(0).toInt());
        db_.MClose();
    }
    const InvoiceOrderLine& l = in_.line;
    std::vector<std::pair<QString, std::vector<db::Value>>> statements;
    for (int lineNum : stored)
        if (!c_.lines.count(lineNum))
            statements.push_back({QStringLiteral("DELETE FROM MK_CHULHA_LOT WHERE LINE_NUM = ? AND CHUL_YYMM = ? AND BOOK_NO = ? "
                                                 "AND PAPER_NO = ?"),
                                  with({whole(lineNum)})});
    // A line is written only if it holds a roll, so a memo on a line without rolls is not stored.
    for (const auto& [lineNum, line] : c_.lines) {
        const auto memo = in_.memos.find(lineNum);
        const db::Value memoValue = memo == in_.memos.end() ? db::Value() : db::trimmedOrNull(memo->second);
        // A return counts its rolls below zero: three returned rolls are stored as -3. The weight
        // is not turned round here; it keeps the sign of the typed weights.
        const long long rolls = in_.isReturn ? -line.rolls : line.rolls;
        std::vector<db::Value> values{db::trimmedValue(l.poNo),      db::trimmedValue(l.comCode),    whole(c_.wsSerl),      whole(c_.nameNo),
                                      whole(c_.step),    db::trimmedValue(l.tgCode),     db::trimmedValue(l.subCom),        db::trimmedValue(l.iptCode),
                                      db::trimmedValue(l.chulhaCom), db::trimmedValue(c_.date),      db::trimmedOrNull(l.lotNo), whole(rolls),
                                      number(double(line.cents) / 100.0), memoValue, number(c_.loops[0]), number(c_.loops[1]),
                                      number(c_.loops[2]), db::trimmedValue(l.smpNo), db::trimmedValue(l.bodyGubun), db::trimmedValue(in_.user)};
        // The barcode screen keeps no SP loop length: it leaves the stored one alone.
        const QString sp = in_.scanned ? QString() : QStringLiteral(", LL_SP = ?");
        // The place of this value is fixed: LL_SP comes after the twenty common values and before
        // the line number in both statements, and is left out of both when the rolls were scanned.
        if (!in_.scanned) values.push_back(number(c_.loops[3]));
        values.push_back(whole(lineNum));
        if (stored.count(lineNum))
            statements.push_back({QStringLiteral("UPDATE MK_CHULHA_LOT SET PO_NO = ?, COM_CODE = ?, WS_SERL = ?, NAME_NO = ?, STEP = ?, "
                                                 "TG_CODE = ?, SUB_COM = ?, IPT_CODE = ?, CHULHA_COM = ?, CHULHA_DATE = ?, LOT_NO = ?, "
                                                 "TOT_ROLLS = ?, TOT_KG = ?, COL_MEMO = ?, LL_F = ?, LL_B = ?, LL_T = ?, SMP_NO = ?, "
                                                 "BODY_GUBUN = ?, UP_SCODE = ?, UP_DATE = GETDATE()")
                                      + sp + QStringLiteral(" WHERE LINE_NUM = ? AND CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"),
                                  with(values)});
        else
            statements.push_back({QStringLiteral("INSERT INTO MK_CHULHA_LOT (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, TG_CODE, SUB_COM, "
                                                 "IPT_CODE, CHULHA_COM, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG, COL_MEMO, LL_F, LL_B, "
                                                 "LL_T, SMP_NO, BODY_GUBUN, INS_SCODE, INS_DATE")
                                      + (in_.scanned ? QString() : QStringLiteral(", LL_SP"))
                                      + QStringLiteral(", LINE_NUM, CHUL_YYMM, BOOK_NO, PAPER_NO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                                       "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE()")
                                      + (in_.scanned ? QString() : QStringLiteral(", ?")) + QStringLiteral(", ?, ?, ?, ?)"),
                                  with(values)});
    }
    out->insert(out->end(), statements.begin(), statements.end());
    return {};
}

// A sample style's sample-yarn rows: replaced as a set ("N": the sample used regular yarn), or
// removed ("Y": its own yarn was received). Another style's rows are left as they are.
void Writer::writeSampleYarn(Statements* out)
{
    // Without this return, saving an ordinary style would reach the DELETE below and remove the
    // rows it is meant to leave.
    if (!c_.sample) return;
    std::vector<std::pair<QString, std::vector<db::Value>>> statements{
        {QStringLiteral("DELETE FROM MK_SMP_JUNG WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"), key()}};
    // The DELETE above runs for Y and N alike, so changing an invoice from N to Y leaves it with
    // no rows.
    if (in_.header.smpNo.trimmed() == QLatin1String("N"))
        for (std::size_t i = 0; i < in_.sampleYarn.size(); ++i) {
            const SampleYarnRow& y = in_.sampleYarn[i];
            // The yarn code is text: "01234" keeps its zero.
            statements.push_back({QStringLiteral("INSERT INTO MK_SMP_JUNG (PO_NO, COM_CODE, YARN_CODE, YARN_KG, BOX_SUM, INS_DATE, "
                                                 "INS_SCODE, CHUL_YYMM, BOOK_NO, PAPER_NO) VALUES (?, ?, ?, ?, ?, GETDATE(), ?, ?, ?, ?)"),
                                  with({db::trimmedValue(y.poNo), db::trimmedValue(in_.line.comCode), db::trimmedValue(y.yarnCode), number(c_.yarn[i].first),
                                        whole(c_.yarn[i].second), db::trimmedValue(in_.user)})});
        }
    out->insert(out->end(), statements.begin(), statements.end());
}

// Every roll of a scanned invoice claimed for it inside the save: a reservation the idle watch or
// the reset let go and another workstation took meanwhile refuses the save, naming the roll. The
// claim's insert takes the roll's key, so a workstation claiming it now waits for this save.
InvoiceOutcome Writer::claimRolls()
{
    // An invoice typed by hand may hold machine codes in place of roll numbers, so there is
    // nothing to claim.
    if (!in_.scanned) return {};
    QStringList rolls;
    for (const InvoiceRoll& r : in_.rolls) rolls << r.rollNum.trimmed();
    QString taken, why;
    // The claim is made under the key that takeKey settled, so it cannot run before it. A roll
    // already taken is reported by number; any other failure leaves the switch and brings the
    // database's reason.
    switch (fnClaimRolls(db_, {c_.yymm, book_, paper_}, rolls, in_.user, &taken, &why)) {
    case Claim::Claimed: return {};
    case Claim::Taken: return refuse(gsMsgSaveFailTitle(), fnScanMessage(ScanRefusal::Reserved, taken));
    case Claim::Failed: break;
    }
    return refuse(gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + why);
}

// What a scanned invoice's save does once the invoice is written, in the same transaction: its
// reservations released (the rolls are shipped now) and the invoice handed to the partner firm and
// the subsidiary (their copies queued). A failure undoes the invoice with them.
InvoiceOutcome Writer::afterWrite()
{
    // Runs after the statements, since the transfers hand on an invoice that must already be
    // written. It returns a plain refusal, and save() rolls back for it.
    if (!in_.scanned) return {};
    QString why;
    if (!fnReleaseInvoice(db_, {c_.yymm, book_, paper_}, {}, {}, {}, in_.user, &why))
        return refuse(gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + why);
    if (const QString failed = fnRunShipmentTransfers(db_, c_.yymm, book_, paper_, in_.line.comCode, in_.line.chulhaCom);
        !failed.isEmpty())
        return refuse(QStringLiteral("저장 실패"), failed);
    return {};
}

InvoiceOutcome Writer::save()
{
    // No transaction is open if this fails, so the refusal goes out without a rollback.
    if (!db_.BeginTrans()) return refuse(gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + db_.ErrorText());
    // The part before the first tab is the title and everything after it the text, including later
    // tabs.
    if (const QString why = takeKey(); !why.isEmpty()) return stop(why.section(QLatin1Char('\t'), 0, 0), why.section(QLatin1Char('\t'), 1));
    const InvoiceOrderLine& l = in_.line;
    // The rule gets the final book and number, so takeKey has to come first, and the weight of the
    // whole invoice rather than of one line.
    const RuleOutcome rule = fnBusinessRule(db_, {l.comCode, c_.date, l.styleNo, l.poNo, l.wsSerl, l.nameNo, l.step, l.chulhaCom, c_.yymm,
                                                  book_, paper_, double(c_.totalCents) / 100.0, in_.isReturn});
    if (!rule.ok()) return stop(rule.title, rule.text);
    if (const InvoiceOutcome claim = claimRolls(); !claim.ok()) return stop(claim.title, claim.text);
    // Everything written in one round: the header first (the triggers date the rolls by it), then
    // the rolls given back, the rolls, the lines and the sample yarn.
    Statements statements;
    // The header must stay the first statement: the row count tested below is taken from the front
    // of the list.
    writeHeader(&statements);
    if (const QString why = writeRolls(&statements); !why.isEmpty()) return fail(why);
    if (const QString why = writeLines(&statements); !why.isEmpty()) return fail(why);
    writeSampleYarn(&statements);
    std::vector<long long> touched;
    // A result of 0 or more is taken as a failure, anything below 0 as success.
    if (db_.ExecuteEach(statements, &touched) >= 0) return fail(db_.ErrorText());
    // A count other than 1 means that the header's UPDATE did not find the stamp, so someone else
    // saved first. The other statements have run by then, and the rollback in fail undoes them.
    if (!in_.isNew && touched.front() != 1)
        return fail(fnWorkText({"다른 작업자가 이 송장을 먼저 저장하였습니다. 다시 조회하십시오.",
                                "Người khác đã lưu hóa đơn này trước. Vui lòng tra cứu lại."}));
    if (const InvoiceOutcome after = afterWrite(); !after.ok()) return stop(after.title, after.text);
    if (!db_.CommitTrans()) return fail(db_.ErrorText());
    // Book and number go back to the caller because takeKey may have taken or padded them.
    return {{}, {}, book_, paper_};
}

} // namespace

QString fnInvoiceMonthRefusal(const QString& date, const QString& month)
{
    return fnWorkText({"출고일자(%1)가 송장의 월(%2)에 있지 않습니다.", "Ngày xuất hàng (%1) không nằm trong tháng của hóa đơn (%2)."})
        .arg(date.trimmed(), month.trimmed());
}

QString fnInvoiceNotStoredText(const QString& yymm, const QString& book, const QString& paper)
{
    return fnWorkText({"송장 %1 %2 %3 이(가) 저장되어 있지 않습니다.", "Hóa đơn %1 %2 %3 chưa được lưu."}).arg(yymm, book, paper);
}

// Gives the caption of the first blank field, or an empty text when none is missing. It tests for
// blanks only; whether wsSerl, nameNo and step are numbers is checkInput's concern.
QString fnInvoiceMissingField(const InvoiceInput& in)
{

    const InvoiceHeader& h = in.header;
    const InvoiceOrderLine& l = in.line;
    // The order of this table decides which missing field is named first.
    const std::pair<const QString*, const char*> required[] = {
        {&h.chulhaDate, "출고일자"}, {&h.inputId, "출고자"}, {&h.gotName, "인수자"}, {&l.poNo, "스타일번호"},
        {&l.comCode, "거래처"},      {&l.wsSerl, "원단명"},  {&l.nameNo, "콤보명"},  {&l.step, "차수"},
        {&l.tgCode, "품목"},         {&l.subCom, "편직처"},  {&l.iptCode, "검단실"}, {&l.chulhaCom, "출고처"},
        {&l.lotNo, "Lot No"},
    };
    for (const auto& [value, name] : required)
        if (value->trimmed().isEmpty()) return QString::fromUtf8(name);
    return {};
}

// Checks run from cheap to costly: the input alone, then the date window if the options ask for
// it, then the transaction. Nothing is written before Writer starts, so a refusal up to that point
// has nothing to undo.
InvoiceOutcome fnSaveInvoice(db::DbSession& db, const InvoiceInput& in, const InvoiceOptions& options)
{
    Checked c;
    if (const QString why = checkInput(in, &c); !why.isEmpty())
        return refuse(why.startsWith(QStringLiteral("필수")) ? QStringLiteral("필수항목누락") : kInputTitle, why);
    if (options.dateWindow && !fnCheckDateWindow(c.date, 0, 0, gsMsgSaveWord(), 1))
        return refuse(kInputTitle, fnDateWindowRefusal(DateWindowAction::Save));
    // A stored invoice moved to another date leaves its old one: that date must be open as well.
    if (options.dateWindow && !in.isNew) {
        // Padded in the same way as in takeKey; otherwise a number typed as 123 would not find the
        // row 000123 here.
        QString paper = in.header.paperNo.trimmed();
        if (paper.size() <= 6) paper = paper.rightJustified(6, QLatin1Char('0'));
        if (db.OpenResult(QStringLiteral("SELECT CHULHA_DATE FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"),
                          {db::trimmedValue(c.yymm), db::trimmedValue(in.isReturn ? kReturnBook : in.header.bookNo), db::trimmedValue(paper)})) {
            // If no such invoice is stored, the new date stands in and this test passes; takeKey
            // then refuses with the text that says so.
            const QString stored = db.EOF() ? c.date : db.GData(0).trimmed();
            db.MClose();
            if (stored != c.date && !fnCheckDateWindow(stored, 0, 0, gsMsgSaveWord(), 1))
                return refuse(kInputTitle, fnDateWindowRefusal(DateWindowAction::Save));
        }
    }
    return Writer(db, in, c).save();
}

// Reads the stamp with the same expression and trimming as the save and the delete, which compare
// it as text; a change to one must be made in all. It is empty when the invoice is not stored and
// also when the read fails.
QString fnInvoiceStamp(db::DbSession& db, const QString& yymm, const QString& book, const QString& paper)
{
    if (!db.OpenResult(QStringLiteral("SELECT ISNULL(UP_DATE, INS_DATE) FROM MK_CHULHA_MAIN WHERE CHUL_YYMM = ? AND BOOK_NO = ? "
                                      "AND PAPER_NO = ?"),
                       {db::trimmedValue(yymm), db::trimmedValue(book), db::trimmedValue(paper)}))
        return {};
    const QString stamp = db.EOF() ? QString() : db.GData(0).trimmed();
    db.MClose();
    return stamp;
}

// Deletes an invoice with its lines, rolls, sample yarn and reservations. The header is read
// twice: first for the date tests, then again inside the transaction, where the stamp decides
// whether the invoice is still the one the user saw.
InvoiceOutcome fnDeleteInvoice(db::DbSession& db, const QString& yymm, const QString& book, const QString& paper,
                               const QString& readStamp, const InvoiceOptions& options)
{
    const std::vector<db::Value> key{db::trimmedValue(yymm), db::trimmedValue(book), db::trimmedValue(paper)};
    const QString title = fnWorkText({"삭제오류", "Lỗi xóa"});
    // Returns false only when the query fails. An invoice that is not stored succeeds with both
    // texts empty, which the callers recognise by the empty date.
    auto read = [&](QString* stamp, QString* date) {
        if (!db.OpenResult(QStringLiteral("SELECT ISNULL(UP_DATE, INS_DATE), CHULHA_DATE FROM MK_CHULHA_MAIN "
                                          "WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"),
                           key))
            return false;
        *stamp = db.EOF() ? QString() : db.GData(0).trimmed();
        *date = db.EOF() ? QString() : db.GData(1).trimmed();
        db.MClose();
        return true;
    };
    QString stamp, date;
    if (!read(&stamp, &date)) return refuse(title, db.ErrorText());
    if (date.isEmpty()) return refuse(title, fnInvoiceNotStoredText(yymm, book, paper));
    if (options.dateWindow && !fnCheckDateWindow(date, 0, 0, QStringLiteral("삭제"), 1))
        return refuse(title, fnDateWindowRefusal(DateWindowAction::Delete));
    // Only for use after BeginTrans. The text is taken by value, so the session's error is copied
    // before the rollback.
    auto stop = [&](QString text) {
        db.RollbackTrans();
        return refuse(title, text);
    };
    if (!db.BeginTrans()) return refuse(title, db.ErrorText());
    if (!read(&stamp, &date)) return stop(db.ErrorText());
    // An empty date means the invoice was deleted since the first read, a different stamp that it
    // was saved; one message serves for both.
    if (date.isEmpty() || stamp != readStamp.trimmed())
        return stop(fnWorkText({"다른 작업자가 송장 %1 %2 %3 을(를) 먼저 고치거나 지웠습니다. 다시 조회하십시오.",
                                "Người khác đã sửa hoặc xóa hóa đơn %1 %2 %3 trước. Vui lòng tra cứu lại."})
                        .arg(yymm, book, paper));
    // The customers come from the stored lines, so the closed-month test applies to what is being
    // deleted and not to what a screen shows.
    QStringList customers;
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT COM_CODE FROM MK_CHULHA_LOT WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?"), key))
        return stop(db.ErrorText());
    for (; !db.EOF(); db.MoveNext()) customers << db.GData(0);
    db.MClose();
    if (const QString closed = yarn::fnMonthsClosedRefusal(db, date, customers); !closed.isEmpty()) return stop(closed);
    // The header goes last, the reverse of the save, so the rolls and lines are deleted while
    // their header still exists.
    std::vector<std::pair<QString, std::vector<db::Value>>> statements;
    // The invoice's reservations go with it: its number no longer names an open invoice.
    for (const char* table : {"MK_CHULHA_CHKNUM", "MK_SMP_JUNG", "MK_CHULHA_SUB", "MK_CHULHA_LOT", "MK_CHULHA_MAIN"})
        statements.push_back({QStringLiteral("DELETE FROM %1 WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ?").arg(QLatin1String(table)), key});
    if (db.ExecuteEach(statements) >= 0) return stop(db.ErrorText());
    if (!db.CommitTrans()) return stop(db.ErrorText());
    return {{}, {}, book, paper};
}

} // namespace fabric
