#include "startup_warmup.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QImageReader>

#include <chrono>

#include <dlfcn.h>

namespace startup {

namespace {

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

void join(std::thread& t)
{
    if (t.joinable()) t.join();
}

} // namespace

StartupWarmup::StartupWarmup()
    : fonts_(readFontConfiguration), bus_([this] {
          // The application object is known from the start of its constructor, before it
          // connects to the display (Qt writes that pointer once, and its own threads read it
          // as this one does); the bus is asked for from then on, so that where no bus runs
          // the one started for the program (dbus-launch) comes up while the display is set up,
          // not while the main window waits for it. The connection is shared with the main
          // thread, whose accessibility bridge asks for it when the first caption is set.
          while (!QCoreApplication::instance()) {
              if (ending_.load()) return;
              std::this_thread::sleep_for(std::chrono::microseconds(200));
          }
          QDBusConnection::sessionBus();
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
    join(fonts_);
    images_ = std::thread([] {
        QImageReader::supportedImageFormats();
    });
}

} // namespace startup
