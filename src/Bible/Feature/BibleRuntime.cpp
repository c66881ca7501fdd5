/*
 * Serves a reading engine and a study engine from one cache that is touched only in tasks on the
 * executor. Both loads go through `cachedOrBuilt`, and `invalidate` empties the cache by the same
 * route. The tasks capture copies of the builders and of the cache pointer rather than `this`, so
 * queued work does not reach into the runtime object.
 */
#include "Bible/Feature/BibleRuntime.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"

#include <QDir>
#include <QUuid>

#include <cstdlib>

using BibleKit::BibleError;
using BibleKit::BibleResult;

BibleRuntime::BibleRuntime(Build build, std::unique_ptr<BibleReadScheduler> executor)
    : BibleRuntime(std::move(build), {}, std::move(executor))
{
}

BibleRuntime::BibleRuntime(Build reading, StudyBuild study,
                           std::unique_ptr<BibleReadScheduler> executor)
    : m_build(std::move(reading)), m_study(std::move(study)), m_executor(std::move(executor)),
      m_cached(std::make_shared<Cache>())
{
}

namespace {

// `cached` refers to a slot of the shared cache, so filling it here serves the tasks that follow.
BibleResult<BibleRuntime::Engine>
cachedOrBuilt(BibleRuntime::Engine& cached,
              const std::function<BibleResult<BibleRuntime::Engine>()>& build)
{
    if (cached)
        return cached;
    BibleResult<BibleRuntime::Engine> built = build();
    if (built)
        cached = built.value();
    return built;
}

} // namespace

QFuture<BibleResult<BibleRuntime::Engine>> BibleRuntime::load(bool isRunningForAutomation)
{
    return m_executor->run<BibleResult<Engine>>(
        [build = m_build, cached = m_cached, isRunningForAutomation]() -> BibleResult<Engine> {
            return cachedOrBuilt(cached->reading, [&] { return build(isRunningForAutomation); });
        });
}

QFuture<BibleResult<BibleRuntime::Engine>> BibleRuntime::loadStudy(bool isRunningForAutomation)
{
    return m_executor->run<BibleResult<Engine>>([build = m_build, study = m_study,
                                                 cached = m_cached,
                                                 isRunningForAutomation]() -> BibleResult<Engine> {
        BibleResult<Engine> reading =
            cachedOrBuilt(cached->reading, [&] { return build(isRunningForAutomation); });
        // Without a study builder the reading engine answers for both and the study slot stays
        // empty. A failed reading build also ends here, because the study step needs that engine.
        if (!reading || !study)
            return reading;
        return cachedOrBuilt(cached->study,
                             [&] { return study(reading.value(), isRunningForAutomation); });
    });
}

QFuture<void> BibleRuntime::invalidate()
{
    // Queued like the loads: a build asked for earlier fills the cache before it is emptied, and a
    // load asked for later builds anew. The task returns a `bool` only because `run` stores its
    // value in a `std::optional`, which cannot hold `void`.
    return m_executor
        ->run<bool>([cached = m_cached] {
            *cached = Cache();
            return true;
        })
        .then([](bool) {});
}

const QString& BibleRuntime::automationTranslationDirectory()
{
    static const QString folder = QDir(QDir::tempPath())
                                      .filePath(QStringLiteral("orv-velmo-bible-qa-") +
                                                QUuid::createUuid().toString(QUuid::WithoutBraces));
    // Each run restores the packs into its own folder; without this every run would leave
    // its copy behind in the temporary folder. Registered after `folder`, so it runs first.
    static const bool removedAtExit =
        std::atexit([] { QDir(automationTranslationDirectory()).removeRecursively(); }) == 0;
    Q_UNUSED(removedAtExit);
    return folder;
}

BibleResult<QString> BibleRuntime::baseDirectory(bool isRunningForAutomation)
{
    if (isRunningForAutomation)
        return automationTranslationDirectory();
    const auto application = Platform::AppPaths::applicationSupportPath();
    if (!application)
        return BibleError::file(QStringLiteral("Ov Velmo Beta"), application.error().message);
    return QDir(application.value()).filePath(QStringLiteral("Bible"));
}
