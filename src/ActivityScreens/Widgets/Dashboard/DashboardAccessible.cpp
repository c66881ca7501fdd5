/*
 * Makes the dashboard's painted widgets readable to assistive technology, although their marks and
 * cells are not widgets. A factory registered with Qt maps a widget's class name to an interface;
 * for charts, rows and totals that interface hands out one child per painted item. Children hold
 * no text: each query runs a source function that reads the widget's current items, and the child
 * picks its own by position. The parent interface creates children on demand and deletes them with
 * itself.
 */
#include "ActivityScreens/Widgets/Dashboard/DashboardAccessible.h"

#include "ActivityScreens/Dashboard/DashboardContextMatrix.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardCompositionCard.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardContextRow.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardTrendChart.h"

#include <QAccessibleWidget>
#include <QHash>

namespace {

namespace M = DashboardContextMatrix;

// One painted item: read live from its widget by position, so it follows new metrics.
struct ItemText {
    QString name;
    QString value;
    QRectF rect; // in the widget's coordinates
};
using ItemSource = std::function<QList<ItemText>()>;

// Stands for the item at a fixed position, not for a particular piece of data. It keeps a bare
// pointer to its parent interface, which is sound because PaintedItems deletes its children in its
// destructor.
class PaintedItem final : public QAccessibleInterface {
public:
    PaintedItem(QAccessibleInterface* parent, QWidget* widget, int index, QAccessible::Role role,
                ItemSource source)
        : m_parent(parent), m_widget(widget), m_index(index), m_role(role),
          m_source(std::move(source))
    {
    }

