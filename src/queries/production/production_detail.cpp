#include "queries/production/production_detail.h"

#include "data/order_date.h"
#include "data/sql_filter.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "db/value.h"
#include "masters/plant/machine_code.h"
#include "orders/style_chain.h"
#include "production/orders/shop_floor.h"

namespace queries {
namespace {

constexpr int kFields = 14;

// The statement's fields: the machine, the seven parts of the work-order caption, then the
// roll's twelve fields from its day on.
enum SelectedField {
    sMachine = 0,
    sCustomer,
    sStyle,
    sSampleStyle,
    sSampleFabric,
    sFabric,
    sCombination,
    sCombinationName,
    sDay
};

// The work-order caption of a roll's line, as the shop floor's statement composes it
// (production::fnWorkOrderCaption), from its parts each read as text (a NULL as empty): a
// sample's style number with the sample's file number and the request's fabric, any other the
// worksheet's fabric, " - " and the combination. Joined here, not by the statement: a text
// joined by the statement costs a call of the database's own function per part of each row, the
// whole of a month's rolls waiting on it.
QString fnCaptionOfParts(const db::ResultSet& rs, std::size_t r)
{
    const QString customer = rs.text(r, sCustomer), style = rs.text(r, sStyle);
    if (style.startsWith(QStringLiteral("샘플")))
        return customer + QStringLiteral("ㆍ[") + style + rs.text(r, sSampleStyle) + QStringLiteral("]ㆍ") + rs.text(r, sSampleFabric);
    return customer + QStringLiteral("ㆍ[") + style + QStringLiteral("]ㆍ") + rs.text(r, sFabric) + QStringLiteral(" - ")
        + rs.text(r, sCombination) + QLatin1Char(')') + rs.text(r, sCombinationName);
}

void procedure(db::ProcedureContext& ctx)
{
    QStringList inputs;
    for (std::size_t i = 0; i < 16; ++i) inputs << QString::fromStdString(ctx.arg(i));
    const ProductionDetailQuery q = fnProductionDetailQuery(inputs);
    std::vector<db::ResultSet> sets = ctx.connection().run(q.sql.toStdString(), q.params);
    std::vector<std::string> names;
    for (int i = 0; i < kFields; ++i) names.push_back("F" + std::to_string(i));
    db::ResultSet out(names);
    if (!sets.empty()) {
        const db::ResultSet& rs = sets.front();
        std::vector<db::Value> row(kFields);
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            row[0] = rs.text(r, sMachine).toStdString();
            row[1] = fnCaptionOfParts(rs, r).toStdString();
            for (int c = 2; c < kFields; ++c) {
                const QString t = rs.text(r, sDay + c - 2);
                row[std::size_t(c)] = (c == 11 || c == 13 ? fnStampMinutes(t) : t).toStdString();
            }
            out.appendRow(row);
        }
    }
    ctx.addResult(std::move(out));
}

} // namespace

QString fnStampMinutes(const QString& stamp)
{
    const QString t = stamp.trimmed();
    if (t.size() < 16) return t.left(10).replace(QLatin1Char('-'), QLatin1Char('/'));
    return t.left(10).replace(QLatin1Char('-'), QLatin1Char('/')) + QLatin1Char(' ') + t.mid(11, 5);
}

