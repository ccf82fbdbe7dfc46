// The sources of the receipt and input management and the warehouse stock reports on a small
// fixture, figures worked out by hand: a customer with two headquarters, a style with two yarns of
// one kind and two counts, receipts with a supplier return, issues with a floor return, stock in
// two warehouses; every level of one report gives the same totals, the yarn-kind and count
// lines too.
#include "app/globals.h"
#include "db/connection.h"
#include "db/result_set.h"
#include "queries/fabric/style_requirement_fixture.h"
#include "db/registry.h"
#include "finance/reports/report_golden.h"
#include "reports/common/org_level.h"
#include "reports/materials/yarn_moves_report.h"
#include "reports/source_rows.h"
#include "yarn/stock/stock_day.h"

namespace yarnmovestest {

const QString kDay = "2031/03/10";

// On the fixture's orders (P1 and P2 of AAA, P3 of O'NEIL): P1 under 니트본부 and P2 under
// 가먼트본부. Combination 1 of P1 takes 60% yarn 10001 (COTTON 30s, loss 5%) and 40% 10002 (COTTON
// 40s). P1 receives 10001 100 kg (lot Y1) on 03/01 and 40 kg (Y2) on the day, returns 20 kg of Y1
// on 03/05, receives 10002 30 kg (Y3) on the day and 10001 10 kg after it; P2 receives 10001 15 kg
// on 03/02. Combination 1 of P1 is issued 10001 30 kg on 03/09 and 12 kg on the day and 10002
// 10 kg on the day, and 5 kg of 10001 comes back from the floor on the day. P1's boxes of 10001
// lie three in warehouse 01 and two in 02.
class YarnMovesReport : public fabrictest::StyleRequirementData {
protected:
    void SetUp() override
    {
        StyleRequirementData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO TSL154 (CUST_CODE, DEPT_CODE, DEPT_NAME) VALUES ('0002', '007', '니트본부'), ('0002', '002', '가먼트본부')",
            "UPDATE MK_JSTYLE SET DEPT_CODE = '007' WHERE PO_NO = 'P1'",
            "UPDATE MK_JSTYLE SET DEPT_CODE = '002' WHERE PO_NO = 'P2'",
            "INSERT INTO MK_YARN_CODE (YARN_CODE, YARN_NAME, YARN_GROUP_NAME, THICK, YARN_GRADE, COLOR) VALUES "
            "('10001', 'CTN 30S', 'COTTON', '30', '1', 'RAW'), ('10002', 'CTN 40S', 'COTTON', '40', '1', 'RAW')",
            "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES "
            "('P1', '0002', 1, 1, '10001', 60), ('P1', '0002', 1, 1, '10002', 40)",
            "INSERT INTO MK_YARN (PO_NO, COM_CODE, WS_SERL, YARN_CODE, LOSS_RATIO) VALUES ('P1', '0002', 1, '10001', 5), "
            "('P1', '0002', 1, '10002', 0)",
            "INSERT INTO MK_YARN_IPHA_MAIN (IPHA_NO, IPHA_DATE, PO_NO, COM_CODE) VALUES ('R1', '2031/03/01', 'P1', '0002'), "
            "('R2', '2031/03/10', 'P1', '0002'), ('R3', '2031/03/11', 'P1', '0002'), ('R4', '2031/03/02', 'P2', '0002')",
            "INSERT INTO MK_YARN_IPHA (IPHA_NO, IPHA_DATE, YARN_CODE, WS_SERL, LOT_NO, CG_CODE, BL_CODE, YARN_KG, BOX_SUM) VALUES "
            "('R1', '2031/03/01', '10001', 1, 'Y1', '01', 'B1', 100, 5), ('R2', '2031/03/10', '10001', 1, 'Y2', '01', 'B1', 40, 2), "
            "('R2', '2031/03/10', '10002', 1, 'Y3', '01', 'B1', 30, 2), ('R3', '2031/03/11', '10001', 1, 'Y2', '01', 'B1', 10, 1), "
            "('R4', '2031/03/02', '10001', 1, 'Y1', '01', 'B1', 15, 1)",
            "INSERT INTO MK_BANSONG (PAPER_NO, BANSONG_DATE, PO_NO, COM_CODE) VALUES ('S1', '2031/03/05', 'P1', '0002')",
            "INSERT INTO MK_BANSONG_SUB (PAPER_NO, BANSONG_DATE, YARN_CODE, WS_SERL, LOT_NO, BOX_CNT, YARN_KG) VALUES "
            "('S1', '2031/03/05', '10001', 1, 'Y1', 1, 20)",
            "INSERT INTO MK_INPUT_PAPER (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('I1', '2031/03/09', 'P1', '0002', '1', 1, 'M1'), ('I2', '2031/03/10', 'P1', '0002', '1', 1, 'M1')",
            "INSERT INTO MK_YI_CONTENT (PAPER_NO, OUT_DATE, PO_NO, COM_CODE, MACH_CODE, YARN_CODE, LOT_NO, BOX_CNT, WEIGHT, CG_CODE, BL_CODE) "
            "VALUES ('I1', '2031/03/09', 'P1', '0002', 'M1', '10001', 'Y1', 2, 30, '01', 'B1'), "
            "('I2', '2031/03/10', 'P1', '0002', 'M1', '10001', 'Y1', 1, 12, '01', 'B1'), "
            "('I2', '2031/03/10', 'P1', '0002', 'M1', '10002', 'Y3', 1, 10, '01', 'B1')",
            "INSERT INTO MK_JANSA (PAPER_NO, IPGO_DATE, PO_NO, COM_CODE, WS_SERL, NAME_NO, MACH_CODE) VALUES "
            "('J1', '2031/03/10', 'P1', '0002', 1, 1, 'M1')",
            "INSERT INTO MK_JANSA_CONTENT (BARCODE, PAPER_NO, IPGO_DATE, YI_PAPER_NO, OUT_DATE, YARN_CODE, LOT_NO, YARN_KG) VALUES "
            "('X-1', 'J1', '2031/03/10', 'I2', '2031/03/10', '10001', 'Y1', 5)",
            "INSERT INTO MK_CHANGGO (CG_CODE, CG_NAME, USE_YN) VALUES ('01', '원사창고', 'Y'), ('02', '2창고', 'Y')",
            // the allocation log the fixture's inserts wrote is stamped with each backend's own clock
            "DELETE FROM MK_WS_CHANGE_SUB",
            "INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, DIFF_YARN, INS_DATE, CHANGE_DATE) VALUES "
            "('P1', '0002', 1, 1, 1, '0001', 200, GETDATE(), '2031/03/01')",
        }));
        for (int n = 1; n <= 5; ++n)
            ASSERT_TRUE(exec(QString("INSERT INTO MK_IPGO_LOG (BARCODE, GUBUN, LOG_CNT, CG_CODE, BL_CODE, IPHA_NO, PO_NO, COM_CODE, YARN_CODE, "
                                     "WS_SERL, LOT_NO, BOX_KG, IPGO_DATE, SMP_YN, INS_SCODE) VALUES ('BX-%1', '1', 1, '%2', 'B1', 'R1', "
                                     "'P1', '0002', '10001', 1, 'Y1', 20, '2031/03/01', 'R', 'T')")
                                 .arg(n)
                                 .arg(n <= 3 ? "01" : "02")));
    }

    // The 24 values of the management buttons: the day, the main work, level 6 and the detail lines
    // unless `set` gives others.
    static QStringList values(std::initializer_list<std::pair<int, const char*>> set, int count = 24)
    {
        QStringList v(count);
        v[0] = kDay;
        if (count == 24) {
            v[13] = "1";
            v[14] = "1";
            v[20] = "6";
        } else {
            v[6] = "3";
            v[8] = "1";
            v[9] = "1";
            v[14] = "6";
        }
        for (const auto& [position, value] : set) v[position - 1] = QString::fromUtf8(value);
        return v;
    }
    // the named columns of each row, '|' between them, figures as numbers rounded to 0.01
    static QStringList rowsOf(db::ResultSet& rs, const QStringList& columns)
    {
        return reportstest::fnSourceRows(rs, columns, Qt::CaseInsensitive, [](const QString& c, const QString& v) {
            const bool figure = c.endsWith(QLatin1String("_KG")) || c == QLatin1String("BOX_CNT");
            return figure ? QString::number(std::round(v.toDouble() * 100) / 100) : v;
        });
    }
    QStringList lines(reports::YarnMovesReport kind, const QStringList& v, const QStringList& columns)
    {
        QStringList out;
        queries::fnRunWorkSteps(*gobjConnHolder->Connection(), reports::fnYarnMovesReportQuery(kind, v),
                                [&](db::ResultSet& rs) { out << rowsOf(rs, columns); });
        return out;
    }
    QStringList stock(const QStringList& v, const QStringList& columns)
    {
        db::DbSession session(gobjConnHolder->Connection());
        std::vector<db::Value> params;
        const QString sql = reports::fnWarehouseStockReportSql(v, &params, yarn::fnStockDaySql(session, v[0]));
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(sql.toStdString(), params)) out << rowsOf(rs, columns);
        return out;
    }
    // the sums of the figure columns over the rows, '|' between them
    static QString sums(const QStringList& rows, int first)
    {
        QStringList out;
        const int n = rows.isEmpty() ? 0 : int(rows[0].count('|')) + 1;
        for (int i = first; i < n; ++i) {
            double sum = 0;
            for (const QString& row : rows) sum += row.section('|', i, i).toDouble();
            out << QString::number(std::round(sum * 100) / 100);
        }
        return out.join('|');
    }
};

