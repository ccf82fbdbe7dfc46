#pragma once
// The start of the program: a bare start and a second instance are refused, the one shared
// connection is opened from the configuration file, the launcher's values and the standard
// messages of the work language are read, and the main window is loaded and shown.
#include <QStringList>
#include <functional>
#include <future>
#include <memory>
#include <thread>

class QApplication;

inline constexpr const char* kStartTitle = "에러";
inline constexpr const char* kBareStartText = "정상적으로 프로그램이 실행되지 않았습니다.\n다시 실행해 주십시요.";
inline constexpr const char* kSecondInstanceTitle = "경고";
inline constexpr const char* kSecondInstanceText = "프로그램이 이미 실행중입니다.";
inline constexpr const char* kInitFailedText = "프로그램 초기화에 실패하여 강제종료됩니다.\n프로그램 종료후 다시 시도해 주십시요.";
inline constexpr const char* kBackgroundFile = "MainBack.jpg";

// The first steps of the start, which need no application object, taken on a thread of their
// own: `first` (the program installs its areas there), then the instance lock, then the shared
// connection opened and brought up to the schema. A bare start takes none of them, a second
// instance only the first; their boxes wait for sbStartUp. The program makes this before its
// application object, so that all of it is done while the application object and the main
// window are made. `arguments` is the command line, program name first.
class PendingConnection;
class StartupHead {
public:
    explicit StartupHead(const QStringList& arguments, std::function<void()> first = {});
    ~StartupHead();
    StartupHead(const StartupHead&) = delete;
    StartupHead& operator=(const StartupHead&) = delete;

    // Waits for the lock: true when the connection is being made, false for a bare start or a
    // second instance.
    bool begun();
    bool secondInstance() const { return secondInstance_; }
    // Waits for the connection (after begun()).
    PendingConnection& connection();
    // Waits for it and closes it.
    void dropConnection();

private:
    std::thread steps_;
    std::future<void> decided_;
    bool secondInstance_ = false;
    std::unique_ptr<PendingConnection> connection_;
};

// The start up to the shown main window, `arguments` as the application object left them. False
// when the start was refused or failed: its box has been shown and nothing stays open.
bool sbStartUp(const QStringList& arguments, StartupHead& head);
// The same with its first steps taken now.
bool sbStartUp(const QStringList& arguments);
// The lock file that keeps a second program of the same user on the same database out (unless
// the setting system/instanceLock names one): in the runtime folder, named by the user and by the
// database the configuration opens: an embedded database by its file's canonical path, a server
// database by the server and the database name.
QString fnInstanceLockPath();
// Closes what the start opened: the main window, the connection, the instance lock.
void sbShutDown();

// Creates and connects the shared connection (an unreadable configuration, a database that
// cannot be opened or brought up to the schema is a failure: the initialisation box, false) and
// sets the user, the work language and the standard messages.
bool sbGlobal_Init();

// The program: sbStartUp, then the event loop until the main window ends it; the exit status.
int Main(QApplication& app, StartupHead& head);
