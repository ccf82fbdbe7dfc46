// The reconciliation's three statements on both databases: the mill's side summed to the
// subsidiary's match key (one row, not one per document or combination), returns negative, the
// shipment's difference subsidiary minus mill, a subsidiary row without a mill row listed with
// the mill's 0, a style without the subsidiary's order number against 0, samples never, a PO
// only its style; a transferred day all 0 and a later edit exactly itself; the refusals; the
// merged runs and the exact totals. Every case is read twice: by the statement, and apart (the
// subsidiary's day over the direct connection, compared in the client), with the same rows.
#include "scm/scm_fixture.h"

#include "scm/reconciliation/scm_reconcile.h"

namespace {

using scm::kReconProduction;
using scm::kReconShipment;
using scm::kReconYarn;

class Reconcile : public scmtest::ScmTest {
public:
    void SetUp() override
    {
        ScmTest::SetUp();
        if (HasFatalFailure()) return;
        directToStandIn();
        if (HasFatalFailure()) return;
        for (const char* sql : {"INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME) VALUES ('Y01', 'CM30')",
                                "UPDATE MK_WORKSHEET SET WS_NAME = 'SJ' WHERE PO_NO = 'P1'",
                                "UPDATE MK_WS_PATTERN SET GUBUN_NAME = 'RED-A' WHERE PO_NO = 'P1'"})
            ASSERT_TRUE(exec(QString::fromUtf8(sql))) << sql;
    }

    // The subsidiary's documents of the mill, as the transfer would have left them.
    void pdin(const QString& no, const QString& day, const QString& lot, const QString& kg, const QString& link = QStringLiteral("IN1"))
    {
        execScm(QStringLiteral("INSERT INTO HSVINA.LINKSCM.dbo.PDIN (INNO, SERL, JDATE, PDINNO, LOTNO, JUL, WGT, BRAND) "
                               "VALUES ('9316I%1', 1, '%2', '%3', '%4', 1, %5, 'BR')")
                    .arg(no, jdate(day), link, lot, kg));
    }
    void pdprod(const QString& no, const QString& day, const QString& lot, const QString& kg)
    {
        execScm(QStringLiteral("INSERT INTO HSVINA.LINKSCM.dbo.PDPROD (PDNO, SERL, JDATE, PDOUTNO, LOTNO, JUL, WGT) "
                               "VALUES ('9316P%1', 1, '%2', 'OUT1', '%3', 1, %4)")
                    .arg(no, jdate(day), lot, kg));
    }
    void pdout(const QString& no, const QString& day, const QString& lot, const QString& kg, const QString& link = QStringLiteral("OUT1"))
    {
        execScm(QStringLiteral("INSERT INTO HSVINA.LINKSCM.dbo.PDOUT (OUTNO, SERL, JDATE, PDOUTNO, LOTNO, JUL, WGT) "
                               "VALUES ('9316O%1', 1, '%2', '%3', '%4', 1, %5)")
                    .arg(no, jdate(day), link, lot, kg));
    }
    // The mill's production and shipments of a day, per combination.
    void made(const QString& day, const QString& machine, int name, const QString& kg, const QString& po = QStringLiteral("P1"))
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                                        "LOT_NO) VALUES ('%1', '%2', 'D', 1, '0003', '%3', 1, %4, 'L1')")
                             .arg(day, machine, po)
                             .arg(name)));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT) "
                                        "VALUES ('%1', '%2', 1, 'D', 'R%2', 'L1', %3)")
                             .arg(day, machine, kg)));
    }
    void shipped(const QString& day, const QString& paper, const QString& kg, const QString& shipTo = QStringLiteral("0003"))
    {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_MAIN (CHUL_YYMM, BOOK_NO, PAPER_NO, CHULHA_DATE) VALUES ('2026/03', 'S', '%1', '%2')")
                             .arg(paper, day)));
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO MK_CHULHA_LOT (CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, PO_NO, COM_CODE, WS_SERL, NAME_NO, "
                                        "CHULHA_COM, CHULHA_DATE, LOT_NO, TOT_ROLLS, TOT_KG) VALUES ('2026/03', 'S', '%1', 1, 'P1', '0003', 1, 1, "
                                        "'%2', '%3', 'L1', 2, %4)")
                             .arg(paper, shipTo, day, kg)));
    }
    static QString jdate(const QString& day) { return QString(day).replace('/', '-'); }

    // A tab's rows by the statement on the SCM connection; the same case read the other way, the
    // mill's side on the mill's connection and the subsidiary's day over the direct connection
    // joined in the client, must give the very same rows.
    QStringList query(int tab, const QString& day, const QString& po = {})
    {
        const scm::ReconConditions c{day, QStringLiteral("0003"), po};
        const auto joined = [](const std::vector<QStringList>& rows) {
            QStringList out;
            for (const QStringList& r : rows) out << r.join('|');
            return out;
        };
        db::DbSession s(scm_);
        std::vector<QStringList> rows, apart;
        QString error;
        EXPECT_TRUE(scm::fnReconRead(s, tab, c, &rows, &error)) << error.toStdString();
        std::shared_ptr<db::Connection> direct = scm::fnScmDirectConnect(&error);
        EXPECT_TRUE(direct) << error.toStdString();
        if (direct) {
            db::DbSession subsidiary(direct);
            EXPECT_TRUE(scm::fnReconReadApart(shell_->session(), subsidiary, tab, c, &apart, &error)) << error.toStdString();
        }
        EXPECT_EQ(joined(apart), joined(rows)) << "read apart, tab " << tab << " on " << day.toStdString();
        return joined(rows);
    }
};

