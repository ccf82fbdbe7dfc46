#include "data/lookups/finder_dialogs.h"

#include <algorithm>
#include <utility>

#include <QLocale>

#include "app/shell/error_box.h"
#include "controls/grid/spread.h"
#include "controls/user_edit.h"
#include "data/binding/bound_controls.h"
#include "data/feedback.h"
#include "data/number_order.h"
#include "data/sql_text.h"
#include "db/db_session.h"
#include "platform/dialogs.h"
#include "platform/finder_input.h"

namespace {

// A choice written into a grid cell is the user's edit of the grid, as a text typed there is:
// closing or resetting the screen asks before it drops it, where a choice left alone went
// without a word.
void chooseInto(Spread& grid, int col, int row, const QString& text)
{
    const QString before = grid.GetText(col, row);
    grid.SetText(col, row, text);
    if (grid.GetText(col, row) != before) grid.noteUserEdit();
}

// The search box's input by the finder's letter: "E" the keys' letters, "N" digits, any other
// ("H", "") the user's input method.
platform::FinderInput fnFinderInput(const QString& mode)
{
    if (mode == QLatin1String("E")) return platform::FinderInput::Latin;
    if (mode == QLatin1String("N")) return platform::FinderInput::Digits;
    return platform::FinderInput::Native;
}

// Reads every row of `sql`; nullopt (after the error box) when it cannot run.
std::optional<QList<QStringList>> readRows(const QString& sql, int fields)
{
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

// A page of `query`'s rows for a search text: the statement becomes a derived table whose
// columns are C1..Cn, filtered on the shown columns and cut to `limit` rows, so that a finder
// over a large table never reads it whole. `orderBy` is the finder's own order ("1, 2").
QString pageQuery(const QStringList& items, const QString& fromWhere, const std::vector<int>& shown,
                  const QString& orderBy, const QString& search, int limit)
{
    QStringList named;
    for (int i = 0; i < items.size(); ++i)
        named << items[i] + QStringLiteral(" as C%1").arg(i + 1);
    QString sql = QStringLiteral("select top %1 * from (select ").arg(limit) + named.join(QStringLiteral(", "))
        + QLatin1Char(' ') + fromWhere + QStringLiteral("\n) F");
    if (!search.isEmpty()) {
        QStringList any;
        for (int c : shown)
            any << QStringLiteral("F.C%1 like '%%2%'").arg(c + 1).arg(fnSqlLikeText(search));
        if (!any.isEmpty())
            sql += QStringLiteral("\n where ") + any.join(QStringLiteral(" or "));
    }
    if (!orderBy.isEmpty())
        sql += QStringLiteral("\n order by ") + orderBy;
    return sql;
}

// The finder shows only the columns that have a width; it reads a page of rows for each search
// text through `read`, and the chosen row is one of the page read last.
std::optional<QStringList> choose(const QString& title, const QList<platform::FinderColumn>& columns,
                                  const std::vector<int>& shown, const QString& search,
                                  const std::function<std::optional<QList<QStringList>>(const QString&, int)>& read,
                                  const std::function<QString(int col, const QString&)>& display)
{
    // The first page is read before the finder shows, so that a statement that cannot run shows
    // its error instead of an empty finder.
    std::optional<QList<QStringList>> first = read(search.trimmed(), platform::kFinderPageRows);
    if (!first)
        return std::nullopt;
    QList<QStringList> page;
    bool failed = false;
    auto source = [&](const QString& text, int limit) {
        QList<QStringList> visible;
        std::optional<QList<QStringList>> rows;
        if (first && text == search.trimmed() && limit == platform::kFinderPageRows)
            rows = std::exchange(first, std::nullopt);
        else if (!failed)
            rows = read(text, limit);
        failed = failed || !rows;
        page = rows.value_or(QList<QStringList>());
        for (const QStringList& row : page) {
            QStringList v;
            for (int c : shown)
                v << display(c, row.value(c));
            visible << v;
        }
        return visible;
    };
    const std::optional<int> chosen = platform::Dialogs::current().chooseRowFrom(title, columns, source, search);
    if (failed || !chosen || *chosen < 0 || *chosen >= page.size())
        return std::nullopt;
    return page[*chosen];
}

QString aliasOf(const QString& fieldExpr)
{
    const QString name = fieldExpr.trimmed();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

} // namespace

void CodeFinderDialog::ColumnHeader(int index, const QString& caption, int width)
{
    if (index == 1 || index == 2)
        headers_[index - 1] = {caption, width};
}

// The finder's order over its code and name columns. Machines are known by their numbers on the
// floor: a finder of machines lists them in number order ("2" before "10"), whether searched by
// name or by code, as every list of machines does, the code deciding between equal names.
QString CodeFinderDialog::orderOver(const QString& code, const QString& name) const
{
    if (TableName.trimmed().compare(QLatin1String("MK_MACHINE"), Qt::CaseInsensitive) == 0
        && NameField.contains(QLatin1String("MACH_NAME"), Qt::CaseInsensitive))
        return fnNumberFirstOrder(name) + QStringLiteral(", ") + code;
    // The other column decides between rows that share the one searched on (two codes of one
    // name), so the rows come in one order on every backend.
    return SearchField == QLatin1String("N") ? QStringLiteral("2, 1") : QStringLiteral("1, 2");
}

QString CodeFinderDialog::query() const
{
    QString sql = QStringLiteral("select distinct ") + CodeField + QStringLiteral(", ") + NameField
        + QStringLiteral(" from ") + TableName;
    if (!WhereClause.trimmed().isEmpty())
        sql += QStringLiteral("\n where ") + WhereClause;
    return sql + QStringLiteral("\n order by ") + orderOver(CodeField, NameField);
}

void CodeFinderDialog::Show()
{
    Cancelled = true;
    QString from = QStringLiteral("from ") + TableName;
    if (!WhereClause.trimmed().isEmpty())
        from += QStringLiteral("\n where ") + WhereClause;
    const QStringList items{QStringLiteral("distinct ") + CodeField, NameField};
    QList<platform::FinderColumn> columns;
    std::vector<int> shown;
    for (int c = 0; c < 2; ++c)
        if (headers_[c].width > 0) {
            columns << platform::FinderColumn{headers_[c].caption, headers_[c].width};
            shown.push_back(c);
        }
    const QString order = orderOver(QStringLiteral("F.C1"), QStringLiteral("F.C2"));
    auto read = [&](const QString& search, int limit) {
        return readRows(pageQuery(items, from, shown, order, search, limit), 2);
    };
    const platform::FinderInputScope input(fnFinderInput(InputMode));
    const std::optional<QStringList> chosen =
        choose(Title, columns, shown, QString(), read, [](int, const QString& v) { return v; });
    if (!chosen)
        return;
    code_ = chosen->value(0);
    name_ = chosen->value(1);
    Cancelled = false;
}

namespace {

// A finder's choice is the clerk's own input, as if typed: a box it changes counts as edited, so
// closing the screen or moving away asks about it as it asks about typing (a screen that takes a
// box as a search key leaves it out of its question for typing and choosing alike).
void sbPick(QWidget* box, const QString& text)
{
    const QString before = data::fnControlText(box);
    data::sbControlSetText(box, text);
    if (data::fnControlText(box) != before)
        controls::setUserEdited(box, true);
}

} // namespace

void CodeFinderDialog::ApplyToBoxes()
{
    if (CodeBox)
        sbPick(CodeBox, code_);
    if (NameBox)
        sbPick(NameBox, name_);
}

void CodeFinderDialog::ApplyToGrid()
{
    if (!TargetGrid)
        return;
    chooseInto(*TargetGrid, TargetCol, TargetRow, code_);
    if (TargetNameCol != 0)
        chooseInto(*TargetGrid, TargetNameCol, TargetRow, name_);
}

MultiCodeFinderDialog::Column& MultiCodeFinderDialog::columnAt(int& counter)
{
    columns_.resize(std::size_t(std::max(counter, 0)) + 1);
    ++counter;
    return columns_.back();
}

QWidget* MultiCodeFinderDialog::AddColumn(int& counter, const QString& fieldExpr, const QString& caption,
                                          const QString& typeLetter, int width, int decimals, QWidget* target,
                                          const QString& secondExpr, bool returnFlag)
{
    Column& c = columnAt(counter);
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
    if (index >= 0 && std::size_t(index) < columns_.size())
        columns_[std::size_t(index)].orderNo = orderNo;
}

QStringList MultiCodeFinderDialog::selectItems(bool named) const
{
    QStringList items;
    for (const Column& c : columns_) {
        const QString expr = c.secondExpr.trimmed().isEmpty() ? c.fieldExpr : c.secondExpr;
        items << (named || c.secondExpr.trimmed().isEmpty() ? expr : expr + QStringLiteral(" as ") + aliasOf(c.fieldExpr));
    }
    return items;
}

QString MultiCodeFinderDialog::orderBy() const
{
    std::vector<std::pair<int, int>> order; // order number, 1-based position
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].orderNo > 0)
            order.emplace_back(columns_[i].orderNo, int(i) + 1);
    std::stable_sort(order.begin(), order.end());
    QStringList positions;
    for (const auto& [no, position] : order)
        positions << QString::number(position);
    // The rows are distinct: the remaining columns, in their place, decide between rows that share
    // the finder's own order (and give a finder of none the order of its first column), so that
    // the same rows never come in another order from one backend or search to the next.
    for (std::size_t i = 1; i <= columns_.size(); ++i)
        if (!positions.contains(QString::number(i))) positions << QString::number(i);
    return positions.join(QStringLiteral(", "));
}

