/*
 * Replaces Qt's stock accessibility for one named list view with a list of task rows that can be
 * opened and toggled. install hangs a RowActionsHolder on the view, which keeps the callbacks and
 * answers the keyboard, and registers the factory that Qt asks for an interface. The rows' objects
 * remember a stable ID instead of a position and look their row up in the model at each query, so
 * they stay correct when the list is sorted or filtered. Both the keys and doAction end in the
 * same callbacks.
 */
#include "Tasks/Widgets/List/TaskListAccessible.h"

#include "DesignSystem/Controls/PressableAccessibleLeaf.h"
#include "Model/Tasks/IssueTask.h"
#include "Tasks/List/TaskListModel.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QListView>
#include <QPointer>

namespace {

constexpr const char* actionsObjectName = "taskRowActions";

// The rows' actions, kept on the list, with the keys that run them on the current row.
class RowActionsHolder final : public QObject {
public:
    // A child of the list, so it is deleted with it, and actionsOf can find it there by its object
    // name.
    RowActionsHolder(QListView& rows, TaskListAccessible::RowActions actions)
        : QObject(&rows), actions(std::move(actions)), m_rows(rows)
    {
        setObjectName(QLatin1String(actionsObjectName));
        rows.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_rows || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is let through so that the keypad's Enter works. Repeats are
        // refused, or holding Space would complete and reopen the task over and over.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        IssueTask* task = m_rows.currentIndex().data(TaskListModel::TaskRole).value<IssueTask*>();
        // Other keys yield an empty function, which the check below treats like a missing
        // callback: the event goes on to the list.
        const auto& run = key->key() == Qt::Key_Space ? actions.toggle
                          : key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                              ? actions.open
                              : nullptr;
        if (!task || !run)
            return false;
        run(task);
        return true;
    }

    const TaskListAccessible::RowActions actions;

private:
    QListView& m_rows;
};

const RowActionsHolder* actionsOf(const QListView* rows)
{
    // By its name: the holder declares no meta-object of its own for findChild to tell it by.
    return rows ? dynamic_cast<const RowActionsHolder*>(rows->findChild<QObject*>(
                      QLatin1String(actionsObjectName), Qt::FindDirectChildrenOnly))
                : nullptr;
}

// Walks the rows one by one, so the cost grows with the list. A missing view, a missing model or
// an ID no longer listed gives an invalid index, on which data() returns an empty value.
QModelIndex rowOf(const QListView* rows, const QString& stableID)
{
    if (!rows || !rows->model())
        return {};
    const QAbstractItemModel* model = rows->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(TaskListModel::StableIDRole).toString() == stableID)
            return index;
    }
    return {};
}

// One task as an accessible list item. It can outlive its row and even the view, hence the
// QPointer and the fresh lookup in each answer.
class TaskRowAccessible : public DesignSystem::PressableAccessibleLeaf {
public:
    TaskRowAccessible(QListView* rows, QString stableID)
        : m_rows(rows), m_stableID(std::move(stableID))
    {
    }

    bool isValid() const override { return rowOf(m_rows, m_stableID).isValid(); }
    QWindow* window() const override { return m_rows ? m_rows->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_rows.data());
    }
    QString text(QAccessible::Text type) const override
    {
        const QModelIndex index = rowOf(m_rows, m_stableID);
        if (type == QAccessible::Name)
            return index.data(Qt::AccessibleTextRole).toString();
        if (type == QAccessible::Description)
            return index.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }
    QRect rect() const override
    {
        const QModelIndex index = rowOf(m_rows, m_stableID);
        if (!index.isValid())
            return {};
        const QRect row = m_rows->visualRect(index);
        // visualRect is relative to the viewport, while assistive technology expects screen
        // coordinates.
        return QRect(m_rows->viewport()->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QModelIndex index = rowOf(m_rows, m_stableID);
        state.invisible = !index.isValid();
        state.selectable = true;
        state.selected = index.data(TaskListModel::SelectedRole).toBool();
        // Focused only while the list itself has the keyboard, so the focus a screen reader is
        // told moves on with Tab.
        state.focusable = true;
        state.focused =
            index.isValid() && m_rows->hasFocus() && m_rows->currentIndex().row() == index.row();
        return state;
    }

    QStringList actionNames() const override
    {
        const IssueTask* task = taskShown();
        if (!task)
            return {};
        // The second name depends on the task's present state, so it changes once the task is
        // completed or reopened.
        return {pressAction(), TaskListModel::toggleActionName(*task)};
    }
    QString localizedActionDescription(const QString& name) const override
    {
        return name == pressAction() ? QStringLiteral("Abrir detalhes da tarefa") : name;
    }
    // The name is compared with the toggle name of this moment: a request made under the old name,
    // after the task has changed state, does nothing.
    void doAction(const QString& name) override
    {
        IssueTask* task = taskShown();
        const RowActionsHolder* holder = actionsOf(m_rows);
        if (!task || !holder)
            return;
        if (name == pressAction() && holder->actions.open)
            holder->actions.open(task);
        else if (name == TaskListModel::toggleActionName(*task) && holder->actions.toggle)
            holder->actions.toggle(task);
    }

private:
    IssueTask* taskShown() const
    {
        return rowOf(m_rows, m_stableID).data(TaskListModel::TaskRole).value<IssueTask*>();
    }

    QPointer<QListView> m_rows;
    QString m_stableID;
};

class TaskRowsAccessible : public QAccessibleWidget {
public:
    explicit TaskRowsAccessible(QListView* rows) : QAccessibleWidget(rows, QAccessible::List) {}

    int childCount() const override { return rows()->model() ? rows()->model()->rowCount() : 0; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        const QString stableID =
            rows()->model()->index(index, 0).data(TaskListModel::StableIDRole).toString();
        // Each stable ID is registered once and found again by its id, so a task keeps the same
        // object when it moves to another row.
        if (!m_children.contains(stableID)) {
            auto* row = new TaskRowAccessible(rows(), stableID);
            m_children.insert(stableID, QAccessible::registerAccessibleInterface(row));
        }
        return QAccessible::accessibleInterface(m_children.value(stableID));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = m_children.cbegin(); it != m_children.cend(); ++it) {
            // Compared by identity. For a task that has left the list rowOf is invalid and its row
            // is -1, the usual answer for no child.
            if (QAccessible::accessibleInterface(it.value()) == child)
                return rowOf(rows(), it.key()).row();
        }
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        return rows()->hasFocus() && rows()->currentIndex().isValid()
                   ? child(rows()->currentIndex().row())
                   : nullptr;
    }

private:
    QListView* rows() const { return static_cast<QListView*>(widget()); }
    mutable QHash<QString, QAccessible::Id> m_children;
};

// Qt offers the class names of an object to its factories; the object name limits this one to the
// task list, and returning null leaves other list views with their stock interface.
QAccessibleInterface* taskRowsFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QListView") || !object ||
        object->objectName() != QLatin1String(TaskListAccessible::rowsObjectName))
        return nullptr;
    return new TaskRowsAccessible(static_cast<QListView*>(object));
}

} // namespace

namespace TaskListAccessible {

// To be called before anything asks for the list's accessible interface, because Qt caches the
// first one it makes for an object and the factory recognises the list by the name set here. Call
// it once per list.
void install(QListView& rows, RowActions actions)
{
    new RowActionsHolder(rows, std::move(actions));
    static const bool installed = [] {
        QAccessible::installFactory(taskRowsFactory);
        return true;
    }();
    Q_UNUSED(installed);
    rows.setObjectName(QLatin1String(rowsObjectName));
}

} // namespace TaskListAccessible
