#pragma once
// "과별 일 가동 생산수량 생산금액 현황" of the production panel (BTNKNTQ0304_AMT): the day's and
// the month's knitted kilograms, rolls and their dong, per section and machine, fabric group and
// style, customer and style, or sales team and customer. Its source, a server procedure in C++
// (both backends, every value bound),
//
//   EXEC KNTQ0930_PROD_AMOUNT grouping, date, customer, PO, section, item, work kind, scope, team,
//                             buyer, division, department
//
// reads the production figures (production/rolls/production_facts.h) from the month's first day to
// the date; grouping "FT", "TG", "COM" or "TEAM". Per order line the day's and the month's kilograms
// are turned into dong by the production reports' amount rule (production_amounts.h) and summed
// exactly; a line without a price adds its kilograms but no dong and marks its row "단가없음".
// Scope "1" (own knitting) or empty: the floor's rolls; "2" (subcontract knitting) has no rolls
// on the floor, so no rows. Columns GRP_CODE, GRP_NAME (the section, group, customer or team),
// SUB_CODE, SUB_NAME (the machine, style or customer), DAY_KG, DAY_ROLLS, DAY_AMT, MONTH_KG,
// MONTH_ROLLS, MONTH_AMT, NO_PRICE; ordered by group and sub. A date that is no real date fails.
#include <QString>
#include <optional>

#include "app/printing/report_run.h"
#include "db/result_set.h"

namespace db {
class Registry;
class Connection;
} // namespace db

namespace reports {

struct ProdAmountInput {
    QString grouping; // "FT", "TG", "COM", "TEAM"
    QString date, customer, poNo, section, item, workKind, scope, team, buyer, division, department;
};

db::ResultSet fnProdAmounts(db::Connection& c, const ProdAmountInput& in);

void sbRegisterProdAmounts(db::Registry& registry);

// The button's request. The page's values:
struct AmountReportInput {
    QString date;
    int grouping = 2;          // 0 영업팀별, 1 업체별, 2 과별, 3 품목별
    bool qty = true, amount = true; // the two boxes "수량", "금액"
    QString sectionName, sectionCode, item, team, buyer, division, deptCode, customer, style, poNo;
    QString workKind; // "" 전체, "1" 본작업, "2" 샘플
    QString scope;    // "1" 자체, "2" 외주, "" 전체
    bool sumOnly = false; // "소계만", never shown
};

// The id by the grouping, then its condition, then (과별, 품목별) the two boxes.
QString fnAmountReportId(const AmountReportInput& in);

// The refusals in their order: the report-refused user ("권한없음"), an empty date ("생산일을
// 입력하십시오." / "생산일 누락"). Formulas TODAY, USER, T_SNAME (the fixed factory text), TEAM_NAME
// ("0" or "1" of "소계만"), STYLE; positions: 영업팀별 twelve (the seventh and twelfth empty, the
// eleventh the department only without a section name), the others five (업체별: the scope third) or
// six (the sixth "1" 과별, "2" 품목별).
std::optional<ReportRequest> fnAmountReportRequest(const AmountReportInput& in, const QString& userCode, const QString& userText);

inline const QString kAmountFactoryText = QStringLiteral("공장명 : 베트남 (주)해솔섬유");

} // namespace reports
