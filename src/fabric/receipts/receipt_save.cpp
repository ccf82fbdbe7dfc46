/*
 * Checks, numbers, stores and deletes a fabric receipt, which is a set of MK_PROD_IPHA rows, one
 * per lot, sharing seven key columns. The input is first checked and turned into a Checked without
 * a session; the save then opens a transaction, settles the invoice number, compares the stored
 * rows with the caller's image, asks whether the months are closed and only then writes. The
 * delete takes the same path with fewer checks. A refusal travels back as a ReceiptOutcome with
 * title, text and field, and once a transaction is open it goes through a local stop that rolls
 * back first.
 */
#include "fabric/receipts/receipt_save.h"

#include <cmath>
#include <set>

#include "app/language.h"
#include "app/messages.h"
#include "data/binding/statement_parts.h"
#include "data/date_window.h"
#include "data/dates.h"
#include "db/db_session.h"
#include "db/value.h"
#include "gridtools/number_text.h"
#include "yarn/receipts/receipt_save.h"

namespace fabric {

namespace {

// The refusal text in checkInput spells out the same 12, so the two have to change together.
constexpr int kPaperNoMax = 12;
const QString kPaperTitle = QStringLiteral("송장번호 오류");
const QString kInputTitle = QStringLiteral("자료에러");

// A blank text is replaced by the general not-saved message, so a caller may pass on a text that
// came back empty.
ReceiptOutcome refuse(const QString& title, const QString& text, ReceiptField field = ReceiptField::None)
{
    ReceiptOutcome out;
    out.title = title;
    out.text = text.trimmed().isEmpty() ? gsMsgNotSaved() : text;
    out.field = field;
    return out;
}

// A whole number from `min` to `max`, read strictly.
bool wholeIn(const QString& s, long long min, long long max, long long* v)
{
    // The range is tested on the double before rounding; every limit passed here is small enough
    // for a double to hold exactly. On failure *v keeps its old value.
    const std::optional<double> d = fnStrictNumber(s.trimmed(), 0);
    if (!d || *d < double(min) || *d > double(max)) return false;
    *v = std::llround(*d);
    return true;
}

// Tabs and line breaks count, as does everything below the blank.
bool hasControl(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20) return true;
    return false;
}

// The refusal of a value holding a control character, `caption` the screen's name of the field.
QString badCharacters(const QString& caption)
{
    return fnWorkText({"%1에 쓸 수 없는 문자가 있습니다.", "%1 có ký tự không dùng được."}).arg(caption);
}

// One text field of the input with its limit. The pointer to member lets a single loop in
// checkInput run the same tests over several fields; the size is counted in QString characters,
// not bytes.
struct Width {
    QString ReceiptInput::*field;
    int size;
    const char* caption;
};

// What the checks before the transaction make of the input.
struct Checked {
    // Both trimmed. The paper number may still be empty here; numberChecked settles it for a
    // sample style.
    QString date, paperNo;
    long long wsSerl = 0, nameNo = 0;
    // Keeps an empty fee box apart from a typed 0: the first is stored as null, the second as 0.
    bool hasFee = false;
    double truckFee = 0;
    bool sample = false; // exempt from the invoice rule
    // A line marked D leaves rolls and kg at 0, since only its lot number is used.
    struct Lot {
        QString state, lotNo;
        long long rolls = 0;
        double kg = 0;
    };
    // Only the lines to write or remove, in input order: each has a lot number, and no two have
    // the same one.
    std::vector<Lot> lots;
};

// Reports the first missing key part in the order of the table, so with customer and style both
// empty the customer is named. The combination is tested in checkKey and the invoice number later
// still, because a sample style may leave that one empty when saving.
QString keyMessage(const ReceiptKey& k, ReceiptField* field, QString* title)
{
    struct Required {
        const QString* value;
        ReceiptField field;
        const char* title;
        const char* text;
    };
    // Each text ends in five blanks, as the screen always wrote it.
    const Required required[] = {
        {&k.comCode, ReceiptField::Customer, "거래처 확인", "거래처를 확인 하세요!     "},
        {&k.subCom, ReceiptField::Knitter, "외주처 확인", "외주처를 확인 하세요!     "},
        {&k.poNo, ReceiptField::Style, "스타일넘버 확인", "스타일넘버를 확인 하세요!     "},
        {&k.wsSerl, ReceiptField::Worksheet, "원단명 확인", "원단명을 확인 하세요!     "},
        {&k.ipthaDate, ReceiptField::Date, "입고일자 확인", "입고일자를 확인 하세요!     "},
    };
    for (const Required& r : required)
        if (r.value->trimmed().isEmpty()) {
            *field = r.field;
            *title = QString::fromUtf8(r.title);
            return QString::fromUtf8(r.text);
        }
    return {};
}

// Shared by save and delete, so it tests only what both need and leaves the invoice number to the
// caller. Fills date, wsSerl and nameNo.
ReceiptOutcome checkKey(const ReceiptKey& k, Checked* c)
{
    ReceiptField field = ReceiptField::None;
    QString title;
    if (const QString why = keyMessage(k, &field, &title); !why.isEmpty()) return refuse(title, why, field);
    c->date = k.ipthaDate.trimmed();
    // The date has to be well formed before anything else uses it: the month and year ranges below
    // are cut from its text by position.
    if (!data::fnIsStrictDate(c->date))
        return refuse(QStringLiteral("입고일자 확인"),
                      fnWorkText({"입고일자가 날짜가 아닙니다: ", "Ngày nhập kho không phải là ngày hợp lệ: "}) + c->date, ReceiptField::Date);
    if (!wholeIn(k.wsSerl, 0, 32767, &c->wsSerl))
        return refuse(kInputTitle,
                      fnWorkText({"원단명(차수)은 0 이상의 정수입니다: ", "Tên vải (lần) phải là số nguyên từ 0 trở lên: "}) + k.wsSerl.trimmed(),
                      ReceiptField::Worksheet);
    // An empty combination is swapped for x, which is no number, so it is refused without
    // depending on how the strict reader takes an empty text. Zero is a valid combination.
    if (!wholeIn(k.nameNo.trimmed().isEmpty() ? QStringLiteral("x") : k.nameNo, 0, 2147483647, &c->nameNo))
        return refuse(fnWorkText({"콤보 확인", "Kiểm tra combo"}), fnWorkText({"콤보를 확인 하세요!     ", "Hãy kiểm tra combo!     "}),
                      ReceiptField::Worksheet);
    if (k.comCode.trimmed().size() > 4 || k.subCom.trimmed().size() > 4 || k.poNo.trimmed().size() > 10)
        return refuse(kInputTitle, fnWorkText({"거래처, 외주처 또는 스타일의 코드가 너무 깁니다.",
                                               "Mã khách hàng, nơi gia công hoặc style quá dài."}));
    return {};
}

// Stops at the first fault found. The texts are tested before the lots, and c is complete only
// when the outcome is ok.
ReceiptOutcome checkInput(const ReceiptInput& in, Checked* c)
{
    if (ReceiptOutcome out = checkKey(in.key, c); !out.ok()) return out;
    c->paperNo = in.key.paperNo.trimmed();
    if (c->paperNo.size() > kPaperNoMax)
        return refuse(kPaperTitle, QStringLiteral("송장번호는 12자리까지 입력 가능합니다."), ReceiptField::PaperNo);
    // The tick box or the style name is enough to escape the invoice rule, but only the style name
    // allows an empty number. With the box ticked and a style A100, an empty number is refused by
    // the next test; with a style starting with 샘플 it passes and is numbered later.
    c->sample = in.sampleBox || fnIsSampleReceiptStyle(in.styleNo);
    if (c->paperNo.isEmpty() && !fnIsSampleReceiptStyle(in.styleNo))
        return refuse(QStringLiteral("송장번호 누락"), QStringLiteral("송장번호를 입력하십시오."), ReceiptField::PaperNo);

    static const Width widths[] = {{&ReceiptInput::subProdNo, 30, "거래처송장"},
                                   {&ReceiptInput::smpNo, 31, "샘플번호"},
                                   {&ReceiptInput::bodyGubun, 3, "몸체구분"}};
    for (const Width& w : widths) {
        const QString v = (in.*w.field).trimmed();
        if (v.size() > w.size) return refuse(kInputTitle, data::fnCharLimitText(QString::fromUtf8(w.caption), w.size));
        if (hasControl(v)) return refuse(kInputTitle, badCharacters(QString::fromUtf8(w.caption)));
    }
    if (hasControl(c->paperNo)) return refuse(kPaperTitle, badCharacters(QStringLiteral("송장번호")), ReceiptField::PaperNo);
    const QString fee = in.feeGubun.trimmed();
    // There is no default: an empty value or a lower-case y is refused as well.
    if (fee != QLatin1String("Y") && fee != QLatin1String("N"))
        return refuse(kInputTitle, fnWorkText({"운송비청구는 Y 또는 N 입니다.", "Tính phí vận chuyển chỉ nhận Y hoặc N."}));
    // An empty fee is allowed and skips the number test.
    c->hasFee = !in.truckFee.trimmed().isEmpty();
    if (c->hasFee) {
        const std::optional<double> v = fnStrictNumber(in.truckFee.trimmed(), 2);
        if (!v || *v < 0 || *v > 9999999999.99)
            return refuse(kInputTitle, fnWorkText({"운송비는 0 이상의 숫자로 소수 두 자리까지 입력하십시오: ",
                                                   "Hãy nhập phí vận chuyển là số từ 0 trở lên, tối đa hai chữ số thập phân: "})
                                           + in.truckFee.trimmed());
        c->truckFee = *v;
    }

    std::set<QString> seen;
    int line = 0;
    for (const ReceiptLot& l : in.lots) {
        // Counted before any line is skipped, so the row named in a message is the line's place in
        // the input, starting at 1.
        ++line;
        const QString state = l.state.trimmed();
        // Lines in any other state are left out. Their rows keep lot and quantities and are
        // reached only by the update of the shared columns in the save.
        if (state != QLatin1String("I") && state != QLatin1String("U") && state != QLatin1String("D")) continue;
        const QString where = data::fnRowWhere(line);
        const QString lot = l.lotNo.trimmed();
        Checked::Lot out{state, lot, 0, 0};
        // The quantities of a line to be removed are not read, so an unreadable number there
        // cannot block its removal.
        if (state != QLatin1String("D")) {
            // An empty quantity counts as 0, for the rolls as for the kilograms.
            const QString rolls = l.rolls.trimmed().isEmpty() ? QStringLiteral("0") : l.rolls.trimmed();
            const QString kg = l.kg.trimmed().isEmpty() ? QStringLiteral("0") : l.kg.trimmed();
            if (!wholeIn(rolls, 0, 99999999, &out.rolls))
                return refuse(kInputTitle,
                              fnWorkText({"절수는 0부터 99999999까지의 정수입니다: ", "Số cuộn phải là số nguyên từ 0 đến 99999999: "})
                                  + l.rolls.trimmed() + where,
                              ReceiptField::Lots);
            const std::optional<double> w = fnStrictNumber(kg, 2);
            if (!w || *w < 0 || *w > 99999999.99)
                return refuse(kInputTitle,
                              fnWorkText({"중량은 0 이상의 숫자로 소수 두 자리까지 입력하십시오: ",
                                          "Hãy nhập trọng lượng là số từ 0 trở lên, tối đa hai chữ số thập phân: "})
                                  + l.kg.trimmed() + where,
                              ReceiptField::Lots);
            out.kg = *w;
            // A row without a lot and without quantities is the empty line the grid offers.
            if (lot.isEmpty() && out.rolls == 0 && std::llround(out.kg * 100) == 0) continue;
        }
        // An empty lot that gets this far is either a removal, which has nothing to remove, or a
        // line with quantities typed but no lot, for example 3 rolls and 60 kg, which is refused
        // rather than dropped.
        if (lot.isEmpty()) {
            if (state == QLatin1String("D")) continue;
            return refuse(kInputTitle,
                          fnWorkText({"LOT NO 항목이 비어 있어 저장할 수 없습니다.", "Mục LOT NO đang trống nên không lưu được."}) + where,
                          ReceiptField::Lots);
        }
        if (lot.size() > 30) return refuse(kInputTitle, fnWorkText({"LOT NO는 30자까지입니다.", "LOT NO tối đa 30 ký tự."}) + where, ReceiptField::Lots);
        if (hasControl(lot)) return refuse(kInputTitle, badCharacters(QStringLiteral("LOT NO")) + where, ReceiptField::Lots);
        // Compared in upper case, so a1 and A1 count as the same lot.
        if (!seen.insert(lot.toUpper()).second)
            return refuse(kInputTitle, fnWorkText({"같은 LOT NO가 두 번 입력되었습니다: ", "Cùng một LOT NO được nhập hai lần: "}) + lot + where,
                          ReceiptField::Lots);

        c->lots.push_back(out);
    }
    return {};
}

// The seven values stand in the order of the placeholders in kKeyWhere, and the INSERT of the save
// begins with the same seven columns. Reordering one means reordering all three. The number is
// passed separately because the one in the key may still be empty.
std::vector<db::Value> keyValues(const Checked& c, const ReceiptKey& k, const QString& paperNo)
{
    return {c.date.toStdString(), db::trimmedValue(k.comCode),  db::trimmedValue(k.poNo), static_cast<std::int64_t>(c.wsSerl),
            static_cast<std::int64_t>(c.nameNo), db::trimmedValue(k.subCom), paperNo.toStdString()};
}

const QString kKeyWhere = QStringLiteral("IPHA_DATE = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? AND NAME_NO = ? AND SUB_COM = ? "
                                         "AND PROD_PAPER_NO = ?");

// The invoice rule: a knitter's number of a month names one receipt. Empty when it may be used.
QString paperNoRefusal(db::DbSession& db, const Checked& c, const ReceiptKey& k)
{
    // A receipt already stored under exactly this key is being saved again, so its number is its
    // own and the month is not searched.
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_PROD_IPHA WHERE ") + kKeyWhere, keyValues(c, k, c.paperNo)))
        return fnWorkText({"송장번호를 확인하지 못하였습니다: ", "Không kiểm tra được số hóa đơn: "}) + db.ErrorText();
    const bool itself = db.GData(0).toLongLong() > 0;
    db.MClose();
    if (itself) return {};
    // Dates are compared as text, year/month/day. For 2024/03/15 the month is 2024/03 and the
    // range runs from 2024/03/01 to 2024/03/99, which takes in every day without working out the
    // month's length.
    const QString month = c.date.left(7);
    if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM MK_PROD_IPHA WHERE SUB_COM = ? AND PROD_PAPER_NO = ? AND IPHA_DATE >= ? "
                                      "AND IPHA_DATE <= ?"),
                       {db::trimmedValue(k.subCom), c.paperNo.toStdString(), (month + QStringLiteral("/01")).toStdString(),
                        (month + QStringLiteral("/99")).toStdString()}))
        return fnWorkText({"송장번호를 확인하지 못하였습니다: ", "Không kiểm tra được số hóa đơn: "}) + db.ErrorText();
    const bool used = db.GData(0).toLongLong() > 0;
    db.MClose();
    return used ? QStringLiteral("이미 저장되어있는 송장번호를 입력하였습니다.") : QString();
}

} // namespace

