// The notices popover's list: one row per notice, in the order given, as each notice is when
// the list is made (the host makes a new list for every opening). A row gives its title in
// its weight (semibold while unread), its date, body, icon and read state, and the sentence
// a screen reader reads for it.
#pragma once

#include <QAbstractListModel>
#include <QList>

class AppNotification;

class NotificationListModel : public QAbstractListModel {
public:
    enum Role {
        // Qt::DisplayRole is the title shown, Qt::FontRole its font and
        // Qt::AccessibleTextRole the whole row read aloud.
        dateTextRole = Qt::UserRole + 1,
        bodyRole,
        iconNameRole,
        isUnreadRole,
    };

    explicit NotificationListModel(const QList<AppNotification*>& notifications,
                                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        QString title;
        QString dateText;
        QString body;
        QString iconName;
        QString accessibleText;
        bool isUnread = false;
    };

    QList<Row> m_rows;
};
