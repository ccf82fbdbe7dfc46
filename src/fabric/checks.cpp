// The fabric area's ledger checks (knt-admin check DB fabric). They only read.
#include "app/area_checks.h"
#include "data/sql_text.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "fabric/area.h"
#include "fabric/defects/kept_defect_sums.h"
#include "fabric/processing/fabric_slip.h"

#include <QDate>
#include <map>

namespace fabric {

namespace {

// The checks that look up each roll of the year on its own share the rolls out in runs of their
// production days, each run a part that may go on a connection of its own: one look-up per roll
// of a million is seconds of one connection, longer than all the other checks together need of
// theirs.
constexpr int kRollDayParts = 4;

// The condition on the roll R's production day of run `part` of `parts`: the days from the first
// roll's to the last's cut into even spans, the first run taking every day before its end and
// the last every day from its start, so that each roll falls in exactly one run whatever its
// day holds. All of them in the first when the days are no dates or only one.
bool rollDaySpan(db::DbSession& db, int part, int parts, QString* condition, QString* error)
{
    QString first, last;
    if (!app::fnCheckRows(
            db, QStringLiteral("SELECT MIN(JOB_DATE), MAX(JOB_DATE) FROM MK_DAYMAKE"), {},
            [&](db::DbSession& r) {
                first = r.GData(0).trimmed();
                last = r.GData(1).trimmed();
            },
            error))
        return false;
    const QString format = QStringLiteral("yyyy/MM/dd");
    const QDate from = QDate::fromString(first, format), to = QDate::fromString(last, format);
    if (parts <= 1 || !from.isValid() || !to.isValid() || from >= to) {
        *condition = QLatin1String(part == 0 ? "1 = 1" : "1 = 0");
        return true;
    }
    const auto bound = [&](int k) { return fnSqlStr(from.addDays(from.daysTo(to) * k / parts).toString(format)); };
    QStringList terms;
    if (part > 0) terms << QStringLiteral("R.JOB_DATE >= ") + bound(part);
    if (part < parts - 1) terms << QStringLiteral("R.JOB_DATE < ") + bound(part + 1);
    *condition = terms.join(QStringLiteral(" AND "));
    return true;
}

const QString kKey = QStringLiteral("%1.CHUL_YYMM + ' ' + RTRIM(%1.BOOK_NO) + ' ' + RTRIM(%1.PAPER_NO)");
QString key(const char* alias) { return kKey.arg(QLatin1String(alias)); }
QString sameInvoice(const char* a, const char* b)
{
    return QStringLiteral("%1.CHUL_YYMM = %2.CHUL_YYMM AND %1.BOOK_NO = %2.BOOK_NO AND %1.PAPER_NO = %2.PAPER_NO")
        .arg(QLatin1String(a), QLatin1String(b));
}

// Per label roll named by an invoice: its rows and its returns (the other rows are shipments).
const QString kRollRowsQuery = QStringLiteral(
    "(SELECT ROLL_NUM, COUNT(*) AS ROWS_, SUM(CASE WHEN RTRIM(BOOK_NO) = 'R1' THEN 1 ELSE 0 END) AS RETURNS "
    "FROM MK_CHULHA_SUB WHERE LEN(RTRIM(ROLL_NUM)) = 13 GROUP BY ROLL_NUM)");

// The condition that the roll of `outer` (an alias), one of `rolls` (a query of ROLL_NUM from the
// outer's own table), is not in `known` (a table with ROLL_NUM), for SQLite: both lists are read
// in roll order and merged side by side (the EXCEPT of an ordered compound), where a look-up per
// row would walk the other index from its root each time.
QString rollNotIn(const char* outer, const QString& rolls, const char* known)
{
    return QStringLiteral("%1.ROLL_NUM IN (%2 EXCEPT SELECT ROLL_NUM FROM %3 ORDER BY 1)")
        .arg(QLatin1String(outer), rolls, QLatin1String(known));
}

// The label rows of roll R (a column of the outer query) on invoices of the books `books`
// (a condition on S.BOOK_NO), or their balance, shipments less returns (NULL for none).
QString rollRows(const QString& what, const char* books = "1 = 1")
{
    return QStringLiteral("(SELECT %1 FROM MK_CHULHA_SUB S WHERE S.ROLL_NUM = R.ROLL_NUM AND LEN(RTRIM(S.ROLL_NUM)) = 13 AND %2)")
        .arg(what, QLatin1String(books));
}

const QString kFlagDiffers = QStringLiteral("roll's shipped flag differs from its invoice rows");
const QString kTwiceOrBack = QStringLiteral("roll on two open shipments, or returned more often than shipped");

// SQLite: the rolls of the run of days `span` (a condition on the roll R), each looking up its own
// rows once (IX_MK_CHULHA_SUB_ROLL holds the book too). Its balance, shipments less returns, tells
// both what its flag must be (shipped while above 0) and whether it is on two open shipments or
// returned more often than shipped (above 1 or below 0): the look-up yields the balance ten times
// over plus the flag's digit (1 shipped, 0 not, 5 neither), which is right at 0 and 11 only. The
// rows grouped per roll in a pass of their own read every roll's rows a second time. Joining every
// roll to the rows summed per roll is slower still: SQLite indexes the sums afresh for that join.
bool shippedFlagsOfDays(db::DbSession& db, const QString& span, std::vector<app::CheckFinding>* findings, QString* error)
{
    const QString flag = QStringLiteral("ISNULL(R.CHULHA_STATUS, 'N')");
    const QString balance = rollRows(QStringLiteral("SUM(CASE WHEN RTRIM(S.BOOK_NO) = 'R1' THEN -1 ELSE 1 END)"));
    const QString sql =
        QStringLiteral("SELECT R.ROLL_NUM, ISNULL(R.CHULHA_STATUS, ''), %1, %2, CASE WHEN %3 <> CASE WHEN %4 > 0 THEN 'Y' ELSE 'N' END "
                       "THEN 1 ELSE 0 END FROM MK_DAYMAKE R WHERE (%5) AND ISNULL(%4, 0) * 10 + CASE WHEN %3 = 'Y' THEN 1 "
                       "WHEN %3 = 'N' THEN 0 ELSE 5 END NOT IN (0, 11)")
            .arg(rollRows(QStringLiteral("COUNT(*)"), "RTRIM(S.BOOK_NO) <> 'R1'"), rollRows(QStringLiteral("COUNT(*)"), "RTRIM(S.BOOK_NO) = 'R1'"),
                 flag, balance, span);
    std::vector<app::CheckFinding> twice;
    const bool ran = app::fnCheckRows(
        db, sql, {},
        [&](db::DbSession& r) {
            const QString counts = QStringLiteral("SHIPMENTS=") + r.GData(2) + QStringLiteral(" RETURNS=") + r.GData(3);
            if (r.GData(4).toInt() == 1)
                findings->push_back({kFlagDiffers, r.GData(0), QStringLiteral("CHULHA_STATUS=") + r.GData(1) + QLatin1Char(' ') + counts});
            const qlonglong open = r.GData(2).toLongLong() - r.GData(3).toLongLong();
            if (open > 1 || open < 0) twice.push_back({kTwiceOrBack, r.GData(0), counts});
        },
        error);
    findings->insert(findings->end(), twice.begin(), twice.end());
    return ran;
}

// SQLite: the invoice rows of a label roll that no roll matches, each a finding, and those of
// their rolls on two open shipments or returned more often than shipped (the rolls' own look-ups
// find the others). The rolls of the rows and of MK_DAYMAKE are read in roll order and merged side
// by side (the EXCEPT of an ordered compound), where a look-up per row would walk the other index
// from its root each time.
bool shippedFlagsStrays(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    const QString label = QStringLiteral("LEN(RTRIM(ROLL_NUM)) = 13");
    struct Rows {
        QString roll;
        qlonglong shipments = 0, returns = 0;
    };
    std::vector<Rows> rolls;
    std::map<QString, std::size_t> byKey; // the roll as the key compares it: blanks after it and case aside
    const bool ran = app::fnCheckRows(
        db,
        QStringLiteral("SELECT S.ROLL_NUM, ") + key("S") + QStringLiteral(", CASE WHEN RTRIM(S.BOOK_NO) = 'R1' THEN 1 ELSE 0 END "
                                                              "FROM MK_CHULHA_SUB S WHERE LEN(RTRIM(S.ROLL_NUM)) = 13")
            + QStringLiteral(" AND S.ROLL_NUM IN (SELECT ROLL_NUM FROM MK_CHULHA_SUB WHERE %1 EXCEPT SELECT ROLL_NUM FROM MK_DAYMAKE ORDER BY 1)")
                  .arg(label),
        {},
        [&](db::DbSession& r) {
            findings->push_back({QStringLiteral("invoice row names no roll"), r.GData(0), QStringLiteral("INVOICE=") + r.GData(1)});
            const QString roll = r.GData(0).trimmed().toUpper();
            auto at = byKey.find(roll);
            if (at == byKey.end()) {
                at = byKey.emplace(roll, rolls.size()).first;
                rolls.push_back({r.GData(0)});
            }
            (r.GData(2).toInt() == 1 ? rolls[at->second].returns : rolls[at->second].shipments) += 1;
        },
        error);
    for (const auto& [roll, at] : byKey) {
        const Rows& r = rolls[at];
        if (r.shipments - r.returns > 1 || r.shipments < r.returns)
            findings->push_back({kTwiceOrBack, r.roll, QStringLiteral("SHIPMENTS=%1 RETURNS=%2").arg(r.shipments).arg(r.returns)});
    }
    return ran;
}

// Runs `select` (its condition naming the rolls as "IN (%1)") for `rolls`, a hundred at a time,
// each roll a bound value, and calls `row` on each row.
bool rowsOfRolls(db::DbSession& db, const QStringList& rolls, const QString& select, const std::function<void(db::DbSession&)>& row,
                 QString* error)
{
    for (qsizetype at = 0; at < rolls.size(); at += 100) {
        const QStringList part = rolls.mid(at, 100);
        std::vector<db::Value> values;
        for (const QString& roll : part) values.emplace_back(roll.toStdString());
        if (!app::fnCheckRows(db, select.arg(QStringLiteral("?, ").repeated(part.size()).chopped(2)), values, row, error)) return false;
    }
    return true;
}

// On a server the three kinds come from one pass over the rolls and their invoice rows, both read
// in roll order from their indexes and merged (app::fnWithoutHashing): the rows summed per roll as
// they come, each roll then matched once. Hashed, each key is first turned into its collation
// key, which costs more than the rest of the query; looked up per roll, each roll walks the
// rows' index from its root. The rows of a roll that no roll matches are then read by their key.
bool shippedFlagsMerged(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    const QString flagDiffers = QStringLiteral(
        "ISNULL(R.CHULHA_STATUS, 'N') <> CASE WHEN ISNULL(S.ROWS_, 0) - 2 * ISNULL(S.RETURNS, 0) > 0 THEN 'Y' ELSE 'N' END");
    const QString twiceOrBack = QStringLiteral("S.ROWS_ - 2 * S.RETURNS > 1 OR S.ROWS_ < 2 * S.RETURNS");
    const QString sql =
        QStringLiteral("SELECT R.ROLL_NUM, S.ROLL_NUM, ISNULL(R.CHULHA_STATUS, ''), ISNULL(S.ROWS_, 0) - ISNULL(S.RETURNS, 0), "
                       "ISNULL(S.RETURNS, 0), CASE WHEN R.ROLL_NUM IS NULL THEN 0 WHEN %1 THEN 1 ELSE 0 END, "
                       "CASE WHEN %2 THEN 1 ELSE 0 END FROM MK_DAYMAKE R FULL OUTER JOIN ")
            .arg(flagDiffers, twiceOrBack)
        + kRollRowsQuery + QStringLiteral(" S ON S.ROLL_NUM = R.ROLL_NUM WHERE R.ROLL_NUM IS NULL OR %1 OR %2").arg(twiceOrBack, flagDiffers);
    std::vector<app::CheckFinding> flags, twice;
    QStringList strays;
    const bool ran = app::fnWithoutHashing(db, [&] {
        return app::fnCheckRows(
            db, sql, {},
            [&](db::DbSession& r) {
                const QString counts = QStringLiteral("SHIPMENTS=") + r.GData(3) + QStringLiteral(" RETURNS=") + r.GData(4);
                if (r.GData(0).isEmpty()) strays << r.GData(1);
                if (r.GData(5).toInt() == 1)
                    flags.push_back({QStringLiteral("roll's shipped flag differs from its invoice rows"), r.GData(0),
                                     QStringLiteral("CHULHA_STATUS=") + r.GData(2) + QLatin1Char(' ') + counts});
                if (r.GData(6).toInt() == 1)
                    twice.push_back({QStringLiteral("roll on two open shipments, or returned more often than shipped"), r.GData(1), counts});
            },
            error);
    });
    if (!ran) return false;
    findings->insert(findings->end(), flags.begin(), flags.end());
    findings->insert(findings->end(), twice.begin(), twice.end());
    return rowsOfRolls(
        db, strays,
        QStringLiteral("SELECT S.ROLL_NUM, ") + key("S") + QStringLiteral(" FROM MK_CHULHA_SUB S WHERE S.ROLL_NUM IN (%1) AND LEN(RTRIM(S.ROLL_NUM)) = 13"),
        [&](db::DbSession& r) {
            findings->push_back({QStringLiteral("invoice row names no roll"), r.GData(0), QStringLiteral("INVOICE=") + r.GData(1)});
        },
        error);
}

// SQLite's three queries.
std::vector<app::FindingQuery> inspectedFlags()
{
    // A flag (not "M", merged) is "Y" exactly when the roll has an inspection. Looked for in two
    // parts: the rolls not flagged (few) look up their inspections; the rolls never inspected
    // (the merge of the two roll lists) must not be flagged.
    const QString kind = QStringLiteral("roll's inspected flag differs from its inspections");
    const QString columns = QStringLiteral("SELECT R.ROLL_NUM, ISNULL(R.CHK_STATUS, '') AS CHK_STATUS, ");
    return {
        {kind, columns + QStringLiteral("(SELECT COUNT(*) FROM MK_CHECK C WHERE C.ROLL_NUM = R.ROLL_NUM) AS INSPECTIONS "
                                        "FROM MK_DAYMAKE R WHERE ISNULL(R.CHK_STATUS, 'N') NOT IN ('Y', 'M') "
                                        "AND EXISTS (SELECT 1 FROM MK_CHECK C WHERE C.ROLL_NUM = R.ROLL_NUM)")},
        {kind, columns + QStringLiteral("0 AS INSPECTIONS FROM MK_DAYMAKE R WHERE ISNULL(R.CHK_STATUS, 'N') NOT IN ('N', 'M') "
                                        "AND ")
                   + rollNotIn("R", QStringLiteral("SELECT ROLL_NUM FROM MK_DAYMAKE"), "MK_CHECK")},
        {QStringLiteral("inspection names no roll"),
         QStringLiteral("SELECT C.ROLL_NUM, C.CHECK_DATE AS CHECK_DATE FROM MK_CHECK C WHERE ")
             + rollNotIn("C", QStringLiteral("SELECT ROLL_NUM FROM MK_CHECK"), "MK_DAYMAKE")},
    };
}

// On a server the three kinds come from one pass over the rolls and their inspections, both read
// in roll order from their indexes and merged (app::fnInIndexOrder), as the shipped flags are: the
// three queries read the same two lists twice over, through a probe per unflagged roll and two
// anti-joins. The inspections are not grouped per roll first: that compared every inspection's
// key with the one before it under the case-blind collation, a third of the read, where only the
// wrong rolls' rows need counting. Each row read is an inspection of a wrongly flagged roll (or
// the roll alone, flagged without one), counted here per roll, or an inspection of a roll that no
// roll matches, a finding of its own.
bool inspectedFlagsMerged(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    const QString flag = QStringLiteral("ISNULL(R.CHK_STATUS, 'N')");
    const QString sql =
        QStringLiteral("SELECT R.ROLL_NUM, C.ROLL_NUM, ISNULL(R.CHK_STATUS, ''), C.CHECK_DATE FROM MK_DAYMAKE R FULL OUTER JOIN "
                       "MK_CHECK C ON C.ROLL_NUM = R.ROLL_NUM WHERE R.ROLL_NUM IS NULL OR (%1 NOT IN ('Y', 'M') AND C.ROLL_NUM IS NOT NULL) "
                       "OR (%1 NOT IN ('N', 'M') AND C.ROLL_NUM IS NULL)")
            .arg(flag);
    struct Wrong {
        QString roll, status;
        int inspections = 0;
    };
    std::vector<Wrong> wrong;
    std::map<QString, std::size_t> byRoll; // the roll's own number, as its every row carries it
    std::vector<app::CheckFinding> strays;
    const bool ran = app::fnInIndexOrder(db, [&] {
        return app::fnCheckRows(
            db, sql, {},
            [&](db::DbSession& r) {
                if (r.GData(0).isEmpty()) {
                    strays.push_back({QStringLiteral("inspection names no roll"), r.GData(1), QStringLiteral("CHECK_DATE=") + r.GData(3)});
                    return;
                }
                auto at = byRoll.find(r.GData(0));
                if (at == byRoll.end()) {
                    at = byRoll.emplace(r.GData(0), wrong.size()).first;
                    wrong.push_back({r.GData(0), r.GData(2)});
                }
                if (!r.GData(1).isEmpty()) ++wrong[at->second].inspections;
            },
            error);
    });
    if (!ran) return false;
    const QString kind = QStringLiteral("roll's inspected flag differs from its inspections");
    // The unflagged rolls' findings before those flagged without an inspection, as they are kept.
    for (const bool inspected : {true, false})
        for (const Wrong& w : wrong)
            if ((w.inspections > 0) == inspected)
                findings->push_back({kind, w.roll, QStringLiteral("CHK_STATUS=%1 INSPECTIONS=%2").arg(w.status).arg(w.inspections)});
    findings->insert(findings->end(), strays.begin(), strays.end());
    return true;
}

// `span`: a condition on the roll R that SQLite's look-ups keep to.
std::vector<app::FindingQuery> lastInspections(bool server, const QString& span = QStringLiteral("1 = 1"))
{
    // The date and room a roll keeps are those of its last inspection: a roll keeping a date has
    // an inspection of that date and room and none later; a roll keeping none has no inspection.
    // The inspections' own date and room are read for a finding only.
    const QString kind = QStringLiteral("roll's last inspection differs from its inspections");
    const QString room = QStringLiteral("ISNULL(R.LAST_CHK_IPT, '')");
    const QString columns = QStringLiteral("SELECT R.ROLL_NUM, ISNULL(R.LAST_CHK_DATE, '') AS LAST_CHK_DATE, %1 AS LAST_CHK_IPT, "
                                           "ISNULL(%2, '') AS CHECK_DATE, ISNULL(%3, '') AS IPT_CODE FROM ")
                                .arg(room, fnLastInspectionDateSql(QStringLiteral("R.ROLL_NUM")),
                                     fnLastInspectionRoomSql(QStringLiteral("R.ROLL_NUM")));
    // On a server the rolls and their inspections from the date each keeps on (all of them for a
    // roll keeping none) are read side by side in roll order (both keys' indexes, merged:
    // app::fnInIndexOrder: IX_MK_CHECK_ROOM holds the roll, date and room; handed the grouped
    // table's order of its groups, NULL first, which no index holds, the planner sorted the year's
    // rolls and inspections under the collation for the merge), and a roll is wrong where an
    // inspection is later than its date, or of it in another room, or any for a roll keeping none,
    // or none for a roll keeping a date.
    // Only the wrong rolls' rows are then grouped, a roll per finding: grouping every roll's
    // inspections to test their sums compared each key again under the case-blind collation
    // (5.5 s of the year, 2.7 s without). Up to three probes per roll, each from the index's root,
    // cost it 16 s.
    if (server)
        return {{kind, columns + QStringLiteral(
                                     "(SELECT R.ROLL_NUM, R.LAST_CHK_DATE, R.LAST_CHK_IPT FROM MK_DAYMAKE R "
                                     "LEFT JOIN MK_CHECK C ON C.ROLL_NUM = R.ROLL_NUM AND C.CHECK_DATE >= ISNULL(R.LAST_CHK_DATE, '') "
                                     "WHERE (C.ROLL_NUM IS NULL AND R.LAST_CHK_DATE IS NOT NULL) OR (C.ROLL_NUM IS NOT NULL "
                                     "AND (R.LAST_CHK_DATE IS NULL OR C.CHECK_DATE > R.LAST_CHK_DATE OR ISNULL(C.IPT_CODE, '') <> %1)) "
                                     "GROUP BY R.ROLL_NUM, R.LAST_CHK_DATE, R.LAST_CHK_IPT) R")
                                     .arg(room)}};
    // Each roll probes the inspections' key with the room (IX_MK_CHECK_ROOM) once, for its
    // inspections from the date it keeps on (all of them when it keeps none), reading no row of
    // them: the highest of 2 for one later than that date (or any, for a roll keeping none), 1 for
    // one of that date and room, 0 for one of that date in another room. The roll is right with 1,
    // or with none found when it keeps no date. Three probes per roll, one for each test, took
    // twice as long.
    return {{kind, columns + QStringLiteral("MK_DAYMAKE R WHERE (%2) AND ISNULL((SELECT MAX(CASE WHEN R.LAST_CHK_DATE IS NULL "
                                            "OR C.CHECK_DATE > R.LAST_CHK_DATE THEN 2 WHEN ISNULL(C.IPT_CODE, '') = %1 THEN 1 ELSE 0 END) "
                                            "FROM MK_CHECK C WHERE C.ROLL_NUM = R.ROLL_NUM AND C.CHECK_DATE >= ISNULL(R.LAST_CHK_DATE, '')), "
                                            "CASE WHEN R.LAST_CHK_DATE IS NULL THEN 1 ELSE 0 END) <> 1")
                                 .arg(room, span)}};
}

// A lot line keeps whether it carried any of the mill's rolls (the room stock reads the flag in
// place of probing each line's rolls): the flag agrees with the line's roll rows.
std::vector<app::FindingQuery> millRollLines()
{
    return {{QStringLiteral("lot line's mill-roll flag differs from its roll rows"),
             QStringLiteral("SELECT ") + key("L") + QStringLiteral(" + ' ' + CAST(L.LINE_NUM AS VARCHAR(10)), L.MILL_ROLLS FROM MK_CHULHA_LOT L "
                                                    "WHERE L.MILL_ROLLS <> CASE WHEN %1 THEN 1 ELSE 0 END")
                 .arg(fnLineMillRollsSql(QStringLiteral("L")))}};
}

std::vector<app::FindingQuery> badTotals()
{
    QStringList terms;
    for (const char* c : fnDefectColumns()) terms << QLatin1String(c);
    for (const char* c : fnOlderDefectColumns()) terms << QLatin1String(c);
    const QString sum = terms.join(QStringLiteral(" + "));
    return {
        // The test subtracts each defect: "-" is arithmetic in every dialect, where "+" is
        // translated to a call that also joins texts, once per term and row.
        {QStringLiteral("inspection's defect total differs from its defects"),
         QStringLiteral("SELECT ROLL_NUM + ' ' + CHECK_DATE, BAD_TOT, %1 AS DEFECTS FROM MK_CHECK "
                        "WHERE ABS(BAD_TOT - %2) > 0.005")
             .arg(sum, terms.join(QStringLiteral(" - ")))},
    };
}

// The invoice lines against their roll rows. The rows are counted, weighed and their lowest
// weight taken per line in one read of MK_CHULHA_SUB, each line then looked for once; the lines
// without any row are found through the rows' key. Each row of the read is a finding of one or
// more kinds (the flags), reported kind by kind.
bool linesAndRolls(db::DbSession& db, std::vector<app::CheckFinding>* findings, QString* error)
{
    const QString differs = QStringLiteral("L.TOT_ROLLS <> CASE WHEN RTRIM(L.BOOK_NO) = 'R1' THEN -%1 ELSE %1 END "
                                           "OR ABS(L.TOT_KG - %2) > 0.005");
    // Only a return (book "R1") carries kilograms below 0; a shipment's would lower what it
    // counts against its allocation and in the settlement.
    const QString belowZero = QStringLiteral("RTRIM(L.BOOK_NO) <> 'R1' AND (L.TOT_KG < 0 OR %1 < 0)");
    const QString flags = QStringLiteral("CASE WHEN L.LINE_NUM IS NULL THEN 1 ELSE 0 END AS NO_LINE, "
                                         "CASE WHEN %1 THEN 1 ELSE 0 END AS DIFFERS, CASE WHEN %2 THEN 1 ELSE 0 END AS BELOW_ZERO");
    const QString sql =
        QStringLiteral("SELECT ") + key("S") + QStringLiteral(" + ' ' + CAST(S.LINE_NUM AS VARCHAR(10)), ") + key("L")
        + QStringLiteral(" + ' ' + CAST(L.LINE_NUM AS VARCHAR(10)), L.TOT_ROLLS, L.TOT_KG, S.CNT, ISNULL(S.KG, 0), S.LOWEST, ")
        + flags.arg(differs.arg(QStringLiteral("S.CNT"), QStringLiteral("ISNULL(S.KG, 0)")), belowZero.arg(QStringLiteral("S.LOWEST")))
        + QStringLiteral(" FROM (SELECT CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM, COUNT(*) AS CNT, SUM(CHULHA_KG) AS KG, "
                         "MIN(CHULHA_KG) AS LOWEST FROM MK_CHULHA_SUB GROUP BY CHUL_YYMM, BOOK_NO, PAPER_NO, LINE_NUM) S "
                         "LEFT JOIN MK_CHULHA_LOT L ON ")
        + sameInvoice("L", "S") + QStringLiteral(" AND L.LINE_NUM = S.LINE_NUM WHERE L.LINE_NUM IS NULL OR ")
        + differs.arg(QStringLiteral("S.CNT"), QStringLiteral("ISNULL(S.KG, 0)")) + QStringLiteral(" OR ") + belowZero.arg(QStringLiteral("S.LOWEST"))
        + QStringLiteral(" UNION ALL SELECT NULL, ") + key("L")
        + QStringLiteral(" + ' ' + CAST(L.LINE_NUM AS VARCHAR(10)), L.TOT_ROLLS, L.TOT_KG, 0, 0, NULL, 0, ")
        + QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END, CASE WHEN L.TOT_KG < 0 AND RTRIM(L.BOOK_NO) <> 'R1' THEN 1 ELSE 0 END")
              .arg(differs.arg(QStringLiteral("0"), QStringLiteral("0")))
        + QStringLiteral(" FROM MK_CHULHA_LOT L WHERE (") + differs.arg(QStringLiteral("0"), QStringLiteral("0"))
        + QStringLiteral(" OR (L.TOT_KG < 0 AND RTRIM(L.BOOK_NO) <> 'R1')) AND NOT EXISTS (SELECT 1 FROM MK_CHULHA_SUB S WHERE ")
        + sameInvoice("S", "L") + QStringLiteral(" AND S.LINE_NUM = L.LINE_NUM)");
    std::vector<app::CheckFinding> differing, negative, orphans;
    const bool ran = app::fnCheckRows(
        db, sql, {},
        [&](db::DbSession& r) {
            const auto field = [&](const char* name, int i) { return QLatin1String(name) + QLatin1Char('=') + r.GData(i); };
            if (r.GData(7).toInt() == 1) {
                orphans.push_back({QStringLiteral("roll rows without their invoice line"), r.GData(0), field("ROLLS", 4)});
                return;
            }
            if (r.GData(8).toInt() == 1)
                differing.push_back({QStringLiteral("invoice line differs from its rolls"), r.GData(1),
                                     QStringList{field("TOT_ROLLS", 2), field("TOT_KG", 3), field("ROLLS", 4), field("ROLL_KG", 5)}.join(' ')});
            if (r.GData(9).toInt() == 1)
                negative.push_back({QStringLiteral("shipment line below zero kilograms"), r.GData(1),
                                    QStringList{field("TOT_KG", 3), field("LOWEST_ROLL_KG", 6)}.join(' ')});
        },
        error);
    if (!ran) return false;
    for (auto* kind : {&differing, &negative, &orphans}) findings->insert(findings->end(), kind->begin(), kind->end());
    return true;
}

std::vector<app::FindingQuery> headersAndLines()
{
    return {
        {QStringLiteral("invoice header without lines"),
         QStringLiteral("SELECT ") + key("M")
             + QStringLiteral(", M.CHULHA_DATE FROM MK_CHULHA_MAIN M WHERE NOT EXISTS (SELECT 1 FROM MK_CHULHA_LOT L WHERE ")
             + sameInvoice("L", "M") + QStringLiteral(")")},
        {QStringLiteral("invoice lines without their header"),
         QStringLiteral("SELECT ") + key("L")
             + QStringLiteral(", COUNT(*) AS LINES FROM MK_CHULHA_LOT L WHERE NOT EXISTS (SELECT 1 FROM MK_CHULHA_MAIN M WHERE ")
             + sameInvoice("M", "L") + QStringLiteral(") GROUP BY L.CHUL_YYMM, L.BOOK_NO, L.PAPER_NO")},
        {QStringLiteral("sample-yarn rows without their header"),
         QStringLiteral("SELECT ") + key("J")
             + QStringLiteral(", COUNT(*) AS ROWS_LEFT FROM MK_SMP_JUNG J WHERE NOT EXISTS (SELECT 1 FROM MK_CHULHA_MAIN M WHERE ")
             + sameInvoice("M", "J") + QStringLiteral(") GROUP BY J.CHUL_YYMM, J.BOOK_NO, J.PAPER_NO")},
    };
}

std::vector<app::FindingQuery> numberRegister()
{
    return {
        {QStringLiteral("invoice number register below a stored number"),
         QStringLiteral("SELECT M.CHUL_YYMM + ' ' + RTRIM(M.BOOK_NO), MAX(M.PAPER_NO) AS HIGHEST, "
                        "MAX(ISNULL(X.PAPER_NO, '')) AS REGISTER FROM MK_CHULHA_MAIN M LEFT JOIN MK_CHULHA_MAXNUM X "
                        "ON X.CHUL_YYMM = M.CHUL_YYMM AND X.BOOK_NO = M.BOOK_NO WHERE M.PAPER_NO >= '000000' "
                        "AND M.PAPER_NO <= '999999' AND LEN(RTRIM(M.PAPER_NO)) = 6 "
                        "GROUP BY M.CHUL_YYMM, M.BOOK_NO HAVING MAX(M.PAPER_NO) > MAX(ISNULL(X.PAPER_NO, ''))")},
    };
}

// A reservation lives while a scanning panel is open: a quiet ledger holds none for a roll that
// cannot be taken, none left from yesterday, and no truck row taken for a roll neither reserved
// nor on a shipment (a roll shipped and returned keeps its list row taken).
std::vector<app::FindingQuery> reservations()
{
    return {
        {QStringLiteral("reservation of a shipped or unknown roll"),
         QStringLiteral("SELECT J.ROLL_NUM, ") + key("J")
             + QStringLiteral(" AS INVOICE, ISNULL(R.CHULHA_STATUS, '(none)') AS CHULHA_STATUS FROM MK_CHULHA_CHKNUM J "
                              "LEFT JOIN MK_DAYMAKE R ON R.ROLL_NUM = J.ROLL_NUM WHERE R.ROLL_NUM IS NULL "
                              "OR (ISNULL(R.CHULHA_STATUS, 'N') = 'Y' AND RTRIM(J.BOOK_NO) <> 'R1')")},
        {QStringLiteral("reservation older than a day"),
         QStringLiteral("SELECT J.ROLL_NUM, ") + key("J")
             + QStringLiteral(" AS INVOICE, J.INS_DATE FROM MK_CHULHA_CHKNUM J WHERE J.INS_DATE IS NULL "
                              "OR J.INS_DATE < DATEADD(DD, -1, GETDATE())")},
        {QStringLiteral("truck row taken for a roll neither reserved nor shipped"),
         QStringLiteral("SELECT T.CHK_DATE + ' ' + RTRIM(T.TRUCK_NO) + ' ' + T.ROLL_NUM, T.UP_SCODE FROM MK_CHK_ROLLNUM T "
                        "WHERE T.CHULHA_CHK = 'Y' AND NOT EXISTS (SELECT 1 FROM MK_CHULHA_SUB S "
                        "WHERE S.ROLL_NUM = T.ROLL_NUM AND RTRIM(S.BOOK_NO) <> 'R1') "
                        "AND NOT EXISTS (SELECT 1 FROM MK_CHULHA_CHKNUM J WHERE J.ROLL_NUM = T.ROLL_NUM)")},
    };
}

// Every lot of a subcontract fabric receipt carries the receipt's invoice, fee and sample columns.
std::vector<app::FindingQuery> receiptLots()
{
    return {
        {QStringLiteral("lots of one fabric receipt disagree on its invoice, fee or sample columns"),
         QStringLiteral("SELECT IPHA_DATE + ' ' + COM_CODE + ' ' + PO_NO + ' ' + CAST(WS_SERL AS VARCHAR(10)) + ' ' + "
                        "CAST(NAME_NO AS VARCHAR(10)) + ' ' + SUB_COM + ' ' + PROD_PAPER_NO, COUNT(*) AS LOTS FROM MK_PROD_IPHA "
                        "GROUP BY IPHA_DATE, COM_CODE, PO_NO, WS_SERL, NAME_NO, SUB_COM, PROD_PAPER_NO "
                        "HAVING COUNT(DISTINCT ISNULL(SUB_PROD_NO, '')) > 1 OR COUNT(DISTINCT FEE_GUBUN) > 1 "
                        "OR COUNT(DISTINCT ISNULL(TRUCK_FEE, -1)) > 1 OR COUNT(DISTINCT SMP_NO) > 1 "
                        "OR COUNT(DISTINCT BODY_GUBUN) > 1")},
    };
}

} // namespace

// A shipment handed to the partner firm or the subsidiary that is no longer stored here: their
// side still books it. The stored invoices' keys are formed once, not once per sent copy.
std::vector<app::FindingQuery> transferredInvoices()
{
    return {
        {QStringLiteral("sent copy of an invoice no longer stored"),
         QStringLiteral("SELECT O.TARGET + ' ' + O.XFER_KEY, O.SENT_DATE FROM MK_OUTBOX O "
                        "WHERE O.KIND = 'CHULHA' AND O.STATE = 'S' AND O.XFER_KEY NOT IN (SELECT '9316O' + "
                        "REPLACE(J.CHUL_YYMM, '/', '') + RTRIM(J.BOOK_NO) + RTRIM(J.PAPER_NO) FROM MK_CHULHA_MAIN J)")},
    };
}

namespace {

// SQLite looks up each roll's rows in runs of the rolls' days, one part each, and the rows of no
// roll in a part of their own; a server reads them in one (its first part).
app::AreaCheck shippedFlagsCheck()
{
    const auto part = [](db::DbSession& db, int k, std::vector<app::CheckFinding>* findings, QString* error) {
        if (db.connection()->isServer()) return k > 0 || shippedFlagsMerged(db, findings, error);
        if (k == kRollDayParts) return shippedFlagsStrays(db, findings, error);
        QString span;
        return rollDaySpan(db, k, kRollDayParts, &span, error) && shippedFlagsOfDays(db, span, findings, error);
    };
    return app::fnPartsCheck("shipped-flags", kRollDayParts + 1, part);
}

// SQLite runs the three queries, a part each; a server reads them in one (its first part).
app::AreaCheck inspectedFlagsCheck()
{
    const auto part = [](db::DbSession& db, int k, std::vector<app::CheckFinding>* findings, QString* error) {
        if (db.connection()->isServer()) return k > 0 || inspectedFlagsMerged(db, findings, error);
        const app::FindingQuery q = inspectedFlags().at(std::size_t(k));
        return app::fnCollectFindings(db, q.kind, q.sql, findings, error);
    };
    return app::fnPartsCheck("inspected-flags", int(inspectedFlags().size()), part);
}

// SQLite looks up each roll's inspections in runs of the rolls' days, one part each; a server
// merges the rolls with their inspections in one read (its first part).
app::AreaCheck lastInspectionsCheck()
{
    const auto part = [](db::DbSession& db, int k, std::vector<app::CheckFinding>* findings, QString* error) {
        const bool server = db.connection()->isServer();
        if (server && k > 0) return true;
        QString span = QStringLiteral("1 = 1");
        if (!server && !rollDaySpan(db, k, kRollDayParts, &span, error)) return false;
        const app::FindingQuery q = lastInspections(server, span).at(0);
        const auto read = [&] { return app::fnCollectFindings(db, q.kind, q.sql, findings, error); };
        return server ? app::fnInIndexOrder(db, read) : read();
    };
    return app::fnPartsCheck("last-inspections", kRollDayParts, part);
}

} // namespace

std::vector<app::AreaCheck> fnFabricChecks()
{
    std::vector<app::AreaCheck> out = {
        // The reads of every roll, the longest of all the areas' checks; the weights are AreaCheck's.
        app::fnWeighed(shippedFlagsCheck(), 3),
        app::fnWeighed(inspectedFlagsCheck(), 3),
        app::fnWeighed(lastInspectionsCheck(), 3),
        app::fnWeighed(app::fnQueryCheck("mill-roll-lines", millRollLines()), 1),
        app::fnWeighed(app::fnQueryCheck("defect-totals", badTotals()), 2),
        app::fnWeighed({"invoice-lines", linesAndRolls}, 2),
        app::fnQueryCheck("invoice-headers", headersAndLines()),
        app::fnQueryCheck("invoice-numbers", numberRegister()),
        app::fnQueryCheck("reservations", reservations()),
        app::fnQueryCheck("transferred-invoices", transferredInvoices())};
    out.push_back(app::fnQueryCheck("receipt-lots", receiptLots()));
    out.push_back(fnKeptDefectSumsCheck());
    // Processing slips.
    for (auto& c : fnSaleChecks()) out.push_back(std::move(c));
    return out;
}

} // namespace fabric
