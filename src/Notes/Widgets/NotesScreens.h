// The notes area's part in a window, and the process's notes services on this desktop.
#pragma once

#include <memory>

class NotesServices;
class ScreenAreas;
struct ProcessFlags;
namespace Platform {
class Clock;
}

struct NotesScreenInputs {
    // None: the destination keeps its placeholder (a window drawn without notes).
    NotesServices* services = nullptr;
};

void addNotesScreens(ScreenAreas& areas, const NotesScreenInputs& inputs);

// The live notes services: the desktop's folder dialog, the desktop's handler of Markdown
// files, the system timers; isolated under the process flags.
std::unique_ptr<NotesServices> makeDesktopNotesServices(const ProcessFlags& flags,
                                                        const Platform::Clock& clock);
