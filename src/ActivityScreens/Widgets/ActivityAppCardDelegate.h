// Paints the activity page's app cards in a grid: the app's icon and name, a chevron, and its
// time, tasks and sessions; a selected card carries the accent tint. A click selects the app.
#pragma once

#include <QStyledItemDelegate>

class ActivityAppCardDelegate : public QStyledItemDelegate {
public:
    static constexpr int cardHeight = 116;
    static constexpr int gap = 12;

    enum Role { IdentityRole = Qt::UserRole + 1, NameRole, BundleRole, MetricsRole, SelectedRole };

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