ProductionDetailQuery fnProductionDetailQuery(const QStringList& inputs)
{
    auto in = [&](int n) { return db::trimmedUtf8(inputs.value(n - 1)); };
    data::SqlFilter f;
    f.equal(QStringLiteral("O.COM_CODE"), in(3));
    f.equal(QStringLiteral("A.MACH_CODE"), in(4));
    f.equal(QStringLiteral("A.DAY_GUBUN"), in(5));
    f.equal(QStringLiteral("M.FT_CODE"), in(6));
    f.add(in(7) == "1", QStringLiteral("ISNULL(QJ.STYLE_NO, '') <> N'샘플'"));
    f.add(in(7) == "2", QStringLiteral("QJ.STYLE_NO = N'샘플'"));
    f.equal(QStringLiteral("QW.TG_CODE"), in(8));
    f.equal(QStringLiteral("O.PO_NO"), in(9));
    f.equal(orders::kChainTeam, in(10));
    f.equal(QStringLiteral("QJ.BUY_CODE"), in(11));
    f.equal(QStringLiteral("QJ.DIV_CODE"), in(12));
    f.prefix(QStringLiteral("A.LOT_NO"), in(13));
    f.equal(QStringLiteral("QW.TF_CODE"), in(14));
    f.equal(QStringLiteral("QW.TFS_CODE"), in(15));
    f.add(!in(16).empty(), QStringLiteral("CHARINDEX(?, ISNULL(QW.YARN_GUBUN, '')) > 0"), {in(16)});
    // The chain only where a team is asked for: it adds no rows, but costs a join a roll.
    const bool chain = !in(10).empty();
    // An open date is no bound: the range takes every day on that side.
    const std::string from = in(1), to = in(2);
    const QString days = fnSqlStr(QString::fromStdString(from)) + QStringLiteral(" AND ")
        + fnSqlStr(QString::fromStdString(to.empty() ? std::string("9999/12/31") : to));
    ProductionDetailQuery q;
    q.sql = QStringLiteral("SELECT ISNULL(M.MACH_NAME, ''), QC.SNAME, QJ.STYLE_NO, QSM.STYLE_NO, QSR.WS_NAME, QW.WS_NAME, O.NAME_NO, "
                           "QP.GUBUN_NAME, A.JOB_DATE, A.ROLL_NUM, ISNULL(A.LOT_NO, ''), A.RPM, A.THIS_COUNT, A.CUT_CNT, A.WEIGHT, "
                           "A.BAD_KG, ISNULL(WU.EMP_KNAME, ''), A.INS_DATE, ISNULL(UU.EMP_KNAME, ''), A.UP_DATE"
                           " FROM MK_DAYMAKE A INNER JOIN MK_DAY_ORDER O ON ")
        + data::fnOrderDateJoin(QStringLiteral("O.ORDER_DATE"), QStringLiteral("A.JOB_DATE"))
        + QStringLiteral(" AND O.MACH_CODE = A.MACH_CODE AND O.ORD_SERL = A.ORD_SERL AND O.DAY_GUBUN = A.DAY_GUBUN"
                         " LEFT JOIN MK_MACHINE M ON M.MACH_CODE = A.MACH_CODE")
        + production::fnWorkOrderCaptionJoins(QStringLiteral("O"), QStringLiteral("Q"))
        + QStringLiteral(" LEFT JOIN TCFUSER WU ON WU.EMP_CODE = A.MANAGER LEFT JOIN TCFUSER UU ON UU.EMP_CODE = A.UP_SCODE")
        + (chain ? orders::fnStyleChainJoins({QStringLiteral("O.COM_CODE"), QStringLiteral("O.PO_NO"), QStringLiteral("O.SMP_NO")})
                 : QString())
        // The days written in, quoted: a server plans a statement it runs again once for all its
        // values, and under days it cannot see it reads a month of rolls by the wrong end (four
        // times the time of the same statement with its days shown).
        // The order lines are bounded by the same days (a line's date is its rolls' day): a server
        // does not carry a range across the join, and would otherwise read the customer's lines of
        // every day of the year, a probe of the rolls each.
        + QStringLiteral(" WHERE A.JOB_DATE BETWEEN ") + days + QStringLiteral(" AND O.ORDER_DATE BETWEEN ") + days + f.sql
        + QStringLiteral(" ORDER BY ") + fnMachineOrderSql(QStringLiteral("ISNULL(M.MACH_NAME, '')"), QStringLiteral("A.MACH_CODE"))
                        + QStringLiteral(", A.JOB_DATE, A.DAY_GUBUN, A.ROLL_NUM");
    q.params.insert(q.params.end(), f.params.begin(), f.params.end());
    return q;
}

void registerProductionDetailProcedures(db::Registry& registry) { registry.addProcedure("KNTQ0305", procedure); }

} // namespace queries
