/*
 * Builds a working shell around a test database by filling the program's globals in the order they
 * depend on each other, and takes it down in reverse where that matters. Fixture statements go
 * through the session on the shared connection; the functions for another workstation open a
 * second connection to the same database, so their writes meet the shell's as foreign ones. Since
 * the globals are shared, only one harness can live at a time.
 */
#include "app/shell_harness.h"

#include <QDebug>
#include <utility>

#include "app/shell/form_title.h"
#include "app/shell/function_keys.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/messages.h"
#include "db/connection.h"
#include "db/db_session.h"
#include "db/schema.h"

ShellHarness::ShellHarness(const QString& userCode, const QString& workGubn, bool sharedDatabase)
{
    // In memory (or a file when shared), or a new database on the test cluster when the tests
    // run on PostgreSQL.
    database_ = std::make_unique<db::TestDatabase>(sharedDatabase, db::TestDatabase::Contents::Schema);
    // Setup failures end the process through qFatal, so a constructed harness has a database and a
    // connection.
    if (database_->name().empty()) qFatal("shell harness: %s", database_->error().c_str());
    auto holder = std::make_unique<db::ConnectionHolder>();
    holder->Database = QString::fromStdString(database_->name());
    if (!holder->Connect()) qFatal("shell harness: %s", qPrintable(holder->ErrorText()));
    db::applyTestSchema(*holder->Connection());
    // Ownership passes to the raw global here, and the destructor deletes it. The session below
    // borrows its connection, so it must be created after this and reset before the holder goes.
    gobjConnHolder = holder.release();
    session_ = std::make_unique<db::DbSession>(gobjConnHolder->Connection());
    gsUserCode = userCode;
    gsUserName = QStringLiteral("시험 사용자");
    gsWorkGubn = workGubn;
    sbMessages_Init(workGubn);
    giOpenFormCount = 0;
    sbFuncKey_Init();
    gfrmMain = new KNTMAIN;
    gfrmMain->MDIForm_Load();
}

ShellHarness::~ShellHarness()
{
    // The window goes first, while the connection and the user globals still exist. The exchange
    // clears the pointer before the delete runs, so code called during destruction sees null.
    delete std::exchange(gfrmMain, nullptr);
    session_.reset();
    delete std::exchange(gobjConnHolder, nullptr);
    gsUserCode.clear();
    gsUserName.clear();
    gsWorkGubn.clear();
    gsCustCode.clear();
    gsCustName.clear();
    sbMessages_Init({});
    giOpenFormCount = 0;
}

std::shared_ptr<db::Connection> ShellHarness::openWorkstation(const std::vector<db::AttachedDatabase>& attached)
{
    std::string error;
    auto c = database_->open(&error, attached);
    if (!c) qWarning().noquote() << "shell harness:" << QString::fromStdString(error);
    return c;
}

bool ShellHarness::execElsewhere(const QString& sql)
{
    const std::shared_ptr<db::Connection> other = openWorkstation();
    if (!other) return false;
    db::DbSession session(other);
    if (session.ExecuteSql(sql)) return true;
    qWarning().noquote() << "shell harness, another workstation:" << session.ErrorText() << "in" << sql;
    return false;
}

bool ShellHarness::execElsewhereDuring(const QStringList& statements, const std::function<void()>& save, Held held)
{
    const std::shared_ptr<db::Connection> other = openWorkstation();
    if (!other) return false;
    std::vector<std::string> texts;
    for (const QString& sql : statements) texts.push_back(sql.toStdString());
    const std::string failure = db::holdChangeDuring(*other, *session_->connection(), texts, save,
                                                     held == Held::Commits ? db::HeldChange::Commits
                                                                           : db::HeldChange::OutwaitsTheWriter);
    // An empty text means the other side succeeded; it does not tell whether the save itself did.
    if (failure.empty()) return true;
    qWarning().noquote() << "shell harness, another workstation:" << QString::fromStdString(failure);
    return false;
}

bool ShellHarness::exec(const QString& sql)
{
    if (session_->ExecuteSql(sql)) return true;
    qWarning().noquote() << "shell harness:" << session_->ErrorText() << "in" << sql;
    return false;
}

bool ShellHarness::grant(const QString& screen, const QString& rights)
{
    QString values;
    // Each value brings its own leading comma, which is why %3 follows '%2' directly: "1010"
    // becomes , '1', '0', '1', '0'. Missing characters give empty strings and those after the
    // fourth are ignored.
    for (int i = 0; i < 4; ++i) values += QStringLiteral(", '%1'").arg(rights.mid(i, 1));
    return exec(QStringLiteral("INSERT INTO TCFPMS (EMP_CODE, PRG_CODE, PMS_SAVE, PMS_DEL, PMS_QRY, PMS_PRINT) VALUES ('%1', '%2'%3)")
                    .arg(gsUserCode, screen, values));
}
