// The workers' production ranking built by KNTQ0304_NEW_WORK_RANK over a small floor, by hand:
// section F1, the day 2031/03/10, day shift unless said:
//  - W1 on M1 (P7 at 38,500 dong, target 332.64 kg): 300.00 kg, 3.00 kg of defects;
//  - W2 on M2 (P7, target 300.00): 300.00 kg, 6.00 kg of defects; on 2031/01/15 100.00 kg more;
//  - W3 on M3 (P9 at 38,500, target 100.00): 120.50 kg; at night on M3 (P8, no price) 10.00 kg;
//    on 2031/03/02 200.00 kg on M1.
#include "db/connection.h"
#include "number_refusal.h"
#include "db/registry.h"
#include "finance/reports/report_golden.h"
#include "queries/yarn/query_fixture.h"
#include "reports/production/rank/rank_request.h"
#include "reports/production/work/amount_report.h"
#include "reports/production/work/work_figures.h"
#include "reports/production/rank/work_rank.h"
#include "reports/production/work/work_request.h"

namespace workranktest {
namespace {

class WorkRank : public queriestest::QueryData {
protected:
    void SetUp() override
    {
        QueryData::SetUp();
        ASSERT_TRUE(execEach({
            "INSERT INTO MK_FACTORY (FT_CODE, FT_NAME, DEPT_CODE) VALUES ('F1', '1과', '1')",
            "INSERT INTO MK_MACHINE (MACH_CODE, MACH_NAME, FT_CODE, USE_YN) VALUES ('M1', '1호', 'F1', 'Y'), ('M2', '2호', 'F1', 'Y'), "
            "('M3', '3호', 'F1', 'Y')",
            "INSERT INTO MK_WS_STYLE (PO_NO, COM_CODE, WS_SERL, STEP, ORDER_DATE, UNIT_PRICE, VND_PRICE, STATUS, SMP_GUBN) VALUES "
            "('P7', '0002', 1, 1, '2031/01/01', 0, 38500, 'N', 'J'), ('P7', '0002', 1, 2, '2031/02/01', 0, 99999, 'N', 'J'), "
            "('P9', '0002', 1, 1, '2031/01/01', 0, 38500, 'N', 'J'), ('P8', '0005', 1, 1, '2031/01/01', 0, 0, 'N', 'J')",
            "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, BODY_GUBUN, "
            "ORDER_KG) VALUES ('2031/03/10', 'M1', 'D', 1, '0002', 'P7', 1, 1, '', '', 332.64), "
            "('2031/03/10', 'M2', 'D', 1, '0002', 'P7', 1, 1, '', '', 300), ('2031/03/10', 'M3', 'D', 1, '0002', 'P9', 1, 1, '', '', 100), "
            "('2031/03/10', 'M3', 'N', 1, '0005', 'P8', 1, 1, '', '', 0), ('2031/01/15', 'M2', 'D', 1, '0002', 'P7', 1, 1, '', '', 100), "
            "('2031/03/02', 'M1', 'D', 1, '0002', 'P7', 1, 1, '', '', 200)",
            "INSERT INTO MK_DAYMAKE (JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, ROLL_NUM, LOT_NO, WEIGHT, BAD_KG, MANAGER) VALUES "
            "('2031/03/10', 'M1', 1, 'D', 'R01', 'L1', 150, 1.5, 'W1'), ('2031/03/10', 'M1', 1, 'D', 'R02', 'L2', 150, 1.5, 'W1'), "
            "('2031/03/10', 'M2', 1, 'D', 'R03', 'L1', 300, 6, 'W2'), ('2031/03/10', 'M3', 1, 'D', 'R04', 'L1', 120.5, 0, 'W3'), "
            "('2031/03/10', 'M3', 1, 'N', 'R05', 'L1', 10, 0, 'W3'), ('2031/01/15', 'M2', 1, 'D', 'R06', 'L1', 100, 0, 'W2'), "
            "('2031/03/02', 'M1', 1, 'D', 'R07', 'L1', 200, 0, 'W3'), ('2031/03/10', 'M2', 1, 'D', 'R08', 'L1', 5, 0, '')",
        }));
    }

