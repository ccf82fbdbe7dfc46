#pragma once
// The checks and parameter values every report button of a condition panel starts with: the input
// check by level, the period check with its question, and the values the scope, work-kind and
// progress groups send. What differs between panels is a setting (ReportCheckLook), so a later
// panel adds a setting rather than a copy.
#include <QString>
#include <optional>

class dDate;

namespace reports {

class ConditionPanel;

struct ReportCheckLook {
    // The icon of the input check's boxes (a platform::MB_ icon flag; none here).
    int inputIcon = 0;
    // The refused box takes the focus.
    bool inputFocus = true;
    // The date box holds a month ("YYYY/MM"): the period check takes its first day as the day.
    bool monthForm = false;
    // A date of seven characters is taken as a month ("YYYY/MM", its first day must be real), any
    // other as a day: the panels whose old check let 7 to 10 characters through, the real date kept.
    bool monthOrDay = false;
    // What "전체", or no option of the group chosen, sends for the work kind and the progress.
    QString allCode;
    // ... for the progress alone, where a panel sends another code for it than for the work kind
    std::optional<QString> progressAllCode;
    // The date box both checks read and focus, where a panel shows another than `DATNOWDate` for
    // some period kinds (none: `DATNOWDate`).
    dDate* (*dateBox)(ConditionPanel&) = nullptr;
};

// Level 1 needs the date, 2 also the customer, 3 also the style (their code boxes, trimmed). A
// refusal says what is missing (OK, the setting's icon), puts the focus on the box the user types
// into and gives false. A level outside 1 to 3 checks nothing.
bool fnCheckReportInput(ConditionPanel& p, int level, const ReportCheckLook& look = {});

// The period kind a report needs: 0 any, 1 a day, 2 a month, 3 a period.
enum class ReportPeriod { Any = 0, Day = 1, Month = 2, Term = 3 };
// The date must be a real day (fnCheckReportDate: the empty date and any other text refused with
// the warning icon). Kind 0 then passes; a kind outside 0 to 3 refuses without a word. When the
// kind's option is not chosen the user is asked whether to go on with it: Yes chooses it (its rule
// runs) and goes on, No refuses.
bool fnCheckReportPeriod(ConditionPanel& p, int kind, const ReportCheckLook& look = {});

// "3" for "전체", "1" for "자체", else "2" ("외주").
QString fnScopeParam(const ConditionPanel& p);
// "1" for "본작업", "2" for "샘플", else the setting's code for all.
QString fnWorkKindParam(const ConditionPanel& p, const ReportCheckLook& look = {});
// "1" for "진행", "2" for "완료", else the setting's code for all.
QString fnProgressParam(const ConditionPanel& p, const ReportCheckLook& look = {});

} // namespace reports
