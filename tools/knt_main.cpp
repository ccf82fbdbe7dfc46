// knt: the client program. It is started by knt-launch, which writes the user's values and passes
// a non-empty command line; a bare start is refused.
//
// KNT_SCREENSHOT=FILE makes the program save a picture of the screen once the main window is up,
// then end; the demo uses it to check the look of the program headless. Before the picture:
//   KNT_SCREENSHOT_MENU=MnuMain03    opens that menu;
//   KNT_SCREENSHOT_SCREEN=KNTI0101   opens that screen as its menu entry does (by id when no
//                                    entry opens it);
//   KNT_SCREENSHOT_BUTTON=9          then presses that toolbar button on it (9: Print).
// With the picture, KNT_SCREENSHOT_WINDOWS=FILE writes what stands on the screen as text, a line
// each: the main window's screens by title, then every other window shown (a message box with its
// text), so a headless check can tell a screen that opened from one that refused.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <optional>

#include "app/shell/error_box.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_catalogue.h"
#include "app/screen.h"
#include "app/screen_registry.h"
#include "app/shell/startup.h"
#include "app/shell/toolbar_icons.h"
#include "areas/area_list.h"
#include "controls/app_font.h"
#include "startup_warmup.h"
#include "platform/settings.h"
#include "platform/system.h"

namespace {

void openScreen(const QString& id)
{
    for (const TopMenu& menu : fnMenuCatalogue())
        for (const MenuEntry& entry : menu.entries)
            if (entry.screen && id.compare(QLatin1String(entry.screen), Qt::CaseInsensitive) == 0) {
                gfrmMain->MnuSub_Click(QLatin1String(menu.entriesName), entry.index);
                return;
            }
    fnTrapped([&] {
        if (Screen* screen = fnScreenLoad(id)) screen->SetFocus();
    });
}

void writeWindows(const QString& path)
{
    QStringList lines;
    if (gfrmMain && gfrmMain->mdiArea)
        for (QMdiSubWindow* sub : gfrmMain->mdiArea->subWindowList()) lines << QStringLiteral("screen\t") + sub->windowTitle();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == gfrmMain) continue;
        if (auto* box = qobject_cast<QMessageBox*>(w))
            lines << QStringLiteral("box\t") + box->windowTitle() + QLatin1Char('\t') + box->text().simplified();
        else
            lines << QStringLiteral("window\t") + w->windowTitle();
    }
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

void scheduleScreenshot(QApplication& app)
{
    const QString file = qEnvironmentVariable("KNT_SCREENSHOT");
    if (file.isEmpty()) return;
    const QString menuName = qEnvironmentVariable("KNT_SCREENSHOT_MENU");
    const QString screenId = qEnvironmentVariable("KNT_SCREENSHOT_SCREEN");
    QTimer::singleShot(1500, &app, [menuName, screenId] {
        if (!gfrmMain) return;
        if (!screenId.isEmpty()) openScreen(screenId);
        if (menuName.isEmpty()) return;
        if (auto* menu = gfrmMain->findChild<QMenu*>(menuName)) {
            const QRect item = gfrmMain->menuBar()->actionGeometry(menu->menuAction());
            menu->popup(gfrmMain->menuBar()->mapToGlobal(item.bottomLeft()));
        }
    });
    bool pressed = false;
    const int button = qEnvironmentVariableIntValue("KNT_SCREENSHOT_BUTTON", &pressed);
    if (pressed)
        QTimer::singleShot(1800, &app, [button] {
            if (gfrmMain) gfrmMain->MyToolBar1_ButtonClick(button);
        });
    QTimer::singleShot(2500, &app, [file] {
        const QString windows = qEnvironmentVariable("KNT_SCREENSHOT_WINDOWS");
        if (!windows.isEmpty()) writeWindows(windows);
        int status = 1;
        if (QScreen* screen = QGuiApplication::primaryScreen()) status = screen->grabWindow(0).save(file) ? 0 : 1;
        QCoreApplication::exit(status);
    });
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<startup::StartupWarmup> warmup(std::in_place);
    // The menus stay in the main window, as the office knows them from the system this one
    // replaces, whatever the desktop offers (a global menu is not asked for).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // The database is opened while the application object and the main window are made.
    QCoreApplication::setApplicationName(QStringLiteral("knt"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    StartupHead head(arguments, installAreas);
    QApplication app(argc, argv);
    platform::Settings::warnOfFileProblem("knt");
    warmup->applicationMade();
    controls::installDefaultFont(app);
    fnToolIconsPaintAhead();
    app.installEventFilter(new platform::InputActivityFilter(&app));
    scheduleScreenshot(app);
    const int status = Main(app, head);
    warmup.reset(); // its threads end before the application object
    return status;
}
