#pragma once
// The formula language of the report files, and the text templates of the table reports.
//
// A formula is an expression: text constants in single or double quotes (the quote itself doubled
// inside), numbers, references in braces, operators, if/then/else and function calls. Operators,
// loosest first: "or", "and", "not", comparisons (= <> < <= > >=, giving 1 or 0), "&" (joins as
// text), "+" and "-", "*" and "/", unary "-". "+" adds two numbers and otherwise joins as text.
// References:
//   {@NAME}  another formula      {?1} {?NAME}  a parameter's last value; {?1.first}, {?1.all},
//   {?1.count}, {?1.2} its first value, all values, the number of values, its second value
//   {FIELD}  a data field of the current row      {SOURCE.FIELD}  a field of a named source
//   {#PAGE} {#PAGES} {#DATE} {#TIME} {#COUNT} {#ROW}
// The functions are listed in docs/reports.md (functionNames()).
// A text template is plain text with references in braces; "{{" and "}}" stand for one brace.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace report {

using FormulaValue = std::variant<QString, double>;

// The value as text: numbers without an exponent and without trailing zeros.
QString valueText(const FormulaValue& value);
// A number, or a text that reads as one ("" is no number).
std::optional<double> valueNumber(const FormulaValue& value);
// What a condition makes of a value: a number other than 0, or a text other than "" and "0".
bool valueTruth(const FormulaValue& value);

struct Reference {
    enum class Kind { Formula, Parameter, Special, Field };
    Kind kind = Kind::Field;
    QString name;
    // A field's named source ("HEAD" of {HEAD.INV_NO}); a parameter's choice among its values
    // ("first", "last", "all", "count" or a 1-based number); empty otherwise.
    QString qualifier;
    bool operator==(const Reference&) const = default;
};

// The names a {#...} reference may use.
const QStringList& specialNames();
// The choices a parameter reference may make, besides a number.
const QStringList& parameterChoices();

class ReferenceResolver;

// One call of an aggregate function, handed to the resolver, which knows the rows.
struct AggregateCall {
    enum class Kind { Sum, Count, Average, Minimum, Maximum, RunningSum, RunningCount };
    Kind kind = Kind::Sum;
    std::optional<int> level; // the group level given as a number: 0 the whole report, 1 the outermost group
    QString groupField;       // or given as the group's field; neither: the level of the section
    const void* key = nullptr; // identity of the call, for caches
    std::function<FormulaValue(const ReferenceResolver&)> argument; // the value of one row
};

// Gives the values of references while a formula or template is evaluated.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // Throws ReportError for a reference that has no value here.
    virtual FormulaValue value(const Reference& reference) const = 0;
    // How a template shows the reference: its value as text unless the resolver formats it.
    virtual QString text(const Reference& reference) const { return valueText(value(reference)); }
    // Throws ReportError where there are no rows to aggregate.
    virtual FormulaValue aggregate(const AggregateCall& call) const;
};

class Formula {
public:
    // Throws ReportError naming the character where the text stops making sense.
    static Formula parse(const QString& text);
    // Throws ReportError naming the character of the part that failed (division by zero, a text
    // where a number is needed, a date that is none, ...).
    FormulaValue evaluate(const ReferenceResolver& resolver) const;
    // Every reference, those inside aggregates included.
    const QList<Reference>& references() const { return references_; }
    // Group fields that aggregates name ({LOT} of sum({QTY}, {LOT})).
    const QStringList& groupFields() const { return groupFields_; }
    bool hasAggregates() const { return hasAggregates_; }
    bool isValid() const { return root_ != nullptr; }

    struct Node;

private:
    std::shared_ptr<const Node> root_;
    QList<Reference> references_;
    QStringList groupFields_;
    bool hasAggregates_ = false;
};

class TextTemplate {
public:
    static TextTemplate parse(const QString& text); // throws ReportError
    QString expand(const ReferenceResolver& resolver) const;
    const QList<Reference>& references() const { return references_; }

private:
    QList<std::variant<QString, Reference>> parts_;
    QList<Reference> references_;
};

// `value` as a text constant of the formula language: in single quotes, inner single quotes
// doubled, so that any text (quotes and line breaks included) comes back unchanged.
QString textConstant(const QString& value);

// The functions of the formula language, aggregates included (lower case).
const QStringList& functionNames();

} // namespace report
