// The "Bíblia" destination in a real window: the window makes its one Bible feature model from
// its services and keeps it; the toolbar's button and the sidebar's destination open the Bible
// page, which asks for the module's consent first and starts nothing before it.
#include "App/MainWindow/MainWindowState.h"
#include "App/Widgets/MainWindowToolbar.h"
#include "App/Widgets/PlaceholderPage.h"
#include "Assistant/VelmoSkillControl.h"
#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Widgets/BibleAccessConsentView.h"
#include "Bible/Widgets/BibleView.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "DesignSystem/Controls/StyledButton.h"

#include "WindowTest.h"

#include <QCoreApplication>

namespace biblewindow {

class BibleScreenWindowTest : public TestSupport::WindowTest {
protected:
    // A model whose engine never starts: this window is about the page, not the corpus.
    MainWindowServices bibleServices()
    {
        MainWindowServices withBible = services();
        withBible.makeBibleModel = [this] {
            ++madeModels;
            runtime = std::make_unique<BibleRuntime>(
                [](bool) -> BibleKit::BibleResult<BibleRuntime::Engine> {
                    return BibleKit::BibleStoreError{QStringLiteral("bootstrap"),
                                                     QStringLiteral("sem corpus neste teste")};
                },
                BibleReadScheduler::makeWorker());
            return std::make_unique<BibleFeatureModel>(
                BibleFeatureModel::Services{*runtime,
                                            *reads,
                                            {},
                                            {{languageModel, control}, *defaults},
                                            store.context().clock(),
                                            true});
        };
        return withBible;
    }

    std::unique_ptr<BibleRuntime> runtime;
    const std::unique_ptr<BibleReadScheduler> reads = BibleReadScheduler::makeWorker();
    Assistant::VelmoSkillControl control{*defaults, [] { return false; }};
    int madeModels = 0;
};

TEST_F(BibleScreenWindowTest, TheToolbarOpensTheBiblePageBehindItsConsent)
{
    window = shownWindow(bibleServices());
    EXPECT_EQ(madeModels, 1) << "made once, with the window";
    window->toolbar()->biblePill()->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->state().selectedFilter(), TaskFilter(TaskFilter::Kind::bible));
    auto* page = window->findChild<BibleView*>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(window->contentPage()->isVisible());
    ASSERT_NE(page->consentView(), nullptr);
    EXPECT_TRUE(page->consentView()->isVisible());
    EXPECT_EQ(page->page().model().phase().kind, BibleFeaturePhase::Kind::idle);

    // Leaving and coming back shows the same page over the same model.
    window->state().setSelectedFilter(TaskFilter(TaskFilter::Kind::today));
    window->state().setSelectedFilter(TaskFilter(TaskFilter::Kind::bible));
    EXPECT_EQ(window->findChild<BibleView*>(), page);
    EXPECT_EQ(madeModels, 1);
}

} // namespace biblewindow
