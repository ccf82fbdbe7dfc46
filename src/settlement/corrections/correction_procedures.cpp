// The server procedures of the corrections, in C++ on both backends: the lists and history
// queries with their values bound, the numbering, and the writers' steps, each in the caller's
// transaction. The steps also take the listed source, so that a box or roll another workstation
// moved since the list is refused instead of moved again.
#include "settlement/corrections/corrections.h"

#include "db/connection.h"
#include "db/registry.h"
#include "settlement/runs/procedure_call.h"

namespace settlement {

namespace {

QStringList argsOf(const db::ProcedureContext& ctx, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i) out << QString::fromStdString(ctx.arg(std::size_t(i))).trimmed();
    return out;
}

db::Procedure listing(int count, BoundQuery (*build)(const QStringList&))
{
    return [count, build](db::ProcedureContext& ctx) {
        const BoundQuery q = build(argsOf(ctx, count));
        for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
    };
}

db::Procedure numbering(const char* letter)
{
    return [letter](db::ProcedureContext& ctx) {
        db::DbSession s(ctx.connection().shared_from_this());
        CorrectionDoc doc;
        QString error;
        if (!fnCorrectionPaperNo(s, QLatin1String(letter), &doc, &error)) throw db::ProcedureError(error.toStdString());
        db::ResultSet rs({"PAPER_NO", "CHANGE_DATE"});
        rs.appendRow({db::Value(doc.paperNo.toStdString()), db::Value(doc.date.toStdString())});
        ctx.addResult(std::move(rs));
    };
}

bool outcome(const yarn::Outcome& o, QString* error)
{
    if (!o.ok) *error = o.text;
    return o.ok;
}

// paper, barcode, new date, document, its date, customer, target PO_NO, WS_SERL, YARN_CODE, user;
// then the listed source: PO_NO, WS_SERL, NAME_NO, YARN_CODE, machine.
void tuip(db::ProcedureContext& ctx)
{
    sbRunProcedure(ctx, 15, [](db::DbSession& s, const QStringList& a, QString* error) {
        YarnCorrection c;
        c.newDate = a[2];
        c.doc = {a[3], a[4]};
        c.from = {a[5], a[10], a[11], a[12], a[13]};
        c.to = {a[5], a[6], a[7], QString(), a[8]};
        c.user = a[9];
        c.machCode = a[14];
        return outcome(fnYarnCorrectionTuip(s, c, {a[0], a[1]}), error);
    });
}

// new date, document, customer, source PO_NO, WS_SERL, NAME_NO, YARN_CODE, document date,
// customer, target PO_NO, WS_SERL, NAME_NO, YARN_CODE, machine, user, source and target style.
void ipgo(db::ProcedureContext& ctx)
{
    sbRunProcedure(ctx, 17, [](db::DbSession& s, const QStringList& a, QString* error) {
        YarnCorrection c;
        c.newDate = a[0];
        c.doc = {a[1], a[7]};
        c.from = {a[2], a[3], a[4], a[5], a[6]};
        c.to = {a[2], a[9], a[10], a[11], a[12]};
        c.machCode = a[13];
        c.user = a[14];
        return outcome(fnYarnCorrectionIpgo(s, c), error);
    });
}

// roll, target customer, PO_NO, WS_SERL, NAME_NO, user; then the listed source: customer, PO_NO,
// WS_SERL, NAME_NO.
void daymake(db::ProcedureContext& ctx)
{
    sbRunProcedure(ctx, 10, [](db::DbSession& s, const QStringList& a, QString* error) {
        FabricCorrection c;
        c.to = {a[1], a[2], a[3], a[4]};
        c.user = a[5];
        c.from = {a[6], a[7], a[8], a[9]};
        return outcome(fnFabricCorrectionDaymake(s, c, a[0]), error);
    });
}

} // namespace

void sbRegisterCorrectionProcedures(db::Registry& registry)
{
    registry.addProcedure("KNTI0242", listing(10, fnYarnCorrectionList));
    registry.addProcedure("KNTI0241", listing(6, fnFabricCorrectionList));
    registry.addProcedure("KNTQ0242", listing(12, fnYarnHistoryQuery));
    registry.addProcedure("KNTQ0241", listing(13, fnFabricHistoryQuery));
    registry.addProcedure("MAKE_PAPER_NO_TUIP", numbering("T"));
    registry.addProcedure("MAKE_PAPER_NO", numbering("P"));
    registry.addProcedure("KNTI0242_TUIP", tuip);
    registry.addProcedure("KNTI0242_IPGO", ipgo);
    registry.addProcedure("KNTI0241_DAYMAKE", daymake);
}

} // namespace settlement
