/*
 * Builds the SQL of a report grouped by up to kGroupedLevelCount chosen dimensions and reads its
 * result, closing it with a total row. fnGroupedLevels turns the choices into select, join, group
 * and order pieces, and fnGroupedFinish ends a statement with the filters, the grouping and the
 * order. GroupedRowReader then hands out the rows one at a time, summing as it goes, and
 * fnGroupedRows collects them all. Sums are kept as whole ten-thousandths, so adding them up
 * brings in no binary rounding.
 */
#include "queries/common/grouped_levels.h"

#include "db/db_session.h"

#include <algorithm>
#include <cmath>

namespace queries {

QString fnGroupedAlias(int level) { return QStringLiteral("A%1").arg(level); }

// Catalogue texts write {a} where the level's alias belongs, so one dimension can stand at any
// level: at level 2, "{a}.X" becomes "A2.X".
QString fnGroupedText(const QString& text, int level)
{
    return QString(text).replace(QStringLiteral("{a}"), fnGroupedAlias(level));
}

// Catalogue entry 0 is the empty choice. It is marked used beforehand, so choosing it, an index
// outside the catalogue or a dimension already taken by an earlier level all give a blank level.
GroupedPieces fnGroupedLevels(const std::vector<GroupedDimension>& catalogue, const GroupedChoices& choices,
                              int levelCount)
{
    GroupedPieces p;
    std::vector<bool> used(catalogue.size(), false);
    if (!used.empty()) used[0] = true;
    for (int level = 0; level < std::min(levelCount, kGroupedLevelCount); ++level) {
        const int c = choices[level];
        if (c < 0 || c >= int(catalogue.size()) || used[c]) {
            // A blank level still selects an empty string, which keeps a column in its place, but
            // it adds nothing to the joins, the grouping or the order.
            p.select += QStringLiteral("'', ");
            continue;
        }
        used[c] = true;
        const GroupedDimension& d = catalogue[c];
        p.select += fnGroupedText(d.select, level);
        // Joins are compared line by line with those of earlier levels. A line without {a} reads
        // the same at each level and is joined once; a line with it differs by alias and is joined
        // again.
        const QStringList had = p.join.split('\n');
        for (const QString& fragment : fnGroupedText(d.join, level).split('\n', Qt::SkipEmptyParts))
            if (!had.contains(fragment)) p.join += fragment + '\n';
        p.group += fnGroupedText(d.group, level);
        p.order += fnGroupedText(d.sort.isEmpty() ? d.group : d.sort, level);
        p.shown[level] = c;
        if (d.sales) p.salesLevel = level;
        if (d.roll) p.rollLevel = level;
    }
    return p;
}

// The first caption carries the level's number, so level 1 starts with "2" and the caption. Only
// level 0 is cut to firstLevelCount entries.
QStringList fnGroupedCaptions(const std::vector<GroupedDimension>& catalogue, int level, bool vietnamese,
                              int firstLevelCount)
{
    QStringList out;
    const int n = level == 0 ? std::min<int>(firstLevelCount, int(catalogue.size())) : int(catalogue.size());
    for (int i = 0; i < n; ++i) {
        const QString caption = vietnamese ? catalogue[i].vietnamese : catalogue[i].korean;
        out << (i == 0 ? QString::number(level + 1) + caption : caption);
    }
    return out;
}

} // namespace queries

namespace queries {

// Each value is bound to a marker and appended to `params`, so the terms must follow the text
// whose parameters are already there. The expression itself goes into the SQL as it stands.
QString fnGroupedFilterTerms(const std::vector<GroupedFilter>& filters, std::vector<db::Value>& params)
{
    QString sql;
    for (const GroupedFilter& f : filters) {
        sql += QStringLiteral(" AND ") + f.expression.trimmed() + QStringLiteral(" = ?\n");
        params.emplace_back(f.value.toStdString());
    }
    return sql;
}

} // namespace queries