TEST_F(Reconcile, EachTabSetsTheMillBesideTheSubsidiaryOnePerKey)
{
    // Two receipts of one style, yarn, lot and brand against one subsidiary row.
    receipt("RA", "P1", {{"L5", "100"}}, "2026/03/05");
    receipt("RB", "P1", {{"L5", "50"}}, "2026/03/05");
    pdin("A", "2026/03/05", "L5", "150");
    // A return without its counterpart there.
    yarnReturn("BR6", "P1", "L6", "50", "2026/03/06");
    // A document the subsidiary holds that the mill no longer has.
    pdin("C", "2026/03/07", "L7", "30");
    // A style without the subsidiary's order number.
    receipt("RD", "P2", {{"L9", "10"}}, "2026/03/09");
    // A sample style, on both sides.
    execScm("INSERT INTO HSVINA.LINKSCM.dbo.PDORDER (JAKNO, PONO, STYLENO) VALUES ('J3', 'HV3', 'S')");
    execScm("INSERT INTO HSVINA.LINKSCM.dbo.PDORDERIN (PDINNO, JAKNO, FABRIC, COLOR) VALUES ('IN3', 'J3', 'B1', 'WHITE')");
    receipt("RS", "P3", {{"L8", "5"}}, "2026/03/10");
    pdin("S", "2026/03/10", "L8", "5", "IN3");
    // A line without a brand, empty at the mill and null at the subsidiary.
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('RN', '2026/03/14', 'P1', '0003')"));
    ASSERT_TRUE(exec("INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, BRAND, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) "
                     "VALUES ('RN', '2026/03/14', 'Y01', 1, 'L14', '', '01', 'B1', 12, 1)"));
    execScm("INSERT INTO HSVINA.LINKSCM.dbo.PDIN (INNO, SERL, JDATE, PDINNO, LOTNO, JUL, WGT) VALUES ('9316IN', 1, '2026-03-14', 'IN1', 'L14', 1, 12)");
    // Lots typed in either case: they meet case-blind and order case-blind on both backends.
    receipt("RC", "P1", {{"L1", "10"}, {"l2", "20"}, {"L3", "30"}}, "2026/03/16");
    pdin("D1", "2026/03/16", "L1", "10");
    pdin("D2", "2026/03/16", "L2", "20");
    pdin("D3", "2026/03/16", "l3", "30");
    // Production 120 against 118; two combinations of one colour against one row.
    ASSERT_TRUE(exec("INSERT INTO MK_WS_PATTERN (PO_NO, COM_CODE, WS_SERL, NAME_NO, VINA_COLOR, GUBUN_NAME) VALUES ('P1', '0003', 1, 2, 'RED', 'RED-B')"));
    made("2026/03/11", "M11", 1, "120");
    pdprod("K", "2026/03/11", "L1", "118");
    made("2026/03/12", "M12", 1, "60");
    made("2026/03/12", "M13", 2, "60");
    pdprod("L", "2026/03/12", "L1", "120");
    pdprod("M", "2026/03/13", "L1", "7");
    // Rolls whose binary sum leaves noise beside the subsidiary's 0.3 (0.30000000000000004 - 0.3).
    made("2026/03/15", "M15", 1, "0.1");
    made("2026/03/15", "M16", 1, "0.2");
    pdprod("Q", "2026/03/15", "L1", "0.3");
    // A shipment 120 against 118, and one to a ship-to the subsidiary knows apart.
    shipped("2026/03/11", "0011", "120");
    pdout("K", "2026/03/11", "L1", "118");
    shipped("2026/03/12", "0012", "40", "0034");
    pdout("L", "2026/03/12", "L1", "40", "OUT2");
    pdout("N", "2026/03/13", "L1", "9");

    struct Case {
        int tab;
        const char* day;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {kReconYarn, "2026/03/05", {"0003|해솔비나|ST-1|Y01|CM30|L5|BR|150.00|150.00|0.00"}},
        {kReconYarn, "2026/03/06", {"0003|해솔비나|ST-1|Y01|CM30|L6|BR|0.00|-50.00|-50.00"}},
        {kReconYarn, "2026/03/07", {"0003|해솔비나|ST-1|Y01|CM30|L7|BR|30.00|0.00|-30.00"}},
        {kReconYarn, "2026/03/09", {"0003|해솔비나|ST-2|Y01|CM30|L9|BR|0.00|10.00|10.00"}},
        {kReconYarn, "2026/03/10", {}},
        {kReconYarn, "2026/03/14", {"0003|해솔비나|ST-1|Y01|CM30|L14||12.00|12.00|0.00"}},
        {kReconYarn,
         "2026/03/16",
         {"0003|해솔비나|ST-1|Y01|CM30|L1|BR|10.00|10.00|0.00", "0003|해솔비나|ST-1|Y01|CM30|l2|BR|20.00|20.00|0.00",
          "0003|해솔비나|ST-1|Y01|CM30|L3|BR|30.00|30.00|0.00"}},
        {kReconProduction, "2026/03/11", {"0003|해솔비나|ST-1|SJ|RED-A|L1|118.00|120.00|2.00"}},
        {kReconProduction, "2026/03/12", {"0003|해솔비나|ST-1|SJ|RED-A|L1|120.00|120.00|0.00"}},
        {kReconProduction, "2026/03/13", {"0003|해솔비나|ST-1|SJ|RED-A|L1|7.00|0.00|-7.00"}},
        {kReconProduction, "2026/03/15", {"0003|해솔비나|ST-1|SJ|RED-A|L1|0.30|0.30|0.00"}},
        {kReconShipment, "2026/03/11", {"0003|해솔비나|ST-1|SJ|1|RED-A|L1|0003|해솔비나|118.00|120.00|-2.00"}},
        {kReconShipment, "2026/03/12", {"0003|해솔비나|ST-1|SJ|1|RED-A|L1|0034|해솔비나(출고)|40.00|40.00|0.00"}},
        {kReconShipment, "2026/03/13", {"0003|해솔비나|ST-1|SJ|1|RED-A|L1|0003|해솔비나|9.00|0.00|9.00"}},
        {kReconShipment, "2026/03/05", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("tab %1 on %2").arg(c.tab).arg(c.day).toStdString());
        EXPECT_EQ(query(c.tab, c.day), c.rows);
    }
}