const QStringList kReceiptFigures = {"NEED_KG", "DAY_IN_KG", "IN_KG", "BACK_KG", "REST_KG"};
const QStringList kInputFigures = {"NEED_KG", "DAY_OUT_KG", "OUT_KG", "BACK_KG", "REST_KG"};

// The need of combination 1 of P1 is the ordered kilograms O of its round 1 (round 2 has no order
// day) times the share and the loss: 10001
// O × 0.6 × 1.05, 10002 O × 0.4. Received to the day less returned: 10001 100 + 40 - 20 = 120, of
// which 40 on the day; 10002 30, all on the day; the receipt after the day not counted.
TEST_F(YarnMovesReport, TheReceiptSourceByHand)
{
    const QStringList cols = QStringList{"COM_CODE", "DEPT_NAME", "PO_NO", "YARN_CODE", "YARN_GROUP_NAME", "THICK"} + kReceiptFigures;
    const QStringList detail = lines(reports::YarnMovesReport::Receipt, values({}), cols);
    const QString order = one("SELECT SUM(ALLOC_KG) FROM MK_WS_STYLE_SUB WHERE PO_NO = 'P1' AND NAME_NO = 1 AND STEP = 1");
    const double o = order.toDouble();
    ASSERT_GT(o, 0);
    const auto n = [](double v) { return QString::number(std::round(v * 100) / 100); };
    const QString need1 = n(o * 0.6 * 1.05), need2 = n(o * 0.4);
    EXPECT_EQ(detail, QStringList({"0002|가먼트본부|P2|10001|COTTON|30|0|0|15|0|-15",
                                   "0002|니트본부|P1|10001|COTTON|30|" + need1 + "|40|120|20|" + n(o * 0.6 * 1.05 - 120),
                                   "0002|니트본부|P1|10002|COTTON|40|" + need2 + "|30|30|0|" + n(o * 0.4 - 30)}))
        << "ordered " << order.toStdString();

    const struct {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> set;
        int rows;
    } shapes[] = {
        {"level 1: a line per customer", {{21, "1"}}, 1},
        {"level 3: the detail lines under the units", {{21, "3"}}, 3},
        {"a line per style", {{13, "1"}}, 2},
        {"per yarn kind and yarn", {{14, "2"}}, 2},
        {"per count and yarn", {{14, "3"}}, 2},
    };
    const QString total = sums(detail, 6);
    for (const auto& s : shapes) {
        const QStringList rows = lines(reports::YarnMovesReport::Receipt, values(s.set), cols);
        EXPECT_EQ(rows.size(), s.rows) << s.what;
        EXPECT_EQ(sums(rows, 6), total) << s.what;
    }
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> set;
        QStringList expected;
    } conditions[] = {
        {"one headquarters by its code", {{22, "002"}}, {"0002|가먼트본부|P2|10001|COTTON|30|0|0|15|0|-15"}},
        {"a count", {{10, "40"}}, {"0002|니트본부|P1|10002|COTTON|40|" + need2 + "|30|30|0|" + n(o * 0.4 - 30)}},
        {"a lot: its receipts only, rows without them left out", {{12, "Y2"}}, {"0002|니트본부|P1|10001|COTTON|30|" + need1 + "|40|40|0|" + n(o * 0.6 * 1.05 - 40)}},
        {"a colour no yarn has", {{11, "RED"}}, {}},
        {"the style", {{5, "P2"}}, {"0002|가먼트본부|P2|10001|COTTON|30|0|0|15|0|-15"}},
    };
    for (const auto& c : conditions) EXPECT_EQ(lines(reports::YarnMovesReport::Receipt, values(c.set), cols), c.expected) << c.what;
}

