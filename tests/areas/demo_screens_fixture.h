#pragma once
// The registered screens opened as the demo's superuser on a copy of the demo year, the clock on
// the demo's day, message boxes with only OK answered: the fixture the screen-walking tests share.
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

#include "app/demo_data.h"
#include "app/demo_day.h"
#include "app/demo_image.h"
#include "app/globals.h"
#include "app/shell/main_window.h"
#include "app/shell_harness.h"
#include "platform/scripted_dialogs.h"
#include "platform/settings.h"

class DemoScreensTest : public ::testing::Test {
protected:
    // The demo's year ends on its day: the clock stands there for each case of the fixture.
    demoday::DemoDayClock demoDay_;

    void SetUp() override
    {
        platform::Settings::setOverride("system/superuser", QString::fromLatin1(kDemoSuperuser));
        dialogs.setAnswerOkBoxes(true);
        shell = std::make_unique<ShellHarness>(QString::fromLatin1(kDemoSuperuser));
        QString error;
        ASSERT_TRUE(fnDemoDataCopy(shell->session(), &error)) << error.toStdString();
        gfrmMain->resize(1280, 800);
        gfrmMain->show();
    }
    void TearDown() override
    {
        shell.reset();
        platform::Settings::clearOverrides();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    platform::ScopedScriptedDialogs dialogs;
    std::unique_ptr<ShellHarness> shell;
};
