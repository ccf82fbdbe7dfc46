/*
 * Translates a batch of source SQL into steps and caches the result by its text. translate() gives
 * parseBatch a callback that first notes whether a statement writes to the database and then has
 * BatchBuilder append its steps. BatchBuilder unfolds blocks, recurses into the branches of an IF
 * and leaves the SQL text to a Generator. TranslationCache keeps a list in order of use and a map
 * whose entries point into that list, so the list, the map and the byte total have to change
 * together.
 */
#include "db/sql/translator.h"

#include <algorithm>
#include <list>
#include <unordered_map>

#include "db/ascii_case.h"
#include "db/sql/generator.h"
#include "db/sql/lexer.h"
#include "db/sql/parser.h"

namespace db::sql {

namespace {

using SK = ast::Statement::Kind;

// Only the last part counts, so a '#t' behind an owner prefix is temporary too. An empty name
// counts as not temporary.
bool namesTempTable(const ast::Name& n) { return !n.empty() && !n.last().empty() && n.last().front() == '#'; }

// Whether running `st` writes to the database itself; #temp tables live apart and take no lock
// of it. Procedures are left out: their own statements say so when they run.
bool writesDatabase(const ast::Statement& st)
{
    switch (st.kind) {
    // A SELECT writes only through INTO, which is looked up in the first member of a union.
    case SK::Select: return st.select && !st.select->cores.empty() && !st.select->cores.front().into.empty() &&
                            !namesTempTable(st.select->cores.front().into);
    case SK::Insert:
    case SK::Update:
    case SK::Delete:
    case SK::Truncate:
    case SK::CreateTable:
    case SK::AlterAdd:
    case SK::CreateIndex: return !namesTempTable(st.target);
    // One name that is not temporary is enough: DROP of #a and b counts as a write.
    case SK::Drop:
        return std::any_of(st.dropNames.begin(), st.dropNames.end(), [](const ast::Name& n) { return !namesTempTable(n); });
    case SK::CreateView:
    case SK::Raw: return true;
    case SK::If:
    case SK::Block:
        // Which branch will run is not known at translation, so a write in either one counts.
        return std::any_of(st.thenBody.begin(), st.thenBody.end(), writesDatabase) ||
               std::any_of(st.elseBody.begin(), st.elseBody.end(), writesDatabase);
    case SK::Exec:
    case SK::Nothing: return false;
    }
    return false;
}

// Turns parsed statements into steps. Table-valued functions that a statement reads add their
// steps just before it; every generator of one batch shares the numbering of their tables.
class BatchBuilder {
public:
    BatchBuilder(std::string_view text, const Options& options) : text_(text), options_(options) {}

