/*
 * Turns the text of a report formula into a tree of nodes and computes its value, and does the
 * same for captions with references in braces. A Lexer cuts the whole text into tokens, the Parser
 * builds the tree by recursive descent, one method per precedence level, and the Evaluator walks
 * the tree, asking a ReferenceResolver for what the references stand for. Parsing also collects
 * the references, the group fields and whether aggregates occur, so a caller can learn a formula's
 * needs before evaluating it. Values are a number or a text, and a truth is the number 1 or 0.
 * Faults are thrown as ReportError with their place in the text.
 */
#include "report/formula.h"

#include <algorithm>

#include "db/value.h"
#include "report/formula_functions.h"
#include "report/report_definition.h"

namespace report {

// One part of a parsed formula. The kind decides which fields count: a constant uses `constant`, a
// reference its index, the others `op` and `args`. Nodes are shared as const once built, so
// evaluation can't alter them and an aggregate can use a node's address as its key.
struct Formula::Node {
    enum class Kind { Constant, Reference, Binary, Negate, Not, If, Call, Aggregate };
    Kind kind = Kind::Constant;
    FormulaValue constant;
    int reference = -1; // index into the formula's references
    QString op;         // binary operator, or the function's name
    qsizetype at = 0;   // where the part starts in the text
    int height = 1;     // the deepest chain of parts below and with this one
    QList<std::shared_ptr<const Node>> args;
    // Filled by Parser::group(); an aggregate written without a group leaves both the level and
    // the field unset.
    std::optional<int> level; // aggregates: the group level as a number
    QString groupField;       // or the group's field
};

namespace {

using Node = Formula::Node;
using NodePtr = std::shared_ptr<const Node>;

// Positions are kept from 0 and shown from 1: a fault at the first character reads "at character
// 1". Evaluator::aggregate() looks for the words " at character " to tell whether a message
// already has its place, so the wording here and the test there must change together.
[[noreturn]] void fail(const QString& what, qsizetype at)
{
    throw ReportError(QStringLiteral("%1 at character %2").arg(what).arg(at + 1));
}

// The deepest a formula may nest (parentheses, signs, "not", "if", calls, operands of operands),
// the limit the SQL translator sets a statement: the parse, the evaluation and the release of a
// formula each go down it by calls, and a deeper text would crash the stack, not be refused.
constexpr int kMostFormulaNesting = 1000;

[[noreturn]] void failTooDeep(qsizetype at)
{
    fail(QStringLiteral("nested too deeply (more than %1 levels)").arg(kMostFormulaNesting), at);
}

// Takes the text between the braces; `at` is the place of the opening brace, so a fault anywhere
// in the reference points there. The first character chooses the kind: @ a formula, ? a parameter,
// # a special field; without one of them the reference keeps its default kind.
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
    // Special names are matched without regard to case, by raising them to the capitals
    // specialNames() holds: {#page} becomes PAGE. An unknown one is refused at parse time, not
    // when the report runs.
    if (ref.kind == Reference::Kind::Special) {
        name = name.toUpper();
        if (!specialNames().contains(name))
            fail(QStringLiteral("unknown special field {#%1} (known: %2)").arg(name, specialNames().join(QStringLiteral(", "))), at);
    }
    // Only parameters and fields are split at a point; in {@a.b} the point stays part of the
    // formula's name. The split is at the first point, so the field {a.b.c} gets the qualifier "a"
    // and the name "b.c".
    if (ref.kind == Reference::Kind::Parameter || ref.kind == Reference::Kind::Field) {
        if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0) {
            QString first = name.left(dot).trimmed();
            QString second = name.mid(dot + 1).trimmed();
            if (first.isEmpty() || second.isEmpty()) fail(QStringLiteral("reference {%1} lacks a part around its point").arg(body), at);
            // The two kinds use the halves the other way round: {?p.2} is the name "p" with the
            // qualifier "2", while {t.f} is the name "f" with the qualifier "t".
            if (ref.kind == Reference::Kind::Parameter) {
                second = second.toLower();
                bool numeric = false;
                // The choice is a number from 1 or one of the words of parameterChoices():
                // {?p.LAST} passes as "last", {?p.0} and {?p.middle} are refused.
                const int index = second.toInt(&numeric);
                if ((numeric && index < 1) || (!numeric && !parameterChoices().contains(second)))
                    fail(QStringLiteral("{%1}: a parameter's values are chosen by first, last, all, count or a number from 1").arg(body), at);
                ref.name = first;
                ref.qualifier = second;
            } else {
                ref.qualifier = first;
                ref.name = second;
            }
            return ref;
        }
    }
    ref.name = name;
    return ref;
}

