// The stock queries on a small fixture: KNTQ0213 per condition and its row grouping, the block
// list, a block's boxes (a box without its style row included) and its split by yarn kind, and
// the partner firm's snapshots stepped through in its own database.
#include <QDir>
#include <QFileInfo>

#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"
#include "yarn/stock/stock_queries.h"
#include "yarn/yarn_fixture.h"

namespace {

// Runs the SQL that the yarn stock functions build against a few known rows and compares the
// result, joined with '|', with text worked out by hand. One fixture seeds four boxes and their
// master rows; its tests send either a built query with its bound parameters or the KNTQ0213 call
// with quoted literals. The second fixture keeps a connection of its own and three transfers in
// the partner table, which the snapshot query steps through and the report prints. Rows are
// compared as ordered lists, so the sort order is checked along with the values.
class StockQueries : public yarntest::YarnDb {
protected:
    void SetUp() override
    {
        YarnDb::SetUp();
        // Starts from the standard receipt and changes only what a stock condition looks at. The
        // ASSERT inside ends the lambda alone, so after a failed box SetUp still goes on to the
        // next one.
        auto box = [&](const QString& barcode, const QString& date, const QString& kg, const QString& block, const QString& po,
                       const QString& customer, const QString& yarn, const QString& lot) {
            QString sql = receipt(barcode, date, kg, block, po);
            // Customer, yarn and lot are swapped by matching the literal text of the receipt's
            // SQL. If that text changes, for instance the customer and yarn no longer standing
            // side by side, replace finds nothing and raises no error, and the box keeps the
            // default values.
            sql.replace("'0101', '10001'", "'" + customer + "', '" + yarn + "'").replace("'L-77'", "'" + lot + "'");
            ASSERT_TRUE(exec(sql)) << lastError;
        };
        // B1 and B2 differ only in date and weight, so they fall into one stock row: 2 boxes, 20 +
        // 22 = 42 kg, with the later date 2026/12/02.
        box("B1", "2026/12/01", "20", "A-01", "PO1", "0101", "10001", "L-77");
        box("B2", "2026/12/02", "22", "A-01", "PO1", "0101", "10001", "L-77");
        box("B3", "2026/12/01", "30", "A-02", "PO1", "0101", "10002", "L-88");
        box("B4", "2026/12/01", "25", "A-01", "PO2", "0102", "10003", "L-77"); // style row missing
        // Blocks A-03 and B-01 get no box, to show that empty blocks are listed. Of the two
        // employees only E1, named on the style, has a user row here with team 20201; the
        // division's E2 has none, so a team condition finds PO1 through the style.
        for (const char* sql : {
                 "INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', 'AAA'), ('0102', 'BBB'), ('0201', 'SUP')",
                 "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_GRADE, YARN_NAME, YARN_GROUP_NAME, THICK, COLOR) VALUES "
                 "('10001', '1', 'CM 30/1', 'COTTON', '30', 'WHITE'), ('10002', '3', 'MEL 30/1', 'COTTON', '30', 'GREY'), "
                 "('10003', '2', 'DYED 20/1', 'TC', '20', 'RED')",
                 "INSERT INTO MK_BLOCK (CG_CODE, BL_CODE, BL_NAME) VALUES ('01', 'A-01', 'A01'), ('01', 'A-02', 'A02'), "
                 "('01', 'A-03', 'A03'), ('02', 'B-01', 'B01')",
                 "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, BUY_CODE, DIV_CODE, EMP_CODE, IS_OVER) VALUES "
                 "('0101', 'PO1', 'ST-1', 'B1', 'D1', 'E1', 'N')",
                 "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', 'KIM', '20201')",
                 "INSERT INTO MK_DIVISION (BUY_CODE, DIV_CODE, DIVISION, EMP_CODE) VALUES ('B1', 'D1', 'TEAM 1', 'E2')",
             })
            ASSERT_TRUE(exec(sql)) << lastError;
    }
    // Columns are picked by their zero-based position, so a changed select list in a query shifts
    // what the expected rows mean. A failed statement is reported with its SQL by EXPECT, since
    // ASSERT cannot be used in a function that returns a value.
    QStringList run(const yarn::StockQuery& q, const QList<int>& columns)
    {
        QStringList out;
        EXPECT_TRUE(session->OpenResult(q.sql, q.params)) << session->ErrorText() << "\n" << q.sql;
        for (; !session->EOF(); session->MoveNext()) {
            QStringList f;
            for (int c : columns) f << session->GData(c);
            out << f.join('|');
        }
        session->MClose();
        return out;
    }
    // KNTQ0213 through its EXEC with the inputs given by number (1-based), the rest open.
    QStringList stock(const std::map<int, QString>& given)
    {
        QStringList values;
        // Every one of the 18 inputs is sent, an empty literal where none is given. Quotes are
        // doubled, so the customer value holding a DROP TABLE stays one literal that matches no
        // customer and the table is left alone.
        for (int n = 1; n <= 18; ++n) values << "'" + (given.count(n) ? QString(given.at(n)).replace("'", "''") : QString()) + "'";
        QStringList out;
        EXPECT_TRUE(session->OpenResult(" EXEC KNTQ0213 \n " + values.join(", \n "))) << session->ErrorText();
        // The rows below read up to position 11, which takes at least 12 columns.
        EXPECT_GE(session->FieldCount(), 12);
        for (; !session->EOF(); session->MoveNext())
            out << QStringList{session->GData(0), session->GData(1), session->GData(3), session->GData(7), session->GData(9),
                               session->GData(11)}
                       .join('|');
        session->MClose();
        return out;
    }
};

TEST_F(StockQueries, StockByConditionGroupedByCustomerAndLot)
{
    // The last row is B4: its order PO2 has no style row, so the style is empty but the box still
    // counts.
    const QStringList all = {"AAA|ST-1|L-77|2|42|2026/12/02", "AAA|ST-1|L-88|1|30|2026/12/01", "BBB||L-77|1|25|2026/12/01"};
    struct Case {
        std::map<int, QString> given;
        QStringList rows;
    };
    // Input 5 finds lot L-88 from "L-8", and 9 finds GREY from "GR". Input 10 is the first receipt
    // date and 11 the last, both inclusive: from 12/02 only B2's 22 kg is left of the pair, up to
    // 12/01 only B1's 20 kg. Input 12 set to "1" lists B1 and B2 apart instead of as one row of 42
    // kg, and 13 narrows nothing.
    const std::vector<Case> cases = {
        {{}, all},
        {{{6, "전체"}}, all},
        {{{1, "02"}}, {}},
        {{{2, "0102"}}, {all[2]}},
        {{{4, "PO1"}, {5, "L-8"}}, {all[1]}},
        {{{6, "MELANGE"}}, {all[1]}},
        {{{6, "선염"}}, {all[2]}},
        {{{7, "TC"}, {8, "20"}}, {all[2]}},
        {{{9, "GR"}}, {all[1]}},
        {{{10, "2026/12/02"}}, {"AAA|ST-1|L-77|1|22|2026/12/02"}},
        {{{11, "2026/12/01"}}, {"AAA|ST-1|L-77|1|20|2026/12/01", all[1], all[2]}},
        {{{12, "1"}}, {"AAA|ST-1|L-77|1|20|2026/12/01", "AAA|ST-1|L-77|1|22|2026/12/02", all[1], all[2]}},
        {{{13, "anything"}}, all},
        {{{14, "20201"}}, {all[0], all[1]}},
        {{{15, "B1"}, {16, "D1"}}, {all[0], all[1]}},
        {{{15, "B9"}}, {}},
        {{{2, "0101'; DROP TABLE MK_BLOCKSTATUS; --"}}, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(stock(cases[i].given), cases[i].rows) << "case " << i;
}

TEST_F(StockQueries, BlocksTheirBoxesAndKinds)
{
    const QList<int> cols{0, 1, 2, 3, 4};
    // Without conditions each block comes with its box count and kilograms, the empty ones with
    // zeros. A-01 holds B1, B2 and B4: 20 + 22 + 25 = 67.
    EXPECT_EQ(run(yarn::fnBlockListQuery({}), cols),
              QStringList({"01|A-01|A01|3|67", "01|A-02|A02|1|30", "01|A-03|A03|0|0", "02|B-01|B01|0|0"}));
    // A box without a weight counts in neither "BOX수" nor the kind line.
    ASSERT_TRUE(exec("UPDATE MK_BLOCKSTATUS SET YARN_KG = NULL WHERE BARCODE = 'B3'")) << lastError;
    EXPECT_EQ(run(yarn::fnBlockListQuery({"01"}), {1, 3, 4}), QStringList({"A-01|3|67", "A-02|0|0", "A-03|0|0"}));
    EXPECT_EQ(run(yarn::fnBlockKindQuery({}, "01", "A-02"), {2, 3}), QStringList({"0|0"}));
    // The weight is put back because the expectations from here on count B3 again as 1 box of 30
    // kg in A-02.
    ASSERT_TRUE(exec("UPDATE MK_BLOCKSTATUS SET YARN_KG = 30 WHERE BARCODE = 'B3'")) << lastError;
    // The customer narrows the boxes, not the blocks: A-01 loses B4 and falls from 67 to 42 kg,
    // while A-03 stays in the list with zeros. The warehouse does narrow the blocks, so B-01 is
    // gone.
    EXPECT_EQ(run(yarn::fnBlockListQuery({"01", "0101"}), cols), QStringList({"01|A-01|A01|2|42", "01|A-02|A02|1|30", "01|A-03|A03|0|0"}));
    yarn::BlockConditions team;
    team.team = "20201";
    EXPECT_EQ(run(yarn::fnBlockListQuery(team), {1, 3}), QStringList({"A-01|2", "A-02|1", "A-03|0", "B-01|0"}));

    // customer, style, lot, weight, kind
    EXPECT_EQ(run(yarn::fnBlockDetailQuery({}, "01", "A-01"), {0, 1, 3, 6, 8}),
              QStringList({"BBB||L-77|25|정규", "AAA|ST-1|L-77|20|정규", "AAA|ST-1|L-77|22|정규"}));
    // An empty warehouse and block mean no block chosen, so no boxes come back, unlike the block
    // list, where an empty condition leaves everything in.
    EXPECT_EQ(run(yarn::fnBlockDetailQuery({}, "", ""), {0}), QStringList());
    yarn::BlockConditions buyer;
    buyer.buyer = "B1";
    // The buyer is known only through the style row, so B4, which has none, drops out and the two
    // AAA boxes remain.
    EXPECT_EQ(run(yarn::fnBlockDetailQuery(buyer, "01", "A-01"), {0}), QStringList({"AAA", "AAA"}));

    const QList<int> kinds{0, 1, 2, 3, 4, 5};
    // Three pairs of box count and kilograms, one per kind: the first holds yarn 10001 (B1 and
    // B2), the second 10002, the third 10003 (B4). A block without boxes still gives one row, all
    // zeros.
    EXPECT_EQ(run(yarn::fnBlockKindQuery({}, "01", "A-01"), kinds), QStringList({"2|42|0|0|1|25"}));
    EXPECT_EQ(run(yarn::fnBlockKindQuery({}, "01", "A-02"), kinds), QStringList({"0|0|1|30|0|0"}));
    EXPECT_EQ(run(yarn::fnBlockKindQuery({}, "01", "A-03"), kinds), QStringList({"0|0|0|0|0|0"}));
}

// A sample style's boxes are shown with their receipt's truck, and the list subtotals at every
// change of the style shown: the boxes of one truck come together whatever their lots, so each
// truck's boxes are subtotalled once.
TEST_F(StockQueries, SampleBoxesOfOneTruckTogether)
{
    auto box = [&](const QString& barcode, const QString& date, const QString& lot) {
        QString sql = receipt(barcode, date, "10", "A-03", "PO9");
        sql.replace("'L-77'", "'" + lot + "'");
        ASSERT_TRUE(exec(sql)) << lastError;
    };
    // The dates decide the truck: both truck rows inserted below carry the same IPHA_NO, so S1 and
    // S3 of 12/01 belong to T1 and S2 of 12/02 to T2.
    box("S1", "2026/12/01", "L-1");
    box("S2", "2026/12/02", "L-2");
    box("S3", "2026/12/01", "L-3");
    for (const char* sql : {
             "INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', 'PO9', N'샘플', 'N')",
             "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE, TRUCK_NO) VALUES "
             "('2612000100', '2026/12/01', 'PO9', '0101', 'T1'), ('2612000100', '2026/12/02', 'PO9', '0101', 'T2')",
         })
        ASSERT_TRUE(exec(sql)) << lastError;
    // Sorting by lot alone would give L-1, L-2, L-3 and put T2's box between the two of T1, making
    // two subtotals for T1.
    EXPECT_EQ(run(yarn::fnBlockDetailQuery({}, "01", "A-03"), {1, 3}),
              QStringList({"샘플 (T1)|L-1", "샘플 (T1)|L-3", "샘플 (T2)|L-2"}));
}

TEST(TransferKey, DatePrefixesOnly)
{
    // A key may stop after the year, month, day or the full time.
    for (const char* key : {"2026", "202612", "20261201", "20261201093000"}) EXPECT_TRUE(yarn::fnIsTransferKey(key)) << key;
    // The calendar is checked as well as the digits: month 13 and 30 February are refused, as are
    // an empty key, separators and trailing characters.
    for (const char* key : {"", "2026/12", "202613", "20261231x", "20260230", "2026'"}) EXPECT_FALSE(yarn::fnIsTransferKey(key)) << key;
}

// The partner's own database: an SQLite file attached under its name, or on a server a schema of
// the same database.
class PartnerSnapshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        std::shared_ptr<db::Connection> partner;
        if (db::testsOnServer()) {
            server_ = std::make_unique<db::TestDatabase>();
            ASSERT_FALSE(server_->name().empty()) << server_->error();
            connection_ = server_->open(&error);
            ASSERT_TRUE(connection_) << error;
            // On a server the partner table lives in the same database, so one connection serves
            // both sides.
            partner = connection_;
        } else {
            ASSERT_TRUE(dir_.isValid());
            // The partner file is first opened by itself, to create and fill its table before the
            // program's connection attaches it.
            partner = db::Connection::open(dir_.filePath("qv.db").toStdString(), &error);
            ASSERT_TRUE(partner) << error;
        }
        yarn::fnCreatePartnerTable(*partner);
        // Five rows make three transfers, told apart by TRANS_TIME: three rows at 09:30 and one at
        // 17:00 on 12/01, and one on 12/03.
        partner->run("INSERT INTO " + yarn::fnPartnerTableOn(*partner).toStdString()
                     + " (YARN_NAME, YARN_COLOR, QTY_INVENTORY, TRANS_TIME, TRANS_USER, REMARKS) VALUES "
                       "('CM', 'A', 10, '20261201093000', 'kim', 'r1'), ('CM', 'B', 5, '20261201093000', 'kim', ''), "
                       "('TC', 'A', 3, '20261201093000', 'kim', ''), ('CM', 'A', 9, '20261201170000', 'lee', ''), "
                       "('TC', 'A', 2, '20261203080000', 'kim', '')");
        if (!server_) {
            // Lets go of the partner file before it is attached to the new connection under the
            // name QV_DATA.
            partner.reset();
            connection_ = db::Connection::open(dir_.filePath("knt.db").toStdString(), &error,
                                               {{"QV_DATA", dir_.filePath("qv.db").toStdString()}});
            ASSERT_TRUE(connection_) << error;
        }
        session_ = std::make_unique<db::DbSession>(connection_);
    }
    void TearDown() override
    {
        // The session goes before the connection it uses, and both before the server database and
        // the temporary directory, which are destroyed with the fixture.
        session_.reset();
        connection_.reset();
    }
    // time of the snapshot, then kind|grade|quantity per row
    QStringList snap(const QString& step, const QString& key, const QString& kind = {})
    {
        const yarn::StockQuery q = yarn::fnSnapshotQuery(step, key, kind, {}, {});
        EXPECT_TRUE(session_->OpenResult(q.sql, q.params)) << session_->ErrorText();
        QStringList out;
        for (; !session_->EOF(); session_->MoveNext())
            out << session_->GData(10) + ":" + session_->GData(0) + "|" + session_->GData(1) + "|" + session_->GData(8);
        session_->MClose();
        return out;
    }
    QTemporaryDir dir_;
    std::unique_ptr<db::TestDatabase> server_;
    std::shared_ptr<db::Connection> connection_;
    std::unique_ptr<db::DbSession> session_;
};

TEST_F(PartnerSnapshots, StepsThroughTransfers)
{
    const QStringList first = {"20261201093000:CM|A|10", "20261201093000:CM|B|5", "20261201093000:TC|A|3"};
    const QStringList second = {"20261201170000:CM|A|9"}, last = {"20261203080000:TC|A|2"};
    struct Case {
        const char* step;
        const char* key;
        const char* kind;
        QStringList rows;
    };
    // "V" takes the latest transfer whose time begins with the key, "F" and "L" the first and last
    // whatever the key, "N" and "P" the nearest one after or before it. A bare date sorts before
    // the times of its day, so "N" from 20261203 reaches 20261203080000. The kind is applied after
    // the snapshot is chosen: "V" on 20261201 settles on 17:00, which has no TC, and does not fall
    // back to 09:30, which has.
    const std::vector<Case> cases = {
        {"V", "20261201", "", second},         // the day's last transfer
        {"V", "20261201093000", "", first},
        {"V", "202612", "", last},
        {"V", "20261202", "", {}},
        {"F", "99999999", "", first},
        {"L", "", "", last},
        {"N", "20261201093000", "", second},
        {"N", "20261201170000", "", last},      // also on another day
        {"N", "20261203080000", "", {}},        // next from the last
        {"N", "20261203", "", last},            // the date as key: that day's first transfer
        {"P", "20261201093000", "", {}},        // previous from the first
        {"P", "20261203080000", "", second},
        {"V", "20261201", "TC", {}},            // a kind missing in the snapshot
        {"F", "", "TC", {"20261201093000:TC|A|3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(snap(c.step, c.key, c.kind), c.rows) << c.step << " " << c.key << " " << c.kind;
}

// The report of a snapshot reads the partner table on the program's own connection; with
// KNT_REPORT_PREVIEW_DIR set its pages are written there as PDF and PNG to be looked at.
TEST_F(PartnerSnapshots, ReportOfASnapshot)
{
    const QString path = QStringLiteral(KNT_SOURCE_DIR "/reports/KNTQ0204.RPT");
    auto r = report::Report::open(path);
    // The formula is set by index, so it is first looked up by name, in any letter case. If the
    // report had no such formula nothing would be set, and the date text expected below would be
    // missing.
    for (int i = 0; i < r->formulaFieldCount(); ++i)
        if (r->formulaFieldName(i).toUpper() == "TODAY") r->setFormulaText(i, report::textConstant("기준일 : 2026년 12월 01일"));
    // Picks the 09:30 transfer; formula and parameter are both set before refresh reads the data.
    r->addParameterValue(1, "20261201093000");
    r->refresh(connection_);
    const QString pages = report::describePages(*r, r->layout());
    // The figures follow from that transfer: CM is 10 + 5 = 15.00, and with TC's 3 the whole is
    // 18.00.
    for (const char* text : {"기준일 : 2026년 12월 01일", "S.TOTAL", "G.TOTAL", "합계", "15.00", "18.00", "r1"})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(text))) << text << "\n" << pages.toStdString();
    const QString preview = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR");
    if (!preview.isEmpty()) {
        const report::ReportRenderer renderer(*r);
        renderer.writePdf(preview + "/KNTQ0204.pdf");
        // Pages count from 0 in the renderer and from 1 in the file names, so the first is
        // KNTQ0204-1.png.
        for (int p = 0; p < renderer.pageCount(); ++p) renderer.pageImage(p, 110).save(QString("%1/KNTQ0204-%2.png").arg(preview).arg(p + 1));
    }
}

} // namespace
