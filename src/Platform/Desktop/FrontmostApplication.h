// The application whose window is in front, as one heartbeat samples it: its desktop entry
// id (or what the window names itself when no entry matches), its display name, its process
// and the title of that window. Any text may be empty when the window does not say.
#pragma once

#include <QString>
#include <QtGlobal>

namespace Platform {

struct FrontmostApplication {
    QString applicationId;
    QString name;
    qint64 processId = 0;
    QString windowTitle;

    bool operator==(const FrontmostApplication&) const = default;
};

} // namespace Platform
