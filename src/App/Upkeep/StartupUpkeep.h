// The start-up upkeep of a main window, as the hooks its lifecycle runs: the daily automatic
// backup, the migration of the legacy project structure, the tag definitions for every tag
// the tasks use, the rewrite of legacy texts, and the daily automatic organisation of the
// day. The notification restores stay absent until their schedulers exist.
#pragma once

#include "App/MainWindow/MainWindowStartupWork.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QObject;
struct ProcessFlags;
namespace Platform {
class UserDefaults;
}
namespace Store {
class ModelContext;
}
class WriteGate;

namespace StartupUpkeep {

struct Inputs {
    Store::ModelContext& modelContext;
    // The standard suite: the backup's stamp, the routines and their responses.
    Platform::UserDefaults& defaults;
    const ProcessFlags& flags;
    // The window's gate: its save reports its own failure, and a failure of the upkeep is
    // reported through it as the window's save error.
    WriteGate& writeGate;
};

// The backup and migration hooks, each reading the store afresh when it runs; the day's
// organisation comes from the window's actions.
MainWindowStartupWork work(const Inputs& inputs);

// The backup hook of a shown window: when it runs, the records are copied as plain values on
// this thread and the file is encoded and written on a worker; the time of a written backup,
// or the failure, comes back on this thread, unless `owner` is gone by then.
std::function<void()> automaticBackupOffTheMainThread(const Inputs& inputs, QObject& owner);

} // namespace StartupUpkeep
