#include "report/report.h"

#include <QFileInfo>

#include "platform/clock.h"
#include "report/report_check.h"
#include "report/report_format.h"
#include "report/report_source.h"

namespace report {

namespace {

FormulaValue fromDb(const db::Value& value)
{
    if (const auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value)) return *d;
    return db::valueToQString(value);
}

// Every field reference of a text template or formula text.
void collectFields(const QList<Reference>& references, QStringList& fields)
{
    for (const Reference& ref : references)
        if (ref.kind == Reference::Kind::Field) fields << ref.name;
}

} // namespace

// Gives references their values at one place of the printed report.
class ReportResolver : public ReferenceResolver {
public:
    ReportResolver(const Report& report, const PrintContext& context) : report_(report), context_(context) {}

    FormulaValue value(const Reference& ref) const override
    {
        switch (ref.kind) {
        case Reference::Kind::Formula: return formula(ref.name);
        case Reference::Kind::Parameter:
            return report_.parameterValue(parameterPosition(report_.definition_.parameters, ref.name));
        case Reference::Kind::Special: return special(ref.name);
        case Reference::Kind::Field: break;
        }
        if (context_.row < 0 || !report_.hasData_) return QString();
        const int column = report_.data_.column(ref.name);
        if (column < 0) throw ReportError(QStringLiteral("unknown field {%1}").arg(ref.name));
        return fromDb(report_.data_.rows[static_cast<std::size_t>(context_.row)][static_cast<std::size_t>(column)]);
    }

    // A field that a column shows with a number format is shown the same way in texts.
    QString text(const Reference& ref) const override
    {
        const FormulaValue v = value(ref);
        if (ref.kind == Reference::Kind::Field)
            for (const ColumnDef& c : report_.definition_.columns)
                if (c.field.compare(ref.name, Qt::CaseInsensitive) == 0) return report_.columnText(c, v);
        return valueText(v);
    }

private:
    FormulaValue formula(const QString& name) const
    {
        const int index = formulaIndex(report_.definition_.formulas, name);
        if (index < 0) throw ReportError(QStringLiteral("unknown formula {@%1}").arg(name));
        // Cycles are refused when texts are set; the depth guard only keeps a fault from recursing forever.
        if (++depth_ > 64) throw ReportError(QStringLiteral("formula {@%1} nests too deeply").arg(name));
        const FormulaValue v = report_.formula(index).evaluate(*this);
        --depth_;
        return v;
    }

    FormulaValue special(const QString& name) const
    {
        if (name == QLatin1String("PAGE")) return static_cast<double>(context_.page);
        if (name == QLatin1String("PAGES")) return static_cast<double>(context_.pages);
        if (name == QLatin1String("DATE")) return report_.printedAt_.toString(QStringLiteral("yyyy/MM/dd"));
        if (name == QLatin1String("TIME")) return report_.printedAt_.toString(QStringLiteral("HH:mm:ss"));
        return static_cast<double>(context_.count);
    }

    const Report& report_;
    const PrintContext& context_;
    mutable int depth_ = 0;
};

Report::Report(ReportDefinition definition) : definition_(std::move(definition))
{
    for (const FormulaDef& f : definition_.formulas) formulas_ << Formula::parse(f.text);
    parameterValues_.resize(definition_.parameters.size());
    printedAt_ = platform::Clock::now();
}

std::shared_ptr<Report> Report::open(const QString& path)
{
    auto report = std::make_shared<Report>(loadReportFile(path));
    report->name_ = QFileInfo(path).completeBaseName();
    return report;
}

const Formula& Report::formula(int index) const
{
    return formulas_.at(index);
}

void Report::setFormulaText(int index, const QString& text)
{
    if (index < 0 || index >= formulaFieldCount())
        throw ReportError(QStringLiteral("the report has no formula field %1").arg(index + 1));
    const QString& name = formulaFieldName(index);
    Formula parsed;
    try {
        parsed = Formula::parse(text);
        checkReferences(parsed.references(), definition_);
    } catch (const ReportError& e) {
        throw ReportError(QStringLiteral("formula %1: %2").arg(name, e.message()));
    }
    QList<FormulaDef> changed = definition_.formulas;
    changed[index].text = text;
    QString cycle;
    if (findFormulaCycle(changed, &cycle) >= 0)
        throw ReportError(QStringLiteral("formula %1 would refer to itself: %2").arg(name, cycle));
    definition_.formulas = changed;
    formulas_[index] = parsed;
}

void Report::addParameterValue(int position, const QString& value)
{
    if (position < 1 || position > parameterFieldCount())
        throw ReportError(QStringLiteral("the report has no parameter field %1 (it has %2)").arg(position).arg(parameterFieldCount()));
    parameterValues_[position - 1] << value;
}

