/*
 * Connects the level rules to the panel: one function shows a refusal and moves the focus, the
 * other turns a chosen report and the panel's texts into a request with its needle count. Neither
 * keeps state; false or nullopt tells the caller to stop.
 */
#include "reports/common/org_level_boxes.h"

#include "app/language.h"

#include "controls/boxes/combo_box.h"
#include "controls/boxes/text_box.h"
#include "app/shell/error_box.h"
#include "platform/dialogs.h"
#include "reports/common/report_panel.h"

namespace reports {

bool fnOrgLevelChecked(const OrgLevelInput& in, cText* customerName, ComboBox* dept, ComboBox* part)
{
    const auto refusal = fnOrgLevelRefusal(in);
    if (!refusal) return true;
    platform::Dialogs::current().msgBox(refusal->text, platform::MB_OK | platform::MB_EXCLAMATION, refusal->title);
    // Only the box the refusal names is dereferenced, so a pointer must be valid wherever its
    // check can fail.
    switch (refusal->focus) {
    case OrgFocus::Customer: customerName->setFocus(); break;
    case OrgFocus::Dept: dept->setFocus(); break;
    case OrgFocus::Part: part->setFocus(); break;
    }
    return false;
}

std::optional<LevelReportStart> fnLevelReportStart(const LevelReportChoice& choice, const LevelReportTexts& texts, const QString& needles)
{
    if (choice.id.isEmpty()) {
        // a level list left without a level names no report: nothing to fetch or to log
        sbErrorBox(fnWorkText({"출력할 보고서가 없습니다: 구분을 선택하십시오.", "Không có báo cáo để in: hãy chọn phân loại."}));
        return std::nullopt;
    }
    // Read before the request is built, so a bad count leaves no half-filled request.
    const std::optional<int> count = fnNeedleCount(needles);
    if (!count) return std::nullopt;
    LevelReportStart start{ReportRequest{choice.id}, *count};
    // Every formula is set even when its text is empty: TT_NAME is blank where the grouping does
    // not go by level, and T_SNAME keeps its label.
    start.request.formula(QStringLiteral("TODAY"), fnReportDateText(texts.date, QStringLiteral("일")))
        .formula(QStringLiteral("USER"), texts.user)
        .formula(QStringLiteral("COM_NAME"), texts.customer)
        .formula(QStringLiteral("TG_NAME"), texts.group)
        .formula(QStringLiteral("STYLE"), texts.style)
        .formula(QStringLiteral("TT_NAME"), choice.heading)
        .formula(QStringLiteral("T_SNAME"), QStringLiteral("공장명 : ") + texts.company);
    return start;
}

} // namespace reports
