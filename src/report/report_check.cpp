/*
 * Tests a definition's names against each other by parsing its formula texts and looking up what
 * they refer to, and decodes images held in data addresses. The lookups answer with -1 or 0 when
 * nothing matches, and checkReferences and checkFormulaText turn that into a ReportError.
 * sourceArgumentFault and findFormulaCycle instead walk from formula to formula depth first,
 * report through their return values and pass over texts that do not parse. The definition is only
 * read, and no results are kept between calls.
 */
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
    // Text that reads as an integer is taken as a position and never tried as a name. With three
    // parameters "3" gives 3, while "0" and "4" give 0.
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
        // An unqualified field passes here unchecked; only the source name in front of the dot is
        // looked up, not the field itself.
        if (ref.kind == Reference::Kind::Field && !ref.qualifier.isEmpty() && sourceIndex(definition, ref.qualifier) < 0)
            throw ReportError(QStringLiteral("unknown source in {%1.%2}").arg(ref.qualifier, ref.name));
    }
}

Formula checkFormulaText(const QString& text, const ReportDefinition& definition)
{
    Formula formula = Formula::parse(text);
    checkReferences(formula.references(), definition);
    // Group fields named by aggregates are not among the references checked above, so they are
    // matched against the definition's groups separately, in any case.
    for (const QString& field : formula.groupFields())
        if (std::none_of(definition.groups.begin(), definition.groups.end(), [&](const GroupDef& g) { return g.field.compare(field, Qt::CaseInsensitive) == 0; }))
            throw ReportError(QStringLiteral("{%1} names no group of the report").arg(field));
    return formula;
}

QString sourceArgumentFault(const ReportDefinition& definition, const QString& name)
{
    // Row and page references have no value before the rows are read and the pages laid out.
    static const QStringList unknownBeforeData = {QStringLiteral("PAGE"), QStringLiteral("PAGES"), QStringLiteral("COUNT"), QStringLiteral("ROW")};
    QList<int> seen;
    // Held in a std::function so that the lambda can call itself. It returns the first fault met,
    // or an empty string.
    std::function<QString(const QString&)> visit = [&](const QString& formulaName) -> QString {
        const int i = formulaIndex(definition.formulas, formulaName);
        if (i < 0) return QStringLiteral("the report has no formula {@%1}").arg(formulaName);
        // A formula met before has either shown no fault or is still being walked. Stopping here
        // also ends the recursion when formulas refer to each other in a circle.
        if (seen.contains(i)) return {};
        seen << i;
        const FormulaDef& def = definition.formulas[i];
        Formula formula;
        try {
            formula = Formula::parse(def.text);
        } catch (const ReportError&) {
            return {}; // the formula's own check names that fault
        }
        const QString what = QStringLiteral("source argument {@%1}: formula %2").arg(name, def.name);
        if (formula.hasAggregates()) return what + QStringLiteral(" reads an aggregate, which has no value before the data is read");
        for (const Reference& ref : formula.references()) {
            if (ref.kind == Reference::Kind::Field)
                return what + QStringLiteral(" reads the data field {%1}, which has no value before the data is read")
                                  .arg(ref.qualifier.isEmpty() ? ref.name : ref.qualifier + QLatin1Char('.') + ref.name);
            if (ref.kind == Reference::Kind::Special && unknownBeforeData.contains(ref.name))
                return what + QStringLiteral(" reads {#%1}, which has no value before the data is read").arg(ref.name);
            // The fault of a nested formula is passed up unchanged, so its message names both the
            // argument first asked about and the formula that holds the offending reference.
            if (ref.kind == Reference::Kind::Formula)
                if (QString fault = visit(ref.name); !fault.isEmpty()) return fault;
        }
        return {};
    };
    return visit(name);
}

QImage imageFromData(const QString& address)
{
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    // The header must end in ";base64" right before the first comma; other encodings give a null
    // image. The media type is not compared, as QImage detects the format from the bytes.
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
            // References to unknown formulas add no edge, since checkReferences is what reports
            // them. A text that fails to parse leaves its formula without edges.
            for (const Reference& ref : formula.references())
                if (ref.kind == Reference::Kind::Formula)
                    if (const int j = formulaIndex(formulas, ref.name); j >= 0) edges[i] << j;
        } catch (const ReportError&) {
        }
    }
    // Open marks formulas on the current path, Done those fully explored without finding a cycle.
    // Only meeting an Open one proves a cycle; meeting a Done one is just a shared reference.
    enum State { Unseen, Open, Done };
    QList<State> state(formulas.size(), Unseen);
    QList<int> stack;
    std::function<int(int)> visit = [&](int i) -> int {
        state[i] = Open;
        stack << i;
        for (int j : edges[i]) {
            if (state[j] == Open) {
                QStringList chain;
                // The chain starts where the cycle does, not where the walk began. With A -> B, B
                // -> C and C -> B the stack is A, B, C; C meets the open B, so the path reads "B
                // -> C -> B" and B's index is returned.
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
    // Each formula not yet reached starts a walk of its own, so cycles that the first formula does
    // not lead to are found too.
    for (int i = 0; i < formulas.size(); ++i)
        if (state[i] == Unseen)
            if (const int found = visit(i); found >= 0) return found;
    return -1;
}

} // namespace report
