// A launch from an X11 menu ends its startup feedback with the application's first window. Qt's
// X11 platform would take DESKTOP_STARTUP_ID out of the environment as the application object is
// made, while a worker begun before it reads the environment (fontconfig's first load): the
// process takes the id out first, and the first window then does what Qt would have done with
// it, naming the launch on the window before it is mapped and saying "remove" once it is.
#pragma once

#include <QString>

class QApplication;

namespace StartupFeedbackOnFirstWindow {

// Takes the launch's id out of the environment (read it first); before any worker starts.
void takeFromEnvironment();

// The first top-level window `app` shows on X11 ends the launch `startupId`; nothing without one.
void install(QApplication& app, const QString& startupId);

} // namespace StartupFeedbackOnFirstWindow
