#include "queries/yarn/issues/issue_return_history.h"

#include "db/connection.h"
#include "db/registry.h"
#include "queries/yarn/paired_history.h"

namespace queries {
namespace {

constexpr int kIssueHistoryInputs = 16;

// The issue paper keeps its worksheet serial as text, the return paper as a number. The serial
// counted wide: a number past 16 bits is still a serial; "0" or no whole number is all.
data::SqlFilter sideFilter(const QStringList& inputs, bool textSerial)
{
    data::SqlFilter f;
    f.equal(QStringLiteral("L.LOT_NO"), fnHistoryInput(inputs, 9));
    bool whole = false;
    const qlonglong serial = QString::fromStdString(fnHistoryInput(inputs, 16)).toLongLong(&whole);
    if (whole && serial != 0) {
        if (textSerial)
            f.add(true, QStringLiteral("D.WS_SERL = ?"), {std::to_string(serial)});
        else
            f.add(true, QStringLiteral("D.WS_SERL = ?"), {static_cast<std::int64_t>(serial)});
    }
    return f;
}

// The crew of one side: the team of the person on the paper, else the department of the machine.
QString crew(const QString& prefix)
{
    return QStringLiteral("COALESCE(%1T.TEAM_NAME, %1F.FT_NAME2, '')").arg(prefix);
}

QString crewJoins(const QString& prefix, const QString& side)
{
    return QStringLiteral(" LEFT JOIN TCFUSER %1U ON %1U.EMP_CODE = P.%2_MAN"
                          " LEFT JOIN THU02 %1T ON %1T.TEAM_CODE = %1U.TEAM_CODE"
                          " LEFT JOIN MK_MACHINE %1M ON %1M.MACH_CODE = P.%2_MACH"
                          " LEFT JOIN MK_FACTORY %1F ON %1F.FT_CODE = %1M.FT_CODE")
        .arg(prefix, side);
}

void issueHistoryProcedure(db::ProcedureContext& ctx)
{
    QStringList inputs;
    for (std::size_t i = 0; i < kIssueHistoryInputs; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const IssueReturnQuery q = fnIssueReturnQuery(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

} // namespace

IssueReturnQuery fnIssueReturnQuery(const QStringList& inputs)
{
    IssueReturnQuery q;
    // Issue lines are summed per day, machine and receiver; a returned box is a line of its own:
    // the boxes are counted.
    const QString paired = fnPairedHistory(
        {{QStringLiteral("D.COM_CODE"), QStringLiteral("COM_CODE")}, {QStringLiteral("COALESCE(D.PO_NO, '')"), QStringLiteral("PO_NO")},
         {QStringLiteral("L.YARN_CODE"), QStringLiteral("YARN_CODE")}, {QStringLiteral("L.LOT_NO"), QStringLiteral("LOT_NO")},
         {QStringLiteral("COALESCE(L.IPGO_COM, '')"), QStringLiteral("IPGO_COM")}},
        {QStringLiteral("MK_INPUT_PAPER"), QStringLiteral("MK_YI_CONTENT"), QStringLiteral("L.PAPER_NO = D.PAPER_NO AND L.OUT_DATE = D.OUT_DATE"),
         QStringLiteral("D.OUT_DATE"), QStringLiteral("OUT"),
         {{QStringLiteral("L.MACH_CODE"), QStringLiteral("MACH")}, {QStringLiteral("COALESCE(D.GOT_ID, '')"), QStringLiteral("MAN")}},
         QStringLiteral("L.BOX_CNT"), QStringLiteral("L.WEIGHT"), sideFilter(inputs, true), {}},
        {QStringLiteral("MK_JANSA"), QStringLiteral("MK_JANSA_CONTENT"), QStringLiteral("L.PAPER_NO = D.PAPER_NO AND L.IPGO_DATE = D.IPGO_DATE"),
         QStringLiteral("D.IPGO_DATE"), QStringLiteral("BACK"),
         {{QStringLiteral("COALESCE(L.MACH_CODE, D.MACH_CODE, '')"), QStringLiteral("MACH")},
          {QStringLiteral("COALESCE(D.REQ_MAN, '')"), QStringLiteral("MAN")}},
         QStringLiteral("1"), QStringLiteral("L.YARN_KG"), sideFilter(inputs, false), {}},
        inputs, q.params);
    q.sql = QStringLiteral("SELECT C.SNAME AS COM_NAME, COALESCE(S.STYLE_NO, '') AS STYLE_NO, Y.YARN_NAME, P.LOT_NO, "
                           "I.SNAME AS IPGO_NAME, P.OUT_DATE, CASE WHEN P.OUT_DATE IS NULL THEN NULL ELSE ")
        + crew(QStringLiteral("O")) + QStringLiteral(" END AS OUT_CREW, OM.MACH_NAME AS OUT_MACH, P.OUT_BOX, P.OUT_KG, "
                                                     "P.BACK_DATE, CASE WHEN P.BACK_DATE IS NULL THEN NULL ELSE ")
        + crew(QStringLiteral("B"))
        + QStringLiteral(" END AS BACK_CREW, BM.MACH_NAME AS BACK_MACH, P.BACK_BOX, P.BACK_KG"
                         " FROM (")
        + paired
        + QStringLiteral(") P"
                         " LEFT JOIN TSL15 C ON C.CODE = P.COM_CODE"
                         " LEFT JOIN MK_JSTYLE S ON S.PO_NO = P.PO_NO AND S.COM_CODE = P.COM_CODE"
                         " LEFT JOIN MK_YARN_CODE Y ON Y.YARN_CODE = P.YARN_CODE"
                         " LEFT JOIN TSL15 I ON I.CODE = P.IPGO_COM")
        + crewJoins(QStringLiteral("O"), QStringLiteral("OUT")) + crewJoins(QStringLiteral("B"), QStringLiteral("BACK"))
        // Two styles of one number, or two yarns of one name, stay apart by their keys.
        + QStringLiteral(" ORDER BY P.COM_CODE, COALESCE(S.STYLE_NO, ''), P.PO_NO, COALESCE(Y.YARN_NAME, ''), P.YARN_CODE, P.LOT_NO, "
                         "P.IPGO_COM, P.K");
    return q;
}

void registerIssueReturnProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0210_2", issueHistoryProcedure); }

} // namespace queries
