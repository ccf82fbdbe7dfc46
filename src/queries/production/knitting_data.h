#pragma once
// What the knitting data status (KNTQ0107_4) makes of its conditions and rows, apart from any
// widget: the period's classification rule, the statement with its values bound, the 29 cells of
// a row and the rule by team code over the sales columns.
//
// The statement lists, once per customer, style, worksheet, combination, R.P.M and counter that
// the machine orders of the period ran, the worksheet's knitting data of that combination, grouped
// by everything shown, so that a worksheet whose rounds carry two unit prices gives a row per
// price with the earliest receipt date of that price. A style numbered "샘플" and a machine order
// whose style row is missing are never listed. Widths and weights are read as numbers and written
// at their full width ("72.5/74", "180(W)"): the server's text of a number of three places would
// overflow or show "*" for a decimal or a fourth digit.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "db/value.h"

namespace db {
class DbSession;
}

namespace queries {

// The conditions as the boxes hold them (texts untrimmed; the needle count as its box shows it).
struct KnittingDataConditions {
    QString from, to;
    QString group, structure, subStructure, yarnKind, combination;
    QString customer, po, buyer, division;
    QString needles;
};

// Which classification a period needs first: nullopt when none is missing or the period is one
// day or less; otherwise 0 the fabric group, 1 the structure, 2 the sub-structure. nullopt too
// when either date is no date (the caller refuses those first).
std::optional<int> fnKnittingDataMissing(const KnittingDataConditions& c);
// The title and the two lines of that message.
QString fnKnittingDataMissingTitle(int missing);
QString fnKnittingDataMissingText(int missing);

struct KnittingDataStatement {
    QString sql;
    std::vector<db::Value> params;
};
// The statement; each condition line is added for a value that is not empty after trimming (the
// needle count for a number other than 0), its value bound.
KnittingDataStatement fnKnittingDataStatement(const KnittingDataConditions& c);

// The fields of a statement's row and the grid's 29 cells they make, in grid order from column 1.
constexpr int kKnittingDataFields = 32;
constexpr int kKnittingDataCells = 29;
// The sales cells (grid columns 25 to 29) are left empty unless `sales`.
QStringList fnKnittingDataCells(const QStringList& fields, bool sales);

// Whether a team code sees the sales columns: below "203" compared as texts ("2", "202" do;
// "203", "21", "301" do not). A team that could not be read (nullopt) does not.
bool fnTeamSeesSales(const std::optional<QString>& team);
// The team code of the user in TCFUSER; nullopt when the user has no row or it cannot be read.
std::optional<QString> fnUserTeamCode(db::DbSession& db, const QString& user);

} // namespace queries
