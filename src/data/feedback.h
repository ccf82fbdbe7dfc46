#pragma once
// What the shared data routines tell the user, and the connection they work on.
#include <memory>

#include <QString>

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

} // namespace data