QString MultiCodeFinderDialog::query() const
{
    QString sql = QStringLiteral("select distinct ") + selectItems(false).join(QStringLiteral(", ")) + QLatin1Char(' ') + FromWhere;
    const QString order = orderBy();
    if (!order.isEmpty())
        sql += QStringLiteral("\n order by ") + order;
    return sql;
}

void MultiCodeFinderDialog::Show(const std::optional<QString>& initialSearch)
{
    Cancelled = true;
    QList<platform::FinderColumn> columns;
    std::vector<int> shown;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].width > 0) {
            // the letter of a definition places its cells: "C" centred, a number ("F") or "R" to
            // the right, where its digits stand under one another, anything else to the left
            const QString& letter = columns_[i].typeLetter;
            const Qt::Alignment place = letter == QLatin1String("C") ? Qt::AlignCenter
                : letter == QLatin1String("F") || letter == QLatin1String("R") ? Qt::AlignRight | Qt::AlignVCenter
                                                                               : Qt::AlignLeft | Qt::AlignVCenter;
            columns << platform::FinderColumn{columns_[i].caption, columns_[i].width, place};
            shown.push_back(int(i));
        }
    const QLocale numbers(QLocale::English);
    auto display = [&](int col, const QString& value) {
        const Column& c = columns_[std::size_t(col)];
        bool ok = false;
        const double v = value.toDouble(&ok);
        return c.typeLetter == QLatin1String("F") && ok ? numbers.toString(v, 'f', c.decimals) : value;
    };
    // Each row once, as the code finder lists each code once: a source over a join (the yarns of a
    // master beside the styles that use them) gives a value as often as it is joined.
    QStringList items = selectItems(true);
    if (!items.isEmpty()) items.front().prepend(QStringLiteral("distinct "));
    const QString order = orderBy();
    auto read = [&](const QString& search, int limit) {
        return readRows(pageQuery(items, FromWhere, shown, order, search, limit), int(columns_.size()));
    };
    const platform::FinderInputScope input(fnFinderInput(InputMode));
    const std::optional<QStringList> chosen = choose(Title, columns, shown, initialSearch.value_or(QString()), read, display);
    if (!chosen)
        return;
    chosen_ = *chosen;
    Cancelled = false;
}

void MultiCodeFinderDialog::ApplyToBoxes()
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].returnFlag && columns_[i].target)
            sbPick(columns_[i].target, chosen_.value(int(i)));
}

void MultiCodeFinderDialog::ApplyToGrid()
{
    if (!TargetGrid)
        return;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].returnFlag && columns_[i].targetCol > 0)
            chooseInto(*TargetGrid, columns_[i].targetCol, TargetRow, chosen_.value(int(i)));
}
