// The tag screens' page models on a real store, and their views offscreen.
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Layout/CatalogCreationCard.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskCardAppearance.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/Tags/TagDetailModel.h"
#include "Tasks/Tags/TagListPageModel.h"
#include "Tasks/Tags/TagMetrics.h"
#include "Tasks/Tags/TagOverviewPageModel.h"
#include "Tasks/Tags/TagToolbarPopoverModel.h"
#include "Tasks/Tags/TagToolbarTexts.h"
#include "Tasks/Widgets/Tags/PaletteColorPicker.h"
#include "Tasks/Widgets/Tags/TagDetailView.h"
#include "Tasks/Widgets/Tags/TagListView.h"
#include "Tasks/Widgets/Tags/TagNameField.h"
#include "Tasks/Widgets/Tags/TagOverviewView.h"
#include "Tasks/Widgets/Tags/TagTile.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The fixed moment that the dates in these tests are measured from, so that results do not depend
// on the day they run.
const QDateTime now = TestSupport::inSaoPaulo(2026, 12, 17, 10, 0);

// Makes tagged tasks, calendar mirrors and activity segments in a test store. The helpers do not
// save; a test that needs saved records calls save() itself.
class TagScreensTest : public ::testing::Test {
protected:
    // Creation and update stamps are set to the same moment, because the tests on ordering and
    // activity dates need to control both. Unless told otherwise, the task is a day old.
    IssueTask* task(const QString& title, const QString& tags, bool completed = false,
                    const QDateTime& createdAt = now.addDays(-1))
    {
        IssueTask::Fields fields = records.taskFields(title);
        fields.tagsText = tags;
        fields.createdAt = createdAt;
        fields.updatedAt = createdAt;
        if (completed)
            fields.statusRawValue = QStringLiteral("Concluidos");
        return records.task(fields);
    }
    // A mirror carries tags like an ordinary task but is recognised by its calendar link, and the
    // tag counts have to leave it out.
    IssueTask* calendarMirror(const QString& tags)
    {
        IssueTask::Fields fields = records.taskFields(QStringLiteral("Reunião de obra"));
        fields.tagsText = tags;
        fields.sourceLink = QStringLiteral("ovvelmo://calendar/evento-1");
        return records.task(fields);
    }
    // Leaving out `endedAt` makes a segment with a duration but no end, so it adds to the tracked
    // time without giving an end to the latest activity.
    ActivitySegment* segment(IssueTask* tagged, qint64 milliseconds, bool manual,
                             std::optional<QDateTime> endedAt = std::nullopt)
    {
        ActivitySegment* made = records.segment(tagged);
        made->setDurationMilliseconds(milliseconds);
        made->setSourceRawValue(manual ? QStringLiteral("manual") : QStringLiteral("auto"));
        made->setEndedAt(endedAt);
        return made;
    }
    QList<IssueTask*> tasks() { return store.context().fetch<IssueTask>(); }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, now.addDays(-3)};
};

} // namespace

TEST_F(TagScreensTest, TilesCountTheTaskItemsThatCarryEachTagIgnoringLetterCaseButNotAccents)
{
    // Two definitions that differ only in letter case are both kept, and each must count the same
    // tasks.
    TagDefinition* obra = records.tag(QStringLiteral("obra"), QStringLiteral("orange"));
    TagDefinition* obraUpper = records.tag(QStringLiteral("OBRA"), QStringLiteral("blue"));
    TagDefinition* cafe = records.tag(QStringLiteral("café"), QStringLiteral("green"));
    TagDefinition* reunioes = records.tag(QStringLiteral("reunião"), QStringLiteral("red"));
    TagDefinition* empty = records.tag(QStringLiteral("vazia"), QStringLiteral("gray"));
    // The tag appears twice in this text, in two spellings, but the task must be counted once.
    task(QStringLiteral("cimento"), QStringLiteral("Obra, obra"));
    // A leading # in a task's tag text is not part of the name.
    task(QStringLiteral("tijolo"), QStringLiteral("#obra"));
    task(QStringLiteral("areia"), QStringLiteral("obra"), true);
    // "cafe" without its accent is another tag, so this task must not count towards "café".
    task(QStringLiteral("grãos"), QStringLiteral("cafe"));
    task(QStringLiteral("moagem"), QStringLiteral("café"), true);
    calendarMirror(QStringLiteral("reunião"));

    // For "obra", "cimento", "tijolo" and "areia" give a total of 3, and the finished "areia"
    // leaves 2 open. "café" has only the finished "moagem", hence 1 and 0. The mirror leaves
    // "reunião" at zero.
    const struct Case {
        TagDefinition* tag;
        int total;
        int open;
    } cases[] = {{obra, 3, 2}, {obraUpper, 3, 2}, {cafe, 1, 0}, {reunioes, 0, 0}, {empty, 0, 0}};
    const QList<TagCount> counts =
        TagListPageModel::tagCounts({obra, obraUpper, cafe, reunioes, empty}, tasks());
    // Stops the test before the loop indexes five entries that might not be there.
    ASSERT_EQ(counts.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].tag->name().toStdString());
        EXPECT_EQ(counts[i].definition, cases[i].tag) << "in the order given";
        EXPECT_EQ(counts[i].total, cases[i].total);
        EXPECT_EQ(counts[i].open, cases[i].open);
    }
    EXPECT_EQ(TagListPageModel::taskCountText(1), QStringLiteral("1 tarefa"));
    EXPECT_EQ(TagListPageModel::taskCountText(0), QStringLiteral("0 tarefas"));
    EXPECT_EQ(TagListPageModel::deletionMessage(QStringLiteral("obra")),
              QStringLiteral("A etiqueta “obra” será removida das tarefas associadas. Esta ação "
                             "não pode ser desfeita."));
}

