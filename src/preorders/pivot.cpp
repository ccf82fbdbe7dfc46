/*
 * Builds a grouped SELECT for one of three cross tables, reads its records by field position, and
 * turns the column key of each record into a column of the result. The pivot takes two passes over
 * the records: the first settles the set and order of the columns, the second fills rows whose
 * cells are indexed by that order. It relies on the query's ORDER BY to bring the records of one
 * row together.
 */
#include "preorders/pivot.h"

#include <algorithm>
#include <map>

#include "db/db_session.h"
#include "gridtools/number_text.h"
#include "orders/worksheet_rules.h"

namespace preorders {

namespace {

// A count that reads as zero gets the empty key, so "0" and a blank share one column; " 18 "
// becomes "18".
QString unknownIfNoNeedles(const QString& text)
{
    return fnNumberValue(text) == 0 ? QString() : text.trimmed();
}

// An empty key comes before every other, and two empty keys are equal, as a strict ordering for
// the sort requires. Numeric comparison puts "9" before "18", where text comparison would do the
// reverse.
bool columnBefore(const QString& a, const QString& b, bool numeric)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && !b.isEmpty();
    if (numeric)
        return fnNumberValue(a) < fnNumberValue(b);
    return a < b;
}

} // namespace

int fnPivotLabelCount(PivotKind kind) { return kind == PivotKind::ItemByStructure ? 1 : 2; }

QString fnPivotSql(PivotKind kind, const ConsultConditions& c)
{
    // fnReadPivot reads these fields by position, so a change to a SELECT list must be matched
    // there. The outer joins keep orders whose code has no record in the joined name table; they
    // still count, with an empty name.
    switch (kind) {
    case PivotKind::ItemByStructure:
        return QStringLiteral("SELECT A.COM_CODE, D.SNAME, A.TF_CODE, C.TF_NAME, COUNT(A.RECEIPT_NO), SUM(A.ORDER_QTY)")
            + fnConsultFromWhere(c, QStringLiteral("\n  LEFT OUTER JOIN TSL15 D ON A.COM_CODE = D.CODE"
                                                   "\n  LEFT OUTER JOIN MK_FORMATION C ON A.TG_CODE = C.TG_CODE"
                                                   " AND A.TF_CODE = C.TF_CODE"))
            + QStringLiteral("\n GROUP BY A.COM_CODE, D.SNAME, A.TF_CODE, C.TF_NAME"
                             "\n ORDER BY A.COM_CODE, A.TF_CODE");
    case PivotKind::ItemByNeedle:
        return QStringLiteral("SELECT A.TG_CODE, A.COM_CODE, E.TG_NAME, D.SNAME, A.CHIM_CNT1, COUNT(A.RECEIPT_NO), "
                              "SUM(A.ORDER_QTY)")
            + fnConsultFromWhere(c, QStringLiteral("\n  LEFT OUTER JOIN TSL15 D ON A.COM_CODE = D.CODE"
                                                   "\n  LEFT OUTER JOIN MK_TEXTILE_GROUP E ON A.TG_CODE = E.TG_CODE"))
            + QStringLiteral("\n GROUP BY A.TG_CODE, A.COM_CODE, E.TG_NAME, D.SNAME, A.CHIM_CNT1"
                             "\n ORDER BY A.TG_CODE, A.COM_CODE, A.CHIM_CNT1");
    case PivotKind::StructureByNeedle:
        return QStringLiteral("SELECT A.TG_CODE, A.TF_CODE, A.COM_CODE, E.TF_NAME, D.SNAME, A.CHIM_CNT1, "
                              "COUNT(A.RECEIPT_NO), SUM(A.ORDER_QTY)")
            + fnConsultFromWhere(c, QStringLiteral("\n  LEFT OUTER JOIN TSL15 D ON A.COM_CODE = D.CODE"
                                                   "\n  LEFT OUTER JOIN MK_FORMATION E ON A.TG_CODE = E.TG_CODE"
                                                   " AND A.TF_CODE = E.TF_CODE"))
            + QStringLiteral("\n GROUP BY A.TG_CODE, A.TF_CODE, A.COM_CODE, E.TF_NAME, D.SNAME, A.CHIM_CNT1"
                             "\n ORDER BY A.TG_CODE, A.TF_CODE, A.COM_CODE, A.CHIM_CNT1");
    }
    return {};
}

