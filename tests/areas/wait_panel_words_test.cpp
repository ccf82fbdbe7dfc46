// The wait panels that stand over a screen while its query runs carry the words their screen's
// old panel carried: "조회중입니다." and "잠시만 기다려 주십시오." on every one, the firm's name
// under them only where the old panel showed it.
#include <gtest/gtest.h>
#include <QLabel>
#include "app/screen.h"
#include "app/screen_registry.h"
#include "demo_screens_fixture.h"
namespace {
using WaitPanels = DemoScreensTest;
TEST_F(WaitPanels, EachPanelCarriesItsScreensWords)
{
    const QStringList two{QString::fromUtf8("조회중입니다."), QString::fromUtf8("잠시만 기다려 주십시오.")};
    const QStringList withFirm = two + QStringList{QStringLiteral("Haesol")};
    const struct {
        const char* screen;
        const char* panel;
        QStringList words;
    } cases[] = {
        // the two lines alone
        {"KNTI0014", "xPanel4", two},
        {"KNTI0726", "xPanel4", two},
        {"KNTQ0241", "xPanel4", two},
        {"KNTQ0113", "xPanel3", two},
        {"KNTQ0211", "xPanel3", two},
        {"KNTQ0201_2", "xPanel3", two},
        {"KNTI0301", "xPanel3", two},
        // with the firm's name
        {"KNTQ0242", "xPanel4", withFirm},
        {"KNTI0237", "xPanel4", withFirm},
        {"KNTI0238", "xPanel4", withFirm},
        {"KNTQ0218", "xPanel3", withFirm},
        {"KNTQ0202", "xPanel3", withFirm},
        {"KNTQ0210_2", "xPanel4", withFirm},
        {"KNTI0302", "xPanel3", withFirm},
        {"KNTI0701", "xPanel3", withFirm},
    };
    for (const auto& c : cases) {
        const QString id = QLatin1String(c.screen);
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(shell->grant(id));
        Screen* screen = fnScreenLoad(id);
        ASSERT_NE(screen, nullptr);
        settle();
        const QWidget* panel = screen->findChild<QWidget*>(QLatin1String(c.panel));
        ASSERT_NE(panel, nullptr);
        QStringList words;
        for (const QLabel* l : panel->findChildren<QLabel*>()) words << l->text();
        words.sort();
        QStringList expected = c.words;
        expected.sort();
        EXPECT_EQ(words, expected);
        screen->close();
        settle();
    }
}
} // namespace
