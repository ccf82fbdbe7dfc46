#pragma once
// The formula language of the report files, and the text templates of headers and footers.
//
// A formula is text constants, numbers and references joined with "&" (always joins as text) or
// "+" (adds two numbers, else joins as text), with parentheses. Text constants are written in
// single or double quotes; the quote itself is doubled inside ('O''Brien'); anything else,
// line breaks included, stands as it is. References are written in braces:
//   {@NAME}  another formula      {?1} or {?NAME}  a parameter value
//   {#PAGE} {#PAGES} {#DATE} {#TIME} {#COUNT}       {FIELD}  a data field of the current row
// A text template is plain text with references in braces; "{{" and "}}" stand for one brace.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>

namespace report {

using FormulaValue = std::variant<QString, double>;

// The value as text: numbers without an exponent and without trailing zeros.
QString valueText(const FormulaValue& value);

struct Reference {
    enum class Kind { Formula, Parameter, Special, Field };
    Kind kind = Kind::Field;
    QString name;
    bool operator==(const Reference&) const = default;
};

// The names a {#...} reference may use.
const QStringList& specialNames();

// Gives the values of references while a formula or template is evaluated.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // Throws ReportError for a reference that has no value here.
    virtual FormulaValue value(const Reference& reference) const = 0;
    // How a template shows the reference: its value as text unless the resolver formats it.
    virtual QString text(const Reference& reference) const { return valueText(value(reference)); }
};

class Formula {
public:
    // Throws ReportError naming the character where the text stops making sense.
    static Formula parse(const QString& text);
    FormulaValue evaluate(const ReferenceResolver& resolver) const;
    const QList<Reference>& references() const { return references_; }

    struct Node;

private:
    std::shared_ptr<const Node> root_;
    QList<Reference> references_;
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

} // namespace report
