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
// column of a subquery made by CASE or ifnull no longer carries ("e01" is "E01").
QString groupedKey()
{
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
    const auto ofRoll = [&](const char* column, const char* otherwise) {
        return none ? QString::fromLatin1(otherwise)
                    : QStringLiteral("CASE WHEN %1 THEN %2.%3 ELSE %4 END").arg(met, roll, QLatin1String(column), QLatin1String(otherwise));
    };
    QStringList counts;
    for (const char* c : fnCountColumns()) counts << a + QLatin1Char('.') + QLatin1String(c);
    QStringList out;
    out << ofRoll("JOB_DATE", "''") << ofRoll("MACH_CODE", "''") << ofRoll("ORD_SERL", "0") << ofRoll("DAY_GUBUN", "''")
        << a + QStringLiteral(".CHECK_DATE") << QStringLiteral("ifnull(%1.CHECKER, '')").arg(a) << QStringLiteral("ifnull(%1.IPT_CODE, '')").arg(a)
        << (none ? QStringLiteral("''") : QStringLiteral("CASE WHEN %1 THEN ifnull(%2.MANAGER, '') ELSE '' END").arg(met, roll))
        << (none ? QStringLiteral("0") : met)
        // what "불량건만" keeps: the query's own test of the inspection
        << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(fnFoundDefectsSql(a));
    out << sign + QStringLiteral("1");
    out << (none ? QStringLiteral("0")
                 : QStringLiteral("%1CASE WHEN %2 THEN %3 ELSE 0 END").arg(sign, met, hundredths(QStringLiteral("ifnull(%1.WEIGHT, 0)").arg(roll))));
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

// Adds the rows of `select` (key and values in the columns' order) to the sums.
QString added(const QString& select)
{
    QStringList sets;
    for (const QString& v : valueColumns()) sets << QStringLiteral("%1 = %1 + excluded.%1").arg(v);
    return QStringLiteral("INSERT INTO %1 (%2) %3 ON CONFLICT (%4) DO UPDATE SET %5;\n")
        .arg(QLatin1String(kSumTable), (keyColumns() + valueColumns()).join(QStringLiteral(", ")), select,
             keyColumns().join(QStringLiteral(", ")), sets.join(QStringLiteral(", ")));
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

// The inspection `row` (NEW or OLD) with its roll, added or taken out.
QString inspection(const QString& row, const QString& sign)
{
    return added(QStringLiteral("SELECT %1 FROM (SELECT 1) x %2 WHERE true")
                     .arg(contribution(row, QStringLiteral("b"), kJoinedMeets, sign).join(QStringLiteral(", ")), rollJoin(row)));
}

// The inspections of the roll numbered as `roll` (NEW or OLD), as met with `roll` or with none.
QString inspectionsOf(const QString& roll, bool withRoll, const QString& sign)
{
    const QStringList c = withRoll ? contribution(QStringLiteral("a"), roll, meets(QStringLiteral("a"), roll), sign)
                                   : contribution(QStringLiteral("a"), QString(), QString(), sign);
    return added(QStringLiteral("SELECT %1 FROM MK_CHECK a WHERE a.ROLL_NUM = %2.ROLL_NUM").arg(c.join(QStringLiteral(", ")), roll));
}

QString hasInspections(const QString& roll)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM MK_CHECK c WHERE c.ROLL_NUM = %1.ROLL_NUM)").arg(roll);
}

db::SchemaObject trigger(const char* name, const QString& event, const QString& when, const QString& body)
{
    db::SchemaObject o;
    o.name = name;
    o.ddl = QStringLiteral("CREATE TRIGGER %1 AFTER %2%3\nBEGIN\n%4END")
                .arg(QLatin1String(name), event, when.isEmpty() ? QString() : QStringLiteral(" WHEN ") + when, body)
                .toStdString();
    o.native = true;
    o.sqliteOnly = true;
    return o;
}