    // The stored rows of the day and kind: shift|worker|section|figures|ranks|mark, by shift and worker.
    QStringList stored(const char* kind)
    {
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(
                 "SELECT DAY_GUBUN, EMP_CODE, FT_CODE, MAKE_KG, MAKE_AMT, TGT_KG, SHORT_KG, SHORT_AMT, BAD_KG, BAD_AMT, BAD_RATE_QTY, "
                 "BAD_RATE_AMT, RANK_MAKE_QTY, RANK_MAKE_AMT, RANK_SHORT_QTY, RANK_SHORT_AMT, RANK_BAD_QTY, RANK_BAD_AMT, NO_PRICE, INS_SCODE "
                 "FROM MK_WORK_RANK WHERE RANK_DATE = '2031/03/10' AND PERIOD_KIND = ? ORDER BY DAY_GUBUN, EMP_CODE",
                 {std::string(kind)}))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                QStringList f;
                for (int k = 0; k < rs.columnCount(); ++k) {
                    QString t = rs.text(r, k).trimmed();
                    // decimals as the backend prints them: compared as numbers
                    if (const auto d = data::Decimal::parse(t); d && k >= 3 && k <= 11) t = d->text(2);
                    f << t;
                }
                out << f.join('|');
            }
        return out;
    }
    // as the panel's "생성" sends it
    void build(const char* day, const char* kind)
    {
        reports::RankReportInput in;
        in.date = QString::fromUtf8(day);
        in.period = QString(kind).toInt();
        gobjConnHolder->Connection()->run(reports::fnWorkRankBuildSql(in, "S1001").toStdString());
    }
};

TEST_F(WorkRank, RulesOfThePeriodAndTheRanks)
{
    const struct {
        const char *day, *kind, *from;
    } periods[] = {{"2031/03/10", "0", "2031/03/10"}, {"2031/03/10", "1", "2031/03/01"}, {"2031/03/10", "2", "2031/01/01"},
                   {"2031/02/30", "0", nullptr},       {"", "0", nullptr},                 {"2031/3/10", "0", nullptr},
                   {"2031/03/10", "3", nullptr},       {"2031/03/10", "", nullptr}};
    for (const auto& p : periods) {
        const auto from = reports::fnWorkRankFrom(p.day, p.kind);
        EXPECT_EQ(from.has_value(), p.from != nullptr) << p.day << " " << p.kind;
        if (from && p.from) { EXPECT_EQ(*from, QString(p.from)) << p.day << " " << p.kind; }
    }
    const auto d = [](const char* t) { return *data::Decimal::parse(QString(t)); };
    const struct {
        std::vector<data::Decimal> values;
        std::vector<int> ranks;
    } ranks[] = {{{d("300"), d("300"), d("120.5")}, {1, 1, 3}},
                 {{d("1"), d("2"), d("2"), d("3")}, {4, 2, 2, 1}},
                 {{d("0"), d("0")}, {1, 1}},
                 {{}, {}}};
    for (const auto& r : ranks) EXPECT_EQ(reports::fnSharedRanks(r.values), r.ranks);
}

