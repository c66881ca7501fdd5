// The tag screens hosted in a real main window: the tags page, the tag editor in the detail
// column, a tag's own page and the toolbar's tag popover, on the sample workspace, with
// renders of each in both appearances and two widths.
#include "ActivityScreens/Demo/DemoDataSeeding.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Services/QuickCaptureHotkey.h"
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/MainWindowToolbar.h"
#include "App/Widgets/NavigationTrackingControls.h"
#include "App/Widgets/ToolbarTagsPopover.h"
#include "Commands/TagCommands.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Layout/CatalogCreationCard.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeMeetingSubmission.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Tasks/Tags/TagListPageModel.h"
#include "Tasks/TasksPages.h"
#include "Tasks/Widgets/Tags/PaletteColorPicker.h"
#include "Tasks/Widgets/Tags/TagColorPopover.h"
#include "Tasks/Widgets/Tags/TagDetailView.h"
#include "Tasks/Widgets/Tags/TagListView.h"
#include "Tasks/Widgets/Tags/TagNameField.h"
#include "Tasks/Widgets/Tags/TagOverviewView.h"
#include "Tasks/Widgets/Tags/TagTile.h"
#include "TestStore.h"
#include "WindowTest.h"

#include "ScreenRenders.h"
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TagScreensWindowTest : public TestSupport::WindowTest {
protected:
    // The window is open before a test stores anything, so the screens have to follow records that
    // arrive later.
    TagScreensWindowTest() { window = shownWindow(); }

    // The sample, with the definitions the start-up upkeep makes for its tasks' tags.
    void seedSample()
    {
        // A failed ASSERT leaves only the function it stands in, which must return void; that is
        // why the seeding is a void helper that hands nothing back.
        ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
        IssueCommands::ensureTagDefinitions(store.context().fetch<TagDefinition>(),
                                            store.context().fetch<IssueTask>(), store.context());
        ASSERT_TRUE(store.context().save());
    }

    MainWindowState& state() { return window->state(); }
    // Finds the first view of a type that is really on screen. isVisible() also looks at the
    // parents, so a view kept on a hidden page is passed over. Gives null when there is none,
    // which the tests use to check that the editor has closed. Run the pending events first, or
    // the answer may describe the screen before the last change.
    template <class View> View* shown() const
    {
        for (View* view : window->findChildren<View*>())
            if (view->isVisible())
                return view;
        return nullptr;
    }
    // Compares the exact name, case included, and gives null when no tag has it.
    TagDefinition* tagNamed(const QString& name)
    {
        for (TagDefinition* tag : store.context().fetch<TagDefinition>())
            if (tag->name() == name)
                return tag;
        return nullptr;
    }
};

} // namespace

TEST_F(TagScreensWindowTest, TheTagsPageCreatesEditsAndDeletesTagsThroughTheEditor)
{
    state().navigateFromSidebar(TaskFilter(TasksPages::tagsOverview));
    QCoreApplication::processEvents();
    auto* list = shown<TagListView>();
    ASSERT_NE(list, nullptr) << "the tags page is no placeholder";
    list->creationCard()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(state().isCreatingTag());
    auto* editor = shown<TagDetailView>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->accessibleName(), QStringLiteral("Criar etiqueta"));
    EXPECT_TRUE(editor->nameField()->lineEdit()->hasFocus()) << "a new tag's name takes the focus";
    // The spaces around the name are deliberate: the lookup below asks for exactly "obra", so it
    // succeeds only if saving trims them.
    QTest::keyClicks(editor->nameField()->lineEdit(), QStringLiteral("  obra "));
    editor->saveButton()->click();
    QCoreApplication::processEvents();
    TagDefinition* obra = tagNamed(QStringLiteral("obra"));
    ASSERT_NE(obra, nullptr);
    EXPECT_EQ(state().selectedTag(), obra) << "the new tag is selected";
    EXPECT_FALSE(state().isCreatingTag());
    ASSERT_NE(list->tile(QStringLiteral("obra")), nullptr);
    EXPECT_TRUE(list->tile(QStringLiteral("obra"))->isSelected());

    // Looked up again, since saving moved the column from creating a tag to editing one, and the
    // earlier pointer need not be the view now shown.
    editor = shown<TagDetailView>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->model().tag(), obra);
    QLineEdit* name = editor->nameField()->lineEdit();
    // Selected so that typing replaces the name; otherwise the keys would be added to "obra".
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("reforma"));
    editor->saveButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(obra->name(), QStringLiteral("reforma"));
    EXPECT_EQ(shown<TagDetailView>(), editor) << "the same tag keeps its editor";

    editor->deleteButton()->click();
    // The click returns while the question is still open, so the confirmation can be answered from
    // here without a nested event loop.
    ASSERT_NE(editor->deletionConfirmation(), nullptr);
    for (QAbstractButton* button : editor->deletionConfirmation()->buttons())
        if (button->text() == QStringLiteral("Excluir etiqueta"))
            button->click();
    QCoreApplication::processEvents();
    // Only the confirmed answer deletes. From here on obra is not read again, as its record is
    // gone from the store.
    EXPECT_EQ(store.context().fetchCount<TagDefinition>(), 0);
    EXPECT_EQ(state().selectedTag(), nullptr);
    EXPECT_EQ(shown<TagDetailView>(), nullptr);

    list->creationCard()->click();
    QCoreApplication::processEvents();
    editor = shown<TagDetailView>();
    ASSERT_NE(editor, nullptr);
    // The confirmation took the window's activation with it.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(editor->nameField()->lineEdit(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(state().isCreatingTag()) << "Escape ends the creation";
}

