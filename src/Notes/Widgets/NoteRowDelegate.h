// Paints one note row: the title (one line, elided) with the lock of a protected note, a
// two-line preview and the folder, on the selected accent while the note is open. Every row
// has the same height, so a list of thousands of notes is laid out without measuring a row.
#pragma once

#include <QStyledItemDelegate>

class NoteRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