TEST_F(WorkRank, EachPeriodAndShiftByHand)
{
    build("2031/03/10", "0");
    // W1: 300 kg x 38,500 = 11,550,000; short 32.64 kg = 1,256,640; defects 3 kg = 115,500, 1 %
    // W3: 120.50 kg x 38,500 = 4,639,250; at night 10 kg unpriced
    const QString w1 = "W1|F1|300.00|11550000.00|332.64|32.64|1256640.00|3.00|115500.00|1.00|1.00",
                  w2 = "W2|F1|300.00|11550000.00|300.00|0.00|0.00|6.00|231000.00|2.00|2.00",
                  w3d = "W3|F1|120.50|4639250.00|100.00|0.00|0.00|0.00|0.00|0.00|0.00",
                  w3both = "W3|F1|130.50|4639250.00|100.00|0.00|0.00|0.00|0.00|0.00|0.00";
    EXPECT_EQ(stored("0"), (QStringList{"|" + w1 + "|1|1|1|1|2|2||S1001", "|" + w2 + "|1|1|2|2|1|1||S1001",
                                        "|" + w3both + "|3|3|2|2|3|3|단가없음|S1001", "D|" + w1 + "|1|1|1|1|2|2||S1001",
                                        "D|" + w2 + "|1|1|2|2|1|1||S1001", "D|" + w3d + "|3|3|2|2|3|3||S1001",
                                        "N|W3|F1|10.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|1|1|1|1|1|1|단가없음|S1001"}));

    build("2031/03/10", "1");
    build("2031/03/10", "2");
    const auto made = [&](const char* kind) {
        QStringList out;
        for (const QString& row : stored(kind))
            if (row.startsWith('|')) out << row.section('|', 1, 1) + "=" + row.section('|', 3, 3) + "#" + row.section('|', 13, 13);
        return out;
    };
    EXPECT_EQ(made("1"), (QStringList{"W1=300.00#2", "W2=300.00#2", "W3=330.50#1"}));
    EXPECT_EQ(made("2"), (QStringList{"W1=300.00#3", "W2=400.00#1", "W3=330.50#2"}));
    EXPECT_EQ(made("0").size(), 3) << "each kind's rows its own";
}

TEST_F(WorkRank, ARebuildReplacesAndABadCallLeavesTheRowsAsTheyWere)
{
    build("2031/03/10", "0");
    ASSERT_TRUE(exec("DELETE FROM MK_DAYMAKE WHERE ROLL_NUM IN ('R04', 'R05')"));
    build("2031/03/10", "0");
    EXPECT_EQ(stored("0").size(), 4) << "W3 knitted nothing more: its rows gone";
    const struct {
        const char *day, *kind;
    } refused[] = {{"", "0"}, {"2031/02/30", "0"}, {"x'); DELETE FROM MK_WORK_RANK; --", "0"}, {"2031/03/10", "3"}};
    for (const auto& r : refused) EXPECT_THROW(build(r.day, r.kind), std::exception) << r.day << " " << r.kind;
    EXPECT_EQ(stored("0").size(), 4);
}

// The procedure's refusals of a day that is none and of a period it does not know, in the work
// language.
TEST_F(WorkRank, ItsOwnRefusalsSpeakTheWorkLanguage)
{
    const struct {
        const char *language, *day, *kind, *says;
    } cases[] = {
        {"", "2031/02/30", "0", "생산일이 올바른 날짜가 아닙니다: 2031/02/30"},
        {"1", "2031/02/30", "0", "Ngày sản xuất không phải là ngày hợp lệ: 2031/02/30"},
        {"", "2031/03/10", "3", "기간구분이 올바르지 않습니다: 3"},
        {"1", "2031/03/10", "3", "Phân loại kỳ không đúng: 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.day) + " " + c.kind + " " + c.language);
        numbertest::WorkLanguage work(QString::fromLatin1(c.language));
        try {
            build(c.day, c.kind);
            ADD_FAILURE() << "not refused";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.says))) << e.what();
        }
    }
}

// The ranking's pages on the small floor: by knitted kg (W1 and W2 sharing the first place), and
// quantity and amount side by side, in Korean and in Vietnamese.
TEST_F(WorkRank, GoldenPages)
{
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME) VALUES ('W1', '김직원'), ('W2', '이직원')"));
    build("2031/03/10", "0");
    const struct {
        const char *id, *golden, *measure, *kind, *lang;
        QStringList texts;
    } cases[] = {
        {"KNTQ0304_NEW_RANK", "KNTQ0304_NEW_RANK", "1", "1", "0", {"일 순위별 생산량 현황", "김직원", "이직원", "W3", "300.00", "130.50", "합계 (3명)", "730.50"}},
        {"KNTQ0304_NEW_RANK_1", "KNTQ0304_NEW_RANK_1", "3", "3", "0", {"11,550,000", "4,639,250", "(단가없음)", "27,739,250"}},
        {"KNTQ0304_NEW_RANK_1", "KNTQ0304_NEW_RANK_1-vi", "3", "3", "1", {"BẢNG XẾP HẠNG", "Hạng", "Công nhân", "Tổng (3 người)"}},
    };
    for (const auto& c : cases) {
        const QString pages = financetest::fnRenderGolden(
            c.id, QStringList{"2031/03/10", "0", "", c.measure, "1", c.kind, " 김생산"},
            {{"USER", "' 김생산'"}, {"CHK_LANG", QStringLiteral("'%1'").arg(c.lang)}, {"STYLE", "''"}},
            QStringLiteral("tests/reports/production/golden/") + c.golden);
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.golden << ": " << t.toStdString();
    }
}

