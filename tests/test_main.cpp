#include <QApplication>
#include <gtest/gtest.h>

#include "areas/area_list.h"

// Every test program gets a QApplication so widgets, dialogs and timers work headless, and the
// program's areas, as the client installs them.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    installAreas();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
