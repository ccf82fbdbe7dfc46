#pragma once
// Rolls arrive from the floor's system as a tab-separated file (knt-admin import-rolls DB FILE), one
// record a line; empty lines and lines beginning with "#" are passed over:
//   R  ROLL_NUM JOB_DATE MACH_CODE DAY_GUBUN ORD_SERL LOT_NO WEIGHT [RPM THIS_COUNT MANAGER IPT_CODE CUT_CNT]
//      a new roll: its 13-character label number, its order line (date "YYYY/MM/DD", machine,
//      shift "D"/"N", serial), lot and weight in kg; REAL_KG is the weight, the statuses "N"
//   M  ABSORBED ABSORBING   a merge: the absorbed roll becomes "M", the absorbing roll's NOTE names it
//   B  ROLL_NUM BAD_KG      the defect weight of a roll
// A file is stored whole or not at all, in one transaction, with bound values: the new rolls first,
// then the merges and defects in the file's order. Any bad line refuses the file, naming the line.
#include <QString>
#include <QStringList>

#include <cstddef>

namespace db {
class DbSession;
}

namespace production {

// The new rolls go into MK_DAYMAKE this many to a statement: 14 bound values a roll keep a
// statement within the 999 bound values the smallest SQLite build takes.
constexpr std::size_t kImportRowsPerInsert = 64;

struct RollImport {
    int rolls = 0;
    int merges = 0;
    int defects = 0;
};

// Stores the lines in a transaction of its own on `db`; false with `error` ("line 12: ...") and
// nothing stored when a line is refused or a statement fails.
bool fnImportRolls(db::DbSession& db, const QStringList& lines, const QString& user, RollImport* done, QString* error);
// The same from a file (UTF-8).
bool fnImportRollFile(db::DbSession& db, const QString& path, const QString& user, RollImport* done, QString* error);

} // namespace production
