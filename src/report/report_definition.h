#pragma once
// What a report file describes: its data source, parameter and formula fields, page set-up,
// page header and footer, detail columns, groups and totals. Lengths are millimetres.
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace report {

// A failure of the report engine, with a message for the user.
struct ReportError : std::runtime_error {
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

enum class Align { Left, Center, Right };
enum class Orientation { Portrait, Landscape };
enum class Aggregate { Sum, Count, Average, Minimum, Maximum };

// A value the caller gives by position (1, 2, ...); the source refers to it as {?1} or {?NAME}.
struct ParameterDef {
    int position = 0;
    QString name;
    QString prompt;
    QString defaultValue;
    bool operator==(const ParameterDef&) const = default;
};

// A named expression of the formula language; callers replace its text by name.
struct FormulaDef {
    QString name;
    QString text;
    bool operator==(const FormulaDef&) const = default;
};

// One detail column: a data field, or "@NAME" for a formula evaluated on each row.
struct ColumnDef {
    QString field;
    QString caption;
    double width = 20;
    Align align = Align::Left;
    QString format; // number pattern ("#,##0.00"); empty shows the value as it is
    bool operator==(const ColumnDef&) const = default;
};

// A group starts whenever the value of `field` changes from one row to the next.
struct GroupDef {
    QString field;
    QString header; // text template of the group's heading line; empty: no heading line
    QString footer; // text template in front of the subtotals; empty: no subtotal line
    bool newPage = false;
    bool operator==(const GroupDef&) const = default;
};

// An aggregate printed under its column in every group footer and in the grand total.
struct TotalDef {
    QString field; // a column's field
    Aggregate aggregate = Aggregate::Sum;
    bool operator==(const TotalDef&) const = default;
};

// Left, centre and right text templates of a header or footer line.
struct LineSlots {
    QString left;
    QString center;
    QString right;
    bool isEmpty() const { return left.isEmpty() && center.isEmpty() && right.isEmpty(); }
    bool operator==(const LineSlots&) const = default;
};

struct Margins {
    double top = 12;
    double right = 10;
    double bottom = 12;
    double left = 10;
    bool operator==(const Margins&) const = default;
};

inline const QString kDefaultFontFamily = QStringLiteral("Noto Sans CJK KR");

struct ReportDefinition {
    QString title;
    QString subtitle;
    LineSlots header;
    LineSlots footer;
    QString paper = QStringLiteral("A4");
    Orientation orientation = Orientation::Portrait;
    Margins margins;
    QString fontFamily = kDefaultFontFamily;
    double fontSize = 9;
    QList<ParameterDef> parameters;
    QList<FormulaDef> formulas;
    QString source;
    QList<ColumnDef> columns;
    QList<GroupDef> groups;
    QList<TotalDef> totals;
    QString grandTotal; // text template of the grand total line; empty: no grand total line
    bool operator==(const ReportDefinition&) const = default;
};

// The paper names a report may ask for.
const QStringList& paperNames();

QString alignName(Align align);
QString aggregateName(Aggregate aggregate);

} // namespace report
