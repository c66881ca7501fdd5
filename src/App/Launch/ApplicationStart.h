// The application's start after the single-instance guard: isolation of the process-wide
// suites, the shared store (its failure ends the process before any window), the brand fonts
// and the appearance theme, then the main window and the event loop.
#pragma once

class QApplication;
struct ProcessFlags;

namespace ApplicationStart {

inline constexpr const char* storeFailurePrefix = "Não foi possível abrir o banco local sem perda de dados: ";

// Runs the application; returns the process's exit status (1 when the store cannot be opened).
int run(QApplication& app, const ProcessFlags& flags);

} // namespace ApplicationStart
