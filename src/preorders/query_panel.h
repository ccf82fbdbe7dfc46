#pragma once
// Condition boxes of the query screens.
#include <QString>

class ComboBox;
class QWidget;
class cText;

namespace preorders {

// A name box with its find button, or a hidden code box under it.
cText* fnConditionBox(QWidget* parent, const char* name, int length, bool hiddenCode);

// A hidden code list and the visible name list beside it: choosing in either chooses the entry at
// the same position in the other.
void sbPairLists(ComboBox* code, ComboBox* name);

} // namespace preorders
