#pragma once
// The refusal of a child box typed or looked up before its parent is chosen (a structure before
// the fabric group, a sub-structure before the structure): any key in the name box and its find
// button show the message under its title, put the focus on the parent and do nothing more, so
// the child keeps its code and name. Wrapped around the pair's own handlers, bound first.
#include <QString>
#include <functional>

class QWidget;
class cText;

namespace queries {

struct ParentFirst {
    cText* name = nullptr;              // the child's name box
    std::function<bool()> parentChosen; // read at each key
    QWidget* parent = nullptr;          // takes the focus after the message
    QString message, title;
};
void sbParentFirst(const ParentFirst& rule);

} // namespace queries
