// Paints one notice of the notices popover's list: its source's icon, its title (in the weight
// the list gives it) with the time it was recorded, its body when it has one, and a dot while
// it is unread; rows after the first have a divider above them, indented past the icon column.
// Each row is as tall as its wrapped texts at the list's width.
#pragma once

#include <QStyledItemDelegate>

class NotificationRowDelegate : public QStyledItemDelegate {
public:
    // The list's own inset on either side, and the divider's indent inside it.
    static constexpr int listPadding = 12;
    static constexpr int dividerIndent = 46;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Layout;
    static Layout layout(const QStyleOptionViewItem& option, const QModelIndex& index);
};
