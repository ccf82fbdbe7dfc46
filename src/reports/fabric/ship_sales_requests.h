#pragma once
// The fabric panel's shipment buttons as plain rules over what the page holds: "일 출고 매출 현황"
// (btnKNTQ0404_AMT → KNTQ0404_AMT_COM, _IPT, _TG, _TEAM), "일 침수별 출고관리 현황"
// (BTNKNTQ08C4_20 → KNTQ08C4_20_COM_1 to _6, _NEW) and "S/# 콤보별 원단출고.반입" (BTNKNTQ0303 →
// KNTQ0303, _FT, _UNION, _UNION_FT). The panel reads its boxes into these inputs (texts trimmed)
// and shows the refusals; the rules read no widget, so every combination is a row of a table.
#include <QString>
#include <optional>

#include "app/printing/report_run.h"
#include "reports/common/org_level.h"
#include "reports/common/style_period.h"

namespace reports {

// ---- 일 출고 매출 현황: thirteen positions, one value each

struct ShipSalesInput {
    QString date;
    // 0 "업체별", 1 "검단실별", 2 "품목별", 3 "영업팀별"; -1 none chosen (as 영업팀별)
    int grouping = 0;
    QString customerCode, customerName, poNo, style, roomCode, roomName, subName, itemClass;
    QString salesTeam, buyer, division;
    bool own = false, sub = false;       // scope; neither is "전체"
    bool main = false, sample = false;   // work kind; neither is "전체"
    bool running = false, done = false;  // progress; neither is "전체"
};

QString fnShipSalesReportId(int grouping);
// The request for a given date (the button refuses an empty one first); `userName` prints alone.
ReportRequest fnShipSalesRequest(const ShipSalesInput& in, const QString& userName);

// ---- 일 침수별 출고관리 현황: twenty-two positions, several values to 5, 6 and 16 to 19

struct ShipControlInput {
    QString date;
    // 0 "업체별", 1 "품목별", 2 "침수별", 3 "영업팀별"
    int grouping = 0;
    OrgLevelInput org;
    QString style, itemGroupCode, itemGroupName, needles;
    bool all = true, own = false;          // scope: "전체", "자체", else "외주"
    bool main = false, sample = false;     // work kind
    bool progressAll = true, running = false;
    bool detail = false, salesTeamSplit = false, quantity = true;
    QString salesTeam, buyer, division, structure, subStructure, yarnKind;
};

// True where the organisation level chooses the report and runs its checks (업체별, 영업팀별).
bool fnShipControlByLevel(int grouping);

// The id and the title text: the level's (reports/common/org_level.h) or "_NEW" with no title.
LevelReportChoice fnShipControlChoice(const ShipControlInput& in);

// The request once the level checks passed; nullopt (the error box shown) for a needle count that
// is no whole number of 16 bits. `userName` prints alone, `companyName` after "공장명 : ".
std::optional<ReportRequest> fnShipControlRequest(const ShipControlInput& in, const QString& userName, const QString& companyName);

// ---- S/# 콤보별 원단출고.반입: seven positions

struct StyleShipInput {
    QString date;
    // the period option (the style reports' period, reports/common/style_period.h)
    StylePeriod period = StylePeriod::Whole;
    QString customerCode, poNo, style;
    bool representative = false;
    bool all = true, own = false; // scope: "전체", "자체", else "외주"
    QString roomCode, subCode;
};

struct Refusal {
    QString text, title;
};
// The checks in their order: the customer, the style, then the date (an empty one would print
// "기준일 : 년 월 일 " over a period that ends nowhere).
std::optional<Refusal> fnStyleShipRefusal(const StyleShipInput& in);

// KNTQ0303, _FT, _UNION or _UNION_FT: "_FT" for the own mill with a room chosen.
QString fnStyleShipReportId(bool representative, bool room);

// The request once the checks passed. `userName` after a blank in USER, `statusUser` (the status
// bar's user panel) after "보고자 : ".
ReportRequest fnStyleShipRequest(const StyleShipInput& in, const QString& userName, const QString& statusUser);

} // namespace reports
