// Builds the Bible engine from the data the program ships, at most once per process run, on its
// own serial executor away from the main thread, and gives the same engine to every later
// caller until `invalidate` (after an optional translation was installed or removed). A failed
// build caches nothing, so the next load tries again.
#pragma once

#include "Bible/Feature/BibleReadScheduler.h"
#include "BibleKit/Engine/BibleEngine.h"

#include <QFuture>

#include <memory>

class BibleRuntime {
public:
    using Engine = std::shared_ptr<const BibleKit::BibleEngine>;
    // Steps from the shipped descriptors to an opened engine; runs on the executor.
    using Build = std::function<BibleKit::BibleResult<Engine>(bool isRunningForAutomation)>;

    BibleRuntime(Build build, std::unique_ptr<BibleReadScheduler> executor);

    // The cached engine, or a new one; answers on the main thread.
    QFuture<BibleKit::BibleResult<Engine>> load(bool isRunningForAutomation);
    // Forgets the cached engine; the engine lives on while its holders keep it.
    QFuture<void> invalidate();

    // The temporary folder "orv-velmo-bible-qa-<UUID>" of this process run, for previews,
    // tests and automation; the same for every call within one run, never created here, and
    // removed when the process ends normally.
    static const QString& automationTranslationDirectory();
    // That folder for an automation run; otherwise the application's folder joined with
    // "Bible", nothing created.
    static BibleKit::BibleResult<QString> baseDirectory(bool isRunningForAutomation);

private:
    Build m_build;
    std::unique_ptr<BibleReadScheduler> m_executor;
    // Read and written only on the executor.
    std::shared_ptr<Engine> m_cached;
};
