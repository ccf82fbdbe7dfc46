#include "fabric/defects/kept_defect_sums.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include "db/connection.h"
#include "db/db_session.h"
#include "db/result_set.h"
#include "fabric/defects/defect_sum.h"
#include "fabric/area.h"

namespace fabric {

namespace {

const char* const kSumTable = "MK_CHECK_SUM";

// The key, in the primary key's order: a line's sums are read by its production key, then the
// check dates of the period.
const char* const kSumKey[] = {"JOB_DATE", "MACH_CODE", "ORD_SERL", "DAY_GUBUN", "CHECK_DATE", "CHECKER", "IPT_CODE", "MANAGER", "HAS_ROLL", "HAS_BAD"};

QStringList keyColumns()
{
    QStringList out;
    for (const char* k : kSumKey) out << QLatin1String(k);
    return out;
}

// The summed columns: the inspections, the rolls' weight, the defect total, the causes, the counts.
QStringList valueColumns()
{
    QStringList out{QStringLiteral("CHECKS"), QStringLiteral("WEIGHT"), QStringLiteral("BAD_TOT")};
    for (const DefectSumCause& c : fnDefectSumCauses()) out << QLatin1String(c.name);
    for (const char* c : fnCountColumns()) out << QLatin1String(c);
    return out;
}

// The key as the sums group by it: its texts under the collation of the table's columns, which a
// column of a subquery made by CASE or ifnull no longer carries on SQLite ("e01" is "E01"); a
// server's CASE and coalesce keep their columns' collation.
QString groupedKey(bool server = false)
{
    if (server) return keyColumns().join(QStringLiteral(", "));
    QStringList out;
    for (const char* k : kSumKey) {
        const QString c = QLatin1String(k);
        out << (c == QLatin1String("ORD_SERL") || c.startsWith(QLatin1String("HAS_")) ? c : c + QStringLiteral(" COLLATE KNT"));
    }
    return out.join(QStringLiteral(", "));
}

QString hundredths(const QString& value) { return QStringLiteral("CAST(round((%1) * 100) AS INTEGER)").arg(value); }

// What the inspection `a` (a table alias or a trigger's row) adds to the sums, `sign` "" or "-":
// its key and its values, in the columns' order, as the query reads them. `roll` is the roll
// (MK_DAYMAKE) it is met with, `met` the SQL of whether it meets it (0 or 1); an empty `roll`:
// the inspection meets no roll.
QStringList contribution(const QString& a, const QString& roll, const QString& met, const QString& sign)
{
    const bool none = roll.isEmpty();
    const QString met1 = QStringLiteral("(%1) = 1").arg(met); // a server's CASE asks a truth value
    const auto ofRoll = [&](const char* column, const char* otherwise) {
        return none ? QString::fromLatin1(otherwise)
                    : QStringLiteral("CASE WHEN %1 THEN %2.%3 ELSE %4 END").arg(met1, roll, QLatin1String(column), QLatin1String(otherwise));
    };
    QStringList counts;
    for (const char* c : fnCountColumns()) counts << a + QLatin1Char('.') + QLatin1String(c);
    QStringList out;
    out << ofRoll("JOB_DATE", "''") << ofRoll("MACH_CODE", "''") << ofRoll("ORD_SERL", "0") << ofRoll("DAY_GUBUN", "''")
        << a + QStringLiteral(".CHECK_DATE") << QStringLiteral("ifnull(%1.CHECKER, '')").arg(a) << QStringLiteral("ifnull(%1.IPT_CODE, '')").arg(a)
        << (none ? QStringLiteral("''") : QStringLiteral("CASE WHEN %1 THEN ifnull(%2.MANAGER, '') ELSE '' END").arg(met1, roll))
        << (none ? QStringLiteral("0") : met)
        // what "불량건만" keeps: the query's own test of the inspection
        << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(fnFoundDefectsSql(a));
    out << sign + QStringLiteral("1");
    out << (none ? QStringLiteral("0")
                 : QStringLiteral("%1CASE WHEN %2 THEN %3 ELSE 0 END").arg(sign, met1, hundredths(QStringLiteral("ifnull(%1.WEIGHT, 0)").arg(roll))));
    out << sign + hundredths(a + QStringLiteral(".BAD_TOT"));
    for (const DefectSumCause& c : fnDefectSumCauses()) out << sign + hundredths(QString::fromLatin1(c.sum).replace(QRegularExpression(QStringLiteral("\\bA\\.")), a + QLatin1Char('.')));
    for (const QString& c : counts) out << sign + c;
    return out;
}

// Whether the inspection `a` meets the roll `roll` (a trigger's row, the roll numbers equal): the
// query's join of the two.
QString meets(const QString& a, const QString& roll)
{
    QStringList terms;
    for (const char* c : {"JOB_DATE", "MACH_CODE", "ORD_SERL", "DAY_GUBUN", "LOT_NO"})
        terms << QStringLiteral("%1.%3 = %2.%3").arg(a, roll, QLatin1String(c));
    return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(terms.join(QStringLiteral(" AND ")));
}

// The join of the inspections `a` to their rolls `b` as the query makes it.
QString rollJoin(const QString& a)
{
    return QStringLiteral("LEFT JOIN MK_DAYMAKE b ON b.ROLL_NUM = %1.ROLL_NUM AND b.JOB_DATE = %1.JOB_DATE AND b.MACH_CODE = %1.MACH_CODE "
                          "AND b.ORD_SERL = %1.ORD_SERL AND b.DAY_GUBUN = %1.DAY_GUBUN AND b.LOT_NO = %1.LOT_NO")
        .arg(a);
}
const QString kJoinedMeets = QStringLiteral("CASE WHEN b.ROLL_NUM IS NULL THEN 0 ELSE 1 END");

// The server's text of a statement written for SQLite: its null test and its difference test.
QString serverText(QString sql)
{
    return sql.replace(QStringLiteral("ifnull("), QStringLiteral("coalesce(")).replace(QStringLiteral(" IS NOT "), QStringLiteral(" IS DISTINCT FROM "));
}

// Adds the rows of `select` (key and values in the columns' order) to the sums. On a server an
// upsert may not reach one line twice in a statement, so the rows are summed per key first;
// SQLite's triggers add one inspection, or one roll's inspections (each of its own date), at a time.
QString added(const QString& select, bool server = false)
{
    QStringList sets;
    for (const QString& v : valueColumns())
        sets << (server ? QStringLiteral("%1 = %2.%1 + excluded.%1").arg(v, QLatin1String(kSumTable)) : QStringLiteral("%1 = %1 + excluded.%1").arg(v));
    QString rows = select;
    if (server) {
        QStringList sums = keyColumns();
        for (const QString& v : valueColumns()) sums << QStringLiteral("sum(%1)").arg(v);
        // in the key's order, so that two sessions reach the lines they share in one order and
        // the second waits for the first rather than each for the other
        rows = QStringLiteral("SELECT %1 FROM (%2) s GROUP BY %3 ORDER BY %3")
                   .arg(sums.join(QStringLiteral(", ")), select, keyColumns().join(QStringLiteral(", ")));
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) %3 ON CONFLICT (%4) DO UPDATE SET %5;\n")
                            .arg(QLatin1String(kSumTable), (keyColumns() + valueColumns()).join(QStringLiteral(", ")), rows,
                                 keyColumns().join(QStringLiteral(", ")), sets.join(QStringLiteral(", ")));
    return server ? serverText(sql) : sql;
}

// The contribution's expressions named as the sums' columns.
QStringList named(QStringList contribution)
{
    const QStringList names = keyColumns() + valueColumns();
    for (int i = 0; i < contribution.size(); ++i) contribution[i] += QStringLiteral(" AS ") + names[i];
    return contribution;
}

// A line with no inspection left goes (its sums are all 0 then, being whole numbers). A line at 0
// inspections whose sums are not is a step of a change still under way (a trigger of the same
// write runs after this one) and stays.
QString emptied()
{
    QStringList zero;
    for (const QString& v : valueColumns()) zero << v + QStringLiteral(" = 0");
    return QStringLiteral("DELETE FROM %1 WHERE %2;\n").arg(QLatin1String(kSumTable), zero.join(QStringLiteral(" AND ")));
}

// The inspection `row` (NEW or OLD) with its roll, added or taken out; on a server `row` may be a
// statement's inspections (a transition table).
QString inspection(const QString& row, const QString& sign, bool server = false, bool rows = false)
{
    const QStringList c = contribution(rows ? QStringLiteral("a") : row, QStringLiteral("b"), kJoinedMeets, sign);
    const QString from = rows ? QStringLiteral("%1 a %2").arg(row, rollJoin(QStringLiteral("a")))
                              : QStringLiteral("(SELECT 1) x %1 WHERE true").arg(rollJoin(row));
    return added(QStringLiteral("SELECT %1 FROM %2").arg((server ? named(c) : c).join(QStringLiteral(", ")), from), server);
}

// The inspections of the roll numbered as `roll` (NEW or OLD), as met with `roll` or with none.
// On a server `roll` may be a statement's rolls (a transition table): their inspections, each with
// its own roll.
QString inspectionsOf(const QString& roll, bool withRoll, const QString& sign, bool server = false, const QString& rolls = {})
{
    const QStringList c = withRoll ? contribution(QStringLiteral("a"), roll, meets(QStringLiteral("a"), roll), sign)
                                   : contribution(QStringLiteral("a"), QString(), QString(), sign);
    const QString from = rolls.isEmpty() ? QStringLiteral("MK_CHECK a WHERE a.ROLL_NUM = %1.ROLL_NUM").arg(roll)
                                         : QStringLiteral("%1 %2 INNER JOIN MK_CHECK a ON a.ROLL_NUM = %2.ROLL_NUM").arg(rolls, roll);
    return added(QStringLiteral("SELECT %1 FROM %2").arg((server ? named(c) : c).join(QStringLiteral(", ")), from), server);
}

QString hasInspections(const QString& roll)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM MK_CHECK c WHERE c.ROLL_NUM = %1.ROLL_NUM)").arg(roll);
}