// Reads "{...}" starting at text[pos] == '{'; leaves pos after the closing brace.
Reference readReference(const QString& text, qsizetype& pos)
{
    // Shared by the formula lexer and TextTemplate::parse(), so both accept the same references.
    // The nearest closing brace ends the reference, and an opening brace before it is a fault:
    // "{a{b}" is refused at the second "{" instead of being read as a field named "a{b".
    const qsizetype start = pos;
    const qsizetype close = text.indexOf(QLatin1Char('}'), pos + 1);
    const qsizetype nested = text.indexOf(QLatin1Char('{'), pos + 1);
    if (close < 0) fail(QStringLiteral("reference without closing brace"), start);
    if (nested >= 0 && nested < close) fail(QStringLiteral("brace inside a reference"), nested);
    pos = close + 1;
    return parseReference(text.mid(start + 1, close - start - 1), start);
}

// `at` is where the token starts in the source text, the place faults are reported at. Words are
// held in lower case, so keywords and function names match in any case; messages take the original
// spelling from the source by `at`.
struct FormulaToken {
    enum class Kind { End, Number, Text, Ref, Word, Symbol };
    Kind kind = Kind::End;
    qsizetype at = 0;
    QString text; // word (lower case), symbol, text constant
    double number = 0;
    Reference ref;
};

// Holds the text by reference: the text must outlive the lexer.
class Lexer {
public:
    explicit Lexer(const QString& text) : text_(text) {}

    // The list ends with an End token, also for a text of blanks alone; Parser::peek() and take()
    // count on it and do no range check of their own. Its place is the end of the text, where a
    // missing value is reported.
    QList<FormulaToken> run()
    {
        QList<FormulaToken> out;
        for (;;) {
            while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
            FormulaToken t;
            t.at = pos_;
            if (pos_ >= text_.size()) {
                out << t;
                return out;
            }
            const QChar c = text_[pos_];
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                t.kind = FormulaToken::Kind::Text;
                // quoted(), number() and readReference() each move pos_ past what they read, so
                // the loop goes forward with every token.
                t.text = quoted(c);
            } else if (c.isDigit() || (c == QLatin1Char('.') && pos_ + 1 < text_.size() && text_[pos_ + 1].isDigit())) {
                t.kind = FormulaToken::Kind::Number;
                t.number = number();
            } else if (c == QLatin1Char('{')) {
                t.kind = FormulaToken::Kind::Ref;
                t.ref = readReference(text_, pos_);
            } else if (c.isLetter() || c == QLatin1Char('_')) {
                t.kind = FormulaToken::Kind::Word;
                const qsizetype start = pos_;
                while (pos_ < text_.size() && (text_[pos_].isLetterOrNumber() || text_[pos_] == QLatin1Char('_'))) ++pos_;
                t.text = text_.mid(start, pos_ - start).toLower();
            } else {
                t.kind = FormulaToken::Kind::Symbol;
                static const QStringList twoChar = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
                // The two-character operators are tried first; otherwise "<=" would come out as
                // "<" and "=", and the parser would look for a value between them.
                const QString two = text_.mid(pos_, 2);
                if (twoChar.contains(two)) {
                    t.text = two;
                    pos_ += 2;
                } else if (QStringLiteral("&+-*/()=<>,").contains(c)) {
                    t.text = c;
                    ++pos_;
                } else {
                    fail(QStringLiteral("unexpected \"%1\"").arg(c), pos_);
                }
            }
            out << t;
        }
    }

