#include "ScreenReaderBridge.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDebug>
#include <QScopedValueRollback>
#include <QThread>
#include <QWidget>

namespace TestSupport {

namespace {

ScreenReaderBridge* reading = nullptr;

// Enough of a long list or a deep tree for what a reader walks at once.
constexpr int childrenRead = 200;
constexpr int deepestChain = 64;

QString described(QAccessibleInterface* node)
{
    QString text;
    QDebug(&text).nospace().noquote()
        << node->role() << " \"" << node->text(QAccessible::Name).left(60) << '"';
    if (const QObject* object = node->object()) {
        text +=
            QStringLiteral(" of %1").arg(QString::fromLatin1(object->metaObject()->className()));
        if (!object->objectName().isEmpty())
            text += QStringLiteral(" \"%1\"").arg(object->objectName());
    }
    return text;
}

QString described(const QAccessibleEvent* event)
{
    QString text;
    QDebug(&text).nospace().noquote() << event->type();
    if (const QObject* object = event->object())
        text +=
            QStringLiteral(" on %1").arg(QString::fromLatin1(object->metaObject()->className()));
    if (event->child() >= 0)
        text += QStringLiteral(" item %1").arg(event->child());
    return text;
}

// The events after which a reader reads a container's items again: it took the focus, appeared,
// or its items changed.
bool readsItemsAfter(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::Focus:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectReorder:
    case QAccessible::TableModelChanged:
    case QAccessible::SelectionWithin:
        return true;
    default:
        return false;
    }
}

// Where Qt leaves a child out of its parent's list on purpose, as in every Qt program: a view
// lists its items, not its scroll bars and viewport; a spin box speaks for its own edit (Qt names
// such parts "qt_…").
bool speaksForItsOwnParts(QAccessibleInterface* parent, QAccessibleInterface* child)
{
    const QObject* object = child->object();
    return object &&
           (parent->tableInterface() || object->objectName().startsWith(QLatin1String("qt_")));
}

// A window's parent is the application, which Qt answers for (listing the windows the platform
// has made, not popups); the app may give it an interface of its own once, before the first
// window, so the reader does not make it first.
bool isWindow(QAccessibleInterface* node)
{
    const QObject* object = node->object();
    return object && object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow();
}

// Qt counts every column of a list view's model among its items, though the list shows one, and
// warns for the others (a file dialog's list over the file system's four columns).
bool isListOverColumns(QAccessibleInterface* node)
{
    const QAccessibleTableInterface* table = node->tableInterface();
    return table && node->object() && node->object()->inherits("QListView") &&
           table->columnCount() > 1;
}

} // namespace

ScreenReaderBridge::ScreenReaderBridge(ScreenReaderReport report)
    : m_report(std::move(report)), m_previousHandler(qInstallMessageHandler(watchMessage))
{
    reading = this;
}

ScreenReaderBridge::~ScreenReaderBridge()
{
    reading = nullptr;
    qInstallMessageHandler(m_previousHandler);
}

bool ScreenReaderBridge::isReading()
{
    return reading != nullptr;
}

qsizetype ScreenReaderBridge::eventsRead()
{
    return reading ? reading->m_events : 0;
}

void ScreenReaderBridge::notifyAccessibilityUpdate(QAccessibleEvent* event)
{
    // What reading makes happen is no news; an object being destroyed is not asked about.
    if (m_reading || event->type() == QAccessible::ObjectDestroyed)
        return;
    QAccessibleInterface* node = event->accessibleInterface();
    if (!node || !node->isValid())
        return;
    ++m_events;
    const QScopedValueRollback<const QAccessibleEvent*> now(m_reading, event);
    read(node);
    // A reader takes the place of what shows; an object not yet placed in a shown window has no
    // place yet (its parent is the application, which lists the windows alone).
    if (!node->state().invisible)
        readParents(node);
    if (readsItemsAfter(event->type()))
        readChildren(node);
    if (event->type() == QAccessible::TextCaretMoved) {
        const int caret = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        if (const QAccessibleTextInterface* text = node->textInterface();
            text && (caret < 0 || caret > text->characterCount()))
            complain(QStringLiteral("%1 tells of its caret at %2 in %3 characters")
                         .arg(described(node))
                         .arg(caret)
                         .arg(text->characterCount()));
    }
}

