// The scm area's checks beside the outbox's own comparison of both sides (check DB data): every
// "9316" document at the subsidiary belongs to a delivered copy of a logged run or to an invoice,
// or is approved; no document holds a line twice; each run's documents and kilograms, once delivered,
// are what the subsidiary holds; nothing waits at the outbox for more than a day. Later edits of
// the mill's documents are the reconciliation's business, not a finding.
#include <cmath>
#include <map>
#include <set>

#include "app/area_checks.h"
#include "db/db_session.h"
#include "scm/area.h"
#include "scm/scm_gateway.h"

namespace scm {

namespace {

bool reachable(db::DbSession& db)
{
    int count = 0;
    QString ignored;
    return fnScmApprovedCount(db, QStringLiteral("PDIN"), QStringLiteral("1900-01-01"), &count, &ignored);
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

bool strayDocuments(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    if (!reachable(db)) return true;
    std::map<QString, std::map<QString, ScmDocument>> there;
    if (!subsidiaryDocuments(db, &there, error)) return false;
    // Delivered copies of logged runs, and the invoices' own copies.
    std::set<std::pair<QString, QString>> logged, sent, invoices;
    const auto pairInto = [](std::set<std::pair<QString, QString>>& to) {
        return [&to](db::DbSession& r) { to.insert({r.GData(0).trimmed(), r.GData(1).trimmed()}); };
    };
    if (!app::fnCheckRows(db, QStringLiteral("SELECT SCM_KIND, XFER_KEY FROM MK_SCM_TRANSFER_DOC"), {}, pairInto(logged), error)
        || !app::fnCheckRows(db, QStringLiteral("SELECT KIND, XFER_KEY FROM MK_OUTBOX WHERE TARGET = ? AND STATE = 'S'"), {std::string(kScmTarget)},
                             pairInto(sent), error)
        || !app::fnCheckRows(
            db, QStringLiteral("SELECT '9316O' + REPLACE(CHUL_YYMM, '/', '') + RTRIM(BOOK_NO) + RTRIM(PAPER_NO) FROM MK_CHULHA_MAIN"), {},
            [&](db::DbSession& r) { invoices.insert({QStringLiteral("CHULHA"), r.GData(0).trimmed()}); }, error))
        return false;
    for (const auto& [kind, documents] : there)
        for (const auto& [number, d] : documents) {
            if (d.approved) continue;
            const std::pair<QString, QString> key{kind, number};
            if (sent.count(key) && (logged.count(key) || invoices.count(key))) continue;
            findings->push_back({QStringLiteral("document of no delivered run or invoice"), kind + ' ' + number,
                                 QStringLiteral("%1 line(s), %2 kg").arg(d.rows).arg(d.kg, 0, 'f', 2)});
        }
    return true;
}

bool lineTwice(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    if (!reachable(db)) return true;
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
    if (!reachable(db)) return true;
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
    std::set<std::pair<QString, QString>> pending;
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
    // Copies for a subsidiary this database cannot reach wait for their delivery (deliver counts them).
    if (!reachable(db)) return true;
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
    return {
        {"stray-documents", strayDocuments},
        {"lines-twice", lineTwice},
        {"run-totals", runTotals},
        {"pending", pendingOverADay},
    };
}

} // namespace scm
