#include "Bible/Feature/BibleRuntime.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"

#include <QDir>
#include <QUuid>

#include <cstdlib>

using BibleKit::BibleError;
using BibleKit::BibleResult;

BibleRuntime::BibleRuntime(Build build, std::unique_ptr<BibleReadScheduler> executor)
    : m_build(std::move(build)), m_executor(std::move(executor)),
      m_cached(std::make_shared<Engine>())
{
}

QFuture<BibleResult<BibleRuntime::Engine>> BibleRuntime::load(bool isRunningForAutomation)
{
    return m_executor->run<BibleResult<Engine>>(
        [build = m_build, cached = m_cached, isRunningForAutomation]() -> BibleResult<Engine> {
            if (*cached)
                return *cached;
            BibleResult<Engine> built = build(isRunningForAutomation);
            if (built)
                *cached = built.value();
            return built;
        });
}

QFuture<void> BibleRuntime::invalidate()
{
    return m_executor
        ->run<bool>([cached = m_cached] {
            cached->reset();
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