// Only the start of the trimmed name counts; the word further inside does not make a sample style.
bool fnIsSampleReceiptStyle(const QString& styleNo) { return styleNo.trimmed().startsWith(QStringLiteral("샘플")); }

// Reads the rows that the save and the delete compare with the caller's image. The fixed order by
// lot makes two reads of unchanged rows come out alike. The user and time columns are not
// selected, so a difference in those alone does not show. The serial and combination arrive as
// text and are cast in the statement.
data::ImageQuery fnReceiptImageQuery(const ReceiptKey& key)
{
    std::vector<db::Value> params{db::trimmedValue(key.ipthaDate), db::trimmedValue(key.comCode), db::trimmedValue(key.poNo), db::trimmedValue(key.wsSerl),
                                  db::trimmedValue(key.nameNo),    db::trimmedValue(key.subCom),  db::trimmedValue(key.paperNo)};
    return {QStringLiteral("SELECT LOT_NO, TOT_ROLLS, TOT_KG, SUB_PROD_NO, FEE_GUBUN, TRUCK_FEE, SMP_NO, BODY_GUBUN FROM MK_PROD_IPHA "
                           "WHERE IPHA_DATE = ? AND COM_CODE = ? AND PO_NO = ? AND WS_SERL = CAST(? AS INT) AND NAME_NO = CAST(? AS INT) "
                           "AND SUB_COM = ? AND PROD_PAPER_NO = ? ORDER BY LOT_NO"),
            std::move(params)};
}

