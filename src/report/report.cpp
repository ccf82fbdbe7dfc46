/*
 * Runs a report from its definition to printable values: it parses the formulas, takes parameter
 * values, fills them into the source queries, fetches rows, finds the groups and builds the
 * layout. refresh() drives these steps in a fixed order, and layout() refuses to work until
 * refresh() has read the data. Texts, formulas and columns are evaluated through a ReportResolver,
 * made for one PrintContext, which looks references up in the report's rows and can call itself
 * for nested formulas. Parsed texts, number formats, images, aggregates and the layout are cached
 * in the report; const methods fill these caches too, without a lock. invalidate() drops the two
 * that depend on formulas and parameters, the layout and the aggregates.
 */
#include "report/report.h"

#include <QDir>
#include <QFileInfo>
#include <map>

#include "platform/clock.h"
#include "report/report_check.h"
#include "report/report_format.h"
#include "report/report_layout.h"
#include "report/report_source.h"

namespace report {

namespace {

// Integers become doubles, so whole numbers beyond 2^53 can lose their last digits. What is
// neither integer nor double goes on as text.
FormulaValue fromDb(const db::Value& value)
{
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value)) return *d;
    return db::valueToQString(value);
}

} // namespace

// Per aggregate call (and main rows only): the value of every row and running sums, so that a
// group footer or a running total costs no pass over the rows.
struct Report::AggregateCache {
    // The three running lists have one entry more than there are rows, so a range is one
    // subtraction. Values 5, empty, 7 give sum 0, 5, 5, 12 and numbers 0, 1, 1, 2; rows 1 to 2
    // then sum to sum[3] - sum[1] = 7, with 2 - 1 = 1 number.
    struct Values {
        std::vector<FormulaValue> values;
        std::vector<double> sum;      // sum[i]: of the numbers of rows 0..i-1
        std::vector<int> numbers;     // how many of them are numbers
        std::vector<int> nonEmpty;    // how many are not empty
    };
    // Keyed by the address in AggregateCall::key, so an entry must not outlive the formula it came
    // from. setFormulaText() replaces a parsed formula and then drops the whole cache through
    // invalidate().
    QHash<const void*, Values> byCall;
    // A minimum or maximum can't be had by subtracting running values, so results are kept per
    // call, first row, last row and kind.
    std::map<std::tuple<const void*, int, int, int>, FormulaValue> extremes;
};

// Gives references their values at one place of the printed report.
class ReportResolver : public ReferenceResolver {
public:
    // Keeps references to both arguments, so the context must live as long as the resolver. A
    // temporary PrintContext is fine when the resolver is used within the same full expression.
    ReportResolver(const Report& report, const PrintContext& context) : report_(report), context_(context) {}

    FormulaValue value(const Reference& ref) const override
    {
        switch (ref.kind) {
        case Reference::Kind::Formula: return formula(ref.name);
        case Reference::Kind::Parameter: return parameter(ref);
        case Reference::Kind::Special: return special(ref.name);
        case Reference::Kind::Field: break;
        }
        return field(ref);
    }

    // A field that a column shows with a number format is shown the same way in texts.
    QString text(const Reference& ref) const override
    {
        const FormulaValue v = value(ref);
        // The first column with the same field name decides the format; without one, the value's
        // plain text is used.
        if (ref.kind == Reference::Kind::Field)
            for (const ColumnDef& c : report_.definition_.columns)
                if (c.field.compare(ref.name, Qt::CaseInsensitive) == 0) return report_.columnText(c, v);
        return valueText(v);
    }