TEST_F(Reconcile, APoListsItsStyleOnly)
{
    receipt("RA", "P1", {{"L5", "100"}}, "2026/03/05");
    receipt("RD", "P2", {{"L9", "10"}}, "2026/03/05");
    pdin("A", "2026/03/05", "L5", "100");
    pdin("B", "2026/03/05", "L4", "3");
    EXPECT_EQ(query(kReconYarn, "2026/03/05"), (QStringList{"0003|해솔비나|ST-1|Y01|CM30|L4|BR|3.00|0.00|-3.00",
                                                           "0003|해솔비나|ST-1|Y01|CM30|L5|BR|100.00|100.00|0.00",
                                                           "0003|해솔비나|ST-2|Y01|CM30|L9|BR|0.00|10.00|10.00"}));
    EXPECT_EQ(query(kReconYarn, "2026/03/05", "P2"), QStringList{"0003|해솔비나|ST-2|Y01|CM30|L9|BR|0.00|10.00|10.00"});
    EXPECT_EQ(query(kReconYarn, "2026/03/05", "P1").size(), 2);
    EXPECT_EQ(query(kReconYarn, "2026/03/05", "P3"), QStringList());
}

TEST_F(Reconcile, TransferredDayIsAllZeroAndALaterEditShowsExactlyItself)
{
    for (const char* kind : {"IPHA", "BANSONG", "PROD", "CHULHA"}) ASSERT_EQ(transfer(kind), "") << kind;
    const QStringList yarn = query(kReconYarn, scmtest::kDay);
    EXPECT_EQ(yarn, (QStringList{"0003|해솔비나|ST-1|Y01|CM30|L1|BR|80.50|80.50|0.00", "0003|해솔비나|ST-1|Y01|CM30|L2|BR|50.00|50.00|0.00"}));
    EXPECT_EQ(query(kReconProduction, scmtest::kDay), QStringList{"0003|해솔비나|ST-1|SJ|RED-A|L1|44.00|44.00|0.00"});
    EXPECT_EQ(query(kReconShipment, scmtest::kDay), QStringList{"0003|해솔비나|ST-1|SJ|1|RED-A|L1|0003|해솔비나|44.00|44.00|0.00"});
    // A line weighed again at the mill after the transfer.
    ASSERT_TRUE(exec("UPDATE MK_YARN_IPHA SET YARN_KG = 55 WHERE IPHA_NO = 'R1' AND LOT_NO = 'L2'"));
    EXPECT_EQ(query(kReconYarn, scmtest::kDay), (QStringList{yarn[0], "0003|해솔비나|ST-1|Y01|CM30|L2|BR|50.00|55.00|5.00"}));
}

