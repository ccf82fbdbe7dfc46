#include "reports/fabric/ship_sales_requests.h"

#include "reports/common/org_level_boxes.h"
#include "reports/common/report_panel.h"
#include "reports/production/style_yarn/style_yarn_reports.h"

namespace reports {

namespace {

const QString kOne = QStringLiteral("1");
const QString kTwo = QStringLiteral("2");

// "1" for the first choice, "2" for the second, `otherwise` for neither
QString pick(bool first, bool second, const QString& otherwise = {})
{
    return first ? kOne : second ? kTwo : otherwise;
}

} // namespace

QString fnShipSalesReportId(int grouping)
{
    switch (grouping) {
    case 0: return QStringLiteral("KNTQ0404_AMT_COM");
    case 1: return QStringLiteral("KNTQ0404_AMT_IPT");
    case 2: return QStringLiteral("KNTQ0404_AMT_TG");
    default: return QStringLiteral("KNTQ0404_AMT_TEAM");
    }
}

ReportRequest fnShipSalesRequest(const ShipSalesInput& in, const QString& userName)
{
    ReportRequest r{fnShipSalesReportId(in.grouping)};
    r.formula(QStringLiteral("TODAY"), fnReportDateText(in.date, QStringLiteral("일")))
        .formula(QStringLiteral("USER"), userName)
        .formula(QStringLiteral("COM_NAME"), in.customerName)
        .formula(QStringLiteral("IPT_NAME"), in.roomName)
        .formula(QStringLiteral("SUB_NAME"), in.subName)
        .formula(QStringLiteral("STYLE"), in.style);
    // "전체" of the scope is the empty text here, not the "3" of the other buttons
    const QString grouping = in.grouping >= 0 && in.grouping <= 2 ? QString::number(in.grouping + 1) : QString();
    for (const QString& v : {in.date, pick(in.own, in.sub), pick(in.main, in.sample), in.customerCode, in.poNo, in.roomCode, QString(),
                             in.itemClass, pick(in.running, in.done, QStringLiteral("3")), grouping, in.salesTeam, in.buyer, in.division})
        r.parameter(v);
    return r;
}

bool fnShipControlByLevel(int grouping)
{
    return grouping == 0 || grouping == 3;
}

LevelReportChoice fnShipControlChoice(const ShipControlInput& in)
{
    return fnLevelReportChoice(fnShipControlByLevel(in.grouping), QStringLiteral("KNTQ08C4_20_COM_"), QStringLiteral("KNTQ08C4_20_NEW"), in.org,
                               kFabricNeedleLevels);
}

std::optional<ReportRequest> fnShipControlRequest(const ShipControlInput& in, const QString& userName, const QString& companyName)
{
    auto start = fnLevelReportStart(fnShipControlChoice(in),
                                    {in.date, userName, in.org.customerName, in.itemGroupName, in.style, companyName}, in.needles);
    if (!start) return std::nullopt;
    ReportRequest& r = start->request;
    static const QString kGroupings[] = {kOne, kTwo, QStringLiteral("3"), QString()};
    const int grouping = in.grouping >= 0 && in.grouping <= 3 ? in.grouping : 3;
    // positions 1 to 15 with their first values, in order
    for (const QString& v : {in.date, in.all ? QString() : in.own ? kOne : kTwo, pick(in.main, in.sample), in.itemGroupCode,
                             in.org.customerCode, in.org.poNo, QString::number(start->needles), in.progressAll ? QString() : in.running ? kOne : kTwo,
                             in.detail ? QString() : kOne, kGroupings[grouping], in.salesTeamSplit ? QString() : kOne, in.salesTeam,
                             in.buyer, in.division, in.quantity ? kOne : kTwo})
        r.parameter(v);
    // the cascade of 17 to 19, 16 "0", the corrections and the level: under every grouping
    for (const auto& [position, value] : fnOrgLevelBlock(kFabricNeedleLevels, in.org)) r.parameterAt(position, value);
    r.parameterAt(20, in.structure).parameterAt(21, in.subStructure).parameterAt(22, in.yarnKind);
    return std::move(r);
}

std::optional<Refusal> fnStyleShipRefusal(const StyleShipInput& in)
{
    if (in.customerCode.isEmpty()) return Refusal{QStringLiteral("거래처를 선택하여주십시오."), QStringLiteral("거래처 누락")};
    if (in.poNo.isEmpty()) return Refusal{QStringLiteral("스타일을 선택하여 주십시오."), QStringLiteral("스타일누락")};
    if (in.date.isEmpty()) return Refusal{QStringLiteral("조회일자를 입력하십시오.     "), QStringLiteral("조회일자 누락")};
    return std::nullopt;
}

QString fnStyleShipReportId(bool representative, bool room)
{
    return QStringLiteral("KNTQ0303") + (representative ? QStringLiteral("_UNION") : QString()) + (room ? QStringLiteral("_FT") : QString());
}

ReportRequest fnStyleShipRequest(const StyleShipInput& in, const QString& userName, const QString& statusUser)
{
    const bool room = !in.all && in.own && !in.roomCode.isEmpty();
    ReportRequest r{fnStyleShipReportId(in.representative, room)};
    r.formula(QStringLiteral("TODAY"), QStringLiteral("기준일 : ") + fnStyleDayText(in.date))
        .formula(QStringLiteral("USER"), QStringLiteral(" ") + userName)
        .formula(QStringLiteral("USER_NAME"), QStringLiteral("보고자 : ") + statusUser)
        .formula(QStringLiteral("STYLE"), in.style);
    const bool own = !in.all && in.own, sub = !in.all && !in.own;
    r.parameter(fnStylePeriodStart(in.period, in.date))
        .parameter(in.date)
        .parameter(in.customerCode)
        .parameter(in.poNo)
        .parameter(fnStyleScopeCode(in.all, own))
        .parameter(own ? in.roomCode : QString())
        .parameter(sub ? in.subCode : QString());
    return r;
}

} // namespace reports
