// Builds the Bible engine from the data the program ships, at most once per process run, on its
// own serial executor away from the main thread, and gives the same engine to every later
// caller until `invalidate` (after an optional translation was installed or removed). It may
// build in two steps: the reading engine (the main corpus and the translations) first, so that
// a chapter need not wait, then the study engine, the same with the study packs. A failed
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
    // The study packs added beside a reading engine; runs on the executor.
    using StudyBuild = std::function<BibleKit::BibleResult<Engine>(const Engine& reading,
                                                                   bool isRunningForAutomation)>;

    // One step: the engine built reads and studies alike.
    BibleRuntime(Build build, std::unique_ptr<BibleReadScheduler> executor);
    BibleRuntime(Build reading, StudyBuild study, std::unique_ptr<BibleReadScheduler> executor);

    // Whether the study engine is built apart from the reading one.
    bool buildsStudyApart() const { return bool(m_study); }
    // The cached reading engine, or a new one; answers on the main thread.
    QFuture<BibleKit::BibleResult<Engine>> load(bool isRunningForAutomation);
    // The cached study engine, or a new one beside the reading engine (built first when
    // missing); answers on the main thread.
    QFuture<BibleKit::BibleResult<Engine>> loadStudy(bool isRunningForAutomation);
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
    struct Cache {
        Engine reading;
        Engine study;
    };

    Build m_build;
    StudyBuild m_study;
    std::unique_ptr<BibleReadScheduler> m_executor;
    // Read and written only on the executor.
    std::shared_ptr<Cache> m_cached;
};