// Quantity and amount side by side print each figure once: a measure that is the ranking's own
// quantity or amount is not repeated in a column of its own; a rate, or a measure of another
// ranking, gets a third column, with its total where it adds up.
TEST_F(WorkRank, QuantityAndAmountPrintEachMeasureOnce)
{
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME) VALUES ('W1', '김직원'), ('W2', '이직원')"));
    build("2031/03/10", "0");
    const struct {
        const char *measure, *ranking;
        const char* captions; // the column captions, left to right
        const char* totals;   // the total line's figures
    } cases[] = {
        {"1", "1", "순위|사번|작업자|생산과|생산량(kg)|생산금", "합계 (3명)|730.50|27,739,250"},
        {"3", "1", "순위|사번|작업자|생산과|생산량(kg)|생산금", "합계 (3명)|730.50|27,739,250"},
        {"2", "3", "순위|사번|작업자|생산과|미달량(kg)|미달금", "합계 (3명)|32.64|1,256,640"},
        {"5", "2", "순위|사번|작업자|생산과|불량량(kg)|불량금|불량률(수량) %", "합계 (3명)|9.00|346,500|"},
        {"2", "1", "순위|사번|작업자|생산과|생산량(kg)|생산금|미달량(kg)", "합계 (3명)|730.50|27,739,250|32.64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.measure) + " " + c.ranking);
        auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/KNTQ0304_NEW_RANK_1.RPT"));
        ASSERT_TRUE(r);
        int position = 0;
        for (const QString& v : QStringList{"2031/03/10", "0", "", c.measure, c.ranking, "3", " 김생산"}) r->addParameterValue(++position, v);
        r->refresh(gobjConnHolder->Connection());
        QStringList captions, totals;
        for (const QString& line : report::describePages(*r, r->layout()).split('\n')) {
            const QString text = line.section('"', 1, -2);
            if (line.contains("fill#dde5ee")) captions << text;
            if (line.contains("fill#eef3f8")) totals << text;
        }
        EXPECT_EQ(captions.join('|'), QString::fromUtf8(c.captions));
        EXPECT_EQ(totals.join('|'), QString::fromUtf8(c.totals));
    }
}

