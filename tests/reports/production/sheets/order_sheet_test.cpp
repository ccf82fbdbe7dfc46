// The day's production order sheet: its source (sections, work kinds, both stored date forms, the
// shop floor's order) and the button's request (the day text and its weekday, empty conditions,
// a date that is no date).
#include "finance/reports/report_golden.h"
#include "number_refusal.h"
#include "production/production_fixture.h"
#include "platform/settings.h"
#include "reports/common/report_access.h"
#include "reports/production/sheets/order_sheet.h"

namespace productiontest {
namespace {

class OrderSheet : public ProductionTest {
public:
    OrderSheet()
    {
        exec("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX, TEAM_CODE) VALUES ('W1', '김편직', '0', '3011')");
        exec("INSERT INTO TSL15 (CODE, SNAME) VALUES ('0101', '가나')");
        // the customer's style and its sample order, on which the sample's line stands
        exec("INSERT INTO MK_JSTYLE (COM_CODE, PO_NO, STYLE_NO, IS_OVER) VALUES ('0101', '2612000001', 'ST-1', 'N'), "
             "('0101', '2612000002', '샘플', 'N')");
        exec("INSERT INTO MK_WORKSHEET (COM_CODE, PO_NO, WS_SERL, WS_NAME) VALUES ('0101', '2612000001', 1, 'CVC 30s')");
        const QString line = "INSERT INTO MK_DAY_ORDER (ORDER_DATE, MACH_CODE, DAY_GUBUN, ORD_SERL, COM_CODE, PO_NO, WS_SERL, NAME_NO, "
                             "SMP_NO, CHIM_SU, RPM, UNITCOUNT, ROLL_KG, ROLL_CNT, CHG_RATE, WORK_TIME, ORDER_KG, THIS_COUNT, WORK_ID) "
                             "VALUES ('%1', '%2', '%3', 1, '0101', '%5', 1, 2, %4, 2000, 24, 1000, 22.4, 14.85, 90, 660, "
                             "332.64, 14850, 'W1')";
        const QString style = "2612000001";
        exec(line.arg("2026/12/14", "0002", "N", "NULL", style));
        exec(line.arg("2026-12-14", "0001", "N", "NULL", style)); // the dashed form an older writer left
        exec(line.arg("2026/12/14", "0001", "D", "''", style));   // an empty sample number is main work
        exec(line.arg("2026/12/14", "0002", "D", "'SM26.0001'", "2612000002"));
        exec(line.arg("2026/12/14", "0003", "D", "NULL", style)); // section 02
        exec(line.arg("2026/12/15", "0001", "D", "NULL", style)); // another day
    }
};

TEST_F(OrderSheet, TheLinesOfTheDayBySectionMachineAndShift)
{
    struct Case {
        const char* section;
        const char* kind;
        QStringList lines; // section|machine|shift|sample number
    };
    const Case cases[] = {
        {"01", "", {"01|편직1과|K001|D|", "01|편직1과|K001|N|", "01|편직1과|K002|D|SM26.0001", "01|편직1과|K002|N|"}},
        {"01", "1", {"01|편직1과|K001|D|", "01|편직1과|K001|N|", "01|편직1과|K002|N|"}},
        {"01", "2", {"01|편직1과|K002|D|SM26.0001"}},
        {"", "2", {"01|편직1과|K002|D|SM26.0001"}},
        {"", "", {"01|편직1과|K001|D|", "01|편직1과|K001|N|", "01|편직1과|K002|D|SM26.0001", "01|편직1과|K002|N|", "02|편직2과|K003|D|"}},
        {"02", "1", {"02|편직2과|K003|D|"}},
        {"09", "", {}},
    };
    for (const Case& c : cases) {
        const QStringList got = rows(QString("EXEC KNTR0305 '2026/12/14', '%1', '%2'").arg(c.section, c.kind));
        QStringList lines;
        for (const QString& row : got) {
            const QStringList f = row.split('|');
            lines << QStringList{f.value(0), f.value(1), f.value(3), f.value(4), f.value(8)}.join('|');
        }
        EXPECT_EQ(lines, c.lines) << c.section << " kind " << c.kind;
    }
    // the line's cells as the floor reads them: caption, worker, settings, targets
    const QStringList first = rows("EXEC KNTR0305 '2026/12/14', '01', '1'").value(0).split('|');
    ASSERT_EQ(first.size(), 24);
    EXPECT_EQ(first.mid(5, 3), (QStringList{"주간", "1", "가나ㆍ[ST-1]ㆍCVC 30s - 2)"}));
    EXPECT_EQ(first.mid(10, 3), (QStringList{"W1", "김편직", "2000"}));
    EXPECT_EQ(first.value(19), "14850");
    // the change screen reads the same statement: one section, its lines by machine and shift
    EXPECT_EQ(rows("EXEC KNTI0303_1 '2026/12/14', '01'").size(), 4);
    EXPECT_TRUE(rows("EXEC KNTI0303_1 '2026/12/14', ''").isEmpty()) << "the change screen always names its section";
}

TEST_F(OrderSheet, TheButtonsRequest)
{
    struct Case {
        const char* date;
        const char* today; // nullptr: no request
    };
    const Case cases[] = {
        {"2024/05/16", "생산일 : 2024년 05월 16일(목)"},
        {"2024/05/19", "생산일 : 2024년 05월 19일(일)"},
        {"2024/05/18", "생산일 : 2024년 05월 18일(토)"},
        {" 2024/02/29 ", "생산일 : 2024년 02월 29일(목)"},
        {"2023/02/29", nullptr},
        {"2024/13/45", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<ReportRequest> r = reports::fnOrderSheetRequest({c.date, "편직1과", "01", "ST-1", "1"});
        ASSERT_EQ(r.has_value(), c.today != nullptr) << c.date;
        if (!r) continue;
        EXPECT_EQ(r->reportId, "KNTR0305");
        EXPECT_EQ(r->formulas, (QList<std::pair<QString, QString>>{{"TEAM_NAME", "'편직1과'"},
                                                                   {"TODAY", QString("'%1'").arg(QString::fromUtf8(c.today))},
                                                                   {"STYLE", "'ST-1'"}}))
            << c.date;
        EXPECT_EQ(r->parameters, (QList<std::pair<int, QString>>{{1, QString(c.date).trimmed()}, {2, "01"}, {3, "1"}}));
    }
    // no section, no style, every kind: the fields print nothing, the positions stay open
    const std::optional<ReportRequest> none = reports::fnOrderSheetRequest({"2024/05/16", "", "", "", ""});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->formulas.value(0).second, "''");
    EXPECT_EQ(none->formulas.value(2).second, "''");
    EXPECT_EQ(none->parameters, (QList<std::pair<int, QString>>{{1, "2024/05/16"}, {2, ""}, {3, ""}}));
}

// The two user lists of the report panels: the refused users exactly, the amount viewers in
// capitals, the superuser always an amount viewer; only a refusal shows its box.
TEST_F(OrderSheet, TheReportUserLists)
{
    platform::Settings::setOverride("system/superuser", "ADMIN");
    struct Case {
        const char* denied;
        const char* amounts;
        const char* user;
        bool refused, seesAmounts;
    };
    const Case cases[] = {
        {"", "", "S1001", false, false},          // both shipped empty
        {"", "", "admin", false, true},           // the superuser in any case
        {"S1001", "", "S1001", true, false},
        {"S1001", "", "s1001", false, false},     // a code differing in case is not refused
        {" K7 ,S1001", "S1001", "S1001", true, true},
        {"", "S1001, K7", "k7", false, true},     // typed in lower case: shown
        {"S1001", "S1001", "", false, false},
    };
    for (const Case& c : cases) {
        platform::Settings::setOverride("reports/deniedUsers", c.denied);
        platform::Settings::setOverride("reports/amountViewUsers", c.amounts);
        const qsizetype before = dialogs.shown().size();
        EXPECT_EQ(reports::fnReportRefused(c.user), c.refused) << c.denied << " / " << c.user;
        EXPECT_EQ(reports::fnAmountViewUser(c.user), c.seesAmounts) << c.amounts << " / " << c.user;
        ASSERT_EQ(dialogs.shown().size() - before, c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_EQ(dialogs.shown().back().text, "권한없음");
            EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK) << "OK, no icon";
            EXPECT_EQ(dialogs.shown().back().title, "");
        }
    }
    platform::Settings::clearOverrides();
}

// The button's refusals: a refused user sees only "권한없음", a date that is no date the standard
// error box; neither asks for a report, and the other users pass whatever else the boxes hold.
TEST_F(OrderSheet, TheButtonsRefusals)
{
    platform::Settings::setOverride("reports/deniedUsers", "S9001");
    struct Case {
        const char* user;
        const char* date;
        const char* box; // nullptr: a request and no box
    };
    const Case cases[] = {
        {"S9001", "2024/05/16", "권한없음"},
        {"S9001", "2023/02/29", "권한없음"}, // the refusal comes first
        {"s9001", "2024/05/16", nullptr},
        {"S1001", "2023/02/29", "생산일이 올바른 날짜가 아닙니다: '2023/02/29'"},
        {"S1001", "", "생산일이 올바른 날짜가 아닙니다: ''"},
        {"S1001", "2024/05/19", nullptr},
    };
    for (const Case& c : cases) {
        const qsizetype before = dialogs.shown().size();
        const std::optional<ReportRequest> r = reports::fnOrderSheetButtonRequest({c.date, "", "", "", ""}, c.user);
        EXPECT_EQ(r.has_value(), c.box == nullptr) << c.user << " " << c.date;
        ASSERT_EQ(dialogs.shown().size() - before, c.box ? 1 : 0) << c.user << " " << c.date;
        if (c.box) { EXPECT_EQ(dialogs.shown().back().text, QString::fromUtf8(c.box)); }
    }
    platform::Settings::clearOverrides();
}

// The date's refusal, whole, in each work language.
TEST_F(OrderSheet, TheDatesRefusalSpeaksTheWorkLanguage)
{
    for (const auto& [language, expected] : {std::pair{"", "생산일이 올바른 날짜가 아닙니다: '2023/02/29'"},
                                             {"1", "Ngày sản xuất không phải là ngày hợp lệ: '2023/02/29'"}}) {
        SCOPED_TRACE(*language ? "Vietnamese" : "Korean");
        numbertest::WorkLanguage work(language);
        const qsizetype before = dialogs.shown().size();
        EXPECT_FALSE(reports::fnOrderSheetButtonRequest({"2023/02/29", "", "", "", ""}, "S1001").has_value());
        ASSERT_EQ(dialogs.shown().size() - before, 1);
        EXPECT_EQ(dialogs.shown().back().text, QString::fromUtf8(expected));
    }
}

// The sheet on the fixture: a page per section, the day line before the night line, the sample's
// file number in its caption, rolls and kilograms per shift and section.
TEST_F(OrderSheet, TheSheetsPages)
{
    const std::optional<ReportRequest> r = reports::fnOrderSheetRequest({"2026/12/14", "", "", "", ""});
    ASSERT_TRUE(r);
    const QString text = financetest::fnRenderGolden("KNTR0305", r->parameters, r->formulas, "tests/reports/production/golden/KNTR0305");
    for (const char* t : {"일 생산지시서", "생산일 : 2026년 12월 14일(월)", "생산부서 : 편직2과", "(SM26.0001)", "주간 계", "야간 계", "편직1과 계 (4건)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

} // namespace
} // namespace productiontest