// Has three results: a number; empty with a refusal, when the read failed or the serials are used
// up; and empty without a refusal, when the year has no sample number to count on from. A caller
// has to look at the refusal to tell the last two apart.
QString fnNextSampleInvoiceNo(db::DbSession& db, const QString& date, QString* refusal)
{
    refusal->clear();
    // The search covers the whole calendar year over all customers and knitters, not only those of
    // the receipt.
    const QString year = date.trimmed().left(4);
    if (!db.OpenResult(QStringLiteral("SELECT PROD_PAPER_NO FROM MK_PROD_IPHA WHERE IPHA_DATE >= ? AND IPHA_DATE <= ? AND SMP_NO <> ''"),
                       {(year + QStringLiteral("/01/01")).toStdString(), (year + QStringLiteral("/12/31")).toStdString()})) {
        *refusal = fnWorkText({"샘플 송장번호를 읽지 못하였습니다: ", "Không đọc được số hóa đơn mẫu: "}) + db.ErrorText();
        return {};
    }
    // The greatest prefix, then the greatest serial under it; a number that does not end in four
    // digits is no sample number and is passed over.
    QString bestPrefix;
    // -1 means nothing found yet; 0 would not do, as 0000 is a readable serial.
    int bestSerial = -1;
    for (; !db.EOF(); db.MoveNext()) {
        const QString no = db.GData(0).trimmed();
        // Two characters of prefix and four digits need at least six.
        if (no.size() < 6) continue;
        const QString tail = no.right(4);
        bool digits = true;
        for (QChar ch : tail) digits = digits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (!digits) continue;
        const QString prefix = no.left(2);
        const int serial = tail.toInt();
        // The prefix outranks the serial: of SP0007, SP0012 and SQ0003 the last one wins, and the
        // next number is SQ0004.
        if (bestSerial < 0 || prefix > bestPrefix || (prefix == bestPrefix && serial > bestSerial)) {
            bestPrefix = prefix;
            bestSerial = serial;
        }
    }
    db.MClose();
    if (bestSerial < 0) return {};
    // One more would give five digits, whose last four would be read back as 0000.
    if (bestSerial >= 9999) {
        *refusal = fnWorkText({"%1년 샘플 송장번호 %2의 일련번호가 9999까지 모두 쓰였습니다. 송장번호를 입력하십시오.",
                                "Đã dùng hết số thứ tự đến 9999 của số hóa đơn mẫu %2 năm %1. Hãy nhập số hóa đơn."}).arg(year, bestPrefix);
        return {};
    }
    // Padded to four digits so that the result can be read again by the loop above: SP with 12
    // gives SP0013.
    return bestPrefix + QStringLiteral("%1").arg(bestSerial + 1, 4, 10, QLatin1Char('0'));
}