namespace queries {

// `params` must match the markers of the finished text in order. `where` comes after the joins and
// directly before GROUP BY.
GroupedStatement fnGroupedList(const GroupedDimension& d, int level, const QString& from, const QString& where,
                               std::vector<db::Value> params)
{
    // the group item without its closing comma
    QString value = fnGroupedText(d.group, level).trimmed();
    // A comma left here would stand right before ORDER BY and break the statement.
    if (value.endsWith(QLatin1Char(','))) value.chop(1);
    return {QStringLiteral(" SELECT ") + fnGroupedText(d.list, level) + from + fnGroupedText(d.join, level) + where
                + QStringLiteral(" GROUP BY ") + value.trimmed() + QStringLiteral("\n ORDER BY ") + fnGroupedText(d.order, level),
            std::move(params)};
}

QString fnGroupedJoins(const GroupedPieces& pieces)
{
    return pieces.join.size() > 2 ? pieces.join.left(pieces.join.size() - 2) + "\n" : QString();
}

// The statement must already have its WHERE clause, since the filters are added as AND terms.
void fnGroupedFinish(const GroupedPieces& pieces, const std::vector<GroupedFilter>& filters, GroupedStatement& st)
{
    st.sql += fnGroupedFilterTerms(filters, st.params);
    // Sums without grouping give one row even over no line at all: that row would stand above the
    // total row as a group of nothing.
    if (pieces.group.isEmpty()) {
        st.sql += QStringLiteral(" HAVING COUNT(*) > 0\n");
        return;
    }
    // Group items end in a comma and a space, so two characters go; the order text is trimmed
    // first and loses only its comma.
    const QString g = pieces.group.left(pieces.group.size() - 2);
    const QString order = pieces.order.trimmed();
    st.sql += QStringLiteral(" GROUP BY ") + g + QStringLiteral("\n ORDER BY ") + order.left(order.size() - 1);
}

// Scope 0 leaves the samples out, 1 takes them alone, and other values set no condition. The
// statement must name its style table Z.
QString fnGroupedScope(int scope)
{
    if (scope == 0) return QStringLiteral(" AND Z.STYLE_NO <> '샘플'\n");
    if (scope == 1) return QStringLiteral(" AND Z.STYLE_NO = '샘플'\n");
    return {};
}

QString fnGroupedTotalText(std::int64_t tenThousandths, int decimals)
{
    // Rounded on the exact count, half away from zero as the lines' own figures are: through a
    // double, 4641.95 is 4641.9499... and would show 4641.9.
    decimals = std::clamp(decimals, 0, 4);
    std::int64_t scale = 1, unit = 1;
    for (int d = decimals; d < 4; ++d) scale *= 10;
    for (int d = 0; d < decimals; ++d) unit *= 10;
    // For 4641.95 at one decimal, (46419500 + 500) / 1000 gives 46420 units, shown as "4642.0". A
    // negative amount that rounds to zero loses its sign.
    const std::int64_t units = ((tenThousandths < 0 ? -tenThousandths : tenThousandths) + scale / 2) / scale;
    QString text = (tenThousandths < 0 && units != 0 ? QStringLiteral("-") : QString()) + QString::number(units / unit);
    if (decimals > 0) text += QLatin1Char('.') + QString::number(units % unit).rightJustified(decimals, QLatin1Char('0'));
    return text;
}

namespace {

// A field's number in ten-thousandths as llround(toDouble(text) * 10000) gives it. Plain digits of
// at most four decimals and eleven whole digits (nearly every field) are counted without the
// double: below 10^15 ten-thousandths the double's error stays under a quarter of one, so the
// count is the same; anything else goes through the double.
std::int64_t tenThousandthsOf(const QString& text)
{
    const QStringView t = QStringView(text).trimmed();
    qsizetype i = 0;
    const bool minus = !t.isEmpty() && t[0] == QLatin1Char('-');
    if (minus) ++i;
    std::int64_t units = 0;
    int digits = 0, decimals = -1;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            units = units * 10 + (c - u'0');
            ++digits;
            if (decimals >= 0) ++decimals;
        } else if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
    }
    if (i < t.size() || digits == 0 || decimals > 4 || digits - std::max(decimals, 0) > 11)
        return std::llround(t.toDouble() * 10000.0);
    for (int d = std::max(decimals, 0); d < 4; ++d) units *= 10;
    return minus ? -units : units;
}

} // namespace

bool GroupedRowReader::open(db::DbSession& db, const GroupedStatement& st)
{
    db_ = nullptr;
    rows_ = 0;
    total_.assign(reading_.sums.size(), 0);
    // Set before the query runs, so that after a failed open next() returns false at once instead
    // of giving a total row.
    totalGiven_ = true;
    if (!db.OpenResult(st.sql, st.params)) return false;
    db_ = &db;
    rows_ = db.RecordCount();
    totalGiven_ = false;
    return true;
}

// Gives the result's rows, then the total row once, then false. A query that opened without rows
// still gives a total of zeros. The session must outlive the reading, as its result is closed only
// when the rows run out.
bool GroupedRowReader::next(std::vector<QString>& fields)
{
    const int n = reading_.fieldCount;
    fields.resize(std::size_t(n));
    if (db_ && !db_->EOF()) {
        for (int f = 0; f < n; ++f) fields[std::size_t(f)] = db_->GData(f);
        for (std::size_t i = 0; i < reading_.sums.size(); ++i)
            total_[i] += tenThousandthsOf(fields[std::size_t(reading_.sums[i].field)]);
        db_->MoveNext();
        return true;
    }
    if (db_) {
        db_->MClose();
        db_ = nullptr;
    }
    if (totalGiven_) return false;
    totalGiven_ = true;
    // The fields still hold the last row, or strings the caller has moved out, so each is emptied
    // before the totals go in.
    for (QString& f : fields) f = QString();
    fields[0] = QStringLiteral("합  계");
    for (std::size_t i = 0; i < reading_.sums.size(); ++i)
        fields[std::size_t(reading_.sums[i].field)] = fnGroupedTotalText(total_[i], reading_.sums[i].decimals);
    // Runs last, so it can replace what was just written, and it gets the unrounded totals.
    if (reading_.finishTotal) reading_.finishTotal(fields, total_);
    return true;
}

// On failure `rows` is left empty; on success its last entry is the total row, for which the
// reserve adds one.
bool fnGroupedRows(db::DbSession& db, const GroupedStatement& st, const GroupedReading& reading,
                   std::vector<QStringList>& rows)
{
    rows.clear();
    GroupedRowReader reader(reading);
    if (!reader.open(db, st)) return false;
    rows.reserve(std::size_t(reader.rowCount()) + 1);
    std::vector<QString> fields;
    while (reader.next(fields)) rows.emplace_back(std::make_move_iterator(fields.begin()), std::make_move_iterator(fields.end()));
    return true;
}

bool fnGroupedRows(db::DbSession& db, const GroupedStatement& st, int fieldCount, const std::vector<GroupedSum>& sums,
                   std::vector<QStringList>& rows)
{
    return fnGroupedRows(db, st, GroupedReading{fieldCount, sums, {}}, rows);
}

} // namespace queries