TEST_F(TagScreensTest, TheTagListSelectsCreatesAndDeletesOnlyAfterConfirmation)
{
    TagDefinition* obra = records.tag(QStringLiteral("obra"), QStringLiteral("orange"));
    TagDefinition* casa = records.tag(QStringLiteral("casa"), QStringLiteral("blue"));
    TagListView view;
    view.resize(1000, 700);
    // The second argument names the selected tag. It is the last in the list, so selecting the
    // first tile by default would fail the check below.
    view.setTags(TagListPageModel::tagCounts({casa, obra}, tasks()), obra);
    ASSERT_NE(view.tile(QStringLiteral("obra")), nullptr);
    EXPECT_TRUE(view.tile(QStringLiteral("obra"))->isSelected());
    EXPECT_FALSE(view.tile(QStringLiteral("casa"))->isSelected());
    EXPECT_EQ(view.tile(QStringLiteral("casa"))->accessibleName(), QStringLiteral("casa"));
    EXPECT_EQ(view.tile(QStringLiteral("casa"))->accessibleDescription(),
              QStringLiteral("0 tarefas"));
    EXPECT_EQ(view.grid()->orderedCells().last(), view.creationCard())
        << "the creation card follows the tiles";
    EXPECT_EQ(view.creationCard()->accessibleName(), QStringLiteral("+ Nova Etiqueta"));

    QList<TagDefinition*> chosen;
    QList<TagDefinition*> deleted;
    QObject::connect(&view, &TagListView::tagChosen,
                     [&](TagDefinition* tag) { chosen.append(tag); });
    QObject::connect(&view, &TagListView::deletionConfirmed,
                     [&](TagDefinition* tag) { deleted.append(tag); });
    QSignalSpy created(&view, &TagListView::creationRequested);
    view.tile(QStringLiteral("obra"))->click();
    view.tile(QStringLiteral("obra"))->click();
    ASSERT_EQ(chosen.size(), 2) << "clicking a selected tile selects it again, never toggles";
    EXPECT_EQ(chosen.first(), obra);
    view.creationCard()->click();
    EXPECT_EQ(created.size(), 1);

    // Both answers share the `deleted` list. Cancelling runs first and must leave it empty, so
    // that after confirming it holds "casa" exactly once.
    for (const bool confirms : {false, true}) {
        SCOPED_TRACE(confirms ? "confirmed" : "cancelled");
        view.askToDelete(casa);
        QMessageBox* box = view.deletionConfirmation();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Excluir etiqueta?"));
        EXPECT_EQ(box->informativeText(),
                  TagListPageModel::deletionMessage(QStringLiteral("casa")));
        // The button is picked by its label because the two answers differ in nothing else here.
        // The assertion below stops the test if the label has changed.
        QAbstractButton* answer = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (button->text() ==
                (confirms ? QStringLiteral("Excluir etiqueta") : QStringLiteral("Cancelar")))
                answer = button;
        ASSERT_NE(answer, nullptr);
        answer->click();
        EXPECT_EQ(deleted, confirms ? QList<TagDefinition*>{casa} : QList<TagDefinition*>{});
    }
}

