// The scm area's checks beside the outbox's own comparison of both sides (check DB data). They
// compare both ways between the mill's documents, the transfer log and the subsidiary's copies:
// every mill document of a customer the mill hands over is in the log, or queued as a copy, once
// its day is over; every logged document belongs to a logged run; every "9316" document at the
// subsidiary belongs to a delivered copy of a logged run or to an invoice, or is approved, and its
// mill document still exists; no document holds a line twice; each run's documents and kilograms,
// once delivered, are what the subsidiary holds; nothing waits at the outbox for more than a day.
// Later edits of the mill's documents are the reconciliation's business, not a finding.
//
// A check that reads the subsidiary cannot run when its tables do not answer once the mill has
// handed it anything (a logged run, a delivered copy): it says so rather than finding nothing. A
// mill that never handed anything over has nothing there to compare, and the check says that.
#include <cmath>
#include <map>
#include <set>

#include "app/area_checks.h"
#include "db/db_session.h"
#include "data/database_clock.h"
#include "scm/area.h"
#include "scm/scm_gateway.h"
#include "scm/transfer/scm_transfer.h"

namespace scm {

namespace {

using KindKey = std::pair<QString, QString>; // outbox kind, document number

enum class Side { Reached, NeverUsed, Unreachable };

// Where the subsidiary stands for the checks (`why` says what did not answer); false when the
// mill's own tables cannot be read.
bool subsidiarySide(db::DbSession& db, Side* side, QString* why, QString* error)
{
    int handedOver = 0;
    if (!app::fnCheckRows(db,
                          QStringLiteral("SELECT (SELECT COUNT(*) FROM MK_SCM_TRANSFER) + (SELECT COUNT(*) FROM MK_OUTBOX WHERE TARGET = ? "
                                         "AND STATE = 'S')"),
                          {std::string(kScmTarget)}, [&](db::DbSession& r) { handedOver = r.GData(0).toInt(); }, error))
        return false;
    *side = fnScmReachable(db, why) ? Side::Reached : handedOver > 0 ? Side::Unreachable : Side::NeverUsed;
    return true;
}

// For a check that reads the subsidiary: true with `skip` when there is nothing there to compare,
// false with the reason when it cannot be read although the mill handed it something.
bool subsidiaryToCompare(db::DbSession& db, bool* skip, QString* error)
{
    Side side = Side::Reached;
    QString why;
    if (!subsidiarySide(db, &side, &why, error)) return false;
    *skip = side == Side::NeverUsed;
    if (side != Side::Unreachable) return true;
    if (error) *error = QStringLiteral("the subsidiary's database cannot be reached: ") + why;
    return false;
}

// The note of a check that reads the subsidiary (or waits for it), where there is nothing there
// to compare.
bool nothingHandedOver(db::DbSession& db, QStringList* notes, QString* error)
{
    Side side = Side::Reached;
    QString why;
    if (!subsidiarySide(db, &side, &why, error)) return false;
    if (side == Side::NeverUsed) *notes << QStringLiteral("nothing handed over, nothing to compare");
    return true;
}

// Every document of the subsidiary by kind and number.
bool subsidiaryDocuments(db::DbSession& db, std::map<QString, std::map<QString, ScmDocument>>* out, QString* error)
{
    for (const ScmKind& kind : fnScmKinds()) {
        std::vector<ScmDocument> documents;
        if (!fnScmDocuments(db, kind, &documents, error)) return false;
        for (const ScmDocument& d : documents) (*out)[QLatin1String(kind.kind)][d.number] = d;
    }
    return true;
}

// What the mill's side says went over: the log's documents, the subsidiary's outbox copies (all,
// and those delivered), the invoices' own numbers.
struct HandedOver {
    std::set<KindKey> logged, sent, queued, invoices;
};

bool handedOver(db::DbSession& db, HandedOver* h, QString* error)
{
    const auto pairInto = [](std::set<KindKey>& to) {
        return [&to](db::DbSession& r) { to.insert({r.GData(0).trimmed(), r.GData(1).trimmed()}); };
    };
    if (!app::fnCheckRows(db, QStringLiteral("SELECT SCM_KIND, XFER_KEY FROM MK_SCM_TRANSFER_DOC"), {}, pairInto(h->logged), error)
        || !app::fnCheckRows(
            db, QStringLiteral("SELECT KIND, XFER_KEY, STATE FROM MK_OUTBOX WHERE TARGET = ?"), {std::string(kScmTarget)},
            [&](db::DbSession& r) {
                const KindKey key{r.GData(0).trimmed(), r.GData(1).trimmed()};
                h->queued.insert(key);
                if (r.GData(2).trimmed() == QLatin1String("S")) h->sent.insert(key);
            },
            error)
        || !app::fnCheckRows(
            db, QStringLiteral("SELECT '9316O' + REPLACE(CHUL_YYMM, '/', '') + RTRIM(BOOK_NO) + RTRIM(PAPER_NO) FROM MK_CHULHA_MAIN"), {},
            [&](db::DbSession& r) { h->invoices.insert({QStringLiteral("CHULHA"), r.GData(0).trimmed()}); }, error))
        return false;
    return true;
}

// A copy the subsidiary holds by right of a delivered copy of a logged run or of an invoice.
bool fromTheMill(const HandedOver& h, const KindKey& key) { return h.sent.count(key) && (h.logged.count(key) || h.invoices.count(key)); }

QString heldText(const ScmDocument& d) { return QStringLiteral("%1 line(s), %2 kg").arg(d.rows).arg(d.kg, 0, 'f', 2); }

bool unsentDocuments(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    // The customers the mill hands over, each from the first day it ran; mill side only.
    std::map<QString, QString> since;
    if (!app::fnCheckRows(
            db, QStringLiteral("SELECT COM_CODE, MIN(JOB_DATE) FROM MK_SCM_TRANSFER GROUP BY COM_CODE"), {},
            [&](db::DbSession& r) { since[r.GData(0).trimmed()] = r.GData(1).trimmed(); }, error))
        return false;
    if (since.empty()) return true;
    HandedOver h;
    if (!handedOver(db, &h, error)) return false;
    const QString today = data::fnDatabaseToday(db).toString(QStringLiteral("yyyy/MM/dd"));
    for (const ScmKind& kind : fnScmKinds()) {
        const QString kindName = QLatin1String(kind.kind);
        std::vector<ScmMillDocument> documents;
        if (!fnScmMillDocuments(db, kindName, &documents, error)) return false;
        std::map<QString, QString> unsent; // number -> day and customer
        for (const ScmMillDocument& d : documents) {
            const auto from = since.find(d.customer);
            if (from == since.end() || d.date < from->second || d.date >= today) continue;
            const KindKey key{kindName, d.number};
            if (!h.logged.count(key) && !h.queued.count(key)) unsent.emplace(d.number, d.date + ' ' + d.customer);
        }
        for (const auto& [number, detail] : unsent)
            findings->push_back({QStringLiteral("document never sent past its day"), kindName + ' ' + number, detail});
    }
    return true;
}

bool logWithoutRuns(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    return app::fnCheckRows(
        db,
        QStringLiteral("SELECT D.SCM_KIND, D.JOB_DATE, D.COM_CODE, COUNT(*) FROM MK_SCM_TRANSFER_DOC D WHERE NOT EXISTS (SELECT 1 FROM "
                       "MK_SCM_TRANSFER T WHERE T.SCM_KIND = D.SCM_KIND AND T.JOB_DATE = D.JOB_DATE AND T.COM_CODE = D.COM_CODE) "
                       "GROUP BY D.SCM_KIND, D.JOB_DATE, D.COM_CODE ORDER BY D.SCM_KIND, D.JOB_DATE, D.COM_CODE"),
        {},
        [&](db::DbSession& r) {
            findings->push_back({QStringLiteral("logged documents of no run"),
                                 r.GData(0).trimmed() + ' ' + r.GData(1).trimmed() + ' ' + r.GData(2).trimmed(),
                                 QStringLiteral("%1 document(s)").arg(r.GData(3).toInt())});
        },
        error);
}

bool strayDocuments(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    bool skip = false;
    if (!subsidiaryToCompare(db, &skip, error)) return false;
    if (skip) return true;
    std::map<QString, std::map<QString, ScmDocument>> there;
    HandedOver h;
    if (!subsidiaryDocuments(db, &there, error) || !handedOver(db, &h, error)) return false;
    for (const auto& [kind, documents] : there)
        for (const auto& [number, d] : documents)
            if (!d.approved && !fromTheMill(h, {kind, number}))
                findings->push_back({QStringLiteral("document of no delivered run or invoice"), kind + ' ' + number, heldText(d)});
    return true;
}

bool documentsGone(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    bool skip = false;
    if (!subsidiaryToCompare(db, &skip, error)) return false;
    if (skip) return true;
    std::map<QString, std::map<QString, ScmDocument>> there;
    HandedOver h;
    if (!subsidiaryDocuments(db, &there, error) || !handedOver(db, &h, error)) return false;
    for (const auto& [kind, documents] : there) {
        std::vector<ScmMillDocument> mill;
        if (!fnScmMillDocuments(db, kind, &mill, error)) return false;
        std::set<QString> atTheMill;
        for (const ScmMillDocument& d : mill) atTheMill.insert(d.number);
        for (const auto& [number, d] : documents) {
            const KindKey key{kind, number};
            // A stray copy is the check above's (a copy queued again, a withdrawal on its way,
            // is no delivered copy either). An invoice's own copy stays while the invoice exists.
            if (d.approved || !fromTheMill(h, key) || atTheMill.count(number) || h.invoices.count(key)) continue;
            findings->push_back({QStringLiteral("copy of a document the mill no longer has"), kind + ' ' + number, heldText(d)});
        }
    }
    return true;
}

bool lineTwice(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    bool skip = false;
    if (!subsidiaryToCompare(db, &skip, error)) return false;
    if (skip) return true;
    std::map<QString, std::map<QString, ScmDocument>> there;
    if (!subsidiaryDocuments(db, &there, error)) return false;
    for (const auto& [kind, documents] : there)
        for (const auto& [number, d] : documents)
            if (d.lines != d.rows)
                findings->push_back({QStringLiteral("document line held twice"), kind + ' ' + number,
                                     QStringLiteral("%1 row(s) for %2 line(s)").arg(d.rows).arg(d.lines)});
    return true;
}

bool runTotals(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    bool skip = false;
    if (!subsidiaryToCompare(db, &skip, error)) return false;
    if (skip) return true;
    std::map<QString, std::map<QString, ScmDocument>> there;
    if (!subsidiaryDocuments(db, &there, error)) return false;
    struct Run {
        int documents = 0;
        double kg = 0;
        int held = 0;
        double heldKg = 0;
        QStringList missing;
    };
    std::map<QStringList, Run> runs;
    if (!app::fnCheckRows(
            db, QStringLiteral("SELECT SCM_KIND, JOB_DATE, COM_CODE, DOC_CNT, TOT_KG FROM MK_SCM_TRANSFER"), {},
            [&](db::DbSession& r) {
                runs[{r.GData(0).trimmed(), r.GData(1).trimmed(), r.GData(2).trimmed()}] = {r.GData(3).toInt(), r.GData(4).toDouble()};
            },
            error))
        return false;
    // A run whose copies still wait is compared once they are delivered (by the run or by deliver).
    std::set<KindKey> pending;
    if (!app::fnCheckRows(
            db, QStringLiteral("SELECT KIND, XFER_KEY FROM MK_OUTBOX WHERE TARGET = ? AND STATE = 'P'"), {std::string(kScmTarget)},
            [&](db::DbSession& r) { pending.insert({r.GData(0).trimmed(), r.GData(1).trimmed()}); }, error))
        return false;
    std::set<QStringList> waiting;
    const auto document = [&](db::DbSession& r) {
        const QStringList key{r.GData(0).trimmed(), r.GData(1).trimmed(), r.GData(2).trimmed()};
        const auto run = runs.find(key);
        if (run == runs.end()) return;
        const auto kind = there.find(key[0]);
        const QString number = r.GData(3).trimmed();
        if (pending.count({key[0], number})) waiting.insert(key);
        const auto d = kind == there.end() ? std::map<QString, ScmDocument>::const_iterator() : kind->second.find(number);
        if (kind == there.end() || d == kind->second.end()) {
            run->second.missing << number;
            return;
        }
        ++run->second.held;
        run->second.heldKg += d->second.kg;
    };
    if (!app::fnCheckRows(db, QStringLiteral("SELECT SCM_KIND, JOB_DATE, COM_CODE, XFER_KEY FROM MK_SCM_TRANSFER_DOC"), {}, document, error))
        return false;
    for (const auto& [key, run] : runs) {
        if (waiting.count(key)) continue;
        if (run.documents == run.held && std::fabs(run.kg - run.heldKg) < 0.005 && run.missing.isEmpty()) continue;
        findings->push_back({QStringLiteral("run unlike what the subsidiary holds"), key.join(' '),
                             QStringLiteral("logged %1 document(s) %2 kg, held %3 document(s) %4 kg%5")
                                 .arg(run.documents)
                                 .arg(run.kg, 0, 'f', 2)
                                 .arg(run.held)
                                 .arg(run.heldKg, 0, 'f', 2)
                                 .arg(run.missing.isEmpty() ? QString() : QStringLiteral("; missing ") + run.missing.join(", "))});
    }
    return true;
}

bool pendingOverADay(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    // Mill side only. Copies for a subsidiary this database neither reaches nor ever reached wait
    // for their delivery (deliver counts them).
    Side side = Side::Reached;
    QString why;
    if (!subsidiarySide(db, &side, &why, error)) return false;
    if (side == Side::NeverUsed) return true;
    return app::fnCheckRows(
        db,
        QStringLiteral("SELECT KIND, XFER_KEY, ERROR_TEXT FROM MK_OUTBOX WHERE TARGET = ? AND STATE = 'P' "
                       "AND INS_DATE < DATEADD(DD, -1, GETDATE()) ORDER BY KIND, XFER_KEY"),
        {std::string(kScmTarget)},
        [&](db::DbSession& r) {
            findings->push_back(
                {QStringLiteral("transfer pending over a day"), r.GData(0).trimmed() + ' ' + r.GData(1).trimmed(), r.GData(2).trimmed()});
        },
        error);
}

} // namespace

std::vector<app::AreaCheck> fnScmChecks()
{
    // The mill's own comparisons first: they run while the subsidiary cannot be reached.
    return {
        {"unsent", unsentDocuments},
        {"transfer-log", logWithoutRuns},
        {.name = "stray-documents", .run = strayDocuments, .notes = nothingHandedOver},
        {.name = "documents-gone", .run = documentsGone, .notes = nothingHandedOver},
        {.name = "lines-twice", .run = lineTwice, .notes = nothingHandedOver},
        {.name = "run-totals", .run = runTotals, .notes = nothingHandedOver},
        {.name = "pending", .run = pendingOverADay, .notes = nothingHandedOver},
    };
}

} // namespace scm