QString Report::parameterValue(int position) const
{
    if (position < 1 || position > parameterFieldCount()) return {};
    const QStringList& values = parameterValues_[position - 1];
    return values.isEmpty() ? definition_.parameters[position - 1].defaultValue : values.back();
}

QString Report::sourceText() const
{
    return fillSourceSlots(definition_.source, [this](const Reference& ref) {
        return parameterValue(parameterPosition(definition_.parameters, ref.name));
    });
}

void Report::refresh(const std::shared_ptr<db::Connection>& connection)
{
    ReportData data = fetchReportData(connection, sourceText());
    QStringList fields;
    for (const ColumnDef& c : definition_.columns)
        if (!c.field.startsWith(QLatin1Char('@'))) fields << c.field;
    for (const GroupDef& g : definition_.groups) {
        fields << g.field;
        collectFields(TextTemplate::parse(g.header).references(), fields);
        collectFields(TextTemplate::parse(g.footer).references(), fields);
    }
    for (const QString* t : {&definition_.title, &definition_.subtitle, &definition_.grandTotal, &definition_.header.left,
                             &definition_.header.center, &definition_.header.right, &definition_.footer.left,
                             &definition_.footer.center, &definition_.footer.right})
        collectFields(TextTemplate::parse(*t).references(), fields);
    for (const Formula& f : formulas_) collectFields(f.references(), fields);
    for (const QString& field : fields)
        if (data.column(field) < 0)
            throw ReportError(QStringLiteral("field %1 is not in the report's data (its source gives: %2)")
                                  .arg(field, data.columns.isEmpty() ? QStringLiteral("no columns") : data.columns.join(QStringLiteral(", "))));
    data_ = std::move(data);
    hasData_ = true;
    printedAt_ = platform::Clock::now();
}

FormulaValue Report::evaluateFormula(const QString& name, const PrintContext& context) const
{
    return ReportResolver(*this, context).value(Reference{Reference::Kind::Formula, name});
}

QString Report::expand(const QString& textTemplate, const PrintContext& context) const
{
    if (textTemplate.isEmpty()) return {};
    auto it = templates_.find(textTemplate);
    if (it == templates_.end()) it = templates_.insert(textTemplate, TextTemplate::parse(textTemplate));
    return it->expand(ReportResolver(*this, context));
}

FormulaValue Report::columnValue(const ColumnDef& column, int row) const
{
    const PrintContext context{row, 0, 0, 0};
    ReportResolver resolver(*this, context);
    if (column.field.startsWith(QLatin1Char('@'))) return resolver.value(Reference{Reference::Kind::Formula, column.field.mid(1)});
    return resolver.value(Reference{Reference::Kind::Field, column.field});
}

QString Report::columnText(const ColumnDef& column, const FormulaValue& value) const
{
    if (column.format.isEmpty()) return valueText(value);
    auto format = numberFormats_.find(column.format);
    if (format == numberFormats_.end()) format = numberFormats_.insert(column.format, NumberFormat::parse(column.format));
    if (const auto* d = std::get_if<double>(&value)) return format->format(*d);
    // Number columns of some sources arrive as text: format them when they read as numbers.
    bool ok = false;
    const double d = std::get<QString>(value).trimmed().toDouble(&ok);
    return ok ? format->format(d) : std::get<QString>(value);
}

QString Report::totalText(const TotalDef& total, int firstRow, int lastRow) const
{
    const auto column = std::find_if(definition_.columns.begin(), definition_.columns.end(), [&](const ColumnDef& c) {
        return c.field.compare(total.field, Qt::CaseInsensitive) == 0;
    });
    if (column == definition_.columns.end()) return {};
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
        if (isNumber || !valueText(v).isEmpty()) ++count;
        if (!isNumber) continue;
        minimum = numbers == 0 ? d : std::min(minimum, d);
        maximum = numbers == 0 ? d : std::max(maximum, d);
        sum += d;
        ++numbers;
    }
    switch (total.aggregate) {
    case Aggregate::Count: return NumberFormat::parse(QStringLiteral("#,##0")).format(count);
    case Aggregate::Sum: return columnText(*column, sum);
    case Aggregate::Average: return numbers == 0 ? QString() : columnText(*column, sum / numbers);
    case Aggregate::Minimum: return numbers == 0 ? QString() : columnText(*column, minimum);
    case Aggregate::Maximum: return numbers == 0 ? QString() : columnText(*column, maximum);
    }
    return {};
}

QString Report::groupKey(int level, int row) const
{
    const int column = data_.column(definition_.groups.at(level).field);
    return db::valueToQString(data_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

} // namespace report
