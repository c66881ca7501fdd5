/*
 * Checks projects, task history, settings and tags, both as plain objects and through a store file
 * opened with the current schema. The in-memory tests set raw strings and read them back through
 * typed getters, which fall back to a default for unknown text. The file tests build linked
 * records, save, and then open the file again or fetch anew, so that ownership and stored values
 * are seen after the write. Records belong to their container, which must stay alive while their
 * pointers are used.
 */
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Settings/AppSettings.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

const QDateTime recordTime = QDateTime(QDate(2026, 5, 1), QTime(8, 0), Qt::UTC);

// The caller owns the container, and the context and records obtained from it end with it.
// Autosave is off, so what reaches the file is decided by the explicit saves in the tests.
std::unique_ptr<Store::ModelContainer> openStore(const QString& path)
{
    auto opened = Store::ModelContainer::open(StoreSchema::current(), {path});
    EXPECT_TRUE(opened.ok());
    auto container = std::move(opened).value();
    container->mainContext().setAutosaveEnabled(false);
    return container;
}

} // namespace

TEST(ProjectRecord, OnlyTheExactOwnOnlyValueStopsInheritance)
{
    Project project;
    EXPECT_EQ(project.colorName(), "blue");
    EXPECT_EQ(project.repositoryInheritance(), ProjectRepositoryInheritance::inheritFromAncestors);
    // The first entry spells out std::pair to fix the element type for the plain braces after it.
    // The comparison is exact: another case, a leading space or an empty string all mean
    // inheritance.
    for (const auto& [raw, expected] :
         {std::pair{"ownOnly", ProjectRepositoryInheritance::ownOnly},
          {"ownonly", ProjectRepositoryInheritance::inheritFromAncestors},
          {" ownOnly", ProjectRepositoryInheritance::inheritFromAncestors},
          {"", ProjectRepositoryInheritance::inheritFromAncestors}}) {
        project.setRepositoryInheritanceRawValue(QString::fromLatin1(raw));
        EXPECT_EQ(project.repositoryInheritance(), expected) << raw;
    }
}

TEST(ProjectRecord, DeletingAProjectTakesItsRepositoriesAndFreesItsTasks)
{
    TestSupport::TempFolder folder;
    auto container = openStore(folder.file("default.store"));
    auto& context = container->mainContext();
    // The project to be deleted sits in the middle of a chain, with a parent above and a child
    // below, so the test sees what happens in both directions.
    auto* parent = context.insert(std::make_unique<Project>());
    Project::Fields fields;
    fields.name = QStringLiteral("App");
    fields.parent = parent;
    fields.sortOrder = 4;
    auto* project = context.insert(std::make_unique<Project>(fields));
    auto* child = context.insert(std::make_unique<Project>());
    child->setParent(project);
    QList<ProjectRepository*> repositories;
    for (int i = 0; i < 2; ++i) {
        ProjectRepository::Fields r;
        r.project = project;
        r.sortOrder = i;
        repositories << context.insert(std::make_unique<ProjectRepository>(r));
    }
    QList<IssueTask*> tasks;
    for (int i = 0; i < 3; ++i) {
        IssueTask::Fields t;
        t.project = project;
        // All three tasks belong to the project, but only the first also points to a repository,
        // the second one. That task loses two links when the project goes.
        t.repository = i == 0 ? repositories[1] : nullptr;
        tasks << context.insert(std::make_unique<IssueTask>(t));
    }
    // The reverse lists are filled as soon as the links are set, before any save.
    EXPECT_EQ(project->repositories().size(), 2);
    EXPECT_EQ(repositories[1]->tasks(), QList<IssueTask*>{tasks[0]});
    ASSERT_TRUE(context.save().ok());

    // A second container reads the file afresh, so the deletion works on links loaded from disk
    // and not on the objects built above.
    auto reopened = openStore(folder.file("default.store"));
    auto& again = reopened->mainContext();
    Store::FetchDescriptor<Project> named;
    // The condition picks the middle project by the name set above; taking the first of all
    // projects could hit its parent or child.
    named.conditions = {Store::Condition::is("name", "App")};
    again.remove(again.fetch(named).first());
    ASSERT_TRUE(again.save().ok());

    // A third container shows what the deletion left in the file, apart from what the second one
    // holds in memory.
    auto after = openStore(folder.file("default.store"));
    EXPECT_TRUE(after->mainContext().fetch<ProjectRepository>().isEmpty());
    const auto remaining = after->mainContext().fetch<IssueTask>();
    // Tasks outlive their project. The first one's repository link is empty as well, because the
    // repository was deleted along with the project.
    ASSERT_EQ(remaining.size(), 3);
    for (const IssueTask* task : remaining) {
        EXPECT_EQ(task->project(), nullptr);
        EXPECT_EQ(task->repository(), nullptr);
    }
    const auto projects = after->mainContext().fetch<Project>();
    // Three projects less the deleted one leave two. The child isn't deleted with its parent and
    // isn't handed up to the grandparent.
    ASSERT_EQ(projects.size(), 2);
    for (const Project* p : projects)
        EXPECT_EQ(p->parent(), nullptr) << "the child became a root";
}

