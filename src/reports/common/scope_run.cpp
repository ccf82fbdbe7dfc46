/*
 * Works out a summary report run from a copy of the panel's conditions and touches no control.
 * fnScopeForm finds the button's row by its report id; fnScopeRun settles the level, asks for a
 * refusal and only then builds the id, title and parameters. The caller must look at `refusal`
 * first.
 */
#include "reports/common/scope_run.h"

namespace reports {

const ScopeForm* fnScopeForm(const QString& base)
{
    for (const ScopeForm& f : kScopeForms)
        if (base == QLatin1String(f.base)) return &f;
    return nullptr;
}

QString fnScopeLevelResetText()
{
    return QStringLiteral(" '업체별' 선택 시에만 구분자 선택 하실 수 있습니다.  ") + QStringLiteral("\r\n") + QString(55, QLatin1Char(' '))
        + QStringLiteral("\r\n") + QStringLiteral(" 'S/#세부'로 적용되어 출력 합니다.               ");
}

ScopeRun fnScopeRun(const ScopeForm& form, ScopeRunInput in)
{
    ScopeRun run;
    // A grouping of -1 (none chosen) also differs from 0, so it resets the level too and is sent
    // as "3".
    if (in.org.level != 5 && in.grouping != 0) {
        run.levelReset = true;
        in.org.level = 5;
    }
    run.level = in.org.level;
    run.refusal = fnOrgLevelRefusal(in.org);
    if (run.refusal) return run;
    run.suffix = fnOrgLevelDigit(in.org);
    run.reportId = QLatin1String(form.base) + QLatin1Char('_') + QString::number(run.suffix);
    run.title = fnOrgLevelHeading(in.org, form.levels);
    const QString groupingValue = in.grouping == 0 ? QStringLiteral("1") : in.grouping == 1 ? QStringLiteral("2") : QStringLiteral("3");
    const QString values[] = {in.date,
                              in.scope,
                              in.workKind,
                              in.org.customerCode,
                              in.org.poNo,
                              QString(),
                              in.progress,
                              in.detail ? QString() : QStringLiteral("1"),
                              groupingValue,
                              in.team ? QString() : QStringLiteral("1"),
                              in.salesTeam,
                              in.buyer,
                              in.division,
                              in.itemClass};
    // Positions 1 to 14 follow the array order, so a value put in the middle shifts those after
    // it. A ticked `detail` or `team` sends an empty text, an unticked one "1".
    int position = 0;
    for (const QString& v : values) run.parameters << std::pair{++position, v};
    if (form.measure) run.parameters << std::pair{15, in.amount ? QStringLiteral("2") : QStringLiteral("1")};
    run.parameters << fnOrgLevelBlock(form.levels, in.org);
    return run;
}

} // namespace reports
