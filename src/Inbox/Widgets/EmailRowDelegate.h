// Paints one inbox row: the unread dot, the sender with the provider and category badges, the
// subject, two lines of snippet, and the three trailing buttons (create a task, assign the
// sender to newsletters, unsubscribe), whose clicks become signals with the row's message.
#pragma once

#include "Inbox/InboxPageModel.h"

#include <QStyledItemDelegate>

class InboxMessageListModel;

class EmailRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Button { createTask, assignNewsletter, unsubscribe };

    explicit EmailRowDelegate(const InboxMessageListModel& rows, QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    static QRectF buttonRect(const QRect& row, Button button);
    // The button's title, and why it is disabled (empty while enabled).
    static QString title(const InboxPageModel::Row& row, Button button);
    static QString hint(const InboxPageModel::Row& row, Button button);
    static bool isEnabled(const InboxPageModel::Row& row, Button button);

signals:
    void buttonClicked(const InboxMessage& message, EmailRowDelegate::Button button);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    const InboxMessageListModel& m_rows;
};
