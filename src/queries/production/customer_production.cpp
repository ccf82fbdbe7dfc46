#include "queries/production/customer_production.h"

#include "data/order_date.h"
#include "db/value.h"
#include "masters/plant/machine_code.h"
#include "queries/production/line_dimensions.h"

#include "db/db_session.h"
#include "db/registry.h"
#include "db/result_set.h"
#include "db/connection.h"

#include <sqlite3.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace queries {

namespace {

using namespace lines;

std::vector<GroupedDimension> catalogue()
{
    const QString y = QStringLiteral("Y");
    const QString charge = QStringLiteral("CASE WHEN U11.STYLE_NO = '샘플' THEN U110.CHARGE_MAN ELSE U11.CUST_EMP END");
    const QString day = QStringLiteral("isnull(A.JOB_DATE, y.order_date)");
    const QString month = QStringLiteral("LEFT(A.JOB_DATE, 7)");
    GroupedDimension machine = column("호기", "so may", "MACH_NAME",
                                      " LEFT OUTER JOIN MK_MACHINE AS {a} ON isnull(A.MACH_CODE, y.mach_code) = {a}.MACH_CODE \n", "호기");
    machine.list = QStringLiteral(" {a}.MACH_NAME AS MACH_NAME");
    machine.order = fnMachineOrderSql(QStringLiteral("{a}.MACH_NAME"));
    machine.sort = machine.order + QStringLiteral(", ");
    machine.filter = QStringLiteral("{a}.MACH_NAME");
    GroupedDimension sales{QString::fromUtf8("생산매출"), QStringLiteral("doanh thu san xuat"),
                           QStringLiteral(" SUM(A.WEIGHT *  DBO.FN_UNIT_PRICE1_ALL(Y.COM_CODE, Y.PO_NO, Y.WS_SERL, Y.SMP_NO, "
                                          "Y.BODY_GUBUN, ?)), "),
                           {}, {}, {}, {}, QString::fromUtf8("생산매출"), {}, true};
    auto loop = [&](const char* ko, const char* vi, const char* col) { return column(ko, vi, col, combinationJoin(y), ko); };
    return {
        {QString::fromUtf8("차 분류"), QStringLiteral("phan theo dot")},
        customer(y),
        fabricGroup(y),
        style(y),
        yarnKind(y),
        structure(y),
        combination(y),
        expression("생산일", "ngay san xuat", day + ", ", day + ", ", {}, " " + day, " " + day, "생산일자", day + " "),
        column("생산과", "nhom san xuat", "FT_NAME",
               " LEFT OUTER JOIN MK_MACHINE V9 ON A.MACH_CODE = V9.MACH_CODE  LEFT OUTER JOIN MK_FACTORY AS {a} "
               "ON V9.FT_CODE = {a}.FT_CODE \n",
               "생산과"),
        // The style's sales team, else through the sample's buyer division; the inner join leaves
        // out day orders without a style.
        expression("영업팀", "PKD", " P.TEAM_NAME, ", "  P.TEAM_NAME, ",
                   " INNER JOIN MK_JSTYLE L ON Y.COM_CODE = L.COM_CODE AND Y.PO_NO = L.PO_NO \n"
                   " LEFT OUTER JOIN SMP_MAIN M9 ON Y.SMP_NO = M9.SMP_NO  \n"
                   " LEFT OUTER JOIN MK_DIVISION N ON ISNULL(L.BUY_CODE, M9.BUY_CODE) = N.BUY_CODE "
                   "AND ISNULL(L.DIV_CODE, M9.DIV_CODE) = N.DIV_CODE \n"
                   " LEFT OUTER JOIN TCFUSER O ON ISNULL(L.EMP_CODE, N.EMP_CODE) = O.EMP_CODE \n"
                   " LEFT OUTER JOIN THU02 P ON O.TEAM_CODE = P.TEAM_CODE \n",
                   "P.TEAM_NAME AS TEAM_NAME", "TEAM_NAME", "영업팀", "P.TEAM_NAME"),
        buyer(y),
        expression("담당자", "nguoi phu trach", " " + charge + " AS CUST_EMP, ", " " + charge + ", ",
                   " INNER JOIN MK_JSTYLE U11 ON Y.COM_CODE = U11.COM_CODE AND Y.PO_NO = U11.PO_NO \n"
                   " LEFT OUTER JOIN SMP_MAIN U110 ON Y.SMP_NO = U110.SMP_NO  \n",
                   charge + " AS CUST_EMP", "CUST_EMP", "담당자", charge),
        machine,
        sales,
        loop("LOOP장 FRONT", "do dai LOOP FRONT", "LL_F"),
        loop("LOOP장 BACK", "do dai LOOP BACK", "LL_B"),
        loop("LOOP장 TUCK", "do dai LOOP TUCK", "LL_T"),
        loop("LOOP장 SP", "do dai LOOP SP", "LL_SP"),
        targetWeight(y),
        needles(y),
        expression("월별", "theo thang", month + " AS YYYYMM, ", month + ", ", {}, month + " AS YYYYMM", month, "월별",
                   month + " "),
        column("샘플FILE_NO", "so file hang mau", "style_no", " LEFT OUTER JOIN smp_main AS {a} ON Y.SMP_NO = {a}.smp_no \n",
               "샘플FILE_NO"),
        bodyPart(y),
    };
}

} // namespace

