/*
 * Finds another program's window by its title and drives it over an X connection of its own. The
 * constructor repeats the search until a viewable match turns up and keeps its ID, which the other
 * methods send their requests to. Requests are flushed at once, with no wait for the program to
 * act on them.
 */
#include "desktop/ForeignWindow.h"

#include <X11/Xlib.h>

#include "desktop/ChildProcess.h"
#include "engine/core/Error.h"

namespace horde {
namespace {

std::string TitleOf(Display* display, ::Window window) {
    char* name = nullptr;
    // An unnamed window, or one that has just gone, counts as having an empty title.
    if (XFetchName(display, window, &name) == 0 || !name) return "";
    std::string title = name;
    XFree(name);
    return title;
}

/// Only the root's own children: with no window manager, nothing frames the programs' windows.
::Window FindTopWindow(Display* display, std::string_view title) {
    ::Window root = 0, parent = 0, found = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        // A window destroyed since the query makes this call return 0, and is passed over.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            TitleOf(display, children[i]) == title) {
            found = children[i];
        }
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

ForeignWindow::ForeignWindow(const std::string& name, std::string_view title) : display(XOpenDisplay(name.c_str())) {
    if (!display) Fail("cannot open the display {}", name);
    // A program may close a window of its own as it is looked at, which Xlib would otherwise end this process for.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (!Eventually([&] { return (window = FindTopWindow(display, title)) != 0; })) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        XCloseDisplay(display);
        Fail("no window \"{}\" on {}", title, name);
    }
}

ForeignWindow::~ForeignWindow() {
    XCloseDisplay(display);
}

void ForeignWindow::Minimise() {
    XUnmapWindow(display, window);
    XFlush(display);
}

// Relies on the kept ID, since FindTopWindow would pass over an unmapped window.
void ForeignWindow::Restore() {
    XMapWindow(display, window);
    XFlush(display);
}

void ForeignWindow::Close() {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the X server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

}  // namespace horde
