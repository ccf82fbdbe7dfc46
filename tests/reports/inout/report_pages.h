#pragma once
// The pages of the panel's reports on a test's fixture: each rendered with its values and the
// formula texts the panel sets for a day, compared with its golden page description and searched
// for the texts it must and must not print.
#include <QStringList>

#include "finance/reports/report_golden.h"

namespace report_pages {

struct Page {
    const char *id, *golden; // the report, and its golden under tests/reports/inout/golden/
    QStringList values, texts, absent;
};

// Each page with the formula texts given.
inline void fnExpectPages(const QList<std::pair<QString, QString>>& formulas, std::initializer_list<Page> pages)
{
    for (const Page& p : pages) {
        SCOPED_TRACE(p.golden);
        const QString text = financetest::fnRenderGolden(QLatin1String(p.id), p.values, formulas,
                                                         QStringLiteral("tests/reports/inout/golden/") + QLatin1String(p.golden));
        for (const QString& t : p.texts) EXPECT_TRUE(text.contains(t)) << t.toStdString();
        for (const QString& t : p.absent) EXPECT_FALSE(text.contains(t)) << t.toStdString();
    }
}

// TODAY, USER, COM_NAME, STYLE and T_SNAME as the panel sets them on 2031/03/22 for 홍길동.
inline void fnExpectPages(std::initializer_list<Page> pages)
{
    fnExpectPages({{"TODAY", "'기준일 : 2031년 03월 22일'"},
                   {"USER", "' 홍길동'"},
                   {"COM_NAME", "''"},
                   {"STYLE", "''"},
                   {"T_SNAME", "'공장명 : 베트남'"}},
                  pages);
}

} // namespace report_pages