    // Settles the group level, then the inclusive row range first to last, then the figures for
    // that range. Main rows are answered from the cached running lists; a subreport's rows are
    // evaluated on the spot.
    FormulaValue aggregate(const AggregateCall& call) const override
    {
        const bool main = context_.rows == nullptr;
        const int size = main ? static_cast<int>(report_.data_.rows.size()) : static_cast<int>(context_.rows->rows.size());
        // The level of the place being printed applies unless the call names one, and a group
        // field that is found overrides both. Level 0 is the whole report and level 1 the
        // outermost group, hence i + 1.
        int level = context_.level;
        if (call.level) level = *call.level;
        if (!call.groupField.isEmpty())
            for (int i = 0; i < report_.definition_.groups.size(); ++i)
                if (report_.definition_.groups[i].field.compare(call.groupField, Qt::CaseInsensitive) == 0) level = i + 1;
        if (level < 0 || level > report_.definition_.groups.size())
            throw ReportError(QStringLiteral("the report has no group level %1").arg(level));
        // Comes after the range check, so a level the report doesn't have is refused inside a
        // subreport too.
        if (!main) level = 0; // a subreport's rows form one group
        const bool running = call.kind == AggregateCall::Kind::RunningSum || call.kind == AggregateCall::Kind::RunningCount;
        int first = 0;
        int last = size - 1;
        // With no rows, or no current row for a group or running figure, the range is empty (0 to
        // -1): sums and counts give 0, the other kinds empty text. A whole-report figure needs no
        // current row and still covers all rows.
        if (size == 0 || (context_.row < 0 && (level > 0 || running))) {
            first = 0;
            last = -1;
        } else if (level > 0 || running) {
            // A row past the end counts as the last one: row 12 of 10 rows is taken as row 9.
            // groupRange() indexes by row without a check and relies on this.
            const int row = std::clamp(context_.row, 0, size - 1);
            if (level > 0) std::tie(first, last) = report_.groupRange(level, row);
            // A running figure stops at the current row but starts with its group: in a group of
            // rows 4 to 8, row 6 covers 4 to 6.
            if (running) last = row;
        }

        double sum = 0;
        int numbers = 0;
        int nonEmpty = 0;
        std::optional<double> minimum, maximum;
        const bool extremes = call.kind == AggregateCall::Kind::Minimum || call.kind == AggregateCall::Kind::Maximum;
        if (main) {
            const Report::AggregateCache::Values& v = cached(call, size);
            if (last >= first) {
                // Index k holds the figures of the rows before k, so last + 1 takes in the last
                // row and first leaves out those before the range.
                sum = v.sum[last + 1] - v.sum[first];
                numbers = v.numbers[last + 1] - v.numbers[first];
                nonEmpty = v.nonEmpty[last + 1] - v.nonEmpty[first];
                if (extremes) {
                    // The kind is part of the key because the loop works out both extremes but
                    // stores just the one asked for.
                    const auto key = std::make_tuple(call.key, first, last, static_cast<int>(call.kind));
                    auto& cache = report_.aggregates_->extremes;
                    if (const auto it = cache.find(key); it != cache.end()) return it->second;
                    for (int i = first; i <= last; ++i)
                        if (const auto d = number(v.values[static_cast<std::size_t>(i)])) {
                            minimum = minimum ? std::min(*minimum, *d) : *d;
                            maximum = maximum ? std::max(*maximum, *d) : *d;
                        }
                    // A range without numbers gives empty text rather than 0, which would look
                    // like a real extreme.
                    const FormulaValue result = call.kind == AggregateCall::Kind::Minimum ? (minimum ? FormulaValue(*minimum) : FormulaValue(QString()))
                                                                                          : (maximum ? FormulaValue(*maximum) : FormulaValue(QString()));
                    cache[key] = result;
                    return result;
                }
            }
        } else {
            // Not cached, since the row set belongs to one main row and changes with the next. The
            // argument is evaluated again for each row of the set on each call.
            for (int i = first; i <= last; ++i) {
                // A copy of the context with another row, so the argument still sees the same page
                // and row set.
                PrintContext at = context_;
                at.row = i;
                const FormulaValue v = call.argument(ReportResolver(report_, at));
                if (!valueText(v).trimmed().isEmpty()) ++nonEmpty;
                if (const auto d = number(v)) {
                    sum += *d;
                    ++numbers;
                    minimum = minimum ? std::min(*minimum, *d) : *d;
                    maximum = maximum ? std::max(*maximum, *d) : *d;
                }
            }
        }
        switch (call.kind) {
        case AggregateCall::Kind::Sum:
        case AggregateCall::Kind::RunningSum: return sum;
        case AggregateCall::Kind::Count:
        case AggregateCall::Kind::RunningCount: return static_cast<double>(nonEmpty);
        // Divides by the numbers found, not by the rows: 5, empty, 7 gives 12 / 2 = 6.
        case AggregateCall::Kind::Average: return numbers == 0 ? FormulaValue(QString()) : FormulaValue(sum / numbers);
        case AggregateCall::Kind::Minimum: return minimum ? FormulaValue(*minimum) : FormulaValue(QString());
        case AggregateCall::Kind::Maximum: return maximum ? FormulaValue(*maximum) : FormulaValue(QString());
        }
        return QString();
    }

private:
    // Blank text is no number at all, which keeps it out of averages and extremes instead of
    // counting as 0. Other text is left to valueNumber().
    static std::optional<double> number(const FormulaValue& v)
    {
        if (const auto* d = std::get_if<double>(&v)) return *d;
        if (std::get<QString>(v).trimmed().isEmpty()) return std::nullopt;
        return valueNumber(v);
    }

