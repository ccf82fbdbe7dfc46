#pragma once
// Slots in a report's data source. The source is SQL (or "EXEC procedure args") in the dialect
// the database layer takes; {?1} or {?NAME} stands for a parameter's value, which goes in as an
// SQL text literal, so a value can never change the statement around it ({?1.all} is a list of
// such literals, {?1.count} a number). {@NAME}, a source argument, stands for a formula's value,
// worked out before the data is read, as such a literal too. Slots inside quoted literals,
// bracketed names and comments are not slots.
#include <QList>
#include <QString>
#include <functional>

#include "report/formula.h"

namespace report {

struct SourceSlot {
    qsizetype start = 0;  // offset of "{"
    qsizetype length = 0; // up to and including "}"
    Reference reference;  // of kind Parameter or Formula
};

// Throws ReportError for a malformed slot.
QList<SourceSlot> findSourceSlots(const QString& source);

// `source` with every slot replaced by the SQL text `valueOf` gives for its reference.
QString fillSourceSlots(const QString& source, const std::function<QString(const Reference&)>& valueOf);

// 'text' with inner single quotes doubled.
QString sqlTextLiteral(const QString& text);

} // namespace report
