#pragma once
// The tree that the parser builds from the source dialect and the generator turns into SQLite.
// Nodes keep the source's meaning (ISNULL stays a call named ISNULL, `+` stays `+`); mapping to
// the target happens only in the generator.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace db::sql::ast {

// The deepest nesting a statement may have (parentheses, subqueries, operands of operands),
// SQLite's own limit for an expression: deeper input is refused with an error, not a crashed stack.
inline constexpr int kMaxDepth = 1000;

struct Expr;
struct Select;
struct TableRef;
struct Statement;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<Select>;
using TableRefPtr = std::unique_ptr<TableRef>;

// A possibly qualified name as written: [server.][database.][owner.]object, unquoted.
// An omitted middle part (db..T) is an empty string.
struct Name {
    std::vector<std::string> parts;
    std::uint32_t pos = 0;
    bool empty() const { return parts.empty(); }
    const std::string& last() const { return parts.back(); }
};

struct TypeShape {
    std::string name; // upper case: VARCHAR, DECIMAL, INT, ...
    int length = -1;  // (n), or the precision of DECIMAL(p,s); -1 absent; -2 MAX
    int scale = -1;   // s of DECIMAL(p,s); -1 absent
};

struct Expr {
    enum class Kind : std::uint8_t {
        Null,
        String,   // text: the literal's value
        Number,   // text: the literal as written
        Column,   // name
        Star,     // `*` or `name.*` (name holds the qualifier)
        Unary,    // text: "-", "+", "~", "NOT"; args[0]
        Binary,   // text: operator ("+", "=", "AND", ...); args[0], args[1]
        Call,     // name: function; text: its last part in upper case; args; distinct; over*
        Case,     // args: [operand] when, then, ... [else]; hasOperand, hasElse
        Convert,  // CONVERT/CAST: type; args[0] value, [args[1] style]
        DatePart, // DATEADD/DATEDIFF/DATEPART: text function, part canonical; args
        Subquery, // select
        Exists,   // select
        In,       // args[0] IN (args[1..]) or IN (select); negated
        Between,  // args[0] BETWEEN args[1] AND args[2]; negated
        Like,     // args[0] LIKE args[1] [ESCAPE args[2]]; negated
        IsNull,   // args[0] IS [NOT] NULL; negated
        Collate,  // args[0] COLLATE text
        Variable, // text: @@IDENTITY or @@ROWCOUNT (other variables are rejected by the parser)
        Parameter, // `?`: text: its number, counted from 1 in the order of the text
    };
    Kind kind = Kind::Null;
    std::uint32_t pos = 0;
    std::string text;
    const char* part = ""; // DatePart: canonical date part
    Name name;
    std::vector<ExprPtr> args;
    SelectPtr select;
    TypeShape type;
    bool negated = false;
    bool distinct = false;
    bool hasOperand = false;
    bool hasElse = false;
    std::unique_ptr<struct Window> over; // Call: OVER (...)

    Expr() = default;
    // Frees the operands in a loop: a chain a + b + c ... is a tree as deep as it is long.
    ~Expr();

    // Nodes come from a per-thread free list: a long statement has hundreds of them, and
    // malloc would be a good part of the translation time.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
};

// OVER (PARTITION BY partition ORDER BY order)
struct Window {
    std::vector<ExprPtr> partition;
    std::vector<ExprPtr> order;
    std::vector<bool> desc;
};

struct TableRef {
    enum class Kind : std::uint8_t { Table, Derived, Function, Join };
    Kind kind = Kind::Table;
    std::uint32_t pos = 0;
    Name name;                 // Table, Function
    std::vector<ExprPtr> args; // Function
    SelectPtr select;          // Derived
    std::string alias;
    // Join: left JOIN right ON on; joinType is "INNER", "LEFT", "RIGHT", "FULL" or "CROSS"
    std::string joinType;
    TableRefPtr left, right;
    ExprPtr on;
};

struct SelectItem {
    ExprPtr expr;
    std::string alias; // empty when none
};

struct SelectCore {
    std::uint32_t pos = 0;
    bool distinct = false;
    ExprPtr top;
    std::vector<SelectItem> items;
    Name into;
    std::vector<TableRefPtr> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    SelectPtr nested; // a parenthesized query standing as one member of a compound
};

struct OrderItem {
    ExprPtr expr;
    bool desc = false;
};

struct CommonTable {
    std::string name;
    std::vector<std::string> columns;
    SelectPtr select;
};

struct Select {
    std::vector<CommonTable> with;
    std::vector<SelectCore> cores;
    std::vector<std::string> ops; // between cores: "UNION", "UNION ALL", "EXCEPT", "INTERSECT"
    std::vector<OrderItem> orderBy;
};

struct ColumnDef {
    std::string name;
    TypeShape type;
    bool identity = false;
    bool notNull = false;
    bool primaryKey = false;
    bool unique = false;
    std::string collate;
    ExprPtr defaultValue;
    std::vector<ExprPtr> checks;
    std::string references; // generated REFERENCES clause, if any
};

struct TableConstraint {
    std::string name;
    std::string kind; // "PRIMARY KEY", "UNIQUE", "CHECK", "FOREIGN KEY"
    std::vector<std::string> columns;
    ExprPtr check;
    std::string references;
};

struct SetItem {
    Name column;
    ExprPtr value;
};

struct Statement {
    enum class Kind : std::uint8_t {
        Select,
        Insert,
        Update,
        Delete,
        CreateTable,
        CreateIndex,
        CreateView,
        Raw,       // text passes as written (CREATE TRIGGER with a SQLite body)
        Drop,
        AlterAdd,  // ALTER TABLE ... ADD column
        Truncate,
        If,
        Block,
        Exec,
        Nothing,   // SET NOCOUNT ON and other session settings
    };
    Kind kind = Kind::Nothing;
    std::uint32_t pos = 0;
    Name target;
    SelectPtr select;
    std::vector<std::string> columns;
    std::vector<std::vector<ExprPtr>> rows;
    bool defaultValues = false;
    std::vector<SetItem> sets;
    std::vector<TableRefPtr> from;
    ExprPtr where;
    // CREATE TABLE / ALTER TABLE ADD
    std::vector<ColumnDef> columnDefs;
    std::vector<TableConstraint> constraints;
    // CREATE INDEX
    bool unique = false;
    std::string indexName;
    std::vector<OrderItem> indexColumns;
    bool ifExists = false;    // DROP ... IF EXISTS, CREATE ... IF NOT EXISTS
    std::string objectKind;   // DROP: TABLE, VIEW, INDEX, TRIGGER
    std::vector<Name> dropNames;
    std::string raw;
    // IF / BEGIN ... END
    ExprPtr condition;
    std::vector<Statement> thenBody, elseBody;
    // EXEC
    std::vector<ExprPtr> args;
};

} // namespace db::sql::ast
