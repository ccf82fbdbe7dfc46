// The counter and structure buttons' rules: which report each grouping opens and what it refuses,
// in the order the refusals come, and the values by position.
#include "app/globals.h"
#include "platform/dialogs.h"
#include "reports/production/counter/counter_reports.h"

namespace {

QString cr8(const char* s) { return QString::fromUtf8(s); }

TEST(CounterReports, TheGroupingsChecksAndIds)
{
    // One choice on the panel and what must come of it: either a report id with the last two
    // positions, or a refusal with its title and focus.
    struct Case {
        bool mainWork;
        int grouping;
        const char *poNo, *className, *groupName;
        const char* id;      // nullptr: refused
        const char* title;   // the refusal's title
        const char* focus;   // the box that takes the focus
        // Positions 11 and 12 of the request, compared only when a report opens.
        const char *g11, *g12;
    };
    // The main work check comes first: samples with grouping 1 and no class get "선택 오류", not the
    // class refusal. Grouping 0 needs a style, 2 a group or a class, and 1 a class. With no member
    // chosen, -1, the class report still opens but position 11 is "2" instead of "3".
    const Case cases[] = {
        {true, 0, "", "", "", nullptr, "S/# 선택 오류", "", "", ""},
        {true, 0, "  ", "싱글기", "인터록", nullptr, "S/# 선택 오류", "", "", ""}, // blanks are no style
        {true, 0, "2612000001", "", "", "KNTQ0305_NEW_1", "", "", "1", "1"},
        {true, 2, "", "", "인터록", "KNTQ0305_NEW_2", "", "", "2", "0"},          // a group, no class
        {true, 2, "", "싱글기", "", "KNTQ0305_NEW_2", "", "", "2", "0"},          // a class, no group
        {true, 2, "", " ", "", "KNTQ0305_NEW_2", "", "", "2", "0"},               // the lists' texts as they stand
        {true, 2, "2612000001", "", "", nullptr, "품목 선택 오류", "CBOTG_NAME", "", ""},
        {true, 1, "", "", "인터록", nullptr, "구분 선택 오류", "cbo_TG_NAME1", "", ""}, // a group alone does not do
        {true, 1, "", "더블기", "", "KNTQ0305_NEW_3", "", "", "3", "0"},
        {true, -1, "", "더블기", "", "KNTQ0305_NEW_3", "", "", "2", "0"},         // no member chosen
        {false, 0, "2612000001", "", "", nullptr, "선택 오류", "", "", ""},      // samples refused before the grouping
        {false, 1, "", "", "", nullptr, "선택 오류", "", "", ""},
    };
    // Keyed by the refusal's title. The blanks around the texts belong to them and are compared as
    // well.
    const QMap<QString, QString> texts{
        {cr8("선택 오류"), cr8(" '본작업'만 선택 가능 합니다. ")},
        {cr8("S/# 선택 오류"), cr8(" '스타일 세부' 선택시에는 반드시 S/# 선택 후 조회 하시기 바랍니다. ")},
        {cr8("품목 선택 오류"), cr8(" '품목을 선택 후 조회 하시기 바랍니다. ")},
        {cr8("구분 선택 오류"), cr8(" '품목별' 선택시에는 반드시 구분을 선택 후 조회 하시기 바랍니다. ")},
    };
    for (const Case& c : cases) {
        reports::CounterInput in;
        // The blanks around these values, and around several below, show that the request sends
        // them trimmed.
        in.header = {" 2026/12/18 ", " 가나 ", " ST-1 "};
        in.custCode = " 0101 ";
        in.poNo = cr8(c.poNo);
        in.mainWork = c.mainWork;
        in.grouping = c.grouping;
        in.className = cr8(c.className);
        in.groupName = cr8(c.groupName);
        in.groupCode = " HTX01 ";
        in.structureCode = "01";
        in.subStructureCode = "001";
        in.yarnKind = cr8("면 ");
        in.buyerCode = "B01";
        const reports::CounterOutcome out = reports::fnCounterRequest(in);
        const std::string trace = std::to_string(c.grouping) + " " + c.poNo + "|" + c.className + "|" + c.groupName;
        // With the next check this proves that exactly one of request and refusal is set. Both are
        // ASSERTs because the code below dereferences whichever one the case expects.
        ASSERT_EQ(out.request.has_value(), c.id != nullptr) << trace;
        ASSERT_EQ(out.refusal.has_value(), c.id == nullptr) << trace;
        if (out.refusal) {
            EXPECT_EQ(out.refusal->title, cr8(c.title)) << trace;
            EXPECT_EQ(out.refusal->text, texts.value(cr8(c.title))) << trace;
            EXPECT_EQ(out.refusal->icon, platform::MB_INFORMATION);
            EXPECT_EQ(out.refusal->focus, cr8(c.focus)) << trace;
            // A refused case has no request to look into.
            continue;
        }
        EXPECT_EQ(out.request->reportId, c.id);
        // The class is trimmed here although the choice was judged on the text as it stood: a
        // class of one blank counts as chosen and opens KNTQ0305_NEW_2, yet position 5 goes out
        // empty. Position 4 is "1" for main work, and of the group only its code is sent, not its
        // name.
        const QStringList want{"2026/12/18", "0101", QString(c.poNo).trimmed(), "1", cr8(c.className).trimmed(), "HTX01", "01", "001",
                               cr8("면"), "B01", c.g11, c.g12};
        QList<std::pair<int, QString>> positions;
        for (int i = 0; i < want.size(); ++i) positions.append({i + 1, want[i]});
        EXPECT_EQ(out.request->parameters, positions) << trace;
    }
}

// The header both buttons send, and the structure button's one position.
TEST(CounterReports, TheHeaderAndTheStructureRequest)
{
    // The header formulas are filled from these globals, so they must be set before the request is
    // built.
    gsUserName = cr8("김민수");
    gsSaupNo = "123-45-67890";
    gsSaupName = cr8("(주)해솔섬유");
    gsSName = cr8("해솔 베트남");
    gsTelNo = "028-1234";
    gsFaxNo = "028-5678";
    gsMail = "mill@example.com";
    // The customer name tests two rules at once: its outer blanks go, and its quote is doubled so
    // that the literal 'O''Neil' stays closed.
    const ReportRequest r = reports::fnStructureRequest({" 2026/12/18 ", cr8(" O'Neil "), ""});
    EXPECT_EQ(r.reportId, "KNTQ0305_NEW_4");
    // The date is the only position; the customer and style reach this report only as heading
    // formulas.
    EXPECT_EQ(r.parameters, (QList<std::pair<int, QString>>{{1, "2026/12/18"}}));
    // The formulas are compared as a list, so their order counts too. An empty style still sends
    // STYLE, as ''.
    EXPECT_EQ(r.formulas, (QList<std::pair<QString, QString>>{
                              {"TODAY", cr8("'기준일 : 2026년 12월 18일'")},
                              {"USER", cr8("'보고자 : 김민수'")},
                              {"COM_NAME", "'O''Neil'"},
                              {"STYLE", "''"},
                              {"T_SAUP_NO", "'123-45-67890'"},
                              {"T_SAUP_NAME", cr8("'(주)해솔섬유'")},
                              {"T_SNAME", cr8("'공장명 : 해솔 베트남'")},
                              {"T_TEL_NO", "'028-1234'"},
                              {"T_FAX_NO", "'028-5678'"},
                              {"T_MAIL", "'mill@example.com'"}}));
    // a month alone leaves the day empty
    EXPECT_EQ(reports::fnStructureRequest({"2026/12", "", ""}).formulas.value(0).second, cr8("'기준일 : 2026년 12월 일'"));
    // The globals outlive the test, so they are emptied for those that run after it in the same
    // process. The checks above are EXPECTs, which let the test go on to here after a failure.
    for (QString* g : {&gsUserName, &gsSaupNo, &gsSaupName, &gsSName, &gsTelNo, &gsFaxNo, &gsMail}) g->clear();
}

} // namespace
