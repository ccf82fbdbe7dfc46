#pragma once
// The production panel's ranking buttons: "생성" has the server build the day's ranking
// (KNTQ0304_NEW_WORK_RANK, reports/production/rank/work_rank.h) and "일 순위별 생산량 현황" prints it
// (KNTQ0304_NEW_RANK, quantity or amount; KNTQ0304_NEW_RANK_1, both). Neither refuses a user.
//
// The print's seven positions: 1 date, 2 period kind ("0" day, "1" month, "2" year: the list's
// index), 3 shift ("D", "N", "" both), 4 measure (1 생산량, 2 미달량, 3 생산금, 4 미달금,
// 5 불량률(수량), 6 any other), 5 ranking (the list's index + 1: 1 production, 2 defects,
// 3 shortfall; "0" none chosen), 6 report kind (index + 1: 1 quantity, 2 amount, 3 both), 7 the
// user text. Formulas USER, CHK_LANG ('1' Vietnamese captions) and STYLE.
#include <QString>
#include <optional>

#include "app/printing/report_run.h"

namespace reports {

// What the buttons read of the panel: the texts trimmed, the lists as their chosen index (-1 none).
struct RankReportInput {
    QString date;
    int period = 0, shift = 2, reportKind = 0, ranking = 0;
    QString measure; // the text of the measure list
    bool vietnamese = false;
    QString style;
};

// "EXEC KNTQ0304_NEW_WORK_RANK '<date>', '<kind>', '<user>'" and CR LF, each value quoted; an
// empty date is sent as it is (the procedure refuses it).
QString fnWorkRankBuildSql(const RankReportInput& in, const QString& userCode);

// The measure code of the list's text.
QString fnRankMeasure(const QString& text);

// The print's request; nullopt for an empty date, after its box ("생산일을 입력하십시오.").
// `userText` is the blank and the user's name.
std::optional<ReportRequest> fnRankReportRequest(const RankReportInput& in, const QString& userText);

} // namespace reports
