#pragma once
// Texts kept in both work languages, switched one way everywhere: the standard messages, the menu
// and toolbar captions, and the screens with a local "Vietnam" switch, which keep a small table of
// their captions and grid headers and relabel through sbLangRelabel. Other screen texts are Korean.
#include <QString>
#include <vector>

class QWidget;

struct TextPair {
    const char* korean;
    const char* vietnamese; // nullptr: the Korean text in both languages
};

// The work language flag: exactly "1" is Vietnamese, anything else Korean.
bool fnIsVietnamese(const QString& workGubn);
QString fnLangText(const TextPair& text, bool vietnamese);
inline QString fnLangText(const TextPair& text, const QString& workGubn) { return fnLangText(text, fnIsVietnamese(workGubn)); }
// The text in the session's work language (gsWorkGubn): the messages the program composes of its
// own (a refusal of a number, a date or a length, a row changed elsewhere) go through this one.
QString fnWorkText(const TextPair& text);

// One text of a screen's language table: the caption of the control named `control` (column 0),
// or the header of column `column` of the grid named `control`.
struct ScreenText {
    const char* control;
    int column;
    TextPair text;
};

// Relabels the named controls and grid headers of `screen` in the language chosen; names that
// the screen does not have are passed over.
void sbLangRelabel(QWidget* screen, const std::vector<ScreenText>& texts, bool vietnamese);
