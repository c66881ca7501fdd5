// Paints the rows of a task list (TaskListModel) on their card surface: accent bar, status
// glyph, title and metadata line, then the check-run icon, pull-request dot and tracked time.
// Nothing is a widget, so a long list costs only the rows on screen. A click on the status
// glyph asks for the task's toggle.
#pragma once

#include "DesignSystem/Theme/MeasuredAdvance.h"
#include "Model/Tasks/IssueTask.h"
#include <QStyledItemDelegate>

struct TaskRowContent;

class TaskRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The gap between two rows.
    static constexpr int rowSpacing = 8;

    explicit TaskRowDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The status glyph's rectangle within a row's rectangle.
    static QRect glyphRect(const QRect& rowRect, const TaskRowContent& content);

signals:
    void toggleRequested(IssueTask* task);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    // Most rows on screen share a priority, so its capsule's text is measured once for them.
    mutable DesignSystem::MeasuredAdvance m_priorityAdvance;
};
