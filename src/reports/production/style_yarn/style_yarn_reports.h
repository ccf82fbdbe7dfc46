#pragma once
// The style production, daily yarn stock and shop-floor yarn stock buttons of the production panel
// as plain rules: the period a style's production report covers, the file each button's options
// open, and the codes that differ from the panel's shared parameter routines. The panel reads its
// boxes into these; the rules read no widget, so every combination is a row of a table.
#include <QString>

#include "reports/common/style_period.h"

namespace reports {

// "2024년 05월 17일 " from "2024/05/17" (the characters at their places, a blank at the end).
QString fnStyleDayText(const QString& date);

// KNTQ0303_MAKE, _MAKE_FT, _UNION_MAKE or _UNION_MAKE_FT: the representative style's family with
// "대표", the one-section variant when the own mill is chosen with a section.
QString fnStyleMakeReportId(bool representative, bool section);

// The style report's scope: "" for all, "1" the own mill, "2" the subcontractors.
QString fnStyleScopeCode(bool all, bool own);

// What decides the report file of the floor and warehouse yarn stock.
struct ShopYarnChoice {
    // the stock view: 0 "전산재고" (the book family), any other the difference family
    int view = 0;
    // the grouping: 0 "업체별", 1 "생산과별", 2 "영업팀별"
    int grouping = 0;
    bool team = false;     // a sales team code chosen
    bool yarnKind = false; // "사종"
};

// KNTQ08H_2_{CHK|DIFF}_{COM|FT|TM}[_SJ]: per sales team only with a team chosen (else per customer);
// the team reports have no yarn-kind twin.
QString fnShopYarnReportId(const ShopYarnChoice& c);

// The grouping's position: "1" per customer, "2" per section, "" per sales team (any other).
QString fnShopYarnGroupingCode(int grouping);

// The shop-floor yarn stock's own codes: scope "" for all (not "3"), progress "3" for all.
QString fnFloorYarnScopeCode(bool own, bool sub);
QString fnFloorYarnProgressCode(bool running, bool finished);
// "1" per customer, "3" per item group, "2" otherwise (per sales team).
QString fnFloorYarnGroupingCode(int grouping);

} // namespace reports
