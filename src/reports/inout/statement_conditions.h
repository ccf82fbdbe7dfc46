#pragma once
// The sixteen conditions of the panel's statements (the yarn and fabric ledgers of a period and the
// day's moves): every statement procedure takes its own leading values (a period, or a day and a
// kind) and then these, in this order, an empty one leaving its column open:
//   scope ("1" the mill's knitting, "2" the knitters'), work kind ("1" main work, "2" samples),
//   customer, style (its PO), progress ("1" a round still open on the day, "2" none open), sales
//   team, buyer, buyer division, headquarters, division, team, yarn grade, yarn kind, mix ratio,
//   count, colour.
// The organisation codes are the customer's units on the style (three digits); "999", the code of
// a list's "all" entry, counts as all. The statements send no headquarters code, so a division
// matches among all of the customer's headquarters (and a team among all of their divisions).
//
// One routine turns them into bound conditions over a row's keys, so that the three procedures
// select alike: the customer and PO through the style chain (orders/style_chain.h: aliases Z, W, X,
// joined by fnStatementJoins), the units on the style (Z.DEPT_CODE, Z.PART_CODE, Z.TEAM_CODE), the
// yarn's attributes on the yarn master (alias SY) when the row names its yarn, else on the yarns of
// the row's style (a fabric row belongs to a yarn kind through its style's yarns).
#include <optional>
#include <string>
#include <vector>

#include <QDate>
#include <QString>

#include "data/sql_filter.h"

namespace db {
class ProcedureContext;
}

namespace reports {

struct StatementConditions {
    std::string scope, workKind, customer, poNo, progress, salesTeam, buyer, buyerDivision;
    std::string dept, part, team;
    std::string yarnGrade, yarnKind, mixRatio, count, colour;
};

inline constexpr int kStatementConditionCount = 16;

// The period of a statement's two leading values: "YYYY/MM" a whole month, "YYYY/MM/DD" the day;
// one value alone, in either place, is the period's end, from the first of its month; two, from
// the first's first day to the second's last. Invalid dates when either names no real day or
// month, or the end comes before the start.
struct StatementPeriod {
    QDate from, to;
    bool valid() const { return from.isValid() && to.isValid(); }
    QString fromText() const { return from.toString(QStringLiteral("yyyy/MM/dd")); }
    QString toText() const { return to.toString(QStringLiteral("yyyy/MM/dd")); }
};
StatementPeriod fnStatementPeriod(const QString& from, const QString& to);

// The conditions from the values after the first `leading` ones, each trimmed; a missing value is
// empty.
StatementConditions fnStatementConditions(const std::vector<std::string>& values, int leading);
StatementConditions fnStatementConditions(const db::ProcedureContext& ctx, int leading);

// The columns of the row the conditions read, as the query names them ("D.COM_CODE"; the aliases
// Z, H, W, X, SY, SA, YS and YC are the conditions' own). The
// combination (wsSerl, nameNo) narrows the progress to the row's own; without it the progress is
// the style's (any of its combinations). Without a knitter the scope goes by the style's
// allocations (a knitter's or the mill's); without a yarn the yarn conditions by its style's yarns.
struct StatementRowKeys {
    QString comCode, poNo;
    QString wsSerl, nameNo;
    QString yarnCode;
    QString knitter;
};

// The joins the conditions need beside the row, each starting with " LEFT JOIN": the style chain
// and, with a yarn column, the yarn master SY. They neither add nor drop rows.
QString fnStatementJoins(const StatementRowKeys& keys);

// The conditions, each " AND ..." with its values bound; `day` ("YYYY/MM/DD") is the day the
// progress is judged on.
data::SqlFilter fnStatementFilter(const StatementConditions& c, const StatementRowKeys& keys, const std::string& day);

// The statements' group of a style by its customer's headquarters and division: a style on
// neither stands in a group of its own under its customer's name, its code the customer's with
// "||" (no unit's code reads so); nullopt for a style with a unit, grouped by it.
struct StatementGroup {
    QString code, name;
};
std::optional<StatementGroup> fnUnitlessGroup(const QString& customer, const QString& customerName, const QString& dept, const QString& part);

} // namespace reports