TEST_F(TagScreensTest, TheEditorSumsUpAndListsOpenTasksFirstNewestFirst)
{
    TagDefinition* obra = records.tag(QStringLiteral("obra"), QStringLiteral("orange"));
    // The four dates are chosen for the sort: the finished task is the newest of all, and the
    // twins share one stamp.
    IssueTask* old =
        task(QStringLiteral("antiga aberta"), QStringLiteral("obra"), false, now.addDays(-30));
    IssueTask* doneToday =
        task(QStringLiteral("concluída hoje"), QStringLiteral("obra"), true, now);
    IssueTask* twinA =
        task(QStringLiteral("gêmea A"), QStringLiteral("obra"), false, now.addDays(-2));
    IssueTask* twinB =
        task(QStringLiteral("gêmea B"), QStringLiteral("obra"), false, now.addDays(-2));
    // 3,600 + 300 = 3,900 seconds, which must read "1h 5m". Time on finished tasks is included.
    old->setActualSeconds(3'600);
    doneToday->setActualSeconds(300);
    calendarMirror(QStringLiteral("obra"));

    TagDetailModel model(obra, true);
    // The mirror made above is in the store but not in this list. The model sums up the tasks it
    // is handed.
    model.setTasks({twinA, twinB, doneToday, old});
    const TagDetailModel::Summary summary = model.summary();
    EXPECT_EQ(summary.open, 3);
    EXPECT_EQ(summary.completed, 1);
    EXPECT_EQ(summary.workedTime, QStringLiteral("1h 5m"));
    // Open tasks come first, so "concluída hoje" is last although it is the newest. The twins tie
    // on their date and keep the order in which they were given.
    EXPECT_EQ(model.sortedTasks(), (QList<IssueTask*>{twinA, twinB, old, doneToday}));
    EXPECT_EQ(model.accessibleName(), QStringLiteral("Editar etiqueta obra"));

    // Without a definition the model describes a tag about to be created: new titles, nothing to
    // delete and a default colour.
    TagDetailModel creating(nullptr, true);
    EXPECT_EQ(creating.sectionTitle(), QStringLiteral("Nova etiqueta"));
    EXPECT_EQ(creating.saveTitle(), QStringLiteral("Salvar etiqueta"));
    EXPECT_FALSE(creating.showsDelete());
    EXPECT_EQ(creating.draft().colorName, QStringLiteral("blue"));
    EXPECT_EQ(creating.summary().workedTime, QStringLiteral("0s"));
    for (const char* name : {"", "   ", " casa "}) {
        SCOPED_TRACE(name);
        creating.setName(QString::fromUtf8(name));
        // Only what is left after trimming counts, so "   " cannot be saved and " casa " can.
        // QString treats null and empty as equal, which makes comparing with QString() enough.
        EXPECT_EQ(creating.canSave(), QString::fromUtf8(name).trimmed() != QString());
    }
}

TEST_F(TagScreensTest, TheEditorHandsTheDraftAsTypedAndReturnDoesNotSave)
{
    TagDefinition* obra = records.tag(QStringLiteral("obra"), QStringLiteral("orange"));
    TagDetailView view(std::make_unique<TagDetailModel>(obra, true));
    QSignalSpy saves(&view, &TagDetailView::saveRequested);
    QLineEdit* name = view.nameField()->lineEdit();
    EXPECT_EQ(name->text(), QStringLiteral("obra"));
    // Selecting first makes the typed text replace "obra" instead of being added to it.
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral(" reforma "));
    QTest::keyClick(name, Qt::Key_Return);
    // Checked before the save button is pressed, so that the single save counted later can only
    // come from the button.
    EXPECT_EQ(saves.size(), 0) << "Return in the name field does nothing";
    view.colorPicker()->swatch(QStringLiteral("teal"))->click();
    view.saveButton()->click();
    ASSERT_EQ(saves.size(), 1);
    // QSignalSpy keeps each argument as a QVariant, so the draft has to be taken out by its type.
    const auto draft = saves.first().first().value<TagEditorDraft>();
    EXPECT_EQ(draft.name, QStringLiteral(" reforma ")) << "normalising is the host's";
    EXPECT_EQ(draft.colorName, QStringLiteral("teal"));
    EXPECT_EQ(view.colorPicker()->swatch(QStringLiteral("teal"))->accessibleDescription(),
              QStringLiteral("Selecionada"));
    EXPECT_EQ(view.colorPicker()->swatch(QStringLiteral("teal"))->accessibleName(),
              QStringLiteral("Cor Turquesa"));
    ASSERT_NE(view.deleteButton(), nullptr);

    // A view without a definition has no delete button at all, so code that uses deleteButton()
    // must allow for nullptr.
    TagDetailView creating(std::make_unique<TagDetailModel>(nullptr, false));
    EXPECT_EQ(creating.deleteButton(), nullptr);
    EXPECT_FALSE(creating.saveButton()->isEnabled());
    EXPECT_EQ(creating.saveButton()->accessibleDescription(),
              QStringLiteral("Informe um nome para salvar a etiqueta"));
    EXPECT_EQ(creating.listedTitles(), QStringList());
    EXPECT_EQ(creating.summaryValue(QStringLiteral("Tempo realizado"))->text(),
              QStringLiteral("0s"));
    // A single character is enough, and the button follows while typing, without the field having
    // to lose focus.
    QTest::keyClicks(creating.nameField()->lineEdit(), QStringLiteral("a"));
    EXPECT_TRUE(creating.saveButton()->isEnabled());
}

