// PostgreSQL text from the tree. Text compares through the collation `knt` (case-blind), so
// text literals in comparisons lose their trailing blanks; `+` is the server's operator, which the
// support objects extend to text (joins) and text with numbers (adds); functions of the source
// dialect become the server's own or the knt_* functions of pg_support.cpp.
#include "db/ascii_case.h"
#include "db/sql/generator.h"
#include "db/sql/identifiers.h"

#include <algorithm>

namespace db::sql {

using ast::Expr;
using EK = ast::Expr::Kind;

namespace {

struct PgBuiltin {
    std::string_view name; // source name, upper case
    const char* target;
    int minArgs, maxArgs;
};

constexpr PgBuiltin kPgBuiltins[] = {
    {"ABS", "abs", 1, 1},
    {"ASCII", "ascii", 1, 1},
    {"AVG", "avg", 1, 1},
    {"CEILING", "ceiling", 1, 1},
    {"CHAR", "chr", 1, 1},
    {"CHARINDEX", "knt_charindex", 2, 3},
    {"COALESCE", "coalesce", 2, 100},
    {"COUNT", "count", 1, 1},
    {"COUNT_BIG", "count", 1, 1},
    {"DATALENGTH", "knt_datalength", 1, 1},
    {"FLOOR", "floor", 1, 1},
    {"GETDATE", "knt_getdate", 0, 0},
    {"ISNULL", "coalesce", 2, 2},
    {"ISNUMERIC", "knt_isnumeric", 1, 1},
    {"LEFT", "knt_left", 2, 2},
    {"LEN", "knt_len", 1, 1},
    {"LOWER", "lower", 1, 1},
    {"LTRIM", "knt_ltrim", 1, 1},
    {"MAX", "max", 1, 1},
    {"MIN", "min", 1, 1},
    {"NCHAR", "chr", 1, 1},
    {"NULLIF", "nullif", 2, 2},
    {"REPLACE", "knt_replace", 3, 3},
    {"REPLICATE", "knt_replicate", 2, 2},
    {"RIGHT", "knt_right", 2, 2},
    {"ROUND", "knt_round", 2, 3},
    {"RTRIM", "knt_rtrim", 1, 1},
    {"SCOPE_IDENTITY", "lastval", 0, 0},
    {"SIGN", "sign", 1, 1},
    {"SPACE", "knt_space", 1, 1},
    {"STR", "knt_str", 1, 3},
    {"SUBSTRING", "knt_substring", 3, 3},
    {"SUM", "sum", 1, 1},
    {"SYSDATETIME", "knt_getdate", 0, 0},
    {"UNICODE", "ascii", 1, 1},
    {"UPPER", "upper", 1, 1},
};

const PgBuiltin* findPgBuiltin(std::string_view upper)
{
    for (const PgBuiltin& b : kPgBuiltins)
        if (b.name == upper) return &b;
    return nullptr;
}

bool isTextTypeName(std::string_view n)
{
    return n == "CHAR" || n == "VARCHAR" || n == "NCHAR" || n == "NVARCHAR" || n == "TEXT" || n == "NTEXT" ||
           n == "SYSNAME" || n == "CHARACTER";
}

std::string rtrimBlanks(const std::string& s)
{
    std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// A pattern of the source's LIKE as a pattern of the server's LIKE (backslash escapes), or,
// when it holds a set of several characters, as an anchored regular expression.
bool likeToPg(std::string_view p, std::string& like, std::string& regex)
{
    bool needsRegex = false;
    auto regexChar = [&](char c) {
        if (std::string_view("\\.^$|?*+()[]{}").find(c) != std::string_view::npos) regex.push_back('\\');
        regex.push_back(c);
    };
    regex = "^";
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '%') {
            like += '%';
            regex += ".*";
        } else if (c == '_') {
            like += '_';
            regex += '.';
        } else if (c == '[' && p.find(']', i + 1) != std::string_view::npos) {
            const std::size_t close = p.find(']', i + 1);
            const std::string_view body = p.substr(i + 1, close - i - 1);
            i = close;
            if (body.size() == 1) {
                if (body[0] == '%' || body[0] == '_' || body[0] == '\\') like += '\\';
                like += body[0];
                regexChar(body[0]);
                continue;
            }
            needsRegex = true;
            regex += '[';
            std::size_t j = 0;
            if (!body.empty() && body[0] == '^') {
                regex += '^';
                j = 1;
            }
            for (; j < body.size(); ++j) {
                if (body[j] == '\\' || body[j] == ']' || body[j] == '[') regex += '\\';
                regex += body[j];
            }
            regex += ']';
        } else {
            if (c == '\\') like += '\\';
            like += c;
            regexChar(c);
        }
    }
    regex += '$';
    return needsRegex;
}

} // namespace

