/*
 * Builds a select from what the caller has set, reads all its rows, lets the user pick one in the
 * platform's finder and keeps it to be written into boxes or a grid row. Both dialogs share
 * readRows and choose; one has a fixed code and name pair, the other a list of columns. Cancelled
 * is true from the start of Show until a row is chosen, so it has to be tested before the Apply
 * methods, which write whatever was kept last.
 */
#include "data/finder_dialogs.h"

#include <algorithm>

#include <QLocale>

#include "app/error_box.h"
#include "controls/grid/spread.h"
#include "data/bound_controls.h"
#include "data/feedback.h"
#include "db/db_session.h"
#include "platform/dialogs.h"

namespace {

// Reads every row of `sql`; nullopt (after the error box) when it cannot run.
std::optional<QList<QStringList>> readRows(const QString& sql, int fields)
{
    // The rows are copied out as text, so this session has ended before the finder opens.
    db::DbSession s(data::fnSharedConnection());
    if (!s.OpenResult(sql, 1, 3)) {
        sbErrorBox(s.ErrorText());
        return std::nullopt;
    }
    QList<QStringList> rows;
    rows.reserve(s.RecordCount());
    for (; !s.EOF(); s.MoveNext()) {
        QStringList row;
        for (int i = 0; i < fields; ++i)
            row << s.GData(i);
        rows << row;
    }
    return rows;
}

// The finder shows only the columns that have a width; the chosen index is that of `rows`.
std::optional<int> choose(const QString& title, const QList<platform::FinderColumn>& columns,
                          const std::vector<int>& shown, const QList<QStringList>& rows, const QString& search,
                          const std::function<QString(int col, const QString&)>& display)
{
    // Only the visible cells are formatted; `rows` keeps the raw values. Both lists keep the same
    // row order, so one index fits both. With `shown` {0, 2}, a row (A, B, C) appears as (A, C).
    QList<QStringList> visible;
    visible.reserve(rows.size());
    for (const QStringList& row : rows) {
        QStringList v;
        for (int c : shown)
            v << display(c, row.value(c));
        visible << v;
    }
    return platform::Dialogs::current().chooseRow(title, columns, visible, search);
}

// The text after the last dot, so "a.CUST_NM" gives "CUST_NM"; a name without a dot comes back
// trimmed but whole.
QString aliasOf(const QString& fieldExpr)
{
    const QString name = fieldExpr.trimmed();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

} // namespace

void CodeFinderDialog::ColumnHeader(int index, const QString& caption, int width)
{
    // Columns count from 1 here, and other numbers are ignored. A width of 0 hides the column, yet
    // its value is still read and returned.
    if (index == 1 || index == 2)
        headers_[index - 1] = {caption, width};
}

QString CodeFinderDialog::query() const
{
    QString sql = QStringLiteral("select distinct ") + CodeField + QStringLiteral(", ") + NameField
        + QStringLiteral(" from ") + TableName;
    if (!WhereClause.trimmed().isEmpty())
        sql += QStringLiteral("\n where ") + WhereClause;
    // Positions follow the select list above: 2 is the name, 1 the code. Anything but exactly "N"
    // sorts by code.
    return sql + (SearchField == QLatin1String("N") ? QStringLiteral("\n order by 2") : QStringLiteral("\n order by 1"));
}

void CodeFinderDialog::Show()
{
    // Set before the query, so a failed query and a closed finder both end as cancelled, with the
    // previous code and name untouched.
    Cancelled = true;
    const std::optional<QList<QStringList>> rows = readRows(query(), 2);
    if (!rows)
        return;
    QList<platform::FinderColumn> columns;
    std::vector<int> shown;
    for (int c = 0; c < 2; ++c)
        if (headers_[c].width > 0) {
            columns << platform::FinderColumn{headers_[c].caption, headers_[c].width};
            shown.push_back(c);
        }
    const std::optional<int> chosen =
        choose(Title, columns, shown, *rows, QString(), [](int, const QString& v) { return v; });
    if (!chosen || *chosen < 0 || *chosen >= rows->size())
        return;
    code_ = (*rows)[*chosen].value(0);
    name_ = (*rows)[*chosen].value(1);
    Cancelled = false;
}

void CodeFinderDialog::ApplyToBoxes()
{
    if (CodeBox)
        data::sbControlSetText(CodeBox, code_);
    if (NameBox)
        data::sbControlSetText(NameBox, name_);
}

void CodeFinderDialog::ApplyToGrid()
{
    if (!TargetGrid)
        return;
    TargetGrid->SetText(TargetCol, TargetRow, code_);
    // A name column of 0 means the name is not wanted.
    if (TargetNameCol != 0)
        TargetGrid->SetText(TargetNameCol, TargetRow, name_);
}

MultiCodeFinderDialog::Column& MultiCodeFinderDialog::columnAt(int& counter)
{
    // The counter is the index of the new column. Resizing to it also drops later columns, so a
    // caller that starts again at 0 rebuilds the list. The reference returned holds only until the
    // next resize.
    columns_.resize(std::size_t(std::max(counter, 0)) + 1);
    ++counter;
    return columns_.back();
}

QWidget* MultiCodeFinderDialog::AddColumn(int& counter, const QString& fieldExpr, const QString& caption,
                                          const QString& typeLetter, int width, int decimals, QWidget* target,
                                          const QString& secondExpr, bool returnFlag)
{
    Column& c = columnAt(counter);
    // Every field is replaced, the order number with 0, so SortColumn has to be called after the
    // column is added.
    c = Column{fieldExpr, caption, typeLetter, width, decimals, target, 0, secondExpr, returnFlag, 0};
    return target;
}

void MultiCodeFinderDialog::AddGridColumn(int& counter, const QString& fieldExpr, const QString& caption,
                                          const QString& typeLetter, int width, int decimals, int targetCol,
                                          const QString& secondExpr, bool returnFlag)
{
    Column& c = columnAt(counter);
    c = Column{fieldExpr, caption, typeLetter, width, decimals, nullptr, targetCol, secondExpr, returnFlag, 0};
}

void MultiCodeFinderDialog::SortColumn(int index, int orderNo)
{
    // This index counts from 0, and one with no column yet is ignored.
    if (index >= 0 && std::size_t(index) < columns_.size())
        columns_[std::size_t(index)].orderNo = orderNo;
}

QString MultiCodeFinderDialog::query() const
{
    QStringList items;
    std::vector<std::pair<int, int>> order; // order number, 1-based position
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& c = columns_[i];
        // A second expression replaces the field but keeps its name: "max(a.NM)" for "a.NM" is
        // selected as "max(a.NM) as NM".
        items << (c.secondExpr.trimmed().isEmpty() ? c.fieldExpr : c.secondExpr + QStringLiteral(" as ") + aliasOf(c.fieldExpr));
        if (c.orderNo > 0)
            order.emplace_back(c.orderNo, int(i) + 1);
    }
    // Pairs sort by order number, then by position. Order numbers 2, 0, 1 on three columns give
    // (1, 3), (2, 1) and so "order by 3, 1"; the column with 0 is left out.
    std::stable_sort(order.begin(), order.end());
    QString sql = QStringLiteral("select ") + items.join(QStringLiteral(", ")) + QLatin1Char(' ') + FromWhere;
    if (!order.empty()) {
        QStringList positions;
        for (const auto& [no, position] : order)
            positions << QString::number(position);
        sql += QStringLiteral("\n order by ") + positions.join(QStringLiteral(", "));
    }
    return sql;
}

