/*
 * Builds the accessibility tree for the task board and for the status menu button. Below the
 * board's surface come the columns, below a column its cards, and below a card its trigger and,
 * for a task with a blocker, a lock. Columns, cards and their parts keep no copy of the task data:
 * they carry a column and a stable ID and ask the canvas at each call. The surface makes each of
 * them once under a string key and deletes them with itself. install registers the factory through
 * which Qt gets the top interfaces.
 */
#include "Tasks/Widgets/Board/TaskBoardAccessible.h"

#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/CountPhrase.h"
#include "Tasks/Board/ExecutionStatusMenu.h"
#include "Tasks/Widgets/Board/ExecutionStatusMenuButton.h"
#include "Tasks/Widgets/Board/TaskBoardCanvas.h"

#include <QHash>
#include <QPointer>

namespace {

class BoardElementAccessible;

// The board surface; it owns the interfaces of its columns, cards and triggers.
class BoardSurfaceAccessible : public QAccessibleWidget {
public:
    explicit BoardSurfaceAccessible(TaskBoardCanvas* canvas)
        : QAccessibleWidget(canvas, QAccessible::Pane, canvas->accessibleName())
    {
    }
    ~BoardSurfaceAccessible() override
    {
        // The elements point back to this surface with a plain pointer, so they must not outlive
        // it. Qt holds them by ID, which is why they are deleted through Qt and not directly.
        for (const QAccessible::Id id : std::as_const(m_elements))
            QAccessible::deleteAccessibleInterface(id);
    }

    TaskBoardCanvas* canvas() const { return static_cast<TaskBoardCanvas*>(widget()); }