PivotTable fnPivot(const std::vector<PivotInput>& input, bool needleColumns)
{
    PivotTable t;
    // The columns: every key once, the unknown first, then by key.
    std::vector<QString> keys;
    std::map<QString, QString> names;
    for (const PivotInput& in : input) {
        const QString key = needleColumns ? unknownIfNoNeedles(in.columnKey) : in.columnKey.trimmed();
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
        // The reference lets a later record supply the name while the stored one is still empty.
        QString& name = names[key];
        if (name.isEmpty())
            name = in.columnName.trimmed();
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const QString& a, const QString& b) { return columnBefore(a, b, needleColumns); });
    std::map<QString, std::size_t> position;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        position[keys[i]] = i;
        // Sorted needle keys "", "9", "18" give the captions "1. 미정", "2. 9", "3. 18".
        const QString shown = keys[i].isEmpty() ? QStringLiteral("미정") : needleColumns ? keys[i] : names[keys[i]];
        t.columns.push_back({keys[i], QStringLiteral("%1. %2").arg(i + 1).arg(shown)});
    }
    const std::size_t n = keys.size();
    // Every row starts with a zero for each column, so a combination the query did not return
    // reads as 0 and indexes agree across rows and total.
    auto blank = [n] {
        PivotRow r;
        r.counts.assign(n, 0);
        r.quantities.assign(n, 0);
        return r;
    };
    t.total = blank();
    QStringList lastKey;
    for (const PivotInput& in : input) {
        // A new row starts when the key differs from the record before, not from all earlier rows:
        // keys A, A, B give two rows, but A, B, A would give three. The test for no rows covers a
        // first key that equals the empty lastKey.
        if (t.rows.empty() || in.rowKey != lastKey) {
            t.rows.push_back(blank());
            t.rows.back().labels = in.labels;
            lastKey = in.rowKey;
        }
        // The key must be normalised exactly as in the first pass; a key missing from position
        // would be inserted with index 0 and land in the first column.
        const QString key = needleColumns ? unknownIfNoNeedles(in.columnKey) : in.columnKey.trimmed();
        const std::size_t c = position[key];
        for (PivotRow* r : {&t.rows.back(), &t.total}) {
            // Added rather than assigned, since several records can meet in one cell: a row with 2
            // orders without a needle count and 3 with count 0 shows 5 under "미정".
            r->counts[c] += in.count;
            r->quantities[c] += in.quantity;
            r->totalCount += in.count;
            r->totalQuantity += in.quantity;
        }
    }
    return t;
}

bool fnReadPivot(db::DbSession& db, PivotKind kind, const ConsultConditions& c, PivotTable& out, QString* error)
{
    if (!db.OpenResult(fnPivotSql(kind, c))) {
        if (error)
            *error = db.ErrorText();
        return false;
    }
    // Fields: the row keys, the labels, the column key, the structure's name (structure columns
    // only), the count and the quantity.
    const bool byStructure = kind == PivotKind::ItemByStructure;
    // For StructureByNeedle the keys are fields 0 to 2, the labels 3 and 4, the column key 5, the
    // count 6 and the quantity 7. For ItemByStructure they are 0, 1, 2, then the name in 3, the
    // count in 4 and the quantity in 5.
    const int keys = byStructure ? 1 : kind == PivotKind::StructureByNeedle ? 3 : 2;
    const int labels = fnPivotLabelCount(kind);
    std::vector<PivotInput> input;
    for (; !db.EOF(); db.MoveNext()) {
        PivotInput in;
        int f = 0;
        for (; f < keys; ++f)
            in.rowKey << db.GData(f).trimmed();
        for (int i = 0; i < labels; ++i)
            in.labels << db.GData(f++);
        in.columnKey = db.GData(f++);
        in.columnName = byStructure ? db.GData(f++) : in.columnKey;
        in.count = fnNumberValue(db.GData(f));
        in.quantity = fnNumberValue(db.GData(f + 1));
        input.push_back(std::move(in));
    }
    db.MClose();
    // Pivoted only after the last record, because any record may still add a column.
    out = fnPivot(input, !byStructure);
    return true;
}

} // namespace preorders