private:
    // A doubled quote stands for one quote inside the text: 'it''s' reads as it's. The other quote
    // mark is an ordinary character, so "it's" needs no doubling. textConstant() writes this form.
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
        // Takes the whole run of digits and points and lets the conversion judge it: "1.2.3" is
        // one malformed number, not 1.2 followed by .3. A sign is no part of the number; unary()
        // handles it.
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == QLatin1Char('.'))) ++pos_;
        bool ok = false;
        const double d = text_.mid(start, pos_ - start).toDouble(&ok);
        if (!ok) fail(QStringLiteral("malformed number"), start);
        return d;
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

// Writes what it finds straight into the caller's lists while it builds the tree. The text is cut
// into tokens in the constructor, so a fault such as an unclosed quote is thrown before any part
// is parsed.
class Parser {
public:
    Parser(const QString& text, QList<Reference>& references, QStringList& groupFields, bool& aggregates)
        : text_(text), tokens_(Lexer(text).run()), references_(references), groupFields_(groupFields), aggregates_(aggregates)
    {
    }

    NodePtr parseAll()
    {
        NodePtr node = expression();
        // An expression stops at the first token it can't use, so what is left over must be
        // refused here: "1 2" would otherwise give 1 and lose the rest.
        if (peek().kind != FormulaToken::Kind::End) unexpected(peek());
        return node;
    }

private:
    // One level of the parse's own descent: a parenthesis, a sign, a "not", an "if" or a call.
    struct Nesting {
        // Counts up on entry and down when the scope ends, so that parts side by side don't add
        // up. The expression itself takes the first level: 999 parentheses around a value pass,
        // the thousandth is refused.
        Nesting(Parser& parser, qsizetype at) : p(parser)
        {
            if (++p.depth_ > kMostFormulaNesting) failTooDeep(at);
        }
        ~Nesting() { --p.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        Parser& p;
    };

    // A chain of operators nests as deep as its parentheses would ("1 + 1 + ..." holds each sum
    // in the next): what a node holds is measured as it is made.
    static NodePtr measured(std::shared_ptr<Node> n)
    {
        // The arguments are finished before their parent, so one step up from the tallest is
        // enough. A value has height 1, so "1 + 1 + 1" has height 3, and a sum of 1000 values
        // passes where 1001 are refused, although such a chain is parsed in a loop and doesn't
        // raise depth_.
        for (const NodePtr& a : n->args) n->height = std::max(n->height, a->height + 1);
        if (n->height > kMostFormulaNesting) failTooDeep(n->at);
        return n;
    }

    const FormulaToken& peek() const { return tokens_[pos_]; }
    // Never moves past the End token, so tokens_[pos_] stays valid however often it is called at
    // the end of the text.
    FormulaToken take() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }
    bool isSymbol(const QString& s) const { return peek().kind == FormulaToken::Kind::Symbol && peek().text == s; }
    bool isWord(const QString& w) const { return peek().kind == FormulaToken::Kind::Word && peek().text == w; }

    [[noreturn]] void unexpected(const FormulaToken& t) const
    {
        // End is tested first because its place lies behind the last character, where text_[t.at]
        // would be out of range.
        if (t.kind == FormulaToken::Kind::End) fail(QStringLiteral("a value is missing"), t.at);
        if (t.kind == FormulaToken::Kind::Word) fail(QStringLiteral("unexpected \"%1\"").arg(text_.mid(t.at, t.text.size())), t.at);
        fail(QStringLiteral("unexpected \"%1\"").arg(text_[t.at]), t.at);
    }

