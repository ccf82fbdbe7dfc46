// A bare Qt window: the yardstick of the program's start-up (bench/startup/startup_paint.sh).
// A main window of the program's size and title, nothing in it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(1600, 1000);
    window.show();
    return app.exec();
}
