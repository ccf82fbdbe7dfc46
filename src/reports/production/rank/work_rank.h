#pragma once
// The production ranking of the workers, built on the server for the office's morning list
// (KNTQ0304_NEW_RANK): a server procedure in C++ (both backends, every value bound)
//
//   EXEC KNTQ0304_NEW_WORK_RANK day, period kind, user
//
// From the production figures per worker (production/rolls/production_facts.h, the rolls'
// MANAGER; rolls without a worker are not ranked) over the day ("0"), the month up to the day
// ("1") or the year up to the day ("2"), once per shift "D" and "N" and once for both (''):
//  - knitted kg, defect kg (the rolls' BAD_KG), the target kg of every order line the worker
//    knitted on (each line once per worker);
//  - the shortfall per line, its target less the worker's kilograms on it, never below 0, summed;
//  - amounts in whole dong by the amounts rule (settlement::fnOrderAmount), each formed once per
//    worker and line at the prices of the line's first round; a line without a price counts 0 dong
//    and marks the worker's row "단가없음";
//  - defect rates in per cent to two decimals, the defect kg over the knitted kg and the defect
//    amount over the knitted amount (0 when nothing was knitted);
//  - the worker's section: where the worker knitted the most kilograms;
//  - ranks within the period and shift, the highest value first, equal values sharing a rank
//    (1, 1, 3): knitted and shortfall in kg and in dong, defects by either rate.
// The rows of the day and kind in MK_WORK_RANK are replaced as one unit, stamped with the user;
// a failure leaves them as they were. A day that is no real date "YYYY/MM/DD", or a kind other
// than "0", "1", "2", fails the call with a message.
#include <QString>
#include <optional>
#include <vector>

#include "data/money.h"
#include "db/result_set.h"

namespace db {
class Registry;
class Connection;
} // namespace db

namespace reports {

// The first day of the period of `kind` ending at `day`; nullopt for a day that is no real date
// or an unknown kind.
std::optional<QString> fnWorkRankFrom(const QString& day, const QString& kind);

// `part` over `whole` in per cent, two decimals; "0.00" when `whole` is not above 0.
QString fnDefectRate(const data::Decimal& part, const data::Decimal& whole);

// Competition ranks of `values`, the highest first, equal values sharing the better rank.
std::vector<int> fnSharedRanks(const std::vector<data::Decimal>& values);

// Builds the ranking of `day` and `kind` on `c`; throws db::ProcedureError for a bad day or kind.
// The number of rows written.
int fnBuildWorkRank(db::Connection& c, const QString& day, const QString& kind, const QString& user);

// The stored ranking as the ranking reports read it (KNTQ0304_NEW_RANK, _RANK_1):
//
//   EXEC KNTQ0930_RANK day, period kind, shift, measure, ranking, report kind, user
//
// the rows of the day, kind and shift ("D", "N", "" both), ordered by the rank of the measure (1
// knitted kg, 2 shortfall kg, 3 knitted dong, 4 shortfall dong, 5 defect rate of kg, any other
// the defect rate of dong), then the worker. Columns RANK_NO, EMP_CODE, EMP_NAME, FT_CODE,
// FT_NAME, VALUE (the measure's figure), QTY and AMT (the kg and dong of the ranking: "2" defects,
// "3" shortfall, else the knitted), RATE_QTY, RATE_AMT, NO_PRICE. The report kind and the user
// only print.
db::ResultSet fnWorkRankRows(db::Connection& c, const std::vector<std::string>& inputs);

void sbRegisterWorkRank(db::Registry& registry);

} // namespace reports
