// The alert a second copy of the application shows before it ends: a warning that stays on
// top, with the launch-error title, the reason and one "Fechar" button.
#pragma once

class QString;

namespace LaunchErrorAlert {

// Shows the alert modally and returns once the user dismisses it, however that is done.
void show(const QString& informativeText);

} // namespace LaunchErrorAlert
