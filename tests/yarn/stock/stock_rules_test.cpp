// The box stock as the two logs keep it: every line of the rule table, each case in a
// transaction whose next statement sees the effect; the set statements of the screens; round
// trips that give the stock row back exactly; two workstations moving one box.
#include "yarn/yarn_fixture.h"

#include "app/demo_data.h"
#include "yarn/stock/stock_check.h"

namespace {

using yarntest::YarnDb;

const QString B1 = "20261201001-0001";
const QString B2 = "20261201001-0002";
const QString NEWBOX = "20261201001-0009";

QString expand(QString text) { return text.replace("{1}", B1).replace("{2}", B2).replace("{n}", NEWBOX); }

// Where the box is: "1|0" in stock, "0|1" set aside while out.
const char* kWhere = "SELECT (SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE BARCODE = '{1}'), "
                     "(SELECT COUNT(*) FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = '{1}')";
const char* kOrder = "SELECT PO_NO, WS_SERL, IPHA_NO, IPGO_DATE, BODY_GUBUN FROM MK_BLOCKSTATUS WHERE BARCODE = '{1}'";
const char* kPlace = "SELECT CG_CODE, BL_CODE, YARN_KG FROM MK_BLOCKSTATUS WHERE BARCODE = '{1}'";

class StockRules : public YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        ASSERT_TRUE(exec(receipt(B1))) << lastError;
        ASSERT_TRUE(exec(receipt(B2))) << lastError;
    }
    static QString conversionPair(int first, const QString& target)
    {
        return inMove(B1, "4", first, "", "-22.68") + "\n" + inMove(B1, "4", first + 1, target, "22.68");
    }
    static QString directIn(const QString& kind) // a row not copied from the stock
    {
        return QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, PO_NO, BOX_KG, IPGO_DATE, PAPER_NO) "
                       "VALUES ('{1}', '%1', 1, '2612000077', 22.68, '2026/12/06', 'R-09')")
            .arg(kind);
    }
    static QString directOut(const QString& kind, const QString& paper)
    {
        return QString("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, BOX_KG, CHULGO_DATE, CG_CODE, BL_CODE) "
                       "VALUES ('%2', '%1', '{1}', 22.68, '2026/12/07', '01', 'A-01')")
            .arg(kind, paper);
    }
};

struct Case {
    const char* name;
    QStringList before;
    QString statement;
    const char* refusal; // the message the statement fails with, or nullptr
    QString check = {};
    QString expected = {};
};

const char* kKnown = "이미 등록된 박스 바코드입니다";
const char* kNotInStock = "재고에 없는 박스입니다";
const char* kLater = "이후의 이동이 남아 있어 되돌릴 수 없는 박스입니다";
const char* kNotOnShipment = "이 출고 송장으로 나간 박스가 아닙니다";
const char* kNegative = "박스 중량은 0 이상이어야 합니다";

