#pragma once
// Yarn codes: the code range of each grade, the next free code of a grade, the name composed from
// a yarn's parts and the check that no other yarn carries the name. The yarn screen uses them;
// the ranges are what every other yarn screen relies on.
#include <QString>

namespace db {
class DbSession;
}

namespace masters {

// The range of codes of a grade, by its position (1 to 4) in the grade list: "00000"-39999,
// "40000"-59999, "60000"-79999, "80000"-99999. Position 0 or beyond 4 has none (first empty).
struct YarnCodeRange {
    QString first;
    int last = -1;
};
YarnCodeRange fnYarnCodeRange(int gradePosition);

// The code after `highest` (the highest code of the grade, "" when it has none) in the grade's
// range. `code` is empty when the range is used up; `last` then names its last code.
struct NextYarnCode {
    QString code;
    bool exhausted = false;
    int last = 0;
};
NextYarnCode fnNextYarnCode(int gradePosition, const QString& highest);

// Reads the highest code of the grade on `db` (inside the caller's transaction when there is
// one) and gives the next. False when the read failed (`error` holds why).
bool fnReadNextYarnCode(db::DbSession& db, int gradePosition, NextYarnCode& next, QString& error);

// The yarn's name: kind and count run together, then "(mix)", " (melange)", " colour" and
// " other", each part trimmed and only when not empty; all in upper case.
QString fnYarnName(const QString& kind, const QString& count, const QString& mix, const QString& melange,
                   const QString& colour, const QString& other);

// Whether a yarn already carries `name`, compared as the database compares texts (case and
// trailing blanks do not count). 1 taken, 0 free, -1 the read failed (`error` holds why).
int fnYarnNameTaken(db::DbSession& db, const QString& name, QString& error);

} // namespace masters
