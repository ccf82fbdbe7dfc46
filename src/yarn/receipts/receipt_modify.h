#pragma once
// The receipt correction writer: each line of the correction screen is a group of like boxes in
// stock (one receipt line, supplier, spinning mill, brand, dyed flag, body part and box weight);
// it may be cancelled, get more or fewer boxes, or a new box weight. The receipt lines follow
// the in-log; a cancel that empties a line deletes it, and its header when no line is left.
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace yarn {

struct ReceiptModifyRow {
    QString comCode, poNo, yarnCode, wsSerl, lotNo, brand, cgCode, blCode, ipgoCom, iphaNo, ipgoDate;
    QString sunyum, passCom, bodyGubun;
    QString oldCnt, newCnt, oldKg, newKg; // as shown and typed
    bool cancel = false;
};

struct ReceiptModifyOutcome {
    QString title, text;
    // A closed month: nothing failed, so the box is a plain OK box, not the failure's stop sign.
    bool plain = false;
    bool ok() const { return text.isEmpty(); }
};

// A line of the correction list: the row as the save reads it and the names shown beside it.
struct ReceiptModifyLine {
    ReceiptModifyRow row;
    QString comName, styleNo, yarnName, wsName, blName, ipgoName, sumKg;
};

// The boxes in stock received from `from` to `to` ("YYYY/MM/DD"), grouped into lines of like
// boxes; the customer code and style number match from their start, the lot anywhere. False
// when the statement cannot run.
bool fnReceiptModifyList(db::DbSession& db, const QString& from, const QString& to, const QString& customer,
                         const QString& style, const QString& lot, std::vector<ReceiptModifyLine>* lines);

// The refusal of typed values before anything is written: NEW_CNT a whole number from 0 to
// 9999, NEW_KG a number above 0.
ReceiptModifyOutcome fnReceiptModifyRefusal(const std::vector<ReceiptModifyRow>& rows);
// The same refusal of one row, `rowNo` counted from 1 as the message names it.
ReceiptModifyOutcome fnReceiptModifyRowRefusal(const ReceiptModifyRow& row, int rowNo);

// Every row in one transaction; a failure rolls all rows back and says which statement and why.
ReceiptModifyOutcome fnReceiptModifySave(db::DbSession& db, const std::vector<ReceiptModifyRow>& rows, const QString& user);

} // namespace yarn
