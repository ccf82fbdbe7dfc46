#pragma once
// The pointer the clerk sees when a message box opens: what the screens' tests of the hourglass
// share (a box is no work, so no hourglass stands over it).
#include <QApplication>
#include <QCursor>
#include <QStringList>

#include "dialogs_in_front.h"

namespace pointertest {

inline bool hourglassShown() { return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor; }

// In front of the test's dialog service (the current one) while it lives: notes, for each message
// box, its title and whether the hourglass stood when it opened, then lets the service answer it.
class PointerAtBoxes : public testsupport::DialogsInFront {
public:
    explicit PointerAtBoxes(platform::Dialogs& inner) : DialogsInFront(inner) {}
    QStringList boxes;

protected:
    void boxOpening(const QString&, int, const QString& title) override { boxes << title + (hourglassShown() ? "|hourglass" : "|arrow"); }
};

} // namespace pointertest
