#include "startup_warmup.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>

#include <chrono>

#include <dlfcn.h>

namespace startup {

namespace {

void join(std::thread& t)
{
    if (t.joinable()) t.join();
}

// Waits until `made` holds, or the start ends first (false).
template <typename Made>
bool waitFor(const std::atomic<bool>& ending, Made made)
{
    while (!made()) {
        if (ending.load()) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// The fontconfig that Qt's own font database uses: the one already loaded with Qt, reached
// without linking against it. Its first FcInit reads the configuration files and the caches;
// later calls return at once.
void readFontConfiguration()
{
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return;
    using Init = int (*)();
    if (auto init = reinterpret_cast<Init>(dlsym(library, "FcInit"))) init();
    dlclose(library);
}

} // namespace

StartupWarmup::StartupWarmup()
    : fonts_([this] {
          readFontConfiguration();
          fontsRead_.store(true);
      }),
      bus_([this] {
          // The application object is known from the start of its constructor, before it
          // connects to the display (Qt writes that pointer once, and its own threads read it
          // as this one does); the bus is asked for from then on, so that where no bus runs
          // the one started for the program (dbus-launch) comes up while the display is set up,
          // not while the main window waits for it. The connection is shared with the main
          // thread, whose accessibility bridge asks for it when the first caption is set.
          if (!waitFor(ending_, [] { return QCoreApplication::instance() != nullptr; })) return;
          QDBusConnection::sessionBus();
          // The platform's name is written once its integration, and with it the font database
          // the integration brings, is made; the application object's constructor still has its
          // input, theme and style to set up. Qt's font database may be used from any thread,
          // and is filled once for all of them.
          if (!waitFor(ending_, [] { return !QGuiApplication::platformName().isEmpty(); })) return;
          // Filled from fontconfig's configuration as the fonts' thread read it (filling it
          // sooner would have fontconfig read it a second time here).
          if (!waitFor(ending_, [this] { return fontsRead_.load(); })) return;
          QFontDatabase::families();
      })
{
}

StartupWarmup::~StartupWarmup()
{
    ending_.store(true);
    join(fonts_);
    join(bus_);
    join(images_);
}

void StartupWarmup::applicationMade()
{
    images_ = std::thread([] {
        QImageReader::supportedImageFormats();
    });
}

} // namespace startup