    // Evaluates the argument once for each main row on the first use of a call; later uses at
    // other rows or groups take the stored lists. The returned reference points into a hash and
    // may go stale when another call is inserted, so callers must be done with it before they
    // evaluate anything else.
    const Report::AggregateCache::Values& cached(const AggregateCall& call, int size) const
    {
        if (!report_.aggregates_) report_.aggregates_ = std::make_unique<Report::AggregateCache>();
        auto it = report_.aggregates_->byCall.find(call.key);
        if (it != report_.aggregates_->byCall.end()) return *it;
        Report::AggregateCache::Values v;
        v.values.reserve(static_cast<std::size_t>(size));
        v.sum.assign(static_cast<std::size_t>(size) + 1, 0);
        v.numbers.assign(static_cast<std::size_t>(size) + 1, 0);
        v.nonEmpty.assign(static_cast<std::size_t>(size) + 1, 0);
        // The context is copied and just its row moves, so the values don't depend on the row that
        // happened to ask first.
        PrintContext at = context_;
        for (int i = 0; i < size; ++i) {
            at.row = i;
            v.values.push_back(call.argument(ReportResolver(report_, at)));
            const FormulaValue& value = v.values.back();
            const auto d = number(value);
            const auto k = static_cast<std::size_t>(i);
            v.sum[k + 1] = v.sum[k] + (d ? *d : 0);
            v.numbers[k + 1] = v.numbers[k] + (d ? 1 : 0);
            v.nonEmpty[k + 1] = v.nonEmpty[k] + (valueText(value).trimmed().isEmpty() ? 0 : 1);
        }
        // Inserted after the loop because the argument may itself hold an aggregate, which adds
        // its own entry meanwhile. An entry made up front and filled through a reference could be
        // moved by that insertion.
        return *report_.aggregates_->byCall.insert(call.key, std::move(v));
    }

    FormulaValue formula(const QString& name) const
    {
        const int index = formulaIndex(report_.definition_.formulas, name);
        if (index < 0) throw ReportError(QStringLiteral("unknown formula {@%1}").arg(name));
        // Cycles are refused when texts are set; the depth guard only keeps a fault from recursing forever.
        if (++depth_ > 64) throw ReportError(QStringLiteral("formula {@%1} nests too deeply").arg(name));
        try {
            // Evaluated with this same resolver, so a nested formula sees the same row and page
            // and adds to the same depth count.
            const FormulaValue v = report_.formulas_.at(index).evaluate(*this);
            --depth_;
            return v;
        } catch (const ReportError& e) {
            --depth_;
            // An error that already names a line goes through as it is. The formula nearest the
            // fault thus gives the place, and the formulas around it don't add theirs.
            if (namesLine(e.message())) throw;
            const FormulaDef& def = report_.definition_.formulas[index];
            throw ReportError(QStringLiteral("%1: formula %2: %3").arg(linePlace(def.line), def.name, e.message()));
        }
    }

    // The qualifier picks among the values given: none or "last", "first", "all", "count", or a
    // number from 1. With values A, B, C, "2" reads index 1 and gives B, while "9" is out of range
    // and gives empty text.
    FormulaValue parameter(const Reference& ref) const
    {
        const int position = parameterPosition(report_.definition_.parameters, ref.name);
        const QString& choice = ref.qualifier;
        if (choice.isEmpty() || choice == QLatin1String("last")) return report_.parameterValue(position);
        // Counts what the caller gave, so it is 0 while the default is in use, though "first" and
        // "all" then give that default.
        if (choice == QLatin1String("count")) return static_cast<double>(report_.parameterValueCount(position));
        const QStringList values = report_.parameterValues(position);
        if (choice == QLatin1String("first")) return values.value(0);
        if (choice == QLatin1String("all")) return values.join(QStringLiteral(", "));
        return values.value(choice.toInt() - 1);
    }

    FormulaValue special(const QString& name) const
    {
        if (name == QLatin1String("PAGE")) return static_cast<double>(context_.page);
        if (name == QLatin1String("PAGES")) return static_cast<double>(context_.pages);
        // Date and time come from printedAt_, which refresh() sets once, so all pages show the
        // same moment.
        if (name == QLatin1String("DATE")) return report_.printedAt_.toString(QStringLiteral("yyyy/MM/dd"));
        if (name == QLatin1String("TIME")) return report_.printedAt_.toString(QStringLiteral("HH:mm:ss"));
        // Rows count from 0 inside and from 1 in print; a context with no row, -1, prints 0.
        if (name == QLatin1String("ROW")) return static_cast<double>(context_.row + 1);
        // Names not matched above give the context's count.
        return static_cast<double>(context_.count);
    }

