// A Bible page over the shipped corpus as the window makes it: the feature model on the
// shipped engine (reads answered on the next turn), the person's notes on a real store, the
// standard settings in memory, timers the test ends by hand and a fixed clock.
#pragma once

#include "Assistant/VelmoSkillControl.h"
#include "Bible/Consent/BibleAccessAcceptanceStore.h"
#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/StudyNotes/BibleStudyNotebook.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Sync/BibleCloud/BibleCloudSyncController.h"

#include "ManualReadScheduler.h"
#include "ManualTimers.h"
#include "ShippedBibleEngine.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestTime.h"
#include "TestWait.h"

#include <gtest/gtest.h>

namespace BibleTesting {

class BibleWorkspaceWorld {
public:
    // `kept`: the settings the window keeps; a file of them lets a second world start over what
    // a first one left, as the app starts again. `started`: the runtime, when not the suite's
    // engine built in one step.
    explicit BibleWorkspaceWorld(
        std::unique_ptr<Platform::UserDefaults> kept = Platform::UserDefaults::makeInMemory(),
        std::unique_ptr<BibleRuntime> started = nullptr)
        : defaults(std::move(kept)), runtime(std::move(started))
    {
        // The notes are stamped on the store's clock, as in the window.
        store.context().setClock(clock);
        reads.answersAtOnce = true;
        if (!runtime) {
            auto executor = std::make_unique<ManualReadScheduler>();
            executor->answersAtOnce = true;
            runtime = std::make_unique<BibleRuntime>(
                [this](bool) -> BibleKit::BibleResult<BibleRuntime::Engine> {
                    if (failing)
                        return BibleKit::BibleStoreError{
                            QStringLiteral("SHA256"),
                            QStringLiteral("checksum do corpus divergente")};
                    return withRelatedPassages ? shippedEngineWithCrossReferences()
                                               : shippedEngine();
                },
                std::move(executor));
        }
        model = std::make_unique<BibleFeatureModel>(
            BibleFeatureModel::Services{*runtime,
                                        reads,
                                        emptyCatalogue(),
                                        {{languageModel, control}, *defaults},
                                        clock,
                                        true},
            BibleFeatureModel::GlossLoader{}, BibleFeatureModel::LifecycleCheck{},
            [](const QString&, const QString&, Platform::CancellationToken) {
                return QtFuture::makeReadyFuture();
            });
    }

    // The consent already given, as on every start after the first.
    void consent() { ASSERT_TRUE(BibleAccessAcceptanceStore::accept(*defaults, clock.now())); }

    BibleWorkspacePage& makePage()
    {
        page = std::make_unique<BibleWorkspacePage>(
            BibleWorkspacePage::Services{*model, disclosure, &notebook, *defaults, timers, clock});
        return *page;
    }

    // Shown and loaded, with the start's follow-up done.
    BibleWorkspacePage& loadedPage()
    {
        consent();
        makePage();
        page->shown();
        waitUntilReady();
        return *page;
    }

    void waitUntilReady()
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                return model->phase().kind == BibleFeaturePhase::Kind::ready &&
                       model->chapter().has_value() && !model->isChapterLoading();
            },
            TestSupport::patienceMs));
        QCoreApplication::processEvents();
    }

    // Until the model's chapter is the given one, loaded.
    void waitForChapter(const QString& bookID, qint64 chapter)
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return model->chapter() && model->chapter()->book.id == bookID &&
                       model->chapter()->chapter == chapter && !model->isChapterLoading();
            },
            TestSupport::patienceMs));
        QCoreApplication::processEvents();
    }

    void waitForEvidence()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !model->isEvidenceLoading(); },
                                    TestSupport::patienceMs));
        QCoreApplication::processEvents();
    }

    // The engine's start fails while set.
    bool failing = false;
    // Set before the page is shown, the engine holds the shipped related passages too.
    bool withRelatedPassages = false;
    std::unique_ptr<Platform::UserDefaults> defaults;
    Platform::ScriptedLanguageModel languageModel;
    Assistant::VelmoSkillControl control{*defaults, [this] { return languageModel.isAvailable(); }};
    ManualReadScheduler reads;
    std::unique_ptr<BibleRuntime> runtime;
    std::unique_ptr<BibleFeatureModel> model;
    TestSupport::TestStore store;
    TestSupport::TestScreenContext screen{store.context()};
    Platform::ManualClock clock{TestSupport::utc(2026, 12, 19, 14)};
    BibleCloudSyncController cloudSync{clock};
    BibleStudyNotebook notebook{screen, cloudSync};
    TestSupport::ManualTimers timers;
    BibleStudySidebarDisclosureState disclosure;
    std::unique_ptr<BibleWorkspacePage> page;
};

} // namespace BibleTesting
