#pragma once
// Consistency checks of a report definition, shared by the file reader and by callers that
// replace formula texts at run time.
#include <QImage>

#include "report/formula.h"
#include "report/report_definition.h"

namespace report {

// Index of the formula named `name` (any case), -1 when none.
int formulaIndex(const QList<FormulaDef>& formulas, const QString& name);
// Position of the parameter written as "3" or as its name (any case), 0 when none.
int parameterPosition(const QList<ParameterDef>& parameters, const QString& nameOrPosition);

// Throws ReportError when a reference names a formula, parameter or source that the report lacks.
void checkReferences(const QList<Reference>& references, const ReportDefinition& definition);
// Parses a formula and checks its references and the groups its aggregates name; throws ReportError.
Formula checkFormulaText(const QString& text, const ReportDefinition& definition);

// Why formula `name` cannot be a source argument ({@NAME} in a source, worked out before the data
// is read): it reads a data field, an aggregate or a page reference, itself or through the
// formulas it refers to, or the report has no such formula. Empty when it can.
QString sourceArgumentFault(const ReportDefinition& definition, const QString& name);

// The image of a "data:image/png;base64,..." address; null when it holds none.
QImage imageFromData(const QString& address);

// Index of a formula that reaches itself through formula references, -1 when none; `path`
// receives the chain ("A -> B -> A"). Formula texts that do not parse are skipped.
int findFormulaCycle(const QList<FormulaDef>& formulas, QString* path);

} // namespace report
