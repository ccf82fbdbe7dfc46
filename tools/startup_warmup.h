#pragma once
// Work of the program's start that needs nothing from the main thread, done on threads of its
// own while the main thread makes the application object and builds the main window, so that
// the window is shown sooner:
// - fontconfig's configuration and font caches, which Qt's font database reads the first time a
//   font is asked for (started before the application object, which needs none of it);
// - the connection to the session bus, which the accessibility bridge asks for at the first
//   caption (where no bus runs, connecting starts one), asked for as soon as the application
//   object is begun;
// - the list of image-format plug-ins, which the tool bar's first picture reads.
// The fonts are waited for before the default font is set; the other two fill Qt's own shared
// objects, which the main thread then finds made (or waits for). All of them end before the
// application object goes.
#include <atomic>
#include <thread>

namespace startup {

class StartupWarmup {
public:
    // Starts reading the font configuration, and the thread that connects to the session bus
    // once the application object is begun.
    StartupWarmup();
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    // Once the application object exists: waits for the fonts (the default font is set next)
    // and starts the plug-in list.
    void applicationMade();

private:
    std::atomic<bool> ending_{false}; // a start that never made the application object
    std::thread fonts_;
    std::thread bus_;
    std::thread images_;
};

} // namespace startup
