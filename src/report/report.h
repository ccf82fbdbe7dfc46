#pragma once
// An opened report: its definition, the formula texts and parameter values its caller gave, and
// the rows its source returned. Errors are thrown as ReportError.
#include <QDateTime>
#include <QHash>
#include <memory>

#include "report/formula.h"
#include "report/number_format.h"
#include "report/report_data.h"
#include "report/report_definition.h"

namespace db {
class Connection;
}

namespace report {

// Where on the printed report an expression is evaluated.
struct PrintContext {
    int row = -1;   // the data row fields refer to; -1: none (fields read as empty)
    int page = 0;   // 1-based
    int pages = 0;
    int count = 0;  // rows of the group (or of the whole report) that {#COUNT} counts
};

class Report {
public:
    explicit Report(ReportDefinition definition);
    // Reads a report file; throws ReportError.
    static std::shared_ptr<Report> open(const QString& path);

    const ReportDefinition& definition() const { return definition_; }
    // The report id: the file's name without its extension ("" for a report not read from a file).
    const QString& name() const { return name_; }

    // Formula fields, from the first (0) to the last.
    int formulaFieldCount() const { return static_cast<int>(definition_.formulas.size()); }
    const QString& formulaFieldName(int index) const { return definition_.formulas.at(index).name; }
    const QString& formulaText(int index) const { return definition_.formulas.at(index).text; }
    // Replaces a formula's text; a text that does not parse, names what the report lacks or makes
    // formulas refer to themselves throws and leaves the report unchanged.
    void setFormulaText(int index, const QString& text);

    // Parameter fields by 1-based position. Each value added becomes the parameter's current
    // value (the last one added counts); without any, its default.
    int parameterFieldCount() const { return static_cast<int>(definition_.parameters.size()); }
    void addParameterValue(int position, const QString& value); // throws for a position the report lacks
    QString parameterValue(int position) const;

    // The source with the parameter slots filled in.
    QString sourceText() const;
    // Runs the source on `connection` and checks that every field the report names is in the
    // result. Also fixes the date and time that {#DATE} and {#TIME} print.
    void refresh(const std::shared_ptr<db::Connection>& connection);
    bool hasData() const { return hasData_; }
    const ReportData& data() const { return data_; }

    // Evaluation on the printed report.
    FormulaValue evaluateFormula(const QString& name, const PrintContext& context) const;
    QString expand(const QString& textTemplate, const PrintContext& context) const;
    // The value of a detail column on `row` (a data field or a formula).
    FormulaValue columnValue(const ColumnDef& column, int row) const;
    // The value as the column shows it: numbers in the column's format.
    QString columnText(const ColumnDef& column, const FormulaValue& value) const;
    // An aggregate over rows first..last as its column shows it (counts as whole numbers).
    // Sums, averages and extremes take the values that read as numbers; a count, the non-empty ones.
    QString totalText(const TotalDef& total, int firstRow, int lastRow) const;
    // The text that decides where a group of `level` changes.
    QString groupKey(int level, int row) const;

private:
    friend class ReportResolver;
    const Formula& formula(int index) const;

    ReportDefinition definition_;
    QString name_;
    QList<Formula> formulas_;
    QList<QStringList> parameterValues_;
    ReportData data_;
    bool hasData_ = false;
    QDateTime printedAt_;
    mutable QHash<QString, TextTemplate> templates_;
    mutable QHash<QString, NumberFormat> numberFormats_;
};

} // namespace report