// "일 과별 가동 생산 수량 현황" on the same floor, every line run 660 minutes, and M2's night line of
// 50.00 kg that knitted nothing: per machine and shift, per worker over the day or the month, one
// worker's days, months and years.
TEST_F(WorkRank, TheSectionAndWorkerFiguresByHand)
{
    ASSERT_TRUE(exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
                     "BODY_GUBUN, ORDER_KG) VALUES ('2031/03/10', 'M2', 'N', 1, '0002', 'P7', 1, 1, '', '', 50)"));
    ASSERT_TRUE(exec("UPDATE MK_DAY_ORDER SET WORK_TIME = 660"));
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME) VALUES ('W2', '이직원')"));
    const auto rows = [&](const QString& call) {
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(call.toStdString()))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                QStringList f;
                for (const char* col : {"FT_CODE", "MACH_CODE", "DAY_GUBUN", "EMP_CODE", "EMP_NAME", "PERIOD", "LINE_CNT", "WORK_MIN", "TGT_KG",
                                        "MAKE_KG", "SHORT_KG", "BAD_KG", "BAD_RATE"}) {
                    int k = 0;
                    while (k < rs.columnCount() && rs.columnName(k) != col) ++k;
                    QString t = rs.text(r, k).trimmed();
                    if (const auto d = data::Decimal::parse(t); d && QByteArray(col).endsWith("_KG")) t = d->text(2);
                    if (const auto d = data::Decimal::parse(t); d && QByteArray(col) == "BAD_RATE") t = d->text(2);
                    f << t;
                }
                out << f.join('|');
            }
        return out;
    };
    const struct {
        const char* call;
        QStringList rows;
    } cases[] = {
        // M1: 332.64 - 300.00 = 32.64 short; M2 counts the roll without a worker too: 6 / 305 = 1.97 %
        {"EXEC KNTQ0930_WORK 'FT', '2031/03/10', '', '', '', '', '', '', '', '', 'D'",
         {"F1|M1|D|||2031/03/10|1|660|332.64|300.00|32.64|3.00|1.00", "F1|M2|D|||2031/03/10|1|660|300.00|305.00|0.00|6.00|1.97",
          "F1|M2|N|||2031/03/10|1|660|50.00|0.00|50.00|0.00|0.00", "F1|M3|D|||2031/03/10|1|660|100.00|120.50|0.00|0.00|0.00",
          "F1|M3|N|||2031/03/10|1|660|0.00|10.00|0.00|0.00|0.00"}},
        {"EXEC KNTQ0930_WORK 'FT', '2031/03/10', '', '', 'F1', '', '', 'N', '1', '', 'D'",
         {"F1|M2|N|||2031/03/10|1|660|50.00|0.00|50.00|0.00|0.00", "F1|M3|N|||2031/03/10|1|660|0.00|10.00|0.00|0.00|0.00"}},
        {"EXEC KNTQ0930_WORK 'FT', '2031/03/10', '0005', '', '', '', '', '', '', '', 'D'",
         {"F1|M3|N|||2031/03/10|1|660|0.00|10.00|0.00|0.00|0.00"}},
        {"EXEC KNTQ0930_WORK 'FT', '2031/03/10', '', '', 'F9', '', '', '', '', '', 'D'", {}},
        {"EXEC KNTQ0930_WORK 'FT', '2031/03/10', '', '', '', '', '', '', '2', '', 'D'", {}},
        // per worker: the roll without a worker left out, both shifts in one row
        {"EXEC KNTQ0930_WORK 'MAN', '2031/03/10', '', '', '', '', '', '', '', '', 'D'",
         {"F1|||W1||2031/03/10|1|660|332.64|300.00|32.64|3.00|1.00", "F1|||W2|이직원|2031/03/10|1|660|300.00|300.00|0.00|6.00|2.00",
          "F1|||W3||2031/03/10|2|1320|100.00|130.50|0.00|0.00|0.00"}},
        // the month up to the day: W3's 200.00 kg of 2031/03/02; W2's January stays out
        {"EXEC KNTQ0930_WORK 'MAN', '2031/03/10', '', '', 'F1', '', '', 'D', '', '', 'M'",
         {"F1|||W1||2031/03/10|1|660|332.64|300.00|32.64|3.00|1.00", "F1|||W2|이직원|2031/03/10|1|660|300.00|300.00|0.00|6.00|2.00",
          "F1|||W3||2031/03/10|2|1320|300.00|320.50|0.00|0.00|0.00"}},
        {"EXEC KNTQ0930_WORK 'MAN', '2031/03/10', '', '', '', '', '', '', '', '', 'Y'",
         {"F1|||W1||2031/03/10|1|660|332.64|300.00|32.64|3.00|1.00", "F1|||W2|이직원|2031/03/10|2|1320|400.00|400.00|0.00|6.00|1.50",
          "F1|||W3||2031/03/10|3|1980|300.00|330.50|0.00|0.00|0.00"}},
        // one worker's days of the month, months of the year and years
        {"EXEC KNTQ0930_WORK 'MAN', '2031/03/10', '', '', '', '', '', '', '', 'W3', 'D'",
         {"F1|||W3||2031/03/02|1|660|200.00|200.00|0.00|0.00|0.00", "F1|||W3||2031/03/10|2|1320|100.00|130.50|0.00|0.00|0.00"}},
        {"EXEC KNTQ0930_WORK 'MAN', '2031/03/10', '', '', '', '', '', '', '', 'W2', 'M'",
         {"F1|||W2|이직원|2031/01|1|660|100.00|100.00|0.00|0.00|0.00", "F1|||W2|이직원|2031/03|1|660|300.00|300.00|0.00|6.00|2.00"}},
        {"EXEC KNTQ0930_WORK 'MAN', '2031/03/10', '', '', '', '', '', '', '', 'W2', 'Y'",
         {"F1|||W2|이직원|2031|2|1320|400.00|400.00|0.00|6.00|1.50"}},
        // a value is bound, never part of the statement
        {"EXEC KNTQ0930_WORK 'MAN', '2031/03/10', '', '', '', '', '', '', '', 'W1'' OR ''1''=''1', 'D'", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.call), c.rows) << c.call;
    for (const char* day : {"", "2031/02/30", "2031/3/10"})
        EXPECT_THROW(rows(QStringLiteral("EXEC KNTQ0930_WORK 'FT', '%1', '', '', '', '', '', '', '', '', 'D'").arg(day)), std::exception)
            << day;
}

