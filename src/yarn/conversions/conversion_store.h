#pragma once
// The writers of the conversions of boxes in stock, without widgets: the screens hand over what
// they list and the target their panel names; everything else is read from the stored rows inside
// the save's transaction, so a list that has gone stale is refused instead of written.
//
// A customer conversion is booked as a conversion log row (MK_SYARN_CONV), a transfer line of
// minus one box on the source order's conversion receipt and of plus one on the target's, and an
// in-log pair of kind "4", which the stock triggers follow. An internal conversion (one side the
// mill's own account "0001") is a MK_SCONVERSION_LOG row and an update of the stock row's order.
// Each operation converts every listed box or none.
#include <QList>
#include <QString>

#include "yarn/box_numbers.h"

namespace db {
class DbSession;
}

namespace yarn {

inline const QString kOwnAccount = QStringLiteral("0001");

// What an operation did: ok, or the title and text of its refusal or failure (the text already
// ends with "자료가 저장되지 않았습니다." where the screen shows it so).
struct Outcome {
    bool ok = false;
    QString title;
    QString text;
    // A refusal the clerk must not take for a passing note (a box moved twice on one day) comes
    // with the warning icon; the others show none.
    bool warn = false;
};

// An order a box is booked to.
struct BoxOrder {
    QString comCode;
    QString poNo;
    QString yarnCode;
    QString wsSerl;
    QString bodyGubun;
};

// The target panel: the order, the style number (a sample style holds "샘플") and the sample
// receipt number in its short form as shown and in full.
struct ConvTarget {
    BoxOrder order;
    QString styleNo;
    QString smpNo;
    QString smpNoFull;
};

// A ticked box as the box grid lists it: its barcode and the order it was booked to then.
struct ListedBox {
    QString barcode;
    BoxOrder order;
};

// A ticked conversion as the conversion list shows it: its key and the target it pointed at.
struct ListedConv {
    QString barcode;
    QString changeDate;
    QString targetPoNo;
};

// Who and when: the conversion date "YYYY/MM/DD" and the user code.
struct Stamp {
    QString date;
    QString user;
};

// The refusal of a target panel before any transaction ("" when it may be saved). `internal`:
// the internal screens' texts.
// `modify`: the lists' modify, whose refusals name the target as the one after the change.
Outcome fnConvTargetCheck(const ConvTarget& target, bool internal, bool modify = false);

// The conversion receipt number of `date`'s month: "yyyymm" and the serial after the highest of
// the month's conversion receipts; a full month or a failed read is refused.
Numbered fnConvReceiptNo(db::DbSession& db, const QString& date);

Outcome fnCustomerConvSave(db::DbSession& db, const Stamp& stamp, const ConvTarget& target, const QList<ListedBox>& boxes);
// The same inside the caller's transaction, for a writer that converts boxes as one of its steps
// (the post-shipment yarn correction); the log rows carry `paperNo` in C_PAPER_NO when given.
Outcome fnCustomerConvBoxes(db::DbSession& db, const Stamp& stamp, const ConvTarget& target, const QList<ListedBox>& boxes,
                            const QString& paperNo);
// Points the listed conversions at a new target of the same customer: the old target's line loses
// the box, the new target's receipt of the conversion date (found or made) takes it, and the
// in-log row into the order follows.
Outcome fnCustomerConvModify(db::DbSession& db, const Stamp& stamp, const ConvTarget& target, const QList<ListedConv>& convs);
// Undoes the listed conversions: the in-log pair, the two lines and the log row go, the stock row
// gets back its receipt date, number and body part.
Outcome fnCustomerConvCancel(db::DbSession& db, const QList<ListedConv>& convs);

Outcome fnInternalConvSave(db::DbSession& db, const Stamp& stamp, const ConvTarget& target, const QList<ListedBox>& boxes);
// `stamp.date` is the new conversion date.
Outcome fnInternalConvModify(db::DbSession& db, const Stamp& stamp, const ConvTarget& target, const QList<ListedConv>& convs);
Outcome fnInternalConvCancel(db::DbSession& db, const QList<ListedConv>& convs);

} // namespace yarn
