// The application's start after the single-instance guard: isolation of the process-wide
// suites, the application object (a store it cannot open ends the process before any window),
// its scenes and the event loop.
#pragma once

class QApplication;
struct ProcessFlags;

namespace ApplicationStart {

inline constexpr const char* storeFailurePrefix =
    "Não foi possível abrir o banco local sem perda de dados: ";

// Runs the application; returns the process's exit status (1 when the store cannot be opened).
int run(QApplication& app, const ProcessFlags& flags);

} // namespace ApplicationStart
