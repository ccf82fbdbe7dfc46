// The three organisation-level buttons of the materials panel: the daily yarn receipt and yarn
// input management per customer (btnKNTQ08C4_23, btnKNTQ08C4_24) and the daily warehouse yarn stock
// (btnKNTQ08C4_8). Each checks the date, chooses its report by the level (reports/common/
// org_level.h; the management buttons also by their yarn-kind and count options) and hands it
// the heading, five formulas and its positions, the level block as the report's last values.
#include "app/globals.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "reports/common/org_level_boxes.h"
#include "reports/materials/KNTQ0920.h"

namespace {

enum Grouping { ByCustomer = 0, BySalesTeam = 1, ByYarnKind = 2, ByCount = 3, ByItem = 4 };

using reports::reading::chosen;
using reports::reading::trimmed;

} // namespace

reports::OrgLevelInput KNTQ0920::fnOrgLevelInput() const
{
    return reports::fnOrgLevelInputOf(*CBOGUBUN_LIST, *TxtCust_CODE, *txtCust_NAME, *cboDEPT_NAME, *cboPART_NAME, *CBOCUST_TEAM, *TXTPO_NO);
}

std::optional<ReportRequest> KNTQ0920::fnLevelReport_Start(const QString& base, bool byYarnKind, reports::OrgLevelInput& in)
{
    if (!reports::fnCheckReportInput(*this, 1)) return std::nullopt;
    if (!reports::fnCheckReportPeriod(*this, int(reports::ReportPeriod::Day))) return std::nullopt;
    in = fnOrgLevelInput();
    const int grouping = reports::reading::chosen(optKNTQ08C4_23, 5);
    QString id, heading;
    if (byYarnKind && grouping == ByYarnKind) {
        id = base + QStringLiteral("_SJ");
    } else if (byYarnKind && grouping == ByCount) {
        id = base + QStringLiteral("_TK");
    } else {
        if (!reports::fnOrgLevelChecked(in, txtCust_NAME, cboDEPT_NAME, cboPART_NAME)) return std::nullopt;
        id = base + QLatin1Char('_') + QString::number(reports::fnOrgLevelDigit(in));
        heading = reports::fnOrgLevelHeading(in);
    }
    ReportRequest r{id};
    r.formula(QStringLiteral("TODAY"), reports::fnReportDateText(DATNOWDate->Text(), QStringLiteral("일")))
        .formula(QStringLiteral("USER"), gsUserName)
        .formula(QStringLiteral("COM_NAME"), in.customerName)
        .formula(QStringLiteral("STYLE"), trimmed(TXTSTYLE_NO))
        .formula(QStringLiteral("TT_NAME"), heading);
    return r;
}

std::optional<ReportRequest> KNTQ0920::fnYarnManagementRequest(bool input)
{
    reports::OrgLevelInput in;
    auto r = fnLevelReport_Start(input ? QStringLiteral("KNTQ08C4_24") : QStringLiteral("KNTQ08C4_23"), true, in);
    if (!r) return std::nullopt;
    const int grouping = reports::reading::chosen(optKNTQ08C4_23, 5);
    const QString groupingValue = grouping == ByCustomer ? QStringLiteral("1")
        : grouping == ByYarnKind                         ? QStringLiteral("2")
        : grouping == ByCount                            ? QStringLiteral("3")
        : grouping == ByItem                             ? QStringLiteral("4")
                                                         : QString();
    // the work kind and the progress worked out here: "전체" sends the empty text for both
    r->parameter(trimmed(DATNOWDate))
        .parameter(QString())
        .parameter(OPTR->Value() ? QStringLiteral("1") : OPTS->Value() ? QStringLiteral("2") : QString())
        .parameter(in.customerCode)
        .parameter(in.poNo)
        .parameter(OPT1->Value() ? QString() : OPT2->Value() ? QStringLiteral("1") : QStringLiteral("2"))
        .parameter(trimmed(CBOYCODE))
        .parameter(trimmed(txtYARN_GROUP_CODE))
        .parameter(trimmed(txtYARN_RATIO1))
        .parameter(trimmed(txtTHICK_CODE))
        .parameter(trimmed(TXTCOLOR))
        .parameter(trimmed(TXTLOT_NO1))
        .parameter(chkKNTQ08C4_23_SEBU->Value() == 0 ? QStringLiteral("1") : QString())
        .parameter(groupingValue)
        .parameter(chkKNTQ08C4_23_TEAM->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE))
        .parameter(trimmed(TXTETC))
        .parameter(trimmed(CBOTG_CODE));
    // the yarn-kind and count reports take no organisation
    if (grouping == ByCustomer || grouping == BySalesTeam || grouping == ByItem)
        for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kYarnManagementLevels, in)) r->parameterAt(position, value);
    return r;
}

std::optional<ReportRequest> KNTQ0920::fnWarehouseStockRequest()
{
    reports::OrgLevelInput in;
    auto r = fnLevelReport_Start(QStringLiteral("KNTQ08C4_8"), false, in);
    if (!r) return std::nullopt;
    const int grouping = reports::reading::chosen(optKNTQ08C4_4, 3);
    // the scope and progress worked out here: "전체" sends the empty text and "3"
    r->parameter(trimmed(DATNOWDate))
        .parameter(OPTHAE->Value() ? QStringLiteral("1") : OPTSUB->Value() ? QStringLiteral("2") : QString())
        .parameter(OPTR->Value() ? QStringLiteral("1") : OPTS->Value() ? QStringLiteral("2") : QString())
        .parameter(in.customerCode)
        .parameter(in.poNo)
        .parameter(QString())
        .parameter(OPT2->Value() ? QStringLiteral("1") : OPT3->Value() ? QStringLiteral("2") : QStringLiteral("3"))
        .parameter(chkKNTQ08C4_4_SEBU->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameter(grouping == 0 ? QStringLiteral("1") : grouping == 1 ? QStringLiteral("2") : QStringLiteral("3"))
        .parameter(chkKNTQ08C4_4_TEAM->Value() == 1 ? QString() : QStringLiteral("1"))
        .parameter(trimmed(cboTEAM_CODE))
        .parameter(trimmed(TXTBUY_CODE))
        .parameter(trimmed(TXTDIV_CODE))
        .parameter(trimmed(CBOTG_CODE));
    for (const auto& [position, value] : reports::fnOrgLevelBlock(reports::kWarehouseStockLevels, in)) r->parameterAt(position, value);
    return r;
}
