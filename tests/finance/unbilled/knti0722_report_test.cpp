// KNTR0722 reads KNTI0722 on the program's own connection for the screen's three parameters:
// the rows grouped by style with the stored amounts and the totals. With KNT_REPORT_PREVIEW_DIR
// set the pages are written there as PNG to be looked at.
#include "finance/unbilled/unbilled_fixture.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"

namespace {

using namespace financetest;

TEST_F(Unbilled, TheReportListsTheRowsByStyleWithTotals)
{
    ASSERT_EQ(save(listing()).kind, UnbilledOutcome::Saved);
    auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/KNTR0722.RPT"));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->parameterFieldCount(), 3);
    int position = 0;
    for (const QString& v : {kFrom, kCutOff, QStringLiteral("0001")}) r->addParameterValue(++position, v);
    r->refresh(gobjConnHolder->Connection());
    const QString pages = report::describePages(*r, r->layout());
    for (const char* text : {"미 청 구 내 역", "거래처 : Alpha", "미청구일자 : 2008/03/20", "정산월 : 2008/03", "STYLE NO : ST-100", "ST-300 소계",
                             "352.50", "35.25", "1,057.50", "합      계", "CM30 Jersey"})
        EXPECT_TRUE(pages.contains(QString::fromUtf8(text))) << text << "\n" << pages.toStdString();
    const QString preview = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR");
    if (!preview.isEmpty()) {
        const report::ReportRenderer renderer(*r);
        for (int p = 0; p < renderer.pageCount(); ++p) renderer.pageImage(p, 110).save(QString("%1/KNTR0722-%2.png").arg(preview).arg(p + 1));
    }
}

} // namespace
