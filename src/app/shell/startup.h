#pragma once
// The start of the program: a bare start and a second instance are refused, the one shared
// connection is opened from the configuration file, the launcher's values and the standard
// messages of the work language are read, and the main window is loaded and shown.
#include <QStringList>

class QApplication;

inline constexpr const char* kStartTitle = "에러";
inline constexpr const char* kBareStartText = "정상적으로 프로그램이 실행되지 않았습니다.\n다시 실행해 주십시요.";
inline constexpr const char* kSecondInstanceTitle = "경고";
inline constexpr const char* kSecondInstanceText = "프로그램이 이미 실행중입니다.";
inline constexpr const char* kInitFailedText = "프로그램 초기화에 실패하여 강제종료됩니다.\n프로그램 종료후 다시 시도해 주십시요.";
inline constexpr const char* kBackgroundFile = "MainBack.jpg";

// The start up to the shown main window. `arguments` is the command line, program name first.
// False when the start was refused or failed: its box has been shown and nothing stays open.
bool sbStartUp(const QStringList& arguments);
// The lock file that keeps a second program of the same user on the same database out (unless
// the setting system/instanceLock names one): in the runtime folder, named by the user and by the
// configured server and database.
QString fnInstanceLockPath();
// Closes what the start opened: the main window, the connection, the instance lock.
void sbShutDown();

// Creates and connects the shared connection (an unreadable configuration, a database that
// cannot be opened or brought up to the schema is a failure: the initialisation box, false) and
// sets the user, the work language and the standard messages.
bool sbGlobal_Init();

// The program: sbStartUp, then the event loop until the main window ends it; the exit status.
int Main(QApplication& app);
