#pragma once
// The name/code pairs of the sample screens: the user types a name into the visible box and the
// hidden code box is written only by the look-ups. Enter with text looks the name up exactly
// (under the pair's filter) and, when no single name matches, opens the finder narrowed to the
// names that begin with it; an empty box on Enter empties the code; F9 and the box's find button
// open the finder over the whole filter. A finder closed without a choice keeps what the boxes
// held. Typing in the name box empties the code, so a name shown never stands for another code.
#include <functional>

#include <QString>

class cText;

namespace samples {

struct SampleLookup {
    QString title, table, codeCol, nameCol;
    std::function<QString()> filter; // a condition without AND, or "" for none
    QString codeHeader = QStringLiteral("코드"), nameHeader = QStringLiteral("명칭");
    std::function<void()> afterChange; // after the code changed by a look-up or choice
};

void sbSampleLookupPair(cText& codeBox, cText& nameBox, const SampleLookup& lookup);

// The look-up of Enter, callable from a screen's tests.
void sbSampleLookupByName(cText& codeBox, cText& nameBox, const SampleLookup& lookup);

} // namespace samples
