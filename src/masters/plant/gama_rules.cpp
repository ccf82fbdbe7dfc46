/*
 * Decides the single write a marked grid row needs and parses typed machine counts, touching
 * neither grid nor database.
 */
#include "masters/plant/gama_rules.h"

namespace masters {

RowWrite fnGamaRowWrite(const QString& letter, bool stored, int millCount, int partnerCount, const QString& remark)
{
    const QString l = letter.trimmed();
    if (l == QLatin1String("D")) return stored ? RowWrite::Delete : RowWrite::None;
    if (l != QLatin1String("I") && l != QLatin1String("U")) return RowWrite::None;
    // From here "I" and "U" count alike: whether the row is stored, not its letter, picks the
    // write.
    if (!stored) return RowWrite::Insert;
    if (millCount == 0 && partnerCount == 0 && remark.trimmed().isEmpty()) return RowWrite::Delete;
    return RowWrite::Update;
}

std::optional<int> fnMachineCount(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    // Leading zeros count too, so "000012" gives nothing.
    if (t.size() > 5) return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return t.toInt();
}

} // namespace masters
