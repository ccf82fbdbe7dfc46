// Times a program's start as another client of the screen sees it: from just before the program
// is started to its top-level window mapped, and to the window's first paint (a pixel of it that
// differs from what the screen showed there before the window came). Used by startup_paint.sh for
// the program and the bare window alike; a window mapped and not yet painted shows what lay under it.
//
//   first_paint CLASS PROGRAM [ARGUMENTS...]   prints "MAPPED_MS PAINTED_MS", then ends the program
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <strings.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

double nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

bool hasClass(Display* d, Window w, const char* wanted)
{
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return false;
    const bool match = (hint.res_name && !strcasecmp(hint.res_name, wanted)) || (hint.res_class && !strcasecmp(hint.res_class, wanted));
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return match;
}

// The mapped top-level window of that class, or 0.
Window mappedWindow(Display* d, const char* wanted)
{
    Window root = DefaultRootWindow(d), parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &count)) return 0;
    for (unsigned i = count; i-- > 0 && !found;) {
        XWindowAttributes a;
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && hasClass(d, children[i], wanted))
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

unsigned long pixelAt(Display* d, Window w, int x, int y)
{
    XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0ul;
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return p;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; } // a window may go while it is looked at

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_paint CLASS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "first_paint: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    // The window's first pixel rows lie under its menu bar or its frame: painted in any look.
    constexpr int kX = 4, kY = 4;
    XWindowAttributes screen;
    XGetWindowAttributes(d, DefaultRootWindow(d), &screen);
    XImage* before = XGetImage(d, DefaultRootWindow(d), 0, 0, unsigned(screen.width), unsigned(screen.height), AllPlanes, ZPixmap);
    if (!before) return 1;
    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mapped = -1, painted = -1;
    Window w = 0;
    unsigned long under = 0;
    while (painted < 0 && nowMs() - t0 < 20000) {
        if (!w && (w = mappedWindow(d, argv[1]))) {
            mapped = nowMs() - t0;
            // What the screen showed there before the window came.
            XWindowAttributes a;
            XGetWindowAttributes(d, w, &a);
            under = XGetPixel(before, a.x + kX, a.y + kY);
        }
        if (w && pixelAt(d, w, kX, kY) != under) painted = nowMs() - t0;
        if (painted < 0) usleep(500);
    }
    XDestroyImage(before);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    if (painted < 0) return 1;
    std::printf("%.2f %.2f\n", mapped, painted);
    return 0;
}