TEST_F(StockRules, EveryLineOfTheRuleTable)
{
    const QString issue = outMove("{1}", "0", "0312000001");
    const QString ship = outMove("{1}", "1", "000123");
    const QString back = reReceipt("{1}", "000123", "B-02", "20.1");
    const QString weight = "SELECT YARN_KG FROM MK_BLOCKSTATUS WHERE BARCODE = '{1}'";
    const std::vector<Case> cases = {
        // In-log kinds "1" and "3" make the box.
        {"receipt makes the box", {}, receipt(NEWBOX), nullptr,
         "SELECT BL_CODE, PO_NO, YARN_KG, IPGO_DATE, IPHA_NO, BRAND FROM MK_BLOCKSTATUS WHERE BARCODE = '{n}'",
         "A-01|2612000001|22.68|2026/12/01|2612000100|효성"},
        {"floor return makes the box", {}, receipt(NEWBOX, "2026/12/02", "5.5", "C-01", "2612000001", "3"), nullptr,
         "SELECT BL_CODE, YARN_KG, IPGO_DATE FROM MK_BLOCKSTATUS WHERE BARCODE = '{n}'", "C-01|5.5|2026/12/02"},
        {"a barcode in stock is known", {}, receipt("{1}", "2026/12/02", "5", "A-01", "2612000001", "3"), kKnown},
        {"a barcode that left is known", {issue}, receipt("{1}", "2026/12/02", "5", "A-01", "2612000001", "3"), kKnown},
        {"a receipt weighs nothing negative", {}, receipt(NEWBOX, "2026/12/01", "-1"), kNegative},
        {"receipt weight follows", {}, "UPDATE MK_IPGO_LOG SET BOX_KG = 20.5 WHERE BARCODE = '{1}' AND GUBUN = '1'", nullptr, weight,
         "20.5"},
        {"receipt weight of a box out", {issue}, "UPDATE MK_IPGO_LOG SET BOX_KG = 20.5 WHERE BARCODE = '{1}'", kNotInStock},
        {"receipt weight of a box back from a subcontractor", {ship, back},
         "UPDATE MK_IPGO_LOG SET BOX_KG = 20.5 WHERE BARCODE = '{1}'", kLater},
        {"deleted receipt removes the box", {}, "DELETE FROM MK_IPGO_LOG WHERE BARCODE = '{1}'", nullptr, kWhere, "0|0"},
        {"deleted receipt of a box out", {issue}, "DELETE FROM MK_IPGO_LOG WHERE BARCODE = '{1}'", kNotInStock},
        {"deleted receipt of a converted box", {conversionPair(1, "2612000077")},
         "DELETE FROM MK_IPGO_LOG WHERE BARCODE = '{1}' AND GUBUN = '1'", kLater},
        // Kind "4": the row with a negative weight leaves the old order, the other brings the new.
        {"conversion brings its order", {inMove("{1}", "4", 1, "", "-22.68")}, inMove("{1}", "4", 2, "2612000077", "22.68"),
         nullptr, kOrder, "2612000077|2|2026120001|2026/12/06|B"},
        {"modified conversion brings the new target", {conversionPair(1, "2612000077")},
         "UPDATE MK_IPGO_LOG SET PO_NO = '2612000088' WHERE BARCODE = '{1}' AND GUBUN = '4' AND LOG_CNT = 2", nullptr, kOrder,
         "2612000088|2|2026120001|2026/12/06|B"},
        {"an older conversion is not modified", {conversionPair(1, "2612000077"), conversionPair(3, "2612000088")},
         "UPDATE MK_IPGO_LOG SET PO_NO = '2612000099' WHERE BARCODE = '{1}' AND GUBUN = '4' AND LOG_CNT = 2", kLater},
        {"cancelled conversion gives the order back",
         {conversionPair(1, "2612000077"), "DELETE FROM MK_IPGO_LOG WHERE BARCODE = '{1}' AND GUBUN = '4' AND LOG_CNT = 2"},
         "DELETE FROM MK_IPGO_LOG WHERE BARCODE = '{1}' AND GUBUN = '4' AND LOG_CNT = 1", nullptr,
         "SELECT PO_NO, WS_SERL FROM MK_BLOCKSTATUS WHERE BARCODE = '{1}'", "2612000001|1"},
        {"the pair cancelled in one statement", {conversionPair(1, "2612000077")},
         "DELETE FROM MK_IPGO_LOG WHERE BARCODE = '{1}' AND GUBUN = '4'", nullptr,
         "SELECT PO_NO, WS_SERL FROM MK_BLOCKSTATUS WHERE BARCODE = '{1}'", "2612000001|1"},
        {"an older conversion is not cancelled", {conversionPair(1, "2612000077"), conversionPair(3, "2612000088")},
         "DELETE FROM MK_IPGO_LOG WHERE BARCODE = '{1}' AND GUBUN = '4' AND LOG_CNT = 2", kLater},
        {"conversion of a box out", {issue}, directIn("4"), kNotInStock},
        // Kind "5": back to the supplier.
        {"return to the supplier sets the box aside", {}, inMove("{1}", "5", 1, "", "-22.68"), nullptr, kWhere, "0|1"},
        {"cancelled return brings it back", {inMove("{1}", "5", 1, "", "-22.68")},
         "DELETE FROM MK_IPGO_LOG WHERE BARCODE = '{1}' AND GUBUN = '5'", nullptr, kWhere, "1|0"},
        {"return of a box out", {issue}, directIn("5"), kNotInStock},
        // Out-log kinds '0', '1', '4' take the box out.
        {"issue sets the box aside", {}, issue, nullptr, kWhere, "0|1"},
        {"shipment sets the box aside", {}, ship, nullptr, kWhere, "0|1"},
        {"processing sets the box aside", {}, outMove("{1}", "4", "P-0001"), nullptr, kWhere, "0|1"},
        {"nothing leaves twice", {issue}, directOut("0", "0312000002"), kNotInStock},
        {"cancelled issue brings the box back", {issue}, "DELETE FROM MK_CHULGO_LOG WHERE BARCODE = '{1}'", nullptr, kPlace,
         "01|A-01|22.68"},
        {"a shipment came back is not cancelled", {ship, back},
         "DELETE FROM MK_CHULGO_LOG WHERE BARCODE = '{1}' AND OUT_GUBUN = '1'", kLater},
        // Out-log "5": back from the subcontractor.
        {"re-receipt in its own block and weight", {ship}, back, nullptr, kPlace, "02|B-02|20.1"},
        {"re-receipt of another shipment", {ship}, directOut("5", "000999"), kNotOnShipment},
        {"re-receipt of a box issued", {issue}, directOut("5", "0312000001"), kNotOnShipment},
        {"re-receipt weight follows", {ship, back}, "UPDATE MK_CHULGO_LOG SET BOX_KG = 19 WHERE OUT_GUBUN = '5'", nullptr, weight,
         "19"},
        {"cancelled re-receipt sets the box aside as shipped", {ship, back},
         "DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'", nullptr,
         "SELECT CG_CODE, BL_CODE, YARN_KG, OUT_PAPER_NO, OUT_GUBUN FROM MK_BLOCKSTATUS_OUT WHERE BARCODE = '{1}'",
         "01|A-01|22.68|000123|1"},
        {"re-receipt of a box issued since", {ship, back, outMove("{1}", "0", "0312000009")},
         "DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'", kLater},
        {"re-receipt of a box moved since", {ship, back, "UPDATE MK_BLOCKSTATUS SET BL_CODE = 'C-03' WHERE BARCODE = '{1}'"},
         "DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'", kLater},
        {"a log row keeps its box", {}, "UPDATE MK_IPGO_LOG SET BARCODE = '20261201001-0077' WHERE BARCODE = '{1}'",
         "박스 이동 기록의 바코드와 구분은 바꿀 수 없습니다"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session->BeginTrans());
        for (const QString& b : c.before)
            for (const QString& statement : expand(b).split('\n')) ASSERT_TRUE(exec(statement)) << lastError;
        const bool ok = exec(expand(c.statement));
        if (c.refusal) {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(lastError.contains(c.refusal)) << lastError;
            EXPECT_TRUE(lastError.contains(expand(c.statement).contains(NEWBOX) ? NEWBOX : B1)) << "names the box: " << lastError;
        } else {
            EXPECT_TRUE(ok) << lastError;
            EXPECT_EQ(one(expand(c.check)), c.expected);
        }
        session->RollbackTrans();
        EXPECT_EQ(one(expand(kWhere)), "1|0") << "the rollback leaves the box as it was";
    }
}

