#pragma once
// The hourglass and a screen's wait panel while a query or a load runs: the panel raised and
// painted at once (the statement that follows holds the thread, so a later paint would come only
// after it), both gone when the object ends, whichever way the work ends, or earlier by end()
// (before a message box, which must not stand under the hourglass).
#include <optional>

#include "data/feedback.h"

class QWidget;

namespace production {

class PanelWait {
public:
    explicit PanelWait(QWidget* panel);
    ~PanelWait() { end(); }
    PanelWait(const PanelWait&) = delete;
    PanelWait& operator=(const PanelWait&) = delete;
    void end();

private:
    QWidget* panel_;
    std::optional<data::WaitCursor> cursor_;
};

} // namespace production
