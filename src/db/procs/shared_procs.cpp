#include "db/procs/shared_procs.h"

#include <QDate>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/like_text.h"
#include "db/registry.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace db {

namespace {

QString literal(const std::string& text)
{
    return QLatin1Char('\'') + QString::fromStdString(text).replace(QLatin1Char('\''), QLatin1String("''"))
        + QLatin1Char('\'');
}

QString likePrefix(const std::string& text)
{
    return QLatin1Char('\'') + likeText(QString::fromStdString(text).trimmed()) + QLatin1String("%'");
}

// Runs a statement of the procedure on the caller's connection; throws with the database's text.
DbSession& run(DbSession& s, const QString& sql)
{
    if (!s.ExecuteSql(sql))
        throw ProcedureError(s.ErrorText().toStdString());
    return s;
}

void getServerDate(ProcedureContext& ctx)
{
    const QString user = QString::fromStdString(ctx.arg(1)).trimmed().toUpper();
    const QString super = platform::Settings::superuser().trimmed().toUpper();
    ResultSet rs({"SERVER_DATE", "EXEMPT"});
    rs.appendRow({Value(platform::Clock::today().toString(QStringLiteral("yyyy/MM/dd")).toStdString()),
                  Value(std::string(!super.isEmpty() && user == super ? "1" : "0"))});
    ctx.addResult(std::move(rs));
}

Value magamDate(Connection&, const std::vector<Value>& args)
{
    const QString date = QString::fromStdString(valueToText(args[0])).trimmed();
    bool yearOk = false, monthOk = false;
    const int year = date.left(4).toInt(&yearOk), month = date.mid(5, 2).toInt(&monthOk);
    const QDate first(year, month, 1);
    if (!yearOk || !monthOk || !first.isValid())
        return std::monostate{};
    return first.addMonths(1).addDays(-1).toString(QStringLiteral("yyyy/MM/dd")).toStdString();
}

void makeSerial(ProcedureContext& ctx)
{
    DbSession s(ctx.connection().shared_from_this());
    const QString where = QStringLiteral(" WHERE SERL_DATE = ") + literal(ctx.arg(0)) + QStringLiteral(" AND MACH_CODE = ")
        + literal(ctx.arg(1));
    run(s, QStringLiteral("UPDATE MK_SERL_COUNTER SET LAST_SERL = LAST_SERL + 1") + where);
    if (!s.OpenResult(QStringLiteral("SELECT @@ROWCOUNT")))
        throw ProcedureError(s.ErrorText().toStdString());
    if (s.GData(0).toInt() == 0)
        run(s, QStringLiteral("INSERT INTO MK_SERL_COUNTER (SERL_DATE, MACH_CODE, LAST_SERL) VALUES (")
                   + literal(ctx.arg(0)) + QStringLiteral(", ") + literal(ctx.arg(1)) + QStringLiteral(", 1)"));
    ctx.addQuery((QStringLiteral("SELECT LAST_SERL FROM MK_SERL_COUNTER") + where).toStdString());
}

void lotsOfCombination(ProcedureContext& ctx)
{
    const QString sql =
        QStringLiteral("SELECT DISTINCT A.LOT_NO FROM MK_BLOCKSTATUS A\n"
                       " JOIN MK_WS_PATTERN_SUB B ON B.COM_CODE = A.COM_CODE AND B.PO_NO = A.PO_NO\n"
                       "  AND B.WS_SERL = A.WS_SERL AND B.YARN_CODE = A.YARN_CODE\n WHERE A.COM_CODE = ")
        + literal(ctx.arg(0)) + QStringLiteral(" AND A.PO_NO = ") + literal(ctx.arg(1))
        + QStringLiteral(" AND A.WS_SERL = ") + literal(ctx.arg(2)) + QStringLiteral(" AND B.NAME_NO = ")
        + literal(ctx.arg(3)) + QStringLiteral("\n AND A.IPGO_DATE <= ") + literal(ctx.arg(4))
        + QStringLiteral(" AND A.LOT_NO LIKE ") + likePrefix(ctx.arg(5)) + QStringLiteral("\n ORDER BY A.LOT_NO");
    ctx.addQuery(sql.toStdString());
}

} // namespace

void registerSharedProcedures(Registry& registry)
{
    registry.addProcedure("GET_SERVER_DATE", getServerDate);
    registry.addScalar("MAGAM_DATE", 2, magamDate, R"(
CREATE OR REPLACE FUNCTION magam_date(d text, customer text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN to_char(make_date(substr(btrim(d), 1, 4)::integer, substr(btrim(d), 6, 2)::integer, 1)
                 + interval '1 month' - interval '1 day', 'YYYY/MM/DD');
EXCEPTION WHEN others THEN RETURN NULL;
END $$)");
    registry.addProcedure("MAKE_SERL", makeSerial);
    registry.addProcedure("CHK_LOT_NO_IPHA_MULTI_1", lotsOfCombination);
}

std::vector<SchemaObject> sharedProcsSchema()
{
    return {
        {"MK_SERL_COUNTER", R"(CREATE TABLE MK_SERL_COUNTER (
            SERL_DATE VARCHAR(10) NOT NULL,
            MACH_CODE VARCHAR(10) NOT NULL,
            LAST_SERL INT NOT NULL,
            CONSTRAINT PK_MK_SERL_COUNTER PRIMARY KEY (SERL_DATE, MACH_CODE)))"},
    };
}

} // namespace db
