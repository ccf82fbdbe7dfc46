#pragma once
// The period of the lists that read a server's worth of rows: both dates whole, and a
// period over 90 days asked for first.
#include <QString>

namespace data {

// Both texts are dates "YYYY/MM/DD"; otherwise "기간을 입력후 조회하여 주십시오" ("기간누락") and false.
bool fnPeriodWhole(const QString& from, const QString& to);
// Both texts are dates "YYYY/MM/DD"; otherwise the requirement logs' refusal of a date
// ("일자가 입력되지 않았거나, 잘못 입력되었습니다." / "확인하여 다시 입력하여 주십시오." under "조회일자 확인")
// and false, before any question is asked.
bool fnPeriodDatesValid(const QString& from, const QString& to);
// The days between the two dates (either order) over 90: the question "조회 확인", true on Yes; a
// shorter period (or dates that are not whole) true without a question.
bool fnLongPeriodAccepted(const QString& from, const QString& to);

} // namespace data
