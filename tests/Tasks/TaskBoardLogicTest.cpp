/*
 * Checks the task board's rules on plain points, rectangles and records: which column a task
 * belongs to, where a drop lands, how columns and cards are laid out, when a press becomes a drag,
 * how the arrow keys move and what a card shows. Tests that need tasks use a fixture with a store
 * of its own, while layout, gesture and keyboard tests work on values alone. Most are tables of
 * cases, with a trace naming the row that failed. Drop tests pair a column snapshot with card and
 * column frames, both looked up by ID, to get the planned order.
 */
#include "DesignSystem/Tokens/DomainColors.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Tasks/Board/BoardDropGeometry.h"
#include "Tasks/Board/TaskBoardCardContent.h"
#include "Tasks/Board/TaskBoardColumns.h"
#include "Tasks/Board/TaskBoardDragGesture.h"
#include "Tasks/Board/TaskBoardDrop.h"
#include "Tasks/Board/TaskBoardKeyboard.h"
#include "Tasks/Board/TaskBoardLayout.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

const QDateTime boardStamp = TestSupport::inSaoPaulo(2026, 12, 17, 9, 0);

class TaskBoardLogicTest : public ::testing::Test {
protected:
    // The status given here is only the execution status. A task completed through its TaskStatus
    // needs setStatusRawValue afterwards, as several tests do. Tasks made with the defaults tie on
    // both board order and creation time.
    IssueTask* task(const QString& title, ExecutionStatus status = ExecutionStatus::todo,
                    double boardOrder = 0, const QDateTime& createdAt = boardStamp)
    {
        IssueTask::Fields fields = records.taskFields(title);
        fields.executionStatusRawValue = rawValue(status);
        fields.boardOrder = boardOrder;
        fields.createdAt = createdAt;
        return records.task(fields);
    }

    // Cards of the column stacked 100 apart, centres at 100, 200, 300 ….
    static QHash<QString, QRectF> stackedFrames(const QList<IssueTask*>& tasks)
    {
        // Card i spans y from 60 + 100i to 140 + 100i, which leaves 20 between cards. Frames are
        // keyed by stable ID, so two tasks with the same ID would share one entry, the later frame
        // replacing the earlier.
        QHash<QString, QRectF> frames;
        for (qsizetype i = 0; i < tasks.size(); ++i)
            frames.insert(tasks[i]->stableID(), QRectF(20, 60 + 100 * qreal(i), 260, 80));
        return frames;
    }

    // The columns span x 16 to 296 and 313 to 593, so their centres are 156 and 453 with a gap of
    // 17 between them. Blocked and done have no frame, as if they had not been recorded.
    static QHash<QString, QRectF> twoColumnFrames()
    {
        return {{rawValue(ExecutionStatus::todo), QRectF(16, 16, 280, 800)},
                {rawValue(ExecutionStatus::doing), QRectF(313, 16, 280, 800)}};
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, boardStamp};
};

QStringList boardTitles(const QList<IssueTask*>& tasks)
{
    QStringList names;
    for (const IssueTask* task : tasks)
        names << task->title();
    return names;
}

} // namespace

// The stored execution status is not the last word: a completed task goes to done and one with an
// open blocker to blocked, which leaves doing empty though two tasks were stored with it. Within a
// column the lower board order comes first and, on a tie, the newer task: "às 11" stands before
// "às 10".
TEST_F(TaskBoardLogicTest, ColumnsFollowTheDerivedStatusAndTheBoardOrder)
{
    IssueTask* later = task("às 11", ExecutionStatus::todo, 1, boardStamp.addSecs(7200));
    task("na ordem 2", ExecutionStatus::todo, 2);
    IssueTask* earlier = task("às 10", ExecutionStatus::todo, 1, boardStamp.addSecs(3600));
    IssueTask* completed = task("concluída", ExecutionStatus::doing);
    completed->setStatusRawValue(rawValue(TaskStatus::completed));
    IssueTask* blocked = task("bloqueada", ExecutionStatus::doing);
    blocked->setBlockedBy(later);
    IssueTask* unknown = task("estranha");
    unknown->setExecutionStatusRawValue(QStringLiteral("Talvez"));

    const TaskBoardColumns columns(store.context().fetch<IssueTask>());
    EXPECT_EQ(boardTitles(columns.columnTasks(ExecutionStatus::todo)).mid(0, 3),
              (QStringList{"estranha", "às 11", "às 10"}));
    EXPECT_EQ(boardTitles(columns.columnTasks(ExecutionStatus::todo)).last(), "na ordem 2");
    EXPECT_EQ(columns.columnTasks(ExecutionStatus::done), QList<IssueTask*>{completed});
    EXPECT_EQ(columns.columnTasks(ExecutionStatus::blocked), QList<IssueTask*>{blocked});
    EXPECT_TRUE(columns.columnTasks(ExecutionStatus::doing).isEmpty());
    EXPECT_EQ(columns.task(earlier->stableID()), earlier);
    EXPECT_EQ(columns.task(QStringLiteral("nenhuma")), nullptr);
}