// The screens' set statements read the stock while the trigger takes rows out of it: each moves
// exactly the boxes it chose.
TEST_F(StockRules, SetStatementsMoveTheBoxesTheyChose)
{
    for (int i = 3; i <= 8; ++i) ASSERT_TRUE(exec(receipt(QString("20261201001-%1").arg(i, 4, 10, QChar('0'))))) << lastError;
    ASSERT_TRUE(session->BeginTrans());
    ASSERT_TRUE(exec("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, PO_NO, COM_CODE, YARN_CODE, LOT_NO, BOX_KG, "
                     "CHULGO_DATE, CG_CODE, BL_CODE, WS_SERL, IPGO_WS_SERL) SELECT TOP 3 '0312000001', '0', BARCODE, PO_NO, "
                     "COM_CODE, YARN_CODE, LOT_NO, YARN_KG, '2026/12/10', CG_CODE, BL_CODE, WS_SERL, WS_SERL FROM MK_BLOCKSTATUS "
                     "WHERE LOT_NO = 'L-77' ORDER BY BARCODE"))
        << lastError;
    EXPECT_EQ(session->RowsAffected(), 3);
    EXPECT_EQ(rows("SELECT BARCODE FROM MK_BLOCKSTATUS_OUT ORDER BY BARCODE"),
              QStringList({"20261201001-0001", "20261201001-0002", "20261201001-0003"}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCKSTATUS"), "5");
    // Two boxes back: the cancel chooses the highest barcodes of the issue.
    ASSERT_TRUE(exec("DELETE FROM MK_CHULGO_LOG WHERE PAPER_NO = '0312000001' AND BARCODE IN (SELECT TOP 2 BARCODE "
                     "FROM MK_CHULGO_LOG WHERE PAPER_NO = '0312000001' ORDER BY BARCODE DESC)"))
        << lastError;
    EXPECT_EQ(session->RowsAffected(), 2);
    EXPECT_EQ(rows("SELECT BARCODE FROM MK_BLOCKSTATUS_OUT"), QStringList({"20261201001-0001"}));
    // The receipt correction removes two boxes of the line, chosen from the stock it changes.
    ASSERT_TRUE(exec("DELETE FROM MK_IPGO_LOG WHERE GUBUN = '1' AND BARCODE IN (SELECT TOP 2 BARCODE FROM MK_BLOCKSTATUS "
                     "WHERE LOT_NO = 'L-77' ORDER BY BARCODE DESC)"))
        << lastError;
    EXPECT_EQ(session->RowsAffected(), 2);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCKSTATUS"), "5");
    EXPECT_EQ(one("SELECT MAX(BARCODE) FROM MK_BLOCKSTATUS"), "20261201001-0006");
    ASSERT_TRUE(session->CommitTrans());
}

// Each move undone gives the stock row back exactly as it was, value and type of every column.
TEST_F(StockRules, RoundTripsGiveTheRowBackExactly)
{
    struct Trip {
        const char* name;
        QStringList there;
        QStringList back;
    };
    const std::vector<Trip> trips = {
        {"issue", {outMove(B1, "0", "0312000001")}, {"DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '0'"}},
        {"shipment and re-receipt",
         {outMove(B1, "1", "000123"), reReceipt(B1, "000123", "B-02", "20.1")},
         {"DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'", "DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '1'"}},
        {"return", {inMove(B1, "5", 1, "", "-22.68")}, {"DELETE FROM MK_IPGO_LOG WHERE GUBUN = '5'"}},
        // The conversion cancel writes the receipt date, receipt number and body part back itself.
        {"conversion",
         {inMove(B1, "4", 1, "", "-22.68"), inMove(B1, "4", 2, "2612000077", "22.68")},
         {"DELETE FROM MK_IPGO_LOG WHERE GUBUN = '4' AND LOG_CNT = 2", "DELETE FROM MK_IPGO_LOG WHERE GUBUN = '4' AND LOG_CNT = 1",
          "UPDATE MK_BLOCKSTATUS SET IPGO_DATE = '2026/12/01', IPHA_NO = '2612000100', BODY_GUBUN = '' WHERE BARCODE = '" + B1
              + "'"}},
    };
    for (const Trip& t : trips) {
        SCOPED_TRACE(t.name);
        const std::vector<db::Value> before = stockRow(B1);
        ASSERT_EQ(before.size(), 21u);
        for (const QString& s : t.there) ASSERT_TRUE(exec(s)) << lastError;
        EXPECT_NE(stockRow(B1), before);
        for (const QString& s : t.back) ASSERT_TRUE(exec(s)) << lastError;
        EXPECT_EQ(stockRow(B1), before);
        EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCKSTATUS_OUT"), "0");
    }
}

// Internal conversions write the order into the stock row with no log row; a later customer
// conversion takes the box from that order and its cancel gives that order back.
TEST_F(StockRules, InternalConversionSurvivesACustomerConversion)
{
    ASSERT_TRUE(exec("UPDATE MK_BLOCKSTATUS SET PO_NO = '2612000050', COM_CODE = '0001', WS_SERL = 3 WHERE BARCODE = '" + B1 + "'"));
    ASSERT_TRUE(exec(inMove(B1, "4", 1, "", "-22.68")));
    ASSERT_TRUE(exec(inMove(B1, "4", 2, "2612000077", "22.68")));
    EXPECT_EQ(one("SELECT PO_NO, COM_CODE, WS_SERL FROM MK_BLOCKSTATUS WHERE BARCODE = '" + B1 + "'"), "2612000077|0001|2");
    ASSERT_TRUE(exec("DELETE FROM MK_IPGO_LOG WHERE GUBUN = '4' AND LOG_CNT = 2"));
    ASSERT_TRUE(exec("DELETE FROM MK_IPGO_LOG WHERE GUBUN = '4' AND LOG_CNT = 1"));
    EXPECT_EQ(one("SELECT PO_NO, COM_CODE, WS_SERL FROM MK_BLOCKSTATUS WHERE BARCODE = '" + B1 + "'"), "2612000050|0001|3");
}

// Two workstations list the same box; the first issues it. The second save fails naming the box
// and keeps nothing of its own, and the older move cannot be undone under the newer one.
TEST_F(StockRules, OneBoxIssuedFromTwoWorkstations)
{
    auto other = openWorkstation();
    db::DbSession theirs(other);
    ASSERT_TRUE(theirs.OpenResult("SELECT BARCODE FROM MK_BLOCKSTATUS ORDER BY BARCODE"));
    ASSERT_FALSE(theirs.EOF());
    theirs.MClose();

    ASSERT_TRUE(session->BeginTrans());
    ASSERT_TRUE(exec(outMove(B1, "1", "000123")));
    ASSERT_TRUE(session->CommitTrans());

    // The second workstation's save: both boxes it listed, then the box it lost.
    ASSERT_TRUE(theirs.BeginTrans());
    const QString row = "INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, BOX_KG, CHULGO_DATE, CG_CODE, BL_CODE) "
                        "VALUES ('0312000002', '0', '%1', 22.68, '2026/12/07', '01', 'A-01')";
    ASSERT_TRUE(theirs.ExecuteSql(row.arg(B2))) << theirs.ErrorText();
    EXPECT_FALSE(theirs.ExecuteSql(row.arg(B1)));
    EXPECT_TRUE(theirs.ErrorText().contains(QString(kNotInStock) + ": " + B1)) << theirs.ErrorText();
    theirs.RollbackTrans();
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULGO_LOG"), "1");
    EXPECT_EQ(one("SELECT BARCODE FROM MK_BLOCKSTATUS"), B2) << "the second save kept nothing";

    // Back from the subcontractor, then issued: neither the re-receipt nor the shipment can be
    // undone while the issue stands.
    ASSERT_TRUE(exec(reReceipt(B1, "000123", "B-02", "20.1")));
    ASSERT_TRUE(exec(outMove(B1, "0", "0312000003")));
    EXPECT_FALSE(theirs.ExecuteSql("DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '5'"));
    EXPECT_TRUE(theirs.ErrorText().contains(QString(kLater) + ": " + B1)) << theirs.ErrorText();
    EXPECT_FALSE(theirs.ExecuteSql("DELETE FROM MK_CHULGO_LOG WHERE OUT_GUBUN = '1'"));
    EXPECT_FALSE(theirs.ExecuteSql("DELETE FROM MK_IPGO_LOG WHERE BARCODE = '" + B1 + "'"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_CHULGO_LOG"), "3");
}

// A database whose box stock has the short form of the code masters gets the whole stock table
// and the triggers; its rows stay.
class ShortStockTable : public YarnDb {
protected:
    void SetUp() override
    {
        SetUpWith({"CREATE TABLE MK_BLOCKSTATUS (BARCODE VARCHAR(20) NOT NULL PRIMARY KEY, CG_CODE VARCHAR(2), BL_CODE VARCHAR(8), "
                   "COM_CODE VARCHAR(4), PO_NO VARCHAR(10), WS_SERL INT, YARN_CODE VARCHAR(5), LOT_NO NVARCHAR(30), "
                   "IPGO_DATE VARCHAR(10), YARN_KG DECIMAL(10,2))",
                   "INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, YARN_KG) VALUES ('Y2400001', '01', 'A-02', 22.68)"});
    }
};

// knt-admin's upgrade writes the opening receipt row of every box an earlier layout left without
// logs (the weight a box held, its date or else the day of the upgrade); the stock check that named
// those boxes finds nothing then, the boxes lie where they lay, and a second run writes nothing.
TEST_F(ShortStockTable, TheUpgradeWritesTheOpeningLogsOfItsBoxes)
{
    ASSERT_TRUE(exec("INSERT INTO MK_BLOCKSTATUS (BARCODE, CG_CODE, BL_CODE, COM_CODE, PO_NO, WS_SERL, YARN_CODE, LOT_NO, "
                     "IPGO_DATE, YARN_KG, BRAND) VALUES ('Y2400002', '01', 'A-01', '0101', '2612000001', 1, '10001', 'L-1', "
                     "'2024/03/02', 20.5, 'BR')"))
        << lastError;
    for (const char* block : {"A-01", "A-02"})
        ASSERT_TRUE(exec(QString("INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) SELECT '01', '%1', '%1' WHERE NOT EXISTS "
                                 "(SELECT 1 FROM MK_BLOCK WHERE CG_CODE = '01' AND BL_CODE = '%1')")
                             .arg(block)))
            << lastError;
    std::vector<yarn::StockFinding> found;
    QString error;
    ASSERT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
    EXPECT_EQ(found.size(), 2u) << "before: both boxes are stock no log explains";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(fnBaseRowsLoad(*session, &error)) << error;
        found.clear();
        ASSERT_TRUE(yarn::fnCheckStock(*session, &found, &error)) << error;
        for (const yarn::StockFinding& f : found) ADD_FAILURE() << f.kind << " " << f.key << " " << f.detail;
        EXPECT_EQ(rows("SELECT BARCODE, GUBUN, LOG_CNT, BOX_KG, COALESCE(IPHA_NO, '-') FROM MK_IPGO_LOG ORDER BY BARCODE"),
                  QStringList({"Y2400001|1|1|22.68|-", "Y2400002|1|1|20.5|-"}));
        EXPECT_EQ(rows("SELECT BARCODE, BL_CODE, YARN_KG, COALESCE(BRAND, '-'), COALESCE(PO_NO, '-') FROM MK_BLOCKSTATUS "
                       "ORDER BY BARCODE"),
                  QStringList({"Y2400001|A-02|22.68|-|-", "Y2400002|A-01|20.5|BR|2612000001"}));
        EXPECT_EQ(one("SELECT IPGO_DATE FROM MK_IPGO_LOG WHERE BARCODE = 'Y2400002'"), "2024/03/02");
        EXPECT_EQ(one("SELECT LEN(IPGO_DATE) FROM MK_BLOCKSTATUS WHERE BARCODE = 'Y2400001'"), "10");
    }
    // An opening box then moves as any other.
    ASSERT_TRUE(exec("INSERT INTO MK_CHULGO_LOG (PAPER_NO, OUT_GUBUN, BARCODE, BOX_KG, CHULGO_DATE, CG_CODE, BL_CODE) "
                     "VALUES ('0312000002', '0', 'Y2400002', 20.5, '2026/12/07', '01', 'A-01')"))
        << lastError;
    EXPECT_EQ(one("SELECT COUNT(*) FROM MK_BLOCKSTATUS WHERE BARCODE = 'Y2400002'"), "0");
}

TEST_F(ShortStockTable, UpgradedWithItsRows)
{
    EXPECT_EQ(one("SELECT BARCODE, BL_CODE, YARN_KG, COALESCE(BRAND, '-') FROM MK_BLOCKSTATUS"), "Y2400001|A-02|22.68|-");
    ASSERT_TRUE(exec(receipt(B1))) << lastError;
    EXPECT_EQ(one("SELECT BRAND, WORK_ID, BODY_GUBUN FROM MK_BLOCKSTATUS WHERE BARCODE = '" + B1 + "'"), "효성|W01|");
}

} // namespace
