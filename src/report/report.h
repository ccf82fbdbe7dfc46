#pragma once
// An opened report: its definition, the formula texts and parameter values its caller gave, and
// the rows its sources returned. Errors are thrown as ReportError.
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <memory>
#include <vector>

#include "report/formula.h"
#include "report/number_format.h"
#include "report/report_data.h"
#include "report/report_definition.h"

namespace db {
class Connection;
}

namespace report {

class ReportLayout;

// Rows of one source that a part of the report reads: the main source's, or those of a named
// source linked to one main row.
struct RowSet {
    int source = -1;       // index of the named source; -1 the main source
    std::vector<int> rows; // indices into that source's rows
    int parentRow = -1;    // the main row the rows are linked to
};

// Where on the printed report an expression is evaluated.
struct PrintContext {
    int row = -1;   // the data row fields refer to (a place in `rows` when set); -1: none (fields read as empty)
    int page = 0;   // 1-based
    int pages = 0;
    int count = 0;  // rows of the group (or of the whole report) that {#COUNT} counts
    int level = 0;  // the group level of the section; aggregates without a group take it (0: all rows)
    const RowSet* rows = nullptr; // the rows of a subreport; null: the main source's
};

class Report {
public:
    explicit Report(ReportDefinition definition);
    ~Report();
    // Reads a report file; throws ReportError.
    static std::shared_ptr<Report> open(const QString& path);

    const ReportDefinition& definition() const { return definition_; }
    // The report id: the file's name without its extension ("" for a report not read from a file).
    const QString& name() const { return name_; }
    // "<id>.RPT: line N: " (the place that error messages name), or "line N: " without a file;
    // "<id>.RPT: line N of its base <BASE>.RPT: " for a part a variant takes from its base.
    QString where(const FileLine& line) const;

    // Formula fields, from the first (0) to the last.
    int formulaFieldCount() const { return static_cast<int>(definition_.formulas.size()); }
    const QString& formulaFieldName(int index) const { return definition_.formulas.at(index).name; }
    const QString& formulaText(int index) const { return definition_.formulas.at(index).text; }
    // Replaces a formula's text; a text that does not parse, names what the report lacks or makes
    // formulas refer to themselves throws and leaves the report unchanged.
    void setFormulaText(int index, const QString& text);

    // Parameter fields by 1-based position. A position keeps every value added, in order; the
    // last one is its current value, and without any it has its default.
    int parameterFieldCount() const { return static_cast<int>(definition_.parameters.size()); }
    void addParameterValue(int position, const QString& value); // throws for a position the report lacks
    QString parameterValue(int position) const;
    // The values given, or the default alone when none was.
    QStringList parameterValues(int position) const;
    int parameterValueCount(int position) const;

    // The main source with the parameter slots filled in.
    QString sourceText() const;
    QString sourceText(const QString& sql) const;
    // Runs the sources on `connection`, checks that every field the report names is in their
    // rows, and lays the pages out, so that any fault shows here. Also fixes the date and time
    // that {#DATE} and {#TIME} print. Faults name the report file and its line.
    void refresh(const std::shared_ptr<db::Connection>& connection);
    bool hasData() const { return hasData_; }
    const ReportData& data() const { return data_; }
    const ReportData& sourceData(int source) const { return source < 0 ? data_ : sources_.at(source); }
    // The rows of named source `source` for main row `mainRow`: the linked ones, or all.
    RowSet linkedRows(int source, int mainRow) const;
    // The pages; laid out on the first call after a change. Throws ReportError.
    const ReportLayout& layout() const;
    std::shared_ptr<const ReportLayout> sharedLayout() const;

    // Evaluation on the printed report.
    FormulaValue evaluateFormula(const QString& name, const PrintContext& context) const;
    // A formula written in a section (compiled once per text); throws ReportError.
    FormulaValue evaluate(const QString& formulaText, const PrintContext& context) const;
    QString expand(const QString& textTemplate, const PrintContext& context) const;
    // The value of a detail column on `row` (a data field or a formula).
    FormulaValue columnValue(const ColumnDef& column, int row) const;
    // The value as the column shows it: numbers in the column's format.
    QString columnText(const ColumnDef& column, const FormulaValue& value) const;
    // A value in a number pattern (empty: as it is); a text that reads as a number is formatted too.
    QString formatted(const FormulaValue& value, const QString& pattern) const;
    // An aggregate over rows first..last as its column shows it (counts as whole numbers).
    // Sums, averages and extremes take the values that read as numbers; a count, the non-empty ones.
    QString totalText(const TotalDef& total, int firstRow, int lastRow) const;
    // The text that decides where a group of `level` (0 the outermost) changes.
    QString groupKey(int level, int row) const;
    // First and last main row of the group of `level` (1 the outermost; 0 all rows) holding `row`.
    std::pair<int, int> groupRange(int level, int row) const;
    // An image item's picture (a file beside the report, or a data address); null when none.
    QImage image(const QString& text) const;

private:
    friend class ReportResolver;
    void invalidate();
    void checkFields() const;

    ReportDefinition definition_;
    QString name_;
    QString folder_;
    QList<Formula> formulas_;
    QList<QStringList> parameterValues_;
    ReportData data_;
    QList<ReportData> sources_;
    QList<QHash<QString, std::vector<int>>> links_; // per named source: link value -> its rows
    QList<std::vector<int>> groupStarts_, groupEnds_; // per group level: the first and last row of each row's group
    bool hasData_ = false;
    QDateTime printedAt_;
    mutable QHash<QString, Formula> compiled_;
    mutable QHash<QString, TextTemplate> templates_;
    mutable QHash<QString, NumberFormat> numberFormats_;
    mutable QHash<QString, QImage> images_;
    struct AggregateCache;
    mutable std::unique_ptr<AggregateCache> aggregates_;
    mutable std::shared_ptr<const ReportLayout> layout_;
};

} // namespace report