TEST_F(TagScreensTest, TheOverviewSumsUpTheTagsTasksAndTheirTime)
{
    // The spaces, the # and the capital letter all have to be ignored for " #Obra " to match
    // "obra".
    IssueTask* open =
        task(QStringLiteral("aberta"), QStringLiteral(" #Obra "), false, now.addDays(-1));
    open->setDueAt(now);
    IssueTask* late =
        task(QStringLiteral("atrasada"), QStringLiteral("obra"), false, now.addDays(-5));
    late->setDueAt(now.addSecs(-1));
    // Neither this status nor the priority below is known to the model. The task must then count
    // as open, and therefore as overdue, and its priority as medium.
    late->setStatusRawValue(QStringLiteral("Arquivada"));
    late->setPriorityRawValue(QStringLiteral("Imediata"));
    IssueTask* done = task(QStringLiteral("feita"), QStringLiteral("obra"), true, now);
    // Three days past its deadline, but finished, so it must not add to the overdue count.
    done->setDueAt(now.addDays(-3));
    done->setPriorityRawValue(QStringLiteral("Urgente"));
    done->setActualSeconds(125);
    calendarMirror(QStringLiteral("obra"));
    // Three segments of 700 ms come to 0 seconds, since each is cut before adding. With the 2,100
    // ms one the total is 2; adding the milliseconds first would give 4,200 ms and so 4.
    for (int i = 0; i < 3; ++i)
        segment(open, 700, false);
    segment(open, 2'100, false, now.addSecs(-3'600));
    // A manual segment has two effects to tell apart: its 60 seconds stay out of the tracked time,
    // but its end is the latest activity.
    segment(done, 60'000, true, now.addSecs(60));

    const TagMetrics metrics = TagMetrics::make(QStringLiteral("obra"), tasks(),
                                                store.context().fetch<ActivitySegment>(), now);
    EXPECT_EQ(metrics.total, 3);
    EXPECT_EQ(metrics.completed, 1);
    EXPECT_EQ(metrics.open, 2);
    EXPECT_EQ(metrics.overdue, 1) << "a deadline equal to now has not passed";
    EXPECT_EQ(metrics.trackedSeconds, 2) << "each segment cut to whole seconds; manual never";
    EXPECT_EQ(metrics.actualSeconds, 125);
    EXPECT_EQ(metrics.byPriority.value(TaskPriority::medium), 2);
    EXPECT_EQ(metrics.byPriority.value(TaskPriority::urgent), 1);
    // The earliest creation among the tag's tasks, which is that of "atrasada".
    EXPECT_EQ(metrics.createdAt, now.addDays(-5));
    EXPECT_EQ(metrics.lastActivity, now.addSecs(60)) << "a manual segment's end counts";
    // One of three tasks is finished: 33.3 percent, shown as 33.
    EXPECT_EQ(metrics.completionPercent(), 33);

    // Only the tags written on tasks are normalised. A # in the requested tag is compared
    // literally and matches nothing.
    EXPECT_EQ(TagMetrics::make(QStringLiteral("#obra"), tasks(), {}, now).total, 0)
        << "the page's own tag is compared as given";

    TagOverviewPageModel page;
    page.refresh(QStringLiteral("obra"), tasks(), store.context().fetch<ActivitySegment>(), now);
    // The two open tasks come first, one day old before five days old, and the finished one last
    // although it is the newest.
    EXPECT_EQ(page.taggedTasks(), (QList<IssueTask*>{open, late, done}));
    QStringList tiles;
    for (const TagOverviewPageModel::Tile& tile : page.tiles())
        tiles.append(tile.title + QLatin1Char('=') + tile.value);
    EXPECT_EQ(tiles, (QStringList{"Tarefas=3", "Abertas=2", "Concluídas=1", "Conclusão=33%",
                                  "Atrasadas=1", "Tempo rastreado=2s", "Tempo realizado=2m 5s"}));
    // Index 4 is the "Atrasadas" tile, as the list of titles above shows. Reordering the tiles
    // means changing these indexes too.
    EXPECT_EQ(page.tiles()[4].tone, TagOverviewPageModel::TileTone::overdue);
    const auto breakdown = page.priorityBreakdown();
    // Priorities without tasks are left out, and those that remain run from the most urgent down.
    ASSERT_EQ(breakdown.size(), 2);
    EXPECT_EQ(breakdown[0], std::pair(TaskPriority::urgent, 1));
    EXPECT_EQ(breakdown[1], std::pair(TaskPriority::medium, 2));
    ASSERT_TRUE(page.activitySummary());
    EXPECT_TRUE(page.activitySummary()->startsWith(QStringLiteral("Criada em ")));
    EXPECT_TRUE(page.activitySummary()->contains(QStringLiteral(" · Última atividade ")));
}