    // Follows the list's length: if a chart goes from 7 marks to 5, the items at 5 and 6 become
    // invalid, and valid again if the marks return.
    bool isValid() const override { return m_widget && m_index < current().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget ? m_widget->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const QList<ItemText> items = current();
        // The list is read anew for each query and may have become shorter since this item was
        // made.
        if (m_index >= items.size())
            return {};
        if (t == QAccessible::Name)
            return items[m_index].name;
        // AT-SPI carries no value text, only numbers: screen readers there hear it as the
        // description.
        if (t == QAccessible::Value || t == QAccessible::Description)
            return items[m_index].value;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QList<ItemText> items = current();
        if (!m_widget || m_index >= items.size())
            return {};
        // Rounds outwards so the whole item is covered: 10.4, 5.2 with size 20.3 by 8 becomes 10,
        // 5 with size 21 by 9. Only the corner is mapped to the screen; the size stays.
        const QRect local = items[m_index].rect.toAlignedRect();
        return QRect(m_widget->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !m_widget || !m_widget->isVisible();
        return state;
    }

private:
    // The source captures a plain widget pointer, so it must not run once the widget is gone. The
    // QPointer turns null then, and an empty list makes the queries fall back to their empty
    // answers.
    QList<ItemText> current() const { return m_widget ? m_source() : QList<ItemText>{}; }

    QAccessibleInterface* m_parent;
    QPointer<QWidget> m_widget;
    int m_index;
    QAccessible::Role m_role;
    ItemSource m_source;
};

// A widget whose painted items are its children.
class PaintedItems : public QAccessibleWidget {
public:
    PaintedItems(QWidget* widget, QAccessible::Role role, QAccessible::Role itemRole,
                 ItemSource source)
        : QAccessibleWidget(widget, role), m_itemRole(itemRole), m_source(std::move(source))
    {
    }
    // Registered interfaces belong to Qt's accessibility cache, so they are removed there by id
    // instead of being deleted directly.
    ~PaintedItems() override
    {
        for (const QAccessible::Id id : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(m_source().size()); }
    // Gives the same interface for the same index every time, so a screen reader keeps its place
    // while values change. Null for an index outside the current list.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto found = m_items.constFind(index); found != m_items.cend())
            return QAccessible::accessibleInterface(*found);
        // The cast is needed because this function is const, while a child must return its parent
        // as non-const.
        auto* made =
            new PaintedItem(const_cast<PaintedItems*>(this), widget(), index, m_itemRole, m_source);
        m_items.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }
    // Finds only children that child() has already made; others give -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    // Takes screen coordinates. If items overlap, the first in the list wins; a point between
    // items gives null.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const QList<ItemText> items = m_source();
        for (int i = 0; i < items.size(); ++i)
            if (items[i].rect.contains(local))
                return child(i);
        return nullptr;
    }

private:
    QAccessible::Role m_itemRole;
    ItemSource m_source;
    // Ids by position, filled in from the const child(). Entries past the end stay when the list
    // shrinks and are used again when it grows.
    mutable QHash<int, QAccessible::Id> m_items;
};

// Presents the ring as a single graphic without children. Its value is also given as the
// description, and other texts come from the base class.
class RingAccessible final : public QAccessibleWidget {
public:
    explicit RingAccessible(DashboardCompositionRing* ring)
        : QAccessibleWidget(ring, QAccessible::Graphic), m_ring(ring)
    {
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return m_ring->accessibleValue();
        return QAccessibleWidget::text(t);
    }

private:
    DashboardCompositionRing* m_ring;
};

// Works for a widget whose cells() yields DashboardContextRow cells. It captures the widget, not
// its cells, so each call sees the current ones.
template <class Cells> ItemSource cellsOf(const Cells* widget)
{
    return [widget] {
        QList<ItemText> items;
        for (const DashboardContextRow::Cell& cell : widget->cells())
            items.append({cell.name, cell.value, cell.rect});
        return items;
    };
}

// A row is a button that expands and also a parent of cells, so it can be pressed as a whole or
// read cell by cell.
class ContextRowAccessible final : public PaintedItems {
public:
    explicit ContextRowAccessible(DashboardContextRow* row)
        : PaintedItems(row, QAccessible::Button, QAccessible::Cell, cellsOf(row)), m_row(row)
    {
        // Lets Qt report the row as the controller of objects connected to its click signal.
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return m_row->accessibleLabel();
        // The value tells whether the row is open, so the description is free for the hint, unlike
        // in painted items, where it repeats the value.
        case QAccessible::Value:
            return m_row->isExpanded() ? M::expanded : M::collapsed;
        case QAccessible::Help:
        case QAccessible::Description:
            return M::rowHint;
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Both flags are set from one source, so they always oppose each other.
        state.expanded = m_row->isExpanded();
        state.collapsed = !m_row->isExpanded();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // Uses the button's own click, so assistive technology takes the same path as the mouse.
        if (action == pressAction())
            m_row->click();
    }

private:
    DashboardContextRow* m_row;
};

// Qt calls this with class names from the object's meta-object chain, and null lets it try
// further. The strings must match the class names exactly: a renamed class still compiles but
// silently loses its interface. The casts rely on that match.
QAccessibleInterface* dashboardAccessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("DashboardCompositionRing"))
        return new RingAccessible(static_cast<DashboardCompositionRing*>(object));
    if (className == QLatin1String("DashboardTrendChart")) {
        auto* chart = static_cast<DashboardTrendChart*>(object);
        // Marks have their own type, so the chart builds its items here and not through cellsOf.
        return new PaintedItems(chart, QAccessible::Chart, QAccessible::Graphic, [chart] {
            QList<ItemText> items;
            for (const DashboardTrendChart::Mark& mark : chart->marks())
                items.append({mark.name, mark.value, mark.rect});
            return items;
        });
    }
    if (className == QLatin1String("DashboardContextRow"))
        return new ContextRowAccessible(static_cast<DashboardContextRow*>(object));
    if (className == QLatin1String("DashboardMatrixTotals")) {
        auto* totals = static_cast<DashboardMatrixTotals*>(object);
        return new PaintedItems(totals, QAccessible::Row, QAccessible::Cell, cellsOf(totals));
    }
    return nullptr;
}

} // namespace

namespace DashboardAccessible {

// Call before interfaces for these widgets are first requested, because Qt caches the one it finds
// for an object.
void install()
{
    // A static initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(dashboardAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace DashboardAccessible
