// Why the global hot key could not be had, and the line the application prints for it.
#pragma once

#include <QString>

namespace Platform {

struct HotKeyFailure {
    enum class Kind {
        // No way to hear a system-wide key: no X server answered (`status` is the xcb
        // connection error, 1 to 7), the session is Wayland (`status` is
        // `waylandSessionStatus`), where an X11 grab hears only X applications, or the
        // keyboard map has no N key (`status` 0).
        NoKeyboardAccess,
        // Another program holds the combination (`status` is the X error, 10 for BadAccess).
        Taken,
    };
    static constexpr int waylandSessionStatus = -1;

    Kind kind = Kind::NoKeyboardAccess;
    int status = 0;

    // "Global hotkey: não foi possível instalar handler (status N)." or
    // "Global hotkey: Cmd+Shift+N indisponivel (status N)."
    QString line() const;
};

} // namespace Platform
