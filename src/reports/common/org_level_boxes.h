#pragma once
// The refusal of a report's organisation level shown on its panel (the level as the boxes hold it:
// fnOrgLevelInputOf of org_level.h).
#include <optional>

#include "app/printing/report_run.h"
#include "reports/common/org_level.h"

class ComboBox;
class cText;

namespace reports {

// True when the level's checks pass; else the first refusal shown (warning box, OK) and the focus
// on the customer's name, the headquarters or the division list, and false.
bool fnOrgLevelChecked(const OrgLevelInput& in, cText* customerName, ComboBox* dept, ComboBox* part);

// The opening of a level family's report: its seven heading formulas (TODAY the date's heading,
// USER, COM_NAME, TG_NAME, STYLE, TT_NAME the level's heading, T_SNAME after "공장명 : ") and the
// needle count read as a whole number; nullopt, with the error box, for no level chosen or a count
// that is no whole number of 16 bits, before anything is fetched or logged.
struct LevelReportTexts {
    QString date, user, customer, group, style, company;
};
struct LevelReportStart {
    ReportRequest request;
    int needles = 0;
};
std::optional<LevelReportStart> fnLevelReportStart(const LevelReportChoice& choice, const LevelReportTexts& texts, const QString& needles);

} // namespace reports