    // Finds the row and column a field reads. A qualified name looks in that source alone; a plain
    // name looks in the subreport's source first, if there is one, and then in the main rows.
    FormulaValue field(const Reference& ref) const
    {
        // refresh() clears hasData_ before it fills in the queries, so a formula used there can't
        // pick up rows of the previous run.
        if (!report_.hasData_) return QString();
        // The row of the main source the reference reads, and the subreport's row if any.
        const RowSet* rows = context_.rows;
        // In a subreport context_.row counts within the row set, not within the source. With rows
        // 4 and 9 in the set, row 1 reads source row 9, while main fields are read from parentRow.
        const int mainRow = rows ? rows->parentRow : context_.row;
        const int setRow = rows && context_.row >= 0 && context_.row < static_cast<int>(rows->rows.size())
                               ? rows->rows[static_cast<std::size_t>(context_.row)]
                               : -1;
        const auto at = [](const ReportData& data, int row, int column) -> FormulaValue {
            // A row outside the data gives empty text, so a text printed where there is no row
            // comes out blank instead of failing.
            if (row < 0 || row >= static_cast<int>(data.rows.size())) return QString();
            return fromDb(data.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        };
        if (!ref.qualifier.isEmpty()) {
            const int source = sourceIndex(report_.definition_, ref.qualifier);
            if (source < 0) throw ReportError(QStringLiteral("unknown source in {%1.%2}").arg(ref.qualifier, ref.name));
            const ReportData& data = report_.sources_[source];
            const int column = data.column(ref.name);
            if (column < 0) throw ReportError(QStringLiteral("unknown field {%1.%2}").arg(ref.qualifier, ref.name));
            // The subreport's own source is read at its current row. Another source gives its
            // first row linked to the main row, like a lookup, or empty text if none is linked.
            if (rows && rows->source == source) return at(data, setRow, column);
            const RowSet linked = report_.linkedRows(source, mainRow);
            return at(data, linked.rows.empty() ? -1 : linked.rows.front(), column);
        }
        if (rows) {
            const ReportData& data = report_.sourceData(rows->source);
            // A subreport reads the fields of the main row it stands in as well.
            if (const int column = data.column(ref.name); column >= 0) return at(data, setRow, column);
        }
        const int column = report_.data_.column(ref.name);
        if (column < 0) throw ReportError(QStringLiteral("unknown field {%1}").arg(ref.name));
        return at(report_.data_, mainRow, column);
    }

    const Report& report_;
    const PrintContext& context_;
    // Mutable because evaluation goes through const methods; it counts the formulas now open in
    // this resolver.
    mutable int depth_ = 0;
};

Report::Report(ReportDefinition definition) : definition_(std::move(definition))
{
    // formulas_ runs parallel to definition_.formulas: the same index means the same formula
    // throughout.
    for (const FormulaDef& f : definition_.formulas) formulas_ << Formula::parse(f.text);
    // One list of given values per parameter, empty until the caller adds some.
    parameterValues_.resize(definition_.parameters.size());
    printedAt_ = platform::Clock::now();
}

// Defined here because AggregateCache is complete only in this file, and destroying an owning
// pointer to it needs the full type.
Report::~Report() = default;

std::shared_ptr<Report> Report::open(const QString& path)
{
    auto report = std::make_shared<Report>(loadReportFile(path));
    report->name_ = QFileInfo(path).completeBaseName();
    // image() resolves relative image paths against this folder.
    report->folder_ = QFileInfo(path).absolutePath();
    return report;
}

// Builds the front part of an error message. A report named SALES gives "SALES.RPT: " and then the
// line's place; a line number of 0 leaves the place out, and a report without a name leaves the
// name out.
QString Report::where(const FileLine& line) const
{
    const QString place = line.number > 0 ? linePlace(line) + QStringLiteral(": ") : QString();
    return name_.isEmpty() ? place : name_ + QStringLiteral(".RPT: ") + place;
}

// The rows and hasData_ stay, so the next layout() builds from the data already read. A changed
// value that a source query uses reaches the rows at the next refresh(). The caches of parsed
// texts, patterns and images stay too, being keyed by their own text.
void Report::invalidate()
{
    layout_.reset();
    aggregates_.reset();
}

// Runs all checks before it changes anything, so a refused text leaves the report as it was. The
// index counts from 0, but the error message counts from 1.
void Report::setFormulaText(int index, const QString& text)
{
    if (index < 0 || index >= formulaFieldCount())
        throw ReportError(QStringLiteral("the report has no formula field %1").arg(index + 1));
    const QString& name = formulaFieldName(index);
    Formula parsed;
    try {
        parsed = checkFormulaText(text, definition_);
    } catch (const ReportError& e) {
        throw ReportError(QStringLiteral("formula %1: %2").arg(name, e.message()));
    }
    // Cycles show only in the set of formulas as a whole, so the new text is tried in a copy of
    // the definition.
    ReportDefinition changed = definition_;
    changed.formulas[index].text = text;
    QString cycle;
    if (findFormulaCycle(changed.formulas, &cycle) >= 0)
        throw ReportError(QStringLiteral("formula %1 would refer to itself: %2").arg(name, cycle));
    // A source argument keeps to what has a value before the data is read.
    QStringList sqls{definition_.source};
    for (const SourceDef& s : definition_.sources) sqls << s.sql;
    // Looks at each formula the queries use, not just the edited one, because the edited one may
    // be reached through another.
    for (const QString& sql : sqls)
        for (const SourceSlot& slot : findSourceSlots(sql))
            if (slot.reference.kind == Reference::Kind::Formula)
                if (const QString fault = sourceArgumentFault(changed, slot.reference.name); !fault.isEmpty())
                    throw ReportError(QStringLiteral("formula %1: %2").arg(name, fault));
    // The text and its parsed form must change together, as both lists are read by the same index.
    definition_.formulas = changed.formulas;
    formulas_[index] = parsed;
    invalidate();
}

// Adds to the values already given instead of replacing them; parameterValue() then returns the
// newest. Positions count from 1.
void Report::addParameterValue(int position, const QString& value)
{
    if (position < 1 || position > parameterFieldCount())
        throw ReportError(QStringLiteral("the report has no parameter field %1 (it has %2)").arg(position).arg(parameterFieldCount()));
    parameterValues_[position - 1] << value;
    invalidate();
}

QString Report::parameterValue(int position) const
{
    if (position < 1 || position > parameterFieldCount()) return {};
    const QStringList& values = parameterValues_[position - 1];
    return values.isEmpty() ? definition_.parameters[position - 1].defaultValue : values.back();
}

// For a valid position the list is never empty: with nothing given it holds the default alone.
QStringList Report::parameterValues(int position) const
{
    if (position < 1 || position > parameterFieldCount()) return {};
    const QStringList& values = parameterValues_[position - 1];
    return values.isEmpty() ? QStringList{definition_.parameters[position - 1].defaultValue} : values;
}

int Report::parameterValueCount(int position) const
{
    if (position < 1 || position > parameterFieldCount()) return 0;
    return static_cast<int>(parameterValues_[position - 1].size());
}

QString Report::sourceText() const
{
    return sourceText(definition_.source);
}

// Replaces each slot of a query with SQL text. Values go in as text literals made by
// sqlTextLiteral(), a count as a bare number, and "all" as a comma-separated run of literals such
// as an IN list takes.
QString Report::sourceText(const QString& sql) const
{
    return fillSourceSlots(sql, [this](const Reference& ref) {
        // A source argument: the formula reads nothing of the rows, so it has its value now.
        if (ref.kind == Reference::Kind::Formula) return sqlTextLiteral(valueText(evaluateFormula(ref.name, PrintContext{})));
        const int position = parameterPosition(definition_.parameters, ref.name);
        const QString& choice = ref.qualifier;
        if (choice == QLatin1String("count")) return QString::number(parameterValueCount(position));
        if (choice == QLatin1String("all")) {
            QStringList literals;
            for (const QString& v : parameterValues(position)) literals << sqlTextLiteral(v);
            return literals.join(QStringLiteral(", "));
        }
        if (choice.isEmpty() || choice == QLatin1String("last")) return sqlTextLiteral(parameterValue(position));
        if (choice == QLatin1String("first")) return sqlTextLiteral(parameterValues(position).value(0));
        return sqlTextLiteral(parameterValues(position).value(choice.toInt() - 1));
    });
}

// Reads everything anew: parameters are checked, then the main rows, the other sources, the groups
// and the field names, and last the layout is built. Each step uses what the ones before it left.
void Report::refresh(const std::shared_ptr<db::Connection>& connection)
{
    // Cleared first, so that a failure at any later step leaves a report that refuses to print
    // instead of one with old or half-read data.
    hasData_ = false;
    invalidate();
    // Checked before the first query, so a missing value is reported by the parameter's name and
    // no query runs without it.
    for (int i = 0; i < parameterFieldCount(); ++i) {
        const ParameterDef& p = definition_.parameters[i];
        if (parameterValues_[i].isEmpty() && !p.defaulted())
            throw ReportError(where(p.line) + QStringLiteral("parameter %1 %2 has no value: the caller gave none and the report has no default")
                                                         .arg(p.position)
                                                         .arg(p.name));
    }
    // Puts the report's name and the source's line in front of the error, which by itself doesn't
    // say which query failed.
    const auto fetch = [&](const QString& sql, const FileLine& line) {
        try {
            return fetchReportData(connection, sourceText(sql));
        } catch (const ReportError& e) {
            throw ReportError(where(line) + e.message());
        }
    };
    data_ = fetch(definition_.source, definition_.sourceLine);
    // sources_ and links_ are filled in step with definition_.sources and share its index.
    sources_.clear();
    links_.clear();
    for (const SourceDef& s : definition_.sources) {
        sources_ << fetch(s.sql, s.line);
        // Maps the text of the link field to the rows that have it, so linkedRows() needs no
        // search. Comparing as text lets the two sides match even when their database types
        // differ.
        QHash<QString, std::vector<int>> links;
        if (!s.link.isEmpty()) {
            const int column = sources_.back().column(s.linkTo);
            if (column < 0 || data_.column(s.link) < 0)
                throw ReportError(where(s.line) + QStringLiteral("source %1 is linked by a field its rows or the main rows lack (%2 = %3)")
                                                             .arg(s.name, s.link, s.linkTo));
            const auto& rows = sources_.back().rows;
            // Row numbers are added in ascending order, so linked rows keep the order the query
            // gave.
            for (std::size_t r = 0; r < rows.size(); ++r) links[db::valueToQString(rows[r][static_cast<std::size_t>(column)])].push_back(static_cast<int>(r));
        }
        // A source without a link gets an empty map, which keeps the positions in step.
        links_ << links;
    }
    groupStarts_.clear();
    groupEnds_.clear();
    const int rows = static_cast<int>(data_.rows.size());
    // Finds the first and last row of the group around each row, for each level. Only neighbouring
    // rows are compared, so the query must sort by the group fields: A, A, B gives starts 0, 0, 2
    // and ends 1, 1, 2, but A, B, A gives three groups.
    for (int level = 0; level < definition_.groups.size(); ++level) {
        const GroupDef& g = definition_.groups[level];
        const int column = data_.column(g.field);
        if (column < 0)
            throw ReportError(where(g.line) + QStringLiteral("group field %1 is not in the report's data (its source gives: %2)")
                                                         .arg(g.field, data_.columns.isEmpty() ? QStringLiteral("no columns") : data_.columns.join(QStringLiteral(", "))));
        std::vector<int> starts(static_cast<std::size_t>(rows)), ends(static_cast<std::size_t>(rows));
        int start = 0;
        for (int r = 0; r < rows; ++r) {
            // A group also ends where the one around it does.
            bool changed = r == 0;
            for (int outer = 0; !changed && outer <= level; ++outer) {
                // The outer columns need no check here, since an earlier pass of the level loop
                // has already refused a missing one. With outer values A, A, B and inner x, x, x,
                // the inner group still breaks at row 2.
                const int c = data_.column(definition_.groups[outer].field);
                changed = db::valueToQString(data_.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) !=
                          db::valueToQString(data_.rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);
            }
            if (changed) {
                // A group's end is known only when the next one starts, so its rows are filled in
                // afterwards. At row 0 there is nothing to fill.
                for (int k = start; k < r; ++k) ends[static_cast<std::size_t>(k)] = r - 1;
                start = r;
            }
            starts[static_cast<std::size_t>(r)] = start;
        }
        // Closes the last group, which no later change ends.
        for (int k = start; k < rows; ++k) ends[static_cast<std::size_t>(k)] = rows - 1;
        groupStarts_ << starts;
        groupEnds_ << ends;
    }
    checkFields();
    // Set before layout(), which throws without it; field references would also read as empty
    // text.
    hasData_ = true;
    printedAt_ = platform::Clock::now();
    try {
        // Built now rather than on first use, so that errors in the report's texts come out of
        // refresh().
        layout();
    } catch (const ReportError&) {
        hasData_ = false;
        throw;
    }
}

// Looks up the fields the report's texts and formulas name, so a wrong name is reported with its
// place and the columns there are, even if the data has no row that would print it. Needs data_
// and sources_ filled. A source of -1 means the main rows.
void Report::checkFields() const
{
    // Follows the same order as ReportResolver::field(): the qualified source alone, or else the
    // section's own source and then the main rows. The two must stay alike, or a name accepted
    // here would fail in print.
    const auto known = [&](const Reference& ref, int source) {
        if (!ref.qualifier.isEmpty()) {
            const int s = sourceIndex(definition_, ref.qualifier);
            return s >= 0 && sources_[s].column(ref.name) >= 0;
        }
        if (source >= 0 && sources_[source].column(ref.name) >= 0) return true;
        return data_.column(ref.name) >= 0;
    };
    // Lists the columns of the source where the name was looked for first, which helps to spot a
    // misspelling.
    const auto fail = [&](const FileLine& line, const Reference& ref, int source) {
        const ReportData& data = sourceData(ref.qualifier.isEmpty() ? source : sourceIndex(definition_, ref.qualifier));
        const QString name = ref.qualifier.isEmpty() ? ref.name : ref.qualifier + QLatin1Char('.') + ref.name;
        throw ReportError(where(line) + QStringLiteral("field %1 is not in the report's data (its source gives: %2)")
                                            .arg(name, data.columns.isEmpty() ? QStringLiteral("no columns") : data.columns.join(QStringLiteral(", "))));
    };
    const auto check = [&](const QList<Reference>& refs, const FileLine& line, int source) {
        for (const Reference& ref : refs)
            if (ref.kind == Reference::Kind::Field && !known(ref, source)) fail(line, ref, source);
    };
    const auto formula = [&](const QString& text) { return Formula::parse(text).references(); };
    const auto templ = [&](const QString& text) { return TextTemplate::parse(text).references(); };

    const ReportDefinition& d = definition_;
    // A column field that starts with @ names a formula, whose own references are checked further
    // down.
    for (const ColumnDef& c : d.columns)
        if (!c.field.startsWith(QLatin1Char('@'))) check({Reference{Reference::Kind::Field, c.field}}, {}, -1);
    for (const GroupDef& g : d.groups) {
        check(templ(g.header), g.line, -1);
        check(templ(g.footer), g.line, -1);
    }
    for (const QString* t : {&d.title, &d.subtitle, &d.grandTotal, &d.header.left, &d.header.center, &d.header.right, &d.footer.left,
                             &d.footer.center, &d.footer.right})
        check(templ(*t), {}, -1);
    // A formula may stand in a subreport: a field of any source will do.
    for (int i = 0; i < formulas_.size(); ++i)
        for (const Reference& ref : formulas_[i].references()) {
            if (ref.kind != Reference::Kind::Field || known(ref, -1)) continue;
            if (std::any_of(sources_.begin(), sources_.end(), [&](const ReportData& s) { return s.column(ref.name) >= 0; })) continue;
            fail(d.formulas[i].line, ref, -1);
        }
    const auto sections = [&](const QList<SectionDef>& list, int source) {
        for (const SectionDef& s : list) {
            if (!s.suppress.isEmpty()) check(formula(s.suppress), s.line, source);
            for (const ItemDef& item : s.items) {
                if (!item.suppress.isEmpty()) check(formula(item.suppress), item.line, source);
                if (item.kind == ItemDef::Kind::Field) check(formula(item.text), item.line, source);
            }
        }
    };
    sections(d.sections, -1);
    // Fields in a subreport's sections may come from its own source or from the main rows.
    for (const SubreportDef& sub : d.subreports) sections(sub.sections, sourceIndex(d, sub.source));
}

// Gives the rows of a source that belong to one main row. An unlinked source gives all its rows
// whatever the main row; a linked one gives none when there is no main row or no row matches.
RowSet Report::linkedRows(int source, int mainRow) const
{
    RowSet set;
    set.source = source;
    set.parentRow = mainRow;
    const SourceDef& def = definition_.sources.at(source);
    if (def.link.isEmpty()) {
        set.rows.resize(sources_.at(source).rows.size());
        for (std::size_t i = 0; i < set.rows.size(); ++i) set.rows[i] = static_cast<int>(i);
        return set;
    }
    if (mainRow < 0 || mainRow >= static_cast<int>(data_.rows.size())) return set;
    // refresh() has made sure that both link columns exist, so the index is valid.
    const int column = data_.column(def.link);
    const QString key = db::valueToQString(data_.rows[static_cast<std::size_t>(mainRow)][static_cast<std::size_t>(column)]);
    set.rows = links_.at(source).value(key);
    return set;
}

// Builds the layout on first use and keeps it until invalidate(). If building throws, layout_
// stays empty and the next call tries again.
const ReportLayout& Report::layout() const
{
    if (!layout_) {
        if (!hasData_) throw ReportError(where({}) + QStringLiteral("the report has not read its data"));
        try {
            layout_ = std::make_shared<const ReportLayout>(*this);
        } catch (const ReportError& e) {
            throw ReportError(where({}) + e.message());
        }
    }
    return *layout_;
}

// The caller shares ownership, so its layout stays alive when invalidate() drops the report's own
// pointer.
std::shared_ptr<const ReportLayout> Report::sharedLayout() const
{
    layout();
    return layout_;
}

FormulaValue Report::evaluateFormula(const QString& name, const PrintContext& context) const
{
    return ReportResolver(*this, context).value(Reference{Reference::Kind::Formula, name});
}

// Parses a text once and evaluates it for each context after that. The text itself is the key, so
// equal conditions in several sections share one parsed formula.
FormulaValue Report::evaluate(const QString& formulaText, const PrintContext& context) const
{
    auto it = compiled_.find(formulaText);
    if (it == compiled_.end()) it = compiled_.insert(formulaText, Formula::parse(formulaText));
    return it->evaluate(ReportResolver(*this, context));
}

QString Report::expand(const QString& textTemplate, const PrintContext& context) const
{
    if (textTemplate.isEmpty()) return {};
    auto it = templates_.find(textTemplate);
    if (it == templates_.end()) it = templates_.insert(textTemplate, TextTemplate::parse(textTemplate));
    return it->expand(ReportResolver(*this, context));
}

// Value of a column at one main row. A field starting with @ is a formula, and mid(1) takes the
// sign off its name.
FormulaValue Report::columnValue(const ColumnDef& column, int row) const
{
    const PrintContext context{row, 0, 0, 0};
    ReportResolver resolver(*this, context);
    if (column.field.startsWith(QLatin1Char('@'))) return resolver.value(Reference{Reference::Kind::Formula, column.field.mid(1)});
    return resolver.value(Reference{Reference::Kind::Field, column.field});
}

QString Report::columnText(const ColumnDef& column, const FormulaValue& value) const
{
    // "format @NAME": the pattern a formula of the parameters gives, so that one report file
    // prints quantities or amounts each in its own pattern
    if (column.format.startsWith(QLatin1Char('@'))) return formatted(value, valueText(evaluateFormula(column.format.mid(1), PrintContext{})));
    return formatted(value, column.format);
}

// Numbers go through the pattern, parsed once and kept. With no pattern the plain text is
// returned.
QString Report::formatted(const FormulaValue& value, const QString& pattern) const
{
    if (pattern.isEmpty()) return valueText(value);
    auto format = numberFormats_.find(pattern);
    if (format == numberFormats_.end()) format = numberFormats_.insert(pattern, NumberFormat::parse(pattern));
    if (const auto* d = std::get_if<double>(&value)) return format->format(*d);
    // Number columns of some sources arrive as text: format them when they read as numbers.
    bool ok = false;
    const double d = std::get<QString>(value).trimmed().toDouble(&ok);
    return ok ? format->format(d) : std::get<QString>(value);
}

// Works out a column's total over firstRow to lastRow, both included, by reading each row again.
// An empty range gives a sum and count of 0 and a blank average, minimum and maximum. A total for
// a field no column shows gives empty text.
QString Report::totalText(const TotalDef& total, int firstRow, int lastRow) const
{
    const auto column = std::find_if(definition_.columns.begin(), definition_.columns.end(), [&](const ColumnDef& c) {
        return c.field.compare(total.field, Qt::CaseInsensitive) == 0;
    });
    if (column == definition_.columns.end()) return {};
    // Adds up both sides before dividing, so large rows weigh more. With scale 100, 1 of 2 and 30
    // of 40 give 31 * 100 / 42, about 73.8, not the 62.5 that averaging 50 and 75 would give.
    if (total.aggregate == Aggregate::Ratio) {
        const auto number = [&](const QString& field, int row) {
            // Wrapping the name in a ColumnDef lets a numerator or denominator be a formula,
            // written with @, as well as a field.
            const FormulaValue v = columnValue(ColumnDef{field}, row);
            if (const auto* n = std::get_if<double>(&v)) return *n;
            bool ok = false;
            const double d = std::get<QString>(v).trimmed().toDouble(&ok);
            return ok ? d : 0.0;
        };
        double numerator = 0;
        double denominator = 0;
        for (int row = firstRow; row <= lastRow; ++row) {
            numerator += number(total.numerator, row);
            denominator += number(total.denominator, row);
        }
        // A zero denominator gives 0, as the sources' rates do (CASE ... ELSE 0), in the column's
        // format, so the total prints as such a detail line prints.
        return columnText(*column, denominator == 0 ? 0.0 : numerator * total.scale / denominator);
    }
    int count = 0;
    int numbers = 0;
    double sum = 0;
    double minimum = 0;
    double maximum = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        const FormulaValue v = columnValue(*column, row);
        double d = 0;
        bool isNumber = false;
        if (const auto* n = std::get_if<double>(&v)) {
            d = *n;
            isNumber = true;
        } else if (!std::get<QString>(v).isEmpty()) {
            d = std::get<QString>(v).trimmed().toDouble(&isNumber);
        }
        // Text that is no number still counts, but the line after keeps it out of the sum, average
        // and extremes.
        if (isNumber || !valueText(v).isEmpty()) ++count;
        if (!isNumber) continue;
        // The first number sets both extremes. Starting from the initial 0 would make the minimum
        // of 5 and 8 come out as 0.
        minimum = numbers == 0 ? d : std::min(minimum, d);
        maximum = numbers == 0 ? d : std::max(maximum, d);
        sum += d;
        ++numbers;
    }
    switch (total.aggregate) {
    // A count has its own whole-number pattern, because the column's pattern is meant for its
    // values: 1234 rows print as 1,234.
    case Aggregate::Count: return NumberFormat::parse(QStringLiteral("#,##0")).format(count);
    case Aggregate::Sum: return columnText(*column, sum);
    case Aggregate::Average: return numbers == 0 ? QString() : columnText(*column, sum / numbers);
    case Aggregate::Minimum: return numbers == 0 ? QString() : columnText(*column, minimum);
    case Aggregate::Maximum: return numbers == 0 ? QString() : columnText(*column, maximum);
    case Aggregate::Ratio: break;
    }
    return {};
}

// Here level counts from 0 for the outermost group, unlike groupRange(), where that group is level
// 1. The row must exist, as nothing checks it.
QString Report::groupKey(int level, int row) const
{
    const int column = data_.column(definition_.groups.at(level).field);
    return db::valueToQString(data_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

// Level 0, or one beyond the groups, means all rows; with no rows that is 0 to -1, an empty range.
// For a real group the row must be within the data.
std::pair<int, int> Report::groupRange(int level, int row) const
{
    if (level <= 0 || level > groupStarts_.size()) return {0, static_cast<int>(data_.rows.size()) - 1};
    const auto k = static_cast<std::size_t>(row);
    return {groupStarts_[level - 1][k], groupEnds_[level - 1][k]};
}

// Text starting with "data:" holds the image itself; other text is a path, relative to the
// report's folder unless absolute. A file that can't be read gives a null image, which is kept as
// well, so it isn't tried again for this report.
QImage Report::image(const QString& text) const
{
    auto it = images_.find(text);
    if (it == images_.end())
        it = images_.insert(text, text.startsWith(QLatin1String("data:")) ? imageFromData(text) : QImage(QDir(folder_).filePath(text)));
    return *it;
}

} // namespace report