// The panel's requests on the same floor: every section's machines, and one worker's months.
TEST_F(WorkRank, TheSectionAndWorkerGoldenPages)
{
    ASSERT_TRUE(exec("INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, SMP_NO, "
                     "BODY_GUBUN, ORDER_KG) VALUES ('2031/03/10', 'M2', 'N', 1, '0002', 'P7', 1, 1, '', '', 50)"));
    ASSERT_TRUE(exec("UPDATE MK_DAY_ORDER SET WORK_TIME = 660"));
    ASSERT_TRUE(exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME) VALUES ('W2', '이직원')"));
    reports::WorkReportInput all;
    all.date = "2031/03/10";
    reports::WorkReportInput months = all;
    months.perWorker = true;
    months.worker = "W2";
    months.period = 1;
    const struct {
        reports::WorkReportInput in;
        const char* id;
        QStringList texts;
    } cases[] = {
        {all, "KNTQ0304_NEW_ALL", {"일 과별 가동 생산 수량 현황 (전체)", "1과 계", "782.64", "735.50", "82.64", "9.00", "3,300"}},
        {months, "KNTQ0304_MAN_EMP_1", {"작업자별 가동 생산 수량 현황 (월별)", "이직원 계", "2031/01", "2031/03", "400.00", "1,320"}},
    };
    for (const auto& c : cases) {
        const auto r = reports::fnWorkReportRequest(c.in, " 김생산");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->reportId, QString(c.id));
        const QString pages = financetest::fnRenderGolden(c.id, r->parameters, r->formulas, QStringLiteral("tests/reports/production/golden/") + c.id);
        for (const QString& t : c.texts) EXPECT_TRUE(pages.contains(t)) << c.id << ": " << t.toStdString();
    }
}