    static NodePtr binary(const QString& op, qsizetype at, NodePtr left, NodePtr right)
    {
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Binary;
        n->op = op;
        n->at = at;
        n->args = {std::move(left), std::move(right)};
        return measured(std::move(n));
    }

    // The entry for a whole formula, a parenthesis, a branch of "if" and a function's value. An
    // "else" goes to the nearest open "if", and without one the node has two arguments, which the
    // evaluator takes as an empty text when the condition fails.
    NodePtr expression()
    {
        const Nesting level(*this, peek().at);
        if (!isWord(QStringLiteral("if"))) return disjunction();
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::If;
        n->at = take().at;
        n->args << expression();
        if (!isWord(QStringLiteral("then"))) fail(QStringLiteral("\"if\" without \"then\""), peek().at);
        take();
        n->args << expression();
        if (isWord(QStringLiteral("else"))) {
            take();
            n->args << expression();
        }
        return measured(std::move(n));
    }

    // The lowest precedence of the operators. The methods from here to primary() each call the
    // next tighter one for their operands, so their order is the order of precedence; a new
    // operator belongs at the level that matches its binding.
    NodePtr disjunction()
    {
        NodePtr node = conjunction();
        while (isWord(QStringLiteral("or"))) {
            const qsizetype at = take().at;
            node = binary(QStringLiteral("or"), at, node, conjunction());
        }
        return node;
    }

    NodePtr conjunction()
    {
        NodePtr node = negation();
        while (isWord(QStringLiteral("and"))) {
            const qsizetype at = take().at;
            node = binary(QStringLiteral("and"), at, node, negation());
        }
        return node;
    }

    // Binds looser than a comparison: "not {a} = 1" negates the whole comparison. It calls itself,
    // so "not not {a}" is allowed, and each "not" takes a nesting level.
    NodePtr negation()
    {
        if (!isWord(QStringLiteral("not"))) return comparison();
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Not;
        n->at = take().at;
        const Nesting level(*this, n->at);
        n->args << negation();
        return measured(std::move(n));
    }

    NodePtr comparison()
    {
        NodePtr node = concatenation();
        static const QStringList ops = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                        QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
        // An "if", not a loop: comparisons don't chain. In "1 < 2 < 3" the second "<" is left over
        // and the caller refuses it.
        if (peek().kind == FormulaToken::Kind::Symbol && ops.contains(peek().text)) {
            const FormulaToken op = take();
            node = binary(op.text, op.at, node, concatenation());
        }
        return node;
    }

    // Binds looser than + and -, so in "'n' & 1 + 2" the sum is made first and then joined to the
    // text.
    NodePtr concatenation()
    {
        NodePtr node = additive();
        while (isSymbol(QStringLiteral("&"))) {
            const qsizetype at = take().at;
            node = binary(QStringLiteral("&"), at, node, additive());
        }
        return node;
    }

    NodePtr additive()
    {
        NodePtr node = multiplicative();
        // The loop makes the chain lean to the left: "10 - 3 - 2" is (10 - 3) - 2 = 5. Recursion
        // on the right operand would give 10 - (3 - 2) = 9.
        while (isSymbol(QStringLiteral("+")) || isSymbol(QStringLiteral("-"))) {
            const FormulaToken op = take();
            node = binary(op.text, op.at, node, multiplicative());
        }
        return node;
    }

    NodePtr multiplicative()
    {
        NodePtr node = unary();
        while (isSymbol(QStringLiteral("*")) || isSymbol(QStringLiteral("/"))) {
            const FormulaToken op = take();
            node = binary(op.text, op.at, node, unary());
        }
        return node;
    }

    // The sign binds tighter than * and /: "-2 * 3" negates 2 and then multiplies. There is no
    // leading plus.
    NodePtr unary()
    {
        if (!isSymbol(QStringLiteral("-"))) return primary();
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Negate;
        n->at = take().at;
        const Nesting level(*this, n->at);
        n->args << unary();
        return measured(std::move(n));
    }