// A text compared loses its trailing blanks, which the source dialect's comparisons do not see: a
// literal here, a bound value when it is put into the text ($~N).
void Generator::pgComparand(const Expr& e, int parentPrec, bool right, std::string& out)
{
    if (e.kind == EK::String) {
        appendStringLiteral(out, rtrimBlanks(e.text));
    } else if (e.kind == EK::Parameter) {
        out += "$~";
        out += e.text;
    } else {
        operand(e, parentPrec, right, out);
    }
}

namespace {

// An expression whose value is a date: `+` of a date and a number adds days, which the server's
// text operators cannot do, since a text and a number add up to a number there.
bool isDateValued(const ast::Expr& e)
{
    if (e.kind == EK::Call) return e.name.parts.size() == 1 && (e.text == "GETDATE" || e.text == "SYSDATETIME");
    if (e.kind == EK::DatePart) return e.text == "DATEADD";
    if (e.kind == EK::Convert) {
        const std::string& n = e.type.name;
        return n == "DATETIME" || n == "SMALLDATETIME" || n == "DATETIME2" || n == "DATE";
    }
    return false;
}

} // namespace

// A text literal is text to the server's `+` operators: '1.5' + 1 adds as the source database
// does, where an untyped literal would be read as an integer. A chain a + b + c is written out
// from the left without nesting, however long, unless a date meets a number: that step becomes
// knt_date_plus, which adds days (fractions too) and gives a date again.
void Generator::pgPlus(const Expr& e, std::string& out)
{
    std::vector<const Expr*> operands;
    const Expr* node = &e;
    for (; node->kind == EK::Binary && node->text == "+"; node = node->args[0].get())
        operands.push_back(node->args[1].get());
    operands.push_back(node);
    std::reverse(operands.begin(), operands.end());
    auto piece = [&](const Expr& x, bool right) {
        std::string s;
        operand(x, additionPrecedence(), right, s);
        if (x.kind == EK::String) s += "::text";
        return s;
    };
    std::string sum = piece(*operands[0], false);
    bool sumIsDate = isDateValued(*operands[0]);
    bool chained = false; // sum is an open chain "a + b" not yet parenthesised
    for (std::size_t k = 1; k < operands.size(); ++k) {
        const Expr& next = *operands[k];
        const bool nextIsDate = isDateValued(next);
        if ((sumIsDate && !nextIsDate && next.kind != EK::String) || (nextIsDate && !sumIsDate && operands[k - 1]->kind != EK::String && k == 1)) {
            std::string date = sumIsDate ? sum : piece(next, true);
            std::string days = sumIsDate ? piece(next, true) : sum;
            if (chained) (sumIsDate ? date : days) = "(" + (sumIsDate ? date : days) + ")";
            sum = "knt_date_plus(" + date + ", (" + days + ")::double precision)";
            sumIsDate = true;
            chained = false;
            continue;
        }
        sum += " + " + piece(next, true);
        sumIsDate = false;
        chained = true;
    }
    out += "(" + sum + ")";
}

void Generator::pgCall(const Expr& e, std::string& out)
{
    const std::string& fn = e.text;
    const std::size_t parts = e.name.parts.size();
    const std::size_t n = e.args.size();
    if (parts > 2) fail("function " + fn + " of another database", e.pos);
    if (parts == 1 && (fn == "YEAR" || fn == "MONTH" || fn == "DAY")) {
        if (n != 1) fail(fn + " takes one argument", e.pos);
        out += "knt_datepart('" + fn + "', ";
        expr(*e.args[0], out);
        out += ")";
        return;
    }
    const PgBuiltin* b = parts == 1 ? findPgBuiltin(fn) : nullptr;
    if (parts == 1 && fn == "IIF") {
        if (n != 3) fail("wrong number of arguments to IIF", e.pos);
        out += "CASE WHEN ";
        expr(*e.args[0], out);
        out += " THEN ";
        expr(*e.args[1], out);
        out += " ELSE ";
        expr(*e.args[2], out);
        out += " END";
        return;
    }
    if (b) {
        if (static_cast<int>(n) < b->minArgs || static_cast<int>(n) > b->maxArgs)
            fail("wrong number of arguments to " + fn, e.pos);
        if (n == 1 && e.args[0]->kind == EK::Star && fn != "COUNT" && fn != "COUNT_BIG")
            fail("'*' in " + fn, e.pos);
        out += b->target;
    } else {
        // A function of the database (dbo.X) or a window function: the server's function of that name.
        ident(out, e.name.last());
    }
    out += e.distinct ? "(DISTINCT " : "(";
    args(e.args, 0, out);
    out += ")";
    if (e.over) over(*e.over, out);
}