// "과별 일 가동 생산수량 생산금액 현황" on the same floor: the day's and the month's kg, rolls and
// dong per section and machine, fabric group and style, customer and style, team and customer;
// P7 and P9 of the group HTX, P7 sold by T1's salesman.
TEST_F(WorkRank, TheQuantitiesAndAmountsByHand)
{
    ASSERT_TRUE(execEach({
        "INSERT INTO MK_TEXTILE_GROUP (TG_CODE, TG_NAME) VALUES ('HTX', '싱글')",
        "INSERT INTO MK_WORKSHEET (PO_NO, COM_CODE, WS_SERL, TG_CODE) VALUES ('P7', '0002', 1, 'HTX'), ('P9', '0002', 1, 'HTX')",
        "INSERT INTO MK_JSTYLE (PO_NO, COM_CODE, STYLE_NO, EMP_CODE) VALUES ('P7', '0002', 'ST-7', 'E1')",
        "INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, TEAM_CODE) VALUES ('E1', '영업직원', 'T1')",
        "INSERT INTO THU02 (TEAM_CODE, TEAM_NAME) VALUES ('T1', '영업1팀')",
    }));
    const auto rows = [&](const QString& call) {
        QStringList out;
        for (db::ResultSet& rs : gobjConnHolder->Connection()->run(call.toStdString()))
            for (std::size_t r = 0; r < rs.rowCount(); ++r) {
                QStringList f;
                for (int k = 0; k < rs.columnCount(); ++k) {
                    QString t = rs.text(r, k).trimmed();
                    if (const auto d = data::Decimal::parse(t); d && k >= 4 && k <= 9) t = d->text(k == 4 || k == 7 ? 2 : 0);
                    f << t;
                }
                out << f.join('|');
            }
        return out;
    };
    const QString call = "EXEC KNTQ0930_PROD_AMOUNT '%1', '2031/03/10', %2";
    const struct {
        const char *grouping, *rest;
        QStringList rows;
    } cases[] = {
        // M1 300.00 kg x 38,500 on the day, 200.00 more on 03/02; M3 120.50 kg x 38,500 = 4,639,250 and
        // 10.00 kg of P8 without a price, counted in kg and marked
        {"FT", "'', '', '', '', '', '', '', '', '', ''",
         {"F1|1과|M1|1호|300.00|2|11550000|500.00|3|19250000|", "F1|1과|M2|2호|305.00|2|11742500|305.00|2|11742500|",
          "F1|1과|M3|3호|130.50|2|4639250|130.50|2|4639250|단가없음"}},
        {"FT", "'', '', '', '', '1', '', '', '', '', ''",
         {"F1|1과|M1|1호|300.00|2|11550000|500.00|3|19250000|", "F1|1과|M2|2호|305.00|2|11742500|305.00|2|11742500|",
          "F1|1과|M3|3호|130.50|2|4639250|130.50|2|4639250|단가없음"}},
        {"TG", "'', '', '', 'HTX', '', '', '', '', '', ''",
         {"HTX|싱글|P7|ST-7|605.00|4|23292500|805.00|5|30992500|", "HTX|싱글|P9||120.50|1|4639250|120.50|1|4639250|"}},
        {"COM", "'0005', '', '', '', '', '', '', '', '', ''", {"0005||P8||10.00|1|0|10.00|1|0|단가없음"}},
        {"TEAM", "'', '', '', '', '', '', 'T1', '', '', ''", {"T1|영업1팀|0002||605.00|4|23292500|805.00|5|30992500|"}},
        // own knitting only: the subcontractors' give no rows; another department none either
        {"COM", "'', '', '', '', '', '2', '', '', '', ''", {}},
        {"FT", "'', '', '', '', '', '', '', '', '', '2'", {}},
        {"FT", "'', '', 'F1'' OR ''1''=''1', '', '', '', '', '', '', ''", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(call.arg(c.grouping, c.rest)), c.rows) << c.grouping << " " << c.rest;
    EXPECT_THROW(rows(call.arg("FT", "'', '', '', '', '', '', '', '', '', ''").replace("2031/03/10", "2031/02/30")), std::exception);

    // the three pages as the panel asks for them
    reports::AmountReportInput all;
    all.date = "2031/03/10";
    reports::AmountReportInput group = all;
    group.grouping = 3;
    group.item = "HTX";
    group.amount = false;
    reports::AmountReportInput team = all;
    team.grouping = 0;
    const struct {
        reports::AmountReportInput in;
        const char* id;
        QStringList texts;
    } pages[] = {
        {all, "KNTQ0304_AMT_FT_ALL_03", {"과별 일 가동 생산수량 생산금액 현황 (수량.금액)", "1과 계", "735.50", "27,931,750", "35,631,750", "단가없음"}},
        {group, "KNTQ0304_AMT_TG_01", {"품목별 일 생산수량 생산금액 현황 (STYLE별, 수량)", "싱글 계", "ST-7", "725.50", "925.50"}},
        {team, "KNTQ0304_AMT_TEAM", {"영업팀별 일 생산수량 생산금액 현황", "영업1팀 계", "23,292,500", "합계"}},
    };
    for (const auto& c : pages) {
        const auto r = reports::fnAmountReportRequest(c.in, "S1001", " 김생산");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->reportId, QString(c.id));
        const QString text = financetest::fnRenderGolden(c.id, r->parameters, r->formulas, QStringLiteral("tests/reports/production/golden/") + c.id);
        for (const QString& t : c.texts) EXPECT_TRUE(text.contains(t)) << c.id << ": " << t.toStdString();
    }
}

} // namespace
} // namespace workranktest
