#pragma once
// What the subcontract shipment and re-receipt saves share: the outcome a screen shows, the
// invoice number's padding, the numbers typed into boxes and cells, and the customer's month
// closing read inside the save's transaction.
#include <optional>

#include <QString>

#include "db/value.h"

namespace db {
class DbSession;
}

namespace yarn {

// A save's answer: committed, or refused with the message and title to show (a refusal with an
// empty message ends quietly, as a save with nothing to write does).
struct SubconOutcome {
    bool ok = false;
    QString title;
    QString message;
    // Shown with the information icon: a choice the clerk has yet to make, not a failure.
    bool information = false;
    // A closed month: nothing failed, so a plain OK box, not the failure's stop sign.
    bool plain = false;

    static SubconOutcome done() { return {true, {}, {}}; }
    static SubconOutcome refuse(const QString& title, const QString& message) { return {false, title, message}; }
    static SubconOutcome inform(const QString& title, const QString& message) { return {false, title, message, true}; }
    static SubconOutcome closedMonth(const QString& message) { return {false, QStringLiteral("에러"), message, false, true}; }
};

// The invoice number as stored: trimmed and left-padded with "0" to six characters. Longer
// numbers are refused before this (fnPaperNoRefusal).
QString fnPaperNoPad(const QString& typed);
// "" when the typed number can be stored, else the message.
QString fnPaperNoRefusal(const QString& typed);

// A number typed into a box or a cell for a column of `scale` decimals, read as every writer reads
// it (fnStrictNumber: no exponent, no comma as decimal point, no more decimals than the column
// keeps); an empty text is 0; nullopt when it is refused.
std::optional<double> fnTypedAmount(const QString& text, int scale);
// A box count: a whole number of at least 0, read as above (empty is 0); nullopt otherwise.
std::optional<long long> fnTypedBoxCount(const QString& text);
// Kilograms as the lines store them, to the hundredth.
double fnKg(double kg);

// Bound values: text as it stands, and NULL for an empty text where the column takes NULL.
db::Value fnBindText(const QString& text);
db::Value fnBindTextOrNull(const QString& text);

// Checked inside the save's transaction on its session: "" when the customer's settlement month
// of `date` is open, else the refusal naming the customer (or why the closing could not be read).
QString fnSubconClosingRefusal(db::DbSession& s, const QString& customer, const QString& date);

// Messages the saves share.
inline const char* kSubconChanged =
    "수정하려는 정보가 이미 수정(또는 취소)되어 저장되지 않았습니다.\r\n확인후 다시 저장하여주십시오.";
inline const char* kSubconWriteFailed = "자료 저장중 에러가 발생하여 저장되지 않았습니다. \r\n확인후 다시 저장하여주십시오.";

} // namespace yarn