TEST_F(TaskBoardLogicTest, ADuplicateStableIDKeepsTheFirstTaskOnly)
{
    IssueTask* first = task("primeira", ExecutionStatus::doing);
    IssueTask* copy = task("cópia", ExecutionStatus::todo);
    copy->setStableID(first->stableID());
    IssueTask* other = task("outra");

    const TaskBoardColumns columns({first, copy, other, copy, nullptr});
    EXPECT_EQ(columns.tasks(), (QList<IssueTask*>{first, other}));
    EXPECT_EQ(columns.task(first->stableID()), first);
    EXPECT_EQ(columns.columnTasks(ExecutionStatus::todo), QList<IssueTask*>{other});

    // A drop of the shared ID moves the first task, and the copy is in no list.
    const auto drop = TaskBoardDropPlan::plan(columns, first->stableID(), QPointF(30, 500),
                                              twoColumnFrames(), stackedFrames({other}));
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->task, first);
    EXPECT_EQ(drop->ordered, (QList<IssueTask*>{other, first}));
}

TEST_F(TaskBoardLogicTest, CompletionFiguresRoundHalvesAwayFromZero)
{
    // One of eight is 12.5 percent and must give 13, where rounding halves to even would give 12.
    // No tasks at all gives 0 rather than a division by zero.
    struct Case {
        int done, total, percentage;
    } const cases[] = {{0, 0, 0}, {1, 3, 33}, {2, 3, 67}, {1, 8, 13}, {4, 4, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << " of " << c.total);
        QList<IssueTask*> tasks;
        for (int i = 0; i < c.total; ++i)
            tasks << task("t", i < c.done ? ExecutionStatus::done : ExecutionStatus::doing);
        // Built from this row's list and not from the store, which still holds the tasks of the
        // earlier rows.
        const TaskBoardColumns columns(tasks);
        EXPECT_EQ(columns.completedDayTaskCount(), c.done);
        EXPECT_EQ(columns.completedDayPercentage(), c.percentage);
    }
}

