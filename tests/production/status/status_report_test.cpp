// The two reports of the status query screen read the procedure KNTI0115 on the program's own
// connection with the screen's parameters (seven for one machine type, six for all), grouped as
// the grid. With KNT_REPORT_PREVIEW_DIR set the pages are written there as PNG to be looked at.
#include <QDir>
#include <QFileInfo>

#include "report/formula.h"
#include "report/report.h"
#include "report/report_layout.h"
#include "report/report_renderer.h"
#include "production/status/status_fixture.h"

namespace productiontest {
namespace {

class StatusReport : public StatusTest {};

TEST_F(StatusReport, BothReportsReadThePlan)
{
    const struct {
        const char* id;
        QStringList parameters;
    } cases[] = {
        {"KNTQ0115", {"2026/12/14", "0002", "C1", "", "30", "0", "TESTER"}},
        {"KNTQ0115_1", {"2026/12/14", "", "", "", "30", "0"}},
    };
    for (const auto& k : cases) {
        const QString path =
            QStringLiteral(KNT_SOURCE_DIR "/reports/%1.RPT").arg(k.id);
        auto r = report::Report::open(path);
        ASSERT_EQ(r->parameterFieldCount(), k.parameters.size()) << k.id;
        for (int i = 0; i < r->formulaFieldCount(); ++i) {
            if (r->formulaFieldName(i).toUpper() == "TODAY") r->setFormulaText(i, report::textConstant("기준일 : 2026년 12월 14일"));
            if (r->formulaFieldName(i).toUpper() == "USER") r->setFormulaText(i, report::textConstant("보고자 : 홍길동"));
        }
        for (int p = 0; p < k.parameters.size(); ++p) r->addParameterValue(p + 1, k.parameters[p]);
        r->refresh(gobjConnHolder->Connection());
        const QString pages = report::describePages(*r, r->layout());
        for (const char* text : {"기준일 : 2026년 12월 14일", "보고자 : 홍길동", "ST-P1", "PRE-1", "28 침수계", "접수완료 오더 소계",
                                 "예상 오더 소계", "300", "800"})
            EXPECT_TRUE(pages.contains(QString::fromUtf8(text))) << k.id << ": " << text << "\n" << pages.toStdString();
        const QString preview = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR");
        if (!preview.isEmpty()) {
            const report::ReportRenderer renderer(*r);
            for (int p = 0; p < renderer.pageCount(); ++p)
                renderer.pageImage(p, 110).save(QString("%1/%2-%3.png").arg(preview, k.id).arg(p + 1));
        }
    }
}

} // namespace
} // namespace productiontest
