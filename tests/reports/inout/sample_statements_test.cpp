// The receipts-and-disbursements panel's month-end and production documents through the panel:
// for each button a table of conditions with the report it opens (or the box that stops it),
// every position's value in the order added and its formula texts; the overall work order's
// viewer options by user.
#include <functional>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell/status_bar.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "reports/inout/KNTQ0950.h"
#include "reports/inout/sample_statements.h"
#include "reports/inout/statement_panel.h"

// a namespace of its own: the program's files are compiled in batches, each batch one unit
namespace sample_statements_test {

// With the parenthesis after it, u8 is a call to this function, not the u8 literal prefix, so the
// Korean source texts come out as QString. Dropping the parentheses would change the type.
QString u8(const char* s) { return QString::fromUtf8(s); }

// Each table goes through run(), which presses a button's builder, hands what it returns to
// fnRdReportRequest and lets the base fixture's runCases compare the outcome. A row holds a label,
// a setup of the panel, the question to be answered, the report id, the position values joined by
// '|' and the refusal as "title: text". A row that stops at a box has an empty id and empty
// values.
class SampleStatements : public statement_panel::StatementPanel {
public:
    using Build = KNTQ0950::ReportButton (KNTQ0950::*)();
    SampleStatements()
    {
        // Panel 3 of the status bar is the name statusUser() reads back for the expected USER_NAME
        // and GUSER_NAME texts. Without a main window nothing is set and statusUser() gives an
        // empty string.
        if (gfrmMain) gfrmMain->StsBar->setPanelText(3, QStringLiteral("김 대리"));
        // the fixture's user sees the sample boxes the work order's refusal focuses
        platform::Settings::setOverride(QStringLiteral("reports/defaultConditionUsers"), QStringLiteral("K7"));
    }
    // The button is passed as a pointer to a member function, so one runner serves the three
    // tables; heading builds the expected formula texts from the panel itself.
    void run(Build build, const Case* cases, std::size_t count, const std::function<QString(P*)>& heading)
    {
        // The last lambda checks the box a row ended with. A row without a box has nothing to
        // check, and the day or month question is skipped because it is answered Yes or No and so
        // can't carry the plain OK flags.
        runCases(cases, count, [build](P* s) { return s->fnRdReportRequest((s->*build)()); }, heading, [this](P* s) {
            if (dialogs.shown().isEmpty() || lastBox().contains(u8("조회만 가능한"))) return;
            // The flags are compared whole, not masked, so an icon or a second button added to a
            // refusal fails here.
            EXPECT_EQ(dialogs.shown().back().flags, platform::MB_OK) << "no icon";
            // The prefix is the title of the missing sample number's box, the one refusal here
            // that moves the focus. After the others it must still be on the date box.
            if (lastBox().startsWith(u8("접수번호"))) EXPECT_EQ(s->focusWidget(), s->TXTSMP_NO1);
            else EXPECT_EQ(s->focusWidget(), s->DATNOWDate) << "the focus stays";
        });
    }
    static QString statusUser() { return gfrmMain ? gfrmMain->StsBar->PanelText(3) : QString(); }
    // The month is written after the kind is chosen, so it is the last text put in the date box,
    // whatever the switch of kind wrote there before.
    static void monthly(P* s)
    {
        s->Opt_MON->setValue(true);
        s->DATNOWDate->setText("2009/03");
    }
};

// A row that gives one of these texts bare has the question answered Yes; the same text with an
// "n" in front has it answered No. The wording must match the panel's question.
const char* const kAskDay = "일자별 조회만 가능한 항목입니다.";
const char* const kAskMonth = "월별 조회만 가능한 항목입니다.";

// BTNKNTQ0230: monthly, one customer; the organisation codes by the cascade.
TEST_F(SampleStatements, TheSampleSettlement)
{
    // Index -1 is no choice at all, unlike index 0, which is the "전체" or blank entry of these
    // lists. The rows keep the two apart because they can give different codes.
    const auto noDept = [](P* s) { s->cboDEPT_NAME->setListIndex(-1); };
    // Position 1 is the customer, 2 the month, and the last three are the headquarters, division
    // and team codes. Index 0 in a list empties its own code and those below it: headquarters
    // gives "|||", division "010||", team "010|012|".
    const Case cases[] = {
        {"the daily kind: asked, Yes prints the month", [](P*) {}, kAskMonth, "KNTQ0230_NEW", "0002|2009/03|1|1|2021|B01|D1|6|010|012|007", ""},
        {"the daily kind: No ends", [](P*) {}, "n월별 조회만 가능한 항목입니다.", "", "", ""},
        {"no customer", [](P* s) { monthly(s); noCustomer(s); }, "", "", "", "거래처 누락: 거래처를 선택하십시오."},
        {"사업본부 전체 empties the three codes", [](P* s) { monthly(s); s->cboDEPT_NAME->setListIndex(0); }, "", "KNTQ0230_NEW",
         "0002|2009/03|1|1|2021|B01|D1|6|||", ""},
        {"a headquarters and 사업부 전체", [](P* s) { monthly(s); s->cboPART_NAME->setListIndex(0); }, "", "KNTQ0230_NEW",
         "0002|2009/03|1|1|2021|B01|D1|6|010||", ""},
        {"the blank team entry", [](P* s) { monthly(s); s->CBOCUST_TEAM->setListIndex(0); }, "", "KNTQ0230_NEW",
         "0002|2009/03|1|1|2021|B01|D1|6|010|012|", ""},
        // the headquarters' reaction leaves the division list without a choice; the team keeps its own
        {"no headquarters chosen: the lower lists still read", [&](P* s) { monthly(s); noDept(s); }, "", "KNTQ0230_NEW",
         "0002|2009/03|1|1|2021|B01|D1|6|||007", ""},
        {"by sales team, 영업팀 ticked, grouping 거래처",
         [](P* s) {
             // Against the plain monthly row, positions 3 and 4 go from 1 to 2 and position 8 from
             // 6 to 1, while the report id stays the same: the choice travels in the values, not
             // in the form.
             monthly(s);
             s->KNTQ0230[1]->setValue(true);
             s->chkKNTQ0230_SALE->setValue(1);
             s->CBOGUBUN_LIST->setListIndex(0);
         },
         "", "KNTQ0230_NEW", "0002|2009/03|2|2|2021|B01|D1|1|010|012|007", ""},
    };
    // TODAY is taken from the date box, so it also fits the row whose question moved the panel
    // from a day to a month. The apostrophe in O'Neil Knit is doubled because the name stands
    // inside a quoted formula text.
    run(&P::fnSampleSettlementButton, cases, std::size(cases), [](P* s) {
        // the department's code as the list holds it; the month as the date box writes it
        return u8("STYLE='ST-1' T_SNAME='공장명 : 베트남 (주)해솔섬유' USER_NAME='보고자 : ") + statusUser() + u8("' TODAY='조회기간 : ") +
               s->DATNOWDate->Text() + u8("' COM_NAME='O''Neil Knit'");
    });
}

// The table above takes its expected TODAY from the date box and would accept a rewritten month
// there; the literal 2009/03 here would not.
TEST_F(SampleStatements, TheSettlementTitlesTheMonthAsTyped)
{
    P* s = opened();
    ASSERT_TRUE(s);
    monthly(s);
    const auto r = s->fnRdReportRequest(s->fnSampleSettlementButton());
    EXPECT_TRUE(formulas(r).contains(u8("TODAY='조회기간 : 2009/03'"))) << formulas(r).toStdString();
    s->Data_Exit();
}

// BTNKNTI0206: six reports by kind, listing, the subsidiary and its team entry.
TEST_F(SampleStatements, TheResidualAndOffsetStatements)
{
    // Both settings matter: for the residual listing by company, the HS form needs code 0003 and a
    // team list at -1. With a team chosen the same code gets the ordinary company form.
    const auto subsidiary = [](P* s) {
        s->TxtCust_CODE->setText("0003");
        s->CBOCUST_TEAM->setListIndex(-1);
    };
    const auto offsets = [](P* s) { s->optKNTI0206[1]->setValue(true); };
    const auto byCompany = [](P* s) { s->optKNTI0206_SORT[1]->setValue(true); };
    // Position 4 is 1 when listed by customer and empty by company. Position 5 is 1 for 0002 or no
    // customer and 3 for 0003, but 영업팀 ticked turns that 3 into 2. Positions 10 and 11 are the
    // division and team codes.
    const Case cases[] = {
        {"residual by customer: asked first", [](P*) {}, kAskMonth, "KNTI0206_1_CUST_NEW", "2009/03|0002|P0001|1|1|2021|B01|D1||012|007|6", ""},
        {"No ends", [](P*) {}, "n월별 조회만 가능한 항목입니다.", "", "", ""},
        {"offsets by company for 0003 with a team", [&](P* s) { monthly(s); offsets(s); byCompany(s); s->TxtCust_CODE->setText("0003"); }, "",
         "KNTI0206_2_COM_HS_NEW", "2009/03|0003|P0001||3|2021|B01|D1||012|007|6", ""},
        {"residual the same: the company form", [&](P* s) { monthly(s); byCompany(s); s->TxtCust_CODE->setText("0003"); }, "",
         "KNTI0206_1_COM_NEW", "2009/03|0003|P0001||3|2021|B01|D1||012|007|6", ""},
        {"residual, 0003 with no team entry chosen", [&](P* s) { monthly(s); byCompany(s); subsidiary(s); }, "", "KNTI0206_1_COM_HS_NEW",
         "2009/03|0003|P0001||3|2021|B01|D1||012||6", ""},
        {"0003 listed by customer", [&](P* s) { monthly(s); subsidiary(s); }, "", "KNTI0206_1_CUST_NEW",
         "2009/03|0003|P0001|1|3|2021|B01|D1||012||6", ""},
        {"영업팀 ticked for 0003", [&](P* s) { monthly(s); subsidiary(s); s->chkKNTI0206_SALE->setValue(1); }, "", "KNTI0206_1_CUST_NEW",
         "2009/03|0003|P0001|1|2|2021|B01|D1||012||6", ""},
        {"no customer, by company: the company form, 사업부 and team none chosen",
         [&](P* s) {
             // Unlike the settlement, this statement accepts an empty customer: position 2 is
             // blank and, as the code isn't 0003, the ordinary company form is used. Lists at -1
             // leave positions 10 and 11 empty.
             monthly(s);
             offsets(s);
             byCompany(s);
             noCustomer(s);
             s->cboPART_NAME->setListIndex(-1);
             s->CBOCUST_TEAM->setListIndex(-1);
         },
         "", "KNTI0206_2_COM_NEW", "2009/03||P0001||1|2021|B01|D1||||6", ""},
        {"사업부 전체 and the blank team go as 999",
         [](P* s) {
             // Index 0 in either list is sent as 999, where index -1 sends an empty value. The
             // settlement button sends an empty value for index 0, so the two must not share one
             // rule.
             monthly(s);
             s->cboPART_NAME->setListIndex(0);
             s->CBOCUST_TEAM->setListIndex(0);
         },
         "", "KNTI0206_1_CUST_NEW", "2009/03|0002|P0001|1|1|2021|B01|D1||999|999|6", ""},
    };
    // USER is 홍길동 here and not the status bar's 김 대리, so a report that took its name from the
    // wrong source would fail.
    run(&P::fnResidualStatementButton, cases, std::size(cases),
        [](P*) { return u8("STYLE='ST-1' T_SNAME='공장명 : 베트남 (주)해솔섬유' USER='보고자 : 홍길동'"); });
}

// The decision table itself, every row: the customer code as the box holds it.
TEST_F(SampleStatements, TheResidualReportTable)
{
    using reports::inout::fnResidualReportId;
    // By customer settles the form first. By company, only the exact code 0003 can reach the HS
    // form: offsets take it with a team chosen, the residual only at team -1. The code isn't
    // trimmed, so "0003 " gets KNTI0206_1_COM_NEW.
    struct Row {
        bool offsets, byCustomer;
        const char* customer;
        int team;
        const char* id;
    } rows[] = {
        {false, true, "0003", -1, "KNTI0206_1_CUST_NEW"},  {false, false, "0003", -1, "KNTI0206_1_COM_HS_NEW"},
        {false, false, "0003", 0, "KNTI0206_1_COM_NEW"},   {false, false, "0003 ", -1, "KNTI0206_1_COM_NEW"},
        {false, false, "0002", -1, "KNTI0206_1_COM_NEW"},  {true, true, "0003", 2, "KNTI0206_2_CUST_NEW"},
        {true, false, "0003", 2, "KNTI0206_2_COM_HS_NEW"}, {true, false, "", -1, "KNTI0206_2_COM_NEW"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(fnResidualReportId(r.offsets, r.byCustomer, QLatin1String(r.customer), r.team), QLatin1String(r.id))
            << r.customer << ' ' << r.team;
}

// BTNKNTQ0111: daily; main work needs the customer and the style, a sample the finder's choice.
TEST_F(SampleStatements, TheWorkOrder)
{
    // A sample order is sent with two values only, the number and the day; customer and style are
    // left out of it.
    const auto sample = [](P* s) {
        s->OPTS->setValue(true);
        s->TXTSMP_NO->setText("SM09.0002.03.001-0001.050.1.001");
    };
    // Main work sends seven values: customer, style and day first, the 자체 or 외주 choice as 1 or 2
    // at position 5, the subcontractor at 7. 외주 without a subcontractor is not refused; position 7
    // stays empty. Yes to the day question turns March 2009 into its last day, 2009/03/31.
    const Case cases[] = {
        {"main work", [](P*) {}, "", "KNTQ0111", "0002|P0001|2009/03/05||||", ""},
        {"over the representative style", [](P* s) { s->CHK_UNION->setValue(1); }, "", "KNTQ0111_UNION", "0002|P0001|2009/03/05||||", ""},
        {"the monthly kind: asked, Yes prints the day", [](P* s) { monthly(s); }, kAskDay, "KNTQ0111", "0002|P0001|2009/03/31||||", ""},
        {"the monthly kind: No ends", [](P* s) { monthly(s); }, "n일자별 조회만 가능한 항목입니다.", "", "", ""},
        {"no customer", [](P* s) { s->TxtCust_CODE->setText({}); }, "", "", "", "거래처 누락: 거래처를 선택하여주십시오."},
        {"a customer but no style", [](P* s) { s->TXTPO_NO->setText({}); }, "", "", "", "스타일누락: 스타일을 선택하여 주십시오."},
        {"자체", [](P* s) { s->OPTHAE->setValue(true); }, "", "KNTQ0111", "0002|P0001|2009/03/05||1||", ""},
        {"외주 with no subcontractor", [](P* s) { s->OPTSUB->setValue(true); }, "", "KNTQ0111", "0002|P0001|2009/03/05||2||", ""},
        {"외주 with one", [](P* s) { s->OPTSUB->setValue(true); s->TXTSUB_CODE->setText("0501"); }, "", "KNTQ0111", "0002|P0001|2009/03/05||2||0501", ""},
        {"a sample chosen", sample, "", "KNTR0205", "SM09.0002.03.001-0001.050.1.001|2009/03/05", ""},
        {"a sample with 대표 ticked: no union form", [&](P* s) { s->CHK_UNION->setValue(1); sample(s); }, "", "KNTR0205",
         "SM09.0002.03.001-0001.050.1.001|2009/03/05", ""},
        {"a sample style typed, none chosen",
         [](P* s) {
             // A typed sample style doesn't stand in for TXTSMP_NO. This row also exercises the
             // branch in run() that expects the focus on TXTSMP_NO1.
             s->OPTS->setValue(true);
             s->TxtSmp_Style->setText("SMP-77");
             s->TXTSMP_NO->setText({});
         },
         "", "", "", "접수번호 누락: 접수번호나 샘플스타일을 입력하여 주십시오."},
    };
    // The two kinds of order differ in the formula's name as well as its text: a sample fills
    // USER_NAME with a spaced-out label in front, main work fills GUSER_NAME with the bare name.
    run(&P::fnWorkOrderButton, cases, std::size(cases), [](P* s) {
        const QString user = s->OPTS->Value() ? u8("USER_NAME='보 고 자 : ") + statusUser() : u8("GUSER_NAME='") + statusUser();
        return u8("T_SNAME='공장명 : 베트남 (주)해솔섬유' ") + user + u8("' STYLE='ST-1'");
    });
}

// Who may print and save the main-work order: the rights list in capitals and the superuser; the
// sample order every user.
TEST_F(SampleStatements, TheWorkOrderViewerOptionsByUser)
{
    // The blanks around the entries are deliberate: S1001 and K9 must match all the same.
    platform::Settings::setOverride(QStringLiteral("reports/workOrderUsers"), QStringLiteral(" S1001 , K9"));
    // The user's code is matched without regard to case, but whole: s1001 passes, while S100, a
    // mere prefix of S1001, does not. ADMIN passes without being listed, and an empty code is
    // refused.
    struct Row {
        const char* user;
        bool sample, offered;
    } rows[] = {
        {"S1001", false, true}, {"s1001", false, true}, {"k9", false, true},  {"ADMIN", false, true},
        {"K7", false, false},   {"K7", true, true},     {"S1001", true, true}, {"S100", false, false}, {"", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.user) + (row.sample ? " sample" : " main work"));
        // The user must be set before the next statement, which builds its condition from
        // gsUserCode.
        gsUserCode = QLatin1String(row.user);
        // S1001 and K7 come twice in the table, so the rights left by an earlier round are removed
        // before they are granted again.
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM TCFPMS WHERE EMP_CODE = '%1'").arg(gsUserCode)));
        ASSERT_TRUE(shell().grant("KNTQ0950", "1111"));
        P* s = opened();
        ASSERT_TRUE(s);
        if (row.sample) {
            s->OPTS->setValue(true);
            s->TXTSMP_NO->setText("SM09.0002.03.001-0001.050.1.001");
        }
        const auto r = s->fnRdReportRequest(s->fnWorkOrderButton());
        // Stops the test before an empty request is dereferenced below.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->mayPrint, row.offered);
        EXPECT_EQ(r->mayExport, row.offered);
        s->Data_Exit();
    }
}

} // namespace sample_statements_test
