/*
 * Carries a stored invoice into the transfer outbox and, for the partner, from the outbox copy
 * into the partner's tables and back. One table list drives it all: the columns read, the
 * receiver's tables, the check of a copy's column names and the reading back. The save runs the
 * transfers as procedures by name, so registerShipmentTransfers has to run before the first save.
 * A row's place in the copy is its number at the receiver, which lets three tables be put back
 * into one ordered list.
 */
#include "fabric/invoices/shipment_transfers.h"

#include <algorithm>

#include "app/globals.h"
#include "data/outbox.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "fabric/invoices/invoice_save.h"

namespace fabric {

namespace {

// The invoice's tables as the copy carries them: each row's columns in this order.
struct CopiedTable {
    // The bare name: "MK_" goes before it for the mill's own table and "MILL_" for the partner's.
    const char* table;
    // Split at a comma and one space wherever it is used; another separator would glue two names
    // into one.
    const char* columns;
    // Fixes the order of the rows in the copy, and so the ROW_NO they get at the partner.
    const char* order;
};
// The header table stands first: its row leads the copy, and partnerKeys reads the list of
// transfers from this first entry. A column added here enters the copy, the check and the CREATE
// TABLE text together, but does not alter a partner table that already exists.
const CopiedTable kCopied[] = {
    {"CHULHA_MAIN", "CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE, INPUT_ID, GOT_NAME, NOTE, TRUCK_FEE, RCP_CNT, SMP_NO, FEE_GUBUN, TAX_GUBUN",
     "PAPER_NO"},
    {"CHULHA_LOT", "LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, TG_CODE, SUB_COM, IPT_CODE, CHULHA_COM, CHULHA_DATE, LOT_NO, "
                   "TOT_ROLLS, TOT_KG, COL_MEMO, LL_F, LL_B, LL_T, SMP_NO, BODY_GUBUN",
     "LINE_NUM"},
    {"CHULHA_SUB", "LINE_NUM, Y_NO, ROLL_NUM, CHULHA_KG", "LINE_NUM, Y_NO"},
};

const QString kMain = QStringLiteral("MK_");

} // namespace

QString fnShipmentTransferKey(const QString& yymm, const QString& book, const QString& paper)
{
    // Month "YYYY/MM", book "B1" and number "0007" give "9316OYYYYMMB10007". The same invoice
    // gives the same key each time, which is what lets a later copy replace an earlier one.
    return QStringLiteral("9316O") + QString(yymm.trimmed()).remove(QLatin1Char('/')) + book.trimmed() + paper.trimmed();
}

// Reads the three tables one after the other on the caller's session and queues them as one copy.
// A failed read returns before anything is queued; `error` may be null.
bool fnQueueShipmentCopy(db::DbSession& db, const QString& target, const QString& yymm, const QString& book, const QString& paper,
                         const QString& user, QString* error)
{
    data::OutboxCopy copy{target, QStringLiteral("CHULHA"), fnShipmentTransferKey(yymm, book, paper), {}};
    for (const CopiedTable& t : kCopied) {
        const QStringList columns = QString::fromLatin1(t.columns).split(QStringLiteral(", "));
        // Names are put into the text because a marker cannot stand for them, and they come from
        // the constant list; the invoice's key is bound as values.
        if (!db.OpenResult(QStringLiteral("SELECT %1 FROM %2%3 WHERE CHUL_YYMM = ? AND BOOK_NO = ? AND PAPER_NO = ? ORDER BY %4")
                               .arg(QLatin1String(t.columns), kMain, QLatin1String(t.table), QLatin1String(t.order)),
                           {yymm.trimmed().toStdString(), book.trimmed().toStdString(), paper.trimmed().toStdString()})) {
            if (error) *error = db.ErrorText();
            return false;
        }
        for (; !db.EOF(); db.MoveNext()) {
            data::OutboxRow row{QString::fromLatin1(t.table), {}};
            for (int i = 0; i < columns.size(); ++i) {
                const QString value = db.GData(i).trimmed();
                // A blank field travels as no value, so the receiver cannot tell an empty text
                // from a NULL.
                row.values.push_back({columns[i], value.isEmpty() ? std::nullopt : std::optional<QString>(value)});
            }
            copy.rows.push_back(row);
        }
        db.MClose();
    }
    // No row in any of the tables means the invoice is not stored. An empty copy must not be
    // queued: partnerWrite would delete the partner's rows for the key and insert none.
    if (copy.rows.empty()) {
        if (error) *error = fnInvoiceNotStoredText(yymm, book, paper);

        return false;
    }
    return data::fnOutboxQueue(db, copy, user, error);
}

QString fnRunShipmentTransfers(db::DbSession& db, const QString& yymm, const QString& book, const QString& paper,
                               const QString& customer, const QString& shipTo)
{
    // The key goes into the EXEC text itself, so fnSqlStr has to turn each part into an SQL
    // literal.
    const QString args = QStringLiteral(" %1, %2, %3 ").arg(fnSqlStr(yymm.trimmed()), fnSqlStr(book.trimmed()), fnSqlStr(paper.trimmed()));
    // The partner's first: one invoice can go to both.
    if (customer.trimmed() == QLatin1String("0002") && !db.ExecuteSql(QStringLiteral(" EXEC QV_CHUL_INSERT") + args))
        return QStringLiteral("Q.V 데이터가 전송되지 않았습니다. ");
    // Reached when the partner's transfer succeeded or was not due. Customer "0002" with ship-to
    // "0034" therefore runs both procedures, while a failed first one returns before this one is
    // tried.
    if ((shipTo.trimmed() == QLatin1String("0003") || shipTo.trimmed() == QLatin1String("0034"))
        && !db.ExecuteSql(QStringLiteral(" EXEC HS_CHUL_INSERT") + args))
        return QStringLiteral("비나 데이터가 전송되지 않았습니다. ");
    return {};
}

// ---- The partner's receiver ----

namespace {

// The partner firm's copies of our shipments, in its database QV_DATA: a table per invoice table,
// each row under the transfer key and its place in the copy, every value as text.
QString receiverTable(const CopiedTable& t, const QString& prefix) { return prefix + QStringLiteral("MILL_") + QLatin1String(t.table); }
const QString kPartner = QStringLiteral("QV_DATA.DBO.");

// The condition 1 = 0 counts no rows, yet the server must still find the table, so a missing or
// unreadable one makes the query fail.
bool partnerReachable(db::DbSession& db)
{
    for (const CopiedTable& t : kCopied) {
        if (!db.OpenResult(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 1 = 0").arg(receiverTable(t, kPartner)))) return false;
        db.MClose();
    }
    return true;
}

// Creates the tables only when the probe fails; the first CREATE TABLE that fails ends the
// preparation with false.
bool partnerPrepare(db::DbSession& db)
{
    if (partnerReachable(db)) return true;
    for (const QString& ddl : fnShipmentReceiverTables(kPartner))
        if (!db.ExecuteSql(ddl)) return false;
    return true;
}

// Replaces what the partner holds under the key. The whole list of statements is built before the
// first one runs, so an unknown column refuses the copy while the old rows still stand.
bool partnerWrite(db::DbSession& db, const data::OutboxCopy& copy, QString* error)
{
    std::vector<std::pair<QString, std::vector<db::Value>>> statements;
    // Deletes from all three tables, even one the new copy has no rows for; otherwise rolls taken
    // off an invoice would stay at the partner.
    for (const CopiedTable& t : kCopied)
        statements.push_back({QStringLiteral("DELETE FROM %1 WHERE XFER_KEY = ?").arg(receiverTable(t, kPartner)), {copy.key.toStdString()}});
    for (std::size_t i = 0; i < copy.rows.size(); ++i) {
        const data::OutboxRow& row = copy.rows[i];
        // The names come from the stored copy: only the copied tables' own columns reach the text.
        const auto t = std::find_if(std::begin(kCopied), std::end(kCopied), [&](const CopiedTable& c) { return row.table == QLatin1String(c.table); });
        const QStringList known = t == std::end(kCopied) ? QStringList() : QString::fromLatin1(t->columns).split(QStringLiteral(", "));
        for (const auto& [name, value] : row.values)
            if (t == std::end(kCopied) || !known.contains(name)) {
                if (error) *error = QStringLiteral("unknown column %1 of %2 in the copy %3").arg(name, row.table, copy.key);
                return false;
            }
        QStringList names{QStringLiteral("XFER_KEY"), QStringLiteral("ROW_NO")}, marks{QStringLiteral("?"), QStringLiteral("?")};
        // The number counts through the whole copy, not per table: a header and two lot lines get
        // 1, 2 and 3, and the first roll row gets 4.
        std::vector<db::Value> values{copy.key.toStdString(), static_cast<std::int64_t>(i + 1)};
        for (const auto& [name, value] : row.values) {
            names << name;
            marks << QStringLiteral("?");
            // An absent value is bound as an empty db::Value, not as an empty text.
            values.push_back(value ? db::Value(value->toStdString()) : db::Value());
        }
        statements.push_back({QStringLiteral("INSERT INTO %1MILL_%2 (%3) VALUES (%4)").arg(kPartner, row.table, names.join(", "), marks.join(", ")),
                              values});
    }
    // A result of zero or more counts as failure here, a negative one as success.
    if (db.ExecuteEach(statements) >= 0) {
        if (error) *error = db.ErrorText();
        return false;
    }
    return true;
}

// Rebuilds the copy partnerWrite stored. Rows are added to *rows only after all three tables were
// read, so a failed read leaves the caller's list as it was.
bool partnerRead(db::DbSession& db, const QString& key, std::vector<data::OutboxRow>* rows, QString* error)
{
    std::vector<std::pair<int, data::OutboxRow>> found;
    for (const CopiedTable& t : kCopied) {
        const QStringList columns = QString::fromLatin1(t.columns).split(QStringLiteral(", "));
        if (!db.OpenResult(QStringLiteral("SELECT ROW_NO, %1 FROM %2 WHERE XFER_KEY = ?").arg(QLatin1String(t.columns), receiverTable(t, kPartner)),
                           {key.toStdString()})) {
            if (error) *error = db.ErrorText();
            return false;
        }
        for (; !db.EOF(); db.MoveNext()) {
            data::OutboxRow row{QString::fromLatin1(t.table), {}};
            for (int i = 0; i < columns.size(); ++i) {
                // Field 0 is ROW_NO, so the copied columns start at field 1.
                const QString value = db.GData(i + 1).trimmed();
                row.values.push_back({columns[i], value.isEmpty() ? std::nullopt : std::optional<QString>(value)});
            }
            found.push_back({db.GData(0).toInt(), row});
        }
        db.MClose();
    }
    // The numbers do not repeat within a copy, so sorting by them alone restores the order in
    // which it was queued.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [no, row] : found) rows->push_back(std::move(row));
    return true;
}

// The keys come from the header table alone, as a stored invoice is copied with its header row.
bool partnerKeys(db::DbSession& db, QStringList* keys, QString* error)
{
    if (!db.OpenResult(QStringLiteral("SELECT DISTINCT XFER_KEY FROM %1 ORDER BY XFER_KEY").arg(receiverTable(kCopied[0], kPartner)))) {
        if (error) *error = db.ErrorText();
        return false;
    }
    for (; !db.EOF(); db.MoveNext()) *keys << db.GData(0).trimmed();
    db.MClose();
    return true;
}

} // namespace

QStringList fnShipmentReceiverTables(const QString& prefix)
{
    QStringList ddl;
    for (const CopiedTable& t : kCopied) {
        // The key pair is NOT NULL because it forms the primary key; the copied columns allow
        // NULL, which absent values need.
        QStringList columns{QStringLiteral("XFER_KEY VARCHAR(40) NOT NULL"), QStringLiteral("ROW_NO INT NOT NULL")};
        for (const QString& c : QString::fromLatin1(t.columns).split(QStringLiteral(", "))) columns << c + QStringLiteral(" NVARCHAR(200)");
        columns << QStringLiteral("CONSTRAINT PK_MILL_%1 PRIMARY KEY (XFER_KEY, ROW_NO)").arg(QLatin1String(t.table));
        ddl << QStringLiteral("CREATE TABLE %1 (%2)").arg(receiverTable(t, prefix), columns.join(QStringLiteral(", ")));
    }
    return ddl;
}

void registerShipmentTransfers(db::Registry& registry)
{
    // The subsidiary's receivers (target "HS") are the scm area's gateway.
    data::fnOutboxRegisterReceiver(QStringLiteral("QV"), QStringLiteral("CHULHA"),
                                   {partnerReachable, partnerPrepare, partnerWrite, partnerRead, partnerKeys});
    // The pointer captured by value points at a string literal, so it stays valid when the
    // procedure runs long after this loop.
    for (const char* target : {"QV", "HS"}) {
        registry.addProcedure(std::string(target) + "_CHUL_INSERT", [target](db::ProcedureContext& ctx) {
            // The session shares the caller's connection, which keeps the queued copy inside the
            // caller's transaction: a rollback of the save takes the copy back too.
            db::DbSession s(ctx.connection().shared_from_this());
            QString error;
            const auto arg = [&](std::size_t i) { return QString::fromStdString(ctx.arg(i)); };
            // A refusal leaves the procedure as an exception that carries the text.
            if (!fnQueueShipmentCopy(s, QLatin1String(target), arg(0), arg(1), arg(2), gsUserCode, &error))
                throw db::ProcedureError(error.toStdString());
        });
    }
}

} // namespace fabric
