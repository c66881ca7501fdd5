/*
 * Takes a snapshot of the notices as plain strings and flags, then answers the view's queries from
 * that copy alone. No notice is kept after construction, so one that is later changed or deleted
 * leaves the rows as they were.
 */
#include "App/Widgets/NotificationListModel.h"

#include "App/Notices/NotificationsPopoverText.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "Model/Notices/AppNotification.h"

NotificationListModel::NotificationListModel(const QList<AppNotification*>& notifications,
                                             QObject* parent)
    : QAbstractListModel(parent)
{
    m_rows.reserve(notifications.size());
    for (const AppNotification* notice : notifications) {
        // The order must match the fields of `Row`: the first five are all strings, so a swap
        // would compile and show the wrong text.
        m_rows.append({notice->displayTitle(), NotificationsPopoverText::rowDate(*notice),
                       notice->body(), iconName(notice->source()),
                       NotificationsPopoverText::rowAccessibilityLabel(*notice), !notice->read()});
    }
}

int NotificationListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant NotificationListModel::data(const QModelIndex& index, int role) const
{
    // Also turns away rows out of range and indexes of another model, so the lookup below stays in
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return row.title;
    case Qt::FontRole:
        return DesignSystem::textFont(DesignSystem::TextStyle::subheadline,
                                      row.isUnread ? QFont::DemiBold : QFont::Normal);
    case Qt::AccessibleTextRole:
        return row.accessibleText;
    case dateTextRole:
        return row.dateText;
    case bodyRole:
        return row.body;
    case iconNameRole:
        return row.iconName;
    case isUnreadRole:
        return row.isUnread;
    default:
        return {};
    }
}
