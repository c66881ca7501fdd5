// A Qt platform without an accessibility bridge (offscreen) given one: the platform's own
// integration keeps doing all it does, and a screen reader's bridge reads what the widgets post.
#pragma once

#include <QString>
#include <functional>

namespace TestSupport {

using ScreenReaderReport = std::function<void(const QString& problem)>;

// Switches Qt's accessibility on with `ScreenReaderBridge` reading every event, where the running
// platform has no bridge of its own; true when the reader reads, from this call or an earlier one.
// Called once a QGuiApplication exists.
bool readAsAScreenReader(ScreenReaderReport report);
// The same where accessibility is switched on for every program, as the test script does
// (`QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1`) and a desktop with a screen reader has it.
bool readAsAScreenReaderWhereAccessibilityIsOn(ScreenReaderReport report);
// How many events the reader has read in this process.
qsizetype screenReaderEventsRead();

} // namespace TestSupport
