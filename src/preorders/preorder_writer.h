#pragma once
// The writer of pre-orders: the entry screen's save of the one it shows, and the programs that
// make them in bulk (knt-admin bench-volume). Both hold a pre-order to the same refusals and
// number a new one inside the transaction that writes it, in the month of the day it is saved.
#include <QDate>
#include <QString>
#include <vector>

#include "data/binding/descriptors.h"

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
    QDate savedOn;        // the day it is saved on, whose month numbers it (invalid: today)
};

// What a pre-order may not hold, "" when it may be written: a consultation date that is no
// calendar day, a status the status codes (TCF011 '30'/'24') do not hold, a decision (any status
// but the open one) without its date, a decision date that is no calendar day, or a text longer
// than its column. An open pre-order may carry a decision date: the queries ignore it.
QString fnPreOrderRefusal(db::DbSession& db, const PreOrderRecord& r);

// Writes `records` (numbered into their receiptNo) in one transaction, all or none. Refused by
// fnPreOrderRefusal before anything is written.
bool fnWritePreOrders(db::DbSession& db, std::vector<PreOrderRecord>& records, const QString& user, QString* error);

// The pre-order the entry screen's bound fields hold, by their columns (the texts the refusals
// look at; the numbers stay 0).
PreOrderRecord fnPreOrderOfFields(const std::vector<FieldControlInfo>& fields);

// The entry screen's save of the pre-order its bound fields hold (`mode` "추가" a new one, "조회"
// the queried one): refused by fnPreOrderRefusal before anything begins, then in one transaction
// a new one takes the next number of the month of `savedOn` (written into the key field, emptied
// again when nothing is saved) and the form save writes the record, refusing one another
// workstation changed or deleted since the fields were read. Every box is shown with no
// transaction open. True when the save was committed.
bool fnSavePreOrderForm(db::DbSession& db, const QString& mode, std::vector<FieldControlInfo>& fields, const QDate& savedOn);

} // namespace preorders

namespace preorders {

// The pre-order family of knt-admin bench-volume: the consultations of every day but Sunday from
// `first` to `last`, `perDay` a day, through the writer a day at a time, with the customers,
// buyers and their teams, fabric classes, staff and styles the masters hold. The older ones are
// mostly decided (main work naming a style of the customer, or cancelled with a reason), the
// recent ones mostly still open.
bool fnPreOrderVolume(db::DbSession& db, const QDate& first, const QDate& last, int perDay, QString* error);

} // namespace preorders
