#include "data/outbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <set>

#include "db/db_session.h"
#include "db/value.h"

namespace data {

namespace {

std::map<std::pair<QString, QString>, OutboxReceiver>& receivers()
{
    static std::map<std::pair<QString, QString>, OutboxReceiver> all;
    return all;
}

// A row as stored: its columns in order, each [name, value or null].
QString rowText(const OutboxRow& row)
{
    QJsonArray columns;
    for (const auto& [name, value] : row.values)
        columns.append(QJsonArray{name, value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null)});
    return QString::fromUtf8(QJsonDocument(columns).toJson(QJsonDocument::Compact));
}

OutboxRow rowOf(const QString& table, const QString& text)
{
    OutboxRow row{table, {}};
    for (const QJsonValue& column : QJsonDocument::fromJson(text.toUtf8()).array()) {
        const QJsonArray pair = column.toArray();
        row.values.push_back({pair.at(0).toString(), pair.at(1).isNull() ? std::nullopt : std::optional<QString>(pair.at(1).toString())});
    }
    return row;
}

const std::vector<db::Value> keyOf(const QString& target, const QString& kind, const QString& key)
{
    return {db::textValue(target), db::textValue(kind), db::textValue(key)};
}

bool readRows(db::DbSession& db, const QString& target, const QString& kind, const QString& key, std::vector<OutboxRow>* rows)
{
    if (!db.OpenResult(QStringLiteral("SELECT TABLE_NAME, ROW_DATA FROM MK_OUTBOX_ROW WHERE TARGET = ? AND KIND = ? AND XFER_KEY = ? "
                                      "ORDER BY ROW_NO"),
                       keyOf(target, kind, key)))
        return false;
    for (; !db.EOF(); db.MoveNext()) rows->push_back(rowOf(db.GData(0).trimmed(), db.GData(1)));
    db.MClose();
    return true;
}

struct Pending {
    QString target, kind, key;
};

} // namespace

bool fnOutboxQueue(db::DbSession& db, const OutboxCopy& copy, const QString& user, QString* error)
{
    const auto fail = [&] {
        if (error) *error = db.ErrorText();
        return false;
    };
    const std::vector<db::Value> key = keyOf(copy.target, copy.kind, copy.key);
    std::vector<std::pair<QString, std::vector<db::Value>>> statements{
        {QStringLiteral("DELETE FROM MK_OUTBOX_ROW WHERE TARGET = ? AND KIND = ? AND XFER_KEY = ?"), key},
        {QStringLiteral("DELETE FROM MK_OUTBOX WHERE TARGET = ? AND KIND = ? AND XFER_KEY = ?"), key},
        {QStringLiteral("INSERT INTO MK_OUTBOX (TARGET, KIND, XFER_KEY, STATE, INS_DATE, INS_SCODE) VALUES (?, ?, ?, 'P', GETDATE(), ?)"),
         {key[0], key[1], key[2], db::textValue(user)}},
    };
    for (std::size_t i = 0; i < copy.rows.size(); ++i)
        statements.push_back({QStringLiteral("INSERT INTO MK_OUTBOX_ROW (TARGET, KIND, XFER_KEY, ROW_NO, TABLE_NAME, ROW_DATA) "
                                             "VALUES (?, ?, ?, ?, ?, ?)"),
                              {key[0], key[1], key[2], db::Value(static_cast<std::int64_t>(i + 1)), db::textValue(copy.rows[i].table),
                               db::textValue(rowText(copy.rows[i]))}});
    return db.ExecuteEach(statements) < 0 || fail();
}

QStringList fnOutboxTargets()
{
    QStringList targets;
    for (const auto& [targetKind, receiver] : receivers())
        if (!targets.contains(targetKind.first)) targets << targetKind.first;
    return targets;
}

void fnOutboxRegisterReceiver(const QString& target, const QString& kind, OutboxReceiver receiver)
{
    receivers()[{target, kind}] = receiver;
}

bool fnOutboxDeliver(db::DbSession& db, const QString& target, OutboxDelivery* delivery, QString* error)
{
    return fnOutboxDeliverKind(db, target, {}, delivery, error);
}

