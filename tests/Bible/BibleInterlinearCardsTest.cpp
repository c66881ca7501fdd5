// "Palavra por palavra" as a fresh home shows it, with the senses the shipped gloss index gives:
// each card's meaning ends after two lines with an ellipsis (the whole sense in its accessible
// name) and its grammar is never cut, and the note under the cards names the
// dictionaries the meanings came from, not an analysis of the verse the app does not ship.
#include "Bible/Widgets/BibleChapterVerseSidebar.h"
#include "Bible/Widgets/BibleWorkspaceBar.h"
#include "Bible/Widgets/BibleWorkspaceTabButton.h"
#include "Bible/Widgets/Components/BibleLineLimitedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Study/BibleInterlinearSection.h"
#include "Bible/Widgets/Study/BibleStudyTile.h"
#include "Bible/Widgets/Study/BibleStudyView.h"
#include "Bible/Widgets/Study/BibleStudyWorkspace.h"
#include "DesignSystem/Layout/AdaptiveGrid.h"

#include "BibleAppRun.h"
#include "ScreenRenders.h"
#include "TempFolder.h"

#include <QLabel>

namespace interlinearcards {

using DesignSystem::ColorScheme;
using namespace BibleTesting;

class BibleInterlinearCardsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
    }

    TestSupport::TempFolder home;
};

TEST_F(BibleInterlinearCardsTest, MeaningsEndInAnEllipsisGrammarStaysWholeAndSourcesAreNamed)
{
    AppRun run(home.file(QStringLiteral("standard.json")),
               home.file(QStringLiteral("Translations")));
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(std::to_string(width) +
                         (scheme == ColorScheme::light ? " light" : " dark"));
            if (!run.view)
                run.open(scheme, width);
            run.view->setPalette(DesignSystem::appPalette(scheme));
            run.view->resize(width, 900);
            run.view->workspaceBar()->tab(BibleWorkspace::study)->click();
            run.settle();
            auto* workspace = dynamic_cast<BibleStudyWorkspace*>(run.view->shownWorkspaceContent());
            ASSERT_NE(workspace, nullptr);
            BibleStudyView& study = *workspace->studyView();
            BibleFeatureModel& model = *run.world.model;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return model.isStudyReady() && !model.isEvidenceLoading() &&
                           !model.originalTokens().isEmpty() && !model.isOriginalWordGlossLoading();
                },
                TestSupport::shippedCorpusPatienceMs));
            run.settle();
            EXPECT_EQ(model.selectedReference()->stableID(),
                      BibleKit::BibleReference(QStringLiteral("JHN"), 1, 1).stableID());
            BibleInterlinearSection* words = study.interlinear();
            ASSERT_TRUE(words->grid());

            int limited = 0;
            int ellipsised = 0;
            for (const BibleKit::OriginalToken& token : model.originalTokens()) {
                BibleStudyTile* card = words->card(token.id);
                ASSERT_TRUE(card);
                for (const QLabel* label : card->findChildren<QLabel*>()) {
                    // A plain C++ subclass: told apart by its type, as qobject_cast cannot.
                    const auto* meaning = dynamic_cast<const BibleLineLimitedText*>(label);
                    if (!meaning)
                        continue;
                    ++limited;
                    const QStringList lines = meaning->text().split(u'\n');
                    EXPECT_LE(lines.size(), 2) << meaning->fullText().toStdString();
                    EXPECT_LE(meaning->height(), QFontMetrics(meaning->font()).lineSpacing() * 2);
                    EXPECT_EQ(meaning->accessibleName().toStdString(),
                              meaning->fullText().toStdString());
                    if (QString(meaning->text()).replace(u'\n', u' ') !=
                        meaning->fullText().simplified()) {
                        ++ellipsised;
                        EXPECT_TRUE(lines.last().endsWith(u'…')) << lines.last().toStdString();
                    }
                }
                for (const QLabel* label : card->findChildren<QLabel*>()) {
                    if (!label->wordWrap() || dynamic_cast<const BibleLineLimitedText*>(label))
                        continue;
                    EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                        << "cut: " << label->text().toStdString();
                }
            }
            EXPECT_EQ(limited, 2 * model.originalTokens().size()) << "PT and EN on every card";
            EXPECT_GT(ellipsised, 0) << "ἀρχῇ's long sense ends in an ellipsis";

            QStringList notes;
            for (const QLabel* label : words->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                notes << label->text();
            const QString footnote = notes.filter(QStringLiteral("EN: ")).value(0);
            EXPECT_TRUE(
                footnote.contains(QStringLiteral("sentido principal no dicionário (Strong)")))
                << footnote.toStdString();
            EXPECT_FALSE(footnote.contains(QStringLiteral("MACULA"))) << footnote.toStdString();

            TestSupport::saveScreenRender(
                TestSupport::settledPicture(*run.view),
                TestSupport::screenRenderFile(QStringLiteral("bible-interlinear-cards"), scheme,
                                              width));
        }
}

} // namespace interlinearcards
