// Opening the app's store for a benchmark, on a file or in memory; a store that does not open
// ends it. Autosave is off: the benchmark saves when it means to.
#pragma once

#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QtGlobal>
#include <memory>

inline std::unique_ptr<Store::ModelContainer> openBenchStore(const QString& path,
                                                             bool inMemory = false)
{
    auto opened = Store::ModelContainer::open(StoreSchema::current(), {path, inMemory});
    if (!opened.ok())
        qFatal("%s", qPrintable(opened.error().message));
    auto container = std::move(opened).value();
    container->mainContext().setAutosaveEnabled(false);
    return container;
}

inline std::unique_ptr<Store::ModelContainer> openInMemoryBenchStore()
{
    return openBenchStore({}, true);
}

// A minute-by-minute run of editor segments from `start`, every fourth attributed to one of
// `tasks` in turn.
inline void insertEditorSegments(Store::ModelContext& context, const QList<IssueTask*>& tasks,
                                 const QDateTime& start, int count)
{
    for (int i = 0; i < count; ++i) {
        ActivitySegment::Fields f;
        f.startedAt = start.addSecs(i * 60);
        f.endedAt = start.addSecs(i * 60 + 55);
        f.durationMilliseconds = 55'000;
        f.appName = QStringLiteral("Editor");
        f.appBundleId = QStringLiteral("org.example.editor");
        f.windowTitleSanitized = QStringLiteral("documento %1").arg(i % 50);
        auto* segment = context.insert(std::make_unique<ActivitySegment>(f));
        if (i % 4 == 0)
            segment->setTask(tasks[i % tasks.size()]);
    }
}

// A month of a user's tracking: `count` segments of the tracker back to back over the 30 days
// up to `now`, in runs of one of four applications, three in four attributed to one of `tasks`
// in turn (every task in turn, so a tag on two fifths of the tasks has some 30,000 of 100,000).
inline void insertMonthOfSegments(Store::ModelContext& context, const QList<IssueTask*>& tasks,
                                  const QDateTime& now, int count)
{
    static const char* const apps[][2] = {{"org.example.editor", "Editor"},
                                          {"org.example.browser", "Navegador"},
                                          {"org.example.terminal", "Terminal"},
                                          {"org.example.mail", "Correio"}};
    const qint64 monthMs = 30LL * 24 * 3600 * 1000;
    const qint64 stepMs = monthMs / count;
    const QDateTime start = now.addMSecs(-monthMs);
    int attributed = 0;
    for (int i = 0; i < count; ++i) {
        const auto& app = apps[i / 7 % 4];
        ActivitySegment::Fields f;
        f.startedAt = start.addMSecs(i * stepMs);
        f.endedAt = f.startedAt.addMSecs(stepMs - 1'000);
        f.durationMilliseconds = stepMs - 1'000;
        f.appBundleId = QString::fromLatin1(app[0]);
        f.appName = QString::fromLatin1(app[1]);
        f.windowTitleSanitized = QStringLiteral("documento %1").arg(i % 50);
        if (i % 4 != 3)
            f.attributionMethodRawValue = rawValue(AttributionMethod::activeTask);
        auto* segment = context.insert(std::make_unique<ActivitySegment>(f));
        if (i % 4 != 3)
            segment->setTask(tasks[attributed++ % tasks.size()]);
    }
}
