#pragma once
// Row triggers written once for both backends: a list of steps in SQL that SQLite and the server
// read alike (unquoted names fold to the server's lower case; a statement's condition sits in its
// own WHERE). SQLite runs them as the trigger's body, the server as the body of the trigger's
// plpgsql function. A refusal ends the statement with its message (KNT_REFUSE on SQLite, RAISE on
// the server), so the writer's save rolls back whatever it wrote.
#include <QString>
#include <vector>

#include "db/schema.h"

namespace db {

class Registry;

struct TriggerStep {
    QString refuseWhen; // a refusal: its condition and its message, an SQL text expression
    QString message;
    QString statement; // or a statement
    // The kinds of row the step is for. Each step holds it in its own condition too; the server
    // skips a group of steps whose guard is false instead of running each to find it does nothing.
    QString guard = {};
};

inline TriggerStep fnTriggerRefusal(const QString& when, const QString& message) { return {when, message, {}}; }
inline TriggerStep fnTriggerStatement(const QString& statement) { return {{}, {}, statement}; }

// The trigger `name` AFTER `event` ("INSERT", "UPDATE", "UPDATE OF A, B", "DELETE") on `table`, for
// each row, with its SQLite text and its server definition.
SchemaObject fnRowTrigger(const char* name, const char* event, const char* table, const std::vector<TriggerStep>& steps);

// The steps as the body of a server function (a row trigger's, or a loop over a statement's rows
// whose record is named in the steps in place of NEW).
QString fnServerTriggerSteps(const std::vector<TriggerStep>& steps);

// KNT_REFUSE(message): fails the statement with the message (the triggers' refusal on SQLite).
void registerTriggerRefusal(Registry& registry);

} // namespace db