// CONVERT and CAST: to text (dates are text here too) through knt_convert, to numbers through
// the function of that type, so that what follows computes and compares as a number.
void Generator::pgConvert(const Expr& e, std::string& out)
{
    const ast::TypeShape& t = e.type;
    const std::string& n = t.name;
    const int textLength = t.length == -2 ? -1 : t.length == -1 ? 30 : t.length;
    auto textCall = [&](const char* kind, int size) {
        out += "knt_convert('";
        out += kind;
        out += "', ";
        out += std::to_string(size);
        out += ", ";
        args(e.args, 0, out);
        out += ")";
    };
    auto numberCall = [&](const char* fn, const std::string& extra) {
        out += fn;
        out += "(";
        expr(*e.args[0], out);
        out += extra;
        out += ")";
    };
    if (n == "CHAR" || n == "NCHAR" || n == "CHARACTER") textCall("CHAR", textLength);
    else if (n == "VARCHAR" || n == "NVARCHAR" || n == "SYSNAME") textCall("VARCHAR", textLength);
    else if (n == "TEXT" || n == "NTEXT") textCall("VARCHAR", -1);
    else if (n == "DATETIME" || n == "SMALLDATETIME" || n == "DATETIME2") textCall("DATETIME", 0);
    else if (n == "DATE") textCall("DATE", 0);
    else if (n == "INT" || n == "INTEGER" || n == "SMALLINT" || n == "TINYINT" || n == "BIGINT") numberCall("knt_to_int", "");
    else if (n == "BIT") numberCall("knt_to_bit", "");
    else if (n == "DECIMAL" || n == "NUMERIC" || n == "DEC") numberCall("knt_to_decimal", ", " + std::to_string(t.scale < 0 ? 0 : t.scale));
    else if (n == "MONEY" || n == "SMALLMONEY") numberCall("knt_to_decimal", ", 4");
    else if (n == "FLOAT" || n == "REAL") numberCall("knt_to_float", "");
    else fail("conversion to " + n + " is not supported", e.pos);
}

// LIKE: blind to case and to the text's trailing blanks. A literal pattern is turned into the
// server's ILIKE (or a regular expression for sets of characters) here; any other pattern at run
// time by knt_like.
void Generator::pgLike(const Expr& e, std::string& out)
{
    if (e.negated) out += "NOT ";
    out += "(";
    if (e.args[1]->kind == EK::String && e.args.size() == 2) {
        std::string like, regex;
        const bool useRegex = likeToPg(e.args[1]->text, like, regex);
        out += "rtrim((";
        expr(*e.args[0], out);
        out += ")::text, ' ') COLLATE \"und-x-icu\" ";
        out += useRegex ? "~* " : "ILIKE ";
        appendStringLiteral(out, useRegex ? regex : like);
    } else {
        out += "knt_like((";
        expr(*e.args[0], out);
        out += ")::text, (";
        expr(*e.args[1], out);
        out += ")::text";
        if (e.args.size() > 2) {
            out += ", (";
            expr(*e.args[2], out);
            out += ")::text";
        }
        out += ")";
    }
    out += ")";
}

// Types as SQLite keeps them, so that both give the same values: decimals are reals, dates
// are text. Texts are the server's blank-trimmed `bpchar` without a length: a value is stored as
// written (trailing blanks too, as the source database keeps them), while comparisons, keys,
// joins and grouping do not see its trailing blanks, as the source database's comparisons do not.
std::string Generator::pgColumnType(const ast::TypeShape& t) const
{
    const std::string& n = t.name;
    std::string s;
    if (isTextTypeName(n)) s = "bpchar";
    else if (n == "INT" || n == "INTEGER" || n == "SMALLINT" || n == "TINYINT" || n == "BIT") s = "integer";
    else if (n == "BIGINT") s = "bigint";
    else if (n == "DECIMAL" || n == "NUMERIC" || n == "DEC" || n == "MONEY" || n == "SMALLMONEY" || n == "FLOAT" ||
             n == "REAL")
        s = "double precision";
    else if (n == "DATETIME" || n == "SMALLDATETIME" || n == "DATETIME2" || n == "DATE" || n == "TIME")
        s = "text";
    else if (n == "VARBINARY" || n == "BINARY" || n == "IMAGE")
        s = "bytea";
    else
        s = "text";
    return s;
}

// The declared type of each column, as the source wrote it, kept as the column's comment: the
// length checks read it through INFORMATION_SCHEMA.COLUMNS.
void Generator::pgColumnComments(const ast::Statement& st, std::vector<std::string>& out)
{
    for (const ast::ColumnDef& c : st.columnDefs) {
        std::string declared = c.type.name;
        if (c.type.length == -2) {
            declared += "(MAX)";
        } else if (c.type.length >= 0) {
            declared += "(" + std::to_string(c.type.length);
            if (c.type.scale >= 0) declared += "," + std::to_string(c.type.scale);
            declared += ")";
        }
        std::string s = "COMMENT ON COLUMN ";
        tableName(st.target, s);
        s += ".";
        ident(s, c.name);
        s += " IS ";
        appendStringLiteral(s, declared);
        out.push_back(std::move(s));
    }
}

} // namespace db::sql