namespace {

// Everything that is decided before a session is needed, run by both check functions and by the
// save, so that they refuse alike.
ReceiptOutcome checkAll(const ReceiptInput& in, Checked* c)
{
    if (ReceiptOutcome out = checkInput(in, c); !out.ok()) return out;
    // A caller may switch the date window off, as the demo data does for its past days.
    if (in.dateWindow && !fnCheckDateWindow(c->date, 0, 0, gsMsgSaveWord(), 1))
        return refuse(gsMsgSaveFailTitle(), fnDateWindowRefusal(DateWindowAction::Save),
                      ReceiptField::Date);
    // With an image taken, an empty list is accepted: the save then only rewrites the columns
    // shared by the stored lots.
    if (c->lots.empty() && !in.image.taken)
        return refuse(QStringLiteral("LOT NO 누락"), fnWorkText({"입고된 LOT를 입력하십시오.", "Hãy nhập LOT đã nhập kho."}), ReceiptField::Lots);
    return {};
}

// The invoice number the receipt is saved under: the typed one under the invoice rule, or an
// empty one of a sample style numbered.
ReceiptOutcome numberChecked(db::DbSession& db, const ReceiptInput& in, const Checked& c, QString* paperNo)
{
    *paperNo = c.paperNo;
    // Only a sample style gets here with an empty number; checkInput has refused the others.
    if (paperNo->isEmpty()) {
        QString why;
        *paperNo = fnNextSampleInvoiceNo(db, c.date, &why);
        if (!why.isEmpty()) return refuse(kPaperTitle, why, ReceiptField::PaperNo);
        if (paperNo->isEmpty()) return refuse(QStringLiteral("송장번호 누락"), QStringLiteral("송장번호를 입력하십시오."), ReceiptField::PaperNo);
    }
    // Sample receipts may share a number within a month, so the rule is skipped for them.
    if (!c.sample)
        if (const QString why = paperNoRefusal(db, c, in.key); !why.isEmpty()) return refuse(kPaperTitle, why, ReceiptField::PaperNo);
    return {};
}

} // namespace

