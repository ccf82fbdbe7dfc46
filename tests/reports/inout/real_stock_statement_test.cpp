// The statement with physical stock (KNTQ08HV_1 with "실물") through the panel: for each choice of
// grouping, level and ticks, the boxes met in order (each change made after its box), the report,
// its titles and every position's values in the order added.
#include <functional>

#include "app/printing/report_call.h"
#include "report/formula.h"
#include "reports/inout/statement_panel.h"

namespace real_stock_statement_test {

// An ordinary function, not the literal prefix: the parenthesis must stay between u8 and the
// quote, since u8"..." would be a different token.
QString u8(const char* s) { return QString::fromUtf8(s); }
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
const QString kCrLf = QStringLiteral("\r\n");

// Gives the full text of a box for its short name. The trailing blanks and line ends are part of
// the text and are compared exactly, so a changed count of blanks makes the box unrecognised in
// shownSince.
QString box(const QString& name)
{
    if (name == "M6") return u8("조건 변경: '사종별'의 선택 구분자는 '세부' 선택 옆의 구분자를 이용 하시기 바랍니다. ") + kCrLf + blanks(72);
    if (name == "D")
        return u8("조건 변경: '사종별-실물' 선택시 '세부'는 기본 조건 입니다. ") + kCrLf + blanks(43) + kCrLf + u8("기본으로 출력 합니다.") + blanks(22);
    if (name == "E")
        return u8("조건 오류: 구분자가 선택 되지 않았습니다.") + blanks(12) + kCrLf + blanks(42) + kCrLf + u8("구분자 선택 후 다시 조회 하시기 바랍니다. ");
    if (name == "C1") return u8("거래처 누락: 거래처를 선택하십시오.     ");
    if (name == "N") return u8("조회일자 누락: 조회일자를 입력하십시오.     ");
    return name;
}

class RealStockStatement : public statement_panel::StatementPanel {
public:
    // The button's handler runs first, with any boxes it shows, and its result goes through
    // fnRdReportRequest. The tests read an empty optional as no request.
    std::optional<ReportRequest> pressed(P* s) { return s->fnRdReportRequest(s->fnRealStockButton()); }
    // the boxes by the short names the table uses
    QString shownSince(int from) const
    {
        // The reverse of box(): each short name is expanded and compared with the text shown. A
        // text that matches none is returned whole, so an unexpected box appears in full in the
        // failed comparison.
        return shownAs(from, [](const QString& full) {
            for (const char* n : {"M6", "D", "E", "C1", "N"})
                if (box(QString::fromLatin1(n)) == full) return QString::fromLatin1(n);
            return full;
        });
    }
};

// The numbers are the grouping index given to openedAt, so they must keep to the order of the
// panel's choices.
enum Grouping { ByCustomer = 0, BySalesTeam = 1, ByYarnKind = 2 };

TEST_F(RealStockStatement, TheChoiceOfReportTitlesAndValues)
{
    struct Case {
        const char* what;
        // yarnLevel 0 is the blank level; detail is the value put into chkBILL_4, 0 for unticked.
        int grouping, yarnLevel, detail;
        // Runs after the panel is opened and detail is set, just before the button, so it can take
        // away what opening filled in.
        std::function<void(P*)> set;
        // Short names separated by a blank, in the order shown: "D E" is D, then E.
        const char* boxes;
        // The value of chkBILL_4, then the index of CBOGUBUN_LIST: "1 5" is ticked with entry 5
        // chosen.
        const char* after; // "세부 list" after the run
        const char* id;    // after the family's name, "" no request
        const char* title;
        const char* sub;
        const char* values;
    };
    const auto none = [](P*) {};
    // The class name is needed: inside the lambda a bare noCustomer would mean this variable, not
    // the inherited helper.
    const auto noCustomer = [](P* s) { StatementPanel::noCustomer(s); };
    // Stands in for each "H" in the values column: "H5=2" becomes
    // "1=2009/03/05|2=1|3=0002|4=P0001|5=2". A value that itself held an H would be altered too.
    const char* const head = "1=2009/03/05|2=1|3=0002|4=P0001|";
    // Levels 2 and 3 both open 02 and differ in the marker, 0 or 1; levels 4 to 7 open 03 to 06.
    // Position 5 repeats the number of the report.
    const Case cases[] = {
        {"사종별 on the blank level: M6 alone, the list to S/#세부", ByYarnKind, 0, 1, none, "M6", "1 5", "", "", "", ""},
        {"실물 kept under 업체별, blank level, 세부 unticked: ticked, then no level", ByCustomer, 0, 0, none, "D E", "1 0", "", "", "", ""},
        {"업체별 with a level: printed as for 사종별", ByCustomer, 4, 1, none, "", "1 0", "03", "O'Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1", "",
         "H5=3"},
        {"세부 unticked: ticked and printed", ByYarnKind, 3, 0, none, "D", "1 0", "02", "O'Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1", "1", "H5=2"},
        {"업체 without a customer", ByYarnKind, 2, 1, noCustomer, "C1", "1 0", "", "", "", ""},
        {"업체: the customer's name, marker 0, the same file as 사종", ByYarnKind, 2, 1, none, "", "1 0", "02", "O'Neil Knit", "0", "H5=2"},
        {"사종 without a customer: 거래처", ByYarnKind, 3, 1, noCustomer, "", "1 0", "02", "거래처", "1", "1=2009/03/05|2=1|3=|4=P0001|5=2"},
        {"구분 with no style", ByYarnKind, 5, 1, [](P* s) { s->TXTPO_NO->setText({}); }, "", "1 0", "04", "O'Neil Knit 의류본부 니트사업부 1팀", "",
         "1=2009/03/05|2=1|3=0002|4=|5=4"},
        {"COLOR", ByYarnKind, 6, 1, none, "", "1 0", "05", "O'Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1", "", "H5=5"},
        {"S/# with 사업본부 전체 and no division or team: the style not added", ByYarnKind, 7, 1,
         [](P* s) {
             pick(s->cboDEPT_NAME, u8("사업본부 전체"));
             s->cboPART_NAME->setListIndex(-1);
             s->CBOCUST_TEAM->setListIndex(-1);
         },
         "", "1 0", "06", "O'Neil Knit 사업본부 전체", "", "H5=6"},
        {"거래처: 3 and 4 each the condition, 0 and empty", ByYarnKind, 1, 1, none, "", "1 0", "01", "거래처", "", "H3=0|4=0|3=|4=|5=1"},
        {"an empty date is refused first", ByYarnKind, 1, 1, [](P* s) { s->DATNOWDate->setText({}); }, "N", "1 0", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P* s = openedAt(c.grouping, c.yarnLevel);
        ASSERT_TRUE(s);
        s->chkBILL_4->setValue(c.detail);
        c.set(s);
        // Focus starts on a box that no case expects, so the focus checks below can only pass if
        // the run moved it.
        s->TXTPO_NO->setFocus();
        // Counted after the set-up, so boxes shown while opening or changing the panel are not
        // taken for the button's.
        const int before = boxes();
        const std::optional<ReportRequest> r = pressed(s);
        EXPECT_EQ(shownSince(before), c.boxes);
        EXPECT_EQ(QString("%1 %2").arg(s->chkBILL_4->Value()).arg(s->CBOGUBUN_LIST->ListIndex()), c.after);
        if (*c.id) {
            EXPECT_EQ(built(r), u8("KNTQ08HV_4_COM_DET_NEW_SJ_DET_REAL_") + c.id + ' ' + u8(c.values).replace(QStringLiteral("H"), u8(head)));
            // DAY_CNT and COM_NAME are read back from the panel, so this checks that they are
            // passed on, not what they hold.
            const QString expected = u8("NUMBER='2' STYLE='ST-1' T_SNAME='공장명 : 베트남 (주)해솔섬유' DAY_CNT=") + report::textConstant(s->fnCommonFormula("DAY_CNT"))
                                     + u8(" TODAY='' KIKAN='기준일 : 2009년 03월 05일' COM_NAME=") + report::textConstant(s->txtCust_NAME->Text())
                                     + u8(" TT_NAME=") + report::textConstant(u8(c.title)) + u8(" TT_SUB=") + report::textConstant(u8(c.sub));
            EXPECT_EQ(formulas(r), expected);
            // a request keeps to the report's call entry, where its family has one
            const QString undeclared = app::fnReportRequestUndeclared(QStringLiteral("KNTQ0950"), *r);
            // The one message let through is that no entry opens this report; any other must be
            // empty.
            if (!undeclared.endsWith(QStringLiteral("no entry opens ") + r->reportId)) { EXPECT_EQ(undeclared.toStdString(), ""); }
        } else {
            EXPECT_EQ(built(r), "-");
        }
        // Only the last box decides the focus: "D E" gives E, and no box gives an empty text that
        // matches neither check.
        const QString last = shownSince(before).section(' ', -1);
        if (last == "C1") { EXPECT_EQ(s->focusWidget(), s->txtCust_NAME); }
        // a hidden list (under another grouping) takes no focus
        if ((last == "M6" || last == "E") && s->CBOSJ_LIST->isVisible()) { EXPECT_EQ(s->focusWidget(), s->CBOSJ_LIST); }
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->Data_Exit();
    }
}

// The statement is of one day: a month left in the date box stands for its last day, in the date
// line and in the day the report reads, never a line without its day.
TEST_F(RealStockStatement, AMonthInTheDateBoxIsItsLastDay)
{
    // February 2008 is the leap year case, where the last day is 29.
    const struct {
        const char *box, *line, *day;
    } cases[] = {
        {"2009/03", "기준일 : 2009년 03월 31일", "2009/03/31"},
        {"2008/02", "기준일 : 2008년 02월 29일", "2008/02/29"},
        {"2009/03/05", "기준일 : 2009년 03월 05일", "2009/03/05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        P* s = openedAt(ByYarnKind, 7);
        ASSERT_TRUE(s);
        s->DATNOWDate->setText(QString::fromLatin1(c.box));
        const std::optional<ReportRequest> r = pressed(s);
        ASSERT_TRUE(r);
        // The blanks on both sides make the match cover the whole formula, its name and its
        // closing quote.
        EXPECT_TRUE(formulas(r).contains(u8(" KIKAN=") + report::textConstant(u8(c.line)) + ' ')) << formulas(r).toStdString();
        // The leading blank ties the match to the first position after the report's name, and the
        // bar shows that the value ends with the day.
        EXPECT_TRUE(built(r).contains(u8(" 1=") + u8(c.day) + '|')) << built(r).toStdString();
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        s->Data_Exit();
    }
}

} // namespace real_stock_statement_test
