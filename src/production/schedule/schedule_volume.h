#pragma once
// The work schedule family of knt-admin bench-volume (schedule_volume.cpp), written through the
// schedule writer (schedule_store.h) and the shop-floor save (orders/shop_floor.h) over the
// span's order lines:
//   changeovers   wherever a machine's day-shift order moves to another combination (about one a
//                 machine every ten days), signed off
//   sample runs   each Wednesday one run on each sample-room machine (department 50), the sample
//                 requests taken in turn
//   maintenance   every machine in use on the first working day of each month, code "00"
//   stoppages     each Saturday every seventeenth machine (a different share each week) a night
//                 stop for want of yarn, code "01"
//   machine state every 25th order line of a day, a state of codes 30/23 and a note
#include <QDate>
#include <QString>

namespace db {
class DbSession;
}

namespace production {

bool fnScheduleVolume(db::DbSession& db, const QDate& first, const QDate& last, QString* error);

} // namespace production
