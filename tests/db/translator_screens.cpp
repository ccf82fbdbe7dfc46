// Whole statements as the screens build them, on a small fixture: the daily transfer check
// (a full join of the mill's shipments with the subsidiary's, over the linked server) and the
// month-end date arithmetic.
#include "translator_support.h"

namespace db::sql::testing {
namespace {

// Sets up both sides of the transfer check. The mill's tables are in the main database, and the
// subsidiary's PDOUT is in an attached one that the linked-server name resolves to.
class ScreenStatements : public SqlDb {
protected:
    void SetUp() override
    {
        SqlDb::SetUp();
        // The attached database has to exist before the script below creates and fills PDOUT in
        // it.
        attach("scm");
        // The first argument is ignored, so LINKSCM.dbo.PDOUT and HSVINA.LINKSCM.dbo.PDOUT reach
        // the same table. Any other database name stays unresolved.
        options.resolveDatabase = [](const std::string&, const std::string& d) -> std::optional<std::string> {
            return d == "LINKSCM" ? std::optional<std::string>("scm") : std::nullopt;
        };
        // The rows give each outcome of the check its own case. P1 was shipped on both sides with
        // different weights, P3 has a counterpart whose number does not start with 9316, and VP9
        // exists only at the subsidiary. The 99 kg of December 4 must be kept out by the date.
        run("CREATE TABLE MK_CHULHA_LOT (CHULHA_DATE VARCHAR(10), COM_CODE VARCHAR(4), PO_NO VARCHAR(20), LOT_NO VARCHAR(20),"
            " TOT_KG DECIMAL(12,2))\n"
            "CREATE TABLE MK_JSTYLE (PO_NO VARCHAR(20), COM_CODE VARCHAR(4), STYLE_NO NVARCHAR(40), PONO VARCHAR(20))\n"
            "CREATE TABLE TSL15 (CODE VARCHAR(4), SNAME NVARCHAR(40))\n"
            "CREATE TABLE LINKSCM.dbo.PDOUT (OUTNO VARCHAR(20), JDATE VARCHAR(10), PONO VARCHAR(20), LOTNO VARCHAR(20), WGT FLOAT)\n"
            "INSERT INTO MK_JSTYLE VALUES ('P1', '0001', 'ST-1', 'VP1'), ('P2', '0001', N'샘플-2', 'VP2'), ('P3', '0001', 'ST-3', 'VP3')\n"
            "INSERT INTO TSL15 VALUES ('0001', N'해솔섬유')\n"
            "INSERT INTO MK_CHULHA_LOT VALUES ('2026/12/05', '0001', 'P1', 'L1', 100), ('2026/12/05', '0001', 'P1', 'L1', 20.5),"
            " ('2026/12/05', '0001', 'P3', 'L3', 7), ('2026/12/04', '0001', 'P3', 'L3', 99)\n"
            "INSERT INTO HSVINA.LINKSCM.dbo.PDOUT VALUES ('931601', '2026-12-05', 'VP1', 'L1', 120), "
            "('931602', '2026-12-05', 'VP9', 'L9', 5), ('111111', '2026-12-05', 'VP3', 'L3', 1)");
    }
};

TEST_F(ScreenStatements, ShipmentTransferCheck)
{
    std::string sql =
        " SELECT " "\r\n"
        " A.COM_CODE, D.SNAME AS COM_NAME " "\r\n"
        " , Z.STYLE_NO, A.LOT_NO, B.LOTNO " "\r\n"
        " , ISNULL(B.WGT, 0) AS WGT " "\r\n"
        " , ISNULL(A.TOT_KG, 0) AS TOT_KG " "\r\n"
        " , ISNULL(B.WGT, 0) - ISNULL(A.TOT_KG, 0) AS CHAI_KG " "\r\n"
        " FROM " "\r\n"
        " ( " "\r\n"
        "   SELECT CHULHA_DATE, COM_CODE, PO_NO " "\r\n"
        "   , LOT_NO, SUM(ISNULL(TOT_KG, 0)) AS TOT_KG " "\r\n"
        "   FROM MK_CHULHA_LOT " "\r\n"
        "   WHERE CHULHA_DATE = '2026/12/05' " "\r\n"
        "     AND COM_CODE = '0001' " "\r\n"
        "   GROUP BY CHULHA_DATE, COM_CODE, PO_NO " "\r\n"
        "   , LOT_NO " "\r\n"
        " ) A " "\r\n"
        " INNER JOIN MK_JSTYLE Z ON A.PO_NO = Z.PO_NO AND A.COM_CODE = Z.COM_CODE " "\r\n"
        " FULL OUTER JOIN " "\r\n"
        " ( " "\r\n"
        " SELECT A.PONO, A.LOTNO, SUM(A.WGT) AS WGT" "\r\n"
        " FROM HSVINA.LINKSCM.dbo.PDOUT A" "\r\n"
        " WHERE  OUTNO LIKE  '9316%'" "\r\n"
        "   AND LEFT(A.JDATE, 4 ) + '/'  + SUBSTRING(A.JDATE, 6, 2) + '/' + RIGHT(A.JDATE, 2) = '2026/12/05'" "\r\n"
        " GROUP BY A.PONO, A.LOTNO" "\r\n"
        " ) B ON Z.PONO = B.PONO AND A.LOT_NO = B.LOTNO " "\r\n"
        " LEFT OUTER JOIN TSL15 D ON A.COM_CODE = D.CODE " "\r\n"
        " WHERE ISNULL(Z.STYLE_NO, '') NOT LIKE '샘플%' " "\r\n"
        " ORDER BY Z.STYLE_NO, A.LOT_NO ";
    // NULL sorts first, so the row found only at the subsidiary leads, with 5 - 0 = 5. It survives
    // the filter because ISNULL turns its missing style into an empty text; NULL NOT LIKE would
    // drop it. P1 sums 100 + 20.5 to 120.5 against 120, giving -0.5. P3 finds no partner, as OUTNO
    // 111111 is filtered out, and gives 0 - 7 = -7.
    EXPECT_EQ(run(sql), (Rows{"NULL|NULL|NULL|NULL|L9|5|0|5", "0001|해솔섬유|ST-1|L1|L1|120|120.5|-0.5",
                              "0001|해솔섬유|ST-3|L3|NULL|0|7|-7"}));
}

TEST_F(ScreenStatements, MonthEndAndPeriodConditions)
{
    // One period falls in a leap year and one has no date, which the BETWEEN below can never
    // accept.
    run("CREATE TABLE MK_MAGAM (YYYYMM VARCHAR(7), INS_DATE DATETIME)\n"
        "INSERT INTO MK_MAGAM VALUES ('2026/02', GETDATE()), ('2024/02', '2024-02-10 08:00:00.000'), ('2026/12', NULL)");
    // The month end is the first of the month, plus a month, minus a day: 2026/02/01 to 2026/03/01
    // to 2026/02/28, and 2024/02/29 in the leap year. The upper bound is the clock's own day, so
    // the row stamped with GETDATE() is included only because BETWEEN takes in its ends.
    EXPECT_EQ(run("SELECT A.YYYYMM, CONVERT(VARCHAR(10), DATEADD(D, -1, DATEADD(M, 1, A.YYYYMM + '/01')), 111) AS EX_DATE "
                  "FROM MK_MAGAM A WHERE CONVERT(VARCHAR(10), INS_DATE, 111) BETWEEN '2024/01/01' AND '2026/12/05' "
                  "ORDER BY 1"),
              (Rows{"2024/02|2024/02/29", "2026/02|2026/02/28"}));
    // The pattern is built from the clock and becomes "2026%". It matches 2026/02 and 2026/12; the
    // missing INS_DATE of the latter plays no part here.
    EXPECT_EQ(run("SELECT COUNT(*) FROM MK_MAGAM WHERE YYYYMM LIKE SUBSTRING(CONVERT(CHAR(10), GETDATE(), 111), 1, 4) + '%'"),
              (Rows{"2"}));
}

} // namespace
} // namespace db::sql::testing