bool fnOutboxDeliverKind(db::DbSession& db, const QString& target, const QString& kind, OutboxDelivery* delivery, QString* error)
{
    std::vector<Pending> pending;
    if (!db.OpenResult(QStringLiteral("SELECT TARGET, KIND, XFER_KEY FROM MK_OUTBOX WHERE STATE = 'P' AND (? = '' OR TARGET = ?) "
                                      "AND (? = '' OR KIND = ?) ORDER BY TARGET, KIND, INS_DATE, XFER_KEY"),
                       {db::textValue(target), db::textValue(target), db::textValue(kind), db::textValue(kind)}))
        return (error && (*error = db.ErrorText(), true), false);
    for (; !db.EOF(); db.MoveNext()) pending.push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed()});
    db.MClose();
    for (std::size_t first = 0; first < pending.size();) {
        std::size_t end = first;
        while (end < pending.size() && pending[end].target == pending[first].target && pending[end].kind == pending[first].kind) ++end;
        const auto found = receivers().find({pending[first].target, pending[first].kind});
        if (found == receivers().end() || !found->second.prepare(db)) {
            delivery->unreachable += int(end - first);
            delivery->waiting[{pending[first].target, pending[first].kind}] += int(end - first);
            first = end;
            continue;
        }
        const OutboxReceiver& receiver = found->second;
        // Two transactions, never one over both sides: an attached file commits apart from ours
        // (in WAL mode one file after the other), so a process stopped between the two commits
        // would leave a copy marked sent that the receiver never got, and it would never be sent
        // again. First the receiver's side: each copy it does not hold as queued (one it holds
        // already, from a delivery stopped before its mark, is left as it is). Then ours: a copy
        // is marked sent only when the receiver, read back in that transaction, holds it as
        // queued; one stopped before that stays pending and the next delivery finds it there.
        const auto keepPending = [&](const QString& reason) {
            // The copies not marked stay pending, with what went wrong.
            for (std::size_t i = first; i < end; ++i)
                db.ExecuteSql(QStringLiteral("UPDATE MK_OUTBOX SET ERROR_TEXT = ? WHERE TARGET = ? AND KIND = ? AND XFER_KEY = ? "
                                             "AND STATE = 'P'"),
                              {db::textValue(reason.left(200)), db::textValue(pending[i].target), db::textValue(pending[i].kind), db::textValue(pending[i].key)});
            delivery->error = reason;
        };
        QString why;
        bool ok = db.BeginTrans();
        for (std::size_t i = first; ok && i < end; ++i) {
            OutboxCopy copy{pending[i].target, pending[i].kind, pending[i].key, {}};
            std::vector<OutboxRow> there;
            ok = readRows(db, copy.target, copy.kind, copy.key, &copy.rows) && receiver.read(db, copy.key, &there, &why)
                 && (there == copy.rows || receiver.write(db, copy, &why));
        }
        ok = ok && db.CommitTrans();
        int marked = 0;
        QString unlike;
        if (ok) ok = db.BeginTrans();
        for (std::size_t i = first; ok && i < end; ++i) {
            // Read again: a receiver may keep the copy in the form it booked (queued anew by its
            // writer, pending still).
            std::vector<OutboxRow> queued, there;
            ok = readRows(db, pending[i].target, pending[i].kind, pending[i].key, &queued) && receiver.read(db, pending[i].key, &there, &why);
            if (ok && there != queued) {
                // Queued again meanwhile, or a receiver that keeps other rows than it was given:
                // pending, written again by the next delivery.
                unlike = QStringLiteral("the receiver does not hold the copy %1 as queued").arg(pending[i].key);
                continue;
            }
            ok = ok && db.ExecuteSql(QStringLiteral("UPDATE MK_OUTBOX SET STATE = 'S', SENT_DATE = GETDATE(), ERROR_TEXT = NULL "
                                                    "WHERE TARGET = ? AND KIND = ? AND XFER_KEY = ? AND STATE = 'P'"),
                                     keyOf(pending[i].target, pending[i].kind, pending[i].key));
            marked += ok;
        }
        ok = ok && db.CommitTrans();
        if (!ok) {
            if (why.isEmpty()) why = db.ErrorText();
            db.RollbackTrans();
            keepPending(why);
            delivery->failed += int(end - first);
        } else {
            delivery->delivered += marked;
            if (marked < int(end - first)) {
                keepPending(unlike);
                delivery->failed += int(end - first) - marked;
            }
        }
        first = end;
    }
    return true;
}

