/*
 * Turns the panel's choices into the text of the build statement and into the print's report
 * request, changing list indexes into the codes the procedures take. The build passes on the date
 * it gets, while the print stops at an empty one with a message.
 */
#include "reports/production/rank/rank_request.h"

#include "data/sql_text.h"
#include "platform/dialogs.h"

namespace reports {

namespace {

QString indexText(int index) { return QString::number(index); }

} // namespace

QString fnWorkRankBuildSql(const RankReportInput& in, const QString& userCode)
{
    return QStringLiteral("EXEC KNTQ0304_NEW_WORK_RANK ") + fnSqlStr(in.date) + QStringLiteral(", ") + fnSqlStr(indexText(in.period))
        + QStringLiteral(", ") + fnSqlStr(userCode) + QStringLiteral("\r\n");
}

QString fnRankMeasure(const QString& text)
{
    // The texts must equal the list's entries letter for letter; a reworded entry would fall
    // through to "6" without an error.
    static const std::pair<const char*, const char*> kCodes[] = {
        {"생산량", "1"}, {"미달량", "2"}, {"생산금", "3"}, {"미달금", "4"}, {"불량률(수량)", "5"}};
    for (const auto& [name, code] : kCodes)
        if (text == QString::fromUtf8(name)) return QString::fromLatin1(code);
    return QStringLiteral("6");
}

std::optional<ReportRequest> fnRankReportRequest(const RankReportInput& in, const QString& userText)
{
    if (in.date.isEmpty()) {
        platform::Dialogs::current().msgBox(QStringLiteral("생산일을 입력하십시오."), platform::MB_OK, QStringLiteral("생산일 누락"));
        return std::nullopt;
    }
    // A report kind of neither 0 nor 1, -1 for none chosen included, takes the second report.
    ReportRequest r{in.reportKind == 0 || in.reportKind == 1 ? QStringLiteral("KNTQ0304_NEW_RANK") : QStringLiteral("KNTQ0304_NEW_RANK_1")};
    r.formula(QStringLiteral("USER"), userText)
        .formula(QStringLiteral("CHK_LANG"), in.vietnamese ? QStringLiteral("1") : QStringLiteral("0"))
        .formula(QStringLiteral("STYLE"), in.style);
    // Parameters go by position, so the order of these calls must stay. An unchosen ranking, -1,
    // becomes "0".
    r.parameter(in.date)
        .parameter(indexText(in.period))
        .parameter(in.shift == 0 ? QStringLiteral("D") : in.shift == 1 ? QStringLiteral("N") : QString())
        .parameter(fnRankMeasure(in.measure))
        .parameter(indexText(in.ranking + 1))
        .parameter(indexText(in.reportKind + 1))
        .parameter(userText);
    return r;
}

} // namespace reports