void MultiCodeFinderDialog::Show(const std::optional<QString>& initialSearch)
{
    Cancelled = true;
    const std::optional<QList<QStringList>> rows = readRows(query(), int(columns_.size()));
    if (!rows)
        return;
    QList<platform::FinderColumn> columns;
    std::vector<int> shown;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].width > 0) {
            columns << platform::FinderColumn{columns_[i].caption, columns_[i].width};
            shown.push_back(int(i));
        }
    const QLocale numbers(QLocale::English);
    auto display = [&](int col, const QString& value) {
        const Column& c = columns_[std::size_t(col)];
        bool ok = false;
        const double v = value.toDouble(&ok);
        // Only "F" columns holding a number are formatted: "1234.5" with two decimals shows as
        // "1,234.50". Other text is shown as read.
        return c.typeLetter == QLatin1String("F") && ok ? numbers.toString(v, 'f', c.decimals) : value;
    };
    const std::optional<int> chosen = choose(Title, columns, shown, *rows, initialSearch.value_or(QString()), display);
    if (!chosen || *chosen < 0 || *chosen >= rows->size())
        return;
    // The whole raw row is kept, so hidden columns can be returned too and no thousands separators
    // reach the targets.
    chosen_ = (*rows)[*chosen];
    Cancelled = false;
}

void MultiCodeFinderDialog::ApplyToBoxes()
{
    // Position i in the kept row belongs to column i, since query() selects one item per column in
    // order.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].returnFlag && columns_[i].target)
            data::sbControlSetText(columns_[i].target, chosen_.value(int(i)));
}

void MultiCodeFinderDialog::ApplyToGrid()
{
    if (!TargetGrid)
        return;
    // Columns added for a box have target column 0 and are passed over here.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].returnFlag && columns_[i].targetCol > 0)
            TargetGrid->SetText(columns_[i].targetCol, TargetRow, chosen_.value(int(i)));
}