namespace {

// Each receiver with whether it answers and how many copies were delivered to it.
struct ReceiverSide {
    QString target, kind;
    const OutboxReceiver* receiver;
    bool reached;
    int sent;
};

bool receiverSides(db::DbSession& db, std::vector<ReceiverSide>* sides, QString* error)
{
    std::map<std::pair<QString, QString>, int> sent;
    if (!db.OpenResult(QStringLiteral("SELECT TARGET, KIND, COUNT(*) FROM MK_OUTBOX WHERE STATE = 'S' GROUP BY TARGET, KIND")))
        return (error && (*error = db.ErrorText(), true), false);
    for (; !db.EOF(); db.MoveNext()) sent[{db.GData(0).trimmed(), db.GData(1).trimmed()}] = db.GData(2).toInt();
    db.MClose();
    for (const auto& [targetKind, receiver] : receivers()) {
        const auto count = sent.find(targetKind);
        sides->push_back({targetKind.first, targetKind.second, &receiver, receiver.reachable(db), count == sent.end() ? 0 : count->second});
    }
    return true;
}

} // namespace

bool fnCheckOutbox(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    const auto fail = [&] {
        if (error) *error = db.ErrorText();
        return false;
    };
    std::vector<ReceiverSide> sides;
    if (!receiverSides(db, &sides, error)) return false;
    // Copies went there and cannot be read back: the comparison could not be made, and finding
    // nothing would pass for agreeing.
    QStringList unreached;
    for (const ReceiverSide& side : sides)
        if (!side.reached && side.sent > 0)
            unreached << QStringLiteral("%1 %2 (%3 copy(ies) delivered there)").arg(side.target, side.kind).arg(side.sent);
    if (!unreached.isEmpty()) {
        if (error) *error = QStringLiteral("the receiving database cannot be reached: ") + unreached.join(QStringLiteral(", "));
        return false;
    }
    std::set<std::pair<QString, QString>> reached;
    for (const ReceiverSide& side : sides)
        if (side.reached) reached.insert({side.target, side.kind});
    if (!db.OpenResult(QStringLiteral("SELECT TARGET, KIND, XFER_KEY, INS_DATE FROM MK_OUTBOX WHERE STATE = 'P' "
                                      "AND INS_DATE < DATEADD(DD, -1, GETDATE()) ORDER BY TARGET, KIND, XFER_KEY")))
        return fail();
    std::vector<Pending> old;
    for (; !db.EOF(); db.MoveNext()) old.push_back({db.GData(0).trimmed(), db.GData(1).trimmed(), db.GData(2).trimmed()});
    db.MClose();
    for (const Pending& p : old) {
        // A target this database cannot reach and never delivered to waits for its delivery:
        // counted by deliver, not a finding.
        if (!reached.count({p.target, p.kind})) continue;
        findings->push_back({QStringLiteral("copy pending over a day"), p.target + ' ' + p.kind + ' ' + p.key, {}});
    }
    for (const ReceiverSide& side : sides) {
        if (!side.reached) continue;
        const OutboxReceiver& receiver = *side.receiver;
        const QString& target = side.target;
        const QString& kind = side.kind;
        std::map<QString, QString> copies; // key -> state
        if (!db.OpenResult(QStringLiteral("SELECT XFER_KEY, STATE FROM MK_OUTBOX WHERE TARGET = ? AND KIND = ?"), {db::textValue(target), db::textValue(kind)}))
            return fail();
        for (; !db.EOF(); db.MoveNext()) copies[db.GData(0).trimmed()] = db.GData(1).trimmed();
        db.MClose();
        for (const auto& [key, state] : copies) {
            if (state != QLatin1String("S")) continue;
            std::vector<OutboxRow> sent, there;
            if (!readRows(db, target, kind, key, &sent)) return fail();
            QString why;
            if (!receiver.read(db, key, &there, &why)) return (error && (*error = why, true), false);
            if (sent != there)
                findings->push_back({QStringLiteral("sent copy unlike the receiver's"), target + ' ' + kind + ' ' + key,
                                     QStringLiteral("%1 row(s) sent, %2 there").arg(sent.size()).arg(there.size())});
        }
        QStringList keys;
        QString why;
        if (!receiver.keys(db, &keys, &why)) return (error && (*error = why, true), false);
        for (const QString& key : keys)
            if (!copies.count(key))
                findings->push_back({QStringLiteral("receiver document no copy holds"), target + ' ' + kind + ' ' + key, {}});
    }
    return true;
}

bool fnCheckOutboxNotes(db::DbSession& db, QStringList* notes, QString* error)
{
    std::vector<ReceiverSide> sides;
    if (!receiverSides(db, &sides, error)) return false;
    // A target is named once, whichever of its kinds are out of reach.
    std::set<QString> named;
    for (const ReceiverSide& side : sides)
        if (!side.reached && side.sent == 0 && named.insert(side.target).second)
            *notes << QStringLiteral("nothing handed over to %1, nothing to compare").arg(side.target);
    return true;
}

} // namespace data
