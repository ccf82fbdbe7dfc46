/*
 * Builds base and demo data as lists of SQL statements and runs each list in one transaction.
 * fnDemoDataLoad puts the base rows first, then area by area the demo data and the demo user's
 * screen rights, and hands the list to fnRunStatements; the areas' demoWriters follow through the
 * same session.
 */
#include "app/demo_data.h"

#include <QStringList>

#include "app/area.h"
#include "app/shell_area.h"
#include "app/messages.h"
#include "db/db_session.h"
#include "db/like_text.h"

namespace {

// The N prefix makes a Unicode literal; without it SQL Server would convert Korean or Vietnamese
// text to the database's code page and could lose characters.
QString q(const QString& text) { return QLatin1Char('N') + db::quotedText(text); }

// One TCFPMS row, a digit per right: "1011" for KNTI0304 withholds delete only.
struct Right {
    const char* user;
    const char* screen;
    const char* rights; // save, delete, query, print
};

constexpr Right kRights[] = {
    {kDemoUser, "KNTI0101", "1111"}, {kDemoUser, "KNTI0207", "1110"}, {kDemoUser, "KNTI0211", "1110"},
    {kDemoUser, "KNTI0304", "1011"}, {kDemoUser, "KNTQ0102", "0011"}, {kDemoUser, "KNTQ0213", "0011"},
    {kDemoUser, "KNTR0001", "0001"}, {kDemoVietnameseUser, "KNTI0207", "1010"},
    {kDemoVietnameseUser, "KNTQ0213", "0010"},
};

} // namespace

QStringList app::shellDemoData()
{
    QStringList sql;
    sql << QStringLiteral("INSERT INTO TCF03 (SAUP_NO, SAUP_NAME, SNAME, TEL_NO, FAX_NO, MAIL) VALUES "
                          "('135-86-20417', %1, %2, '+84-251-3836-120', '+84-251-3836-121', 'office@haesol.example.com')")
               .arg(q("베트남 해솔섬유"), q("해솔섬유"));
    const struct {
        const char* code;
        const char* name;
    } users[] = {{kDemoSuperuser, "관리자"}, {kDemoUser, kDemoUserName}, {kDemoVietnameseUser, "Nguyen Thi Lan"}};
    for (const auto& u : users)
        sql << QStringLiteral("INSERT INTO TCFUSER (EMP_CODE, EMP_KNAME, USE_OX) VALUES (%1, %2, '1')")
                   .arg(q(u.code), q(QString::fromUtf8(u.name)));
    for (const Right& r : kRights) {
        const QString rights = QLatin1String(r.rights);
        // The arg call with several values fills the places in one pass, so a percent sign inside
        // a value is not taken for a place.
        sql << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) "
                              "VALUES (%1, %2, '%3', '%4', '%5', '%6')")
                   .arg(q(r.user), q(r.screen), rights.mid(0, 1), rights.mid(1, 1), rights.mid(2, 1), rights.mid(3, 1));
    }
    return sql;
}

namespace {

// Shared by both loaders, so a demo database holds the same base rows as a plain one.
QStringList baseRows()
{
    QStringList statements;
    for (const app::Area* area : app::fnAreas())
        if (area->baseRows) statements << area->baseRows();
    return statements;
}

} // namespace

// An empty list commits an empty transaction and succeeds. On failure the reason is written
// through `error` unchecked, so it must not be null.
bool fnRunStatements(db::DbSession& session, const QStringList& statements, QString* error)
{
    session.BeginTrans();
    for (const QString& sql : statements) {
        if (!session.ExecuteSql(sql)) {
            *error = session.ErrorText();
            // The reason is already taken, so the rollback cannot replace it.
            session.RollbackTrans();
            return false;
        }
    }
    if (!session.CommitTrans()) {
        *error = session.ErrorText();
        return false;
    }
    return true;
}

bool fnBaseRowsLoad(db::DbSession& session, QString* error) { return fnRunStatements(session, baseRows(), error); }

bool fnDemoDataLoad(db::DbSession& session, QString* error)
{
    QStringList statements = baseRows();
    for (const app::Area* area : app::fnAreas()) {
        // Goes ahead of the area's rights below, whose NOT EXISTS then finds the rows written
        // here: with the kRights row "0011" in place, KNTQ0102 is not raised to "1111".
        if (area->demoData) statements << area->demoData();
        // The demo user may open every screen the area brings (rights its own data did not set
        // are all granted), so a newcomer walking the menu meets no refusal of a built screen.
        for (const app::AreaScreen& screen : area->screens)
            statements << QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) "
                                         "SELECT %1, %2, '1', '1', '1', '1' WHERE NOT EXISTS (SELECT 1 FROM TCFPMS "
                                         "WHERE EMP_CODE = %1 AND PRG_CODE = %2)")
                              .arg(q(QLatin1String(kDemoUser)), q(QLatin1String(screen.id)));
    }
    if (!fnRunStatements(session, statements, error)) return false;
    // Runs once the statements of all areas are in, so a writer can build on another area's rows;
    // the first to return false ends the load.
    for (const app::Area* area : app::fnAreas())
        if (area->demoWriters && !area->demoWriters(session, error)) return false;
    return true;
}
