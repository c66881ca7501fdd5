/*
 * Presents an AppSegmentedTabs to screen readers as a tab list with one child tab per option. Once
 * install() has registered the factory, Qt calls it to build the list's interface, and the list
 * makes a child from an index when asked for one. A child stores just the picker and that index
 * and reads options and selection at each call, so its answers follow the picker as it changes.
 */
#include "DesignSystem/Controls/SegmentedTabsAccessible.h"

#include "DesignSystem/Controls/AccessibleChildren.h"
#include "DesignSystem/Controls/AppHeaderTabs.h"
#include "DesignSystem/Controls/PressableAccessibleLeaf.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace DesignSystem::SegmentedTabsAccessible {
namespace {

// One option of a segmented picker, as a tab a screen reader can select.
class SegmentAccessible final : public DesignSystem::PressableAccessibleLeaf {
public:
    SegmentAccessible(AppSegmentedTabs* tabs, int index) : m_tabs(tabs), m_index(index) {}

    // The picker may be gone or have fewer options than when this child was made, so every read of
    // options() by index is checked here first: with three options, index 2 is valid and 3 is not.
    bool isValid() const override { return m_tabs && m_index < m_tabs->options().size(); }
    QWindow* window() const override { return m_tabs ? m_tabs->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_tabs.data());
    }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name && isValid() ? m_tabs->options().at(m_index).second
                                                      : QString();
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_tabs->segmentRect(m_index).toAlignedRect();
        return QRect(m_tabs->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isValid() && m_tabs->options().at(m_index).first == m_tabs->selection();
        state.disabled = m_tabs && !m_tabs->isEnabled();
        return state;
    }
    void press() override
    {
        if (m_tabs)
            m_tabs->choose(m_index);
    }

private:
    // Becomes null when the picker is destroyed, which a screen reader's hold on this child may
    // outlast.
    QPointer<AppSegmentedTabs> m_tabs;
    int m_index;
};

class SegmentedTabsAccessible final : public QAccessibleWidget {
public:
    explicit SegmentedTabsAccessible(AppSegmentedTabs* tabs)
        : QAccessibleWidget(tabs, QAccessible::PageTabList)
    {
    }

    int childCount() const override { return int(tabs()->options().size()); }
    QAccessibleInterface* child(int index) const override
    {
        return m_segments.at(index, childCount(),
                             [this](int i) { return new SegmentAccessible(tabs(), i); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return m_segments.indexOf(child);
    }

private:
    AppSegmentedTabs* tabs() const { return static_cast<AppSegmentedTabs*>(widget()); }
    // Mutable because child() is const yet may have to make an interface.
    mutable AccessibleChildren m_segments;
};

QAccessibleInterface* segmentedTabsFactory(const QString& className, QObject* object)
{
    // Null tells Qt to go on to other factories; Qt also asks with the names of base classes, so a
    // subclass of the picker is matched too.
    return className == QLatin1String("DesignSystem::AppSegmentedTabs") && object
               ? new SegmentedTabsAccessible(static_cast<AppSegmentedTabs*>(object))
               : nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(segmentedTabsFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace DesignSystem::SegmentedTabsAccessible
