/*
 * Holds the captions, sorts a fabric group into a report group and writes the SQL for a lot line's
 * code.
 */
#include "fabric/report_groups.h"

namespace fabric {

const QStringList& fnReportGroupCaptions()
{
    static const QStringList captions = {QStringLiteral("DOUBLE"), QStringLiteral("EYELET/JQD"), QStringLiteral("BOA"),
                                         QStringLiteral("SINGLE"), QStringLiteral("FLEECE"),     QStringLiteral("TERRY"),
                                         QStringLiteral("VELOUR")};
    return captions;
}

int fnReportGroup(const QString& rptGroup, const QString& machineType)
{
    bool ok = false;
    const int g = rptGroup.trimmed().toInt(&ok);
    // Empty text leaves ok false and 8 fails the range, so both go on to the machine type.
    if (ok && g >= 1 && g <= kReportGroupCount) return g;
    return machineType.trimmed() == QLatin1String("D") ? 1 : 4;
}

QString fnLineGroupCode(const QString& lot, const QString& worksheet)
{
    // NULLIF turns a blank code into NULL, which lets COALESCE pass on to the worksheet's.
    return QStringLiteral("COALESCE(NULLIF(RTRIM(%1.TG_CODE), ''), %2.TG_CODE)").arg(lot, worksheet);
}

} // namespace fabric