    int childCount() const override { return int(TaskBoardColumns::kanbanColumns().size()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // One interface per element key, made on first use and kept while the board lives.
    QAccessibleInterface* element(const QString& key,
                                  const std::function<QAccessibleInterface*()>& make) const
    {
        // The same key has to give the same pointer each time, because indexOfChild finds a child
        // by comparing pointers.
        if (const auto found = m_elements.constFind(key); found != m_elements.constEnd())
            return QAccessible::accessibleInterface(*found);
        QAccessibleInterface* made = make();
        // Registering hands the interface to Qt, which keeps it under the returned ID. No QObject
        // stands for these elements, so Qt would not find them otherwise.
        m_elements.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

private:
    // Mutable because Qt's navigation calls are const, yet they are what creates the elements.
    mutable QHash<QString, QAccessible::Id> m_elements;
};

// A column, a card or a card's part: its place is looked up on the board each time it is read.
class BoardElementAccessible : public QAccessibleInterface {
public:
    // The numeric values go into the element keys, so they have to stay distinct.
    enum class Kind { column, card, trigger, lock };

    BoardElementAccessible(const BoardSurfaceAccessible* board, Kind kind, ExecutionStatus column,
                           QString stableID = {})
        : m_canvas(board->canvas()), m_board(board), m_kind(kind), m_column(column),
          m_stableID(std::move(stableID))
    {
    }

    bool isValid() const override
    {
        return m_canvas && (m_kind == Kind::column || task() != nullptr);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        // The handle can be null while the top-level widget has no native window yet.
        return m_canvas ? m_canvas->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override
    {
        switch (m_kind) {
        case Kind::column:
            // Qt expects a mutable interface here, while the element knows its board as const.
            return const_cast<BoardSurfaceAccessible*>(m_board);
        case Kind::card:
            // Goes through child, so the result is the cached column element. A column that is not
            // on the board has index -1, for which child gives null.
            return m_board->child(columnIndex());
        case Kind::trigger:
        case Kind::lock:
            return cardInterface(m_stableID);
        }
        return nullptr;
    }

    int childCount() const override
    {
        if (!isValid())
            return 0;
        if (m_kind == Kind::column)
            return int(tasks().size());
        // task() cannot be null here, as isValid has just found it for this kind.
        if (m_kind == Kind::card)
            return task()->blockedBy() ? 2 : 1;
        return 0;
    }

    QAccessibleInterface* child(int index) const override
    {
        if (!isValid() || index < 0 || index >= childCount())
            return nullptr;
        if (m_kind == Kind::column)
            return cardInterface(tasks()[index]->stableID());
        // Index 0 is the trigger and index 1 the lock. The lock is reached just when childCount is
        // 2, because the range check above has already turned larger indexes away.
        const Kind part = index == 0 ? Kind::trigger : Kind::lock;
        return m_board->element(partKey(part), [this, part] {
            return new BoardElementAccessible(m_board, part, m_column, m_stableID);
        });
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Each child comes from the surface's cache, so comparing pointers is enough. A card that
        // has left the column is not found and gives -1.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The order matters in a blocked card: the lock reports the whole card as its rectangle,
        // so the trigger has to be asked first or it could never be hit.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* found = child(i); found->rect().contains(x, y))
                return found;
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        // The cases below use the canvas and the task without further checks and rely on this one.
        if (!isValid())
            return {};
        switch (m_kind) {
        case Kind::column:
            if (t == QAccessible::Name)
                return title(m_column);
            if (t == QAccessible::Description)
                return CountPhrase::of(tasks().size(), QStringLiteral("tarefa"),
                                       QStringLiteral("tarefas"));
            return {};
        case Kind::card:
            if (t == QAccessible::Name)
                return task()->title();
            if (t == QAccessible::Description)
                return TaskBoardCardContent::openDetailsHint;
            return {};
        case Kind::trigger:
            if (t == QAccessible::Name)
                return ExecutionStatusMenu::accessibilityLabel;
            if (t == QAccessible::Value)
                return title(task()->executionStatus());
            if (t == QAccessible::Help)
                return ExecutionStatusMenu::tooltipText;
            return {};
        case Kind::lock:
            return t == QAccessible::Name ? TaskBoardCardContent::lockLabel : QString();
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRectF frame;
        switch (m_kind) {
        case Kind::column:
            // A key with no frame gives an empty rectangle, which contains no point, so childAt
            // passes over such an element.
            frame = m_canvas->columnFrames().value(TaskBoardColumns::columnKey(m_column));
            break;
        case Kind::card:
        case Kind::lock:
            frame = m_canvas->cardFrames().value(m_stableID);
            break;
        case Kind::trigger:
            frame = m_canvas->statusTriggerRect(m_stableID);
            break;
        }
        // Rounds outwards to whole pixels: a frame from 10.4 to 30.6 becomes 10 to 31, so nothing
        // drawn falls outside the reported area.
        const QRect local = frame.toAlignedRect();
        return QRect(m_canvas->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::Role role() const override
    {
        switch (m_kind) {
        case Kind::column:
            return QAccessible::List;
        case Kind::card:
            return QAccessible::ListItem;
        case Kind::trigger:
            return QAccessible::Button;
        case Kind::lock:
            return QAccessible::Graphic;
        }
        return QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (m_kind == Kind::card) {
            state.selectable = true;
            // The task is not null at this point, so a board without a selection marks no card as
            // selected.
            state.selected = m_canvas->selectedTask() == task();
            state.focusable = true;
            // The canvas remembers a focused card by itself, so the card counts as focused only
            // while the canvas has the keyboard.
            state.focused = m_canvas->hasFocus() && m_canvas->focusedCardID() == m_stableID;
        }
        if (m_kind == Kind::trigger)
            state.hasPopup = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Cards and triggers can be pressed, so the other kinds answer null. The cast comes first
        // because the caller turns the untyped pointer back into exactly this interface. The
        // object is a member, so the caller does not own it.
        return type == QAccessible::ActionInterface && m_kind != Kind::column &&
                       m_kind != Kind::lock
                   ? static_cast<QAccessibleActionInterface*>(&m_actions)
                   : nullptr;
    }

private:
    // Pressing a card selects it; pressing the trigger opens the status menu.
    class Actions : public QAccessibleActionInterface {
    public:
        explicit Actions(BoardElementAccessible& element) : m_element(element) {}
        QStringList actionNames() const override { return {pressAction()}; }
        void doAction(const QString& name) override
        {
            // A client may hold the element for a while, so the task is looked up again before
            // acting; if it has left the column, nothing happens.
            if (name != pressAction() || !m_element.isValid())
                return;
            TaskBoardCanvas* canvas = m_element.m_canvas;
            if (m_element.m_kind == Kind::trigger)
                canvas->openStatusMenu(m_element.m_stableID);
            else
                emit canvas->selectionRequested(m_element.task());
        }
        QStringList keyBindingsForAction(const QString&) const override { return {}; }

    private:
        BoardElementAccessible& m_element;
    };

    int columnIndex() const { return int(TaskBoardColumns::kanbanColumns().indexOf(m_column)); }
    // Reads the canvas without a null check, so callers have to test isValid first.
    const QList<IssueTask*>& tasks() const { return m_canvas->columns().columnTasks(m_column); }
    IssueTask* task() const
    {
        IssueTask* found = m_canvas ? m_canvas->columns().task(m_stableID) : nullptr;
        // A card is identified by ID and column together. A task found in another column is
        // treated as absent, which is what makes its old element invalid.
        return found && found->executionStatus() == m_column ? found : nullptr;
    }
    QString partKey(Kind part) const
    {
        // Kind, column and ID make the key unique. For ID a7 in the column with value 1, the card
        // is 1:1:a7, its trigger 2:1:a7 and its lock 3:1:a7. The ID is filled in last, so a
        // percent sign in it is not read as a placeholder.
        return QStringLiteral("%1:%2:%3").arg(int(part)).arg(int(m_column)).arg(m_stableID);
    }
    QAccessibleInterface* cardInterface(const QString& stableID) const
    {
        const QString key =
            QStringLiteral("%1:%2:%3").arg(int(Kind::card)).arg(int(m_column)).arg(stableID);
        // The lambda runs before element returns, if at all, so capturing `this` is no lifetime
        // problem.
        return m_board->element(key, [this, stableID] {
            return new BoardElementAccessible(m_board, Kind::card, m_column, stableID);
        });
    }

    // Becomes null when the canvas is destroyed, which isValid then reports to clients that still
    // hold the element.
    QPointer<TaskBoardCanvas> m_canvas;
    const BoardSurfaceAccessible* m_board;
    Kind m_kind;
    ExecutionStatus m_column;
    QString m_stableID;
    Actions m_actions{*this};
};

// Defined after the element class because it creates one and needs the complete type.
QAccessibleInterface* BoardSurfaceAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const ExecutionStatus status = TaskBoardColumns::kanbanColumns()[index];
    // The key holds the index while the element holds the status, so the order of the kanban
    // columns has to stay fixed as long as the board lives.
    return element(QStringLiteral("column:%1").arg(index), [this, status] {
        return new BoardElementAccessible(this, BoardElementAccessible::Kind::column, status);
    });
}

int BoardSurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child)
            return i;
    return -1;
}

QAccessibleInterface* BoardSurfaceAccessible::childAt(int x, int y) const
{
    // Answers with the column and not the card in it; a client gets further down by asking the
    // result again.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* column = child(i); column->rect().contains(x, y))
            return column;
    return nullptr;
}

// The status menu's own trigger: a button whose value is the status it shows. The status is its
// description too, which a screen reader says with a push button's name (it reads no value).
class StatusMenuButtonAccessible : public QAccessibleWidget {
public:
    explicit StatusMenuButtonAccessible(ExecutionStatusMenuButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        // Makes Qt report the objects connected to this signal as controlled by the button. The
        // signature has to be written in Qt's normalised form.
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return title(static_cast<ExecutionStatusMenuButton*>(widget())->menu().status());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Added to the state the widget already reports, such as disabled or focused, which would
        // be lost if it were built from scratch.
        state.hasPopup = true;
        return state;
    }
};

QAccessibleInterface* boardAccessibleFactory(const QString&, QObject* object)
{
    if (auto* canvas = qobject_cast<TaskBoardCanvas*>(object))
        return new BoardSurfaceAccessible(canvas);
    if (auto* button = qobject_cast<ExecutionStatusMenuButton*>(object))
        return new StatusMenuButtonAccessible(button);
    // Null tells Qt that this factory does not handle the object, so it goes on to the others.
    return nullptr;
}

} // namespace

namespace TaskBoardAccessible {

void install()
{
    // A local static is initialised on the first call alone, so each menu button can call install
    // from its constructor and the factory is still registered once.
    static const bool installed = [] {
        QAccessible::installFactory(boardAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace TaskBoardAccessible
