#include "platform/system.h"

#include <QHostAddress>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(System, TickCountRunsForwardFromProgramStart)
{
    const qint64 first = tickCount();
    EXPECT_GE(first, 0);
    QTest::qWait(20);
    EXPECT_GE(tickCount() - first, 15);
}

TEST(System, InputFilterNotesKeyAndMouseInputOnly)
{
    InputActivityFilter filter;
    qApp->installEventFilter(&filter);
    QLineEdit box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    noteInput();
    QTest::qWait(30);
    const qint64 before = lastInputTick();
    box.setText(QStringLiteral("코드")); // not input from the user
    QTest::qWait(5);
    EXPECT_EQ(lastInputTick(), before);

    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_GE(lastInputTick() - before, 25);
    QTest::qWait(30);
    const qint64 afterKey = lastInputTick();
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_GE(lastInputTick() - afterKey, 25);
    qApp->removeEventFilter(&filter);
}

TEST(System, KeyStateAnswersForModifiersOnly)
{
    EXPECT_FALSE(isKeyDown(Qt::Key_A));
    EXPECT_FALSE(isKeyDown(Qt::Key_F2));
    EXPECT_FALSE(isKeyDown(Qt::Key_Shift)); // nothing is held in a headless run
}

TEST(System, ComputerNameIsTheHostName)
{
    EXPECT_EQ(computerName(), QSysInfo::machineHostName());
}

// The address is read from the system's list of interfaces; Qt's own view of the same list is the
// yardstick: the first IPv4 address of an interface that is up and not the loopback.
TEST(System, LocalAddressIsTheFirstUpInterfacesIpv4)
{
    QString expected = QStringLiteral("127.0.0.1");
    [&] {
        for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
            if (!i.flags().testFlag(QNetworkInterface::IsUp) || i.flags().testFlag(QNetworkInterface::IsLoopBack)) continue;
            for (const QNetworkAddressEntry& e : i.addressEntries())
                if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                    expected = e.ip().toString();
                    return;
                }
        }
    }();
    const QString address = localIpv4();
    EXPECT_EQ(address, expected);
    EXPECT_FALSE(QHostAddress(address).isNull());
}

} // namespace
