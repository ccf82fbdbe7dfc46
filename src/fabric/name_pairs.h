#pragma once
// The code/name pairs the fabric screens look customers, styles and knitters up with, as rules
// without widgets: the table (or derived table) each reads, the condition under the pair's parent
// code, the finder's title, captions and widths. A screen binds a rule to its two boxes
// (yarn::sbNameLookup does the finder, the exact look-up of a typed name and the narrowed finder).
#include <QString>

namespace fabric {

struct NamePairRule {
    QString title;                // the finder's title
    QString table;                // a table, or a derived table with its alias
    QString codeCol, nameCol;
    QString condition;            // the pair's filter; "%1" stands for the parent's code (quoted)
    QString codeHeader, nameHeader;
    int codeWidth = 9, nameWidth = 27;
    QString inputMode = QStringLiteral("E");
};

// The mill's own code: the knitter of fabric knitted in the mill, shown as "H.S.Tx.".
inline const QString kMillCode = QStringLiteral("0001");
inline const QString kMillName = QStringLiteral("H.S.Tx.");

// The inspection room of fabric knitted outside, whose knitter the clerk picks: "외주", or a room
// named from it ("외주 검단실"); every other room's fabric is the mill's own.
inline bool fnIsSubcontractRoom(const QString& roomName) { return roomName.trimmed().startsWith(QStringLiteral("외주")); }

// Customers still trading ("거래처 찾기 ").
NamePairRule fnCustomerPair();
// The open styles of the customer; `sampleOnly` keeps the sample styles (numbers beginning with
// "샘플").
NamePairRule fnStylePair(bool sampleOnly);
// Knitting subcontractors still trading, the mill among them under its shown name.
NamePairRule fnKnitterPair();
// The pair's condition under the parent's code.
QString fnPairCondition(const NamePairRule& rule, const QString& parentCode = {});

} // namespace fabric
