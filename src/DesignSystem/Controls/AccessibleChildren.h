// The accessible interfaces of a painted widget's parts, by index: each made on its first
// request and kept, registered, until the widget's own interface goes.
#pragma once

#include <QAccessible>
#include <QList>

namespace DesignSystem {

class AccessibleChildren {
public:
    AccessibleChildren() = default;
    AccessibleChildren(const AccessibleChildren&) = delete;
    AccessibleChildren& operator=(const AccessibleChildren&) = delete;
    ~AccessibleChildren()
    {
        for (const QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    // The part at `index` of `count`, made by `make(index)` the first time; null outside.
    template <class Make> QAccessibleInterface* at(int index, int count, const Make& make)
    {
        if (index < 0 || index >= count)
            return nullptr;
        while (m_ids.size() <= index)
            m_ids << QAccessible::registerAccessibleInterface(make(int(m_ids.size())));
        return QAccessible::accessibleInterface(m_ids.at(index));
    }
    int indexOf(const QAccessibleInterface* child) const
    {
        for (int i = 0; i < m_ids.size(); ++i)
            if (QAccessible::accessibleInterface(m_ids.at(i)) == child)
                return i;
        return -1;
    }

private:
    QList<QAccessible::Id> m_ids;
};

} // namespace DesignSystem
