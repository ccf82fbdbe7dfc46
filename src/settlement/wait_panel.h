#pragma once
// The settlement screens' wait panel ("조회중입니다.", "잠시만 기다려 주십시오.", the firm's
// name) and the guard that shows it with the hourglass while a query or a run blocks the screen.
#include <optional>

#include <QString>

#include "data/feedback.h"

class QWidget;
class xPanel;

namespace settlement {

// A hidden wait panel of `parent` named `name`, laid over the screen where the caller places it.
xPanel* fnWaitPanel(QWidget* parent, const QString& name);

// The hourglass and the panel from its making to its end (or its destruction, however the work
// ends): the panel painted before the work sends its statement, the user's input held back
// meanwhile. Ended early where the work has a box to show.
class PanelWait {
public:
    explicit PanelWait(QWidget* panel);
    ~PanelWait() { end(); }
    void end();
    PanelWait(const PanelWait&) = delete;
    PanelWait& operator=(const PanelWait&) = delete;

private:
    QWidget* panel_;
    std::optional<data::WaitCursor> pointer_;
};

} // namespace settlement
