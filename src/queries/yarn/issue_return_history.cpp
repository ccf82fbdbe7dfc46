#include "queries/yarn/issue_return_history.h"

#include "db/connection.h"
#include "db/registry.h"
#include "orders/style_chain.h"
#include "yarn/sql_filter.h"

namespace queries {
namespace {

constexpr int kInputs = 16;

std::string value(const QString& s) { return s.trimmed().toStdString(); }

// One side of a row: the issues (or the floor returns) of the period, summed per customer, style,
// yarn, lot, source, day, machine and person, numbered 1, 2, ... in date order within the
// customer, style, yarn, lot and source. D is the paper, L its lines (the style chain keeps Z, H,
// W and X).
struct Side {
    QString header, lines, join, date, machine, person, boxes, kilos, serial, prefix;
    bool textSerial;
};

QString sideSql(const Side& s, const QStringList& inputs, std::vector<db::Value>& params)
{
    auto in = [&](int n) { return value(inputs.value(n - 1)); };
    yarn::SqlFilter f;
    f.equal(QStringLiteral("D.COM_CODE"), in(3));
    f.equal(QStringLiteral("D.PO_NO"), in(4));
    f.equal(QStringLiteral("YC.YARN_GRADE"), in(5));
    f.equal(QStringLiteral("YC.YARN_GROUP_NAME"), in(6));
    f.equal(QStringLiteral("YC.THICK"), in(7));
    f.equal(QStringLiteral("YC.COLOR"), in(8));
    f.equal(QStringLiteral("L.LOT_NO"), in(9));
    f.equal(QStringLiteral("SX.STYLE_NO"), in(10));
    f.equal(orders::kChainTeam, in(11));
    f.equal(orders::kChainBuyer, in(12));
    f.equal(orders::kChainDivision, in(13));
    f.equal(QStringLiteral("YC.MILANGE"), in(14));
    f.equal(QStringLiteral("YC.ETC"), in(15));
    // The serial counted wide: a number past 16 bits is still a serial; no whole number is all.
    bool whole = false;
    const qlonglong serial = QString::fromStdString(in(16)).toLongLong(&whole);
    if (whole && serial != 0) {
        // The issue paper keeps its serial as text, the return paper as a number.
        if (s.textSerial)
            f.add(true, s.serial + QStringLiteral(" = ?"), {std::to_string(serial)});
        else
            f.add(true, s.serial + QStringLiteral(" = ?"), {static_cast<std::int64_t>(serial)});
    }
    // Each table a condition reads is joined only where the condition is asked: each is joined
    // by its key and adds no rows, but a year of lines would pay a join a line for nothing.
    bool yarn = false;
    for (int n : {5, 6, 7, 8, 14, 15}) yarn = yarn || !in(n).empty();
    const bool sample = !in(10).empty();
    const bool chain = !in(11).empty() || !in(12).empty() || !in(13).empty();
    const QString person = QStringLiteral("COALESCE(%1, '')").arg(s.person);
    const QString keys = QStringLiteral("D.COM_CODE, COALESCE(D.PO_NO, ''), L.YARN_CODE, L.LOT_NO, COALESCE(L.IPGO_COM, '')");
    QString sql = QStringLiteral("SELECT D.COM_CODE AS COM_CODE, COALESCE(D.PO_NO, '') AS PO_NO, L.YARN_CODE AS YARN_CODE, "
                                 "L.LOT_NO AS LOT_NO, COALESCE(L.IPGO_COM, '') AS IPGO_COM, %1 AS %2_DATE, %3 AS %2_MACH, "
                                 "%4 AS %2_MAN, SUM(%5) AS %2_BOX, SUM(%6) AS %2_KG, "
                                 "ROW_NUMBER() OVER (PARTITION BY %7 ORDER BY %1, %3, %4) AS K FROM %8 D JOIN %9 L ON ")
                      .arg(s.date, s.prefix, s.machine, person, s.boxes, s.kilos, keys, s.header, s.lines)
        + s.join;
    if (yarn) sql += QStringLiteral(" LEFT JOIN MK_YARN_CODE YC ON YC.YARN_CODE = L.YARN_CODE");
    if (sample) sql += QStringLiteral(" LEFT JOIN SMP_MAIN SX ON SX.SMP_NO = D.SMP_NO");
    if (chain) sql += orders::fnStyleChainJoins({QStringLiteral("D.COM_CODE"), QStringLiteral("D.PO_NO"), QStringLiteral("D.SMP_NO")});
    sql += QStringLiteral(" WHERE %1 BETWEEN ? AND ?").arg(s.date) + f.sql + QStringLiteral(" GROUP BY ") + keys
        + QStringLiteral(", ") + s.date + QStringLiteral(", ") + s.machine + QStringLiteral(", ") + person;
    // An open date is no bound: the period takes every day on that side.
    const std::string from = in(1), to = in(2);
    params.emplace_back(from);
    params.emplace_back(to.empty() ? std::string("9999/12/31") : to);
    params.insert(params.end(), f.params.begin(), f.params.end());
    return sql;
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

void procedure(db::ProcedureContext& ctx)
{
    QStringList inputs;
    for (std::size_t i = 0; i < kInputs; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const IssueReturnQuery q = fnIssueReturnQuery(inputs);
    for (db::ResultSet& rs : ctx.connection().run(q.sql.toStdString(), q.params)) ctx.addResult(std::move(rs));
}

} // namespace

IssueReturnQuery fnIssueReturnQuery(const QStringList& inputs)
{
    IssueReturnQuery q;
    const QString issues = sideSql({QStringLiteral("MK_INPUT_PAPER"), QStringLiteral("MK_YI_CONTENT"),
                                    QStringLiteral("L.PAPER_NO = D.PAPER_NO AND L.OUT_DATE = D.OUT_DATE"),
                                    QStringLiteral("D.OUT_DATE"), QStringLiteral("L.MACH_CODE"), QStringLiteral("D.GOT_ID"),
                                    QStringLiteral("L.BOX_CNT"), QStringLiteral("L.WEIGHT"), QStringLiteral("D.WS_SERL"),
                                    QStringLiteral("OUT"), true},
                                   inputs, q.params);
    // A returned box is a line of its own: the boxes are counted.
    const QString returns = sideSql({QStringLiteral("MK_JANSA"), QStringLiteral("MK_JANSA_CONTENT"),
                                     QStringLiteral("L.PAPER_NO = D.PAPER_NO AND L.IPGO_DATE = D.IPGO_DATE"),
                                     QStringLiteral("D.IPGO_DATE"), QStringLiteral("COALESCE(L.MACH_CODE, D.MACH_CODE, '')"),
                                     QStringLiteral("D.REQ_MAN"), QStringLiteral("1"), QStringLiteral("L.YARN_KG"),
                                     QStringLiteral("D.WS_SERL"), QStringLiteral("BACK"), false},
                                    inputs, q.params);
    q.sql = QStringLiteral("SELECT C.SNAME AS COM_NAME, COALESCE(S.STYLE_NO, '') AS STYLE_NO, Y.YARN_NAME, P.LOT_NO, "
                           "I.SNAME AS IPGO_NAME, P.OUT_DATE, CASE WHEN P.OUT_DATE IS NULL THEN NULL ELSE ")
        + crew(QStringLiteral("O")) + QStringLiteral(" END AS OUT_CREW, OM.MACH_NAME AS OUT_MACH, P.OUT_BOX, P.OUT_KG, "
                                                     "P.BACK_DATE, CASE WHEN P.BACK_DATE IS NULL THEN NULL ELSE ")
        + crew(QStringLiteral("B"))
        + QStringLiteral(" END AS BACK_CREW, BM.MACH_NAME AS BACK_MACH, P.BACK_BOX, P.BACK_KG"
                         " FROM (SELECT COALESCE(R.COM_CODE, T.COM_CODE) AS COM_CODE, COALESCE(R.PO_NO, T.PO_NO) AS PO_NO, "
                         "COALESCE(R.YARN_CODE, T.YARN_CODE) AS YARN_CODE, COALESCE(R.LOT_NO, T.LOT_NO) AS LOT_NO, "
                         "COALESCE(R.IPGO_COM, T.IPGO_COM) AS IPGO_COM, COALESCE(R.K, T.K) AS K, R.OUT_DATE, R.OUT_MACH, R.OUT_MAN, "
                         "R.OUT_BOX, R.OUT_KG, T.BACK_DATE, T.BACK_MACH, T.BACK_MAN, T.BACK_BOX, T.BACK_KG FROM (")
        + issues + QStringLiteral(") R FULL OUTER JOIN (") + returns
        + QStringLiteral(") T ON T.COM_CODE = R.COM_CODE AND T.PO_NO = R.PO_NO AND T.YARN_CODE = R.YARN_CODE AND T.LOT_NO = R.LOT_NO "
                         "AND T.IPGO_COM = R.IPGO_COM AND T.K = R.K) P"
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

void registerIssueReturnProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0210_2", procedure); }

} // namespace queries