TEST_F(TaskBoardLogicTest, TheInsertionIndexCountsCentresStrictlyAbove)
{
    const QList<IssueTask*> column{task("a"), task("b"), task("c")};
    const QHash<QString, QRectF> frames = stackedFrames(column);
    // The centres are 100, 200 and 300. At y 200 only the first is strictly above, giving 1; at
    // 201 the second counts too, giving 2. Past the last centre the index equals the card count,
    // which means the end of the column.
    struct Case {
        qreal y;
        int index;
    } const cases[] = {{50, 0}, {150, 1}, {200, 1}, {201, 2}, {400, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(BoardDropGeometry::targetIndex(column, frames, c.y), c.index);
    }
    EXPECT_EQ(BoardDropGeometry::targetIndex(column, {}, 400), 0) << "unrecorded cards count not";
}

TEST_F(TaskBoardLogicTest, ColumnBandsMeetHalfwayBetweenCentres)
{
    const QList<ExecutionStatus>& kanban = TaskBoardColumns::kanbanColumns();
    // The centres 156 and 453 meet at 304.5, a point that still belongs to the left column; 305 is
    // already in the right one. The gap between the frames therefore has no dead zone. Only the
    // outer edges end the board: 10 is left of 16 and 600 is right of 593.
    struct Case {
        qreal x;
        std::optional<ExecutionStatus> status;
    } const cases[] = {
        {16, ExecutionStatus::todo},
        {304, ExecutionStatus::todo},
        {304.5, ExecutionStatus::todo},
        {305, ExecutionStatus::doing},
        {593, ExecutionStatus::doing},
        {10, std::nullopt},
        {600, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(BoardDropGeometry::targetStatus(c.x, kanban, twoColumnFrames()), c.status);
    }
    // With no frame recorded there is no band to fall in, so even an x within the usual range
    // finds no column.
    EXPECT_EQ(BoardDropGeometry::targetStatus(100, kanban, {}), std::nullopt);
}

// The dragged card must not count itself when its slot is found. Moving a to y 250 passes the
// centres of a and b; with a left out the index is 1, giving b, a, c. Counting a as well would
// give 2 and put it behind c.
TEST_F(TaskBoardLogicTest, ADropInsertsTheDraggedTaskWhereThePointerIs)
{
    IssueTask* a = task("a", ExecutionStatus::todo, 0);
    IssueTask* b = task("b", ExecutionStatus::todo, 1);
    IssueTask* c = task("c", ExecutionStatus::todo, 2);
    IssueTask* moving = task("em progresso", ExecutionStatus::doing);
    const TaskBoardColumns columns({a, b, c, moving});
    QHash<QString, QRectF> cards = stackedFrames({a, b, c});
    // The card in progress needs a frame too, since cards without one are not counted. Its centre
    // is at y 100, so a task dropped in its column at y 400 lands after it.
    cards.insert(moving->stableID(), QRectF(320, 60, 260, 80));

    struct Case {
        const char* name;
        IssueTask* dragged;
        QPointF at;
        std::optional<ExecutionStatus> target;
        QList<IssueTask*> ordered;
    } const cases[] = {
        {"own slot", a, {100, 90}, ExecutionStatus::todo, {a, b, c}},
        {"one slot down lands below the next card",
         a,
         {100, 250},
         ExecutionStatus::todo,
         {b, a, c}},
        {"to the end", a, {100, 900}, ExecutionStatus::todo, {b, c, a}},
        {"up to the top", c, {100, 20}, ExecutionStatus::todo, {c, a, b}},
        {"another column", moving, {100, 150}, ExecutionStatus::todo, {a, moving, b, c}},
        {"an empty column holds the task alone",
         a,
         {400, 400},
         ExecutionStatus::doing,
         {moving, a}},
        {"outside every column", a, {5, 100}, std::nullopt, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto drop = TaskBoardDropPlan::plan(columns, test.dragged->stableID(), test.at,
                                                  twoColumnFrames(), cards);
        // Checked before any use of the plan: the row outside every column expects none, and the
        // loop moves on without dereferencing it.
        ASSERT_EQ(drop.has_value(), test.target.has_value());
        if (!drop)
            continue;
        EXPECT_EQ(drop->task, test.dragged);
        EXPECT_EQ(drop->target, *test.target);
        EXPECT_EQ(boardTitles(drop->ordered), boardTitles(test.ordered));
    }
    // The point is a valid one, so it is the ID absent from the columns that leaves no plan.
    EXPECT_FALSE(TaskBoardDropPlan::plan(columns, QStringLiteral("sumiu"), {100, 90},
                                         twoColumnFrames(), cards));
}

// The wording depends on whether the blocker is still open and, if so, on whether the task itself
// is completed. A finished blocker counts as no dependency, so that task gets the same general
// message as one that was never blocked.
TEST_F(TaskBoardLogicTest, ARefusalIsWordedByTheOpenDependency)
{
    IssueTask* open = task("aberta");
    IssueTask* finished = task("feita", ExecutionStatus::done);
    finished->setStatusRawValue(rawValue(TaskStatus::completed));
    IssueTask* waiting = task("esperando");
    waiting->setBlockedBy(open);
    IssueTask* completedWaiting = task("concluída esperando");
    completedWaiting->setStatusRawValue(rawValue(TaskStatus::completed));
    completedWaiting->setBlockedBy(open);
    IssueTask* freed = task("liberada");
    freed->setBlockedBy(finished);

    EXPECT_EQ(TaskBoardDropPlan::refusalMessage(*waiting),
              "Esta tarefa tem uma dependência aberta e permanece em Bloqueado.");
    EXPECT_EQ(TaskBoardDropPlan::refusalMessage(*completedWaiting),
              "Esta tarefa concluída tem uma dependência aberta; reabra-a em Bloqueado.");
    EXPECT_EQ(TaskBoardDropPlan::refusalMessage(*freed), "Não foi possível mover a tarefa.");
    EXPECT_EQ(TaskBoardDropPlan::refusalMessage(*open), "Não foi possível mover a tarefa.");
}

TEST(TaskBoardLayoutTest, ColumnsShareTheWidthAboveTheMinimum)
{
    // Margins and gaps take 83: two sides of 16 and three gaps of 17. At 1000 wide the four
    // columns share 917, or 229.25 each. At 600 the share would be below the minimum of 160, so
    // the content keeps 4 × 160 + 83 = 723 and is wider than the space available.
    struct Case {
        qreal available, column, content;
    } const cases[] = {
        {600, 160, 723}, {723, 160, 723}, {1000, 229.25, 1000}, {1600, 379.25, 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        EXPECT_DOUBLE_EQ(TaskBoardLayout::kanbanColumnWidth(c.available), c.column);
        EXPECT_DOUBLE_EQ(TaskBoardLayout::kanbanContentWidth(c.available), c.content);
    }
    // 1203 less 83 gives four columns of 280, the first from 16 to 296 and the next from 313.
    // Cards are inset by 4 on each side, hence x 20 and width 272. The first card ends at 48 + 80
    // = 128 and the second starts 10 lower, at 138. A column without cards gets a placeholder in
    // the place of its first card.
    const TaskBoardGeometry geometry = TaskBoardGeometry::layout(
        1203, 500, 20, TaskBoardColumns::kanbanColumns(), {{80, 100}, {}, {}, {}});
    ASSERT_EQ(geometry.columns().size(), 4);
    EXPECT_EQ(geometry.columns()[0].frame.left(), 16);
    EXPECT_EQ(geometry.columns()[0].frame.right(), 296);
    EXPECT_EQ(geometry.columns()[1].frame.left(), 313);
    EXPECT_EQ(geometry.columns()[0].cards,
              (QList<QRectF>{QRectF(20, 48, 272, 80), QRectF(20, 138, 272, 100)}));
    EXPECT_EQ(geometry.columns()[1].placeholder, QRectF(317, 48, 272, 60));
    EXPECT_EQ(geometry.contentSize(), QSizeF(1203, 500));
    EXPECT_TRUE(geometry.columns()[0].divider.isNull());
    EXPECT_GT(geometry.columns()[1].divider.left(), geometry.columns()[0].frame.right());
}

TEST(TaskBoardLayoutTest, HitTestAndMarkersFollowTheCards)
{
    const TaskBoardGeometry geometry = TaskBoardGeometry::layout(
        1203, 400, 20, TaskBoardColumns::kanbanColumns(), {{80, 100}, {}, {}, {}});
    using Position = TaskBoardGeometry::CardPosition;
    // The cards cover y 48 to 128 and 138 to 238. The top edge at 48 hits, while 130 falls in the
    // gap, x 18 is in the column but left of its cards, and (400, 60) is on the placeholder of an
    // empty column, which is no card.
    struct Case {
        QPointF point;
        std::optional<Position> card;
    } const cases[] = {{{100, 48}, Position{0, 0}},  {{100, 130}, std::nullopt},
                       {{100, 200}, Position{0, 1}}, {{18, 60}, std::nullopt},
                       {{400, 60}, std::nullopt},    {{100, 400}, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        EXPECT_EQ(geometry.cardAt(c.point), c.card);
    }
    // A marker sits midway in the gap of 10: between 128 and 138 that is 133, and after the last
    // card, which ends at 238, it is 243. An empty column uses its whole placeholder as the
    // marker.
    EXPECT_EQ(geometry.insertionMarker(0, 1).center().y(), 133);
    EXPECT_EQ(geometry.insertionMarker(0, 2).center().y(), 243);
    EXPECT_EQ(geometry.insertionMarker(1, 0), geometry.columns()[1].placeholder);
}

TEST(TaskBoardLayoutTest, ScrollEdgesAndButtonsKeepWithinTheColumns)
{
    // Content of 1203 in a view of 1000 can scroll by 203. The ends have some slack: at offset 5
    // the left edge still counts as reached, and at 195, with 8 left, so does the right one, but
    // not at 194 with 9 left. Halfway, at 101.5, the column index is 2.
    struct Case {
        qreal offset;
        BoardHorizontalEdges edges;
    } const cases[] = {
        {0, {false, true, 0}},  {5, {false, true, 0}},   {101.5, {true, true, 2}},
        {194, {true, true, 3}}, {195, {true, false, 3}}, {203, {true, false, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(TaskBoardLayout::horizontalEdges(c.offset, 1203, 1000, 4), c.edges);
    }
    EXPECT_EQ(TaskBoardLayout::horizontalEdges(0, 1600, 1600, 4), (BoardHorizontalEdges{}));
    // The step starts from the target already set or, when there is none, from the column index in
    // the edges: 2 - 1 = 1. The result stays within the four columns, so a step right from 3
    // remains at 3.
    EXPECT_EQ(TaskBoardLayout::scrollTarget(3, {}, 1, 4), 3);
    EXPECT_EQ(TaskBoardLayout::scrollTarget(std::nullopt, {true, true, 2}, -1, 4), 1);
    EXPECT_EQ(TaskBoardLayout::scrollTarget(7, {true, true, 2}, 1, 4), 3);
}

TEST(TaskBoardDragGestureTest, SixPointsMakeADragAndFewerATap)
{
    // The distance is measured in a straight line: (3, 4) away is 5 and still a tap, though its
    // parts add up to 7. Exactly 6 is already a drag, in whichever direction.
    struct Case {
        QPointF to;
        TaskBoardDragGesture::Ending ending;
    } const cases[] = {{{105, 100}, TaskBoardDragGesture::Ending::tap},
                       {{103, 104}, TaskBoardDragGesture::Ending::tap},
                       {{106, 100}, TaskBoardDragGesture::Ending::drop},
                       {{100, 94}, TaskBoardDragGesture::Ending::drop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x() << "," << c.to.y());
        TaskBoardDragGesture gesture;
        gesture.press(QStringLiteral("card"), {100, 100}, 300);
        EXPECT_EQ(gesture.move(c.to), c.ending == TaskBoardDragGesture::Ending::drop);
        const TaskBoardDragGesture::Release released = gesture.release(c.to);
        EXPECT_EQ(released.ending, c.ending);
        EXPECT_EQ(released.stableID, QStringLiteral("card"));
        // Release ends the drag, so no ID may linger and make a later move look like part of it.
        EXPECT_FALSE(gesture.dragID());
    }
}

TEST(TaskBoardDragGestureTest, OneDragAtATimeKeepsItsCardAndWidth)
{
    TaskBoardDragGesture gesture;
    EXPECT_EQ(gesture.release({0, 0}).ending, TaskBoardDragGesture::Ending::none);
    gesture.press(QStringLiteral("primeiro"), {0, 0}, std::nullopt);
    ASSERT_TRUE(gesture.move({10, 0}));
    EXPECT_EQ(gesture.dragCardWidth(), TaskBoardDragGesture::defaultCardWidth);
    // A second press during a drag is ignored: the first card keeps its ID, and later moves update
    // only the location.
    gesture.press(QStringLiteral("segundo"), {50, 50}, 300);
    ASSERT_TRUE(gesture.move({60, 70}));
    EXPECT_EQ(gesture.dragID(), QStringLiteral("primeiro"));
    EXPECT_EQ(gesture.dragLocation(), QPointF(60, 70));
    EXPECT_EQ(gesture.release({61, 70}).stableID, QStringLiteral("primeiro"));
    EXPECT_EQ(gesture.dragLocation(), QPointF(61, 70)) << "kept until the next drag";
}

TEST_F(TaskBoardLogicTest, CardDatesPreferTheDeadlineAndTintOnlyOpenTasks)
{
    using DesignSystem::DeadlineTint;
    const QDateTime now = boardStamp;
    // Offsets are taken from a fixed now that is also passed to the card, so the tints do not
    // depend on the clock. In the first row the schedule is only 10 minutes away and would be
    // critical by itself; no tint there shows that the deadline two hours ahead decides both icon
    // and colour. A completed task keeps its date but loses the tint, even when overdue.
    struct Case {
        const char* name;
        std::optional<QDateTime> dueAt, scheduledAt;
        bool completed;
        QString icon;
        std::optional<DesignSystem::AdaptiveColor> tint;
    } const cases[] = {
        {"deadline wins", now.addSecs(7200), now.addSecs(600), false, "calendar", std::nullopt},
        {"critical", now.addSecs(600), std::nullopt, false, "calendar", DeadlineTint::critical()},
        {"warning", now.addSecs(1800), std::nullopt, false, "calendar",
         DeadlineTint::color(now.addSecs(1800), now)},
        {"overdue", now.addSecs(-60), std::nullopt, false, "calendar", DeadlineTint::overdue()},
        {"completed stays plain", now.addSecs(-60), std::nullopt, true, "calendar", std::nullopt},
        {"schedule alone", std::nullopt, now.addSecs(600), false, "calendar.badge.clock",
         DeadlineTint::critical()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IssueTask* dated = task(c.name);
        dated->setDueAt(c.dueAt);
        dated->setScheduledAt(c.scheduledAt);
        if (c.completed)
            dated->setStatusRawValue(rawValue(TaskStatus::completed));
        const auto card = TaskBoardCardContent::make(*dated, {}, {.now = now});
        ASSERT_TRUE(card.date);
        EXPECT_EQ(card.date->icon, c.icon);
        EXPECT_EQ(card.date->tint, c.tint);
    }
    const auto schedule = TaskBoardCardContent::make(*task("horário"), {}, {.now = now});
    EXPECT_FALSE(schedule.date);
}

TEST_F(TaskBoardLogicTest, CardFooterShowsThreeTagsTheLockFocusAndTrackedTime)
{
    IssueTask* open = task("aberta");
    IssueTask* tagged = task("etiquetada");
    // Five tags are cut to the first three. The colour is found under the lowercase name while the
    // label keeps its capital, and "obra", which has no entry, falls back to blue.
    tagged->setTagsText(QStringLiteral("Casa, obra, b, c, d"));
    TaskBoardCardContent::Inputs inputs;
    inputs.appearance.showTags = true;
    inputs.tagColorNames = {{QStringLiteral("casa"), QStringLiteral("green")}};
    const auto card = TaskBoardCardContent::make(*tagged, {}, inputs);
    ASSERT_EQ(card.tags.size(), 3);
    EXPECT_EQ(card.tags[0].text, "#Casa");
    EXPECT_EQ(card.tags[0].colorName, "green");
    EXPECT_EQ(card.tags[1].colorName, "blue");

    // Each row changes one thing on a fresh task and fresh inputs, so a footer can come only from
    // that change. Tracked time that the settings hide must not leave an empty footer behind.
    struct Case {
        const char* name;
        std::function<void(IssueTask&, TaskBoardCardContent::Inputs&)> setUp;
        bool footer;
    } const cases[] = {
        {"nothing", [](IssueTask&, auto&) {}, false},
        {"tracked time", [](IssueTask& t, auto&) { t.setActualSeconds(303); }, true},
        {"tracked time hidden",
         [](IssueTask& t, auto& in) {
             t.setActualSeconds(303);
             in.appearance.showTime = false;
         },
         false},
        {"timer", [](IssueTask&, auto& in) { in.isTimerActive = true; }, true},
        {"lock", [&](IssueTask& t, auto&) { t.setBlockedBy(open); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IssueTask* plain = task(c.name);
        TaskBoardCardContent::Inputs caseInputs;
        c.setUp(*plain, caseInputs);
        EXPECT_EQ(TaskBoardCardContent::make(*plain, {}, caseInputs).hasFooter(), c.footer);
    }
    IssueTask* timed = task("medida");
    // 3900 seconds is one hour of 3600 and 300 seconds more, so 1h 5m.
    timed->setActualSeconds(3900);
    EXPECT_EQ(TaskBoardCardContent::make(*timed, {}, {}).trackedTime, "1h 5m");
}

TEST_F(TaskBoardLogicTest, CardRowsFollowTheCardSettings)
{
    Project* project = records.project(QStringLiteral("Horavist"));
    IssueTask* full = task("completa");
    full->setProject(project);
    auto* done = store.insert<TaskChecklistItem>(
        TaskChecklistItem::Fields{.title = QStringLiteral("um"), .isCompleted = true});
    auto* open = store.insert<TaskChecklistItem>(TaskChecklistItem::Fields{.title = "dois"});
    TaskBoardCardContent::Inputs inputs;
    // The card counts the checklist items passed in here, which were never attached to the task.
    // With an empty list it shows no text at all rather than 0/0.
    auto card = TaskBoardCardContent::make(*full, {done, open}, inputs);
    EXPECT_EQ(card.projectName, "Horavist");
    EXPECT_EQ(card.checklistText, "1/2 subtarefas");
    EXPECT_EQ(card.padding, 12);
    EXPECT_FALSE(TaskBoardCardContent::make(*full, {}, inputs).checklistText);

    // The inputs are reused and build on the changes so far. Hiding the project name must not
    // remove the accent colour, which also comes from the project; only setting the accent to none
    // does.
    inputs.appearance.density = CardDensity::compact;
    inputs.appearance.showProject = false;
    inputs.appearance.colorAccent = CardColorAccent::project;
    card = TaskBoardCardContent::make(*full, {done}, inputs);
    EXPECT_EQ(card.padding, 8);
    EXPECT_FALSE(card.projectName);
    EXPECT_TRUE(card.accentColor);
    inputs.appearance.colorAccent = CardColorAccent::none;
    EXPECT_FALSE(TaskBoardCardContent::make(*full, {}, inputs).accentColor);
}

TEST(TaskBoardKeyboardTest, TheArrowsWalkTheCardsColumnByColumn)
{
    using TaskBoardKeyboard::Move;
    using Position = TaskBoardKeyboard::Position;
    // "A fazer" has three cards, "Em progresso" none, "Bloqueado" one, "Concluído" two.
    const QList<int> sizes{3, 0, 1, 2};
    // A position is column, then row. Right from {0, 2} passes column 1, which has no cards, and
    // in column 2 the row drops from 2 to 0, its only one. At the ends a move returns the same
    // position instead of wrapping round. A position that no longer holds a card, such as {1, 0},
    // is treated as none and goes to the first card.
    struct Case {
        const char* name;
        std::optional<Position> from;
        Move move;
        std::optional<Position> to;
    } const cases[] = {
        {"from none to the first card", std::nullopt, Move::down, Position{0, 0}},
        {"from none, any key", std::nullopt, Move::left, Position{0, 0}},
        {"down the column", Position{0, 0}, Move::down, Position{0, 1}},
        {"down stops at the last", Position{0, 2}, Move::down, Position{0, 2}},
        {"up stops at the first", Position{0, 0}, Move::up, Position{0, 0}},
        {"right skips an empty column, to its last row", Position{0, 2}, Move::right,
         Position{2, 0}},
        {"right at the same row", Position{2, 0}, Move::right, Position{3, 0}},
        {"right stays at the last column", Position{3, 1}, Move::right, Position{3, 1}},
        {"left skips the empty column", Position{2, 0}, Move::left, Position{0, 0}},
        {"end of the column", Position{0, 0}, Move::last, Position{0, 2}},
        {"home of the column", Position{3, 1}, Move::first, Position{3, 0}},
        {"a card that left its column starts again", Position{1, 0}, Move::down, Position{0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TaskBoardKeyboard::moved(c.from, c.move, sizes), c.to);
    }
    EXPECT_EQ(TaskBoardKeyboard::moved(std::nullopt, Move::down, {0, 0, 0, 0}), std::nullopt)
        << "an empty board has nowhere to go";
}
