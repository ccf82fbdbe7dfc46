/*
 * Turns a list of field or grid descriptors into the text of a select list, with both builders
 * handing each descriptor to one helper that picks its spelling.
 */
#include "data/binding/select_list.h"

namespace {

QString item(const QString& table, const QString& name, const QString& expr, const QString& as)
{
    if (!expr.isEmpty())
        return expr + as + name;
    // Only a one-letter alias is recognised: "a.SName" stays as it is, while "SName" with table T
    // becomes "T.SName".
    if (name.size() > 1 && name[1] == QLatin1Char('.'))
        return name;
    return table + QLatin1Char('.') + name;
}

} // namespace

QString fnSelectList_Fields(const QString& table, const std::vector<FieldControlInfo>& fields)
{
    QStringList items;
    for (const FieldControlInfo& f : fields)
        items << item(table, f.FieldName, f.ExprText, QStringLiteral("as "));
    return QStringLiteral("select   ") + items.join(QStringLiteral(", "));
}

QString fnSelectList_Columns(const QString& table, const std::vector<GridColumnInfo>& columns)
{
    QStringList items;
    for (const GridColumnInfo& c : columns)
        items << item(table, c.ColName, c.ColExpr, QStringLiteral(" as "));
    return QStringLiteral("select ") + items.join(QStringLiteral(", "));
}
