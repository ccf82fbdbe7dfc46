#pragma once
// The functions of the formula language (inside the engine only).
#include <QDate>
#include <optional>

#include "report/formula.h"

namespace report::functions {

struct Signature {
    QString name;
    int minArgs = 0;
    int maxArgs = 0;
};

QStringList names();
// The signature of a function by its lower-case name; nullptr when there is none.
const Signature* find(const QString& name);
// The aggregate a function name stands for, if it is one.
std::optional<AggregateCall::Kind> aggregateKind(const QString& name);
// Calls a (non-aggregate) function; throws ReportError without a position.
FormulaValue call(const QString& name, const QList<FormulaValue>& args);

// A date written "YYYY/MM/DD", "YYYY-MM-DD" or "YYYYMMDD", a time after it ignored; invalid
// when it is none.
QDate parseDate(const QString& text);
QString dateText(const QDate& date); // "YYYY/MM/DD"

} // namespace report::functions