db::SchemaObject native(const char* name, const QString& ddl)
{
    db::SchemaObject o;
    o.name = name;
    o.ddl = ddl.toStdString();
    o.native = true;
    o.sqliteOnly = true;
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
QString differencesSql(const QString& from, const QString& to)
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
    return QStringLiteral("SELECT %1 FROM (SELECT %2 FROM MK_CHECK a %3 WHERE %4 UNION ALL SELECT %5 FROM %6 WHERE %7) "
                          "GROUP BY %8 HAVING %9")
        .arg(sums.join(QStringLiteral(", ")), fresh.join(QStringLiteral(", ")), rollJoin(QStringLiteral("a")), ofRun(QStringLiteral("a.CHECK_DATE")),
             kept.join(QStringLiteral(", ")), QLatin1String(kSumTable), ofRun(QStringLiteral("CHECK_DATE")), groupedKey(),
             having.join(QStringLiteral(" OR ")));
}

// Run `run` of `runs`: an even share of the days from the first check date to the last, each read
// by the inspections' index of their dates. Dates that are no dates all go to the first run.
bool checkRun(db::DbSession& db, int run, int runs, std::vector<app::CheckFinding>* findings, QString* error)
{
    if (db.connection()->isServer()) return true;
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
        const std::vector<db::ResultSet> results = db.connection()->runGenerated(differencesSql(from, to).toStdString());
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
    QStringList columns;
    columns << QStringLiteral("CHECK_DATE VARCHAR(10) COLLATE KNT NOT NULL") << QStringLiteral("JOB_DATE VARCHAR(10) COLLATE KNT NOT NULL")
            << QStringLiteral("MACH_CODE VARCHAR(10) COLLATE KNT NOT NULL") << QStringLiteral("ORD_SERL INT NOT NULL")
            << QStringLiteral("DAY_GUBUN CHAR(1) COLLATE KNT NOT NULL") << QStringLiteral("CHECKER VARCHAR(8) COLLATE KNT NOT NULL")
            << QStringLiteral("IPT_CODE VARCHAR(2) COLLATE KNT NOT NULL") << QStringLiteral("MANAGER VARCHAR(8) COLLATE KNT NOT NULL")
            << QStringLiteral("HAS_ROLL INT NOT NULL") << QStringLiteral("HAS_BAD INT NOT NULL");
    for (const QString& v : valueColumns()) columns << v + QStringLiteral(" INTEGER NOT NULL");
    const QString table = QStringLiteral("CREATE TABLE %1 (%2, CONSTRAINT PK_MK_CHECK_SUM PRIMARY KEY (%3)) WITHOUT ROWID")
                              .arg(QLatin1String(kSumTable), columns.join(QStringLiteral(", ")), keyColumns().join(QStringLiteral(", ")));
    const QString roll = hasInspections(QStringLiteral("NEW"));
    return {
        native("MK_CHECK_SUM", table),
        // both scopes at once read the period's sums by check date
        native("IX_MK_CHECK_SUM_DATE", QStringLiteral("CREATE INDEX IX_MK_CHECK_SUM_DATE ON MK_CHECK_SUM (CHECK_DATE)")),
        // the lines a write emptied, found without a pass over the table
        native("IX_MK_CHECK_SUM_EMPTY", QStringLiteral("CREATE INDEX IX_MK_CHECK_SUM_EMPTY ON MK_CHECK_SUM (CHECKS) WHERE CHECKS = 0")),
        trigger("TR_MK_CHECK_SUM_INS", QStringLiteral("INSERT ON MK_CHECK"), {}, inspection(QStringLiteral("NEW"), {}) + emptied()),
        trigger("TR_MK_CHECK_SUM_DEL", QStringLiteral("DELETE ON MK_CHECK"), {}, inspection(QStringLiteral("OLD"), QStringLiteral("-")) + emptied()),
        trigger("TR_MK_CHECK_SUM_UPD", QStringLiteral("UPDATE OF %1 ON MK_CHECK").arg(inspectionColumns()), {},
                inspection(QStringLiteral("OLD"), QStringLiteral("-")) + inspection(QStringLiteral("NEW"), {}) + emptied()),
        // A roll made, removed or changed moves its inspections between lines, or between met
        // and not met; rolls without inspections (nearly every roll when it is made) cost a look-up.
        trigger("TR_MK_DAYMAKE_CHECK_SUM_INS", QStringLiteral("INSERT ON MK_DAYMAKE"), roll,
                inspectionsOf(QStringLiteral("NEW"), false, QStringLiteral("-")) + inspectionsOf(QStringLiteral("NEW"), true, {}) + emptied()),
        trigger("TR_MK_DAYMAKE_CHECK_SUM_DEL", QStringLiteral("DELETE ON MK_DAYMAKE"), hasInspections(QStringLiteral("OLD")),
                inspectionsOf(QStringLiteral("OLD"), true, QStringLiteral("-")) + inspectionsOf(QStringLiteral("OLD"), false, {}) + emptied()),
        trigger("TR_MK_DAYMAKE_CHECK_SUM_UPD", QStringLiteral("UPDATE OF ROLL_NUM, JOB_DATE, MACH_CODE, ORD_SERL, DAY_GUBUN, LOT_NO, WEIGHT, MANAGER ON MK_DAYMAKE"),
                QStringLiteral("OLD.ROLL_NUM = NEW.ROLL_NUM AND %1 AND %2").arg(rollChanged(), roll),
                inspectionsOf(QStringLiteral("OLD"), true, QStringLiteral("-")) + inspectionsOf(QStringLiteral("NEW"), true, {}) + emptied()),
        // renumbered: the old number's inspections lose their roll, the new number's gain it
        trigger("TR_MK_DAYMAKE_CHECK_SUM_NUM", QStringLiteral("UPDATE OF ROLL_NUM ON MK_DAYMAKE"), QStringLiteral("OLD.ROLL_NUM <> NEW.ROLL_NUM"),
                inspectionsOf(QStringLiteral("OLD"), true, QStringLiteral("-")) + inspectionsOf(QStringLiteral("OLD"), false, {})
                    + inspectionsOf(QStringLiteral("NEW"), false, QStringLiteral("-")) + inspectionsOf(QStringLiteral("NEW"), true, {}) + emptied()),
    };
}