    // Reads one value: a constant, a reference, a parenthesis, a call, or an "if" used as an
    // operand. The node is a Constant unless a case changes its kind.
    NodePtr primary()
    {
        const FormulaToken t = take();
        auto n = std::make_shared<Node>();
        n->at = t.at;
        switch (t.kind) {
        case FormulaToken::Kind::Number: n->constant = t.number; return n;
        case FormulaToken::Kind::Text: n->constant = t.text; return n;
        case FormulaToken::Kind::Ref:
            n->kind = Node::Kind::Reference;
            // Each occurrence gets its own entry, so "{a} + {a}" lists the reference twice, at
            // indexes 0 and 1.
            references_ << t.ref;
            n->reference = static_cast<int>(references_.size() - 1);
            return n;
        case FormulaToken::Kind::Symbol:
            // A parenthesis leaves no node of its own; the inner tree is returned as it is, so it
            // counts for the depth of the parse but not for the height.
            if (t.text == QLatin1String("(")) {
                NodePtr inner = expression();
                if (!isSymbol(QStringLiteral(")"))) fail(QStringLiteral("unclosed parenthesis"), t.at);
                take();
                return inner;
            }
            break;
        case FormulaToken::Kind::Word:
            if (t.text == QLatin1String("if")) {
                // Puts the "if" back, as expression() expects to read it itself. Its last branch
                // then takes all it can: in "1 + if {a} then 2 else 3 + 4" the "else" holds 3 + 4.
                --pos_;
                return expression();
            }
            if (t.text == QLatin1String("true") || t.text == QLatin1String("false")) {
                n->constant = t.text == QLatin1String("true") ? 1.0 : 0.0;
                return n;
            }
            if (isSymbol(QStringLiteral("("))) return call(t);
            fail(QStringLiteral("unexpected \"%1\" (not a function, a keyword or a reference)").arg(text_.mid(t.at, t.text.size())), t.at);
        case FormulaToken::Kind::End: break;
        }
        unexpected(t);
    }

    // Called with the name already taken and the opening parenthesis next. An unknown name is
    // refused before the values are read.
    NodePtr call(const FormulaToken& name)
    {
        const functions::Signature* signature = functions::find(name.text);
        if (!signature) fail(QStringLiteral("unknown function \"%1\"").arg(text_.mid(name.at, name.text.size())), name.at);
        const qsizetype open = take().at;
        auto n = std::make_shared<Node>();
        n->kind = Node::Kind::Call;
        n->op = name.text;
        n->at = name.at;
        const auto aggregate = functions::aggregateKind(name.text);
        int count = 0;
        for (bool more = !isSymbol(QStringLiteral(")")); more;) {
            // Only the first value of an aggregate is an expression; what follows is its group and
            // goes to group().
            if (aggregate && count > 0) {
                group(*n);
            } else {
                // The flag is set while an aggregate's value is parsed, through any calls and
                // parentheses within it, so an aggregate deep inside is refused too. Restoring the
                // outer state afterwards allows two aggregates side by side, as in one divided by
                // another.
                if (aggregate && inAggregate_) fail(QStringLiteral("an aggregate inside an aggregate"), name.at);
                const bool outer = inAggregate_;
                inAggregate_ = inAggregate_ || aggregate.has_value();
                n->args << expression();
                inAggregate_ = outer;
            }
            ++count;
            more = isSymbol(QStringLiteral(","));
            if (more) take();
        }
        if (!isSymbol(QStringLiteral(")"))) fail(QStringLiteral("unclosed parenthesis of %1( )").arg(name.text), open);
        take();
        // Counted after the closing parenthesis, so the message can give the number written. The
        // evaluator reads args[0] of an aggregate unchecked: an aggregate's signature must demand
        // at least one value.
        if (count < signature->minArgs || count > signature->maxArgs)
            fail(signature->minArgs == signature->maxArgs
                     ? QStringLiteral("%1 takes %2 values, not %3").arg(name.text).arg(signature->minArgs).arg(count)
                     : QStringLiteral("%1 takes %2 to %3 values, not %4").arg(name.text).arg(signature->minArgs).arg(signature->maxArgs).arg(count),
                 name.at);
        if (aggregate) {
            n->kind = Node::Kind::Aggregate;
            aggregates_ = true;
        }
        return measured(std::move(n));
    }

