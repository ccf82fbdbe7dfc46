/*
 * Plain functions that turn the panel's choices into a report id, a day heading and a sheet kind,
 * sharing no state.
 */
#include "reports/materials/yarn_stock_report.h"

namespace reports {

QString fnYarnStockReportId(const YarnStockChoice& c)
{
    const bool book = c.view == 0;
    QString grouping = QStringLiteral("COM");
    if (c.grouping == 1) grouping = QStringLiteral("CG");
    else if (c.grouping != 0 && c.team) grouping = QStringLiteral("TM");
    QString id = QStringLiteral("KNTQ08H_8_") + (book ? QStringLiteral("CHK_") : QStringLiteral("DIFF_")) + grouping;
    if (grouping == QLatin1String("TM")) return id;
    if (c.yarnKind) id += QStringLiteral("_SJ");
    // The order of the suffixes is part of the id: book view, grouping 1, yarnKind, customer and
    // style give KNTQ08H_8_CHK_CG_SJ_D. A style without a customer adds nothing.
    if (book && c.customer) id += c.style ? QStringLiteral("_D") : QStringLiteral("_CUST");
    return id;
}

QString fnYarnStockDayHeading(const QString& date)
{
    const QString d = date.trimmed();
    return QStringLiteral("기준일 : ") + d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월 ") + d.mid(8, 2)
           + QStringLiteral("일");
}

QString fnYarnStockJobKind(int view)
{
    if (view == 2) return QStringLiteral("1");
    if (view == 1) return QStringLiteral("3");
    return QStringLiteral("2");
}

} // namespace reports