const std::vector<GroupedDimension>& fnCustomerProductionCatalogue()
{
    static const std::vector<GroupedDimension> c = catalogue();
    return c;
}

GroupedStatement fnRollCountStatement(const QString& from, const QString& to)
{
    return {QStringLiteral(" select count(*) from mk_DAYMAKE where JOB_DATE BETWEEN ? AND ?\n"), {db::trimmedValue(from), db::trimmedValue(to)}};
}

GroupedStatement fnCustomerProductionStatement(const CustomerProductionConditions& c, const GroupedPieces& pieces,
                                               const std::vector<GroupedFilter>& filters)
{
    GroupedStatement st;
    if (pieces.salesLevel >= 0) st.params.push_back(db::trimmedValue(c.to));
    st.sql = QStringLiteral(" SELECT ") + pieces.select + "\n"
        // The rate of a group whose production weighs nothing is 0, not a division by zero.
        + QStringLiteral(" ISNULL(sum(Y.ORDER_KG), 0), ISNULL(SUM(A.ROLL_CNT), 0), ISNULL(SUM(A.WEIGHT), 0), "
                         "ISNULL(SUM(A.BAD_KG), 0), ISNULL(SUM(A.BAD_KG) * 100.0 / NULLIF(SUM(A.WEIGHT), 0), 0) AS BAD_RATE ")
        // A pair joins on its day, so its production day is in the period exactly when its order
        // day is: the period narrows the production before it is summed and joined (the same
        // rows, without summing every day of the mill first); the day orders are joined by their
        // index and narrowed by the condition below.
        + QStringLiteral(" from (select sum(roll_cnt) as roll_cnt, sum(weight) as weight, sum(bad_kg) as bad_kg "
                         "         , job_date, mach_code, ord_serl, day_gubun       From MK_DAYMAKE_MAIN "
                         "    where job_date BETWEEN ? AND ? "
                         "     group by job_date, mach_code, ord_serl, day_gubun ) A ")
        + QStringLiteral(" FULL OUTER JOIN MK_DAY_ORDER Y ON A.JOB_DATE = Y.ORDER_DATE AND A.MACH_CODE = Y.MACH_CODE \n"
                         " AND A.ORD_SERL = Y.ORD_SERL AND A.DAY_GUBUN = Y.DAY_GUBUN \n")
        + QStringLiteral(" LEFT OUTER JOIN MK_JSTYLE Z ON Y.COM_CODE = Z.COM_CODE AND Y.PO_NO = Z.PO_NO ");
    st.sql += fnGroupedJoins(pieces);
    for (int i = 0; i < 2; ++i) {
        st.params.push_back(db::trimmedValue(c.from));
        st.params.push_back(db::trimmedValue(c.to));
    }
    // the lines of the slashed form, as their production joins them; over a year end a plain
    // range took the later year's dashed lines
    st.sql += QStringLiteral("WHERE ( A.JOB_DATE BETWEEN ? AND ? OR ") + data::fnSlashedDateRangeBound(QStringLiteral("Y.ORDER_DATE"), c.from, c.to, st.params)
        + QStringLiteral(" )\n");
    if (!c.customer.trimmed().isEmpty()) {
        st.sql += QStringLiteral(" AND Y.COM_CODE = ? \r\n");
        st.params.push_back(db::trimmedValue(c.customer));
    }
    st.sql += fnGroupedScope(c.scope);
    fnGroupedFinish(pieces, filters, st);
    return st;
}