TEST_F(TagScreensWindowTest, AnotherTagGetsAFreshEditorAndTheUnsavedDraftGoes)
{
    // Two tags are needed: the draft is typed for "obra", and "casa" is there to be switched to
    // and back from.
    TagDefinition* obra =
        store.insert<TagDefinition>(TagDefinition::Fields{.name = QStringLiteral("obra")});
    TagDefinition* casa =
        store.insert<TagDefinition>(TagDefinition::Fields{.name = QStringLiteral("casa")});
    ASSERT_TRUE(store.context().save());
    state().navigateFromSidebar(TaskFilter(TasksPages::tagsOverview));
    state().setSelectedTag(obra);
    QCoreApplication::processEvents();
    TagDetailView* editor = shown<TagDetailView>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->nameField()->lineEdit()->hasFocus()) << "an existing tag's name waits";
    // The keys go straight to the field, which works without focus, and land after the present
    // text: "obra" becomes "obra nova" in the draft, while the record keeps its name.
    QTest::keyClicks(editor->nameField()->lineEdit(), QStringLiteral(" nova"));
    EXPECT_EQ(editor->model().draft().name, QStringLiteral("obra nova"));

    // Events run after each switch, so that the window shows "casa" before it returns to "obra";
    // set back to back, the two changes could pass as none.
    state().setSelectedTag(casa);
    QCoreApplication::processEvents();
    state().setSelectedTag(obra);
    QCoreApplication::processEvents();
    editor = shown<TagDetailView>();
    ASSERT_NE(editor, nullptr);
    // The draft is read afresh from the record, so the typed " nova" is gone.
    EXPECT_EQ(editor->model().draft().name, QStringLiteral("obra"));
    EXPECT_EQ(obra->name(), QStringLiteral("obra")) << "nothing was saved";
}

TEST_F(TagScreensWindowTest, TheToolbarPopoverSaysWhyItRefusedAName)
{
    store.insert<TagDefinition>(TagDefinition::Fields{.name = QStringLiteral("obra")});
    ASSERT_TRUE(store.context().save());
    window->toolbar()->tagsButton()->click();
    auto* popover = qobject_cast<ToolbarTagsPopover*>(window->tagsPopover());
    ASSERT_NE(popover, nullptr);
    // isVisibleTo() asks whether the field would show if the popover does, so the check does not
    // depend on the popover itself being on screen.
    EXPECT_FALSE(popover->tagNameField()->isVisibleTo(popover)) << "each showing starts browsing";
    // One tag takes the singular, while the row's zero tasks below take the plural.
    EXPECT_EQ(popover->header()->accessibleName(), QStringLiteral("1 etiqueta"));
    EXPECT_EQ(popover->tagList()->height(), 38);
    EXPECT_EQ(popover->tagRow(QStringLiteral("obra"))->accessibleDescription(),
              QStringLiteral("0 tarefas"));
    popover->newTagButton()->click();
    EXPECT_TRUE(popover->tagNameField()->isVisibleTo(popover));
    EXPECT_FALSE(popover->saveButton()->isEnabled()) << "nothing to save yet";
    // Differs from the stored "obra" only in its capital, so the check for duplicates has to
    // ignore case.
    QTest::keyClicks(popover->nameField(), QStringLiteral("Obra"));
    QTest::keyClick(popover->nameField(), Qt::Key_Return);
    EXPECT_EQ(popover->creationError()->text(),
              QStringLiteral("Use um nome diferente de uma etiqueta existente."));
    EXPECT_FALSE(popover->creationError()->isHidden());
    EXPECT_EQ(popover->nameField()->text(), QStringLiteral("Obra")) << "the name stays to edit";
    QCoreApplication::processEvents();
    TestSupport::saveScreenRender(*popover->window(),
                                  QStringLiteral("tag-screens-popover-refusal.png"));

    // Emptied first, or "casa" would be typed after the refused "Obra" and make a different name.
    popover->nameField()->clear();
    popover->tagNameField()->clear();
    QTest::keyClicks(popover->nameField(), QStringLiteral("casa"));
    QTest::keyClick(popover->nameField(), Qt::Key_Return);
    EXPECT_TRUE(popover->creationError()->isHidden()) << "a made tag clears the message";
    EXPECT_FALSE(popover->tagNameField()->isVisibleTo(popover)) << "and goes back to browsing";
    // The stored "obra" and the new "casa": the refused attempt left no record behind.
    EXPECT_EQ(store.context().fetchCount<TagDefinition>(), 2);

    // Lets the list take in the new tag before its row is asked for.
    QCoreApplication::processEvents();
    TagColorPopover* color = popover->colorButton(QStringLiteral("casa"));
    ASSERT_NE(color, nullptr);
    // No colour was chosen in the popover, so the tag has the starting one, read out by its
    // Portuguese name.
    EXPECT_EQ(color->accessibleDescription(), QStringLiteral("Azul"));
    color->click();
    // This palette() is the popover's own picker of swatches, not the colour palette that QWidget
    // offers under the same name. It is asked for after the click that opens it.
    ASSERT_NE(color->palette(), nullptr);
    color->palette()->swatch(QStringLiteral("green"))->click();
    // The swatch applies the colour at once; no save button is pressed in between.
    EXPECT_EQ(tagNamed(QStringLiteral("casa"))->colorName(), QStringLiteral("green"));
}

