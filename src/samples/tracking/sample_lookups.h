#pragma once
// The name/code pairs of the sample query screens: the user types a name into the visible box and
// the hidden code box is written only by the look-ups. Enter with text looks the name up exactly
// (under the pair's look-up filter) and, when that leaves the code empty, opens the finder
// narrowed to the names that begin with it; a pair that takes the focus back then empties its box
// when the finder was closed without a choice. Enter on an empty box empties the code, or, for the
// pairs that list everything then, opens the narrowed finder over the whole filter. F9 and the
// box's find button open the pair's own finder. Some pairs look the name up again on leaving.
// What typing does to the code is the pair's own: kept until Enter or leaving looks the name up
// again, emptied at every key the box is given, or emptied by every edit of the name.
#include <functional>

#include <QString>

class cText;

namespace samples {

struct SampleFinder {
    QString title, codeHeader;
    int codeWidth = 9;
    QString nameHeader;
    int nameWidth = 27;
    bool tab = false; // a Tab after a choice moves the focus on
    QString inputMode = QStringLiteral("E");
};

struct SampleLookup {
    QString table, codeCol, nameCol;
    SampleFinder own;                // the find button's
    SampleFinder f9;                 // F9's; an empty title: the find button's
    SampleFinder typed;              // Enter's and leaving's; an empty title: the find button's
    std::function<QString()> filter; // a condition without AND, or "" for none
    std::function<QString()> exactFilter;  // the exact look-up's; none: `filter`
    std::function<QString()> narrowFilter; // the narrowed finder's before its name condition; none: `filter`
    bool listsAllWhenBlank = false;  // Enter on an empty box opens the narrowed finder over everything
    bool focusBack = true;           // a typed name nothing was chosen for is emptied
    enum class Leave { Nothing, AsEnter, WhenNoCode } leave = Leave::Nothing;
    enum class Typing { KeepsCode, ClearsOnKey, ClearsOnEdit } typing = Typing::KeepsCode;
    std::function<void()> afterChange; // after the code changed by a look-up or choice
};

void sbSampleLookupPair(cText& codeBox, cText& nameBox, const SampleLookup& lookup);

// The look-up of Enter, callable from a screen's tests; true when the Enter is spent: a finder
// opened and either moved the focus on by its Tab after a choice or was closed without one. After a
// choice in a finder that sends no Tab the Enter goes on to the next box.
bool sbSampleLookupByName(cText& codeBox, cText& nameBox, const SampleLookup& lookup);

} // namespace samples
