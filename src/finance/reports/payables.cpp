#include "finance/reports/payables.h"

#include <map>
#include <tuple>
#include <vector>

#include "data/dates.h"
#include "data/money.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/registry.h"
#include "finance/procedure_values.h"

namespace finance {

namespace {

using data::Decimal;
using namespace finance::procedure;

const char* const kColumns[] = {"YYYYMM",  "COM_CODE", "SNAME",    "DEPT_CODE", "DEPT_NAME", "PART_CODE", "PART_NAME",
                                "BUY_NAME", "SUB_COM",  "SUB_NAME", "PO_NO",     "STYLE_NO",  "WS_SERL",   "PAPER_NO",
                                "WS_NAME",  "BILLED",   "PAID",     "CLAIMED",   "UNPAID"};
enum Col { Month, Cust, CustName, Dept, DeptName, Part, PartName, Buyer, Sub, SubName, Po, Style, Serl, Paper, WsName, Fields };

struct Figures {
    Decimal billed, paid, claimed;
};

// month, SUB_COM, PO_NO, COM_CODE, WS_SERL, PAPER_NO
using LineKey = std::tuple<QString, QString, QString, QString, long long, QString>;

void payables(db::ProcedureContext& ctx)
{
    db::DbSession s(ctx.connection().shared_from_this());
    QString date = argText(ctx, 0);
    const QString scope = argText(ctx, 1), workKind = argText(ctx, 2), progress = argText(ctx, 3), customer = argText(ctx, 4),
                  dept = argText(ctx, 5), subcon = argText(ctx, 6), level = argText(ctx, 7), buyerSort = argText(ctx, 8);
    if (date.size() == 7) date = fnMonthEndDate(date);
    if (!data::fnIsStrictDate(date)) throw db::ProcedureError("KNTQ08_PAYABLE: no date " + date.toStdString());
    const QString month = date.left(7);

    QString filter;
    std::vector<db::Value> values{bound(month)};
    const auto narrow = [&](const QString& test, const QString& value) {
        if (value.isEmpty()) return;
        filter += test;
        values.push_back(bound(value));
    };
    narrow(QStringLiteral(" AND A.COM_CODE = ?"), customer);
    narrow(QStringLiteral(" AND A.SUB_COM = ?"), subcon);
    if (scope == QLatin1String("2")) filter += QStringLiteral(" AND A.SUB_COM <> '0001'");
    else if (scope == QLatin1String("1")) filter += QStringLiteral(" AND A.SUB_COM = '0001'");
    if (workKind == QLatin1String("1")) filter += QStringLiteral(" AND A.PAPER_NO = ''");
    else if (workKind == QLatin1String("2")) filter += QStringLiteral(" AND A.PAPER_NO <> ''");

    // the payments and claims of the lines up to the date
    std::map<LineKey, Figures> settled;
    {
        std::vector<db::Value> v = values;
        v.push_back(bound(date));
        openRows(s,
                 QStringLiteral("SELECT A.YYYYMM, A.SUB_COM, A.PO_NO, A.COM_CODE, A.WS_SERL, A.PAPER_NO, A.PAY_MONEY, A.PAY_TAX, "
                                "A.CLAIM_MONEY, A.CLAIM_TAX FROM MK_PAY_WS A WHERE A.YYYYMM <= ?")
                     + filter + QStringLiteral(" AND A.PAY_DATE <= ?"),
                 v);
        for (; !s.EOF(); s.MoveNext()) {
            const auto f = [&](int c) { return s.GData(c).trimmed(); };
            Figures& p = settled[{f(0), f(1), f(2), f(3), s.GData(4).toLongLong(), f(5)}];
            p.paid += storedNumber(f(6), "PAY_MONEY") + storedNumber(f(7), "PAY_TAX");
            p.claimed += storedNumber(f(8), "CLAIM_MONEY") + storedNumber(f(9), "CLAIM_TAX");
        }
        s.MClose();
    }

    // the lines, with their style's organisation and buyer
    openRows(s,
             QStringLiteral("SELECT A.YYYYMM, A.COM_CODE, C.SNAME, S.DEPT_CODE, D.DEPT_NAME, S.PART_CODE, P.PART_NAME, B.BUY_NAME, "
                            "A.SUB_COM, K.SNAME AS SUB_NAME, A.PO_NO, S.STYLE_NO, A.WS_SERL, A.PAPER_NO, "
                            "CASE WHEN A.PAPER_NO = '' THEN W.WS_NAME ELSE L.WS_NAME END AS WS_NAME, A.ASK_MONEY, A.ASK_TAX, "
                            "S.IS_OVER "
                            "FROM MK_SUBCON_ASK A "
                            "LEFT OUTER JOIN MK_JSTYLE S ON S.COM_CODE = A.COM_CODE AND S.PO_NO = A.PO_NO "
                            "LEFT OUTER JOIN TSL15 C ON C.CODE = A.COM_CODE "
                            "LEFT OUTER JOIN TSL15 K ON K.CODE = A.SUB_COM "
                            "LEFT OUTER JOIN TSL154 D ON D.CUST_CODE = A.COM_CODE AND D.DEPT_CODE = S.DEPT_CODE "
                            "LEFT OUTER JOIN TSL155 P ON P.CUST_CODE = A.COM_CODE AND P.DEPT_CODE = S.DEPT_CODE "
                            "AND P.PART_CODE = S.PART_CODE "
                            "LEFT OUTER JOIN MK_BUYER B ON B.BUY_CODE = S.BUY_CODE "
                            "LEFT OUTER JOIN MK_WORKSHEET W ON A.PAPER_NO = '' AND W.PO_NO = A.PO_NO AND W.COM_CODE = A.COM_CODE "
                            "AND W.WS_SERL = A.WS_SERL "
                            "LEFT OUTER JOIN MK_TRAN_ASK_AFT_SUBCON L ON A.PAPER_NO <> '' AND L.COM_CODE = A.COM_CODE "
                            "AND L.PAPER_NO = A.PAPER_NO AND L.LINE_NO = A.WS_SERL "
                            "WHERE A.YYYYMM <= ?")
                 + filter,
             values);

    const bool byCustomer = level == QLatin1String("1"), byStyle = level == QLatin1String("2"), bySub = level == QLatin1String("3"),
               bySubStyle = level == QLatin1String("4");
    std::map<QStringList, Figures> sums;
    std::map<QStringList, QStringList> heads;
    for (; !s.EOF(); s.MoveNext()) {
        const auto f = [&](int c) { return s.GData(c).trimmed(); };
        if (!dept.isEmpty() && f(Dept) != dept) continue;
        const bool closed = f(17) == QLatin1String("Y");
        if (progress == QLatin1String("1") && closed) continue;
        if (progress == QLatin1String("2") && !closed) continue;
        QStringList head;
        for (int c = 0; c < Fields; ++c) head << f(c);
        const LineKey key{f(Month), f(Sub), f(Po), f(Cust), s.GData(Serl).toLongLong(), f(Paper)};
        const auto it = settled.find(key);
        Figures line = it == settled.end() ? Figures() : it->second;
        line.billed = storedNumber(f(15), "ASK_MONEY") + storedNumber(f(16), "ASK_TAX");
        // the fields the level keeps, and the names it orders by
        QList<int> keep;
        QStringList order;
        if (byCustomer) {
            keep = {Cust, CustName};
            order = {head[CustName], head[Cust]};
        } else if (byStyle) {
            keep = {Cust, CustName, Dept, DeptName, Part, PartName, Buyer, Po, Style};
            order = {head[CustName], head[Cust], head[DeptName], head[Dept], head[PartName], head[Part],
                     buyerSort == QLatin1String("1") ? head[Buyer] : QString(), head[Style], head[Po]};
        } else if (bySub) {
            keep = {Sub, SubName};
            order = {head[SubName], head[Sub]};
        } else if (bySubStyle) {
            keep = {Sub, SubName, Cust, CustName, Po, Style};
            order = {head[SubName], head[Sub], head[CustName], head[Cust], head[Style], head[Po]};
        } else {
            for (int c = 0; c < Fields; ++c) keep << c;
            order = {head[SubName], head[Sub], head[Month], head[CustName], head[Cust], head[Style], head[Po],
                     QStringLiteral("%1").arg(s.GData(Serl).toLongLong(), 6, 10, QLatin1Char('0')), head[Paper]};
        }
        for (int c = 0; c < Fields; ++c)
            if (!keep.contains(c)) head[c].clear();
        order << head;
        Figures& sum = sums[order];
        heads[order] = head;
        sum.billed += line.billed;
        sum.paid += line.paid;
        sum.claimed += line.claimed;
    }
    s.MClose();

    db::ResultSet out(std::vector<std::string>(std::begin(kColumns), std::end(kColumns)));
    for (const auto& [key, sum] : sums) {
        std::vector<db::Value> row;
        for (const QString& v : heads[key]) row.push_back(db::Value(v.toStdString()));
        for (const Decimal& d : {sum.billed, sum.paid, sum.claimed, sum.billed - sum.paid - sum.claimed})
            row.push_back(db::Value(d.text(0).toStdString()));
        out.appendRow(row);
    }
    ctx.addResult(std::move(out));
}

} // namespace

void sbRegisterPayables(db::Registry& registry) { registry.addProcedure("KNTQ08_PAYABLE", payables); }

} // namespace finance
