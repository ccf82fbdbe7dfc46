// The printed combined in/out/stock statement (KNTQ08HV_1 with neither "Excel" nor "실물") through
// the panel: for each choice of grouping, list entry and ticks, the boxes met in order (each
// change made after its box), the report, its titles and every position's values in the order
// added; then the boxes the panel shows afterwards and the monthly period's texts.
#include <functional>

#include "app/printing/report_call.h"
#include "report/formula.h"
#include "reports/inout/statement_panel.h"

// a namespace of its own: the program's files are compiled in batches, each batch one unit
namespace stock_statement_test {

QString u8(const char* s) { return QString::fromUtf8(s); }
// The panel's box texts end in long runs of spaces and shownSince compares whole strings, so the
// count passed here is part of what a test checks.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
const QString kCrLf = QStringLiteral("\r\n");

// The boxes by the short names the table uses, "title: text".
QString box(const QString& name)
{
    const QString changed = u8("조건 변경: ");
    // The two texts share their words and differ only in padding, 28 spaces against 22, so they
    // can't be folded into one: M4 and M5 need the first, M7 and M8 the second.
    const QString teamPlain = u8("기본으로 출력 합니다.") + blanks(28);
    const QString yarnPlain = u8("기본으로 출력 합니다.") + blanks(22);
    if (name == "M1")
        return changed + u8("'거래처' 선택시 '세부'는 기본 조건이 아닙니다. ") + kCrLf + blanks(47) + kCrLf + u8("'세부'는 조건에서 제외되어 출력 합니다.") + blanks(8);
    if (name == "M2")
        return changed + u8("'업체' 선택시 '세부'는 기본 조건이 아닙니다. ") + kCrLf + blanks(45) + kCrLf + u8("'세부'는 조건에서 제외되어 출력 합니다.") + blanks(6);
    if (name == "M3")
        return changed + u8("'영업팀별' 선택시 기본 조건은 'S/#세부' 입니다. ") + kCrLf + blanks(56) + kCrLf + u8("'S/#세부'로 출력 합니다.") + blanks(32);
    if (name == "M4") return changed + u8("'영업팀별' 선택시 '현황'은 기본 조건이 아닙니다. ") + kCrLf + blanks(49) + kCrLf + teamPlain;
    if (name == "M5") return changed + u8("'영업팀별' 선택시 '세부'는 기본 조건이 아닙니다. ") + kCrLf + blanks(49) + kCrLf + teamPlain;
    if (name == "M6") return changed + u8("'사종별'의 선택 구분자는 '세부' 선택 옆의 구분자를 이용 하시기 바랍니다. ") + kCrLf + blanks(72);
    if (name == "M7") return changed + u8("'사종별' 선택시 '현황'은 기본 조건 입니다. ") + kCrLf + blanks(43) + kCrLf + yarnPlain;
    if (name == "M8") return changed + u8("'사종별' 선택시 '세부'는 기본 조건 입니다. ") + kCrLf + blanks(43) + kCrLf + yarnPlain;
    if (name == "C1") return u8("거래처 누락: 거래처를 선택하십시오.     ");
    if (name == "C2") return u8("업체 누락: 업체를 선택하십시오.     ");
    if (name == "C3") return u8("사업본부 누락: 사업본부를 선택하십시오.     ");
    if (name == "C4") return u8("사업부 누락: 사업부를 선택하십시오.     ");
    if (name == "C5") return u8("STYLE NO 누락: STYLE NO를 선택하십시오.     ");
    // The question has no title here because it is looked for inside the shown text. The same
    // string also tells answerMessage which box to answer.
    if (name == "Q") return u8("월별 조회만 가능한 항목입니다.");
    if (name == "E") return u8("조건 오류: 해당 조건의 레포트 파일을 찾을 수 없습니다.     ");
    // A name without a box comes back unchanged, so a short name missing from this list compares
    // as plain text and matches no box.
    return name;
}

// Adds to the shared panel fixture what both tests need: building the request behind the statement
// button, and turning the dialogs recorded during a run into a short string that can stand in a
// table.
class StockStatement : public statement_panel::StatementPanel {
public:
    // Asks the panel for the request its statement button stands for. The optional is empty when a
    // check refuses or no report fits, and tests then look at the boxes for the reason.
    std::optional<ReportRequest> pressed(P* s) { return s->fnRdReportRequest(s->fnStockStatementButton()); }
    // "현황 세부 list" as the run leaves them
    static QString ticks(P* s) { return QString("%1 %2 %3").arg(s->chkBILL_3->Value()).arg(s->chkBILL_4->Value()).arg(s->CBOGUBUN_LIST->ListIndex()); }
    // the boxes shown since `from`, by their short names; the question by its text alone
    QString shownSince(int from) const
    {
        QStringList out;
        const auto& shown = dialogs.shown();
        // The dialog record grows over the whole test, so reading starts at the count taken before
        // the press; boxes of earlier cases stay out.
        for (int i = from; i < shown.size(); ++i) {
            const QString full = shown[i].title + QStringLiteral(": ") + shown[i].text;
            // The full title and text stay as the name when nothing in the list matches, so a
            // failed comparison prints the unexpected box in full.
            QString name = full;
            for (const char* n : {"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "C1", "C2", "C3", "C4", "C5", "E"})
                if (box(QString::fromLatin1(n)) == full) name = QString::fromLatin1(n);
            // This comes after the exact matches and uses contains, since the question's title and
            // any text around it are not part of what is compared.
            if (shown[i].text.contains(box("Q"))) name = QStringLiteral("Q");
            out << name;
        }
        return out.join(' ');
    }
};

// The values are indexes into optKNTQ08HV_1, so they must follow the order of the panel's option
// buttons.
enum Grouping { ByCustomer = 0, BySalesTeam = 1, ByYarnKind = 2 };

// the values every statement but one style's starts with, 7 and 9 left to the case
const char* const kHead = "1=2009/03/05|2=|3=1|4=0002|5=P0001|8=|";
// Together with kHead this frames positions 7 and 9: "H7=6|9=1T6=010" becomes kHead, then 7=6|9=1,
// then |10= up to 13=D1|, then 6=010. The bars at the ends of both constants do the joining, so
// the table writes none there.
const char* const kTail = "|10=|11=2021|12=B01|13=D1|";

// Each case sets up a fresh panel, presses the button once and compares four results: the boxes,
// the ticks and list left behind, the request with its titles, and the focus after a refusal. The
// panel corrects some choices itself, which is why the state after the run has a column of its
// own.
TEST_F(StockStatement, TheChoiceOfReportTitlesAndValues)
{
    struct Case {
        const char* what;
        // The first four numbers select an option button, an entry of CBOGUBUN_LIST, an entry of
        // CBOSJ_LIST and the tick of chkBILL_3; the last is the tick of chkBILL_4. An index of -1
        // leaves a list with nothing chosen, which differs from entry 0.
        int grouping, list, yarnLevel, summary, detail;
        // Runs after the common settings have been made, so it can override them, for example by
        // switching to the monthly period or emptying the customer.
        std::function<void(P*)> set;
        const char* boxes;  // the boxes in order ("Q" the period question, answered Yes)
        const char* after;  // "현황 세부 list" after the run
        const char* id;     // "" no request
        const char* title;  // TT_NAME's text
        const char* sub;    // TT_SUB's text
        // A position may stand here more than once, because the request keeps each value added. In
        // the first case 4 is 0002, then 0, then blank, and all three must appear in that order.
        const char* values; // "position=value|..." in the order added; "H" stands for kHead,
                            // "T" for kTail
    };
    const auto none = [](P*) {};
    // The class name is needed: inside the lambda it reaches the fixture's function, while the
    // bare name would mean this variable.
    const auto noCustomer = [](P* s) { StatementPanel::noCustomer(s); };
    const Case cases[] = {
        {"거래처, 현황 and 세부, a customer: M1, every code then its 0 and its blank", ByCustomer, 0, -1, 1, 1, none, "M1", "1 0 0",
         "KNTQ08HV_4_NEW_01", "영업1팀 거래처", "",
         "H7=|9=T6=010|14=012|15=007|4=0|6=0|14=0|15=0|4=|6=|14=|15=|16=1"},
        {"거래처 without 현황", ByCustomer, 0, -1, 0, 0, none, "", "0 0 0", "KNTQ08HV_5_NEW_01", "영업1팀 거래처", "",
         "H7=|9=T6=010|15=012|16=007|4=0|6=0|15=0|16=0|4=|6=|15=|16=|14=1"},
        {"업체, 세부, no customer: M2 first, then the customer", ByCustomer, 1, -1, 0, 1, noCustomer, "M2 C1", "0 0 1", "", "", "", ""},
        {"업체, 현황", ByCustomer, 1, -1, 1, 0, none, "", "1 0 1", "KNTQ08HV_4_NEW_02", "영업1팀 O'Neil Knit", "",
         "H7=1|9=1T6=010|14=012|15=007|6=0|14=0|15=0|6=|14=|15=|16=2"},
        {"사업본부 on 사업본부 전체, 현황 and 세부: the detail report, no codes", ByCustomer, 2, -1, 1, 1,
         [](P* s) { pick(s->cboDEPT_NAME, u8("사업본부 전체")); }, "", "1 1 2", "KNTQ08HV_4_NEW_03_DET", "영업1팀 O'Neil Knit 사업본부", "",
         "H7=1|9=2T6=|14=|15=|14=0|15=0|14=|15=|16=3"},
        {"사업본부 named, without 현황: the code as three digits", ByCustomer, 2, -1, 0, 0, none, "", "0 0 2", "KNTQ08HV_5_NEW_03",
         "영업1팀 O'Neil Knit 의류본부", "", "H7=|9=T6=010|15=012|16=007|15=0|16=0|15=|16=|14=3"},
        {"사업본부 with none chosen", ByCustomer, 2, -1, 0, 0, [](P* s) { s->cboDEPT_NAME->setListIndex(-1); }, "C3", "0 0 2", "", "", "", ""},
        {"사업부 on 사업부 전체", ByCustomer, 3, -1, 0, 0, [](P* s) { pick(s->cboPART_NAME, u8("사업부 전체")); }, "", "0 0 3", "KNTQ08HV_5_NEW_04",
         "영업1팀 O'Neil Knit 의류본부 사업부", "", "H7=|9=T6=010|15=|16=|16=0|16=|14=4"},
        {"사업부 with none chosen", ByCustomer, 3, -1, 1, 0, [](P* s) { s->cboPART_NAME->setListIndex(-1); }, "C4", "1 0 3", "", "", "", ""},
        {"사업부, no customer name", ByCustomer, 3, -1, 0, 0, [](P* s) { s->txtCust_NAME->setText(" "); }, "C2", "0 0 3", "", "", "", ""},
        {"팀 with a team, 현황: no clears, the team's code", ByCustomer, 4, -1, 1, 0, none, "", "1 0 4", "KNTQ08HV_4_NEW_05",
         "영업1팀 O'Neil Knit 의류본부 니트사업부 1팀", "", "H7=3|9=1T6=010|14=012|15=007|16=5"},
        {"팀 on the blank team, 현황 and 세부", ByCustomer, 4, -1, 1, 1, [](P* s) { s->CBOCUST_TEAM->setListIndex(0); }, "", "1 1 4",
         "KNTQ08HV_4_NEW_04_DET", "영업1팀 O'Neil Knit 의류본부 니트사업부 팀", "", "H7=3|9=2T6=010|14=012|15=|16=4"},
        {"팀 with no team entry at all: no warning, level 4", ByCustomer, 4, -1, 0, 0, [](P* s) { s->CBOCUST_TEAM->setListIndex(-1); }, "", "0 0 4",
         "KNTQ08HV_5_NEW_04", "영업1팀 O'Neil Knit 의류본부 니트사업부 팀", "", "H7=|9=T6=010|15=012|16=|14=4"},
        {"S/#세부 while daily: the monthly question, then the style over the month", ByCustomer, 5, -1, 1, 1, none, "Q", "1 1 5", "KNTR0705_NEW",
         "영업1팀 O'Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1", "", "1=2009/03/01|2=2009/03/31|3=0002|4=P0001"},
        {"S/#세부 without a customer still opens", ByCustomer, 5, -1, 0, 0,
         [](P* s) {
             // With the monthly period already on, the question is not asked, so this case expects
             // no box. The customer is empty in position 4 and leaves a double space in the title.
             StatementPanel::noCustomer(s);
             s->Opt_MON->setValue(true);
         },
         "", "0 0 5", "KNTR0705_NEW", "영업1팀  의류본부 니트사업부 1팀 S/#.ST-1", "", "1=2009/03/01|2=2009/03/31|3=|4=P0001"},
        {"S/#세부, a style typed but not found", ByCustomer, 5, -1, 0, 0,
         [](P* s) {
             // Only TXTPO_NO is emptied. The style counts as missing because of that, yet the C5
             // refusal puts the focus on TXTSTYLE_NO, as checked below.
             s->TXTPO_NO->setText({});
             s->Opt_MON->setValue(true);
         },
         "C5", "0 0 5", "", "", "", ""},
        {"no grouping entry chosen: no report", ByCustomer, -1, -1, 0, 0, none, "E", "0 0 -1", "", "", "", ""},
        {"영업팀별 on 팀, 현황 and 세부: M3, M4, M5, the sales team's name and a blank", BySalesTeam, 4, -1, 1, 1, none, "M3 M4 M5", "0 0 5",
         "KNTQ08HV_5_DEPT_NEW", "영업1팀 ", "", "H7=4|9=4T14=6|6=010|15=012|16=007"},
        {"영업팀별, no sales team: an empty title", BySalesTeam, 5, -1, 0, 0, [](P* s) { s->cboTEAM_NAME->setListIndex(0); }, "", "0 0 5",
         "KNTQ08HV_5_DEPT_NEW", "", "", "1=2009/03/05|2=|3=1|4=0002|5=P0001|8=|7=4|9=4|10=|11=|12=B01|13=D1|14=6|6=010|15=012|16=007"},
        {"사종별 on the blank level: M6 alone, the list to S/#세부", ByYarnKind, 0, 0, 0, 1, none, "M6", "0 1 5", "", "", "", ""},
        {"사종별, 사종 without a customer: M7, M8, marker 1", ByYarnKind, 2, 3, 0, 0, noCustomer, "M7 M8", "1 1 2",
         "KNTQ08HV_4_COM_DET_NEW_SJ_DET_02", "영업1팀 거래처", "1",
         "1=2009/03/05|2=|3=1|4=|5=P0001|8=|7=6|9=1T6=010|14=012|15=007|16=0|16=2"},
        {"사종별, 업체 without a customer: M7 and M8, then the customer", ByYarnKind, 5, 2, 0, 0, noCustomer, "M7 M8 C1", "1 1 5", "", "", "", ""},
        {"사종별, 거래처", ByYarnKind, 5, 1, 1, 1, none, "", "1 1 5", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_01", "영업1팀 거래처", "",
         "H7=6|9=1T6=010|14=012|15=007|16=0|4=0|6=0|14=0|15=0|4=|6=|14=|15=|16=1"},
        {"사종별, 업체: marker 0", ByYarnKind, 5, 2, 1, 1, none, "", "1 1 5", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_02", "영업1팀 O'Neil Knit", "0",
         "H7=6|9=1T6=010|14=012|15=007|16=0|6=0|14=0|15=0|6=|14=|15=|16=2"},
        {"사종별, 번수 with no style: the organisation alone", ByYarnKind, 5, 4, 1, 1, [](P* s) { s->TXTPO_NO->setText({}); }, "", "1 1 5",
         "KNTQ08HV_4_COM_DET_NEW_SJ_DET_03", "영업1팀 O'Neil Knit 의류본부 니트사업부 1팀", "",
         "1=2009/03/05|2=|3=1|4=0002|5=|8=|7=6|9=1T6=010|14=012|15=007|16=0|16=3"},
        {"사종별, COLOR with the style", ByYarnKind, 5, 6, 1, 1, none, "", "1 1 5", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_05",
         "영업1팀 O'Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1", "", "H7=6|9=1T6=010|14=012|15=007|16=0|16=5"},
        {"사종별, S/#: 16 gets 0 then 6", ByYarnKind, 5, 7, 1, 1, none, "", "1 1 5", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_06",
         "영업1팀 O'Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1", "", "H7=6|9=1T6=010|14=012|15=007|16=0|16=6"},
        {"사종별, S/# without a customer: no 거래처 fallback, the mark without a style", ByYarnKind, 5, 7, 1, 1,
         [](P* s) {
             // With both customer and style gone the request is still made: positions 4 and 5 are
             // empty and the title ends in a bare "S/#.". Compare the 사종 case, where a missing
             // customer turns the title into 거래처.
             StatementPanel::noCustomer(s);
             s->TXTPO_NO->setText({});
         },
         "", "1 1 5", "KNTQ08HV_4_COM_DET_NEW_SJ_DET_06", "영업1팀  의류본부 니트사업부 1팀 S/#.", "",
         "1=2009/03/05|2=|3=1|4=|5=|8=|7=6|9=1T6=010|14=012|15=007|16=0|16=6"},
        {"사종별, no level chosen: the ticks, then no report", ByYarnKind, 5, -1, 0, 1, none, "M7 E", "1 1 5", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // All cases share the assertions below, so the trace is what tells which row of the table
        // failed.
        SCOPED_TRACE(c.what);
        P* s = opened();
        ASSERT_TRUE(s);
        s->optKNTQ08HV_1[c.grouping]->setValue(true);
        s->CBOGUBUN_LIST->setListIndex(c.list);
        s->CBOSJ_LIST->setListIndex(c.yarnLevel);
        s->chkBILL_3->setValue(c.summary);
        s->chkBILL_4->setValue(c.detail);
        c.set(s);
        // Puts the focus on a control that none of the refusals below expects, so a focus check
        // can pass only if the panel moved it.
        s->DATNOWDate->setFocus();
        // The answer has to be in place before the press, because the question comes up while the
        // request is being built.
        if (QString::fromLatin1(c.boxes).startsWith('Q')) dialogs.answerMessage(platform::ID_YES, box("Q"));
        const int before = boxes();
        const std::optional<ReportRequest> r = pressed(s);
        EXPECT_EQ(shownSince(before), c.boxes);
        EXPECT_EQ(ticks(s), c.after);
        // An empty id marks a refused case: built() then gives "-", and there are no titles to
        // compare.
        if (*c.id) {
            // H and T are replaced wherever they occur, so no value in the table may contain
            // either capital letter, and kHead must not contain a T.
            const QString values = u8(c.values).replace(QStringLiteral("H"), u8(kHead)).replace(QStringLiteral("T"), u8(kTail));
            EXPECT_EQ(built(r), u8(c.id) + ' ' + values);
            // The six common formulas are read from the panel itself, so this checks that the
            // request carries them unchanged and in this order. Only TT_NAME and TT_SUB come from
            // the table.
            QStringList heading;
            for (const char* n : {"TODAY", "USER", "COM_NAME", "NUMBER", "STYLE", "T_SNAME"})
                heading << QString::fromLatin1(n) + '=' + report::textConstant(s->fnCommonFormula(QString::fromLatin1(n)));
            heading << u8("TT_NAME=") + report::textConstant(u8(c.title)) << u8("TT_SUB=") + report::textConstant(u8(c.sub));
            // Read after the press, since the period may have been changed by answering the
            // question. A monthly request adds these two after the titles, a daily one has
            // neither.
            if (s->Opt_MON->Value())
                for (const char* n : {"KIKAN", "DAY_CNT"})
                    heading << QString::fromLatin1(n) + '=' + report::textConstant(s->fnCommonFormula(QString::fromLatin1(n)));
            EXPECT_EQ(formulas(r), heading.join(' '));
            // a request keeps to the report's call entry, where its family has one
            const QString undeclared = app::fnReportRequestUndeclared(QStringLiteral("KNTQ0950"), *r);
            // A report without a call entry is let through by the ending of the message; for the
            // others any undeclared value fails the case.
            if (!undeclared.endsWith(QStringLiteral("no entry opens ") + u8(c.id))) { EXPECT_EQ(undeclared.toStdString(), ""); }
        } else {
            EXPECT_EQ(built(r), "-");
        }
        // where a refusal leaves the focus
        const QString last = shownSince(before).section(' ', -1);
        // Only the last box counts, because the forced changes before it, such as M2 before C1, do
        // not stop the run.
        if (last == "C1" || last == "C2") { EXPECT_EQ(s->focusWidget(), s->txtCust_NAME); }
        if (last == "C3") { EXPECT_EQ(s->focusWidget(), s->cboDEPT_NAME); }
        if (last == "C4") { EXPECT_EQ(s->focusWidget(), s->cboPART_NAME); }
        if (last == "C5") { EXPECT_EQ(s->focusWidget(), s->TXTSTYLE_NO); }
        // M6 stops the run, unlike the other M boxes, and sends the user to the yarn level that
        // has to be chosen first.
        if (last == "M6") { EXPECT_EQ(s->focusWidget(), s->CBOSJ_LIST); }
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        // Closes the panel so the next case does not inherit its ticks, texts or focus.
        s->Data_Exit();
    }
}

// The boxes as the user sees them: the forced changes informative with OK alone, the checks
// warnings; and the texts a monthly statement prints.
TEST_F(StockStatement, TheBoxesAndTheMonthlyTexts)
{
    P* s = opened();
    ASSERT_TRUE(s);
    s->optKNTQ08HV_1[BySalesTeam]->setValue(true);
    // 현황 alone is ticked, so of the sales team's corrections only the one for 현황 has a reason to
    // appear. The request is still made after it.
    s->chkBILL_3->setValue(1);
    const int before = boxes();
    EXPECT_TRUE(pressed(s));
    // An assertion that ends the test, because the next line reads the record at index `before`
    // and needs a box to be there.
    ASSERT_EQ(boxes(), before + 1) << "M4 alone: the list stands on S/#세부";
    EXPECT_EQ(dialogs.shown()[before].flags, platform::MB_OK | platform::MB_INFORMATION);
    s->Data_Exit();

    s = opened();
    ASSERT_TRUE(s);
    // one style over the month: TODAY without a day, the month's period printed
    s->Opt_MON->setValue(true);
    // The date is typed without a day. TODAY then prints its day as a blank before 일, while the
    // period still runs from the 1st to the 31st.
    s->DATNOWDate->setText("2009/03");
    s->CBOGUBUN_LIST->setListIndex(5);
    const auto r = pressed(s);
    ASSERT_TRUE(r);
    EXPECT_TRUE(formulas(r).startsWith(u8("TODAY='기준일 : 2009년 03월 일' USER=' 홍길동'"))) << formulas(r).toStdString();
    // The apostrophe in the customer's name is doubled because the title travels as a quoted text
    // constant; a single one would end the constant early.
    EXPECT_TRUE(formulas(r).endsWith(u8("TT_NAME='영업1팀 O''Neil Knit 의류본부 니트사업부 1팀 S/#.ST-1' TT_SUB='' "
                                        "KIKAN='2009년 03월 01일 ~ 2009년 03월 31일' DAY_CNT='(31일간)'")))
        << formulas(r).toStdString();
    // a failed check warns
    daily(s);
    // Entry 2 reports a missing customer with C2, where entry 1 in the table above uses C1, so the
    // two must not be merged into one check.
    s->CBOGUBUN_LIST->setListIndex(2);
    noCustomer(s);
    EXPECT_FALSE(pressed(s));
    EXPECT_EQ(lastBox(), box("C2"));
    EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK | platform::MB_EXCLAMATION);
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
    s->Data_Exit();
}

} // namespace stock_statement_test