    // The group of an aggregate: a level number or a group field in braces.
    void group(Node& n)
    {
        const FormulaToken t = take();
        // Accepts a whole number or a plain field: 2 and {region} pass, 1.5, {t.region} and
        // {@region} are refused. The field goes to the group fields and not to the references,
        // since it names a group and isn't read as a value.
        if (t.kind == FormulaToken::Kind::Number && t.number == std::floor(t.number)) {
            n.level = static_cast<int>(t.number);
        } else if (t.kind == FormulaToken::Kind::Ref && t.ref.kind == Reference::Kind::Field && t.ref.qualifier.isEmpty()) {
            n.groupField = t.ref.name;
            groupFields_ << t.ref.name;
        } else {
            fail(QStringLiteral("the group of %1( ) is a level number or a group field in braces").arg(n.op), t.at);
        }
    }

    const QString& text_;
    QList<FormulaToken> tokens_;
    qsizetype pos_ = 0;
    QList<Reference>& references_;
    QStringList& groupFields_;
    bool& aggregates_;
    bool inAggregate_ = false;
    int depth_ = 0;
};

[[noreturn]] void failAt(const Node& node, const QString& what)
{
    fail(what, node.at);
}

// Gives an operand of -, * or / as a number. Text that holds one is converted, so "12" counts as
// 12, and other text is a fault that names the operator.
double arithmeticOperand(const Node& node, const FormulaValue& v)
{
    if (const auto* d = std::get_if<double>(&v)) return *d;
    const QString text = std::get<QString>(v).trimmed();
    // A null field reads as "": it counts as nothing, not as a fault.
    if (text.isEmpty()) return 0;
    if (const auto d = valueNumber(v)) return *d;
    failAt(node, QStringLiteral("\"%1\" needs numbers, not \"%2\"").arg(node.op, text));
}

// Gives -1, 0 or 1 for numbers and the sign of the text comparison otherwise. One real number is
// enough to compare as numbers if the other side converts: 10 equals "10.0". Two texts compare as
// texts even when both look like numbers, so "10" comes before "9". An empty text doesn't convert,
// so it is not equal to 0.
int compare(const FormulaValue& a, const FormulaValue& b)
{
    const bool aNumber = std::holds_alternative<double>(a);
    const bool bNumber = std::holds_alternative<double>(b);
    if (aNumber || bNumber) {
        const auto x = valueNumber(a);
        const auto y = valueNumber(b);
        if (x && y) return *x < *y ? -1 : *x > *y ? 1 : 0;
    }
    return valueText(a).compare(valueText(b));
}

// Keeps only references to the list and the resolver, so both must outlive it. The same tree can
// be evaluated with many resolvers, which aggregates use to compute their value row by row.
class Evaluator {
public:
    Evaluator(const QList<Reference>& references, const ReferenceResolver& resolver) : references_(references), resolver_(resolver) {}

