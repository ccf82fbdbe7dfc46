#include "queries/production/customer_production.h"

#include "db/db_session.h"
#include "db/registry.h"

#include <cmath>

namespace queries {

namespace {

// One column of a table joined under the level's own name.
GroupedDimension column(const char* ko, const char* vi, const QString& col, const QString& join, const char* first)
{
    const QString e = QStringLiteral("{a}.") + col;
    return {QString::fromUtf8(ko), QString::fromUtf8(vi), e + ", ", e + ", ", join, e, e, QString::fromUtf8(first), e + " "};
}

GroupedDimension expression(const char* ko, const char* vi, const QString& select, const QString& group,
                            const QString& join, const QString& list, const QString& order, const char* first,
                            const QString& filter)
{
    return {QString::fromUtf8(ko), QString::fromUtf8(vi), select, group, join, list, order, QString::fromUtf8(first), filter};
}

const QString kCombination = QStringLiteral(" LEFT OUTER JOIN MK_WS_PATTERN AS {a} ON Y.PO_NO = {a}.PO_NO "
                                            " AND Y.COM_CODE = {a}.COM_CODE  AND Y.WS_SERL = {a}.WS_SERL "
                                            " AND Y.NAME_NO = {a}.NAME_NO \n");

QString worksheet(const char* alias)
{
    return QStringLiteral(" LEFT OUTER JOIN MK_WORKSHEET AS %1 ON Y.PO_NO = %1.PO_NO  AND Y.COM_CODE = %1.COM_CODE "
                          " AND Y.WS_SERL = %1.WS_SERL \n")
        .arg(QLatin1String(alias));
}

QString sampleRequest(const char* alias)
{
    return QStringLiteral(" LEFT OUTER JOIN SMP_REQ %1 ON Y.SMP_NO = %1.SMP_NO AND Y.BODY_GUBUN = %1.BODY_GUBUN "
                          "AND Y.WS_SERL = %1.SERL \n")
        .arg(QLatin1String(alias));
}

std::vector<GroupedDimension> catalogue()
{
    const QString yarn = QStringLiteral("ISNULL(U41.YARN_GUBUN, ISNULL(B42.YARN_GUBUN, ''))");
    const QString wsName = QStringLiteral("ISNULL(U51.WS_NAME, B52.WS_NAME)");
    const QString charge = QStringLiteral("CASE WHEN U11.STYLE_NO = '샘플' THEN U110.CHARGE_MAN ELSE U11.CUST_EMP END");
    const QString buyer = QStringLiteral("S.BUY_NAME + '(' + T.DIVISION + ')'");
    const QString weight = QStringLiteral("CONVERT(VARCHAR(10), U418.M2_WEIGHT) + '(' + G.CLASS_NAME + ')'");
    const QString day = QStringLiteral("isnull(A.JOB_DATE, y.order_date)");
    const QString month = QStringLiteral("LEFT(A.JOB_DATE, 7)");
    GroupedDimension machine = column("호기", "so may", "MACH_NAME",
                                      " LEFT OUTER JOIN MK_MACHINE AS {a} ON isnull(A.MACH_CODE, y.mach_code) = {a}.MACH_CODE \n", "호기");
    machine.list = QStringLiteral(" {a}.MACH_NAME AS MACH_NAME");
    machine.order = QStringLiteral("MACH_NAME");
    machine.filter = QStringLiteral("{a}.MACH_NAME");
    GroupedDimension sales{QString::fromUtf8("생산매출"), QStringLiteral("doanh thu san xuat"),
                           QStringLiteral(" SUM(A.WEIGHT *  DBO.FN_UNIT_PRICE1_ALL(Y.COM_CODE, Y.PO_NO, Y.WS_SERL, Y.SMP_NO, "
                                          "Y.BODY_GUBUN, ?)), "),
                           {}, {}, {}, {}, QString::fromUtf8("생산매출"), {}, true};
    return {
        {QString::fromUtf8("차 분류"), QStringLiteral("phan theo dot")},
        column("거래처", "khach hang", "SNAME", " LEFT OUTER JOIN TSL15 AS {a} ON Y.COM_CODE = {a}.CODE \n", "거래처"),
        expression("원단종류", "loai vai", "M.TG_NAME, ", "M.TG_NAME, ",
                   worksheet("{a}") + sampleRequest("B21")
                       + " LEFT OUTER JOIN MK_TEXTILE_GROUP AS M  ON M.TG_CODE = ISNULL({a}.TG_CODE, B21.TG_CODE) \n",
                   "M.TG_NAME", "M.TG_NAME", "원단 종류", "M.TG_NAME "),
        expression("STYLE_NO", "STYLE_NO", "U30.STYLE_NO, ", "U30.STYLE_NO, ",
                   " LEFT OUTER JOIN MK_JSTYLE U30 ON Y.COM_CODE = U30.COM_CODE AND Y.PO_NO = U30.PO_NO \n",
                   " U30.STYLE_NO", " U30.STYLE_NO", "스타일 번호", "U30.STYLE_NO "),
        expression("사종", "loai soi", yarn + " AS YARN_GUBUN, ", yarn + " , ", worksheet("U41") + sampleRequest("B42"),
                   yarn + " AS YARN_GUBUN", "YARN_GUBUN", "사종", yarn + " "),
        expression("조직", "kieu det", " " + wsName + "  AS WS_NAME, ", " " + wsName + ", ",
                   worksheet("U51") + sampleRequest("B52"), wsName + " AS WS_NAME", "WS_NAME", "조직", " " + wsName + " "),
        column("콤보명", "mau sac", "GUBUN_NAME", kCombination, "콤보명"),
        expression("생산일", "ngay san xuat", day + ", ", day + ", ", {}, " " + day, " " + day, "생산일자", day + " "),
        column("생산과", "nhom san xuat", "FT_NAME",
               " LEFT OUTER JOIN MK_MACHINE V9 ON A.MACH_CODE = V9.MACH_CODE  LEFT OUTER JOIN MK_FACTORY AS {a} "
               "ON V9.FT_CODE = {a}.FT_CODE \n",
               "생산과"),
        expression("영업팀", "PKD", " P.TEAM_NAME, ", "  P.TEAM_NAME, ",
                   " INNER JOIN MK_JSTYLE L ON Y.COM_CODE = L.COM_CODE AND Y.PO_NO = L.PO_NO \n"
                   " LEFT OUTER JOIN SMP_MAIN M9 ON Y.SMP_NO = M9.SMP_NO  \n"
                   " LEFT OUTER JOIN MK_DIVISION N ON ISNULL(L.BUY_CODE, M9.BUY_CODE) = N.BUY_CODE "
                   "AND ISNULL(L.DIV_CODE, M9.DIV_CODE) = N.DIV_CODE \n"
                   " LEFT OUTER JOIN TCFUSER O ON ISNULL(L.EMP_CODE, N.EMP_CODE) = O.EMP_CODE \n"
                   " LEFT OUTER JOIN THU02 P ON O.TEAM_CODE = P.TEAM_CODE \n",
                   "P.TEAM_NAME AS TEAM_NAME", "TEAM_NAME", "영업팀", "P.TEAM_NAME"),
        expression("BUYER", "BUYER", " " + buyer + " , ", "  " + buyer + " , ",
                   " INNER JOIN MK_JSTYLE Q ON Y.COM_CODE = Q.COM_CODE AND Y.PO_NO = Q.PO_NO \n"
                   " LEFT OUTER JOIN SMP_MAIN R ON Y.SMP_NO = R.SMP_NO  \n"
                   " LEFT OUTER JOIN MK_BUYER S ON ISNULL(Q.BUY_CODE, R.BUY_CODE) = S.BUY_CODE \n"
                   " LEFT OUTER JOIN MK_DIVISION T ON ISNULL(Q.BUY_CODE, R.BUY_CODE) = T.BUY_CODE "
                   "AND ISNULL(Q.DIV_CODE, R.DIV_CODE) = T.DIV_CODE \n",
                   buyer + "  AS BUYER", "BUYER", "BUYER", buyer),
        expression("담당자", "nguoi phu trach", " " + charge + " AS CUST_EMP, ", " " + charge + ", ",
                   " INNER JOIN MK_JSTYLE U11 ON Y.COM_CODE = U11.COM_CODE AND Y.PO_NO = U11.PO_NO \n"
                   " LEFT OUTER JOIN SMP_MAIN U110 ON Y.SMP_NO = U110.SMP_NO  \n",
                   charge + " AS CUST_EMP", "CUST_EMP", "담당자", charge),
        machine,
        sales,
        column("LOOP장 FRONT", "do dai LOOP FRONT", "LL_F", kCombination, "LOOP장 FRONT"),
        column("LOOP장 BACK", "do dai LOOP BACK", "LL_B", kCombination, "LOOP장 BACK"),
        column("LOOP장 TUCK", "do dai LOOP TUCK", "LL_T", kCombination, "LOOP장 TUCK"),
        column("LOOP장 SP", "do dai LOOP SP", "LL_SP", kCombination, "LOOP장 SP"),
        expression("타겟중량", "trong luong muc tieu", weight + " AS M2_WEIGHT, ", weight + ", ",
                   worksheet("U418")
                       + " LEFT OUTER JOIN TCF011 G ON G.UPMUGU_CODE = '30' AND G.BULRU_CODE = '22' AND U418.WASHING = G.CLASS_CODE \n",
                   weight + " AS M2_WEIGHT", weight, "타겟 중량", weight + " "),
        expression("침수", "so kim", "U419.CHIM_CNT AS CHIM_CNT, ", "U419.CHIM_CNT, ", worksheet("U419"),
                   "U419.CHIM_CNT AS CHIM_CNT", "U419.CHIM_CNT", "침수", "U419.CHIM_CNT "),
        expression("월별", "theo thang", month + " AS YYYYMM, ", month + ", ", {}, month + " AS YYYYMM", month, "월별",
                   month + " "),
        column("샘플FILE_NO", "so file hang mau", "style_no", " LEFT OUTER JOIN smp_main AS {a} ON Y.SMP_NO = {a}.smp_no \n",
               "샘플FILE_NO"),
        column("샘플부위", "loai mau", "CLASS_NAME",
               " LEFT OUTER JOIN TCF011 AS {a} ON {a}.UPMUGU_CODE = '30' AND {a}.BULRU_CODE = '20' AND Y.BODY_GUBUN = {a}.CLASS_CODE \n",
               "샘플부위"),
    };
}

db::Value text(const QString& v) { return db::Value(v.trimmed().toStdString()); }

// A number's text as a whole count of ten-thousandths, so that a sum of many decimals is exact.
std::int64_t tenThousandths(const QString& v) { return std::llround(v.trimmed().toDouble() * 10000.0); }

QString fromTenThousandths(std::int64_t v, int decimals)
{
    return QString::number(double(v) / 10000.0, 'f', decimals);
}

} // namespace

const std::vector<GroupedDimension>& fnCustomerProductionCatalogue()
{
    static const std::vector<GroupedDimension> c = catalogue();
    return c;
}

GroupedStatement fnRollCountStatement(const QString& from, const QString& to)
{
    return {QStringLiteral(" select count(*) from mk_DAYMAKE where JOB_DATE BETWEEN ? AND ?\n"), {text(from), text(to)}};
}

GroupedStatement fnCustomerProductionStatement(const CustomerProductionConditions& c, const GroupedPieces& pieces,
                                               const std::vector<GroupedFilter>& filters)
{
    GroupedStatement st;
    if (pieces.salesLevel >= 0) st.params.push_back(text(c.to));
    st.sql = QStringLiteral(" SELECT ") + pieces.select + "\n"
        // The rate of a group whose production weighs nothing is 0, not a division by zero.
        + QStringLiteral(" ISNULL(sum(Y.ORDER_KG), 0), ISNULL(SUM(A.ROLL_CNT), 0), ISNULL(SUM(A.WEIGHT), 0), "
                         "ISNULL(SUM(A.BAD_KG), 0), ISNULL(SUM(A.BAD_KG) * 100.0 / NULLIF(SUM(A.WEIGHT), 0), 0) AS BAD_RATE ")
        + QStringLiteral(" from (select sum(roll_cnt) as roll_cnt, sum(weight) as weight, sum(bad_kg) as bad_kg "
                         "         , job_date, mach_code, ord_serl, day_gubun       From MK_DAYMAKE_MAIN "
                         "     group by job_date, mach_code, ord_serl, day_gubun ) A ")
        + QStringLiteral(" FULL OUTER JOIN MK_DAY_ORDER Y ON A.JOB_DATE = Y.ORDER_DATE AND A.MACH_CODE = Y.MACH_CODE \n"
                         " AND A.ORD_SERL = Y.ORD_SERL AND A.DAY_GUBUN = Y.DAY_GUBUN \n")
        + QStringLiteral(" LEFT OUTER JOIN MK_JSTYLE Z ON Y.COM_CODE = Z.COM_CODE AND Y.PO_NO = Z.PO_NO ");
    if (pieces.join.size() > 2) st.sql += pieces.join.left(pieces.join.size() - 2) + "\n";
    st.sql += QStringLiteral("WHERE ( A.JOB_DATE BETWEEN ? AND ? OR Y.ORDER_DATE BETWEEN ? AND ? )\n");
    for (int i = 0; i < 2; ++i) {
        st.params.push_back(text(c.from));
        st.params.push_back(text(c.to));
    }
    if (!c.customer.trimmed().isEmpty()) {
        st.sql += QStringLiteral(" AND Y.COM_CODE = ? \r\n");
        st.params.push_back(text(c.customer));
    }
    if (c.scope == 0) st.sql += QStringLiteral(" AND Z.STYLE_NO <> '샘플'\n");
    if (c.scope == 1) st.sql += QStringLiteral(" AND Z.STYLE_NO = '샘플'\n");
    st.sql += fnGroupedFilterTerms(filters, st.params);
    if (!pieces.group.isEmpty()) {
        const QString g = pieces.group.left(pieces.group.size() - 2);
        st.sql += QStringLiteral(" GROUP BY ") + g + QStringLiteral("\n ORDER BY ") + g;
    }
    return st;
}

GroupedStatement fnCustomerProductionList(const CustomerProductionConditions& c, int level, int choice)
{
    const auto& cat = fnCustomerProductionCatalogue();
    if (choice <= 0 || choice >= int(cat.size()) || cat[choice].sales) return {};
    const GroupedDimension& d = cat[choice];
    GroupedStatement st;
    st.sql = QStringLiteral(" SELECT DISTINCT ") + fnGroupedText(d.list, level)
        + QStringLiteral(" FROM MK_DAYMAKE A  LEFT OUTER JOIN MK_DAY_ORDER Y ON A.JOB_DATE = Y.ORDER_DATE "
                         "AND A.MACH_CODE = Y.MACH_CODE \n AND A.DAY_GUBUN = Y.DAY_GUBUN AND A.ORD_SERL = Y.ORD_SERL ")
        + fnGroupedText(d.join, level) + QStringLiteral(" WHERE a.JOB_date between ? and ?\n");
    st.params = {text(c.from), text(c.to)};
    if (!c.customer.trimmed().isEmpty()) {
        st.sql += QStringLiteral(" AND Y.COM_CODE = ? \r\n");
        st.params.push_back(text(c.customer));
    }
    st.sql += QStringLiteral(" ORDER BY ") + fnGroupedText(d.order, level);
    return st;
}

bool fnCustomerProductionRows(db::DbSession& db, const GroupedStatement& st, int salesLevel,
                              std::vector<QStringList>& rows)
{
    rows.clear();
    if (!db.OpenResult(st.sql, st.params)) return false;
    // Whole numbers of ten-thousandths: the sums stay exact however many rows there are.
    std::int64_t ordered = 0, produced = 0, defects = 0, rolls = 0;
    double sales = 0;
    for (; !db.EOF(); db.MoveNext()) {
        QStringList r;
        for (int f = 0; f < 11; ++f) r << db.GData(f);
        ordered += tenThousandths(r[6]);
        rolls += tenThousandths(r[7]);
        produced += tenThousandths(r[8]);
        defects += tenThousandths(r[9]);
        if (salesLevel >= 0) sales += r[salesLevel].toDouble();
        rows.push_back(r);
    }
    db.MClose();
    QStringList total(11);
    total[0] = QStringLiteral("합  계");
    total[6] = fromTenThousandths(ordered, 2);
    total[7] = QString::number(std::llround(double(rolls) / 10000.0));
    total[8] = fromTenThousandths(produced, 2);
    total[9] = fromTenThousandths(defects, 2);
    total[10] = produced > 0 ? QString::number(std::round(double(defects) * 10000.0 / double(produced)) / 100.0, 'f', 2)
                             : QStringLiteral("0");
    if (salesLevel >= 0) total[salesLevel] = QString::number(sales, 'f', 2);
    rows.push_back(total);
    return true;
}

namespace {

// The dollars per kilogram of an order line's fabric at `date`: a sample line (sample number
// given) the request's price; a worksheet line its latest round ordered on or before the date,
// else its first round; NULL when there is none.
db::Value unitPrice(db::Connection& connection, const std::vector<db::Value>& a)
{
    auto arg = [&](std::size_t i) { return QString::fromStdString(db::valueToText(a[i])).trimmed(); };
    auto whole = [&](std::size_t i) { return db::Value(std::int64_t(arg(i).toDouble())); };
    db::DbSession s(connection.shared_from_this());
    auto first = [&](const QString& sql, const std::vector<db::Value>& p) -> std::optional<db::Value> {
        if (!s.OpenResult(sql, p)) throw db::ProcedureError(s.ErrorText().toStdString());
        if (s.EOF()) return std::nullopt;
        return s.Fields(0);
    };
    if (!arg(3).isEmpty())
        return first(QStringLiteral("SELECT UNIT_PRICE FROM SMP_REQ WHERE SMP_NO = ? AND BODY_GUBUN = ? AND SERL = ?"),
                     {text(arg(3)), text(arg(4)), whole(2)})
            .value_or(db::Value{});
    const QString rounds = QStringLiteral("SELECT TOP 1 UNIT_PRICE FROM MK_WS_STYLE WHERE COM_CODE = ? AND PO_NO = ? AND WS_SERL = ?");
    const std::vector<db::Value> key{text(arg(0)), text(arg(1)), whole(2)};
    std::vector<db::Value> dated = key;
    dated.push_back(text(arg(5)));
    if (auto v = first(rounds + QStringLiteral(" AND ORDER_DATE <= ? ORDER BY ORDER_DATE DESC, STEP DESC"), dated)) return *v;
    return first(rounds + QStringLiteral(" ORDER BY STEP"), key).value_or(db::Value{});
}

const char* kUnitPricePg = R"(CREATE OR REPLACE FUNCTION fn_unit_price1_all(p_com text, p_po text, p_serl double precision,
  p_smp text, p_body text, p_date text) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  v numeric;
BEGIN
  IF coalesce(btrim(p_smp), '') <> '' THEN
    SELECT r.unit_price INTO v FROM smp_req r
     WHERE r.smp_no = btrim(p_smp) AND r.body_gubun = btrim(p_body) AND r.serl = trunc(p_serl)::integer;
    RETURN v;
  END IF;
  SELECT s.unit_price INTO v FROM mk_ws_style s
   WHERE s.com_code = btrim(p_com) AND s.po_no = btrim(p_po) AND s.ws_serl = trunc(p_serl)::smallint
     AND s.order_date <= btrim(p_date)
   ORDER BY s.order_date DESC, s.step DESC LIMIT 1;
  IF FOUND THEN RETURN v; END IF;
  SELECT s.unit_price INTO v FROM mk_ws_style s
   WHERE s.com_code = btrim(p_com) AND s.po_no = btrim(p_po) AND s.ws_serl = trunc(p_serl)::smallint
   ORDER BY s.step LIMIT 1;
  RETURN v;
END $$)";

} // namespace

void registerUnitPriceFunction(db::Registry& registry)
{
    registry.addScalar("FN_UNIT_PRICE1_ALL", 6, unitPrice, kUnitPricePg);
}

} // namespace queries
