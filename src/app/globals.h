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

// True while a screen's query runs (the screens that need it set it around their query); a
// lookup that would put the focus back into a box leaves it alone meanwhile.
inline bool gbQueryBusy = false;

// The customer chosen on the customer master, handed to its sub-screens as they open; the shell
// itself never reads or writes them.
inline QString gsCustCode, gsCustName;

// Company header from TCF03, read by the report screens for their headers.
inline QString gsSaupNo, gsSaupName, gsSName, gsTelNo, gsFaxNo, gsMail;

// Whether the current user is the superuser of the system (a setting), compared in capitals.
// No user code, or no superuser configured, is never the superuser.
bool fnIsSuperUser(const QString& userCode = gsUserCode);
