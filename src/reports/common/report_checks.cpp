/*
 * Runs the checks that come before a report and turns the chosen options into the codes sent as
 * parameters. Both checks show their own message and give false on refusal, so a caller only has
 * to stop. They read the boxes of the panel directly, which must therefore be built first.
 */
#include "reports/common/report_checks.h"

#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "controls/buttons.h"
#include "platform/dialogs.h"
#include "reports/common/report_panel.h"

namespace reports {

bool fnCheckReportInput(ConditionPanel& p, int level, const ReportCheckLook& look)
{
    if (level < 1 || level > 3) return true;
    dDate* date = look.dateBox ? look.dateBox(p) : p.DATNOWDate;
    struct Need {
        int from;
        const QString text;
        QWidget* code;
        QWidget* focus;
        const char* message;
        const char* title;
    };
    // The rows are all built whatever the level, so even a level 1 check needs a panel that has
    // the customer and style boxes.
    const Need needs[] = {
        {1, date->Text(), date, date, "조회일자를 입력하십시오.     ", "조회일자 누락"},
        {2, p.TxtCust_CODE->Text(), p.TxtCust_CODE, p.txtCust_NAME, "거래처를 선택하십시오.     ", "거래처 누락"},
        {3, p.TXTPO_NO->Text(), p.TXTPO_NO, p.TXTSTYLE_NO, "스타일을 선택하십시오.     ", "스타일 누락"},
    };
    for (const Need& n : needs) {
        // The first gap ends the check: at level 3 with customer and style both blank, only the
        // customer is reported.
        if (level < n.from || !n.text.trimmed().isEmpty()) continue;
        platform::Dialogs::current().msgBox(QString::fromUtf8(n.message), platform::MB_OK | look.inputIcon, QString::fromUtf8(n.title));
        if (look.inputFocus) n.focus->setFocus();
        return false;
    }
    return true;
}

bool fnCheckReportPeriod(ConditionPanel& p, int kind, const ReportCheckLook& look)
{
    dDate* date = look.dateBox ? look.dateBox(p) : p.DATNOWDate;
    // With monthOrDay set, "2024/05" has seven characters and is tested as a month, while
    // "2024/05/17" is tested as a day.
    const bool month = look.monthForm || (look.monthOrDay && date->Text().trimmed().size() == 7);
    if (!fnCheckReportDate(*date, month)) return false;
    if (kind == int(ReportPeriod::Any)) return true;
    struct Period {
        OptionButton* option;
        const char* first;
        const char* second;
    };
    const Period periods[] = {
        {p.Opt_DAY, "일자별 조회만 가능한 항목입니다.     ", "일자별로 조회를 계속 하시겠습니까?     "},
        {p.Opt_MON, "월별 조회만 가능한 항목입니다.     ", "월별로 조회를 계속 하시겠습니까?     "},
        {p.Opt_Term, "기간별 조회만 가능한 항목입니다.     ", "기간별로 조회를 계속 하시겠습니까?     "},
    };
    // Any has already returned, so kinds 1 to 3 become rows 0 to 2 and the index stays inside the
    // table.
    if (kind < 1 || kind > 3) return false;
    const Period& period = periods[kind - 1];
    if (period.option->Value()) return true;
    const int answer = platform::Dialogs::current().msgBox(QString::fromUtf8(period.first) + QStringLiteral("\r\n") + QString::fromUtf8(period.second),
                                                           platform::MB_YESNO | platform::MB_QUESTION, QStringLiteral("조회조건 확인"));
    if (answer != platform::ID_YES) return false;
    // Reached only after Yes; a No leaves the chosen period as it was.
    period.option->setValue(true);
    return true;
}

QString fnScopeParam(const ConditionPanel& p)
{
    if (p.OPTALL->Value()) return QStringLiteral("3");
    if (p.OPTHAE->Value()) return QStringLiteral("1");
    return QStringLiteral("2");
}

QString fnWorkKindParam(const ConditionPanel& p, const ReportCheckLook& look)
{
    if (p.OPTR->Value()) return QStringLiteral("1");
    if (p.OPTS->Value()) return QStringLiteral("2");
    return look.allCode;
}

QString fnProgressParam(const ConditionPanel& p, const ReportCheckLook& look)
{
    if (p.OPT2->Value()) return QStringLiteral("1");
    if (p.OPT3->Value()) return QStringLiteral("2");
    // A progress code that is set but empty still wins over allCode; only an unset one falls back.
    return look.progressAllCode.value_or(look.allCode);
}

} // namespace reports