TEST(HistoryRecords, StoredStringsReadThroughTheirFallbacks)
{
    // The detail is passed as a null string and must read as empty text.
    IssueEventLog entry(IssueLogKind::attributionChanged, LogActor::aiAttribution, QString(),
                        recordTime, nullptr);
    EXPECT_EQ(entry.kindRawValue(), "attributionChanged");
    EXPECT_EQ(entry.detail(), "");
    // Unknown text reads as a note, but the raw value stays exactly as it was set, so reading an
    // entry doesn't rewrite what was stored.
    for (const char* raw : {"StatusChanged", " statusChanged", ""}) {
        entry.setKindRawValue(QString::fromLatin1(raw));
        EXPECT_EQ(entry.kind(), IssueLogKind::note) << raw;
        EXPECT_EQ(entry.kindRawValue(), QString::fromLatin1(raw));
    }
    // The fallback depends on the record: a log entry without an actor counts as the system's, a
    // comment without an author as the user's.
    entry.setActorRawValue(QString());
    EXPECT_EQ(entry.actor(), LogActor::system);

    TaskComment comment(QStringLiteral("ok"), LogActor::assistant, recordTime, nullptr);
    EXPECT_EQ(comment.author(), LogActor::assistant);
    comment.setAuthorRawValue(QString());
    EXPECT_EQ(comment.author(), LogActor::user);
    // "system" is a known value and is honoured, which shows that the user is only the fallback
    // for a comment.
    comment.setAuthorRawValue(QStringLiteral("system"));
    EXPECT_EQ(comment.author(), LogActor::system);
}

TEST(HistoryRecords, ATaskOwnsItsEntriesCommentsAndChecklist)
{
    TestSupport::TempFolder folder;
    auto container = openStore(folder.file("default.store"));
    auto& context = container->mainContext();
    auto* first = context.insert(std::make_unique<IssueTask>());
    auto* second = context.insert(std::make_unique<IssueTask>());
    // One entry and two comments with the same text, author and time all hang on the first task,
    // so its deletion has something of each kind to take along.
    context.insert(std::make_unique<IssueEventLog>(IssueLogKind::note, LogActor::user, "a",
                                                   recordTime, first));
    auto* c1 =
        context.insert(std::make_unique<TaskComment>("x", LogActor::user, recordTime, first));
    context.insert(std::make_unique<TaskComment>("x", LogActor::user, recordTime, first));
    TaskChecklistItem::Fields item;
    item.task = first;
    auto* step = context.insert(std::make_unique<TaskChecklistItem>(item));
    EXPECT_EQ(first->comments().size(), 2) << "equal comments are distinct records";

    // Setting the new owner takes the step out of the first task's list and puts it in the
    // second's at once, with no save between.
    step->setTask(second);
    EXPECT_TRUE(first->checklistItems().isEmpty());
    EXPECT_EQ(second->checklistItems(), QList<TaskChecklistItem*>{step});
    // A removed comment leaves its task's list before the save, and only that one goes although
    // the other is equal to it.
    context.remove(c1);
    EXPECT_EQ(first->comments().size(), 1);

    // The entry and the remaining comment go with their task. The checklist step survives because
    // it now belongs to the second task: deletion follows the current owner, not the first one.
    context.remove(first);
    ASSERT_TRUE(context.save().ok());
    EXPECT_TRUE(context.fetch<IssueEventLog>().isEmpty());
    EXPECT_TRUE(context.fetch<TaskComment>().isEmpty());
    EXPECT_EQ(context.fetch<TaskChecklistItem>().size(), 1);
}

TEST(SettingsRecord, ANewRecordHoldsTheDefaults)
{
    const AppSettings settings;
    EXPECT_FALSE(settings.trackingEnabled());
    EXPECT_EQ(settings.idleThresholdMinutes(), 3);
    EXPECT_EQ(settings.heartbeatSeconds(), 10);
    EXPECT_EQ(settings.breakReminderMinutes(), 50);
    EXPECT_EQ(settings.hydrationReminderMinutes(), 90);
    EXPECT_EQ(settings.lunchStartHour(), 12);
    EXPECT_EQ(settings.lunchEndHour(), 14);
    EXPECT_EQ(settings.dinnerStartHour(), 19);
    EXPECT_EQ(settings.dinnerEndHour(), 21);
    EXPECT_TRUE(settings.calendarBlocksNotifications());
    // With no card value set, the combined appearance must equal a default-constructed one, so the
    // two sets of defaults have to change together.
    EXPECT_EQ(settings.cardAppearance(), TaskCardAppearance{});
}

