// The receipts-and-disbursements panel's statement buttons through the panel: for each button a
// table of option choices with the report it asks for (or the box that stops it), its formula
// texts and every position's values in the order added; then the combined in/out/stock button's
// choice of form with the boxes and changes it makes first.
#include <algorithm>
#include <functional>

#include "app/screen_registry.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/panel_test.h"
#include "reports/inout/statement_panel.h"
#include "platform/settings.h"
#include "report/formula.h"
#include "reports/inout/KNTQ0950.h"

// a namespace of its own: the program's files are compiled in batches, each batch one unit
namespace statement_buttons_test {

using namespace financetest;
using reports::inout::StatementButton;
using reports::inout::StockStatementForm;

QString u8(const char* s) { return QString::fromUtf8(s); }

// pressed() is one press of a statement button, run() feeds whole tables of presses to the base
// fixture's runCases, and heading() supplies the formula texts expected of them. The buttons
// differ only in the StatementButton value, so a new button needs a table and not another runner.
class StatementButtons : public statement_panel::StatementPanel {
public:
    // The result is empty when a box stopped the statement; built() shows such a result as "-".
    std::optional<ReportRequest> pressed(P* s, StatementButton which) { return s->fnRdReportRequest(s->fnStatementButton(which)); }

    void run(StatementButton which, const Case* cases, std::size_t count, const std::function<QString(P*)>& heading)
    {
        // The check after each row looks only at refusals titled "거래처 누락": the focus must land on
        // txtCust_NAME and not on the code box TxtCust_CODE.
        runCases(cases, count, [this, which](P* s) { return pressed(s, which); }, heading, [this](P* s) {
            if (lastBox().startsWith(u8("거래처 누락"))) { EXPECT_EQ(s->focusWidget(), s->txtCust_NAME) << "the name the user types"; }
        });
    }
    // the formula texts of a request as the frame builds them from the boxes now
    static QString heading(P* s, bool period)
    {
        // The order of the names is part of the check, since the texts are joined into one string.
        // The values come from fnCommonFormula, so the tables verify which texts a statement
        // carries and in what order; TheHeadingTexts pins their wording.
        QStringList names = {"TODAY", "USER", "COM_NAME", "NUMBER", "STYLE", "T_SNAME"};
        // The two period texts go at the end, and only for the stock statements; the receipt and
        // shipment statement passes false and must not carry them.
        if (period) names << "KIKAN" << "DAY_CNT";
        QStringList out;
        for (const QString& n : names) out << n + '=' + report::textConstant(s->fnCommonFormula(n));
        return out.join(' ');
    }
};

const char* const kAskDay = "일자별 조회만 가능한 항목입니다.";
const char* const kAskMonth = "월별 조회만 가능한 항목입니다.";
// The blanks at the end of these texts belong to the boxes and are compared with them, so trimming
// them breaks the tests. The part before the colon is the box's title.
const char* const kNoStyleKind = "선택조건 확인: 'S/#별'과 '사종별'은 선택 하실수 없습니다.  ";
const char* const kNoCustomer = "거래처 누락: 거래처를 선택하십시오.     ";
const char* const kNoReport = "조건 오류: 해당 조건의 레포트 파일을 찾을 수 없습니다.     ";

// The common texts a statement prints, once, as the period boxes and the boxes hold them.
TEST_F(StatementButtons, TheHeadingTexts)
{
    P* s = opened();
    ASSERT_TRUE(s);
    const auto r = pressed(s, StatementButton::YarnStock);
    // Written out in full, so a change in fnCommonFormula shows here even though heading() would
    // follow it. USER keeps its leading blank, the apostrophe is doubled inside the quotes, and
    // the day count includes both ends: 1 to 31 March gives 31.
    EXPECT_EQ(formulas(r), u8("TODAY='기준일 : 2009년 03월 05일' USER=' 홍길동' COM_NAME='O''Neil Knit' NUMBER='2' STYLE='ST-1' "
                              "T_SNAME='공장명 : 베트남 (주)해솔섬유' KIKAN='2009년 03월 01일 ~ 2009년 03월 31일' DAY_CNT='(31일간)'"))
        << "the daily period keeps the month the boxes last held";
    s->Data_Exit();
}

// btnKNTQ08HV_23: receipts ("원사입고") or shipments ("원단출고") by the grouping, daily only.
TEST_F(StatementButtons, TheReceiptOrShipmentStatement)
{
    // Index 1 selects shipments, which turns the KNTQ08HV_2 forms with YARN in their names into
    // the KNTQ08HV_3 forms.
    const auto fabric = [](P* s) { s->optKNTQ08HV_23[1]->setValue(true); };
    // Fifteen values: day at 1, customer at 4, division and team last. By division position 7 is
    // 5, or 2 in buyer order. Position 9 is 2 by company and 3 with detail. A customer is needed
    // by company and by division, but not by customers or by sales team, and a blank name counts
    // as none even with 0002 in the code box.
    const Case cases[] = {
        {"by customers, none chosen", [](P* s) { noCustomer(s); }, "", "KNTQ08HV_2_CUST_YARN_NEW",
         "2009/03/05||1||P0001||||1|2021|B01|D1|6|012|007", ""},
        {"by sales team, shipments", [&](P* s) { fabric(s); s->optBILL[3]->setValue(true); noCustomer(s); }, "", "KNTQ08HV_3_DEPT_NEW",
         "2009/03/05||1||P0001||4||4|2021|B01|D1|6|012|007", ""},
        {"by company with detail", [](P* s) { s->optBILL[1]->setValue(true); s->chkBILL_2->setValue(1); }, "", "KNTQ08HV_2_COM_YARN_DET_NEW",
         "2009/03/05||1|0002|P0001||1||3|2021|B01|D1|6|012|007", ""},
        {"by company, shipments", [&](P* s) { fabric(s); s->optBILL[1]->setValue(true); }, "", "KNTQ08HV_3_COM_NEW",
         "2009/03/05||1|0002|P0001||1||2|2021|B01|D1|6|012|007", ""},
        {"by company with detail, shipments", [&](P* s) { fabric(s); s->optBILL[1]->setValue(true); s->chkBILL_2->setValue(1); }, "",
         "KNTQ08HV_3_COM_DET_NEW", "2009/03/05||1|0002|P0001||1||3|2021|B01|D1|6|012|007", ""},
        {"by division in buyer order, all work, in progress",
         [](P* s) { s->optBILL[2]->setValue(true); s->chkSORT->setValue(1); s->OPTA->setValue(true); s->OPT2->setValue(true); }, "",
         "KNTQ08HV_2_DEPT_YARN_NEW", "2009/03/05|||0002|P0001||2|1|3|2021|B01|D1|6|012|007", ""},
        {"by division, samples completed, own mill, grouping list 거래처",
         [&](P* s) {
             // Each choice has its own place: own mill puts 1 at position 2, samples 2 at position
             // 3, completed 2 at position 8, and the grouping list's 거래처 changes position 13 from
             // 6 to 1. In the row for all work in progress, positions 3 and 8 are empty and 1.
             fabric(s);
             s->optBILL[2]->setValue(true);
             s->OPTS->setValue(true);
             s->OPT3->setValue(true);
             s->OPTHAE->setValue(true);
             pick(s->CBOGUBUN_LIST, u8("거래처"));
         },
         "", "KNTQ08HV_3_DEPT_NEW", "2009/03/05|1|2|0002|P0001||5|2|3|2021|B01|D1|1|012|007", ""},
        {"all divisions: neither division nor team", [](P* s) { s->optBILL[2]->setValue(true); pick(s->cboPART_NAME, u8("사업부 전체")); }, "",
         "KNTQ08HV_2_DEPT_YARN_NEW", "2009/03/05||1|0002|P0001||5||3|2021|B01|D1|6||", ""},
        {"the blank team: the division alone", [](P* s) { s->optBILL[1]->setValue(true); s->CBOCUST_TEAM->setListIndex(0); }, "",
         "KNTQ08HV_2_COM_YARN_NEW", "2009/03/05||1|0002|P0001||1||2|2021|B01|D1|6|012|", ""},
        {"by company without a customer", [](P* s) { s->optBILL[1]->setValue(true); noCustomer(s); }, "", "", "", kNoCustomer},
        {"a code whose name is empty counts as none", [](P* s) { s->optBILL[2]->setValue(true); s->txtCust_NAME->setText("  "); s->TxtCust_CODE->setText("0002"); },
         "", "", "", kNoCustomer},
        {"by style", [](P* s) { s->optBILL[4]->setValue(true); }, "", "", "", kNoStyleKind},
        {"by yarn kind, refused before the customer is asked", [](P* s) { s->optBILL[5]->setValue(true); noCustomer(s); }, "", "", "", kNoStyleKind},
        {"monthly: asked, No", [](P* s) { s->Opt_MON->setValue(true); }, "n일자별 조회만 가능한 항목입니다.", "", "", ""},
        {"monthly: asked, Yes turns the month into its last day", [](P* s) { s->Opt_MON->setValue(true); }, kAskDay, "KNTQ08HV_2_CUST_YARN_NEW",
         "2009/03/31||1|0002|P0001||||1|2021|B01|D1|6|012|007", ""},
    };
    run(StatementButton::Moves, cases, std::size(cases), [](P* s) { return heading(s, false); });
}

// btnKNTQ08H1: the yarn in/out/stock statement, "현황" its status forms.
TEST_F(StatementButtons, TheYarnStockStatement)
{
    // Fourteen values. Without "현황" the sales team and division groupings share KNTQ08H1_DEPT_NEW,
    // and position 8 tells them apart: 3 for sales team, 1 for division, 2 for division in buyer
    // order. Completed work puts 2 at position 7. All divisions empties both the division and the
    // team at the end.
    const Case cases[] = {
        {"by customers", [](P*) {}, "", "KNTQ08H1_CUST_NEW", "2009/03/05||1|0002|P0001||||2021|B01|D1|6|012|007", ""},
        {"by customers, status", [](P* s) { s->chkBILL_1->setValue(1); noCustomer(s); }, "", "KNTQ08HV_CUST_YARN_NEW",
         "2009/03/05||1||P0001||||2021|B01|D1|6|012|007", ""},
        {"by sales team", [](P* s) { s->optBILL[3]->setValue(true); }, "", "KNTQ08H1_DEPT_NEW", "2009/03/05||1|0002|P0001|||3|2021|B01|D1|6|012|007", ""},
        {"by company, status, completed", [](P* s) { s->optBILL[1]->setValue(true); s->chkBILL_1->setValue(1); s->OPT3->setValue(true); }, "",
         "KNTQ08HV_COM_YARN_NEW", "2009/03/05||1|0002|P0001||2||2021|B01|D1|6|012|007", ""},
        {"by division in buyer order, all divisions",
         [](P* s) { s->optBILL[2]->setValue(true); s->chkSORT->setValue(1); pick(s->cboPART_NAME, u8("사업부 전체")); }, "", "KNTQ08H1_DEPT_NEW",
         "2009/03/05||1|0002|P0001|||2|2021|B01|D1|6||", ""},
        {"by division, status", [](P* s) { s->optBILL[2]->setValue(true); s->chkBILL_1->setValue(1); }, "", "KNTQ08HV_DEPT_YARN_NEW",
         "2009/03/05||1|0002|P0001|||1|2021|B01|D1|6|012|007", ""},
        {"by company without a name", [](P* s) { s->optBILL[1]->setValue(true); s->txtCust_NAME->setText({}); s->TxtCust_CODE->setText("0002"); }, "", "",
         "", kNoCustomer},
        {"by style while daily: the monthly question, then the refusal", [](P* s) { s->optBILL[4]->setValue(true); }, kAskMonth, "", "", kNoStyleKind},
        {"by yarn kind", [](P* s) { s->optBILL[5]->setValue(true); }, "", "", "", kNoStyleKind},
        {"monthly: asked for a day, No", [](P* s) { s->Opt_MON->setValue(true); }, "n일자별 조회만 가능한 항목입니다.", "", "", ""},
    };
    run(StatementButton::YarnStock, cases, std::size(cases), [](P* s) { return heading(s, true); });

    // after Yes to the monthly question the panel is monthly, and the refusal still follows
    P* s = opened();
    ASSERT_TRUE(s);
    // By style is the grouping that asks for a month first and is refused afterwards; by yarn kind
    // is refused without a question.
    s->optBILL[4]->setValue(true);
    // The answer is laid ready before the press, because the question is asked and answered within
    // that one call.
    dialogs.answerMessage(platform::ID_YES, u8(kAskMonth));
    EXPECT_EQ(built(pressed(s, StatementButton::YarnStock)), "-");
    // The switch to monthly outlives the refusal: the option stays on and the date box has lost
    // its day.
    EXPECT_TRUE(s->Opt_MON->Value());
    EXPECT_EQ(s->DATNOWDate->Text(), "2009/03");
    EXPECT_EQ(lastBox(), u8(kNoStyleKind));
    EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
}

// btnKNTQ08HV_2: the fabric in/out/stock statement, monthly by customers, and the style's own
// statement KNTR0702T over the period with its seven values.
TEST_F(StatementButtons, TheFabricStockStatement)
{
    // Only by customers insists on a month; sales team, company and division print for a day. By
    // yarn kind the customer is checked before the missing report is reported, the reverse of the
    // receipt statement, which refuses that grouping before it looks at the customer.
    const Case cases[] = {
        {"by customers while daily: Yes, the month at position 1", [](P*) {}, kAskMonth, "KNTQ08HV_2_CUST_FAB_NEW",
         "2009/03||1|0002|P0001||||2021|B01|D1|6|012|007", ""},
        {"by customers while daily: No", [](P*) {}, "n월별 조회만 가능한 항목입니다.", "", "", ""},
        {"by customers, monthly, status", [](P* s) { s->Opt_MON->setValue(true); s->chkBILL_1->setValue(1); }, "", "KNTQ08HV_CUST_FAB_NEW",
         "2009/03||1|0002|P0001||||2021|B01|D1|6|012|007", ""},
        {"by sales team, none chosen", [](P* s) { s->optBILL[3]->setValue(true); noCustomer(s); }, "", "KNTQ08HV_2_DEPT_FAB_NEW",
         "2009/03/05||1||P0001|||3|2021|B01|D1|6|012|007", ""},
        {"by company, status", [](P* s) { s->optBILL[1]->setValue(true); s->chkBILL_1->setValue(1); }, "", "KNTQ08HV_COM_FAB_NEW",
         "2009/03/05||1|0002|P0001||||2021|B01|D1|6|012|007", ""},
        {"by division", [](P* s) { s->optBILL[2]->setValue(true); }, "", "KNTQ08HV_2_DEPT_FAB_NEW", "2009/03/05||1|0002|P0001|||1|2021|B01|D1|6|012|007",
         ""},
        {"by style, monthly", [](P* s) { s->optBILL[4]->setValue(true); s->Opt_MON->setValue(true); }, "", "KNTR0702T",
         "2009/03/01|2009/03/31|0002|P0001||012|007", ""},
        {"by style, all divisions: 999 and no team chosen",
         [](P* s) {
             // The "현황" tick has no effect by style: the report is still KNTR0702T. The department
             // code is trimmed, so " 01 " arrives as 01 at position 5, and all divisions is sent
             // as 999 at position 6 with an empty team after it.
             s->optBILL[4]->setValue(true);
             s->chkBILL_1->setValue(1);
             s->Opt_MON->setValue(true);
             pick(s->cboPART_NAME, u8("사업부 전체"));
             s->TxtDept_code->setText(" 01 ");
         },
         "", "KNTR0702T", "2009/03/01|2009/03/31|0002|P0001|01|999|", ""},
        {"by style, the blank team: 999, no customer needed",
         [](P* s) {
             // The blank team entry sends 999 at position 7 beside the division 012. By style the
             // customer may be missing, and position 3 is then empty.
             s->optBILL[4]->setValue(true);
             s->Opt_MON->setValue(true);
             s->CBOCUST_TEAM->setListIndex(0);
             noCustomer(s);
         },
         "", "KNTR0702T", "2009/03/01|2009/03/31||P0001||012|999", ""},
        {"by style, no division nor team chosen",
         [](P* s) {
             // With both lists at -1 positions 6 and 7 are empty. 999 stands for an entry that was
             // chosen, not for a list without a choice.
             s->optBILL[4]->setValue(true);
             s->Opt_MON->setValue(true);
             s->cboPART_NAME->setListIndex(-1);
             s->CBOCUST_TEAM->setListIndex(-1);
         },
         "", "KNTR0702T", "2009/03/01|2009/03/31|0002|P0001|||", ""},
        {"by yarn kind with a customer", [](P* s) { s->optBILL[5]->setValue(true); }, "", "", "", kNoReport},
        {"by yarn kind without one", [](P* s) { s->optBILL[5]->setValue(true); noCustomer(s); }, "", "", "", kNoCustomer},
    };
    run(StatementButton::FabricStock, cases, std::size(cases), [](P* s) { return heading(s, true); });

    // the month the question chose: TODAY without a day, the month's period
    P* s = opened();
    ASSERT_TRUE(s);
    dialogs.answerMessage(platform::ID_YES, u8(kAskMonth));
    const auto r = pressed(s, StatementButton::FabricStock);
    // A monthly date box has no day to give, so TODAY reads "03월 일" with nothing before 일. TODAY
    // is the first text and the period the last, hence startsWith here and endsWith below.
    EXPECT_TRUE(formulas(r).startsWith(u8("TODAY='기준일 : 2009년 03월 일'"))) << formulas(r).toStdString();
    EXPECT_TRUE(formulas(r).endsWith(u8("KIKAN='2009년 03월 01일 ~ 2009년 03월 31일' DAY_CNT='(31일간)'"))) << formulas(r).toStdString();
}

// KNTQ08HV_1: "Excel" over "실물", "실물" a day only, else the printed statement; the boxes OK only,
// the change after them. The ticks count while hidden, and only at 1.
TEST_F(StatementButtons, TheStockStatementsForm)
{
    // The filler line of 45 blanks and the trailing blanks are part of the message and are
    // compared exactly, as are the 37 in the daily box below.
    const QString excelBox = u8("출력 조건 변경: '실물'조건으로는 EXCEL 출력 하실수 없습니다. \r\n") + QString(45, ' ')
                             + u8("\r\n'실물'조건을 제외 합니다.                    ");
    const QString dayBox =
        u8("출력 조건 변경: '월별'조건으로 출력 하실수 없습니다. \r\n") + QString(37, ' ') + u8("\r\n'일별'조건으로 변경 합니다.          ");
    // This local Case hides the fixture's struct of the same name; the rows here check a returned
    // form and the state left behind, not report values.
    struct Case {
        const char* what;
        // Integers and not flags, because a check box can also hold 2, greyed, which the dispatch
        // must not take for a tick.
        int excel, real;
        // A pointer to the panel's member, so the table can name an option button before any panel
        // is open.
        OptionButton* P::*period;
        StockStatementForm form;
        int box; // 0 none, 1 the Excel box, 2 the daily box
        const char* after; // 실물's tick, whether daily, the date box
    };
    // Excel wins over "실물": the tick is cleared and the period stays as it was. "실물" alone forces
    // the daily kind, and from a month or a period the date becomes the last day of the month, so
    // 2009/03 ends as 2009/03/31. A greyed "실물" raises no box and keeps its 2.
    const Case cases[] = {
        {"Excel with 실물", 1, 1, &P::Opt_MON, StockStatementForm::Workbook, 1, "0 0 2009/03"},
        {"Excel alone", 1, 0, &P::Opt_DAY, StockStatementForm::Workbook, 0, "0 1 2009/03/05"},
        {"실물 while monthly", 0, 1, &P::Opt_MON, StockStatementForm::RealStock, 2, "1 1 2009/03/31"},
        {"실물 over a period: the day's month, its last day", 0, 1, &P::Opt_Term, StockStatementForm::RealStock, 2, "1 1 2009/03/31"},
        {"실물 while daily", 0, 1, &P::Opt_DAY, StockStatementForm::RealStock, 0, "1 1 2009/03/05"},
        {"neither, monthly", 0, 0, &P::Opt_MON, StockStatementForm::Printed, 0, "0 0 2009/03"},
        {"a greyed Excel is no tick", 2, 1, &P::Opt_DAY, StockStatementForm::RealStock, 0, "1 1 2009/03/05"},
        {"a greyed 실물 neither", 1, 2, &P::Opt_MON, StockStatementForm::Workbook, 0, "2 0 2009/03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P* s = opened();
        ASSERT_TRUE(s);
        (s->*c.period)->setValue(true);
        // ticked under "사종별", then hidden by another grouping
        s->optKNTQ08HV_1[2]->setValue(true);
        // The ticks are set while grouping 2 is chosen, and the change to grouping 0 further down
        // must hide the boxes without clearing them, or the dispatch would see no tick at all.
        s->ChkWExcel->setValue(c.excel);
        s->ChkREAL->setValue(c.real);
        s->optKNTQ08HV_1[0]->setValue(true);
        // the printed form (one style, "S/#세부") stops at its check of the style: no report is read here
        s->TXTPO_NO->setText({});
        // The list of shown boxes keeps growing over the rows, so this count is also the index of
        // the first box the coming press shows.
        const int before = boxes();
        EXPECT_EQ(s->fnStockStatement_Click(), c.form);
        // the dispatch's own box, whatever the form then shows
        const auto& shown = dialogs.shown();
        // Only boxes with the dispatch's own title are counted, since the chosen form may add one
        // of its own, such as the printed form's complaint about the empty style.
        const auto own = std::count_if(shown.begin() + before, shown.end(), [](const auto& b) { return b.title == reports::inout::kStockConditionChanged; });
        EXPECT_EQ(own, c.box ? 1 : 0);
        if (c.box) {
            // The dispatch's box has to be the first one of the press: the conditions are changed
            // before the form is started.
            EXPECT_EQ(shown[before].title + ": " + shown[before].text, c.box == 1 ? excelBox : dayBox);
            // Unlike the refusals in the sample documents' tests, this box carries the information
            // icon.
            EXPECT_EQ(shown[before].flags, platform::MB_OK | platform::MB_INFORMATION);
        }
        // Read after the press, this shows the changes left on the panel: "1 1 2009/03/31" means
        // "실물" still ticked, daily chosen and the last day filled in.
        EXPECT_EQ(QString("%1 %2 %3").arg(s->ChkREAL->Value()).arg(int(s->Opt_DAY->Value())).arg(s->DATNOWDate->Text()), c.after);
        EXPECT_TRUE(dialogs.clean()) << dialogs.problems().toStdString();
        // Each row opens its own panel, so this one is closed before the next row sets its ticks
        // and period.
        s->Data_Exit();
    }
}

} // namespace statement_buttons_test