ReceiptOutcome fnCheckFabricReceipt(const ReceiptInput& in)
{
    Checked c;
    return checkAll(in, &c);
}

// Works out the number but does not hand it back or reserve it. It may be taken before the save,
// which therefore settles it again inside its own transaction.
ReceiptOutcome fnCheckFabricReceiptNumber(db::DbSession& db, const ReceiptInput& in)
{
    Checked c;
    if (ReceiptOutcome out = checkAll(in, &c); !out.ok()) return out;
    QString paperNo;
    return numberChecked(db, in, c, &paperNo);
}

// Input refusals return before the transaction starts. After that every way out is either stop,
// which rolls back, or the commit, so a receipt is stored whole or not at all. On success the
// outcome carries the number used, which the caller of an unnumbered sample cannot know
// beforehand.
ReceiptOutcome fnSaveFabricReceipt(db::DbSession& db, const ReceiptInput& in)
{
    Checked c;
    if (ReceiptOutcome out = checkAll(in, &c); !out.ok()) return out;

    if (!db.BeginTrans()) return refuse(gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText());
    // The text is an argument, so an ErrorText in it is read before the rollback runs and still
    // belongs to the statement that failed.
    auto stop = [&](const QString& title, const QString& text, ReceiptField field = ReceiptField::None) {
        db.RollbackTrans();
        return refuse(title, text, field);
    };
    QString paperNo;
    if (ReceiptOutcome out = numberChecked(db, in, c, &paperNo); !out.ok()) return stop(out.title, out.text, out.field);
    // The stored rows have to be looked up under the final number, not the empty one that a sample
    // may have come with.
    ReceiptKey key = in.key;
    key.paperNo = paperNo;
    // Compared inside the transaction and before the first write, so that rows changed since the
    // image was taken are not overwritten.
    switch (data::fnCheckImage(db, {fnReceiptImageQuery(key)}, in.image)) {
    case data::ImageCheck::Same: break;
    case data::ImageCheck::Changed: return stop(gsMsgSaveFailTitle(), data::fnChangedElsewhereText());
    case data::ImageCheck::Failed: return stop(gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText());
    }
    // Asked for the customer and the knitter together; a refusal from either stops the save.
    if (const QString closed = yarn::fnMonthsClosedRefusal(db, c.date, {in.key.comCode, in.key.subCom}); !closed.isEmpty())
        return stop(QStringLiteral("에러"), closed);

    const std::vector<db::Value> k = keyValues(c, in.key, paperNo);
    // Appends the key, and the lot if one is given, after the SET values, as the WHERE clause
    // follows them in the statement. A null lot, the default, means the statement has no lot
    // placeholder. Called with no values it gives the key and lot alone.
    auto withKey = [&](std::vector<db::Value> v, const QString& lot = QString()) {
        v.insert(v.end(), k.begin(), k.end());
        if (!lot.isNull()) v.push_back(lot.toStdString());
        return v;
    };
    // An empty supplier number is stored as null.
    const db::Value subProdNo = in.subProdNo.trimmed().isEmpty() ? db::Value() : db::trimmedValue(in.subProdNo);
    const db::Value fee = c.hasFee ? db::Value(c.truckFee) : db::Value();
    // The same five columns in the same order appear in both UPDATE statements and in the INSERT;
    // a change here has to be made in all three.
    const std::vector<db::Value> receiptColumns{subProdNo, db::trimmedValue(in.feeGubun), fee, db::trimmedValue(in.smpNo), db::trimmedValue(in.bodyGubun)};
    const QString lotWhere = QStringLiteral(" WHERE ") + kKeyWhere + QStringLiteral(" AND LOT_NO = ?");
    // Every lot of the receipt carries the receipt's invoice, fee and sample columns, also the
    // lots this save does not touch; the lots it writes get them with their quantities.
    std::vector<db::Value> same = receiptColumns;
    same.push_back(db::trimmedValue(in.user));
    // For a new receipt this touches no row, which is not an error.
    if (!db.ExecuteSql(QStringLiteral("UPDATE MK_PROD_IPHA SET SUB_PROD_NO = ?, FEE_GUBUN = ?, TRUCK_FEE = ?, SMP_NO = ?, BODY_GUBUN = ?, "
                                      "UP_SCODE = ?, UP_DATE = GETDATE() WHERE ")
                           + kKeyWhere,
                       withKey(same)))
        return stop(gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText());
    // Counts lots removed and lots written. Rows reached only by the update above are not
    // included.
    int written = 0;
    // Lots to remove first: a lot deleted and typed again on another line is then stored as typed.
    for (const Checked::Lot& l : c.lots) {
        if (l.state != QLatin1String("D")) continue;
        if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_PROD_IPHA") + lotWhere, withKey({}, l.lotNo)))
            return stop(gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + l.lotNo + QStringLiteral(": ") + db.ErrorText());
        written += int(db.RowsAffected());
    }
    for (const Checked::Lot& l : c.lots) {
        if (l.state == QLatin1String("D")) continue;
        // Rolls and kilograms first, then the shared columns and the user, following the SET list.
        std::vector<db::Value> values{static_cast<std::int64_t>(l.rolls), l.kg};
        values.insert(values.end(), receiptColumns.begin(), receiptColumns.end());
        values.push_back(db::trimmedValue(in.user));
        if (!db.ExecuteSql(QStringLiteral("UPDATE MK_PROD_IPHA SET TOT_ROLLS = ?, TOT_KG = ?, SUB_PROD_NO = ?, FEE_GUBUN = ?, TRUCK_FEE = ?, "
                                          "SMP_NO = ?, BODY_GUBUN = ?, UP_SCODE = ?, UP_DATE = GETDATE()")
                               + lotWhere,
                           withKey(values, l.lotNo)))
            return stop(gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + l.lotNo + QStringLiteral(": ") + db.ErrorText());
        if (db.RowsAffected() == 0) {
            // The INSERT lists key and lot first, which is what withKey gives for no values; with
            // two quantities, five shared columns and the user that makes its 16 placeholders.
            std::vector<db::Value> row = withKey({}, l.lotNo);
            row.push_back(static_cast<std::int64_t>(l.rolls));
            row.push_back(l.kg);
            row.insert(row.end(), receiptColumns.begin(), receiptColumns.end());
            row.push_back(db::trimmedValue(in.user));
            if (!db.ExecuteSql(QStringLiteral("INSERT INTO MK_PROD_IPHA (IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO, "
                                              "LOT_NO, TOT_ROLLS, TOT_KG, SUB_PROD_NO, FEE_GUBUN, TRUCK_FEE, SMP_NO, BODY_GUBUN, INS_SCODE, "
                                              "INS_DATE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GETDATE())"),
                               row))
                return stop(gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + l.lotNo + QStringLiteral(": ") + db.ErrorText());
        }
        ++written;
    }
    if (!db.CommitTrans()) return stop(gsMsgSaveFailTitle(), gsMsgNotSaved() + QStringLiteral("\n") + db.ErrorText());
    ReceiptOutcome out;
    out.paperNo = paperNo;
    out.written = written;
    return out;
}

