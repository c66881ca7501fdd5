// Paints one execution of a rule as a card: the application and time of its newest step,
// then each step with its symbol in the colour of its outcome, a connector to the next step,
// its title, time and detail, and the note under a failed step.
#pragma once

#include <QStyledItemDelegate>

class RuleExecutionHistoryDelegate : public QStyledItemDelegate {
public:
    // The row carries the group's index into the list the view was given.
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
