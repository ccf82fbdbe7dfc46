/*
 * Turns the panel's values into the request for the daily production control report. The grouping
 * decides whether the organisation level picks the file, and fnLevelReportStart opens the request
 * with its headings and the converted needle count. The parameters are then collected by position
 * and appended in one pass, so they may be filled in any order.
 */
#include "reports/production/control/control_request.h"

#include <array>

#include "reports/common/org_level_boxes.h"
#include "reports/common/report_panel.h"

namespace reports {

bool fnControlByLevel(ControlGrouping grouping)
{
    return grouping == ControlGrouping::ByCustomer || grouping == ControlGrouping::BySalesTeam;
}

LevelReportChoice fnControlReportChoice(const ControlReportInput& in)
{
    return fnLevelReportChoice(fnControlByLevel(in.grouping), QStringLiteral("KNTQ08C4_21_COM_"), QStringLiteral("KNTQ08C4_21_NEW"), in.org,
                               kProductionControlLevels);
}

std::optional<ReportRequest> fnControlReportRequest(const ControlReportInput& in, const QString& userName, const QString& companyName)
{
    auto start = fnLevelReportStart(fnControlReportChoice(in),
                                    {in.date, userName, in.org.customerName, in.fabricGroupName, in.style, companyName}, in.needles);
    if (!start) return std::nullopt;
    ReportRequest& r = start->request;

    // Indexed by the value of ControlGrouping, so the order must follow the enum.
    static const QString kGroupings[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString()};
    const auto flag = [](bool ticked) { return ticked ? QString() : QStringLiteral("1"); };
    // Slot 0 is left unused so that index and position agree. A slot nobody fills is still sent,
    // as empty text.
    std::array<QString, 23> at; // by position, 1 to 22
    at[1] = in.date;
    at[2] = in.scope;
    at[3] = in.workKind;
    at[6] = in.fabricGroupCode;
    at[7] = QString::number(start->needles);
    at[8] = in.progress;
    at[9] = flag(in.detail);
    at[10] = kGroupings[static_cast<int>(in.grouping)];
    at[11] = flag(in.salesTeamSplit);
    at[12] = in.salesTeam;
    at[13] = in.buyer;
    at[14] = in.division;
    at[15] = in.quantity ? QStringLiteral("1") : QStringLiteral("2");
    at[20] = in.structure;
    at[21] = in.subStructure;
    at[22] = in.yarnKind;
    // the customer, the PO, the level and the unit codes: the level's, under every grouping
    for (const auto& [position, value] : fnOrgLevelBlock(kProductionControlLevels, in.org)) at[position] = value;
    for (int p = 1; p <= 22; ++p) r.parameter(at[p]);
    // r refers into `start`, so without the move the request would be copied.
    return std::move(r);
}

} // namespace reports
