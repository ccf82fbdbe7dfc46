/*
 * Keeps the table of function names with their argument counts and carries out the functions that
 * work on plain values. names() and find() read the table, and aggregateKind() picks out the
 * aggregates, which call() refuses as unknown because they need rows and not values. call() takes
 * arguments that are already evaluated and converts them through number(), whole() and date(),
 * which throw ReportError with the function and the argument's position. Dates pass between
 * functions as text: parseDate() reads them and dateText() writes the one form that results use.
 */
#include "report/formula_functions.h"

#include <QRegularExpression>
#include <cmath>

#include "report/number_format.h"
#include "report/report_definition.h"

namespace report::functions {

namespace {

const QList<Signature>& signatures()
{
    // Static, so that the pointers find() hands out stay valid after it returns.
    static const QList<Signature> all = {
        // text
        {QStringLiteral("left"), 2, 2},
        {QStringLiteral("right"), 2, 2},
        {QStringLiteral("mid"), 2, 3},
        {QStringLiteral("trim"), 1, 1},
        {QStringLiteral("length"), 1, 1},
        {QStringLiteral("upper"), 1, 1},
        {QStringLiteral("lower"), 1, 1},
        {QStringLiteral("replace"), 3, 3},
        {QStringLiteral("format"), 2, 2},
        {QStringLiteral("tonumber"), 1, 1},
        // numbers
        {QStringLiteral("round"), 1, 2},
        {QStringLiteral("abs"), 1, 1},
        // dates
        {QStringLiteral("date"), 1, 1},
        {QStringLiteral("year"), 1, 1},
        {QStringLiteral("month"), 1, 1},
        {QStringLiteral("day"), 1, 1},
        {QStringLiteral("weekday"), 1, 1},
        {QStringLiteral("adddays"), 2, 2},
        {QStringLiteral("addmonths"), 2, 2},
        {QStringLiteral("daysbetween"), 2, 2},
        {QStringLiteral("formatdate"), 2, 2},
        // aggregates: a value of each row, then optionally the group (level or group field)
        {QStringLiteral("sum"), 1, 2},
        {QStringLiteral("count"), 1, 2},
        {QStringLiteral("avg"), 1, 2},
        {QStringLiteral("min"), 1, 2},
        {QStringLiteral("max"), 1, 2},
        {QStringLiteral("runningsum"), 1, 2},
        {QStringLiteral("runningcount"), 1, 2},
    };
    return all;
}

// `position` counts from 1 and serves the error message only.
double number(const FormulaValue& v, int position, const QString& function)
{
    if (const auto* d = std::get_if<double>(&v)) return *d;
    const QString text = std::get<QString>(v).trimmed();
    // Blank text counts as 0 here, though valueNumber() finds no number in it: abs("") gives 0.
    if (text.isEmpty()) return 0;
    if (const auto d = valueNumber(v)) return *d;
    throw ReportError(QStringLiteral("%1: value %2 must be a number, not \"%3\"").arg(function).arg(position).arg(text));
}

// Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int whole(const FormulaValue& v, int position, const QString& function)
{
    return static_cast<int>(std::llround(number(v, position, function)));
}

// Goes through the value's text, so the number 20240131 is read as 2024/01/31. Unlike number(),
// blank text throws; a function that lets blanks through must test for them first.
QDate date(const FormulaValue& v, int position, const QString& function)
{
    const QString text = valueText(v).trimmed();
    const QDate d = parseDate(text);
    if (!d.isValid()) throw ReportError(QStringLiteral("%1: value %2 must be a date, not \"%3\"").arg(function).arg(position).arg(text));
    return d;
}

} // namespace

QStringList names()
{
    QStringList out;
    for (const Signature& s : signatures()) out << s.name;
    return out;
}

const Signature* find(const QString& name)
{
    for (const Signature& s : signatures())
        if (s.name == name) return &s;
    return nullptr;
}

// A new aggregate needs an entry here and one in signatures(); with the second alone it would end
// in call() as unknown.
std::optional<AggregateCall::Kind> aggregateKind(const QString& name)
{
    using K = AggregateCall::Kind;
    static const QList<std::pair<QString, K>> kinds = {
        {QStringLiteral("sum"), K::Sum},         {QStringLiteral("count"), K::Count},
        {QStringLiteral("avg"), K::Average},     {QStringLiteral("min"), K::Minimum},
        {QStringLiteral("max"), K::Maximum},     {QStringLiteral("runningsum"), K::RunningSum},
        {QStringLiteral("runningcount"), K::RunningCount}};
    for (const auto& [n, k] : kinds)
        if (n == name) return k;
    return std::nullopt;
}

QDate parseDate(const QString& text)
{
    // Both separators are optional. Whatever follows the day must begin with a blank or "T", so
    // "2024/01/311" does not match.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})[/-]?(\\d{2})[/-]?(\\d{2})(?:[ T].*)?$"));
    const auto m = pattern.match(text.trimmed());
    if (!m.hasMatch()) return {};
    // An impossible day such as 2024/02/30 matches the pattern, but QDate makes it an invalid
    // date.
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

// `f` must be in lower case, and `a` must hold at least the function's minArgs values: they are
// indexed here without another check.
FormulaValue call(const QString& f, const QList<FormulaValue>& a)
{
    const auto text = [&](int i) { return valueText(a[i]); };
    // Negative counts become 0, since QString::left() and right() return the whole text for them.
    if (f == QLatin1String("left")) return text(0).left(std::max(0, whole(a[1], 2, f)));
    if (f == QLatin1String("right")) return text(0).right(std::max(0, whole(a[1], 2, f)));
    if (f == QLatin1String("mid")) {
        // Positions count from 1, and a lower start is raised to 1. Without a third argument, -1
        // makes QString::mid() take the rest. mid("ABCDE", 2, 3) starts at index 1 and gives
        // "BCD".
        const int start = std::max(1, whole(a[1], 2, f));
        const int length = a.size() > 2 ? std::max(0, whole(a[2], 3, f)) : -1;
        return text(0).mid(start - 1, length);
    }
    if (f == QLatin1String("trim")) return text(0).trimmed();
    if (f == QLatin1String("length")) return static_cast<double>(text(0).size());
    if (f == QLatin1String("upper")) return text(0).toUpper();
    if (f == QLatin1String("lower")) return text(0).toLower();
    if (f == QLatin1String("replace")) {
        // QString::replace() would insert the new text between all characters if asked to look for
        // an empty one.
        if (text(1).isEmpty()) return text(0);
        return QString(text(0)).replace(text(1), text(2));
    }
    if (f == QLatin1String("format")) {
        // An empty value stays empty: a blank cell, not a zero.
        if (valueText(a[0]).trimmed().isEmpty()) return QString();
        // The pattern is parsed on each call, so a bad one throws only once a value that is not
        // blank meets it.
        return NumberFormat::parse(text(1)).format(number(a[0], 1, f));
    }
    if (f == QLatin1String("tonumber")) return number(a[0], 1, f);
    if (f == QLatin1String("round")) {
        // Decimals are held to 0 to 10. round(3.14159, 2) scales by 100, rounds 314.159 to 314 and
        // gives 3.14.
        const int decimals = a.size() > 1 ? std::clamp(whole(a[1], 2, f), 0, 10) : 0;
        const double scale = std::pow(10.0, decimals);
        return std::round(number(a[0], 1, f) * scale) / scale;
    }
    if (f == QLatin1String("abs")) return std::fabs(number(a[0], 1, f));
    if (f == QLatin1String("date")) return text(0).trimmed().isEmpty() ? QString() : dateText(date(a[0], 1, f));
    if (f == QLatin1String("year")) return static_cast<double>(date(a[0], 1, f).year());
    if (f == QLatin1String("month")) return static_cast<double>(date(a[0], 1, f).month());
    if (f == QLatin1String("day")) return static_cast<double>(date(a[0], 1, f).day());
    // QDate counts from 1 for Monday to 7 for Sunday.
    if (f == QLatin1String("weekday")) return static_cast<double>(date(a[0], 1, f).dayOfWeek());
    if (f == QLatin1String("adddays")) return dateText(date(a[0], 1, f).addDays(whole(a[1], 2, f)));
    // A day the target month lacks becomes its last day: 2024/01/31 plus one month is 2024/02/29.
    if (f == QLatin1String("addmonths")) return dateText(date(a[0], 1, f).addMonths(whole(a[1], 2, f)));
    // Negative when the second date is the earlier one; 2024/02/28 to 2024/03/01 gives 2.
    if (f == QLatin1String("daysbetween")) return static_cast<double>(date(a[0], 1, f).daysTo(date(a[1], 2, f)));
    if (f == QLatin1String("formatdate")) {
        if (text(0).trimmed().isEmpty()) return QString();
        // Only the date parts: a pattern letter that is not one stays as it is.
        return QLocale::c().toString(date(a[0], 1, f), text(1));
    }
    throw ReportError(QStringLiteral("unknown function %1").arg(f));
}

} // namespace report::functions