// The server's trigger: its function runs `body` (the server's text) when `guard` holds, for each
// row (`when` of the row) or once for the statement's rows (`transition`: "NEW TABLE AS x").
struct ServerTrigger {
    QString event, table, when, guard, body, transition;
    // The rolls whose lock the trigger takes before it reads (row expressions, or a transition
    // table's name).
    QStringList lockRolls;
    QString lockTable;
};

// On a server an inspection and its roll may be written by two sessions at once: each trigger reads
// the other table, and under read committed it would read a row the other session is changing as
// it was before, so that both move the same kilograms, or neither does. Each trigger therefore
// takes the lock of its rolls first (held to the commit, a statement's in one order): the second
// writer waits for the first to commit and then reads what it left. SQLite has one writer at a
// time. The rolls share kRollLockKeys keys by their number's hash, so that a transaction holds
// that many locks at most however many rolls it writes: one lock a roll filled the server's lock
// table (64 for each of its connections by default) with a file of a few tens of thousands.
QString rollLocks(const QStringList& rolls, const QString& table)
{
    constexpr int kDefectSumLocks = 20101;
    constexpr int kRollLockKeys = 64;
    const QString key = QStringLiteral("(hashtext(upper(rtrim(%1))) & ") + QString::number(kRollLockKeys - 1) + QLatin1Char(')');
    if (!table.isEmpty())
        return QStringLiteral("  PERFORM pg_advisory_xact_lock(%1, h) FROM (SELECT DISTINCT %2 AS h FROM %3 ORDER BY 1) k;\n")
            .arg(kDefectSumLocks)
            .arg(key.arg(QStringLiteral("ROLL_NUM")), table);
    if (rolls.isEmpty()) return {};
    QStringList values;
    for (const QString& r : rolls) values << QStringLiteral("(%1)").arg(key.arg(r));
    return QStringLiteral("  PERFORM pg_advisory_xact_lock(%1, h) FROM (SELECT DISTINCT h FROM (VALUES %2) v(h) ORDER BY 1) k;\n")
        .arg(kDefectSumLocks)
        .arg(values.join(QStringLiteral(", ")));
}

