#pragma once
// The request of "일 생산관리 현황" (BTNKNTQ08C4_21 of the production panel): per customer, fabric
// group, needle count or sales team, what the base date's orders stand at. Under 업체별 and
// 영업팀별 the organisation level chooses the report (KNTQ08C4_21_COM_1 to _6), its checks and its
// heading (reports/common/org_level.h, kProductionControlLevels); under 품목별 and 침수별 one report,
// KNTQ08C4_21_NEW, with no check and no heading. The level's positions (4, 5, 16 to 19) follow
// the level list under every grouping. Twenty-two positions, each given once:
//
//   1 date, 2 scope ("" all, "1" own, "2" subcontract), 3 work kind ("1" main, "2" sample, ""),
//   4 customer, 5 PO, 6 fabric group, 7 needle count (a whole number), 8 progress ("" all, "1" in
//   progress, "2" complete), 9 "" detail ticked else "1", 10 grouping ("1" 업체별, "2" 품목별, "3"
//   침수별, "" 영업팀별), 11 "" sales-team split ticked else "1", 12 sales team, 13 buyer, 14 buyer
//   division, 15 "1" quantity else "2", 16 level, 17-19 headquarters, division, team codes, 20
//   structure, 21 sub-structure, 22 yarn kind.
#include <QString>
#include <optional>

#include "app/printing/report_run.h"
#include "reports/common/org_level.h"

namespace reports {

enum class ControlGrouping { ByCustomer = 0, ByFabricGroup = 1, ByNeedles = 2, BySalesTeam = 3 };

// What the button reads of the panel, texts trimmed; the option groups already as their codes.
struct ControlReportInput {
    QString date;
    ControlGrouping grouping = ControlGrouping::ByCustomer;
    OrgLevelInput org;
    QString style, fabricGroupName, fabricGroupCode, needles;
    QString scope, workKind, progress;
    bool detail = false, salesTeamSplit = false, quantity = true;
    QString salesTeam, buyer, division, structure, subStructure, yarnKind;
};

// True where the level list chooses the report (업체별, 영업팀별).
bool fnControlByLevel(ControlGrouping grouping);

// The report id and the heading: "" for the id when no level is chosen.
LevelReportChoice fnControlReportChoice(const ControlReportInput& in);

// The request for a passed level check: nullopt for no level chosen (the standard error box: no
// report to open) and for a needle count that is no whole number of 16 bits (its error box);
// nothing fetched or logged then. `userName` prints alone, `companyName` after "공장명 : ".
std::optional<ReportRequest> fnControlReportRequest(const ControlReportInput& in, const QString& userName, const QString& companyName);

} // namespace reports
