// "일 과별 가동 생산 수량 현황": for each grouping, section, department, worker and period the report
// id and its positions; "년별" without a worker turned into "월별" with its box, the seventh value
// "1" for every worker report; the empty date refused.
#include "production/production_fixture.h"
#include "reports/production/work/work_request.h"

namespace productiontest {
namespace {

// The base fixture brings `dialogs`, which records the message boxes shown, so a test can count
// them and read their title and text.
class WorkRequest : public ProductionTest {};

TEST_F(WorkRequest, EachRowFromTheTopAndItsPositions)
{
    using In = reports::WorkReportInput;
    // Starts from one full set of conditions and lets a case change what it is about. The period,
    // the department and the worker keep the defaults of WorkReportInput unless the case sets
    // them.
    const auto with = [](std::function<void(In&)> set) {
        In in;
        in.date = "2031/03/10";
        in.customer = "0002";
        in.poNo = "P7";
        in.item = "G1";
        in.shift = "D";
        set(in);
        return in;
    };
    const struct {
        const char* what;
        In in;
        const char* expected; // id / positions
        // One flag stands for two effects that must come together: the box shown and the `month`
        // output set to true.
        bool box;
    } cases[] = {
        {"과별 without a section: eight values, 전체 an empty work kind", with([](In&) {}), "KNTQ0304_NEW_ALL / 2031/03/10|0002|P7||G1||D|", false},
        {"과별 with a section, 본작업, department 2", with([](In& i) { i.sectionCode = "10", i.workKind = "1", i.deptCode = "2"; }),
         "KNTQ0304_NEW / 2031/03/10|0002|P7|10|G1|1|D|2", false},
        {"개인별, a department shown: _MAN_1, its code 3 sends nothing",
         with([](In& i) { i.perWorker = true, i.deptName = "생산3부", i.deptCode = "3", i.worker = "W1", i.period = 2; }),
         "KNTQ0304_MAN_1 / 2031/03/10|0002||D|||", false},
        {"개인별, a section chosen (the department row 생산1,2부): _MAN_1 with department \"\"",
         with([](In& i) { i.perWorker = true, i.sectionCode = "10", i.deptName = "생산1,2부", i.worker = "W1"; }),
         "KNTQ0304_MAN_1 / 2031/03/10|0002|10|D|||", false},
        {"개인별, no worker, no section, 년별: the box, 월별, _MAN_ALL with 7 \"1\"", with([](In& i) { i.perWorker = true, i.period = 2; }),
         "KNTQ0304_MAN_ALL / 2031/03/10|0002||D|||1", true},
        {"... with a section and the department list emptied: _MAN, now with 7 \"1\"",
         with([](In& i) { i.perWorker = true, i.period = 2, i.sectionCode = "10"; }), "KNTQ0304_MAN / 2031/03/10|0002|10|D|||1", true},
        {"개인별, no worker, 일별: _MAN_ALL, 7 empty", with([](In& i) { i.perWorker = true, i.shift = ""; }),
         "KNTQ0304_MAN_ALL / 2031/03/10|0002|||||", false},
        {"a worker, 일별: _MAN_EMP with the worker at 6", with([](In& i) { i.perWorker = true, i.worker = "W1", i.deptCode = "1"; }),
         "KNTQ0304_MAN_EMP / 2031/03/10|0002||D||W1|", false},
        {"a worker, 월별", with([](In& i) { i.perWorker = true, i.worker = "W1", i.period = 1, i.workKind = "2"; }),
         "KNTQ0304_MAN_EMP_1 / 2031/03/10|0002||D|2|W1|1", false},
        {"a worker and 년별: _MAN_EMP_2, 7 empty, no box", with([](In& i) { i.perWorker = true, i.worker = "W1", i.period = 2; }),
         "KNTQ0304_MAN_EMP_2 / 2031/03/10|0002||D||W1|", false},
    };
    // The list of shown boxes grows over the cases, so each case counts from its own starting
    // size.
    for (const auto& c : cases) {
        const qsizetype before = dialogs.shown().size();
        // Starts false, so a true afterwards can only come from the call.
        bool month = false;
        const auto r = reports::fnWorkReportRequest(c.in, " 김생산", &month);
        ASSERT_TRUE(r) << c.what;
        QStringList values;
        // Positions must run 1, 2, 3 without a gap, because the comparison below joins the values
        // alone. A third pair with position 4 fails here, where 3 is due.
        for (const auto& [position, value] : r->parameters) {
            EXPECT_EQ(position, values.size() + 1) << c.what;
            values << value;
        }
        // Empty values stay visible as neighbouring bars: "2031/03/10|0002||D|||1" is seven
        // values, of which the third, fifth and sixth are empty.
        EXPECT_EQ(r->reportId + " / " + values.join('|'), QString::fromUtf8(c.expected)) << c.what;
        EXPECT_EQ(month, c.box) << c.what;
        // An assertion and not an expectation, since the checks below read the last box and need
        // one to be there.
        ASSERT_EQ(dialogs.shown().size() - before, c.box ? 1 : 0) << c.what;
        if (c.box) {
            EXPECT_EQ(dialogs.shown().back().title, "조회 조건 변경");
            // Three parts mean a text of three lines parted by two CR LF breaks.
            EXPECT_EQ(dialogs.shown().back().text.split("\r\n").size(), 3);
            EXPECT_TRUE(dialogs.shown().back().text.contains("'월별'로 적용되어 출력 합니다."));
        }
    }
    // Just the exact codes "1" and "2" pass through. " 1" is not trimmed into a match and "12" is
    // not matched by its first character; both give the empty department, as "3" does.
    const struct {
        const char *code, *value;
    } depts[] = {{"1", "1"}, {"2", "2"}, {"", ""}, {"3", ""}, {" 1", ""}, {"12", ""}};
    for (const auto& d : depts) EXPECT_EQ(reports::fnWorkDepartment(d.code), QString(d.value)) << d.code;

    const qsizetype before = dialogs.shown().size();
    // The month flag is left out here, so the call must also work without it. A refusal is the
    // empty optional, and the box is what tells the user why.
    EXPECT_FALSE(reports::fnWorkReportRequest(with([](In& i) { i.date = ""; }), " 김생산"));
    ASSERT_EQ(dialogs.shown().size() - before, 1);
    EXPECT_EQ(dialogs.shown().back().title + ": " + dialogs.shown().back().text, "생산일 누락: 생산일을 입력하십시오.");
}

} // namespace
} // namespace productiontest