db::SchemaObject trigger(const char* name, const QString& event, const QString& when, const QString& body, const ServerTrigger& server)
{
    db::SchemaObject o;
    o.name = name;
    o.ddl = QStringLiteral("CREATE TRIGGER %1 AFTER %2%3\nBEGIN\n%4END")
                .arg(QLatin1String(name), event, when.isEmpty() ? QString() : QStringLiteral(" WHEN ") + when, body)
                .toStdString();
    o.native = true;
    const QString n = QString::fromLatin1(name).toLower();
    const QString guarded = rollLocks(server.lockRolls, server.lockTable)
        + (server.guard.isEmpty() ? server.body : QStringLiteral("  IF %1 THEN\n%2  END IF;\n").arg(server.guard, server.body));
    const QString per = server.transition.isEmpty()
        ? QStringLiteral("FOR EACH ROW%1").arg(server.when.isEmpty() ? QString() : QStringLiteral(" WHEN (%1)").arg(serverText(server.when)))
        : QStringLiteral("REFERENCING %1 FOR EACH STATEMENT").arg(server.transition);
    o.postgres = QStringLiteral("CREATE OR REPLACE FUNCTION %1_fn() RETURNS trigger LANGUAGE plpgsql SET plan_cache_mode = auto AS $$\nBEGIN\n%2  RETURN NULL;\nEND $$;\n"
                                "CREATE TRIGGER %1 AFTER %3 ON %4 %5 EXECUTE FUNCTION %1_fn()")
                     .arg(n, guarded, server.event, server.table, per)
                     .toStdString();
    return o;
}

