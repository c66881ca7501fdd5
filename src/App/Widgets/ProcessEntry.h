// The process as the entry starts it: the local time zone read once, the app's locale, Qt's own
// texts in Portuguese, the names and icon the desktop knows it by, the single-instance guard
// (which hands a second launch to the running copy), then the application. The benchmark of
// the start runs the same steps.
#pragma once

#include <functional>

class QApplication;

namespace ProcessEntry {

// `beforeStart` sees the application object before the guard runs (a benchmark watches its
// first paint). Returns the exit status.
int run(int argc, char* argv[], const std::function<void(QApplication&)>& beforeStart = {});

} // namespace ProcessEntry
