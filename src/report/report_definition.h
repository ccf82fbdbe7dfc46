#pragma once
// What a report file describes: its data sources, parameter and formula fields, page set-up,
// groups, and either a table (page header and footer, detail columns, totals) or sections of
// freely placed items. Lengths are millimetres, except the places of items, which are in the
// report's units.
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

// A report file that is no text (saved as CP949, holding a NUL): refused whole, where it stands
// named, before anything of it is read; the viewer words it for the clerk from these fields.
struct ReportTextError : ReportError {
    ReportTextError(const QString& message, QString fileName, int lineNumber, qint64 byteOffset, int byteValue)
        : ReportError(message), file(std::move(fileName)), line(lineNumber), offset(byteOffset), byte(byteValue)
    {
    }
    QString file;
    int line;
    qint64 offset;
    int byte;
};

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class Units { Millimetres, Twips };

// The line of the report file a part was read from (0: not read from a file). It is no part of
// what a definition means: definitions read from different lines compare equal.
// A part a variant takes over from its base keeps the base's file name (empty: the report's own
// file).
struct FileLine {
    int number = 0;
    QString file;
    bool operator==(const FileLine&) const { return true; }
};

// "line N" or, for a part of a base, "line N of its base FILE".
QString linePlace(const FileLine& line);
// Whether an error's message already names its line (begins as linePlace's text does): such an
// error is passed on as it stands.
bool namesLine(const QString& message);
enum class Orientation { Portrait, Landscape };
enum class Aggregate { Sum, Count, Average, Minimum, Maximum, Ratio };

// A value the caller gives by position (1, 2, ...); the source refers to it as {?1} or {?NAME}.
struct ParameterDef {
    int position = 0;
    QString name;
    QString prompt;
    QString defaultValue;
    bool hasDefault = false; // set for `default ""`; a non-empty default value is one anyway
    FileLine line;
    // Without a default, a caller must give the parameter a value.
    bool defaulted() const { return hasDefault || !defaultValue.isEmpty(); }
    bool operator==(const ParameterDef& o) const
    {
        return position == o.position && name == o.name && prompt == o.prompt && defaultValue == o.defaultValue && defaulted() == o.defaulted();
    }
};

// A named expression of the formula language; callers replace its text by name.
struct FormulaDef {
    QString name;
    QString text;
    FileLine line;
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

// A caption over the captions of the columns from the one showing `first` to the one showing
// `last` (their fields, as the columns name them), on a row of its own above theirs: columns of
// one kind under one name ("불 량 (Kg)" over the causes' kilograms, "정 단 (EA)" over their
// counts). A column under no heading has its caption over both rows.
struct HeadingDef {
    QString first;
    QString last;
    QString caption;
    bool operator==(const HeadingDef&) const = default;
};

// A group starts whenever the value of `field` changes from one row to the next.
struct GroupDef {
    QString field;
    QString header; // text template of the group's heading line; empty: no heading line
    QString footer; // text template in front of the subtotals; empty: no subtotal line
    bool newPage = false;
    FileLine line;
    bool operator==(const GroupDef&) const = default;
};

// An aggregate printed under its column in every group footer and in the grand total.
struct TotalDef {
    QString field; // a column's field
    Aggregate aggregate = Aggregate::Sum;
    // Ratio: sum of numerator * scale / sum of denominator (data fields, or "@NAME" formulas), so
    // that a rate column's total is the rate of the totals, not a sum or mean of the rates.
    QString numerator;
    QString denominator;
    double scale = 1;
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

// A placed item of a section, at x, y with its width and height in the report's units.
struct ItemDef {
    enum class Kind { Label, Field, Line, Box, Image, Subreport };
    Kind kind = Kind::Label;
    double x = 0, y = 0, width = 0, height = 0; // a line: from x, y to x2, y2
    double x2 = 0, y2 = 0;
    // Label: its text. Field: a formula. Image: a file beside the report, or a "data:" address.
    // Subreport: the subreport's name.
    QString text;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    double fontSize = 0; // points; 0: the report's
    bool bold = false;
    bool italic = false;
    QString format;       // a field's number pattern
    bool shrink = false;  // a text too wide for one line first takes a smaller font
    double border = 0;    // millimetres: the frame of a text, the outline of a box; 0 none
    double lineWidth = 0; // millimetres: a line's width (0: 0.2)
    double padding = 0;   // millimetres inside a text's box
    QString color;        // "#rrggbb" of text and lines; empty: black
    QString fill;         // "#rrggbb" behind a box or text; empty: none
    QString suppress;     // a formula: where it is true the item is left out
    FileLine line;
    bool operator==(const ItemDef&) const = default;
};

struct SectionDef {
    enum class Kind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, Summary };
    Kind kind = Kind::Detail;
    int level = 0;       // group sections: the group, 1 the outermost
    double height = 0;   // in the report's units
    QString suppress;    // a formula: where it is true the section is left out
    bool newPageBefore = false;
    bool newPageAfter = false;
    bool repeat = false; // a group header printed again on top of a page that continues its group
    QList<ItemDef> items;
    FileLine line;
    bool operator==(const SectionDef&) const = default;
};

// A named data source besides the main one. Linked, its rows for a main row are those whose
// `linkTo` field equals the main row's `link` field; unlinked, all of them.
struct SourceDef {
    QString name;
    QString sql;
    QString link;   // field of the main source
    QString linkTo; // field of this source
    FileLine line;
    FileLine firstSqlLine;
    bool operator==(const SourceDef&) const = default;
};

// A report inside a section: the rows of a named source (for the row of the section), with a
// header, detail and footer section of its own.
struct SubreportDef {
    QString name;
    QString source;
    QList<SectionDef> sections; // ReportHeader (its header), Detail, Summary (its footer)
    FileLine line;
    bool operator==(const SubreportDef&) const = default;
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
    QString source; // the main source
    FileLine sourceLine;
    FileLine sourceFirstLine;
    QList<SourceDef> sources;
    Units units = Units::Millimetres;
    QList<ColumnDef> columns;
    QList<HeadingDef> headings; // in the columns' order
    QList<GroupDef> groups;
    QList<TotalDef> totals;
    QString grandTotal; // text template of the grand total line; empty: no grand total line
    QList<SectionDef> sections;
    QList<SubreportDef> subreports;
    bool operator==(const ReportDefinition&) const = default;
};

// The paper names a report may ask for.
const QStringList& paperNames();

QString alignName(Align align);
QString aggregateName(Aggregate aggregate);
QString sectionKindName(SectionDef::Kind kind);
// Millimetres of a length in `units`.
double toMillimetres(double length, Units units);
// Index of the named source (any case), -1 when none.
int sourceIndex(const ReportDefinition& definition, const QString& name);
int subreportIndex(const ReportDefinition& definition, const QString& name);

} // namespace report