    FormulaValue eval(const Node& node) const
    {
        switch (node.kind) {
        case Node::Kind::Constant: return node.constant;
        case Node::Kind::Reference: return resolver_.value(references_[node.reference]);
        case Node::Kind::Negate: {
            const FormulaValue v = eval(*node.args[0]);
            // Keeps to the rule of arithmeticOperand(): an empty value negates to 0 instead of
            // failing.
            if (valueText(v).trimmed().isEmpty()) return 0.0;
            const auto d = valueNumber(v);
            if (!d) failAt(node, QStringLiteral("\"-\" needs a number, not \"%1\"").arg(valueText(v)));
            return -*d;
        }
        case Node::Kind::Not: return valueTruth(eval(*node.args[0])) ? 0.0 : 1.0;
        case Node::Kind::If:
            // Only the chosen branch is evaluated, so "if {n} = 0 then 0 else 1 / {n}" never
            // divides by zero.
            if (valueTruth(eval(*node.args[0]))) return eval(*node.args[1]);
            return node.args.size() > 2 ? eval(*node.args[2]) : FormulaValue(QString());
        case Node::Kind::Call: {
            QList<FormulaValue> args;
            // Evaluated outside the try: a fault in a value keeps its own place, and only a fault
            // of the function itself is given the place of the call.
            for (const auto& a : node.args) args << eval(*a);
            try {
                return functions::call(node.op, args);
            } catch (const ReportError& e) {
                failAt(node, e.message());
            }
        }
        case Node::Kind::Aggregate: return aggregate(node);
        case Node::Kind::Binary: break;
        }
        const QString& op = node.op;
        // "and" and "or" stop as soon as the left side decides, so they must be handled before
        // both operands are evaluated below.
        if (op == QLatin1String("and")) return valueTruth(eval(*node.args[0])) && valueTruth(eval(*node.args[1])) ? 1.0 : 0.0;
        if (op == QLatin1String("or")) return valueTruth(eval(*node.args[0])) || valueTruth(eval(*node.args[1])) ? 1.0 : 0.0;
        const FormulaValue left = eval(*node.args[0]);
        const FormulaValue right = eval(*node.args[1]);
        if (op == QLatin1String("&")) return valueText(left) + valueText(right);
        if (op == QLatin1String("+")) {
            // Adds only when both sides are real numbers; with a text on either side it joins
            // them. 1 + "2" is "12", whereas 1 - "2" is -1.
            if (std::holds_alternative<double>(left) && std::holds_alternative<double>(right))
                return std::get<double>(left) + std::get<double>(right);
            return valueText(left) + valueText(right);
        }
        if (op == QLatin1String("-")) return arithmeticOperand(node, left) - arithmeticOperand(node, right);
        if (op == QLatin1String("*")) return arithmeticOperand(node, left) * arithmeticOperand(node, right);
        if (op == QLatin1String("/")) {
            const double divisor = arithmeticOperand(node, right);
            const double dividend = arithmeticOperand(node, left);
            if (divisor == 0) failAt(node, QStringLiteral("division by zero"));
            return dividend / divisor;
        }
        // The operators left are the comparisons; the last return is ">=".
        const int c = compare(left, right);
        if (op == QLatin1String("=")) return c == 0 ? 1.0 : 0.0;
        if (op == QLatin1String("<>")) return c != 0 ? 1.0 : 0.0;
        if (op == QLatin1String("<")) return c < 0 ? 1.0 : 0.0;
        if (op == QLatin1String("<=")) return c <= 0 ? 1.0 : 0.0;
        if (op == QLatin1String(">")) return c > 0 ? 1.0 : 0.0;
        return c >= 0 ? 1.0 : 0.0;
    }

private:
    // Hands the rows over to the resolver: it gets the kind, the group and a function that
    // evaluates the argument for a row it supplies. References inside the argument are therefore
    // read from that row, not from the resolver of the surrounding formula.
    FormulaValue aggregate(const Node& node) const
    {
        AggregateCall call;
        call.kind = *functions::aggregateKind(node.op);
        call.level = node.level;
        call.groupField = node.groupField;
        // The node's address tells this aggregate from others in the formula, even from one with
        // the same text.
        call.key = &node;
        const QList<Reference>& references = references_;
        const Node& argument = *node.args[0];
        // Captures the reference list and the argument by reference, so the function may be called
        // only while the formula exists.
        call.argument = [&references, &argument](const ReferenceResolver& row) { return Evaluator(references, row).eval(argument); };
        try {
            return resolver_.aggregate(call);
        } catch (const ReportError& e) {
            // A fault inside the argument already names its place.
            if (e.message().contains(QStringLiteral(" at character "))) throw;
            failAt(node, e.message());
        }
    }

