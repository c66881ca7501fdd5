/*
 * Checks which change signals a task list model sends when it gets a new list or hears that tasks
 * were saved. Both tests fill the model first, then attach a message catcher, Qt's model tester
 * and a signal log, and then make the change under test. The log turns signals into short text, so
 * the expected behaviour is a plain string comparison, while Qt's tester watches for signals that
 * disagree with the rows.
 */
#include "Tasks/List/TaskListModel.h"

#include "Platform/Core/Clock.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The model tester's complaints, kept until the test looks at them.
class ModelTesterComplaints {
public:
    ModelTesterComplaints()
    {
        s_complaints.clear();
        m_previous = qInstallMessageHandler(collect);
    }
    ~ModelTesterComplaints() { qInstallMessageHandler(m_previous); }
    const QStringList& list() const { return s_complaints; }

private:
    // Messages are not passed on to the previous handler, so while this object lives other
    // warnings are swallowed and only the model tester's are kept.
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtDebugMsg && QLatin1String(context.category) == "qt.modeltest")
            s_complaints << text;
    }
    // Static because Qt takes a plain function as its message handler, which cannot carry an
    // object. Two live instances would share this list, and the newer one would empty it.
    static inline QStringList s_complaints;
    QtMessageHandler m_previous = nullptr;
};

// What the model told its views, in order: "removed 2-4", "moved 5 to 0", "inserted 1-1",
// "changed 3-3", "reset".
class ModelSignals {
public:
    // The connections last as long as the model and hold a pointer to this log, so the log must
    // stay where it is and the model must not change after the log is gone.
    explicit ModelSignals(QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
                         [this](const QModelIndex&, int first, int last) {
                             m_log << QStringLiteral("removed %1-%2").arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
                         [this](const QModelIndex&, int first, int last) {
                             m_log << QStringLiteral("inserted %1-%2").arg(first).arg(last);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &model,
                         [this](const QModelIndex&, int from, int, const QModelIndex&, int to) {
                             // Qt gives the target as the row to land in front of, counted before
                             // the move. Moving row 0 behind row 2 therefore reads "moved 0 before
                             // 3".
                             m_log << QStringLiteral("moved %1 before %2").arg(from).arg(to);
                         });
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged, &model,
            [this](const QModelIndex& first, const QModelIndex& last) {
                m_log << QStringLiteral("changed %1-%2").arg(first.row()).arg(last.row());
            });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model,
                         [this] { m_log << QStringLiteral("reset"); });
    }
    // The signals since the last call, in one line a failure prints readably.
    std::string take() { return std::exchange(m_log, {}).join(u"; ").toStdString(); }

private:
    QStringList m_log;
};

class TaskListModelTest : public ::testing::Test {
protected:
    TaskListModelTest()
    {
        for (int i = 0; i < 10; ++i)
            tasks << records.task(QStringLiteral("tarefa %1").arg(i));
    }
    // The tasks at these places of `tasks`.
    QList<IssueTask*> at(const QList<int>& places) const
    {
        QList<IssueTask*> chosen;
        for (const int place : places)
            chosen << tasks.at(place);
        return chosen;
    }

    // The store comes first because the records are built on it, and both must exist before the
    // constructor body makes tasks.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::inSaoPaulo(2026, 12, 17, 9, 0)};
    QList<IssueTask*> tasks;
};

} // namespace

TEST_F(TaskListModelTest, ANewListIsSignalledAsItsDifferenceFromTheRowsShown)
{
    struct Case {
        const char* name;
        QList<int> before;
        QList<int> after;
        QStringList expected;
    };
    // Removals are expected from the bottom up, so the row numbers of ranges still to go stay
    // true. In the combined case 0,1,2,3,4,5 loses row 0 and becomes 1,2,3,4,5; row 1 moves before
    // row 3, giving 1,3,2,4,5; inserting at row 3 gives 1,3,2,7,4,5. A reset is expected when the
    // old and new lists share no task, except that emptying a list removes its rows.
    const QList<Case> cases{
        {"a first fill resets", {}, {0, 1, 2, 3}, {"reset"}},
        {"a search that narrows the list removes rows",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         {2, 5, 6},
         {"removed 7-9", "removed 3-4", "removed 0-1"}},
        {"a new task at the top is inserted", {0, 1, 2}, {9, 0, 1, 2}, {"inserted 0-0"}},
        {"the last task leaves", {0, 1, 2}, {0, 1}, {"removed 2-2"}},
        {"a task that moves up", {0, 1, 2, 3}, {0, 3, 1, 2}, {"moved 3 before 1"}},
        {"a task that moves down", {0, 1, 2, 3}, {1, 2, 0, 3}, {"moved 0 before 3"}},
        {"removed, moved and inserted at once",
         {0, 1, 2, 3, 4, 5},
         {1, 3, 2, 7, 4, 5},
         {"removed 0-0", "moved 1 before 3", "inserted 3-3"}},
        {"the same rows signal nothing", {0, 1, 2}, {0, 1, 2}, {}},
        {"another list altogether resets", {0, 1, 2}, {7, 8, 9}, {"reset"}},
        {"an emptied list removes its rows", {0, 1, 2}, {}, {"removed 0-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskListModel model{store.context().clock()};
        // Filled before the log is attached, so this first fill does not show up among the
        // signals.
        model.setTasks(at(c.before));
        // Made before the tester, which already checks the model while it is being constructed,
        // and destroyed after it.
        const ModelTesterComplaints complaints;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        ModelSignals signalled(model);
        model.setTasks(at(c.after));
        EXPECT_EQ(signalled.take(), c.expected.join(u"; ").toStdString());
        // Compares the task pointers in order, since the right signals alone would not prove the
        // right rows.
        EXPECT_TRUE(model.tasks() == at(c.after));
        EXPECT_EQ(complaints.list().join(u"; ").toStdString(), "");
    }
}

TEST_F(TaskListModelTest, SavedTasksRepaintTheirRowsOnly)
{
    TaskListModel model{store.context().clock()};
    model.setTasks(at({0, 1, 2, 3, 4}));
    const ModelTesterComplaints complaints;
    QAbstractItemModelTester tester(&model,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ModelSignals signalled(model);

    // Rows 1 and 2 touch and share one range, row 4 stands apart, and task 9 has no row among the
    // five shown.
    model.tasksChanged(
        {tasks[1]->rowId(), tasks[2]->rowId(), tasks[4]->rowId(), tasks[9]->rowId()});
    EXPECT_EQ(signalled.take(), "changed 1-2; changed 4-4")
        << "neighbours in one range; a task not shown in none";
    model.tasksChanged({tasks[9]->rowId()});
    model.tasksChanged({});
    EXPECT_EQ(signalled.take(), "");

    tasks[3]->setTitle(QStringLiteral("renomeada"));
    model.tasksChanged({tasks[3]->rowId()});
    EXPECT_EQ(signalled.take(), "changed 3-3");
    // Read after the notice, so a title the model had kept from before the rename would fail here.
    EXPECT_EQ(model.data(model.index(3), Qt::DisplayRole).toString(), QStringLiteral("renomeada"));
    EXPECT_EQ(complaints.list().join(u"; ").toStdString(), "");
}
