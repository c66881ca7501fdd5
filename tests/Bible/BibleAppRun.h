// One run of the program's Bible over a home's settings file, as the program starts it: a new
// runtime that opens the shipped corpus for reading first and its study packs (with the gloss
// index) beside it on a worker, a new model, page and view.
#pragma once

#include "Bible/Feature/BibleShippedRuntime.h"
#include "Bible/Widgets/BibleAccessConsentView.h"
#include "Bible/Widgets/BibleView.h"
#include "DesignSystem/Theme/AppPalette.h"

#include "BibleSettledView.h"
#include "BibleWorkspaceWorld.h"

#include <QTest>

namespace BibleTesting {

class AppRun {
public:
    explicit AppRun(const QString& settingsFile, const QString& translationsFolder)
        : world(Platform::UserDefaults::makeAtPath(settingsFile),
                std::make_unique<BibleRuntime>(
                    [translationsFolder](bool) {
                        const TestSupport::ShippedBibleCheckTurn turn;
                        return BibleShippedRuntime::buildReading(translationsFolder,
                                                                 TestSupport::shippedBibleProofs());
                    },
                    [](const BibleRuntime::Engine& reading, bool) {
                        const TestSupport::ShippedBibleCheckTurn turn;
                        return BibleShippedRuntime::buildStudy(
                            *reading, TestSupport::restoredShippedBiblePacks(),
                            TestSupport::shippedBibleProofs());
                    },
                    BibleReadScheduler::makeWorker()))
    {
        world.makePage();
    }

    // The Bible destination chosen: the view shown (the consent entered on the first run).
    void open(DesignSystem::ColorScheme scheme, int width)
    {
        view = std::make_unique<BibleView>(*world.page);
        view->setPalette(DesignSystem::appPalette(scheme));
        view->resize(width, 900);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        if (BibleAccessConsentView* consent = view->consentView();
            consent && consent->isVisible()) {
            consent->acceptBox()->setChecked(true);
            consent->enterButton()->click();
        }
        world.waitUntilReady();
        settle();
    }

    void settle() { settleView(*view); }

    BibleWorkspaceWorld world;
    std::unique_ptr<BibleView> view;
};

} // namespace BibleTesting