    void addStatement(const ast::Statement& st, std::vector<Step>& out)
    {
        switch (st.kind) {
        case SK::Nothing: return;
        case SK::Block:
            for (const ast::Statement& s : st.thenBody) addStatement(s, out);
            return;
        case SK::If: {
            Step step;
            step.kind = Step::Kind::If;
            // The generator gets `out`, so steps for table functions in the condition land ahead
            // of the If step, which is pushed last. Those of the branches go into the branch's own
            // list and run only when it is taken.
            Generator g(text_, options_, out, tvfCounter_);
            // A condition that is NULL falls to ELSE and yields 0, so it takes the else steps as a
            // false one does.
            step.sql = "SELECT CASE WHEN " + g.expression(*st.condition) + " THEN 1 ELSE 0 END";
            for (const ast::Statement& s : st.thenBody) addStatement(s, step.thenSteps);
            for (const ast::Statement& s : st.elseBody) addStatement(s, step.elseSteps);
            out.push_back(std::move(step));
            return;
        }
        case SK::Exec: {
            // An owner and a name make two parts and pass; a third part would name a database.
            if (st.target.parts.size() > 2)
                throw TranslateError("procedure " + st.target.last() + " of another database is not supported at " +
                                     describePosition(text_, st.pos));
            Step step;
            step.kind = Step::Kind::Exec;
            step.name = upperAscii(st.target.last());
            Generator g(text_, options_, out, tvfCounter_);
            for (const ast::ExprPtr& a : st.args) step.args.push_back(g.callArg(*a, "an argument of EXEC"));
            out.push_back(std::move(step));
            return;
        }
        default: {
            std::vector<std::string> sql;
            Generator g(text_, options_, out, tvfCounter_);
            if (options_.rowLocks) {
                if (st.kind != SK::Select || !st.select->cores[0].into.empty())
                    throw TranslateError("only the rows of a query can be read locked, at " + describePosition(text_, st.pos));
                g.lockedSelect(*st.select, sql);
            } else {
                g.statement(st, sql);
            }
            for (std::string& s : sql) {
                Step step;
                step.sql = std::move(s);
                out.push_back(std::move(step));
            }
            // PostgreSQL folds the names of result columns to lower case; the screens read them as written.
            if (options_.dialect == Dialect::Postgres && st.kind == SK::Select && st.select->cores[0].into.empty())
                out.back().columns = Generator::resultNames(*st.select);
        }
        }
    }

private:
    std::string_view text_;
    const Options& options_;
    int tvfCounter_ = 0;
};

// Counts the SQL text of the steps and of both branches at every depth: an If of 30 bytes with one
// then step of 20 gives 50. Names and arguments are left out, so the figure is an estimate of the
// memory used.
std::size_t textBytes(const std::vector<Step>& steps)
{
    std::size_t n = 0;
    for (const Step& s : steps) n += s.sql.size() + textBytes(s.thenSteps) + textBytes(s.elseSteps);
    return n;
}

// Lets the map be searched with a string_view, so a cache hit builds no std::string from the text.
struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

} // namespace

Batch translate(std::string_view text, const Options& options)
{
    Batch batch;
    BatchBuilder builder(text, options);
    parseBatch(
        text,
        [&](const ast::Statement& st) {
            batch.writes = batch.writes || writesDatabase(st);
            builder.addStatement(st, batch.steps);
        },
        &batch.parameters);
    return batch;
}

// Least recently used entries leave first once `capacity` texts are cached.
struct TranslationCache::Impl {
    using Lru = std::list<std::string>;
    struct Entry {
        std::shared_ptr<const Batch> batch;
        Lru::iterator age;
        std::size_t bytes;
    };
    Options options;
    std::size_t capacity;
    std::size_t byteBudget;
    std::size_t bytes = 0;
    Lru lru; // most recent first
    std::unordered_map<std::string, Entry, TransparentHash, std::equal_to<>> entries;
};

TranslationCache::TranslationCache(Options options, std::size_t capacity, std::size_t byteBudget)
    : d(std::make_shared<Impl>())
{
    d->options = std::move(options);
    // A capacity of 0 becomes 1.
    d->capacity = std::max<std::size_t>(capacity, 1);
    d->byteBudget = byteBudget;
}

std::shared_ptr<const Batch> TranslationCache::get(std::string_view text)
{
    if (auto it = d->entries.find(text); it != d->entries.end()) {
        // splice moves the list node without copying it, so the iterator kept in `age` stays
        // valid.
        d->lru.splice(d->lru.begin(), d->lru, it->second.age);
        return it->second.batch;
    }
    auto batch = std::make_shared<const Batch>(translate(text, d->options));
    const std::size_t bytes = text.size() + textBytes(batch->steps);
    // Tested before anything is evicted, so one oversized batch does not empty the cache.
    if (bytes > d->byteBudget) return batch;
    // With a budget of 100 and entries of 60 (the oldest) and 30, a new one of 50 makes 140: the
    // 60 leaves, 80 fits and the loop stops.
    while (!d->lru.empty() && (d->entries.size() >= d->capacity || d->bytes + bytes > d->byteBudget)) {
        auto oldest = d->entries.find(d->lru.back());
        d->bytes -= oldest->second.bytes;
        d->entries.erase(oldest);
        d->lru.pop_back();
    }
    // The list and the map each hold a copy of the text; eviction finds the map entry through the
    // list's copy.
    d->lru.emplace_front(text);
    d->entries.emplace(d->lru.front(), Impl::Entry{batch, d->lru.begin(), bytes});
    d->bytes += bytes;
    return batch;
}

void TranslationCache::clear()
{
    d->entries.clear();
    d->lru.clear();
    d->bytes = 0;
}

} // namespace db::sql
