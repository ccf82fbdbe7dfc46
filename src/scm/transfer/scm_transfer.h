#pragma once
// The daily transfer of one kind (yarn receipts, yarn returns, production, fabric shipments), one
// date and one customer to the subsidiary. The subsidiary commits apart from the mill, so a run
// writes, in one mill transaction, its log row (MK_SCM_TRANSFER, taken first, so a second run of
// the same day waits for the first and then replaces alike) with the list of its documents
// (MK_SCM_TRANSFER_DOC) and queues each document in the transfer outbox (target "HS", the kind,
// the document's "9316" number as the key); documents of an earlier run gone at the mill are
// queued empty, which withdraws them. The outbox then delivers the kind's pending copies in one
// subsidiary transaction. A crash between the two leaves them pending for the next run or
// knt-admin deliver; delivering twice changes nothing.
//
// The subsidiary's links come from the mill's mappings (MK_JSTYLE.PONO -> order; yarn code and
// colour -> order-in line; fabric number, colour and ship-to -> order-out line): one document of
// the day without its link sends nothing of its kind, and the error names the styles to map.
// Sample styles are never sent; a document the subsidiary approved is never touched.
#include <QString>
#include <vector>

#include "data/outbox.h"

namespace db {
class DbSession;
class Registry;
}

namespace scm {

struct TransferResult {
    int documents = 0; // documents of the day in the log
    double kg = 0;     // their kilograms
    int withdrawn = 0; // documents of an earlier run queued empty
    int delivered = 0; // copies the outbox delivered after the run
    bool nothing = false; // the mill has nothing of the kind that day
};

// One run; the empty text when the day's documents were queued and delivered, else what went
// wrong (nothing queued when the mill side failed; queued and pending when only the delivery did).
QString fnScmTransfer(db::DbSession& db, const QString& kind, const QString& date, const QString& customer, const QString& user,
                      TransferResult* result = nullptr);

// The two halves of a run. The mill's: inside the caller's transaction, the log row, the documents
// and the outbox copies (the empty text when queued; the caller rolls back otherwise). The
// subsidiary's: the kind's pending copies delivered in one transaction, the log's RESULT set.
QString fnScmQueueDay(db::DbSession& db, const QString& kind, const QString& date, const QString& customer, const QString& user,
                      TransferResult* result = nullptr);
QString fnScmDeliverDay(db::DbSession& db, const QString& kind, const QString& date, const QString& customer,
                        TransferResult* result = nullptr);

// Whether the log holds documents of the kind, day and customer: a day whose documents are all
// gone at the mill still has them to withdraw, so it is run like a day with documents.
bool fnScmDayLogged(db::DbSession& db, const QString& kind, const QString& date, const QString& customer, bool* logged, QString* error);

// Every mill document of `kind` that a day's run hands over (no sample styles), of every day and
// customer: its number, its day ("YYYY/MM/DD") and its customer. A shipment invoice with lines of
// several days or customers comes once for each.
struct ScmMillDocument {
    QString number, date, customer;
};
bool fnScmMillDocuments(db::DbSession& db, const QString& kind, std::vector<ScmMillDocument>* documents, QString* error);

// The number of a mill document: "9316", the kind letter, the key's parts joined.
QString fnScmNumber(const QString& kind, const QStringList& keyParts);

// Whether `copy` is an invoice's own hand-over (the barcode save's HS_CHUL_INSERT copy), and
// that copy as the subsidiary's shipment document (false, naming the styles, when a line lacks
// its link).
bool fnScmIsInvoiceCopy(const data::OutboxCopy& copy);
bool fnScmShipmentCopyOfInvoice(db::DbSession& db, data::OutboxCopy* copy, QString* error);

// SCM_YARN_IPHA, EDI_YARN_BANSONG, SCM_PROD and SCM_CHUL (date, customer): the mill's half of a
// run in the caller's transaction; one row whose column 0 is the error text, empty when the day
// was queued. The caller delivers afterwards (fnScmDeliverDay).
void fnScmRegisterProcedures(db::Registry& registry);
// The kind a procedure queues ("SCM_PROD" -> "PROD").
QString fnScmProcedureKind(const QString& procedure);

} // namespace scm
