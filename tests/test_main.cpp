#include <QApplication>
#include <gtest/gtest.h>

#include "areas/area_list.h"
#include "platform/scripted_dialogs.h"

// Every test program gets a QApplication so widgets, dialogs and timers work headless, and the
// program's areas, as the client installs them. A question asked while a transaction is open
// fails the running test, whichever scripted dialogs answered it.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    installAreas();
    platform::ScriptedDialogs::setQuestionInTransactionSink(
        [](const QString& failure) { ADD_FAILURE() << failure.toStdString(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
