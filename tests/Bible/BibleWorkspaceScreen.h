// A verse-scoped Bible workspace on screen over the shipped corpus: John 3 loaded in the given
// workspace, the page drawn in either appearance at a width, settled with its animations done,
// and saved as a picture to look at.
#pragma once

#include "Bible/Widgets/BibleView.h"
#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Theme/AppPalette.h"

#include "BibleWorkspaceWorld.h"
#include "ScreenRenders.h"

#include <QTest>

namespace BibleTesting {

class BibleWorkspaceScreen : public ::testing::Test {
protected:
    // Skips without the Bible data.
    void openJohnThree(BibleWorkspace workspace)
    {
        if (!hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        ASSERT_TRUE(shippedEngine().ok()) << shippedEngine().error().description().toStdString();
        world.loadedPage();
        world.page->chooseBook(QStringLiteral("JHN"));
        world.page->chooseChapter(3);
        world.waitForChapter(QStringLiteral("JHN"), 3);
        world.page->setWorkspace(workspace);
    }

    template <class Workspace> Workspace* show(DesignSystem::ColorScheme scheme, int width)
    {
        view = std::make_unique<BibleView>(*world.page);
        view->setPalette(DesignSystem::appPalette(scheme));
        view->resize(width, 900);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        settle();
        return dynamic_cast<Workspace*>(view->shownWorkspaceContent());
    }

    void settle()
    {
        for (int pass = 0; pass < 6; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        if (view)
            for (auto* animation : view->findChildren<DesignSystem::AnimatedValue*>())
                animation->finish();
        QCoreApplication::processEvents();
    }

    // The picture saved, for the contrast walk to read rather than draw the page again.
    QImage saveRender(const QString& name, DesignSystem::ColorScheme scheme, int width)
    {
        const QImage shot = TestSupport::settledPicture(*view);
        TestSupport::saveScreenRender(shot, TestSupport::screenRenderFile(name, scheme, width));
        return shot;
    }

    BibleWorkspaceWorld world;
    std::unique_ptr<BibleView> view;
};

} // namespace BibleTesting
