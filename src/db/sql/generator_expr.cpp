// Expressions. Parentheses follow SQLite's precedence, so the output nests only where the tree
// does (SQLite's parser has a bounded stack: a long AND chain must stay flat).
#include <cctype>

#include "db/ascii_case.h"
#include "db/sql/generator.h"
#include "db/sql/identifiers.h"

namespace db::sql {

using ast::Expr;
using EK = ast::Expr::Kind;

namespace {

// SQLite precedence, tighter binding = larger.
enum Prec : int { OR = 1, AND, NOT, EQUALITY, RELATION, BITS, ADD, MUL, CONCAT, UNARY, PRIMARY };

// Accepts a number with at most one sign in front; a doubly signed number or a sum of numbers does
// not count as a literal.
bool isNumericLiteral(const Expr& e)
{
    if (e.kind == EK::Number) return true;
    return e.kind == EK::Unary && (e.text == "-" || e.text == "+") && e.args[0]->kind == EK::Number;
}

// Returns the precedence of the text that will be written, which for + depends on the operands: 1
// + 2 is ADD, 'a' + 'b' is CONCAT, and a + 1 is PRIMARY because it becomes a function call.
// binary() relies on PRIMARY to recognise that last case.
int binaryPrec(const Expr& e)
{
    const std::string& op = e.text;
    if (op == "OR") return OR;
    if (op == "AND") return AND;
    if (op == "=" || op == "<>") return EQUALITY;
    if (op == "<" || op == ">" || op == "<=" || op == ">=") return RELATION;
    if (op == "&" || op == "|") return BITS;
    if (op == "*" || op == "/" || op == "%") return MUL;
    if (op == "||") return CONCAT;
    if (op == "-") return ADD;
    // `+` is SQL addition only between number literals, || between text literals, else a call.
    if (isNumericLiteral(*e.args[0]) && isNumericLiteral(*e.args[1])) return ADD;
    if (e.args[0]->kind == EK::String && e.args[1]->kind == EK::String) return CONCAT;
    return PRIMARY;
}

int precOf(const Expr& e)
{
    switch (e.kind) {
    case EK::Binary: return binaryPrec(e);
    case EK::Unary: return e.text == "NOT" ? NOT : UNARY;
    case EK::In:
    case EK::Between:
    case EK::Like:
    case EK::IsNull: return EQUALITY;
    case EK::Collate: return UNARY;
    // What remains is a literal, a name, a call, or a form closed by its own brackets or END, so
    // it needs no parentheses as an operand.
    default: return PRIMARY;
    }
}

// Both argument limits are inclusive and are checked by Generator::call before anything is
// written.
struct Builtin {
    std::string_view name; // source name, upper case
    const char* target;    // SQLite function
    int minArgs, maxArgs;
};

// Functions of the source dialect that keep their arguments; the knt_* ones follow the source's
// rules where SQLite's own function differs (trailing blanks, case, negative lengths, rounding).
constexpr Builtin kBuiltins[] = {
    {"ABS", "abs", 1, 1},
    {"ASCII", "unicode", 1, 1},
    {"AVG", "avg", 1, 1},
    {"CEILING", "knt_ceiling", 1, 1},
    {"CHAR", "char", 1, 1},
    {"CHARINDEX", "knt_charindex", 2, 3},
    {"COALESCE", "coalesce", 2, 100},
    {"COUNT", "count", 1, 1},
    {"COUNT_BIG", "count", 1, 1},
    {"DATALENGTH", "knt_datalength", 1, 1},
    {"FLOOR", "knt_floor", 1, 1},
    {"GETDATE", "knt_getdate", 0, 0},
    {"IIF", "iif", 3, 3},
    {"ISNULL", "ifnull", 2, 2},
    {"ISNUMERIC", "knt_isnumeric", 1, 1},
    {"LEFT", "knt_left", 2, 2},
    {"LEN", "knt_len", 1, 1},
    {"LOWER", "knt_lower", 1, 1},
    {"LTRIM", "knt_ltrim", 1, 1},
    {"MAX", "max", 1, 1},
    {"MIN", "min", 1, 1},
    {"NCHAR", "char", 1, 1},
    {"NULLIF", "nullif", 2, 2},
    {"REPLACE", "knt_replace", 3, 3},
    {"REPLICATE", "knt_replicate", 2, 2},
    {"RIGHT", "knt_right", 2, 2},
    {"ROUND", "knt_round", 2, 3},
    {"RTRIM", "knt_rtrim", 1, 1},
    {"SCOPE_IDENTITY", "last_insert_rowid", 0, 0},
    {"SIGN", "sign", 1, 1},
    {"SPACE", "knt_space", 1, 1},
    {"STR", "knt_str", 1, 3},
    {"SUBSTRING", "knt_substring", 3, 3},
    {"SUM", "sum", 1, 1},
    {"SYSDATETIME", "knt_getdate", 0, 0},
    {"UNICODE", "unicode", 1, 1},
    {"UPPER", "knt_upper", 1, 1},
};

// The comparison is exact, so the name must already be in upper case.
const Builtin* findBuiltin(std::string_view upper)
{
    for (const Builtin& b : kBuiltins)
        if (b.name == upper) return &b;
    return nullptr;
}

// Built-in functions of the source dialect with no counterpart here: an error beats a
// "no such function" from SQLite at run time, or a user function of the same name.
bool isUnsupportedBuiltin(std::string_view upper)
{
    // Consulted only for names without an owner that kBuiltins lacks: dbo.FORMAT has by then been
    // written as a function of the database.
    static constexpr std::string_view names[] = {
        "APP_NAME",   "CHECKSUM",   "CHOOSE",       "CONCAT",     "DATEFROMPARTS", "DATENAME",     "DB_NAME",
        "DIFFERENCE", "EOMONTH",    "FORMAT",       "HOST_NAME",  "IDENT_CURRENT", "ISDATE",       "NEWID",
        "OBJECT_ID",  "PARSE",      "PATINDEX",     "QUOTENAME",  "RAND",          "REVERSE",      "SOUNDEX",
        "STUFF",      "STRING_AGG", "SUSER_SNAME",  "TRY_CAST",   "TRY_CONVERT",   "USER_NAME",    "GETUTCDATE",
        "ROWCOUNT_BIG", "ERROR_MESSAGE", "POWER",   "SQRT",       "SQUARE",        "LOG",          "EXP",
    };
    for (std::string_view n : names)
        if (n == upper) return true;
    return false;
}

bool isDateUnitCall(std::string_view upper) { return upper == "YEAR" || upper == "MONTH" || upper == "DAY"; }

} // namespace

// Prec is local to this file; this hands the value of ADD to the class's code elsewhere.
int Generator::additionPrecedence() { return ADD; }

std::string Generator::expression(const Expr& e)
{
    std::string out;
    expr(e, out);
    return out;
}

void Generator::operand(const Expr& e, int parentPrec, bool right, std::string& out)
{
    int p = precOf(e);
    // Equal precedence needs parentheses only on the right: (a - b) - c is written a - b - c, but
    // a - (b - c) keeps them. A looser operand is wrapped on either side, as in 2 * (3 + 4).
    // PRIMARY is exempt because such text already holds together.
    bool wrap = p < parentPrec || (p == parentPrec && right && p != PRIMARY);
    if (wrap) out.push_back('(');
    expr(e, out);
    if (wrap) out.push_back(')');
}

void Generator::args(const std::vector<ast::ExprPtr>& list, std::size_t from, std::string& out)
{
    for (std::size_t k = from; k < list.size(); ++k) {
        if (k > from) out += ", ";
        expr(*list[k], out);
    }
}

void Generator::expr(const Expr& e, std::string& out)
{
    // The destructor lowers depth_ again on each way out, including the many returns of the
    // switch; a level left behind would count against later expressions.
    struct Level {
        explicit Level(int& d) : depth(++d) {}
        ~Level() { --depth; }
        int& depth;
    } level(depth_);
    // The limit is inclusive: level 1000 passes and 1001 fails.
    if (depth_ > ast::kMaxDepth)
        fail("expression nested too deeply (more than " + std::to_string(ast::kMaxDepth) + " levels)", e.pos);
    switch (e.kind) {
    case EK::Null: out += "NULL"; return;
    case EK::String: appendStringLiteral(out, e.text); return;
    case EK::Number: out += e.text; return;
    case EK::Column: columnRef(e.name, out); return;
    case EK::Star:
        if (!e.name.empty()) {
            qualifier(e.name, e.name.parts.size(), out);
            out += ".";
        }
        out += "*";
        return;
    case EK::Unary:
        if (e.text == "NOT") {
            out += "NOT ";
            // Passing right as true wraps an operand of equal precedence, so a doubled NOT is
            // written NOT (NOT x).
            operand(*e.args[0], NOT, true, out);
        } else {
            out += e.text;
            // The same flag matters more here: a minus over a minus must become -(-5), because --
            // would start a comment in SQL.
            operand(*e.args[0], UNARY, true, out);
        }
        return;
    case EK::Binary: binary(e, out); return;
    case EK::Call:
        if (pg_) pgCall(e, out);
        else call(e, out);
        return;
    case EK::Convert:
        if (pg_) pgConvert(e, out);
        else convert(e, out);
        return;
    case EK::DatePart:
        // The date part, a bare word in the source, becomes a text argument: DATEADD(DAY, 1, d) is
        // written knt_dateadd('DAY', 1, d).
        out += e.text == "DATEADD" ? "knt_dateadd('" : e.text == "DATEDIFF" ? "knt_datediff('" : "knt_datepart('";
        out += e.part;
        out += "', ";
        args(e.args, 0, out);
        out += ")";
        return;
    case EK::Case: {
        out += "CASE";
        std::size_t k = 0;
        if (e.hasOperand) {
            out += " ";
            expr(*e.args[k++], out);
        }
        // The arguments are one flat list, so the flags mark where the pairs lie. With operand,
        // ELSE and six arguments, k starts at 1 and pairsEnd is 5: the pairs are (1, 2) and (3,
        // 4), and argument 5 is the ELSE value.
        std::size_t pairsEnd = e.args.size() - (e.hasElse ? 1 : 0);
        for (; k < pairsEnd; k += 2) {
            out += " WHEN ";
            expr(*e.args[k], out);
            out += " THEN ";
            expr(*e.args[k + 1], out);
        }
        if (e.hasElse) {
            out += " ELSE ";
            expr(*e.args.back(), out);
        }
        out += " END";
        return;
    }
    case EK::Subquery:
        out += "(";
        select(*e.select, out);
        out += ")";
        return;
    case EK::Exists:
        out += "EXISTS (";
        select(*e.select, out);
        out += ")";
        return;
    case EK::In:
        operand(*e.args[0], EQUALITY, false, out);
        out += e.negated ? " NOT IN (" : " IN (";
        // The right side is either a query or the arguments from index 1 on; a query takes
        // precedence. The brackets are written here for both.
        if (e.select) {
            select(*e.select, out);
        } else if (pg_) {
            for (std::size_t k = 1; k < e.args.size(); ++k) {
                if (k > 1) out += ", ";
                // List items stand between commas, so the parent precedence is 0, below every Prec
                // value.
                pgComparand(*e.args[k], 0, false, out);
            }
        } else {
            args(e.args, 1, out);
        }
        out += ")";
        return;
    case EK::Between:
        if (pg_) {
            pgComparand(*e.args[0], EQUALITY, false, out);
            out += e.negated ? " NOT BETWEEN " : " BETWEEN ";
            pgComparand(*e.args[1], EQUALITY, true, out);
            out += " AND ";
            pgComparand(*e.args[2], EQUALITY, true, out);
            return;
        }
        operand(*e.args[0], EQUALITY, false, out);
        out += e.negated ? " NOT BETWEEN " : " BETWEEN ";
        // An AND inside a bound binds looser than EQUALITY and so gets parentheses; bare, it would
        // be taken for the AND that separates the two bounds.
        operand(*e.args[1], EQUALITY, true, out);
        out += " AND ";
        operand(*e.args[2], EQUALITY, true, out);
        return;
    case EK::Like:
        if (pg_) {
            pgLike(e, out);
            return;
        }
        operand(*e.args[0], EQUALITY, false, out);
        out += e.negated ? " NOT LIKE " : " LIKE ";
        operand(*e.args[1], EQUALITY, true, out);
        if (e.args.size() > 2) {
            out += " ESCAPE ";
            operand(*e.args[2], EQUALITY, true, out);
        }
        return;
    case EK::IsNull:
        operand(*e.args[0], EQUALITY, false, out);
        out += e.negated ? " IS NOT NULL" : " IS NULL";
        return;
    case EK::Collate:
        // COLLATE binds tightly, so every operand below PRIMARY is wrapped: ('a' || 'b') COLLATE
        // NOCASE. Without the parentheses it would apply to 'b' alone.
        operand(*e.args[0], PRIMARY, false, out);
        out += " COLLATE ";
        collation(e.text, out);
        return;
    case EK::Variable:
        if (pg_) out += e.text == "@@IDENTITY" ? "lastval()" : "knt_rowcount()";
        else out += e.text == "@@IDENTITY" ? "last_insert_rowid()" : "changes()";
        return;
    case EK::Parameter:
        out += pg_ ? '$' : '?';
        // Both dialects get the explicit number, ?2 or $2, so a parameter keeps its value even
        // when the output places it in another order than the source.
        out += e.text;
        return;
    }
}

void Generator::binary(const Expr& e, std::string& out)
{
    int p = binaryPrec(e);
    // The + that needs run-time types is handled before the general path below, which would write
    // it as an infix operator.
    if (e.text == "+" && p == PRIMARY && pg_) {
        pgPlus(e, out);
        return;
    }
    if (pg_ && (p == EQUALITY || p == RELATION)) {
        pgComparand(*e.args[0], p, false, out);
        out += ' ';
        out += e.text;
        out += ' ';
        pgComparand(*e.args[1], p, true, out);
        return;
    }
    if (e.text == "+" && p == PRIMARY) {
        // The operands' types at run time decide between addition and concatenation. A chain
        // a + b + c is one call, knt_add(a, b, c), which adds from the left.
        std::vector<const Expr*> operands;
        const Expr* node = &e;
        // Walks down the left side in a loop, so a long chain costs one level of depth_ instead of
        // one per operand. It stops at a + with another meaning: 1 + 2 + a becomes knt_add(1 + 2,
        // a).
        for (; node->kind == EK::Binary && node->text == "+" && binaryPrec(*node) == PRIMARY; node = node->args[0].get())
            operands.push_back(node->args[1].get());
        // The leftmost operand goes in last, so the list runs backwards and is read from its end
        // below.
        operands.push_back(node);
        // SQLite takes at most 127 arguments; a longer chain sums in slices, each slice's call
        // the first argument of the next: knt_add(knt_add(a1, ..., a100), a101, ...).
        constexpr std::size_t kSlice = 100;
        // The calls nest to the left, so all of them open before the first operand. 100 operands
        // give 99 / 100 + 1 = 1 call and 101 give 2.
        for (std::size_t s = 0; s < (operands.size() - 1) / kSlice + 1; ++s) out += "knt_add(";
        std::size_t k = 0;
        for (auto it = operands.rbegin(); it != operands.rend(); ++it, ++k) {
            // At k = 100 the innermost call closes and its result becomes the first argument of
            // the next. Later calls thus take at most 101 arguments, and the last one is closed
            // after the loop.
            if (k > 0) out += k % kSlice == 0 ? "), " : ", ";
            expr(**it, out);
        }
        out += ")";
        return;
    }
    operand(*e.args[0], p, false, out);
    out += ' ';
    // CONCAT covers both a source || and a + between two text literals; both are written as ||.
    out += p == CONCAT ? "||" : e.text;
    out += ' ';
    operand(*e.args[1], p, true, out);
}

void Generator::call(const Expr& e, std::string& out)
{
    const std::string& fn = e.text;
    std::size_t parts = e.name.parts.size();
    // One part is a plain function name and two are owner.function; a longer name is refused.
    if (parts > 2) fail("function " + fn + " of another database", e.pos);
    if (parts == 2) {
        // Scalar functions of the database (dbo.X): registered as SQLite functions named X.
        ident(out, e.name.last());
        out += "(";
        args(e.args, 0, out);
        out += ")";
        return;
    }
    std::size_t n = e.args.size();
    // Tested before the table of built-ins, which has no entry for these three: YEAR(d) is written
    // knt_datepart('YEAR', d).
    if (isDateUnitCall(fn)) {
        if (n != 1) fail(fn + " takes one argument", e.pos);
        out += "knt_datepart('" + fn + "', ";
        expr(*e.args[0], out);
        out += ")";
        return;
    }
    if (const Builtin* b = findBuiltin(fn)) {
        // Refusing a wrong count here also protects meaning: in SQLite max with two arguments is a
        // scalar function, not the aggregate, so MAX must keep exactly one.
        if (static_cast<int>(n) < b->minArgs || static_cast<int>(n) > b->maxArgs)
            fail("wrong number of arguments to " + fn, e.pos);
        if (n == 1 && e.args[0]->kind == EK::Star && fn != "COUNT" && fn != "COUNT_BIG")
            fail("'*' in " + fn, e.pos);
        out += b->target;
        out += e.distinct ? "(DISTINCT " : "(";
        args(e.args, 0, out);
        out += ")";
    } else if (isUnsupportedBuiltin(fn)) {
        fail("function " + fn + " is not supported", e.pos);
    } else {
        // An unknown name is passed on in the source's spelling, not in the upper case of fn, and
        // is left to the database to resolve.
        ident(out, e.name.last());
        out += e.distinct ? "(DISTINCT " : "(";
        args(e.args, 0, out);
        out += ")";
    }
    if (e.over) over(*e.over, out);
}

// CONVERT and CAST: knt_convert('KIND', size, value[, style]); size is the length of a text
// type (-1 unlimited) or the scale of a decimal one.
void Generator::convert(const Expr& e, std::string& out)
{
    const ast::TypeShape& t = e.type;
    const std::string& n = t.name;
    const char* kind = nullptr;
    int size = 0;
    // A length of MAX (-2) becomes -1 for unlimited, a missing one (-1) becomes 30, and a given
    // one stays, so VARCHAR(10) yields 10.
    int textLength = t.length == -2 ? -1 : t.length == -1 ? 30 : t.length;
    if (n == "CHAR" || n == "NCHAR" || n == "CHARACTER") {
        kind = "CHAR";
        size = textLength;
    } else if (n == "VARCHAR" || n == "NVARCHAR" || n == "SYSNAME") {
        kind = "VARCHAR";
        size = textLength;
    } else if (n == "TEXT" || n == "NTEXT") {
        kind = "VARCHAR";
        size = -1;
    } else if (n == "INT" || n == "INTEGER" || n == "SMALLINT" || n == "TINYINT" || n == "BIGINT") {
        // size stays 0 for kinds that have neither a length nor a scale, but it is still written,
        // because the value must be the third argument.
        kind = "INT";
    } else if (n == "BIT") {
        kind = "BIT";
    } else if (n == "DECIMAL" || n == "NUMERIC" || n == "DEC") {
        kind = "DECIMAL";
        // Only the scale is passed on: DECIMAL(10,2) gives 2, and DECIMAL without a scale gives 0.
        size = t.scale < 0 ? 0 : t.scale;
    } else if (n == "MONEY" || n == "SMALLMONEY") {
        kind = "DECIMAL";
        size = 4;
    } else if (n == "FLOAT" || n == "REAL") {
        kind = "FLOAT";
    } else if (n == "DATETIME" || n == "SMALLDATETIME" || n == "DATETIME2") {
        kind = "DATETIME";
    } else if (n == "DATE") {
        kind = "DATE";
    } else {
        // fail does not return, so kind is set whenever the text below is written.
        fail("conversion to " + n + " is not supported", e.pos);
    }
    out += "knt_convert('";
    out += kind;
    out += "', ";
    out += std::to_string(size);
    out += ", ";
    // The value and, if present, the style follow: CONVERT(VARCHAR(10), d, 120) becomes
    // knt_convert('VARCHAR', 10, d, 120).
    args(e.args, 0, out);
    out += ")";
}

void Generator::collation(std::string_view name, std::string& out)
{
    const std::string upper = upperAscii(name);
    if (pg_) {
        // On PostgreSQL there are only two outcomes, so NOCASE and RTRIM also map to knt here,
        // unlike on SQLite.
        const bool binary = upper == "BINARY" || upper.find("_BIN") != std::string::npos || upper.find("_CS") != std::string::npos;
        out += binary ? "\"C\"" : "knt";
        return;
    }
    // These four names pass through in upper case. Others are judged by the markers within them: a
    // name containing _CS becomes BINARY, while Latin1_General_CI_AS becomes KNT.
    if (upper == "BINARY" || upper == "NOCASE" || upper == "RTRIM" || upper == "KNT") out += upper;
    // Binary and case-sensitive collations order by code; every other one is case-blind.
    else if (upper.find("_BIN") != std::string::npos || upper.find("_CS") != std::string::npos) out += "BINARY";
    else out += "KNT";
}

} // namespace db::sql
