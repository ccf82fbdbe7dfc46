// The partner stock report's subtitle: the transfer time of its snapshot as the program shows
// times ("YYYY/MM/DD HH:MM:SS"), not as the partner table stores it.
#include <gtest/gtest.h>

#include "report/formula.h"
#include "report/report.h"

namespace {

TEST(PartnerStockReport, TheTransferTimeAsTheProgramShowsTimes)
{
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"20261218090000", "전송일시 : 2026/12/18 09:00:00"},
        {"20261201235959 ", "전송일시 : 2026/12/01 23:59:59"},
        {"2026121809", "전송일시 : 2026121809"}, // not a whole time: as it is stored
        {"", "전송일시 : "},
    };
    for (const auto& c : cases) {
        auto r = report::Report::open(QStringLiteral(KNT_SOURCE_DIR "/reports/KNTQ0204.RPT"));
        r->addParameterValue(1, QString::fromUtf8(c.stored));
        EXPECT_EQ(report::valueText(r->evaluateFormula(QStringLiteral("TRANS"), {})).toStdString(), c.shown) << c.stored;
    }
}

} // namespace
