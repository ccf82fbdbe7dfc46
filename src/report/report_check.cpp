#include "report/report_check.h"

#include <functional>

namespace report {

int formulaIndex(const QList<FormulaDef>& formulas, const QString& name)
{
    for (int i = 0; i < formulas.size(); ++i)
        if (formulas[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int parameterPosition(const QList<ParameterDef>& parameters, const QString& nameOrPosition)
{
    bool numeric = false;
    const int position = nameOrPosition.toInt(&numeric);
    if (numeric) return position >= 1 && position <= parameters.size() ? position : 0;
    for (const ParameterDef& p : parameters)
        if (p.name.compare(nameOrPosition, Qt::CaseInsensitive) == 0) return p.position;
    return 0;
}

void checkReferences(const QList<Reference>& references, const ReportDefinition& definition)
{
    for (const Reference& ref : references) {
        if (ref.kind == Reference::Kind::Formula && formulaIndex(definition.formulas, ref.name) < 0)
            throw ReportError(QStringLiteral("unknown formula {@%1}").arg(ref.name));
        if (ref.kind == Reference::Kind::Parameter && parameterPosition(definition.parameters, ref.name) == 0)
            throw ReportError(QStringLiteral("unknown parameter {?%1}").arg(ref.name));
        if (ref.kind == Reference::Kind::Field && !ref.qualifier.isEmpty() && sourceIndex(definition, ref.qualifier) < 0)
            throw ReportError(QStringLiteral("unknown source in {%1.%2}").arg(ref.qualifier, ref.name));
    }
}

Formula checkFormulaText(const QString& text, const ReportDefinition& definition)
{
    Formula formula = Formula::parse(text);
    checkReferences(formula.references(), definition);
    for (const QString& field : formula.groupFields())
        if (std::none_of(definition.groups.begin(), definition.groups.end(), [&](const GroupDef& g) { return g.field.compare(field, Qt::CaseInsensitive) == 0; }))
            throw ReportError(QStringLiteral("{%1} names no group of the report").arg(field));
    return formula;
}

QImage imageFromData(const QString& address)
{
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    if (!address.startsWith(QLatin1String("data:")) || comma < 0 || !address.left(comma).endsWith(QLatin1String(";base64"))) return {};
    return QImage::fromData(QByteArray::fromBase64(address.mid(comma + 1).toLatin1()));
}

int findFormulaCycle(const QList<FormulaDef>& formulas, QString* path)
{
    // References of each formula to other formulas, by index.
    QList<QList<int>> edges(formulas.size());
    for (int i = 0; i < formulas.size(); ++i) {
        try {
            const Formula formula = Formula::parse(formulas[i].text);
            for (const Reference& ref : formula.references())
                if (ref.kind == Reference::Kind::Formula)
                    if (const int j = formulaIndex(formulas, ref.name); j >= 0) edges[i] << j;
        } catch (const ReportError&) {
        }
    }
    enum State { Unseen, Open, Done };
    QList<State> state(formulas.size(), Unseen);
    QList<int> stack;
    std::function<int(int)> visit = [&](int i) -> int {
        state[i] = Open;
        stack << i;
        for (int j : edges[i]) {
            if (state[j] == Open) {
                QStringList chain;
                for (qsizetype k = stack.indexOf(j); k < stack.size(); ++k) chain << formulas[stack[k]].name;
                chain << formulas[j].name;
                *path = chain.join(QStringLiteral(" -> "));
                return j;
            }
            if (state[j] == Unseen)
                if (const int found = visit(j); found >= 0) return found;
        }
        stack.removeLast();
        state[i] = Done;
        return -1;
    };
    for (int i = 0; i < formulas.size(); ++i)
        if (state[i] == Unseen)
            if (const int found = visit(i); found >= 0) return found;
    return -1;
}

} // namespace report