TEST_F(TagScreensWindowTest, RendersTheTagScreensOfTheSampleWorkspace)
{
    seedSample();
    const QList<TagDefinition*> tags = store.context().fetch<TagDefinition>();
    ASSERT_FALSE(tags.isEmpty()) << "the sample's tasks carry tags";
    // Picks the tag with the most tasks, so that the detail and overview renders have something to
    // show. Each count is asked for one tag, so first() is that tag's own. Only a greater total
    // replaces the choice: with totals 2, 5 and 5 the second tag wins, not the third.
    TagDefinition* shownTag = tags.first();
    for (TagDefinition* tag : tags)
        if (TagListPageModel::tagCounts({tag}, store.context().fetch<IssueTask>()).first().total >
            TagListPageModel::tagCounts({shownTag}, store.context().fetch<IssueTask>())
                .first()
                .total)
            shownTag = tag;

    // Two appearances, two widths and three screens make twelve renders, all from one window that
    // is recoloured and resized between them.
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const int width : {1024, 1920}) {
            window->resize(width, 900);
            // Handles pending events before rendering, so that the navigation, size and palette
            // just set are in the picture. The name carries all that varies, as in
            // tag-screens-list-light-1024.png, so no render overwrites another of the same run.
            const auto save = [&](const char* what) {
                QCoreApplication::processEvents();
                const QString file =
                    QStringLiteral("tag-screens-%1-%2-%3.png")
                        .arg(QLatin1String(what),
                             scheme == DesignSystem::ColorScheme::dark ? "dark" : "light")
                        .arg(width);
                // Adds the file's name to a failure reported while saving, which would otherwise
                // not tell which round it came from.
                SCOPED_TRACE(file.toStdString());
                TestSupport::saveScreenRender(*window, file);
            };
            // The previous round ended on a tag's own page; selection and page are both put back
            // so that every round starts from the plain list.
            state().clearDetailSelection();
            state().navigateFromSidebar(TaskFilter(TasksPages::tagsOverview));
            save("list");
            state().setSelectedTag(shownTag);
            save("detail");
            // Closes the editor opened for the detail render, so the tag's page is rendered
            // without it.
            state().clearDetailSelection();
            state().navigateFromSidebar(TaskFilter::tag(shownTag->name()));
            QCoreApplication::processEvents();
            auto* overview = shown<TagOverviewView>();
            ASSERT_NE(overview, nullptr);
            // Holds because the tag with the most tasks was chosen; one without tasks could show
            // the empty panel instead.
            EXPECT_FALSE(overview->showsEmptyPanel());
            save("overview");
        }
    }
}

// The toolbar's time of today is the sample's tracked time up to the window's clock, and moves
// only as that clock does: a save at the same instant leaves it, one after the clock moved on
// counts an open segment up to the new instant.
TEST_F(TagScreensWindowTest, TheToolbarsTrackedTimeIsCountedOnTheWindowsClock)
{
    seedSample();
    // The label is fetched once and read after each save, so it has to be updated in place and not
    // replaced.
    const QLabel* time = window->toolbar()->trackingControls()->trackedTime();
    // The sample's tracked time comes to 4,000 seconds.
    EXPECT_EQ(time->text(), QStringLiteral("01:06:40"));

    ActivitySegment::Fields open;
    // Started ten minutes before the window's clock and given no end, so it counts up to now:
    // 4,000 + 600 = 4,600 seconds, or 01:16:40.
    open.startedAt = fixedClock.now().addSecs(-600);
    store.insert<ActivitySegment>(open);
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(time->text(), QStringLiteral("01:16:40"));
    // The tag has no bearing on tracked time; it is there to cause a save, after which the time is
    // counted again at an unchanged instant.
    store.insert<TagDefinition>()->setName(QStringLiteral("mesmo instante"));
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(time->text(), QStringLiteral("01:16:40"));

    // The open segment grows by these 65 seconds while the sample's time stays as it was: 4,600 +
    // 65 = 4,665 seconds, or 01:17:45. The label is read only after the next save, which brings
    // the recount.
    fixedClock.advance(65);
    store.insert<TagDefinition>()->setName(QStringLiteral("depois"));
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(time->text(), QStringLiteral("01:17:45"));
}
