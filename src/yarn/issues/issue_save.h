#pragma once
// The yarn issue to a knitting machine (KNTI0211): the paper number built from the issue date and
// the typed number, and the save of one issue in one transaction: the header (or the same style's
// header of that number and date), one line per stock group with ticked boxes, then one out-log
// row of kind '0' per ticked box, which takes the box out of stock.
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "yarn/conversions/conversion_store.h"

namespace db {
class DbSession;
}

namespace yarn {

// The typed part of an issue paper number: trimmed, padded on the left with "0" to 6 characters,
// or 8 when it holds "-"; a longer text keeps its last 6 (or 8) characters.
QString fnIssuePaperTail(const QString& typed);
// Month and day of `date` ("YYYY/MM/DD") followed by the padded typed part: 10 or 12 characters.
// Empty when the date is not of that form or nothing was typed.
QString fnIssuePaperNo(const QString& date, const QString& typed);
// A worksheet serial or a combination number as the order carries it: true, with `value`, when it
// is a whole number.
bool fnIssueWholeNumber(const QString& text, long long* value);

// The day order the yarn goes to, as the day-order grid shows it.
struct IssueOrder {
    QString machCode, styleNo, comCode, poNo, wsSerl, nameNo, smpNo, bodyGubun;
};

// A stock group with the boxes the clerk ticked in it.
struct IssueGroup {
    QString comCode, poNo, yarnCode, lotNo, ipgoCom, brand, cgCode, blCode, passCom;
    QStringList barcodes;
};

struct IssueInput {
    QString date;       // issue date "YYYY/MM/DD"
    QString paperTyped; // the typed part of the paper number
    QString carryId, gotId, note;
    QString user;
    // The production department the screen lists its day orders under; when given, an empty one
    // is refused right after the date.
    std::optional<QString> department;
    IssueOrder order;
    std::vector<IssueGroup> groups; // groups without ticked boxes are passed over
    // The boxes the stock summary counts as chosen; -1: the boxes ticked in the groups.
    long long chosen = -1;
    QString paperNo;                // set by the save: the number it wrote under
};

// The titles of the refusals a screen follows with the failure box.
inline const char* kIssueDuplicateTitle = "송장번호 중복";
inline const char* kIssueNoStock = "창고재고가 존재하지 않습니다.";
inline const char* kIssueNoDepartmentTitle = "생산과 미선택";

// Checks the input (refused before any statement, in this order: no date, no department (when
// the input names one), no machine, no paper
// number, a worksheet serial or combination that is not a whole number, no box chosen, the boxes
// chosen not those ticked), then writes. Each line holds
// the count and the kilograms of its boxes as they lie in stock when saved. Refused with nothing
// written when the number and date carry another style's issue, when a group is not of the day
// order's customer and style, when its line exists already, or when a ticked box is no longer in
// its group's stock.
Outcome fnIssueSave(db::DbSession& s, IssueInput& in);
// The writing steps of the save inside the caller's transaction, `in.paperNo` given: the month
// closing of the date, the header, the lines and the out-log rows, as above.
Outcome fnIssueWrite(db::DbSession& s, IssueInput& in);

} // namespace yarn