// Issued to the day: 10001 30 + 12 = 42 (12 on the day), 5 back from the floor; 10002 10 on the
// day. The need is the issue screen's own rule per yarn: the combination's 200 kg in the allocation
// log times the yarn's share, 120 and 80; still to issue the need less issued less brought back.
TEST_F(YarnMovesReport, TheInputSourceByHand)
{
    const QStringList cols = QStringList{"PO_NO", "WS_SERL", "NAME_NO", "COMBO_NAME", "YARN_CODE"} + kInputFigures;
    const QStringList detail = lines(reports::YarnMovesReport::Input, values({}), cols);
    EXPECT_EQ(detail, QStringList({"P1|1|1|RED|10001|120|12|42|5|83", "P1|1|1|RED|10002|80|10|10|0|70"}));
    const QString total = sums(detail, 5);
    for (const auto& set : {std::initializer_list<std::pair<int, const char*>>{{21, "1"}}, {{21, "2"}}, {{13, "1"}}, {{14, "2"}}, {{14, "3"}}})
        EXPECT_EQ(sums(lines(reports::YarnMovesReport::Input, values(set), cols), 5), total);
}

// Allocation changes of a combination the balance does not list (combination 3 of P1 has no
// allocation) count nowhere, whatever their round's status: the same two lines.
TEST_F(YarnMovesReport, TheInputNeedOfListedCombinationsOnly)
{
    ASSERT_TRUE(execEach({
        "INSERT INTO MK_WS_PATTERN_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, YARN_CODE, YARN_CODE_RATE) VALUES ('P1', '0002', 1, 3, '10001', 100)",
        "INSERT INTO MK_WS_CHANGE_SUB (PO_NO, COM_CODE, WS_SERL, NAME_NO, STEP, SUBCON_COM, DIFF_YARN, INS_DATE, CHANGE_DATE) VALUES "
        "('P1', '0002', 1, 3, 1, '0001', 50, GETDATE(), '2031/03/01')",
    }));
    const QStringList cols = QStringList{"PO_NO", "WS_SERL", "NAME_NO", "YARN_CODE"} + kInputFigures;
    EXPECT_EQ(lines(reports::YarnMovesReport::Input, values({}), cols),
              QStringList({"P1|1|1|10001|120|12|42|5|83", "P1|1|1|10002|80|10|10|0|70"}));
}