db::SchemaObject native(const char* name, const QString& ddl, const QString& server)
{
    db::SchemaObject o;
    o.name = name;
    o.ddl = ddl.toStdString();
    o.native = true;
    o.postgres = server.toStdString();
    return o;
}

// The inspection's columns the sums depend on (the rest are its note and stamps).
QString inspectionColumns()
{
    QStringList c{QStringLiteral("ROLL_NUM"), QStringLiteral("CHECK_DATE"), QStringLiteral("JOB_DATE"), QStringLiteral("MACH_CODE"),
                  QStringLiteral("ORD_SERL"),  QStringLiteral("DAY_GUBUN"),  QStringLiteral("LOT_NO"),   QStringLiteral("CHECKER"),
                  QStringLiteral("IPT_CODE"),  QStringLiteral("BAD_TOT")};
    for (const char* d : fnDefectColumns()) c << QLatin1String(d);
    for (const char* d : fnOlderDefectColumns()) c << QLatin1String(d);
    for (const char* d : fnCountColumns()) c << QLatin1String(d);
    return c.join(QStringLiteral(", "));
}

// The roll's columns the sums depend on, and whether an update changed any.
const char* const kSumRollColumns[] = {"JOB_DATE", "MACH_CODE", "ORD_SERL", "DAY_GUBUN", "LOT_NO", "WEIGHT", "MANAGER"};

QString rollChanged()
{
    QStringList terms;
    for (const char* c : kSumRollColumns) terms << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(QLatin1String(c));
    return QStringLiteral("(%1)").arg(terms.join(QStringLiteral(" OR ")));
}