TEST(ReconcileRules, RefusesADateThatIsNoDateAndAnyCustomerButTheSubsidiary)
{
    const QString dateText = QStringLiteral("조회일자 입력이 잘못되었습니다.     "), custText = QStringLiteral("거래처 입력이 잘못되었습니다.     ");
    struct Case {
        const char *date, *customer;
        QString text, title;
    };
    const std::vector<Case> cases = {
        {"2026/03/0", "0003", dateText, "조회일자 누락"}, {"", "0003", dateText, "조회일자 누락"},
        {"2026/02/30", "0003", dateText, "조회일자 누락"}, {"2026-03-02", "0003", dateText, "조회일자 누락"},
        {"2026/03/02", "0001", custText, "거래처누락"},   {"2026/03/02", "", custText, "거래처누락"},
        {" 2026/03/02 ", " 0003 ", {}, {}},
    };
    for (const Case& c : cases) {
        const scm::ReconRefusal r = scm::fnReconRefusal({c.date, c.customer, {}});
        EXPECT_EQ(r.text, c.text) << c.date << "/" << c.customer;
        EXPECT_EQ(r.title, c.title) << c.date << "/" << c.customer;
    }
}

TEST(ReconcileRules, MergesLeadingRunsWithinTheColumnsBeforeThem)
{
    // Five rows of one style and yarn, lots 3 + 2, then the second lot again under another style.
    const auto row = [](const char* style, const char* lot) {
        return QStringList{"0003", "해솔비나", style, "Y01", "CM30", lot, "BR", "1", "1", "0"};
    };
    const std::vector<QStringList> rows = {row("ST-1", "L1"), row("ST-1", "L1"), row("ST-1", "L1"), row("ST-1", "L2"),
                                           row("ST-1", "L2"), row("ST-2", "L2")};
    const std::vector<scm::ReconSpan> spans = scm::fnReconMerges(rows, scm::fnReconMergeColumns(kReconYarn));
    const std::vector<scm::ReconSpan> expected = {
        {6, 1, 3}, {7, 1, 3},                                  // the first lot ends at row 4
        {3, 1, 5}, {4, 1, 5}, {5, 1, 5}, {6, 4, 2}, {7, 4, 2}, // the style ends at row 6
        {1, 1, 6}, {2, 1, 6},                                  // the customer runs to the end
    };
    EXPECT_EQ(spans, expected);
    // Nothing repeated, or one row: no spans.
    EXPECT_TRUE(scm::fnReconMerges({row("ST-1", "L1")}, scm::fnReconMergeColumns(kReconYarn)).empty());
    EXPECT_TRUE(scm::fnReconMerges({}, scm::fnReconMergeColumns(kReconYarn)).empty());
    // The shipment grid never merges its codes (columns 5 and 8).
    const QStringList a{"0003", "V", "ST", "SJ", "1", "RED", "L1", "0003", "V", "1", "1", "0"};
    QStringList b = a;
    b[4] = "2";
    b[7] = "0034";
    for (const scm::ReconSpan& s : scm::fnReconMerges({a, b}, scm::fnReconMergeColumns(kReconShipment)))
        EXPECT_TRUE(s.col != 5 && s.col != 8) << s.col;
}

TEST(ReconcileRules, TotalsAreExactSumsOfTheRoundedCells)
{
    const auto row = [](const char* tran, const char* real, const char* diff) {
        return QStringList{"", "", "", "", "", "", tran, real, diff};
    };
    struct Case {
        std::vector<QStringList> rows;
        scm::ReconTotals totals;
    };
    const std::vector<Case> cases = {
        {{row("0", "1.004", "1.004"), row("0", "2.006", "2.006")}, {"0.00", "3.01", "3.01"}},
        {{row("0.1", "0.2", "0.1"), row("0.1", "0.2", "0.1"), row("0.1", "0.2", "0.1")}, {"0.30", "0.60", "0.30"}},
        {{row("123456789.99", "123456789.99", "0"), row("0.01", "0", "-0.01")}, {"123456790.00", "123456789.99", "-0.01"}},
        {{}, {"0.00", "0.00", "0.00"}},
    };
    for (const Case& c : cases) {
        const scm::ReconTotals t = scm::fnReconTotals(c.rows, kReconProduction);
        EXPECT_EQ(t.transferred, c.totals.transferred);
        EXPECT_EQ(t.actual, c.totals.actual);
        EXPECT_EQ(t.difference, c.totals.difference);
    }
}

} // namespace