    const QList<Reference>& references_;
    const ReferenceResolver& resolver_;
};

} // namespace

QString valueText(const FormulaValue& value)
{
    if (const auto* text = std::get_if<QString>(&value)) return *text;
    return QString::fromStdString(db::realToText(std::get<double>(value)));
}

// Gives no value for text that isn't a number, the empty text included; callers that count empty
// as 0 test for it first. The conversion doesn't follow the user's locale: "1.5" is a number,
// "1,5" is not.
std::optional<double> valueNumber(const FormulaValue& value)
{
    if (const auto* d = std::get_if<double>(&value)) return *d;
    bool ok = false;
    const double d = std::get<QString>(value).trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

// False are 0, blank text and the text "0". The text is not converted to a number, so "0.0" and
// "false" are true.
bool valueTruth(const FormulaValue& value)
{
    if (const auto* d = std::get_if<double>(&value)) return *d != 0;
    const QString text = std::get<QString>(value).trimmed();
    return !text.isEmpty() && text != QLatin1String("0");
}

const QStringList& specialNames()
{
    static const QStringList names = {QStringLiteral("PAGE"), QStringLiteral("PAGES"), QStringLiteral("DATE"),
                                      QStringLiteral("TIME"), QStringLiteral("COUNT"), QStringLiteral("ROW")};
    return names;
}

const QStringList& parameterChoices()
{
    static const QStringList choices = {QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("all"), QStringLiteral("count")};
    return choices;
}

const QStringList& functionNames()
{
    static const QStringList names = functions::names();
    return names;
}

// The default for a resolver without rows. The message has no place in it; Evaluator::aggregate()
// adds that of the call.
FormulaValue ReferenceResolver::aggregate(const AggregateCall&) const
{
    throw ReportError(QStringLiteral("no rows to aggregate here"));
}

Formula Formula::parse(const QString& text)
{
    Formula formula;
    // A blank formula text is the empty text: a caller empties a caption by giving it no text.
    static const QString emptyText = QStringLiteral("''");
    // Refers to the text or to the static constant without a copy; both outlive the parser, which
    // keeps only a reference.
    const QString& source = text.trimmed().isEmpty() ? emptyText : text;
    formula.root_ = Parser(source, formula.references_, formula.groupFields_, formula.hasAggregates_).parseAll();
    return formula;
}

// Needs the tree parse() made. Nothing in the formula changes, so it can be evaluated again with
// another resolver.
FormulaValue Formula::evaluate(const ReferenceResolver& resolver) const
{
    return Evaluator(references_, resolver).eval(*root_);
}

// Splits a caption into stretches of plain text and references, kept in their order. Doubled
// braces are plain ones: "{{{a}}}" gives "{", the reference a and "}".
TextTemplate TextTemplate::parse(const QString& text)
{
    TextTemplate result;
    QString literal;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QChar c = text[pos];
        // True for any repeated character, such as the "oo" in "book", so it counts only together
        // with the test for a brace.
        const bool doubled = pos + 1 < text.size() && text[pos + 1] == c;
        if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && doubled) {
            literal += c;
            pos += 2;
        } else if (c == QLatin1Char('{')) {
            // Closes the plain text before the reference and leaves `literal` empty for the next
            // stretch.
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

// Asks the resolver for text() where a formula asks for value(), so how a value looks in a caption
// is the resolver's decision.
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

// Writes a value as a constant a formula can hold: it's becomes 'it''s', which Lexer::quoted()
// reads back as it's. An empty value gives '', the empty text.
QString textConstant(const QString& value)
{
    QString out = value;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

} // namespace report
