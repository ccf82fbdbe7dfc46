// The SCM login: the default user without a file, read back as written, never in the clear in its
// file; an SCM connection that cannot open says why without the password.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "data/qstring_print.h"

#include "platform/settings.h"
#include "scm/scm_connection.h"

namespace {

TEST(ScmLogin, KeptScrambledReadBackAndNeverShown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("KNT_SYSTEM_DIR", dir.path().toUtf8());
    QString user, password;
    scm::fnScmLoginRead(&user, &password);
    EXPECT_EQ(user, "scm");
    EXPECT_EQ(password, "");

    QString error;
    ASSERT_TRUE(scm::fnScmLoginWrite("scm_hs", "Se'cr\"et 9", &error)) << error.toStdString();
    scm::fnScmLoginRead(&user, &password);
    EXPECT_EQ(user, "scm_hs");
    EXPECT_EQ(password, "Se'cr\"et 9");
    QFile file(scm::fnScmLoginPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Se'cr")) << "the password is not stored in the clear";
    EXPECT_FALSE(scm::fnScmLoginWrite("scm", QString(31, 'x'), &error));
    EXPECT_FALSE(error.contains("xxxx"));

    // No configuration file: no connection, and the reason names no password.
    EXPECT_EQ(scm::fnScmConnect(&error), nullptr);
    EXPECT_EQ(error, "해솔비나 SCM 연결을 열 수 없습니다. 서버 설정과 SCM 로그인을 확인하십시오.") << "the clerk's words, the reason in the log";
    qunsetenv("KNT_SYSTEM_DIR");
}

} // namespace
