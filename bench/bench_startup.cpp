// The program's start-up inside the process, step by step as sbStartUp takes them: the main
// window built, loaded (menus, title, company), shown and painted the first time, against a bare
// main window of the same size shown and painted (bench/startup/startup_paint.sh measures the whole
// start from outside, the process's loading included). Medians of KNT_BENCH_RUNS (default 9).
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPaintEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/globals.h"
#include "app/shell/main_window.h"
#include "areas/area_list.h"
#include "controls/app_font.h"

namespace {

// Waits for the first paint of `w` after show().
qint64 showAndPaint(QWidget& w, QElapsedTimer& t)
{
    struct Spy : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) painted = true;
            return false;
        }
    } spy;
    w.installEventFilter(&spy);
    w.show();
    while (!spy.painted) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    w.removeEventFilter(&spy);
    return t.nsecsElapsed();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    controls::installDefaultFont(app);
    installAreas();
    const int runs = qEnvironmentVariableIntValue("KNT_BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("KNT_BENCH_RUNS") : 9;
    std::vector<double> bare, built, loaded, painted;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        {
            QMainWindow w;
            w.resize(1600, 1000);
            bare.push_back(showAndPaint(w, t) / 1e6);
        }
        t.restart();
        gfrmMain = new KNTMAIN;
        built.push_back(t.nsecsElapsed() / 1e6);
        gfrmMain->MDIForm_Load();
        loaded.push_back(t.nsecsElapsed() / 1e6);
        gfrmMain->resize(1600, 1000);
        painted.push_back(showAndPaint(*gfrmMain, t) / 1e6);
        delete std::exchange(gfrmMain, nullptr);
    }
    // The first of each is the one a start-up pays: everything used the first time (symbols bound,
    // fonts, styles, plug-ins); the medians are the same steps warm.
    std::printf("%-32s %10s %10s\n", "", "first ms", "median ms");
    std::printf("%-32s %10.1f %10.1f\n", "bare window shown and painted", bare[0], median(bare));
    std::printf("%-32s %10.1f %10.1f\n", "main window built", built[0], median(built));
    std::printf("%-32s %10.1f %10.1f\n", "  and loaded", loaded[0], median(loaded));
    std::printf("%-32s %10.1f %10.1f\n", "  and shown and painted", painted[0], median(painted));
    return 0;
}
