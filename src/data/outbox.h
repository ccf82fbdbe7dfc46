#pragma once
// The transfer outbox: the one way records are handed to another firm's database (the partner
// firm's, the subsidiary's). Their databases cannot join the mill's transaction (an attached file
// commits on its own, a subsidiary's server may be unreachable), so a writer queues a copy of its
// document inside its own save's transaction (MK_OUTBOX, a row per copy; MK_OUTBOX_ROW, the copy's
// rows), and the copy is delivered afterwards (knt-admin deliver) through the receiver writer the
// owning area registered for that target and kind. Each copy carries the fixed key the receiving
// side knows the document by: queuing the key again replaces its copy, and delivering it replaces
// the receiver's document of that key, so nothing is ever booked twice.
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/area.h"

namespace db {
class DbSession;
class Registry;
}

namespace data {

// One row of a copy: the receiver's table and the values of its columns (nullopt: NULL).
struct OutboxRow {
    QString table;
    std::vector<std::pair<QString, std::optional<QString>>> values;
    bool operator==(const OutboxRow&) const = default;
};

struct OutboxCopy {
    QString target, kind, key;
    std::vector<OutboxRow> rows;
};

// Queues `copy` (replacing a copy of its target, kind and key, pending again) in the caller's
// transaction. False, with the reason, when a statement fails.
bool fnOutboxQueue(db::DbSession& db, const OutboxCopy& copy, const QString& user, QString* error);

// How an area books copies of one target and kind into the receiving database.
struct OutboxReceiver {
    // Whether the receiving database and its tables are reachable from `db` (attached, or its
    // schema there); read only.
    bool (*reachable)(db::DbSession& db) = nullptr;
    // The same before a delivery, making the receiver's tables when they are missing.
    bool (*prepare)(db::DbSession& db) = nullptr;
    // Replaces the receiver's document of `copy.key` by the copy's rows (an empty copy removes it).
    bool (*write)(db::DbSession& db, const OutboxCopy& copy, QString* error) = nullptr;
    // The receiver's document of `key` as rows, in the order the copy holds them; empty: none.
    bool (*read)(db::DbSession& db, const QString& key, std::vector<OutboxRow>* rows, QString* error) = nullptr;
    // Every key the receiver holds a document of.
    bool (*keys)(db::DbSession& db, QStringList* keys, QString* error) = nullptr;
};
void fnOutboxRegisterReceiver(const QString& target, const QString& kind, OutboxReceiver receiver);
// The targets some area registered a receiver for, in order.
QStringList fnOutboxTargets();

struct OutboxDelivery {
    int delivered = 0;  // copies marked sent
    int failed = 0;     // kept pending with their error
    int unreachable = 0; // copies of a target without its receiver or database
    // Those copies by target and kind, for saying who they wait for.
    std::map<std::pair<QString, QString>, int> waiting;
    QString error;       // why the last kind that failed failed
};
// Delivers the pending copies of `target` (every target when empty): kind by kind, a kind's copies
// written in one transaction through their receiver (a copy the receiver holds already as queued is
// left as it is), then in a second transaction each copy the receiver, read back, holds as queued
// is marked sent with the time: a copy is never marked before the receiver's side committed it,
// and one delivered but not marked (stopped between the two) is found there by the next delivery.
// A failure rolls the kind back and keeps its copies pending with the error. False only when the
// outbox itself cannot be read.
bool fnOutboxDeliver(db::DbSession& db, const QString& target, OutboxDelivery* delivery, QString* error);
// The same for the copies of one kind of `target` only.
bool fnOutboxDeliverKind(db::DbSession& db, const QString& target, const QString& kind, OutboxDelivery* delivery, QString* error);

// The outbox against every receiver: a sent copy unlike the receiver's document, a receiver
// document no copy holds, a copy pending over a day. A receiver that cannot be reached although
// copies were delivered to it leaves the comparison undone: false, naming it and the copies. One
// never delivered to has nothing there to compare: its copies wait for their delivery (deliver
// counts them), no finding, and fnCheckOutboxNotes says so.
bool fnCheckOutbox(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error);
// The check's notes: "nothing handed over to <target>, nothing to compare" for each target whose
// receiver is out of reach and never got a copy.
bool fnCheckOutboxNotes(db::DbSession& db, QStringList* notes, QString* error);

} // namespace data
