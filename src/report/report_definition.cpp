#include "report/report_definition.h"

namespace report {

const QStringList& paperNames()
{
    static const QStringList names = {QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A5"),
                                      QStringLiteral("B4"), QStringLiteral("B5"), QStringLiteral("Letter"),
                                      QStringLiteral("Legal")};
    return names;
}

QString alignName(Align align)
{
    switch (align) {
    case Align::Center: return QStringLiteral("center");
    case Align::Right: return QStringLiteral("right");
    case Align::Left: break;
    }
    return QStringLiteral("left");
}

QString aggregateName(Aggregate aggregate)
{
    switch (aggregate) {
    case Aggregate::Count: return QStringLiteral("count");
    case Aggregate::Average: return QStringLiteral("avg");
    case Aggregate::Minimum: return QStringLiteral("min");
    case Aggregate::Maximum: return QStringLiteral("max");
    case Aggregate::Sum: break;
    }
    return QStringLiteral("sum");
}

} // namespace report
