#pragma once
// Work of the program's start that needs nothing from the main thread, done beside it while it
// makes the application object and builds the main window, so that the window is shown sooner:
// - fontconfig's configuration and font caches, which Qt's font database reads the first time a
//   font is asked for: readFontConfiguration, which the program hands to the start's first steps
//   (StartupHead's thread) to do before the areas, the lock and the connection. That thread rather
//   than one of its own: on a machine whose processors are shared, every thread at work while the
//   application object talks to the display makes each of its many answers come later;
// - the connection to the session bus, which the accessibility bridge asks for at the first
//   caption (where no bus runs, connecting starts one), asked for as soon as the application
//   object is begun; then, on the same thread, Qt's font database filled as soon as the display's
//   integration exists, which the default font would otherwise fill on the main thread;
// - the list of image-format plug-ins, which the tool bar's first picture reads.
// All of them fill Qt's or fontconfig's own shared objects, which the main thread then finds made
// (or waits for). This class's threads (the bus and font database, the plug-in list) end before
// the application object goes.
#include <atomic>
#include <thread>

namespace startup {

// Reads fontconfig's configuration and caches, where the fontconfig that Qt uses is loaded.
void readFontConfiguration();

class StartupWarmup {
public:
    // Starts the thread that connects to the session bus once the application object is begun
    // and fills the font database once the display's integration is made.
    StartupWarmup();
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    // Once the application object exists: starts the plug-in list.
    void applicationMade();

private:
    std::atomic<bool> ending_{false}; // a start that never made the application object
    std::thread bus_;
    std::thread images_;
};

} // namespace startup