// Removes every lot of the receipt at once. Only the key is checked, since no lots or shared
// columns are taken in.
ReceiptOutcome fnDeleteFabricReceipt(db::DbSession& db, const ReceiptKey& key, const data::KeptImage& image, bool dateWindow)
{
    Checked c;
    if (ReceiptOutcome out = checkKey(key, &c); !out.ok()) return out;
    c.paperNo = key.paperNo.trimmed();
    // Unlike a save, a delete never works out a number: an empty one would not say which receipt
    // is meant.
    if (c.paperNo.isEmpty())
        return refuse(QStringLiteral("송장번호 누락"), QStringLiteral("송장번호를 입력하십시오."), ReceiptField::PaperNo);
    if (dateWindow && !fnCheckDateWindow(c.date, 0, 0, QStringLiteral("삭제"), 1))
        return refuse(QStringLiteral("자료삭제"), fnDateWindowRefusal(DateWindowAction::Delete), ReceiptField::Date);
    if (!db.BeginTrans()) return refuse(QStringLiteral("자료삭제"), gsMsg(3) + QStringLiteral("\n") + db.ErrorText());
    // Carries no field, as these refusals do not point to one input box.
    auto stop = [&](const QString& text) {
        db.RollbackTrans();
        return refuse(QStringLiteral("자료삭제"), text);
    };
    switch (data::fnCheckImage(db, {fnReceiptImageQuery(key)}, image)) {
    case data::ImageCheck::Same: break;
    case data::ImageCheck::Changed: return stop(data::fnChangedElsewhereText());
    case data::ImageCheck::Failed: return stop(gsMsg(3) + QStringLiteral("\n") + db.ErrorText());
    }
    if (const QString closed = yarn::fnMonthsClosedRefusal(db, c.date, {key.comCode, key.subCom}); !closed.isEmpty())
        return stop(closed);
    if (!db.ExecuteSql(QStringLiteral("DELETE FROM MK_PROD_IPHA WHERE ") + kKeyWhere, keyValues(c, key, c.paperNo)))
        return stop(gsMsg(3) + QStringLiteral("\n") + db.ErrorText());
    const int deleted = int(db.RowsAffected());
    // Finding nothing to delete is a refusal, so the caller is not told of a success that removed
    // no rows.
    if (deleted == 0) return stop(QStringLiteral("삭제할 자료가 없습니다."));
    if (!db.CommitTrans()) return stop(gsMsg(3) + QStringLiteral("\n") + db.ErrorText());
    ReceiptOutcome out;
    out.paperNo = c.paperNo;
    out.written = deleted;
    return out;
}

} // namespace fabric