GroupedStatement fnCustomerProductionList(const CustomerProductionConditions& c, int level, int choice)
{
    const auto& cat = fnCustomerProductionCatalogue();
    if (choice <= 0 || choice >= int(cat.size()) || cat[choice].sales) return {};
    const GroupedDimension& d = cat[choice];
    QString where = QStringLiteral(" WHERE a.JOB_date between ? and ?\n");
    std::vector<db::Value> params{db::trimmedValue(c.from), db::trimmedValue(c.to)};
    if (!c.customer.trimmed().isEmpty()) {
        where += QStringLiteral(" AND Y.COM_CODE = ? \r\n");
        params.push_back(db::trimmedValue(c.customer));
    }
    return fnGroupedList(d, level,
                         QStringLiteral(" FROM MK_DAYMAKE A  LEFT OUTER JOIN MK_DAY_ORDER Y ON A.JOB_DATE = Y.ORDER_DATE "
                                        "AND A.MACH_CODE = Y.MACH_CODE \n AND A.DAY_GUBUN = Y.DAY_GUBUN AND A.ORD_SERL = Y.ORD_SERL "),
                         where, std::move(params));
}

GroupedReading fnCustomerProductionReading(int salesLevel)
{
    GroupedReading r{11, {{6, 2}, {7, 0}, {8, 2}, {9, 2}}, {}};
    if (salesLevel >= 0) r.sums.push_back({salesLevel, 2});
    r.finishTotal = [](std::vector<QString>& total, const std::vector<std::int64_t>& exact) {
        const std::int64_t produced = exact[2], defects = exact[3];
        total[10] = produced > 0 ? QString::number(std::round(double(defects) * 10000.0 / double(produced)) / 100.0, 'f', 2)
                                 : QStringLiteral("0");
    };
    return r;
}

bool fnCustomerProductionRows(db::DbSession& db, const GroupedStatement& st, int salesLevel,
                              std::vector<QStringList>& rows)
{
    return fnGroupedRows(db, st, fnCustomerProductionReading(salesLevel), rows);
}

