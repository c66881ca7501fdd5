// Whether the desktop shows the windows' menu bars in a global menu of its own: its registrar
// owns a name on the session bus. Qt asks the bus for it on the interface thread as the first
// menu bar is made, once per process; the start asks on a worker instead, and the first menu bar
// takes that answer: where no registrar runs, the menu bars are made in their windows without
// Qt's question, as Qt would make them after it.
#pragma once

#include <QDBusConnection>

#include <functional>
#include <optional>

namespace Platform::GlobalMenu {

// Whether a registrar owns its name on `bus` (a call that waits for the bus's answer); no when
// the bus cannot tell, as Qt takes it.
bool isRegistrarRunning(const QDBusConnection& bus);

// Where the first menu bar takes its answer from (a worker's, joined): whether a registrar runs,
// or nothing when the worker could not tell and Qt asks itself. Empty for none.
void setAskedElsewhere(std::function<std::optional<bool>()> answer);

// Called on the interface thread before a menu bar is made: the first call takes the answer
// asked elsewhere and, where no registrar runs, keeps the process's menu bars in their windows.
void beforeMenuBar();

} // namespace Platform::GlobalMenu
