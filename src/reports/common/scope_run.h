#pragma once
// The scope report run of the summary panels' daily buttons: from a snapshot of the conditions, the
// grouping level (a button grouped otherwise than by company prints style by style), the report's
// suffix, the requirement that fails, the level's title and the values position by position. The
// level's checks, title and block are the organisation-level rule (org_level.h); what a button adds
// is its row of kScopeForms.
#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "reports/common/org_level.h"

namespace reports {

// A button's form of the run: the report id before its suffix, and where the level, the unit
// codes, the style and the customer stand among its positions; a button with a quantity/amount
// choice sends it at 15 and its level and codes one position on.
struct ScopeForm {
    const char* base;
    OrgLevelTable levels;
    bool measure = false;
};
// The receipts-and-disbursements panel's yarn receipt and yarn input buttons, its fabric
// production and fabric shipment buttons, and its deposits (which add their own three choices at
// 15-17, KNTQ08248_billing_deposits.cpp).
inline constexpr ScopeForm kScopeForms[] = {
    {"KNTQ08C4_4", {15, 16, 17, 18, 5, 4, true, OrgBlockForm::Corrections}},
    {"KNTQ08C4_5", {15, 16, 17, 18, 5, 4, true, OrgBlockForm::Corrections}},
    {"KNTQ08C4_6", {16, 17, 18, 19, 5, 4, true, OrgBlockForm::Corrections}, true},
    {"KNTQ08C4_7", {16, 17, 18, 19, 5, 4, true, OrgBlockForm::Corrections}, true},
    {"KNTQ08HB_3", {18, 19, 20, 21, 5, 4, true, OrgBlockForm::Corrections}},
};
const ScopeForm* fnScopeForm(const QString& base);

// What the run reads of the panel, texts trimmed.
struct ScopeRunInput {
    OrgLevelInput org;   // level, customer, the three lists, the style's PO
    int grouping = 0;    // the button's grouping option: 0 "업체별", 1 "영업팀별", 2 "품목별", -1 none
    bool detail = false; // the button's "세부" ticked
    bool team = false;   // the button's "영업팀" ticked
    bool amount = false; // the button's quantity/amount choice is "금액" (read by a form with `measure`)
    QString date, scope, workKind, progress, salesTeam, buyer, division, itemClass;
};

struct ScopeRun {
    // the level was not "S/#세부" with another grouping than "업체별": the box "조회 조건 변경"
    // shown and the level list set to "S/#세부" before going on
    bool levelReset = false;
    int level = 5;
    int suffix = 0;
    std::optional<OrgRefusal> refusal; // the first requirement that fails (nothing is fetched)
    QString reportId, title;
    QList<std::pair<int, QString>> parameters; // in the order they are added
};

// The box's text when the level is reset.
QString fnScopeLevelResetText();

ScopeRun fnScopeRun(const ScopeForm& form, ScopeRunInput in);

} // namespace reports
