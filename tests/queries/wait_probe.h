#pragma once
// What a query screen shows of its wait, for the tests of the wait: the hourglass over the
// program, the screen's wait panel and the progress box's wait form ("조회중입니다."), and a
// dialog service that notes them as each message box opens.
#include <QLabel>
#include <ostream>
#include <vector>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "gridtools/progress_box.h"
#include "dialogs_in_front.h"
#include "pointer_at_boxes.h"

namespace queriestest {

struct WaitSeen {
    bool hourglass = false;
    bool panel = false;
    bool box = false;
    bool operator==(const WaitSeen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const WaitSeen& w)
{
    return out << "{hourglass " << w.hourglass << ", panel " << w.panel << ", box " << w.box << "}";
}

// The pointer, the wait panel `panel` of `screen` (none: never shown) and an open wait box.
inline WaitSeen fnWaitSeen(QWidget* screen, const char* panel)
{
    QWidget* p = panel ? screen->findChild<QWidget*>(QString::fromLatin1(panel)) : nullptr;
    bool box = false;
    if (gfrmMain)
        for (const FrmMsgScr* b : gfrmMain->findChildren<FrmMsgScr*>())
            box = box || (b->isVisible() && b->lblTitle->text() == QStringLiteral("조회중입니다."));
    return {pointertest::hourglassShown(), p && p->isVisibleTo(screen), box};
}

// Hands every pop-up to the service it replaced, noting what the screen showed of its wait when
// each message box opened; the replaced service is current again when it goes.
class BoxWaitProbe : public testsupport::DialogsInFront {
public:
    BoxWaitProbe(QWidget* screen, const char* panel) : DialogsInFront(platform::Dialogs::current()), screen_(screen), panel_(panel) {}
    std::vector<WaitSeen> seen;

protected:
    void boxOpening(const QString&, int, const QString&) override { seen.push_back(fnWaitSeen(screen_, panel_)); }

private:
    QWidget* screen_;
    const char* panel_;
};

} // namespace queriestest
