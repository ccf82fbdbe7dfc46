#include "report/formula.h"

#include "db/value.h"
#include "report/report_definition.h"

namespace report {

struct Formula::Node {
    enum class Kind { Constant, Reference, Join, Plus };
    Kind kind = Kind::Constant;
    FormulaValue constant;
    int reference = -1; // index into the formula's references
    std::shared_ptr<const Node> left, right;
};

namespace {

using Node = Formula::Node;
using NodePtr = std::shared_ptr<const Node>;

[[noreturn]] void fail(const QString& what, qsizetype at)
{
    throw ReportError(QStringLiteral("%1 at character %2").arg(what).arg(at + 1));
}

// The text between the braces of a reference (trimmed), as a reference.
Reference parseReference(const QString& inner, qsizetype at)
{
    const QString body = inner.trimmed();
    if (body.isEmpty()) fail(QStringLiteral("empty reference {}"), at);
    Reference ref;
    const QChar sigil = body.front();
    QString name = body;
    if (sigil == QLatin1Char('@') || sigil == QLatin1Char('?') || sigil == QLatin1Char('#')) {
        name = body.mid(1).trimmed();
        ref.kind = sigil == QLatin1Char('@')   ? Reference::Kind::Formula
                   : sigil == QLatin1Char('?') ? Reference::Kind::Parameter
                                               : Reference::Kind::Special;
        if (name.isEmpty()) fail(QStringLiteral("reference {%1} has no name").arg(body), at);
    }
    if (ref.kind == Reference::Kind::Special) {
        name = name.toUpper();
        if (!specialNames().contains(name))
            fail(QStringLiteral("unknown special field {#%1} (known: %2)").arg(name, specialNames().join(QStringLiteral(", "))), at);
    }
    ref.name = name;
    return ref;
}

// Reads "{...}" starting at text[pos] == '{'; leaves pos after the closing brace.
Reference readReference(const QString& text, qsizetype& pos)
{
    const qsizetype start = pos;
    const qsizetype close = text.indexOf(QLatin1Char('}'), pos + 1);
    const qsizetype nested = text.indexOf(QLatin1Char('{'), pos + 1);
    if (close < 0) fail(QStringLiteral("reference without closing brace"), start);
    if (nested >= 0 && nested < close) fail(QStringLiteral("brace inside a reference"), nested);
    pos = close + 1;
    return parseReference(text.mid(start + 1, close - start - 1), start);
}

class Parser {
public:
    Parser(const QString& text, QList<Reference>& references) : text_(text), references_(references) {}

    NodePtr parseAll()
    {
        NodePtr node = expression();
        skipBlanks();
        if (pos_ < text_.size()) fail(QStringLiteral("unexpected \"%1\"").arg(text_[pos_]), pos_);
        return node;
    }

private:
    NodePtr expression()
    {
        NodePtr node = term();
        for (;;) {
            skipBlanks();
            if (pos_ >= text_.size()) return node;
            const QChar op = text_[pos_];
            if (op != QLatin1Char('&') && op != QLatin1Char('+')) return node;
            ++pos_;
            auto joined = std::make_shared<Node>();
            joined->kind = op == QLatin1Char('&') ? Node::Kind::Join : Node::Kind::Plus;
            joined->left = node;
            joined->right = term();
            node = joined;
        }
    }

    NodePtr term()
    {
        skipBlanks();
        if (pos_ >= text_.size()) fail(QStringLiteral("a value is missing"), pos_);
        const QChar c = text_[pos_];
        auto node = std::make_shared<Node>();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            node->constant = quoted(c);
        } else if (c.isDigit()) {
            node->constant = number();
        } else if (c == QLatin1Char('{')) {
            node->kind = Node::Kind::Reference;
            references_ << readReference(text_, pos_);
            node->reference = static_cast<int>(references_.size() - 1);
        } else if (c == QLatin1Char('(')) {
            const qsizetype open = pos_++;
            NodePtr inner = expression();
            skipBlanks();
            if (pos_ >= text_.size() || text_[pos_] != QLatin1Char(')')) fail(QStringLiteral("unclosed parenthesis"), open);
            ++pos_;
            return inner;
        } else {
            fail(QStringLiteral("unexpected \"%1\"").arg(c), pos_);
        }
        return node;
    }

    QString quoted(QChar quote)
    {
        const qsizetype start = pos_++;
        QString out;
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_++];
            if (c != quote) {
                out += c;
            } else if (pos_ < text_.size() && text_[pos_] == quote) {
                out += quote;
                ++pos_;
            } else {
                return out;
            }
        }
        fail(QStringLiteral("text constant without closing quote"), start);
    }

    double number()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == QLatin1Char('.'))) ++pos_;
        bool ok = false;
        const double d = text_.mid(start, pos_ - start).toDouble(&ok);
        if (!ok) fail(QStringLiteral("malformed number"), start);
        return d;
    }

    void skipBlanks()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
    }

    const QString& text_;
    QList<Reference>& references_;
    qsizetype pos_ = 0;
};

FormulaValue evaluateNode(const Node& node, const QList<Reference>& references, const ReferenceResolver& resolver)
{
    switch (node.kind) {
    case Node::Kind::Constant: return node.constant;
    case Node::Kind::Reference: return resolver.value(references[node.reference]);
    case Node::Kind::Join:
    case Node::Kind::Plus: break;
    }
    const FormulaValue left = evaluateNode(*node.left, references, resolver);
    const FormulaValue right = evaluateNode(*node.right, references, resolver);
    if (node.kind == Node::Kind::Plus && std::holds_alternative<double>(left) && std::holds_alternative<double>(right))
        return std::get<double>(left) + std::get<double>(right);
    return valueText(left) + valueText(right);
}

} // namespace

QString valueText(const FormulaValue& value)
{
    if (const auto* text = std::get_if<QString>(&value)) return *text;
    return QString::fromStdString(db::realToText(std::get<double>(value)));
}

const QStringList& specialNames()
{
    static const QStringList names = {QStringLiteral("PAGE"), QStringLiteral("PAGES"), QStringLiteral("DATE"),
                                      QStringLiteral("TIME"), QStringLiteral("COUNT")};
    return names;
}

Formula Formula::parse(const QString& text)
{
    Formula formula;
    formula.root_ = Parser(text, formula.references_).parseAll();
    return formula;
}

FormulaValue Formula::evaluate(const ReferenceResolver& resolver) const
{
    return evaluateNode(*root_, references_, resolver);
}

TextTemplate TextTemplate::parse(const QString& text)
{
    TextTemplate result;
    QString literal;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QChar c = text[pos];
        const bool doubled = pos + 1 < text.size() && text[pos + 1] == c;
        if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && doubled) {
            literal += c;
            pos += 2;
        } else if (c == QLatin1Char('{')) {
            if (!literal.isEmpty()) result.parts_ << std::exchange(literal, QString());
            const Reference ref = readReference(text, pos);
            result.parts_ << ref;
            result.references_ << ref;
        } else if (c == QLatin1Char('}')) {
            fail(QStringLiteral("single \"}\" (write \"}}\" for a brace)"), pos);
        } else {
            literal += c;
            ++pos;
        }
    }
    if (!literal.isEmpty()) result.parts_ << literal;
    return result;
}

QString TextTemplate::expand(const ReferenceResolver& resolver) const
{
    QString out;
    for (const auto& part : parts_) {
        if (const auto* literal = std::get_if<QString>(&part))
            out += *literal;
        else
            out += resolver.text(std::get<Reference>(part));
    }
    return out;
}

QString textConstant(const QString& value)
{
    QString out = value;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

} // namespace report
