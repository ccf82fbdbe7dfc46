#pragma once
// What the application's report tests share: a registry file with the application folder and the
// report web location, a database behind gobjConnHolder, scripted dialogs, and a tiny HTTP server.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include "app/globals.h"
#include "app/messages.h"
#include "db/db_session.h"
#include "db/test_database.h"
#include "platform/clock.h"
#include "platform/registry.h"
#include "platform/scoped_env.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"
#include "report/report_fixture.h"

namespace report_test {

inline const QString kDownloadError = QStringLiteral("프로그램 다운로드중 에러가 발생하였습니다.\r\n프로그램 종료후 다시 시도해 주십시요.");

// While one lives, the program's log (its warnings) is kept here instead of going to stderr.
class LogCapture {
public:
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::keep)) { lines() = {}; }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Whether a line of the log holds `text`.
    bool holds(const QString& text) const
    {
        for (const QString& line : lines())
            if (line.contains(text)) return true;
        return false;
    }
    QString all() const { return lines().join('\n'); }

private:
    static QStringList& lines()
    {
        static QStringList kept;
        return kept;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }
    QtMessageHandler previous_;
};

// With KNT_REPORT_PREVIEW_DIR set, saves a picture of `widget` there to look at.
inline void keepPreview(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("KNT_REPORT_PREVIEW_DIR");
    if (dir.isEmpty()) return;
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    widget.grab().save(dir + '/' + name + ".png");
}

// Answers GET requests from files under a folder: 200 with the file, 404 without one; or, when
// silent, accepts connections and never answers.
class TinyHttpServer : public QObject {
public:
    TinyHttpServer(QString root, bool silent = false) : root_(std::move(root)), silent_(silent)
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                if (!silent_) QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    const QStringList& requested() const { return requested_; }

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        const QString path = QString::fromUtf8(buffer.split(' ').value(1));
        requested_ << path;
        QFile file(root_ + QUrl::fromPercentEncoding(path.toUtf8()));
        const bool found = file.open(QIODevice::ReadOnly);
        const QByteArray body = found ? file.readAll() : QByteArray("not found");
        socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                      QByteArray("Content-Length: ") + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QString root_;
    bool silent_;
    QStringList requested_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

// Application folder <tmp>/app, web root <tmp>/web holding SORPT_VIET with the shipped reports,
// user "K'IM" (not the superuser "ADMIN"), a database with the schema and the fixture rows.
class ReportAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        registryPath_ = tmp_.filePath("registry.ini");
        env_ = std::make_unique<ScopedEnv>("KNT_REGISTRY", registryPath_.toUtf8());
        QDir().mkpath(webFolder());
        for (const QString id : {"SAMPLE01", "RHU01021"})
            ASSERT_TRUE(QFile::copy(report_fixture::reportPath(id), webFolder() + '/' + id + ".RPT"));
        setRegistry(appFolder(), QUrl::fromLocalFile(webRoot()).toString());
        platform::Settings::setOverride("system/superuser", "ADMIN");
        platform::Settings::setOverride("report/timeout_ms", 3000);
        platform::Clock::set(QDateTime(QDate(2024, 5, 2), QTime(14, 5, 0)));
        sbMessages_Init("0");
        gsUserCode = "K'IM";
        gsUserName = "김 대리";

        holder_.Database = QString::fromStdString(database_.name());
        ASSERT_TRUE(holder_.Connect()) << holder_.ErrorText().toStdString();
        db::applyTestSchema(*holder_.Connection());
        report_fixture::addShipments(holder_.Connection());
        report_fixture::addCommonCodes(holder_.Connection());
        gobjConnHolder = &holder_;
    }
    void TearDown() override
    {
        gobjConnHolder = nullptr;
        holder_ = db::ConnectionHolder();
        gsUserCode.clear();
        gsUserName.clear();
        platform::Settings::clearOverrides();
        platform::Clock::reset();
    }

    void setRegistry(const QString& appLoc, const QString& httpLoc)
    {
        platform::RegistryWriter writer(registryPath_);
        writer.setValue("REG_APPLOC", appLoc);
        writer.setValue("REG_HTTPLOC", httpLoc);
        ASSERT_TRUE(writer.sync());
    }
    QString appFolder() const { return tmp_.filePath("app"); }
    QString localReport(const QString& id) const { return appFolder() + "/SORPT_VIET/" + id + ".RPT"; }
    QString webRoot() const { return tmp_.filePath("web"); }
    QString webFolder() const { return webRoot() + "/SORPT_VIET"; }

    // Rows of MK_PRT_USE as "PGM_ID|COM_NAME|INS_SCODE|INS_DATE".
    QStringList useLog() const
    {
        db::DbSession s(holder_.Connection());
        EXPECT_TRUE(s.OpenResult("SELECT PGM_ID, COM_NAME, INS_SCODE, INS_DATE FROM MK_PRT_USE"));
        QStringList rows;
        for (; !s.EOF(); s.MoveNext()) rows << QStringList{s.GData(0), s.GData(1), s.GData(2), s.GData(3)}.join('|');
        return rows;
    }

    QTemporaryDir tmp_;
    QString registryPath_;
    std::unique_ptr<ScopedEnv> env_;
    db::TestDatabase database_{false, db::TestDatabase::Contents::Schema}; // before the holder: dropped once the connection is gone
    db::ConnectionHolder holder_;
    platform::ScopedScriptedDialogs dialogs_;
};

} // namespace report_test
