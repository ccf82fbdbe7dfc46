/*
 * Finds the values a batch writes into columns unchanged, and whether it alters the schema. A
 * keyword scan first turns away batches that cannot do either; the rest are parsed, and each
 * statement is walked, IF branches and blocks included, into one WrittenValues. Results are kept
 * in a bounded store per thread, so looking one up takes no lock.
 */
#include "db/written_values.h"

#include <algorithm>
#include <cstdlib>
#include <list>
#include <unordered_map>

#include "db/ascii_case.h"
#include "db/sql/ast.h"
#include "db/sql/parser.h"

namespace db {

namespace {

using SK = sql::ast::Statement::Kind;
using Kind = sql::ast::Expr::Kind;

bool isTemp(const sql::ast::Name& n) { return !n.empty() && !n.last().empty() && n.last().front() == '#'; }

// Looks into both branches at any depth, since which one will run is not known here. A Raw
// statement counts as a change whatever its text.
bool changesSchema(const sql::ast::Statement& st)
{
    switch (st.kind) {
    case SK::CreateTable:
    case SK::CreateIndex:
    case SK::CreateView:
    case SK::AlterAdd:
    case SK::Drop:
    case SK::Raw: return true;
    case SK::If:
    case SK::Block:
        return std::any_of(st.thenBody.begin(), st.thenBody.end(), changesSchema) ||
               std::any_of(st.elseBody.begin(), st.elseBody.end(), changesSchema);
    default: return false;
    }
}

// The value `e` stores as it stands: a `?` or a literal (a negative number too); false for an
// expression, whose result the database computes.
bool storedAsWritten(const sql::ast::Expr& e, WrittenValue& out)
{
    switch (e.kind) {
    // 0 marks a literal in WrittenValue, so a parameter without a positive number is refused.
    case Kind::Parameter: out.parameter = std::atoi(e.text.c_str()); return out.parameter > 0;
    case Kind::String: out.literal = e.text; return true;
    case Kind::Number: {
        char* end = nullptr;
        const double v = std::strtod(e.text.c_str(), &end);
        if (end == e.text.c_str()) return false;
        out.literal = v;
        return true;
    }
    case Kind::Unary:
        // "-5" arrives as a minus over the number 5: the inner call stores 5.0, negated below to
        // -5.0. Asking for a Number first keeps std::get<double> from throwing on "-?" or "-'x'".
        if (e.text == "-" && e.args.size() == 1 && e.args[0]->kind == Kind::Number && storedAsWritten(*e.args[0], out)) {
            out.literal = -std::get<double>(out.literal);
            return true;
        }
        return false;
    default: return false;
    }
}

void collect(const sql::ast::Statement& st, WrittenValues& out)
{
    // Set before the returns below, so that a statement storing no values still counts.
    out.changesSchema = out.changesSchema || changesSchema(st);
    if (st.kind == SK::If || st.kind == SK::Block) {
        for (const sql::ast::Statement& s : st.thenBody) collect(s, out);
        for (const sql::ast::Statement& s : st.elseBody) collect(s, out);
        return;
    }
    // A table of another database, or a #temp one, is not this database's to check.
    if ((st.kind != SK::Insert && st.kind != SK::Update) || st.target.empty() || isTemp(st.target)
        || st.target.parts.size() > 2)
        return;
    const std::string table = upperAscii(st.target.last());
    auto add = [&](const std::string& column, const sql::ast::Expr* value) {
        WrittenValue w;
        if (!value || !storedAsWritten(*value, w)) return;
        w.table = table;
        w.column = upperAscii(column);
        out.values.push_back(std::move(w));
    };
    if (st.kind == SK::Insert) {
        // Values pair with columns by position: (A, B) VALUES (?, 'x'), (?, 'y') gives four
        // entries, two per column. Without a column list there is nothing to pair, and no entry is
        // made.
        for (const auto& row : st.rows)
            for (std::size_t i = 0; i < row.size() && i < st.columns.size(); ++i) add(st.columns[i], row[i].get());
        return;
    }
    for (const sql::ast::SetItem& set : st.sets)
        if (!set.column.empty() && set.column.parts.size() <= 2) add(set.column.last(), set.value.get());
}

// The texts read last, at most kKept of them; the least recently used goes first.
constexpr std::size_t kKept = 2048;
// In bytes. Each kept text is held twice, in the list and as the map's key, so a thread keeps at
// most 2048 * 2 * 64 KiB = 256 MiB of text.
constexpr std::size_t kLongest = 64 * 1024;
// Both members hold the same texts. The front of `age` is the text used last, and each map entry
// points at its text's list node, which stays valid while other nodes move or go.
struct Kept {
    std::list<std::string> age;
    std::unordered_map<std::string, std::pair<std::shared_ptr<const WrittenValues>, std::list<std::string>::iterator>> byText;
};

} // namespace

std::shared_ptr<const WrittenValues> fnWrittenValues(std::string_view batch)
{
    // Most batches read: they are not parsed a second time here.
    static const std::string_view kWriting[] = {"insert", "update", "create", "alter", "drop"};
    // A word inside a name or a string matches too (LAST_UPDATE), which costs a parse but loses
    // nothing. Only the batch's letters are lowered, so the words must be in lower case.
    const bool writing = std::any_of(std::begin(kWriting), std::end(kWriting), [&](std::string_view word) {
        return std::search(batch.begin(), batch.end(), word.begin(), word.end(), [](char a, char b) {
                   return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
               }) != batch.end();
    });
    static const auto none = std::make_shared<const WrittenValues>();
    if (!writing) return none;
    thread_local Kept kept;
    const std::string text(batch);
    if (const auto found = kept.byText.find(text); found != kept.byText.end()) {
        kept.age.splice(kept.age.begin(), kept.age, found->second.second);
        return found->second.first;
    }
    auto values = std::make_shared<WrittenValues>();
    try {
        sql::parseBatch(text, [&](sql::ast::Statement& st) { collect(st, *values); });
    } catch (const std::exception&) {
        // Statements read before the error may already have added values; a fresh result drops
        // them. It is kept like any other, so the same failing text is not parsed again.
        values = std::make_shared<WrittenValues>();
    }
    // A long generated save is read each time rather than kept.
    if (text.size() > kLongest) return values;
    if (kept.byText.size() >= kKept) {
        // The map entry goes first, because its key is read from the list node that the next line
        // destroys.
        kept.byText.erase(kept.age.back());
        kept.age.pop_back();
    }
    kept.age.push_front(text);
    kept.byText.emplace(text, std::make_pair(values, kept.age.begin()));
    return values;
}

} // namespace db
