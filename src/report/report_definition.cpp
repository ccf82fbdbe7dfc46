/*
 * Small helpers around the definition types: the wording of line places, the names of enum values,
 * unit conversion and lookups by name. They hold no changing state; the lookups return the first
 * match in any case, or -1.
 */
#include "report/report_definition.h"

namespace report {

QString linePlace(const FileLine& line)
{
    if (line.file.isEmpty()) return QStringLiteral("line %1").arg(line.number);
    // The number is filled in before the file name, so a percent sign in the name is not taken for
    // a place marker.
    return QStringLiteral("line %1 of its base %2").arg(line.number).arg(line.file);
}

bool namesLine(const QString& message)
{
    // Both forms linePlace returns begin with this prefix. Changing the wording there without
    // changing it here would stop such messages from being recognised.
    return message.startsWith(QLatin1String("line "));
}

const QStringList& paperNames()
{
    static const QStringList names = {QStringLiteral("A3"), QStringLiteral("A4"), QStringLiteral("A5"),
                                      QStringLiteral("B4"), QStringLiteral("B5"), QStringLiteral("Letter"),
                                      QStringLiteral("Legal")};
    // The list is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    return names;
}

QString alignName(Align align)
{
    switch (align) {
    case Align::Center: return QStringLiteral("center");
    case Align::Right: return QStringLiteral("right");
    // Left leaves the switch for the final return, which also serves as the result for a value
    // outside the enum. The two name functions below handle Sum and Detail the same way.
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
    case Aggregate::Ratio: return QStringLiteral("ratio");
    case Aggregate::Sum: break;
    }
    return QStringLiteral("sum");
}

QString sectionKindName(SectionDef::Kind kind)
{
    switch (kind) {
    case SectionDef::Kind::ReportHeader: return QStringLiteral("reportheader");
    case SectionDef::Kind::PageHeader: return QStringLiteral("pageheader");
    case SectionDef::Kind::GroupHeader: return QStringLiteral("groupheader");
    case SectionDef::Kind::GroupFooter: return QStringLiteral("groupfooter");
    case SectionDef::Kind::PageFooter: return QStringLiteral("pagefooter");
    case SectionDef::Kind::Summary: return QStringLiteral("summary");
    case SectionDef::Kind::Detail: break;
    }
    return QStringLiteral("detail");
}

double toMillimetres(double length, Units units)
{
    // A twip is 1/1440 inch and an inch 25.4 mm, so 720 twips give 12.7 mm. Millimetre lengths
    // pass through unchanged.
    return units == Units::Twips ? length * 25.4 / 1440.0 : length;
}

int sourceIndex(const ReportDefinition& definition, const QString& name)
{
    for (int i = 0; i < definition.sources.size(); ++i)
        if (definition.sources[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int subreportIndex(const ReportDefinition& definition, const QString& name)
{
    for (int i = 0; i < definition.subreports.size(); ++i)
        if (definition.subreports[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace report
