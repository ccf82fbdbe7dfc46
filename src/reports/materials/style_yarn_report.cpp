/*
 * Turns the choice read from the panel into either a refusal or a complete report request, without
 * touching a box or the database. The checks run in a fixed order and the first that fails ends
 * the work, so the user sees one message at a time. The report id and the day heading are built by
 * small functions that the outcome function calls.
 */
#include "reports/materials/style_yarn_report.h"

namespace reports {

QString fnStyleYarnReportId(bool issues, bool representative)
{
    return QStringLiteral("KNTQ0215") + (representative ? QStringLiteral("_UNION") : QString()) + (issues ? QStringLiteral("_TUIP") : QString());
}

QString fnStyleYarnDayHeading(const QString& date)
{
    // The parts are cut by position, so the date has to be written like 2008-03-15: the characters
    // at 0, 5 and 8 start 2008, 03 and 15. Any separator will do, but 20080315 would give 31 as
    // the month.
    const QString d = date.trimmed();
    return QStringLiteral("기준일 : ") + d.mid(0, 4) + QStringLiteral("년 ") + d.mid(5, 2) + QStringLiteral("월 ") + d.mid(8, 2)
           + QStringLiteral("일 ");
}

ButtonOutcome fnStyleYarnOutcome(const StyleYarnChoice& c)
{
    ButtonOutcome out;
    const QString date = c.date.trimmed();
    // without a date the period would end nowhere and the heading read "년 월 일"
    if (date.isEmpty()) {
        out.refusal = ButtonRefusal{QStringLiteral("조회일자를 입력하십시오."), QStringLiteral("조회일자 누락"), QStringLiteral("DATNOWDate")};
        return out;
    }
    if (c.custCode.trimmed().isEmpty()) {
        out.refusal = ButtonRefusal{QStringLiteral("거래처를 선택하여주십시오."), QStringLiteral("거래처 누락"), QStringLiteral("TxtCust_NAME")};
        return out;
    }
    if (c.poNo.trimmed().isEmpty()) {
        out.refusal = ButtonRefusal{QStringLiteral("스타일을 선택하여 주십시오."), QStringLiteral("스타일누락"), QStringLiteral("TXTSTYLE_NO")};
        return out;
    }
    ReportRequest r{fnStyleYarnReportId(c.issues, c.representative)};
    r.formula(QStringLiteral("TODAY"), fnStyleYarnDayHeading(date))
        .formula(QStringLiteral("USER"), QStringLiteral(" ") + c.userName)
        .formula(QStringLiteral("USER_NAME"), QStringLiteral("보고자 : ") + c.statusUser)
        .formula(QStringLiteral("STYLE"), c.styleNo.trimmed());
    // The values go by position, so the three empty ones at the end keep places 5 to 7 filled.
    r.parameter(fnStylePeriodStart(c.period, date))
        .parameter(date)
        .parameter(c.custCode.trimmed())
        .parameter(c.poNo.trimmed())
        .parameter(QString())
        .parameter(QString())
        .parameter(QString());
    out.request = r;
    out.zoom = 150;
    return out;
}

} // namespace reports
