#pragma once
// Work of the program's start that needs nothing from the main thread, done beside it while it
// makes the application object and builds the main window, so that the window is shown sooner:
// - fontconfig's configuration and font caches, which Qt's font database reads the first time a
//   font is asked for, read on a thread of their own from the program's first line. Not on the
//   start's first steps' thread (StartupHead's): there they came before the lock and the
//   connection, and on a slower machine the connection was then the last thing the main window
//   waited for;
// - the connection to the session bus, which the accessibility bridge asks for at the first
//   caption (where no bus runs, connecting starts one), asked for as soon as the application
//   object is begun; then, on the same thread, Qt's font database filled as soon as the display's
//   integration exists and fontconfig has been read, which the default font would otherwise fill
//   on the main thread;
// - the list of image-format plug-ins, which the tool bar's first picture reads.
// All of them fill Qt's or fontconfig's own shared objects, which the main thread then finds made
// (or waits for). This class's threads (fontconfig, the bus and font database, the plug-in list)
// end before the application object goes.
#include <atomic>
#include <thread>

namespace startup {

class StartupWarmup {
public:
    // Starts the thread that reads fontconfig and the one that connects to the session bus once
    // the application object is begun and fills the font database once the display's
    // integration is made.
    StartupWarmup();
    ~StartupWarmup();
    StartupWarmup(const StartupWarmup&) = delete;
    StartupWarmup& operator=(const StartupWarmup&) = delete;

    // Once the application object exists: starts the plug-in list.
    void applicationMade();

private:
    std::atomic<bool> ending_{false}; // a start that never made the application object
    std::atomic<bool> fontsRead_{false};
    std::thread fonts_;
    std::thread bus_;
    std::thread images_;
};

} // namespace startup
