// What the runtime services need of the system-wide quick-capture hot key. The hot key of the
// shell implements it; until it does, the services run without one. Destroying it unregisters
// the key.
#pragma once

#include <functional>

class QuickCaptureHotkey {
public:
    virtual ~QuickCaptureHotkey() = default;

    // Keeps the action (replacing an earlier one) and registers the key unless it is
    // registered; a failure is the key's own to report, and a later start tries again.
    // The action runs on the main thread, once per press.
    virtual void start(std::function<void()> onPressed) = 0;
    // Unregisters the key; the action stays until the next start replaces it.
    virtual void stop() = 0;
};