// The book stock of the day per warehouse: P1's 10001 three boxes (60 kg) in 01 and two (40 kg) in
// 02; per customer the same lines under it, per style without the yarn.
TEST_F(YarnMovesReport, TheWarehouseStockSource)
{
    const QStringList cols = {"COM_CODE", "PO_NO", "YARN_CODE", "CG_CODE", "CG_NAME", "BOX_CNT", "YARN_KG"};
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> set;
        QStringList expected;
    } cases[] = {
        {"the detail lines", {}, {"0002|P1|10001|01|원사창고|3|60", "0002|P1|10001|02|2창고|2|40"}},
        {"level 1: a line per customer and warehouse", {{15, "1"}}, {"0002|||01|원사창고|3|60", "0002|||02|2창고|2|40"}},
        {"a line per style", {{8, "1"}}, {"0002|P1||01|원사창고|3|60", "0002|P1||02|2창고|2|40"}},
        {"another headquarters", {{16, "002"}}, {}},
        {"its headquarters", {{16, "007"}}, {"0002|P1|10001|01|원사창고|3|60", "0002|P1|10001|02|2창고|2|40"}},
        {"the day before the boxes came", {{1, "2031/02/28"}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(stock(values(c.set, 18), cols), c.expected) << c.what;
}

// The pages of one report of each kind on the fixture: the headquarters level, the yarn kind and
// count sums, the warehouse stock style by style.
TEST_F(YarnMovesReport, GoldenPages)
{
    reports::sbRegisterYarnMovesReports(db::Registry::instance());
    const auto positions = [](const QStringList& first, const reports::OrgLevelTable* table, const reports::OrgLevelInput& in) {
        QList<std::pair<int, QString>> out;
        for (const QString& v : first) out << std::pair{int(out.size()) + 1, v};
        if (table) out += reports::fnOrgLevelBlock(*table, in);
        return out;
    };
    reports::OrgLevelInput hq;
    hq.level = 2;
    hq.customerCode = "0002";
    hq.customerName = "AAA";
    hq.deptIndex = 2;
    hq.deptCode = 7;
    hq.deptText = "니트본부";
    reports::OrgLevelInput styles;
    styles.level = 5;
    const QStringList twenty = {kDay, "", "", "", "", "", "", "", "", "", "", "", "1", "1", "1", "", "", "", "", ""};
    QStringList hqFirst = twenty, kinds = twenty, counts = twenty;
    hqFirst[3] = "0002";
    hqFirst[12] = ""; // 세부: the yarn lines
    kinds[13] = "2";
    counts[13] = "3";
    const struct {
        const char* id;
        QList<std::pair<int, QString>> values;
        const char* heading;
        QStringList texts;
    } cases[] = {
        {"KNTQ08C4_23_3", positions(hqFirst, &reports::kYarnManagementLevels, hq), "AAA 니트본부",
         {"사업본부 : 니트본부", "CTN 30S", "CTN 40S", "126.0", "120.0", "ST-1 소계", "합      계"}},
        {"KNTQ08C4_23_SJ", positions(kinds, nullptr, {}), "", {"사종 : COTTON", "COTTON 계", "135.0", "합      계"}},
        {"KNTQ08C4_24_TK", positions(counts, nullptr, {}), "", {"번수 : 30", "번수 : 40", "30 계", "42.0", "5.0"}},
        {"KNTQ08C4_8_6", positions({kDay, "", "", "", "", "", "3", "", "1", "1", "", "", "", ""}, &reports::kWarehouseStockLevels, styles),
         " S/#.", {"STYLE : ST-1", "원사창고", "2창고", "CTN 30S 계", "100.0", "합      계"}},
    };
    for (const auto& c : cases) {
        const QString heading = QString::fromUtf8(c.heading);
        const QString pages = financetest::fnRenderGolden(
            c.id, c.values,
            {{"TODAY", "'기준일 : 2031년 03월 10일'"}, {"USER", "'김영업'"}, {"TT_NAME", "'" + heading + "'"}, {"COM_NAME", "'AAA'"},
             {"STYLE", "''"}},
            QStringLiteral("tests/reports/materials/golden/") + c.id);
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString();
    }
}

} // namespace yarnmovestest
