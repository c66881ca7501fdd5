// Activating a window from a key pressed while another application has the keyboard. Qt asks
// the window manager with the time of the last event its own connection saw; the global key's
// press arrives on a connection of ours, so Qt's time is older than the press, and a window
// manager that prevents focus stealing refuses: the window stays without the keyboard until
// the user clicks it. Asked again with the press's own time, it gives the keyboard.
#pragma once

#include <cstdint>

namespace Platform::X11WindowActivation {

// The server time of a press of our global key, kept for the next activation.
void notePress(uint32_t serverTime);
// When a press is waiting, asks the window manager of the X display to activate the window as
// of that press, and forgets the press; false when none was waiting or the display is gone.
bool activateAfterPress(uint32_t window);

} // namespace Platform::X11WindowActivation
