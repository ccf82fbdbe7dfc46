#pragma once
// For the tests: the demo year, as fnDemoDataLoad writes it, loaded once and copied into the
// databases of the cases after. A load takes seconds on SQLite and about a minute on the server,
// and most cases only need its rows. The year is loaded under no user, as `knt-admin demo` loads it,
// whoever the case signed in as. The copy is made for what the load depends on: the declared
// schema, the program's today, the work language, the receiving worker the settings name, and what
// the database already held (the rows of each table counted); for anything else the first case's load
// is the one made.
#include <QString>

namespace db {
class DbSession;
}

// As fnDemoDataLoad, into the database of `session`'s connection (outside a transaction). False
// with the reason in `error` when the load fails (nothing is kept then) or the copy cannot be made.
bool fnDemoDataCopy(db::DbSession& session, QString* error);
