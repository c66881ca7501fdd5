// Paints one note row: the title (two lines at most) with the lock of a protected note, a
// two-line preview and the folder, on the selected accent while the note is open.
#pragma once

#include <QStyledItemDelegate>

class NoteRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
