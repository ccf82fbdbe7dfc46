#pragma once
// What the shared data routines tell the user, and the connection they work on.
#include <memory>
#include <optional>

#include <QString>

class QWidget;
class xPanel;

namespace db {
class Connection;
}

namespace data {

// The one shared connection (the connection holder's), or none before start-up connected.
std::shared_ptr<db::Connection> fnSharedConnection();

// The message line: the first panel of the main window's status bar.
void sbStatusLine(const QString& text);

// The hourglass pointer for the life of the object.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A hidden wait panel of `parent` named `name` ("조회중입니다.", "잠시만 기다려 주십시오.", and the
// firm's name where the screen's panel carried it), laid over the screen where the caller places
// it, for PanelWait.
xPanel* fnWaitPanel(QWidget* parent, const QString& name, bool firmName = true);

// The hourglass and a screen's wait panel while a query or a run blocks the screen: the panel shown
// over the screen, raised and painted at once (the statement that follows holds the thread, so a
// later paint would come only after it), then what else the window has to show, the user's input
// held back. Both go when the object ends, whichever way the work ends, or earlier by end()
// (before a message box, which must not stand under the hourglass or the panel).
class PanelWait {
public:
    enum Place {
        AsPlaced, // where the screen laid the panel out
        Centred, // centred over the panel's parent
    };
    explicit PanelWait(QWidget* panel, Place place = AsPlaced);
    ~PanelWait() { end(); }
    void end();
    PanelWait(const PanelWait&) = delete;
    PanelWait& operator=(const PanelWait&) = delete;

private:
    std::optional<WaitCursor> pointer_;
    QWidget* panel_;
};

} // namespace data
