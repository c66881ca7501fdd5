// A store holding every kind of record the local data document carries, with accents, "/"
// in texts, a task without deadline, a dependency, a project tree and repositories.
#pragma once

#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineNotificationRecord.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "TestStore.h"

namespace SyncTestSupport {

// A user routine with accents and "/" in its name, and one answered occurrence of it.
struct AnsweredRoutine {
    // Holds the id and name that the answer repeats, so the two belong together.
    Routine routine;
    // Refers to the routine by id and not by pointer, so both can be copied freely.
    RoutineNotificationRecord answer;
};

// With `id` the routine has that id rather than a new one.
inline AnsweredRoutine answeredRoutine(const QDateTime& t0, const QString& id = {})
{
    // The fields not set below keep what newUserRoutine gives them, including a fresh id. Tests
    // that compare whole documents therefore need to pass an id.
    Routine walk = Routine::newUserRoutine(QStringLiteral("Caminhada / alongamento"));
    if (!id.isEmpty())
        walk.id = id;
    walk.activeWeekdays = QList<qint64>{2, 4, 6};
    RoutineNotificationRecord answer;
    // The occurrence is named by the routine's id, "@" and the day. The day is written out rather
    // than taken from t0, so t0 should fall on 2026-03-07. The id must be final by this point, as
    // it is copied here and in the next line.
    answer.occurrenceID = walk.id + QStringLiteral("@2026-03-07");
    answer.routineID = walk.id;
    answer.routineName = walk.name;
    answer.originalScheduledAt = t0;
    // With t0 at 09:00:00, the occurrence is snoozed at 09:05:00 (300 s), moved to 09:15:00 (900
    // s) and completed at 09:16:40 (1000 s). Four different instants make a mix-up of these fields
    // visible.
    answer.currentScheduledAt = t0.addSecs(900);
    answer.state = RoutineResponseState::done;
    answer.completedAt = t0.addSecs(1000);
    answer.snoozedAt = {t0.addSecs(300)};
    return {walk, answer};
}

// Inserts the records in order of dependency, because later ones hold pointers to earlier ones:
// project before child and repository, first task before the second and the checklist. It doesn't
// save, which is left to the caller, and it adds no routines; those come from answeredRoutine. The
// ids are fixed, so one store should be filled once.
inline void fillRichStore(TestSupport::TestStore& store, const QDateTime& t0)
{
    // The fields are given by position, so a field added in the middle of Project::Fields shifts
    // the values after it. The nullptr makes this project a root, and its update time is 5 s after
    // its creation so that the two can be told apart.
    Project* work = store.insert<Project>(Project::Fields{
        QStringLiteral("P-WORK"), QStringLiteral("Trabalho / Ação"), QStringLiteral("Descrição"),
        QStringLiteral("green"), false, 0, QStringLiteral("ownOnly"),
        QStringLiteral("https://git.example/orv/app.git"), nullptr, t0, t0.addSecs(5)});
    // The pointer to the project above makes this one its child, and the empty texts show how
    // fields without content are carried.
    Project* child = store.insert<Project>(Project::Fields{
        QStringLiteral("P-CHILD"), QStringLiteral("Módulo"), QString(), QStringLiteral("teal"),
        false, 0, QStringLiteral("inheritFromAncestors"), QString(), work, t0, t0});
    // Has the same URL as its project's own repositoryURL, so the address occurs both as text on
    // the project and as a record.
    ProjectRepository* repository = store.insert<ProjectRepository>(ProjectRepository::Fields{
        QStringLiteral("R-APP"), QStringLiteral("app"),
        QStringLiteral("https://git.example/orv/app.git"), 0, work, t0, t0});
    store.insert<TagDefinition>(QStringLiteral("TAG-1"), QStringLiteral("revisão"),
                                QStringLiteral("purple"), t0, t0);

    IssueTask::Fields first;
    first.stableID = QStringLiteral("T-1");
    first.title = QStringLiteral("Escrever a especificação / revisão");
    // Quotes and a line break force escaping when the text is written as JSON.
    first.detail = QStringLiteral("Olá, \"mundo\"\nsegunda linha");
    first.priorityRawValue = QStringLiteral("Alta");
    first.statusRawValue = QStringLiteral("Hoje");
    // The deadline is one day after the planned start, so swapping the two dates would be noticed.
    first.dueAt = t0.addDays(2);
    first.scheduledAt = t0.addDays(1);
    first.plannedDurationSeconds = 1800;
    first.originalEstimateSeconds = 3600;
    first.actualSeconds = 120;
    first.sourceLink = QStringLiteral("https://example.org/a/b?c=d");
    first.tagsText = QStringLiteral("revisão, urgente");
    first.branchName = QStringLiteral("feature/ação");
    first.pullRequestURL = QStringLiteral("https://git.example/orv/app/pull/7");
    first.commitHash = QStringLiteral("abc123");
    first.pullRequestState = QStringLiteral("open");
    first.checksState = QStringLiteral("passing");
    first.lastSyncedAt = t0.addSecs(60);
    // The project and the repository must agree: the repository was inserted as belonging to this
    // same project.
    first.project = work;
    first.repository = repository;
    first.createdAt = t0;
    first.updatedAt = t0.addSecs(30);
    // The inserted task is kept because the second task depends on it and both checklist items
    // belong to it.
    IssueTask* blocker = store.insert<IssueTask>(first);

    IssueTask::Fields second;
    second.stableID = QStringLiteral("T-2");
    second.title = QStringLiteral("Sem prazo");
    // This task is planned by day alone, without scheduledAt or dueAt, while the first has exact
    // times and no day key. Between them both ways of planning are covered.
    second.scheduledDayKey = QStringLiteral("2026-03-09");
    second.project = child;
    second.blockedBy = blocker;
    second.statusRawValue = QStringLiteral("Concluidos");
    // Set together with the completed status above; the first task has neither.
    second.completedAt = t0.addDays(3);
    second.createdAt = t0.addSecs(10);
    second.updatedAt = t0.addSecs(10);
    store.insert<IssueTask>(second);

    // A completed item with a completion time and a 600 s estimate; the next one is open, with
    // std::nullopt and 0. Their sort orders 0 and 1 keep them in sequence.
    store.insert<TaskChecklistItem>(TaskChecklistItem::Fields{
        QStringLiteral("Passo 1"), true, 0, blocker, t0, t0.addSecs(1), t0.addSecs(1), 600});
    store.insert<TaskChecklistItem>(TaskChecklistItem::Fields{
        QStringLiteral("Passo 2 / fim"), false, 1, blocker, t0, t0, std::nullopt, 0});

    // The body mixes Portuguese accents, a long dash and Greek letters with diacritics, so text
    // that isn't handled as Unicode throughout would be damaged.
    store.insert<BibleStudyNote>(BibleStudyNote::Fields{
        QStringLiteral("6F1B2C3D-0000-4000-8000-000000000001"), QStringLiteral("JHN.3.16"),
        QStringLiteral("Porque Deus amou o mundo — ἠγάπησεν"), QStringLiteral("Análise"),
        QStringLiteral("velmo"), QStringLiteral("gold"), t0, t0});
    // The colour is passed here as an enum value, whereas the note above takes its highlight as
    // raw text.
    store.insert<BibleVerseHighlight>(QStringLiteral("GEN.1.1"), BibleHighlightColor::rose, t0);
}

} // namespace SyncTestSupport
