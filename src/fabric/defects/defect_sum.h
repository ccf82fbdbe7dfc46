#pragma once
// The defect query (KNTQ0510) and its report (KNTQ0510_NEW, through the procedure of the same
// name): the inspections of a period summed by one of eleven keys, with the rolls, their weight,
// the defect kilograms by cause, the rate and the corrected pieces. One statement serves the
// screen and the report, so the printed rows are the screen's.
#include <QString>
#include <vector>

#include "db/server_settings.h"
#include "db/value.h"

namespace db {
class Registry;
}

namespace fabric {

struct DefectSumConditions {
    QString from, to; // check dates "YYYY/MM/DD", both included
    QString scope;    // "1" regular work, "2" samples, "" both
    QString customer, poNo, tgCode, ftCode, machCode, manager, iptCode, checker;
    int grouping = -1; // -1 (none) and 0: check date; 1 customer ... 10 roll
    bool badOnly = false;
    QString checkerShift, rollShift; // "D", "N" or "" for both
    // Summed from the inspections one by one even on an SQLite file, where the statement reads
    // the sums kept per line and day (kept_defect_sums.h): the rows those sums must give.
    bool fromInspections = false;
};

// The query's sixteen defect columns in grid order: each name and its sum over the inspection
// MK_CHECK A ("A.BF_HN + A.BF_BG": the older causes folded in).
struct DefectSumCause {
    const char* name;
    const char* sum;
};
const std::vector<DefectSumCause>& fnDefectSumCauses();

// What "불량건만" keeps of the inspection `inspection` (a table alias or a trigger's row): its
// defect total or any corrected piece.
QString fnFoundDefectsSql(const QString& inspection);

// Result columns: the grouping value (GRP_NAME), four constants, ROLL_CNT, WEIGHT, BAD_TOT,
// BAD_RATE, the sixteen defect columns, the ten counts and ROLL_NOTE: field i goes to grid
// column i + 1. Every value is bound. `server`: the statement is for a PostgreSQL server (its form
// differs from SQLite's only in what steers the plan).
QString fnDefectSumSql(const DefectSumConditions& c, bool server, std::vector<db::Value>* params);

// The server's settings for the statement's read, held while it runs (none on SQLite). The
// server sizes its workers by the table that drives the read, the period's orders, and at its
// defaults starts one for them; nine tenths of the time is then looking up each order's
// inspections and each inspection's roll by index, which the workers share. Workers at any
// table size and up to four a read: a year by check date in about two thirds of the time
// (docs/areas/fabric.md).
// With both scopes ("전체") the server reads every inspection of the period and its roll, which
// it hashed for the whole year's rolls by their normal-form key; without hash joins it probes the
// rolls' index per inspection (a month by check date 985 -> 287 ms, the year 1.9 -> 1.2 s), in
// six processes (the year 0.98 -> 0.73 s against four). The sums kept per line and day, a
// quarter of the rows, are met with their orders by hashing as with one scope, and grouped on the
// workers with sorts left on (a year by customer 1.0 -> 0.2 s).
class DefectSumReadSettings : public db::ServerSettings {
public:
    explicit DefectSumReadSettings(db::Connection& connection);
    DefectSumReadSettings(db::Connection& connection, const DefectSumConditions& c);
};

// The conditions of the report's 15 parameters (text, in their order).
DefectSumConditions fnDefectSumFromParameters(const std::vector<QString>& values);

// The report's period heading: "기준일 : 2008년 05월 01일 ~ 2008년 05월 31일", one date when both are equal.
QString fnDefectPeriodText(const QString& from, const QString& to);

// The procedure KNTQ0510_NEW (the report's source).
void registerDefectReport(db::Registry& registry);

} // namespace fabric
