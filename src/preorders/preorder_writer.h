#pragma once
// The writer of pre-orders for the programs that make them in bulk (knt-admin bench-volume): a
// day's pre-orders in one transaction, each numbered in the month of its consultation, as the
// entry screen numbers a new one inside its save.
#include <QDate>
#include <QString>
#include <vector>

namespace db {
class DbSession;
}

namespace preorders {

struct PreOrderRecord {
    QString customer, factory, counselDate, talkMan, chargeMan, buyer, division;
    QString group, structure, subclass, yarnKind;
    double quantity = 0, price = 0;
    QString expectDate, deliveryDate;
    int needles = 0;
    double width = 0, widthEtc = 0, ydWeight = 0;
    QString manager;
    QString status;       // "1" main work, "2" still a pre-order, "3" cancelled
    QString decisionDate; // "" while still a pre-order
    QString poNo;         // the style a pre-order turned into main work names ("" none)
    QString cancelNote;
    QString receiptNo;    // given by the writer
};

// Writes `records` (numbered into their receiptNo) in one transaction, all or none. Refused before
// anything is written: a consultation or decision date that is no calendar day, a status other
// than the three, a decision without its date, or a text longer than its column.
bool fnWritePreOrders(db::DbSession& db, std::vector<PreOrderRecord>& records, const QString& user, QString* error);

} // namespace preorders

namespace preorders {

// The pre-order family of knt-admin bench-volume: the consultations of every day but Sunday from
// `first` to `last`, `perDay` a day, through the writer a day at a time, with the customers,
// buyers and their teams, fabric classes, staff and styles the masters hold. The older ones are
// mostly decided (main work naming a style of the customer, or cancelled with a reason), the
// recent ones mostly still open.
bool fnPreOrderVolume(db::DbSession& db, const QDate& first, const QDate& last, int perDay, QString* error);

} // namespace preorders