// The inspections summed afresh beside the kept sums taken away, for the check dates from `from`
// up to but not including `to` (either empty: no bound): the keys left with anything are the
// differences.
QString differencesSql(const QString& from, const QString& to, bool server)
{
    const auto ofRun = [&](const QString& date) {
        QStringList terms{QStringLiteral("1 = 1")};
        if (!from.isEmpty()) terms << QStringLiteral("%1 >= '%2'").arg(date, from);
        if (!to.isEmpty()) terms << QStringLiteral("%1 < '%2'").arg(date, to);
        return terms.join(QStringLiteral(" AND "));
    };
    QStringList kept = keyColumns();
    kept << QStringLiteral("1 AS KEPT");
    for (const QString& v : valueColumns()) kept << QStringLiteral("-") + v;
    QStringList sums = keyColumns(), having;
    sums << QStringLiteral("sum(KEPT)") << QStringLiteral("count(*)");
    for (const QString& v : valueColumns()) {
        sums << QStringLiteral("sum(%1)").arg(v);
        having << QStringLiteral("sum(%1) <> 0").arg(v);
    }
    // a kept line with no inspection behind it, all zeros, would still be a line of the query
    having << QStringLiteral("sum(KEPT) = count(*)");
    QStringList fresh = contribution(QStringLiteral("a"), QStringLiteral("b"), kJoinedMeets, QString());
    fresh.insert(keyColumns().size(), QStringLiteral("0"));
    QStringList names = keyColumns();
    names << QStringLiteral("KEPT") << valueColumns();
    for (int i = 0; i < fresh.size(); ++i) fresh[i] += QStringLiteral(" AS ") + names[i];
    const QString sql = QStringLiteral("SELECT %1 FROM (SELECT %2 FROM MK_CHECK a %3 WHERE %4 UNION ALL SELECT %5 FROM %6 WHERE %7) d "
                          "GROUP BY %8 HAVING %9")
        .arg(sums.join(QStringLiteral(", ")), fresh.join(QStringLiteral(", ")), rollJoin(QStringLiteral("a")), ofRun(QStringLiteral("a.CHECK_DATE")),
             kept.join(QStringLiteral(", ")), QLatin1String(kSumTable), ofRun(QStringLiteral("CHECK_DATE")), groupedKey(server),
             having.join(QStringLiteral(" OR ")));
    return server ? serverText(sql) : sql;
}

