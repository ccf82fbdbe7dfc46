/*
 * Tests a fabric class's names one at a time against an ordered word table; the first hit ends the
 * search, and the machine build counts only after all three names miss.
 */
#include "preorders/fabric_kind.h"

#include <initializer_list>
#include <optional>

namespace preorders {

namespace {

struct Words {
    FabricKind kind;
    std::initializer_list<const char*> words;
};

// Looked for in this order, so a "velour fleece" is velour.
const Words kWords[] = {
    {FabricKind::Boa, {"보아", "BOA"}},
    {FabricKind::Velour, {"벨로아", "벨루어", "VELOUR", "VELOR"}},
    {FabricKind::Fleece, {"플리스", "기모", "FLEECE"}},
    {FabricKind::Terry, {"쭈리", "테리", "TERRY"}},
    {FabricKind::EyeletJqd, {"아일렛", "자카드", "EYELET", "JQD", "JACQUARD"}},
};

// A word counts anywhere in the name, and row order decides, not position: "쭈리기모" is fleece. An
// empty name gives nullopt.
std::optional<FabricKind> kindNamed(const QString& name)
{
    // Latin words in the table must be upper case, or they would never match.
    const QString upper = name.toUpper();
    for (const Words& w : kWords)
        for (const char* word : w.words)
            if (upper.contains(QString::fromUtf8(word)))
                return w.kind;
    return std::nullopt;
}

} // namespace

FabricKind fnFabricKind(const QString& machineBuild, const QString& groupName, const QString& structureName,
                        const QString& subStructureName)
{
    // Each name runs through the whole table before the next, so a terry sub-structure outranks a
    // boa structure.
    for (const QString& name : {subStructureName, structureName, groupName})
        if (const auto kind = kindNamed(name))
            return *kind;
    // The whole trimmed text must match: " d " is double, "DD" or empty is single.
    return machineBuild.trimmed().compare(QLatin1String("D"), Qt::CaseInsensitive) == 0 ? FabricKind::Double
                                                                                          : FabricKind::Single;
}

} // namespace preorders
