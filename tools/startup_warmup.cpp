#include "startup_warmup.h"

#include <QDBusConnection>
#include <QImageReader>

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

StartupWarmup::StartupWarmup() : fonts_(readFontConfiguration) {}

StartupWarmup::~StartupWarmup()
{
    join(fonts_);
    join(bus_);
    join(images_);
}

void StartupWarmup::applicationMade()
{
    join(fonts_);
    bus_ = std::thread([] {
        // The connection is shared with the main thread, which asks for it when the window is
        // first shown.
        QDBusConnection::sessionBus();
    });
    images_ = std::thread([] {
        QImageReader::supportedImageFormats();
    });
}

} // namespace startup
