// The bar under the task list's header: the search field and the active filter chips, each
// removable with a click. Every edit goes out as a signal; the host recomputes the list.
#pragma once

#include "Model/Tasks/TaskFilterChip.h"

#include <QWidget>

namespace DesignSystem {
class AppSearchField;
}

class TaskFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit TaskFilterBar(QWidget* parent = nullptr);

    void setSearchText(const QString& text);
    void setChips(const QList<TaskFilterChip>& chips);
    const QList<TaskFilterChip>& chips() const { return m_chips; }
    DesignSystem::AppSearchField* searchField() const { return m_search; }
    // The text a chip shows: "#" before a tag, the value otherwise.
    static QString chipText(const TaskFilterChip& chip);

signals:
    void searchTextEdited(const QString& text);
    // A chip was removed by the user; `chips` is what is left.
    void chipsEdited(const QList<TaskFilterChip>& chips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<QRectF> chipRects() const;

    DesignSystem::AppSearchField* m_search;
    QList<TaskFilterChip> m_chips;
};