TEST(SettingsRecord, CardAppearanceReadsExactRawValues)
{
    AppSettings settings;
    // Each text is matched exactly and on its own: "Compact" falls back to comfortable and
    // "Project" to priority. The "comfortable" row with a valid accent shows that one setting
    // doesn't disturb the other.
    const QList<std::tuple<const char*, const char*, CardDensity, CardColorAccent>> cases{
        {"compact", "none", CardDensity::compact, CardColorAccent::none},
        {"Compact", "", CardDensity::comfortable, CardColorAccent::priority},
        {"comfortable", "project", CardDensity::comfortable, CardColorAccent::project},
        {"x", "Project", CardDensity::comfortable, CardColorAccent::priority}};
    for (const auto& [density, accent, expectedDensity, expectedAccent] : cases) {
        settings.setCardDensityRaw(QString::fromLatin1(density));
        settings.setCardColorAccentRaw(QString::fromLatin1(accent));
        EXPECT_EQ(settings.cardAppearance().density, expectedDensity) << density;
        EXPECT_EQ(settings.cardAppearance().colorAccent, expectedAccent) << accent;
    }
}

TEST(SettingsRecord, PinnedTagsAreReadRenamedAndRemoved)
{
    AppSettings settings;
    // The raw text holds one tag per line. Lines are trimmed, blank ones dropped and repeats
    // ignored whatever their case, with the first spelling kept, so these lines give Work and
    // Home.
    settings.setPinnedTagsRaw(QStringLiteral(" Work \n\nwork\nHome\n"));
    EXPECT_EQ(settings.pinnedTags(), (QStringList{"Work", "Home"}));
    EXPECT_TRUE(settings.isTagPinned("WORK"));
    // The lookup ignores case but doesn't trim the name it is given.
    EXPECT_FALSE(settings.isTagPinned(" Work"));

    // Changing a tag that isn't pinned must leave everything alone: the raw text keeps its blanks
    // and repeats, and updatedAt doesn't move.
    settings.setUpdatedAt(recordTime);
    settings.replacePinnedTag("Nope", "X");
    settings.removePinnedTag("Nope");
    EXPECT_EQ(settings.pinnedTagsRaw(), " Work \n\nwork\nHome\n");
    EXPECT_EQ(settings.updatedAt(), recordTime);

    // Renaming Work to a tag that is already pinned would list Home twice, so the two merge into
    // one. A real change also writes the tidy form of the text.
    settings.replacePinnedTag("work", "Home");
    EXPECT_EQ(settings.pinnedTagsRaw(), "Home");
    EXPECT_GT(settings.updatedAt(), recordTime);

    // The time is set back so that the removal has to write a stamp of its own; the one from the
    // rename would otherwise satisfy the check below.
    settings.setUpdatedAt(recordTime);
    settings.removePinnedTag("home");
    EXPECT_EQ(settings.pinnedTagsRaw(), "");
    EXPECT_GT(settings.updatedAt(), recordTime);
}

TEST(SettingsRecord, EveryFieldRoundTripsThroughTheStore)
{
    TestSupport::TempFolder folder;
    AppSettings::Fields f;
    f.trackingEnabled = true;
    f.heartbeatSeconds = 2;
    // Hour 30 doesn't exist in a day and still has to come back as 30: the store keeps the number
    // without limiting it.
    f.lunchStartHour = 30;
    f.lastRitualNotificationSyncAt = recordTime;
    f.pinnedTagsRaw = QStringLiteral("A\nB");
    f.cardShowTags = true;
    f.createdAt = recordTime;
    // Five seconds between the two times reveal a mix-up of the createdAt and updatedAt columns.
    f.updatedAt = recordTime.addSecs(5);
    {
        // The block closes the first container before the file is opened again, so the values
        // below can only come from disk.
        auto container = openStore(folder.file("default.store"));
        container->mainContext().insert(std::make_unique<AppSettings>(f));
        ASSERT_TRUE(container->mainContext().save().ok());
    }
    auto container = openStore(folder.file("default.store"));
    const auto all = container->mainContext().fetch<AppSettings>();
    ASSERT_EQ(all.size(), 1);
    const auto& g = all.first()->fields();
    EXPECT_TRUE(g.trackingEnabled);
    EXPECT_EQ(g.heartbeatSeconds, 2);
    EXPECT_EQ(g.lunchStartHour, 30);
    EXPECT_EQ(g.lastRitualNotificationSyncAt, recordTime);
    EXPECT_EQ(g.pinnedTagsRaw, "A\nB");
    EXPECT_TRUE(g.cardShowTags);
    EXPECT_EQ(g.createdAt, recordTime);
    EXPECT_EQ(g.updatedAt, recordTime.addSecs(5));
}

TEST(TagRecord, StoresWhatItIsGivenUnchecked)
{
    // Neither the 30-letter name nor the capital in "Blue" is cut or corrected by the record. The
    // default colour is the lower-case "blue".
    const QString longName(30, QLatin1Char('a'));
    const TagDefinition tag("ID", longName, "Blue", recordTime, recordTime);
    EXPECT_EQ(tag.name().size(), 30);
    EXPECT_EQ(tag.colorName(), "Blue");
    EXPECT_EQ(TagDefinition().colorName(), "blue");
}