// Run `run` of `runs`: an even share of the days from the first check date to the last, each read
// by the inspections' index of their dates. Dates that are no dates all go to the first run.
bool checkRun(db::DbSession& db, int run, int runs, std::vector<app::CheckFinding>* findings, QString* error)
{
    try {
        QString from, to;
        if (runs > 1) {
            const std::vector<db::ResultSet> span = db.connection()->runGenerated("SELECT min(CHECK_DATE), max(CHECK_DATE) FROM MK_CHECK");
            const QDate first = QDate::fromString(span.back().text(0, 0).trimmed(), QStringLiteral("yyyy/MM/dd"));
            const QDate last = QDate::fromString(span.back().text(0, 1).trimmed(), QStringLiteral("yyyy/MM/dd"));
            const auto bound = [&](int k) {
                return first.addDays(first.daysTo(last) * k / runs + (k == runs ? 1 : 0)).toString(QStringLiteral("yyyy/MM/dd"));
            };
            if (!first.isValid() || !last.isValid()) {
                if (run > 0) return true;
            } else {
                if (run > 0) from = bound(run);
                if (run < runs - 1) to = bound(run + 1);
            }
        }
        const std::vector<db::ResultSet> results = db.connection()->runGenerated(differencesSql(from, to, db.connection()->isServer()).toStdString());
        if (results.empty()) return true;
        const db::ResultSet& rs = results.back();
        const int keys = int(std::size(kSumKey));
        const QStringList values = valueColumns();
        for (std::size_t r = 0; r < rs.rowCount(); ++r) {
            QStringList key, detail;
            for (int k = 0; k < keys; ++k) key << rs.text(r, k).trimmed();
            const bool keptOnly = rs.text(r, keys).toInt() == rs.text(r, keys + 1).toInt();
            // the differences, kept minus summed, each named
            for (int v = 0; v < values.size(); ++v) {
                const qint64 difference = -rs.text(r, keys + 2 + v).toLongLong();
                if (difference != 0) detail << QStringLiteral("%1=%2").arg(values[v]).arg(difference);
            }
            findings->push_back({keptOnly ? QStringLiteral("kept defect sums without inspections") : QStringLiteral("kept defect sums differ from the inspections"),
                                 key.join(QLatin1Char(' ')), detail.join(QLatin1Char(' '))});
        }
        return true;
    } catch (const std::exception& e) {
        *error = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace

std::vector<db::SchemaObject> fnKeptDefectSumsSchema()
{
    QStringList columns, serverColumns;
    const struct {
        const char* name;
        const char* type;
    } keys[] = {{"CHECK_DATE", "VARCHAR(10)"}, {"JOB_DATE", "VARCHAR(10)"}, {"MACH_CODE", "VARCHAR(10)"}, {"ORD_SERL", "INT"},
                {"DAY_GUBUN", "CHAR(1)"},      {"CHECKER", "VARCHAR(8)"},   {"IPT_CODE", "VARCHAR(2)"},    {"MANAGER", "VARCHAR(8)"},
                {"HAS_ROLL", "INT"},           {"HAS_BAD", "INT"}};
    for (const auto& k : keys) {
        const bool text = QByteArray(k.type) != "INT";
        columns << QStringLiteral("%1 %2%3 NOT NULL").arg(QLatin1String(k.name), QLatin1String(k.type), text ? QStringLiteral(" COLLATE KNT") : QString());
        // the server's texts as its other tables hold them, blank-padded, compared under knt
        serverColumns << QStringLiteral("%1 %2 NOT NULL").arg(QLatin1String(k.name), text ? QStringLiteral("bpchar COLLATE knt") : QStringLiteral("integer"));
    }
    for (const QString& v : valueColumns()) {
        columns << v + QStringLiteral(" INTEGER NOT NULL");
        serverColumns << v + QStringLiteral(" bigint NOT NULL");
    }
    const QString key = QStringLiteral("CONSTRAINT PK_MK_CHECK_SUM PRIMARY KEY (%1)").arg(keyColumns().join(QStringLiteral(", ")));
    const QString table = QStringLiteral("CREATE TABLE %1 (%2, %3) WITHOUT ROWID").arg(QLatin1String(kSumTable), columns.join(QStringLiteral(", ")), key);
    const QString serverTable = QStringLiteral("CREATE TABLE %1 (%2, %3)").arg(QLatin1String(kSumTable), serverColumns.join(QStringLiteral(", ")), key);
    const QString roll = hasInspections(QStringLiteral("NEW"));
    const QString dateIndex = QStringLiteral("CREATE INDEX IX_MK_CHECK_SUM_DATE ON MK_CHECK_SUM (CHECK_DATE)");
    const QString emptyIndex = QStringLiteral("CREATE INDEX IX_MK_CHECK_SUM_EMPTY ON MK_CHECK_SUM (CHECKS) WHERE CHECKS = 0");
    const QString empty = serverText(emptied());
    const QString checkUpdate = QStringLiteral("UPDATE OF %1").arg(inspectionColumns());
    const QString rollUpdate = QStringLiteral("UPDATE OF ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, WEIGHT, MANAGER");
    const QString rollMoved = QStringLiteral("OLD.ROLL_NUM = NEW.ROLL_NUM AND %1").arg(rollChanged());
    // On a server a statement's inspections or rolls are taken together where the table's writers
    // add and remove them a hundred to a statement; the updates, whose triggers name their
    // columns, row by row.
    const QString statementRolls = QStringLiteral("EXISTS (SELECT 1 FROM %1 r INNER JOIN MK_CHECK c ON c.ROLL_NUM = r.ROLL_NUM)");
    return {
        native("MK_CHECK_SUM", table, serverTable),
        // both scopes at once read the period's sums by check date
        native("IX_MK_CHECK_SUM_DATE", dateIndex, dateIndex),
        // the lines a write emptied, found without a pass over the table
        native("IX_MK_CHECK_SUM_EMPTY", emptyIndex, emptyIndex),
        trigger("TR_MK_CHECK_SUM_INS", QStringLiteral("INSERT ON MK_CHECK"), {}, inspection(QStringLiteral("NEW"), {}) + emptied(),
                {QStringLiteral("INSERT"), QStringLiteral("mk_check"), {}, {},
                 inspection(QStringLiteral("new_sum_checks"), {}, true, true) + empty, QStringLiteral("NEW TABLE AS new_sum_checks"), {}, QStringLiteral("new_sum_checks")}),
        trigger("TR_MK_CHECK_SUM_DEL", QStringLiteral("DELETE ON MK_CHECK"), {}, inspection(QStringLiteral("OLD"), QStringLiteral("-")) + emptied(),
                {QStringLiteral("DELETE"), QStringLiteral("mk_check"), {}, {},
                 inspection(QStringLiteral("old_sum_checks"), QStringLiteral("-"), true, true) + empty, QStringLiteral("OLD TABLE AS old_sum_checks"), {}, QStringLiteral("old_sum_checks")}),
        trigger("TR_MK_CHECK_SUM_UPD", checkUpdate + QStringLiteral(" ON MK_CHECK"), {},
                inspection(QStringLiteral("OLD"), QStringLiteral("-")) + inspection(QStringLiteral("NEW"), {}) + emptied(),
                {checkUpdate, QStringLiteral("mk_check"), {}, {},
                 inspection(QStringLiteral("OLD"), QStringLiteral("-"), true) + inspection(QStringLiteral("NEW"), {}, true) + empty, {}, {QStringLiteral("OLD.ROLL_NUM"), QStringLiteral("NEW.ROLL_NUM")}}),
        // A roll made, removed or changed moves its inspections between lines, or between met
        // and not met; rolls without inspections (nearly every roll when it is made) cost a look-up.
        trigger("TR_MK_DAYMAKE_CHECK_SUM_INS", QStringLiteral("INSERT ON MK_DAYMAKE"), roll,
                inspectionsOf(QStringLiteral("NEW"), false, QStringLiteral("-")) + inspectionsOf(QStringLiteral("NEW"), true, {}) + emptied(),
                {QStringLiteral("INSERT"), QStringLiteral("mk_daymake"), {}, statementRolls.arg(QStringLiteral("new_sum_rolls")),
                 inspectionsOf(QStringLiteral("n"), false, QStringLiteral("-"), true, QStringLiteral("new_sum_rolls"))
                     + inspectionsOf(QStringLiteral("n"), true, {}, true, QStringLiteral("new_sum_rolls")) + empty,
                 QStringLiteral("NEW TABLE AS new_sum_rolls"), {}, QStringLiteral("new_sum_rolls")}),
        trigger("TR_MK_DAYMAKE_CHECK_SUM_DEL", QStringLiteral("DELETE ON MK_DAYMAKE"), hasInspections(QStringLiteral("OLD")),
                inspectionsOf(QStringLiteral("OLD"), true, QStringLiteral("-")) + inspectionsOf(QStringLiteral("OLD"), false, {}) + emptied(),
                {QStringLiteral("DELETE"), QStringLiteral("mk_daymake"), {}, statementRolls.arg(QStringLiteral("old_sum_rolls")),
                 inspectionsOf(QStringLiteral("o"), true, QStringLiteral("-"), true, QStringLiteral("old_sum_rolls"))
                     + inspectionsOf(QStringLiteral("o"), false, {}, true, QStringLiteral("old_sum_rolls")) + empty,
                 QStringLiteral("OLD TABLE AS old_sum_rolls"), {}, QStringLiteral("old_sum_rolls")}),
        trigger("TR_MK_DAYMAKE_CHECK_SUM_UPD", rollUpdate + QStringLiteral(" ON MK_DAYMAKE"), QStringLiteral("%1 AND %2").arg(rollMoved, roll),
                inspectionsOf(QStringLiteral("OLD"), true, QStringLiteral("-")) + inspectionsOf(QStringLiteral("NEW"), true, {}) + emptied(),
                {rollUpdate, QStringLiteral("mk_daymake"), rollMoved, serverText(roll),
                 inspectionsOf(QStringLiteral("OLD"), true, QStringLiteral("-"), true) + inspectionsOf(QStringLiteral("NEW"), true, {}, true) + empty, {}, {QStringLiteral("OLD.ROLL_NUM"), QStringLiteral("NEW.ROLL_NUM")}}),
        // renumbered: the old number's inspections lose their roll, the new number's gain it
        trigger("TR_MK_DAYMAKE_CHECK_SUM_NUM", QStringLiteral("UPDATE OF ROLL_NUM ON MK_DAYMAKE"), QStringLiteral("OLD.ROLL_NUM <> NEW.ROLL_NUM"),
                inspectionsOf(QStringLiteral("OLD"), true, QStringLiteral("-")) + inspectionsOf(QStringLiteral("OLD"), false, {})
                    + inspectionsOf(QStringLiteral("NEW"), false, QStringLiteral("-")) + inspectionsOf(QStringLiteral("NEW"), true, {}) + emptied(),
                {QStringLiteral("UPDATE OF ROLL_NUM"), QStringLiteral("mk_daymake"), QStringLiteral("OLD.ROLL_NUM <> NEW.ROLL_NUM"),
                 QStringLiteral("%1 OR %2").arg(hasInspections(QStringLiteral("OLD")), roll),
                 inspectionsOf(QStringLiteral("OLD"), true, QStringLiteral("-"), true) + inspectionsOf(QStringLiteral("OLD"), false, {}, true)
                     + inspectionsOf(QStringLiteral("NEW"), false, QStringLiteral("-"), true) + inspectionsOf(QStringLiteral("NEW"), true, {}, true) + empty,
                 {}, {QStringLiteral("OLD.ROLL_NUM"), QStringLiteral("NEW.ROLL_NUM")}}),
    };
}

db::SchemaRewrite fnKeptDefectSumsFill(int version, bool server)
{
    QStringList sums = keyColumns();
    QStringList fresh = contribution(QStringLiteral("a"), QStringLiteral("b"), kJoinedMeets, QString());
    const int keys = int(std::size(kSumKey));
    for (int i = 0; i < keys; ++i) fresh[i] += QStringLiteral(" AS ") + keyColumns()[i];
    for (int i = keys; i < fresh.size(); ++i) fresh[i] += QStringLiteral(" AS ") + valueColumns()[i - keys];
    for (const QString& v : valueColumns()) sums << QStringLiteral("sum(%1)").arg(v);
    const QString fill = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM (SELECT %4 FROM MK_CHECK a %5)%6 GROUP BY %7")
                             .arg(QLatin1String(kSumTable), (keyColumns() + valueColumns()).join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")),
                                  fresh.join(QStringLiteral(", ")), rollJoin(QStringLiteral("a")), server ? QStringLiteral(" s") : QString(), groupedKey(server));
    db::SchemaRewrite rewrite;
    rewrite.version = version;
    rewrite.statements = {"DELETE FROM MK_CHECK_SUM", (server ? serverText(fill) : fill).toStdString()};
    rewrite.sqliteOnly = !server;
    rewrite.serverOnly = server;
    return rewrite;
}

app::AreaCheck fnKeptDefectSumsCheck()
{
    return app::fnRunsCheck("kept-defect-sums", 4, checkRun, 2);
}

} // namespace fabric