db::SchemaRewrite fnKeptDefectSumsFill(int version)
{
    QStringList sums = keyColumns();
    QStringList fresh = contribution(QStringLiteral("a"), QStringLiteral("b"), kJoinedMeets, QString());
    const int keys = int(std::size(kSumKey));
    for (int i = 0; i < keys; ++i) fresh[i] += QStringLiteral(" AS ") + keyColumns()[i];
    for (int i = keys; i < fresh.size(); ++i) fresh[i] += QStringLiteral(" AS ") + valueColumns()[i - keys];
    for (const QString& v : valueColumns()) sums << QStringLiteral("sum(%1)").arg(v);
    const QString fill = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM (SELECT %4 FROM MK_CHECK a %5) GROUP BY %6")
                             .arg(QLatin1String(kSumTable), (keyColumns() + valueColumns()).join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")),
                                  fresh.join(QStringLiteral(", ")), rollJoin(QStringLiteral("a")), groupedKey());
    db::SchemaRewrite rewrite;
    rewrite.version = version;
    rewrite.statements = {"DELETE FROM MK_CHECK_SUM", fill.toStdString()};
    rewrite.sqliteOnly = true;
    return rewrite;
}

app::AreaCheck fnKeptDefectSumsCheck()
{
    app::AreaCheck check = app::fnRunsCheck("kept-defect-sums", 4, checkRun, 2);
    check.notes = [](db::DbSession& db, QStringList* notes, QString*) {
        if (db.connection()->isServer()) *notes << QStringLiteral("the server keeps no defect sums (it sums the inspections themselves)");
        return true;
    };
    return check;
}

} // namespace fabric
