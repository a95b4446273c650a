/// The window of another program, handled as a window manager would handle it. A bare X server has no window manager,
/// so a test plays that part itself.
#pragma once

#include <string>
#include <string_view>

struct _XDisplay;

namespace horde {

class ForeignWindow {
public:
    /// Waits for a window of that title on the display (such as ":3"). Throws when none comes.
    ForeignWindow(const std::string& display, std::string_view title);
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    /// Without a window manager, taking the window off the screen is how it is minimised.
    void Minimise();
    void Restore();
    /// What a click on the close button sends.
    void Close();

private:
    _XDisplay* display;
    unsigned long window = 0;
};

}  // namespace horde