void ScreenReaderBridge::read(QAccessibleInterface* node)
{
    (void)node->text(QAccessible::Name);
    (void)node->text(QAccessible::Description);
    (void)node->text(QAccessible::Value);
    (void)node->state();
    (void)node->rect();
    (void)node->childCount();
    if (QAccessibleTextInterface* text = node->textInterface())
        readText(node, text);
    if (const QAccessibleValueInterface* value = node->valueInterface()) {
        (void)value->currentValue();
        (void)value->minimumValue();
        (void)value->maximumValue();
    }
    if (const QAccessibleActionInterface* actions = node->actionInterface())
        for (const QString& action : actions->actionNames())
            (void)actions->localizedActionDescription(action);
    if (const QAccessibleTableInterface* table = node->tableInterface()) {
        (void)table->rowCount();
        (void)table->columnCount();
        (void)table->selectedCellCount();
    }
    if (const QAccessibleTableCellInterface* cell = node->tableCellInterface()) {
        const int row = cell->rowIndex();
        const int column = cell->columnIndex();
        QAccessibleInterface* table = cell->table();
        const QAccessibleTableInterface* rows = table ? table->tableInterface() : nullptr;
        if (!rows)
            complain(QStringLiteral("%1 is a cell of no table").arg(described(node)));
        else if (row < 0 || column < 0 || row >= rows->rowCount() || column >= rows->columnCount())
            complain(QStringLiteral("%1 says it is at row %2, column %3 of %4 × %5")
                         .arg(described(node))
                         .arg(row)
                         .arg(column)
                         .arg(rows->rowCount())
                         .arg(rows->columnCount()));
    }
}

void ScreenReaderBridge::readText(QAccessibleInterface* node, QAccessibleTextInterface* text)
{
    const int count = text->characterCount();
    const int caret = text->cursorPosition();
    // Qt's text edits tell of a document being replaced before its cursor is back on it.
    if (count < 0 && caret < 0)
        return;
    if (caret < 0 || caret > count)
        complain(QStringLiteral("%1 has its caret at %2 of %3 characters")
                     .arg(described(node))
                     .arg(caret)
                     .arg(count));
    for (int i = 0; i < text->selectionCount(); ++i) {
        int start = 0;
        int end = 0;
        text->selection(i, &start, &end);
        if (start < 0 || start > end || end > count)
            complain(QStringLiteral("%1 has a selection %2–%3 outside its %4 characters")
                         .arg(described(node))
                         .arg(start)
                         .arg(end)
                         .arg(count));
    }
    // The line under the caret, as a reader speaks it when the caret moves.
    int start = 0;
    int end = 0;
    (void)text->textAtOffset(qBound(0, caret, count), QAccessible::LineBoundary, &start, &end);
}

void ScreenReaderBridge::readChildren(QAccessibleInterface* node)
{
    if (isListOverColumns(node))
        return;
    const int count = node->childCount();
    for (int i = 0; i < qMin(count, childrenRead); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) {
            complain(QStringLiteral("%1 has %2 children and no child %3")
                         .arg(described(node))
                         .arg(count)
                         .arg(i));
            continue;
        }
        if (!child->isValid())
            continue; // its object is gone, as for a parent's above
        (void)child->role();
        (void)child->text(QAccessible::Name);
        (void)child->state();
        if (child->parent() != node)
            complain(QStringLiteral("child %1 of %2, %3, names another parent")
                         .arg(i)
                         .arg(described(node), described(child)));
        else if (const int index = node->indexOfChild(child); index != i)
            complain(QStringLiteral("child %1 of %2, %3, is found at %4")
                         .arg(i)
                         .arg(described(node), described(child))
                         .arg(index));
    }
}

void ScreenReaderBridge::readParents(QAccessibleInterface* node)
{
    QAccessibleInterface* child = node;
    for (int depth = 0; depth < deepestChain; ++depth) {
        if (isWindow(child))
            return;
        QAccessibleInterface* parent = child->parent();
        // An interface whose object is gone answers nothing (Qt's own calls on it dereference
        // its absent widget): the platform bridge asks it nothing either.
        if (!parent || !parent->isValid())
            return;
        if (speaksForItsOwnParts(parent, child))
            return;
        const int index = parent->indexOfChild(child);
        if (index < 0) {
            complain(QStringLiteral("%1 is not among the children of its parent %2")
                         .arg(described(child), described(parent)));
            return;
        }
        if (parent->child(index) != child) {
            complain(QStringLiteral("%1 is child %2 of %3, whose child %2 is another")
                         .arg(described(child))
                         .arg(index)
                         .arg(described(parent)));
            return;
        }
        child = parent;
    }
    complain(QStringLiteral("%1 has more than %2 parents").arg(described(node)).arg(deepestChain));
}

void ScreenReaderBridge::complain(const QString& problem)
{
    m_report(QStringLiteral("after %1, %2").arg(described(m_reading), problem));
}

void ScreenReaderBridge::watchMessage(QtMsgType type, const QMessageLogContext& context,
                                      const QString& message)
{
    ScreenReaderBridge* bridge = reading;
    if (bridge && type != QtDebugMsg && type != QtInfoMsg && QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread()) {
        const bool fromAccessibility = QByteArrayView(context.category ? context.category : "")
                                           .startsWith("qt.accessibility") ||
                                       message.startsWith(QLatin1String("QAccessible"));
        if (fromAccessibility || bridge->m_reading)
            bridge->m_report(!bridge->m_reading ? QStringLiteral("Qt warned: %1").arg(message)
                                                : QStringLiteral("after %1, Qt warned: %2")
                                                      .arg(described(bridge->m_reading), message));
    }
    if (bridge && bridge->m_previousHandler)
        bridge->m_previousHandler(type, context, message);
}

} // namespace TestSupport
