/*
 * Turns one list of trigger steps into two texts: an SQLite trigger body, and a plpgsql function
 * with the trigger that calls it. A step with an empty statement is a refusal, and steps keep
 * their list order in both texts.
 */
#include "db/row_trigger.h"

#include "db/registry.h"

namespace db {

namespace {

QString sqliteBody(const std::vector<TriggerStep>& steps)
{
    QString body;
    // The guard is not used here, so a step's own condition must already cover it. KNT_REFUSE is
    // called only when the WHERE holds.
    for (const TriggerStep& s : steps)
        body += s.statement.isEmpty() ? QStringLiteral("  SELECT KNT_REFUSE(%1) WHERE %2;\n").arg(s.message, s.refuseWhen)
                                      : QStringLiteral("  %1;\n").arg(s.statement);
    return body;
}

QString serverBody(const std::vector<TriggerStep>& steps)
{
    QString body, open;
    for (const TriggerStep& s : steps) {
        // Only neighbouring steps with equal guards share an IF: guards A, A, none, B give one
        // block for the first two, a bare third step and a block for the fourth.
        if (s.guard != open) {
            if (!open.isEmpty()) body += QStringLiteral("  END IF;\n");
            if (!s.guard.isEmpty()) body += QStringLiteral("  IF %1 THEN\n").arg(s.guard);
            open = s.guard;
        }
        body += s.statement.isEmpty()
            ? QStringLiteral("  IF %1 THEN RAISE EXCEPTION USING MESSAGE = %2; END IF;\n").arg(s.refuseWhen, s.message)
            : QStringLiteral("  %1;\n").arg(s.statement);
    }
    if (!open.isEmpty()) body += QStringLiteral("  END IF;\n");
    return body;
}

} // namespace

SchemaObject fnRowTrigger(const char* name, const char* event, const char* table, const std::vector<TriggerStep>& steps)
{
    const QString n = QLatin1String(name), e = QLatin1String(event), t = QLatin1String(table);
    const QString lite = QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW BEGIN\n%4END").arg(n, e, t, sqliteBody(steps));
    // Dropping a trigger leaves its function behind, hence OR REPLACE. The result of an AFTER row
    // trigger is ignored, so NULL will do.
    const QString server = QStringLiteral("CREATE OR REPLACE FUNCTION %1_fn() RETURNS trigger LANGUAGE plpgsql SET plan_cache_mode = auto AS $$\nBEGIN\n%2"
                                          "  RETURN NULL;\nEND $$;\n"
                                          "CREATE TRIGGER %1 AFTER %3 ON %4 FOR EACH ROW EXECUTE FUNCTION %1_fn()")
                               .arg(n.toLower(), serverBody(steps), e, t.toLower());
    return {name, lite.toStdString(), true, server.toStdString()};
}

QString fnServerTriggerSteps(const std::vector<TriggerStep>& steps) { return serverBody(steps); }

void registerTriggerRefusal(Registry& registry)
{
    registry.addScalar("KNT_REFUSE", 1, [](Connection&, const std::vector<Value>& args) -> Value {
        throw ProcedureError(args.empty() ? std::string() : valueToText(args[0]));
    });
}

} // namespace db
