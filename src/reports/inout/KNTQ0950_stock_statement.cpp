// The printed combined in/out/stock statement of the receipts-and-disbursements panel on the
// panel's report frame: the boxes its options call for, each change made after its box, then the
// report of the choice with its titles and values.
#include <memory>

#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "data/dates.h"
#include "platform/dialogs.h"
#include "reports/inout/KNTQ0950.h"
#include "reports/inout/workbook/stock_statement.h"

using reports::reading::chosen;
using reports::reading::trimmed;

reports::inout::StockStatementInput KNTQ0950::fnStockStatementInput() const
{
    reports::inout::StockStatementInput in;
    in.grouping = chosen(optKNTQ08HV_1, 3);
    in.org = reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
    in.yarnLevel = CBOSJ_LIST->ListIndex();
    in.summary = chkBILL_3->Value() == 1;
    in.detail = chkBILL_4->Value() == 1;
    in.styleNo = trimmed(TXTSTYLE_NO);
    in.salesTeamName = trimmed(cboTEAM_NAME);
    return in;
}

KNTQ0950::ReportButton KNTQ0950::fnStockStatementButton()
{
    using namespace reports::inout;
    auto plan = std::make_shared<StockStatementPlan>();
    ReportButton b;
    b.period = fnStockStatementPeriodKind(fnStockStatementInput());
    b.checks = [this, plan] {
        // read after the period check, which may have turned the period monthly
        *plan = fnStockStatementPlan(fnStockStatementInput());
        sbStockStatementBoxes(*plan);
        return !plan->ends;
    };
    b.reportId = [plan] { return plan->reportId; };
    b.common = {QStringLiteral("TODAY"), QStringLiteral("USER"), QStringLiteral("COM_NAME"), QStringLiteral("NUMBER"), QStringLiteral("STYLE"),
                QStringLiteral("T_SNAME")};
    b.fill = [this, plan](ReportRequest& r) {
        r.formula(QStringLiteral("TT_NAME"), plan->title);
        r.formula(QStringLiteral("TT_SUB"), plan->subLevel);
        // the period texts only for a monthly statement; a day's keeps the report's own
        if (Opt_MON->Value())
            for (const QString& n : {QStringLiteral("KIKAN"), QStringLiteral("DAY_CNT")}) r.formula(n, fnCommonFormula(n));
        for (const auto& [position, value] : fnStockStatementParameters(*plan, fnStockStatementValues())) r.parameterAt(position, value);
    };
    return b;
}

void KNTQ0950::sbStockStatementBoxes(const reports::inout::StockStatementPlan& plan)
{
    using namespace reports::inout;
    for (const StockStatementBox& box : plan.boxes) {
        const int icon = box.warning ? platform::MB_EXCLAMATION : platform::MB_INFORMATION;
        platform::Dialogs::current().msgBox(box.text, platform::MB_OK | icon, box.title);
        // the change after the box, through each box's own reaction
        switch (box.change) {
        case StockChange::UntickDetail: chkBILL_4->setValue(0); break;
        case StockChange::UntickSummary: chkBILL_3->setValue(0); break;
        case StockChange::TickSummary: chkBILL_3->setValue(1); break;
        case StockChange::TickDetail: chkBILL_4->setValue(1); break;
        case StockChange::ListToStyle: CBOGUBUN_LIST->setListIndex(kStockStyleEntry); break;
        case StockChange::ChooseYarnKind: optKNTQ08HV_1[kStockByYarnKind]->setValue(true); break;
        case StockChange::None: break;
        }
        switch (box.focus) {
        case StockFocus::Customer: txtCust_NAME->setFocus(); break;
        case StockFocus::Dept: cboDEPT_NAME->setFocus(); break;
        case StockFocus::Part: cboPART_NAME->setFocus(); break;
        case StockFocus::Style: TXTSTYLE_NO->setFocus(); break;
        case StockFocus::YarnLevel: CBOSJ_LIST->setFocus(); break;
        case StockFocus::Date: DATNOWDate->setFocus(); break;
        case StockFocus::None: break;
        }
    }
}

QString KNTQ0950::fnRealStockDay() const
{
    // A month left in the box (typed while a day was asked for) stands for its last day, the day
    // choosing "일별" turns it into: the statement and its date line read one day.
    const QString d = trimmed(DATNOWDate);
    if (d.size() == 7 && data::fnIsStrictDate(d + QStringLiteral("/01"))) return fnMonthEndDate(d);
    return d;
}

reports::inout::StockStatementValues KNTQ0950::fnStockStatementValues() const
{
    reports::inout::StockStatementValues v;
    v.from = trimmed(FROMDATE);
    v.to = trimmed(TODATE);
    v.date = trimmed(DATNOWDate);
    v.scope = OPTALL->Value() ? QString() : OPTHAE->Value() ? QStringLiteral("1") : QStringLiteral("2");
    v.workKind = OPTA->Value() ? QString() : OPTR->Value() ? QStringLiteral("1") : QStringLiteral("2");
    v.progress = OPT2->Value() ? QStringLiteral("1") : OPT3->Value() ? QStringLiteral("2") : QString();
    v.customer = trimmed(TxtCust_CODE);
    v.style = trimmed(TXTPO_NO);
    v.salesTeam = trimmed(cboTEAM_CODE);
    v.buyer = trimmed(TXTBUY_CODE);
    v.buyerDivision = trimmed(TXTDIV_CODE);
    v.groupingList = CBOGUBUN_LIST->ListIndex();
    return v;
}

void KNTQ0950::sbPrintStockStatement() { fnRdReportRun(fnStockStatementButton()); }

KNTQ0950::ReportButton KNTQ0950::fnRealStockButton()
{
    using namespace reports::inout;
    auto plan = std::make_shared<StockStatementPlan>();
    ReportButton b;
    b.checks = [this, plan] {
        *plan = fnRealStockPlan(fnStockStatementInput(), trimmed(DATNOWDate).isEmpty());
        sbStockStatementBoxes(*plan);
        return !plan->ends;
    };
    b.reportId = [plan] { return plan->reportId; };
    // no USER; TODAY the empty text
    b.common = {QStringLiteral("NUMBER"), QStringLiteral("STYLE"), QStringLiteral("T_SNAME"), QStringLiteral("DAY_CNT")};
    b.fill = [this, plan](ReportRequest& r) {
        const QString d = fnRealStockDay();
        r.formula(QStringLiteral("TODAY"), QString());
        r.formula(QStringLiteral("KIKAN"), QStringLiteral("기준일 : ") + d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월 ")
                                               + d.mid(8, 2) + QStringLiteral("일"));
        // the name's leading blanks stay
        QString name = txtCust_NAME->Text();
        while (!name.isEmpty() && name.back().isSpace()) name.chop(1);
        r.formula(QStringLiteral("COM_NAME"), name);
        r.formula(QStringLiteral("TT_NAME"), plan->title);
        r.formula(QStringLiteral("TT_SUB"), plan->subLevel);
        reports::inout::StockStatementValues values = fnStockStatementValues();
        values.date = d;
        for (const auto& [position, value] : fnRealStockParameters(*plan, values)) r.parameterAt(position, value);
    };
    // the viewer's own zoom
    b.zoom = 0;
    return b;
}
