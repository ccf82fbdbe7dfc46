#pragma once
// The values set once at start-up and read by every screen afterwards.
#include <QString>

namespace db {
class ConnectionHolder;
}
class KNTMAIN;

inline KNTMAIN* gfrmMain = nullptr;            // the main window
inline db::ConnectionHolder* gobjConnHolder = nullptr; // the one shared connection
inline QString gsUserCode;                     // written into every audit column
inline QString gsUserName;
inline QString gsWorkGubn;                     // "1" = Vietnamese, anything else Korean

// Company header from TCF03, read by the report screens for their headers.
inline QString gsSaupNo, gsSaupName, gsSName, gsTelNo, gsFaxNo, gsMail;

// Whether the current user is the superuser of the system (a setting), compared in capitals.
// No user code, or no superuser configured, is never the superuser.
bool fnIsSuperUser(const QString& userCode = gsUserCode);
