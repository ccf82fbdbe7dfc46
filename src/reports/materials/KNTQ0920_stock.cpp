// The daily yarn stock button of the materials panel: its checks, the file its options choose and
// the values it sends.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/materials/KNTQ0920.h"
#include "reports/materials/yarn_stock_report.h"

namespace {

template <class Box>
QString fnTrimmed(const Box* box)
{
    return box->Text().trimmed();
}

// "" for the list's "all" entry (index 0) or none, else the entry's code in three digits.
QString fnUnitCode(const ComboBox* list)
{
    const int i = list->ListIndex();
    return i <= 0 ? QString() : reports::fnCode3(list->ItemData(i));
}

} // namespace

std::optional<ReportRequest> KNTQ0920::fnYarnStockRequest()
{
    if (!reports::fnCheckReportInput(*this, 1)) return std::nullopt;
    if (!reports::fnCheckReportPeriod(*this, int(reports::ReportPeriod::Day))) return std::nullopt;

    const int view = reports::reading::chosen(Opt_SORT, 4);
    const int grouping = reports::reading::chosen(Opt_SORT_1, 3);
    reports::YarnStockChoice choice;
    choice.view = view;
    choice.grouping = grouping;
    choice.team = !fnTrimmed(cboTEAM_CODE).isEmpty();
    choice.customer = !fnTrimmed(txtCust_NAME).isEmpty();
    choice.style = !fnTrimmed(TXTSTYLE_NO).isEmpty();
    choice.yarnKind = chkSAJONG->Value() == 1;

    ReportRequest r{reports::fnYarnStockReportId(choice)};
    r.formula(QStringLiteral("TODAY"), reports::fnYarnStockDayHeading(fnTrimmed(DATNOWDate)))
        .formula(QStringLiteral("USER"), QStringLiteral("보고자 : ") + gsUserName)
        .formula(QStringLiteral("JOB_GUBUN"), reports::fnYarnStockJobKind(view))
        .formula(QStringLiteral("STYLE"), fnTrimmed(TXTSTYLE_NO))
        .formula(QStringLiteral("CUSTTEAM"), fnTrimmed(CBOCUST_TEAM))
        .formula(QStringLiteral("TEAMNAME"), fnTrimmed(cboTEAM_NAME));

    r.parameter(fnTrimmed(DATNOWDate))
        .parameter(reports::fnScopeParam(*this))
        .parameter(reports::fnWorkKindParam(*this))
        .parameter(fnTrimmed(TxtCust_CODE))
        .parameter(fnTrimmed(TXTPO_NO))
        .parameter(QString())
        .parameter(reports::fnProgressParam(*this));
    // a grouping none of whose options is chosen leaves its position to the report's default
    if (grouping >= 0) r.parameterAt(8, grouping == 0 ? QStringLiteral("1") : grouping == 1 ? QStringLiteral("2") : QString());
    r.parameterAt(9, fnTrimmed(CBOCG_CODE))
        .parameter(fnTrimmed(TxtIPGO_COM))
        .parameter(fnTrimmed(TXTLOT_NO1))
        .parameter(fnTrimmed(CBOYCODE))
        .parameter(fnTrimmed(txtYARN_GROUP_CODE))
        .parameter(fnTrimmed(txtTHICK_CODE))
        .parameter(fnTrimmed(TXTCOLOR))
        .parameter(choice.yarnKind ? QStringLiteral("1") : QString())
        .parameter(chkKNTQ08H_8_SALE->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameter(fnTrimmed(cboTEAM_CODE))
        .parameter(fnTrimmed(TXTBUY_CODE))
        .parameter(fnTrimmed(TXTDIV_CODE));
    if (view == 0) {
        // the organisation level and the customer's division and team, read by the book stock only
        r.parameter(QString::number(CBOGUBUN_LIST->ListIndex() + 1));
        r.parameter(fnUnitCode(cboPART_NAME));
        r.parameter(cboPART_NAME->ListIndex() == 0 ? QString() : fnUnitCode(CBOCUST_TEAM));
    }
    return r;
}
