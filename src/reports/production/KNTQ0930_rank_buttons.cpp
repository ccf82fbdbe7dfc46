// The production panel's ranking buttons: "생성" has the server build the day's ranking on the
// panel's own session, "일 순위별 생산량 현황" prints it (reports/production/rank/rank_request.h).
#include "app/globals.h"
#include "app/shell/error_box.h"
#include "controls/buttons.h"
#include "controls/boxes/combo_box.h"
#include "controls/boxes/date_box.h"
#include "controls/boxes/text_box.h"
#include "db/db_session.h"
#include "platform/dialogs.h"
#include "reports/production/KNTQ0930.h"

reports::RankReportInput KNTQ0930::fnRankReportInput() const
{
    reports::RankReportInput in;
    in.date = DATNOWDate->Text().trimmed();
    in.period = CboMonthGu->ListIndex();
    in.shift = CboDayGu->ListIndex();
    in.reportKind = CboRptGu->ListIndex();
    in.ranking = CboRank->ListIndex();
    in.measure = cboshot->Text();
    in.vietnamese = chk_lang->Value() == 1;
    in.style = TXTSTYLE_NO->Text().trimmed();
    return in;
}

bool KNTQ0930::fnRankBuild()
{
    sbMousePointer_Wait();
    const bool built = mDbMain->OpenResult(reports::fnWorkRankBuildSql(fnRankReportInput(), gsUserCode), 1, 3);
    // a build the server refused is told apart from one never pressed: its message, the stored
    // ranking as it was
    const QString error = built ? QString() : mDbMain->ErrorText();
    mDbMain->MClose();
    sbMousePointer_Default();
    if (built)
        platform::Dialogs::current().msgBox(QStringLiteral("생성완료"), platform::MB_OK, QString());
    else
        sbErrorBox(error);
    return built;
}

std::optional<ReportRequest> KNTQ0930::fnRankRequest()
{
    const reports::RankReportInput in = fnRankReportInput();
    auto r = reports::fnRankReportRequest(in, QStringLiteral(" ") + gsUserName);
    if (!r && DATNOWDate->isEnabled()) DATNOWDate->setFocus();
    return r;
}