// Made over a window's context, the page reads the tag's tasks and the running timer itself,
// current after every save.
TEST_F(TagScreensTest, AnOverviewOverTheWindowsContextReadsForItself)
{
    IssueTask* open = task(QStringLiteral("aberta"), QStringLiteral("obra"));
    // The page reads through the window's context here, and these tests save before each read that
    // has to see new records.
    ASSERT_TRUE(store.context().save());
    TestSupport::TestScreenContext screen(store.context());
    TagOverviewPageModel page(screen);
    page.show(QStringLiteral("obra"));
    EXPECT_EQ(page.taggedTasks(), QList<IssueTask*>{open});
    EXPECT_EQ(page.runningTask(), nullptr);

    IssueTask* more = task(QStringLiteral("mais"), QStringLiteral("obra"), false, now.addDays(-2));
    // The open session is what makes "mais" the running task; before it, runningTask() is null.
    records.session(more, now);
    segment(more, 2'500, false, now.addSecs(-60));
    // The 9,000 ms are manual and stay out, so 2,500 ms gives 2 seconds. Its end is 30 seconds ago
    // against 60 for the other, so it still sets the last activity.
    segment(more, 9'000, true, now.addSecs(-30));
    ASSERT_TRUE(store.context().save());
    // reload() takes no tag: the page keeps the one given to show() and reads its tasks, timer and
    // sums again.
    page.reload();
    EXPECT_EQ(page.tag(), QStringLiteral("obra"));
    EXPECT_EQ(page.taggedTasks().size(), 2);
    EXPECT_EQ(page.runningTask(), more);
    EXPECT_EQ(page.metrics().trackedSeconds, 2) << "the store's sum of the saved segments";
    EXPECT_EQ(page.metrics().lastActivity, now.addSecs(-30));
}

TEST_F(TagScreensTest, ATagWithoutTasksShowsZerosAndTheEmptyPanel)
{
    const struct Case {
        int completed;
        int total;
        // Rounding goes to the nearest whole, with halves up: 2 of 3 is 66.7 and gives 67, 1 of 8
        // is 12.5 and gives 13. No tasks at all must give 0 and not divide by zero.
        int percent;
    } percents[] = {{0, 0, 0}, {2, 3, 67}, {1, 8, 13}, {1, 2, 50}};
    for (const Case& c : percents) {
        SCOPED_TRACE(c.total);
        TagMetrics metrics;
        metrics.total = c.total;
        metrics.completed = c.completed;
        EXPECT_EQ(metrics.completionPercent(), c.percent);
    }

    task(QStringLiteral("única"), QStringLiteral("uma"));
    TagOverviewPageModel page;
    page.refresh(QStringLiteral("vazia"), tasks(), {}, now);
    EXPECT_EQ(page.activitySummary(), std::nullopt);
    EXPECT_TRUE(page.priorityBreakdown().isEmpty());
    EXPECT_EQ(page.tiles()[0].title, QStringLiteral("Tarefas"));
    // The completed tile keeps its success tone at zero, while the overdue tile drops to the
    // standard tone when nothing is late.
    EXPECT_EQ(page.tiles()[2].tone, TagOverviewPageModel::TileTone::success);
    EXPECT_EQ(page.tiles()[4].tone, TagOverviewPageModel::TileTone::standard);
    EXPECT_EQ(page.emptyDescription(),
              QStringLiteral("Adicione #vazia a uma tarefa para vê-la aqui."));
    // The same page is refreshed with a tag that has one open task, which turns the titles to the
    // singular.
    page.refresh(QStringLiteral("uma"), tasks(), {}, now);
    EXPECT_EQ(page.tiles()[0].title, QStringLiteral("Tarefa"));
    EXPECT_EQ(page.tiles()[1].title, QStringLiteral("Aberta"));

    // Declared before the view that is built on it, so the clock is destroyed after the view.
    const Platform::ManualClock clock(now);
    TagOverviewView view(clock);
    page.refresh(QStringLiteral("vazia"), tasks(), {}, now);
    view.present(page, TaskCardAppearance{}, nullptr, nullptr);
    EXPECT_TRUE(view.showsEmptyPanel());
    // The view has not been shown yet, so isVisible() could not tell the blocks apart. isHidden()
    // reports whether the block itself was hidden.
    EXPECT_TRUE(view.priorityBlock()->isHidden());
    page.refresh(QStringLiteral("uma"), tasks(), {}, now);
    view.present(page, TaskCardAppearance{}, nullptr, nullptr);
    EXPECT_FALSE(view.showsEmptyPanel());
    QSignalSpy opened(&view, &TagOverviewView::selectionRequested);
    view.resize(900, 800);
    view.show();
    QCoreApplication::processEvents();
    // Emits the list's own signal for its first row, which tests the connection without depending
    // on where that row is drawn.
    emit view.taskList()->clicked(view.taskList()->model()->index(0, 0));
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(view.openButtons().size(), 1);
    EXPECT_EQ(view.openButtons().first()->accessibleName(),
              QStringLiteral("Abrir detalhes de única"));
    view.openButtons().first()->click();
    // The row and its button are two ways to the same signal, so the count goes from 1 to 2.
    EXPECT_EQ(opened.size(), 2);
}

// The page's rows are laid out at once, but their buttons exist only for the rows in view and
// follow the page as it scrolls.
TEST_F(TagScreensTest, OpenButtonsFollowTheRowsInView)
{
    // Titles are padded to three digits, "Tarefa 000" to "Tarefa 299", so each button's accessible
    // name points to exactly one row.
    for (int i = 0; i < 300; ++i)
        task(QStringLiteral("Tarefa %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("muitas"));
    TagOverviewPageModel page;
    page.refresh(QStringLiteral("muitas"), tasks(), {}, now);
    const Platform::ManualClock clock(now);
    TagOverviewView view(clock);
    view.present(page, TaskCardAppearance{}, nullptr, nullptr);
    view.resize(900, 800);
    view.show();
    // The buttons depend on which rows are in view, so the layout has to settle before they are
    // read.
    QCoreApplication::processEvents();
    ASSERT_EQ(view.listModel().rowCount(), 300);
    // Takes the expected name from the model's row, so the test holds whatever order the page
    // gives to tasks created at the same moment.
    const auto nameOf = [&](int row) {
        return TagOverviewPageModel::openDetailsName(*view.listModel().taskAt(row));
    };
    QList<QAbstractButton*> buttons = view.openButtons();
    ASSERT_FALSE(buttons.isEmpty());
    // A loose ceiling: it leaves room for changes in row height but fails if buttons were made for
    // all 300 rows.
    EXPECT_LT(buttons.size(), 40);
    EXPECT_EQ(buttons.first()->accessibleName(), nameOf(0));

    // The page itself scrolls, not the list. A QListView is no QScrollArea, so this search cannot
    // return the task list by mistake.
    auto* scrolling = view.findChild<QScrollArea*>();
    ASSERT_NE(scrolling, nullptr);
    scrolling->verticalScrollBar()->setValue(scrolling->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // Fetched again after scrolling, because the buttons read earlier belonged to the rows at the
    // top.
    buttons = view.openButtons();
    ASSERT_FALSE(buttons.isEmpty());
    EXPECT_LT(buttons.size(), 40);
    EXPECT_EQ(buttons.last()->accessibleName(), nameOf(299));
    const int lastY = buttons.last()->mapTo(&view, QPoint()).y();
    const QRect lastRow = view.taskList()->visualRect(view.listModel().index(299, 0));
    // Compares the vertical centres of the button and its row. Both are mapped into the view's
    // coordinates first, since visualRect() answers in those of the list's viewport.
    EXPECT_NEAR(lastY + buttons.last()->height() / 2,
                view.taskList()->viewport()->mapTo(&view, lastRow.center()).y(), 5);
    QSignalSpy opened(&view, &TagOverviewView::selectionRequested);
    buttons.last()->click();
    ASSERT_EQ(opened.size(), 1);
    // The signal must carry the task of row 299, so a button serving a new row after scrolling may
    // not keep an earlier row's task.
    EXPECT_EQ(opened.front().front().value<IssueTask*>(), view.listModel().taskAt(299));
}

TEST_F(TagScreensTest, APopoverRefusalSaysItsOwnReason)
{
    const struct Case {
        const char* typed;
        QString reason;
    } cases[] = {
        {"#  ", QStringLiteral("Informe um nome para salvar a etiqueta")},
        {"abcdefghijklmnopqrstu", QStringLiteral("Use no máximo 20 caracteres.")},
        {"Obra", QStringLiteral("Use um nome diferente de uma etiqueta existente.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TagToolbarTexts::refusalOf(QString::fromUtf8(c.typed)), c.reason);
    }
}

TEST(TagToolbarPopoverModelTest, ARefusalKeepsTheDraftAndSaysWhyWhileASuccessGoesBackToBrowsing)
{
    TagToolbarPopoverModel model;
    EXPECT_FALSE(model.isAdding());
    model.beginCreation();
    ASSERT_TRUE(model.isAdding());
    QList<TagEditorDraft> asked;
    std::optional<QString> answer = QStringLiteral("Use no máximo 20 caracteres.");
    // Stands in for the host. It reads `answer` by reference, so changing that variable changes
    // the next reply: a text refuses, and nullopt accepts.
    const auto create = [&](const TagEditorDraft& draft) {
        asked.append(draft);
        return answer;
    };
    model.setName(QStringLiteral("   "));
    EXPECT_FALSE(model.saveCreation(create));
    EXPECT_TRUE(asked.isEmpty()) << "a blank name asks nothing";

    model.setName(QStringLiteral("  obra  "));
    model.setColorName(QStringLiteral("teal"));
    EXPECT_FALSE(model.saveCreation(create));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().name, QStringLiteral("obra")) << "handed over trimmed";
    EXPECT_EQ(asked.first().colorName, QStringLiteral("teal"));
    EXPECT_EQ(model.creationError(), answer) << "the refusal's own reason";
    EXPECT_TRUE(model.isAdding());
    // The host was given "obra", but the draft keeps the spaces as typed, so a refusal does not
    // alter what the user sees.
    EXPECT_EQ(model.draft().name, QStringLiteral("  obra  "));

    answer = std::nullopt;
    EXPECT_TRUE(model.saveCreation(create));
    EXPECT_FALSE(model.isAdding());
    EXPECT_EQ(model.creationError(), std::nullopt);
    // Success also resets the draft: the colour goes from "teal" back to the default.
    EXPECT_EQ(model.draft().colorName, QStringLiteral("blue"));

    const struct Case {
        int tags;
        int height;
    } heights[] = {{0, 38}, {1, 38}, {6, 228}, {7, 260}, {40, 260}};
    for (const Case& c : heights) {
        SCOPED_TRACE(c.tags);
        EXPECT_EQ(TagToolbarPopoverModel::listHeight(c.tags), c.height);
    }
    // With no tags, the second argument decides between the empty state and showing nothing in the
    // list's place.
    EXPECT_EQ(TagToolbarPopoverModel::listArea(0, false),
              TagToolbarPopoverModel::ListArea::emptyState);
    EXPECT_EQ(TagToolbarPopoverModel::listArea(0, true), TagToolbarPopoverModel::ListArea::nothing);
    EXPECT_EQ(TagToolbarTexts::tagCountText(0), QStringLiteral("0 etiquetas"));
    EXPECT_EQ(TagToolbarTexts::tagCountText(1), QStringLiteral("1 etiqueta"));
}