namespace {

// The dollars per kilogram of an order line's fabric at `date`: a sample line (sample number
// given) the request's price; a worksheet line its latest round ordered on or before the date,
// else its first round; NULL when there is none.
// The prices a connection's file gave, kept while nothing in it changes: a sum asks for the price
// of each produced pair, and a day's pairs share their order lines. Any change to the file, by
// this connection (its data version and its change count) or another (the data version), empties
// them; a connection closed leaves its prices behind with it.
struct PriceMemo {
    std::int64_t changes = -1;
    unsigned version = 0;
    std::unordered_map<std::string, db::Value> prices;
};

std::mutex gPriceMemoLock;
std::map<std::weak_ptr<db::Connection>, PriceMemo, std::owner_less<>> gPriceMemos;

db::Value lookUpPrice(db::Connection& connection, const std::vector<db::Value>& a);

db::Value unitPrice(db::Connection& connection, const std::vector<db::Value>& a)
{
    sqlite3* file = connection.isServer() ? nullptr : connection.handle();
    if (!file) return lookUpPrice(connection, a);
    unsigned version = 0;
    sqlite3_file_control(file, "main", SQLITE_FCNTL_DATA_VERSION, &version);
    const std::int64_t changes = sqlite3_total_changes64(file);
    std::string key;
    for (const db::Value& v : a) key += db::valueToText(v) + '\x1f';
    {
        std::lock_guard<std::mutex> hold(gPriceMemoLock);
        std::erase_if(gPriceMemos, [](const auto& m) { return m.first.expired(); });
        PriceMemo& memo = gPriceMemos[connection.weak_from_this()];
        if (memo.changes != changes || memo.version != version || memo.prices.size() > 200000) {
            memo.prices.clear();
            memo.changes = changes;
            memo.version = version;
        }
        if (auto it = memo.prices.find(key); it != memo.prices.end()) return it->second;
    }
    const db::Value price = lookUpPrice(connection, a);
    std::lock_guard<std::mutex> hold(gPriceMemoLock);
    PriceMemo& memo = gPriceMemos[connection.weak_from_this()];
    if (memo.changes == changes && memo.version == version) memo.prices.emplace(std::move(key), price);
    return price;
}

db::Value lookUpPrice(db::Connection& connection, const std::vector<db::Value>& a)
{
    auto arg = [&](std::size_t i) { return QString::fromStdString(db::valueToText(a[i])).trimmed(); };
    auto whole = [&](std::size_t i) { return db::Value(std::int64_t(arg(i).toDouble())); };
    // Straight on the connection (its statements prepared once): a sum calls this for every pair
    // of its rows.
    auto first = [&](const char* sql, const std::vector<db::Value>& p) -> std::optional<db::Value> {
        std::vector<db::ResultSet> rs = connection.run(sql, p);
        if (rs.empty() || rs.front().rowCount() == 0) return std::nullopt;
        return rs.front().value(0, 0);
    };
    if (!arg(3).isEmpty())
        return first("SELECT UNIT_PRICE FROM SMP_REQ WHERE SMP_NO = ? AND BODY_GUBUN = ? AND SERL = ?",
                     {db::trimmedValue(arg(3)), db::trimmedValue(arg(4)), whole(2)})
            .value_or(db::Value{});
    const std::vector<db::Value> key{db::trimmedValue(arg(0)), db::trimmedValue(arg(1)), whole(2)};
    std::vector<db::Value> dated = key;
    dated.push_back(db::trimmedValue(arg(5)));
    if (auto v = first("SELECT TOP 1 UNIT_PRICE FROM MK_WS_STYLE WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? "
                       "AND ORDER_DATE <= ? ORDER BY ORDER_DATE DESC, STEP DESC",
                       dated))
        return *v;
    return first("SELECT TOP 1 UNIT_PRICE FROM MK_WS_STYLE WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ? ORDER BY STEP", key)
        .value_or(db::Value{});
}

// The parameters are compared as the key columns' own types (bpchar, integer), so each call is one
// probe of the table's key: a text parameter against a bpchar column converts the column instead,
// and every call read the whole table.
const char* kUnitPricePg = R"(CREATE OR REPLACE FUNCTION fn_unit_price1_all(p_com text, p_po text, p_serl double precision,
  p_smp text, p_body text, p_date text) RETURNS numeric LANGUAGE plpgsql STABLE  SET plan_cache_mode = auto AS $$
DECLARE
  v numeric;
BEGIN
  IF coalesce(btrim(p_smp), '') <> '' THEN
    SELECT r.unit_price INTO v FROM smp_req r
     WHERE r.smp_no = btrim(p_smp)::bpchar AND r.body_gubun = btrim(p_body)::bpchar AND r.serl = trunc(p_serl)::integer;
    RETURN v;
  END IF;
  SELECT s.unit_price INTO v FROM mk_ws_style s
   WHERE s.po_no = btrim(p_po)::bpchar AND s.com_code = btrim(p_com)::bpchar AND s.ws_serl = trunc(p_serl)::integer
     AND s.order_date <= btrim(p_date)::bpchar
   ORDER BY s.order_date DESC, s.step DESC LIMIT 1;
  IF FOUND THEN RETURN v; END IF;
  SELECT s.unit_price INTO v FROM mk_ws_style s
   WHERE s.po_no = btrim(p_po)::bpchar AND s.com_code = btrim(p_com)::bpchar AND s.ws_serl = trunc(p_serl)::integer
   ORDER BY s.step LIMIT 1;
  RETURN v;
END $$)";

} // namespace

void registerUnitPriceFunction(db::Registry& registry)
{
    registry.addScalar("FN_UNIT_PRICE1_ALL", 6, unitPrice, kUnitPricePg);
}

} // namespace queries
