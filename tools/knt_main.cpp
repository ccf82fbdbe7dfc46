// knt: the client program. It is started by knt-launch, which writes the user's values and passes
// a non-empty command line; a bare start is refused.
//
// KNT_SCREENSHOT=FILE makes the program save a picture of the screen once the main window is up,
// then end (KNT_SCREENSHOT_MENU=MnuMain03 opens that menu first); the demo uses it to check the
// look of the program headless.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "app/main_window.h"
#include "app/startup.h"
#include "controls/app_font.h"
#include "platform/system.h"

namespace {

void scheduleScreenshot(QApplication& app)
{
    const QString file = qEnvironmentVariable("KNT_SCREENSHOT");
    if (file.isEmpty()) return;
    const QString menuName = qEnvironmentVariable("KNT_SCREENSHOT_MENU");
    QTimer::singleShot(1500, &app, [menuName] {
        if (!gfrmMain || menuName.isEmpty()) return;
        if (auto* menu = gfrmMain->findChild<QMenu*>(menuName)) {
            const QRect item = gfrmMain->menuBar()->actionGeometry(menu->menuAction());
            menu->popup(gfrmMain->menuBar()->mapToGlobal(item.bottomLeft()));
        }
    });
    QTimer::singleShot(2500, &app, [file] {
        int status = 1;
        if (QScreen* screen = QGuiApplication::primaryScreen()) status = screen->grabWindow(0).save(file) ? 0 : 1;
        QCoreApplication::exit(status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("knt"));
    controls::installDefaultFont(app);
    app.installEventFilter(new platform::InputActivityFilter(&app));
    scheduleScreenshot(app);
    return Main(app);
}
