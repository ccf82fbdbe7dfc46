#pragma once
// A small, believable data set for trying the program: the demo data of every installed area, in
// the order of the areas (the shell's: the company header, a superuser, two users with rights on a
// few screens; the production area adds the factory calendar).
#include <QString>
#include <QStringList>

namespace db {
class DbSession;
}

// The demo users: the superuser the demo settings name, a Korean office user and a Vietnamese one.
inline constexpr const char* kDemoSuperuser = "ADMIN";
inline constexpr const char* kDemoUser = "S1001";
inline constexpr const char* kDemoUserName = "김민수";
inline constexpr const char* kDemoVietnameseUser = "V2001";

// Runs `statements` in order through `session` in one transaction: all kept, or none and false
// with the failing statement's reason in `error`.
bool fnRunStatements(db::DbSession& session, const QStringList& statements, QString* error);

// Writes every area's base rows (app::Area::baseRows) through `session` in one transaction; they
// write only what is missing. False with the reason in `error` when a statement fails.
bool fnBaseRowsLoad(db::DbSession& session, QString* error);

// Writes the base rows and the demo data through `session` in one transaction, into a database that has the schema.
// False with the reason in `error` when a statement fails (nothing is kept then).
bool fnDemoDataLoad(db::DbSession& session, QString* error);
