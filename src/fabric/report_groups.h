#pragma once
// The seven report groups the daily customer log counts fabric in: 1 "DOUBLE", 2 "EYELET/JQD",
// 3 "BOA", 4 "SINGLE", 5 "FLEECE", 6 "TERRY", 7 "VELOUR". A fabric group names its own in
// MK_TEXTILE_GROUP.RPT_GROUP (kept outside the program, like SORT_SEQ); a fabric group without one,
// or a code no group holds, counts by its machine type: TG_CODE1 "D" (double knit) as DOUBLE,
// anything else as SINGLE. A lot line's fabric group is its own TG_CODE, else its worksheet's.
#include <QString>
#include <QStringList>

namespace fabric {

inline constexpr int kReportGroupCount = 7;

// The captions, group 1 first.
const QStringList& fnReportGroupCaptions();

// The report group (1..7) of a fabric group's RPT_GROUP and TG_CODE1 texts as read.
int fnReportGroup(const QString& rptGroup, const QString& machineType);

// The fabric group code of the lot line `lot` whose worksheet is joined as `worksheet`.
QString fnLineGroupCode(const QString& lot, const QString& worksheet);

} // namespace fabric
