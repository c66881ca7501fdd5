// The filter bar of the task lists: the search field, the "Projeto", "Etiquetas" and
// "Prioridade" menus (and "Compromissos" where the timeline's engagement kinds belong), the
// "Limpar filtros" button while chips are active, and the active chips themselves, each
// removable with a click. The bar keeps no filter of its own: every edit goes out as a signal
// and the host sends the new state back. When one row does not fit, the menus and the clear
// button move to lines of their own.
#pragma once

#include "Model/Tasks/TaskFilterChip.h"
#include "Timeline/TimelineEngagementFilter.h"

#include <QWidget>
#include <functional>
#include <optional>

class QMenu;
namespace DesignSystem {
class AppFilterMenu;
class AppSearchField;
class StyledButton;
} // namespace DesignSystem

class TaskFilterBar : public QWidget {
    Q_OBJECT
public:
    explicit TaskFilterBar(QWidget* parent = nullptr);

    void setSearchText(const QString& text);
    void setChips(const QList<TaskFilterChip>& chips);
    const QList<TaskFilterChip>& chips() const { return m_chips; }
    // The options of the project and tag menus, in the order given.
    void setProjects(const QStringList& projectNames);
    void setAvailableTags(const QStringList& tags);
    // The tag menu's options as they are when the menu is built.
    void setAvailableTagSource(std::function<QStringList()> tags);
    // The "Compromissos" menu shows only with a set.
    void setEngagementKinds(const std::optional<QSet<TimelineEngagementKind>>& kinds);

    DesignSystem::AppSearchField* searchField() const { return m_search; }
    // "Projeto", "Etiquetas", "Prioridade", then "Compromissos" when shown.
    QList<DesignSystem::AppFilterMenu*> menus() const;
    // Made when first shown or first asked for, as is the "Compromissos" menu.
    DesignSystem::StyledButton* clearButton();
    // The text a chip shows: "#" before a tag, the value otherwise.
    static QString chipText(const TaskFilterChip& chip);
    QRectF chipRect(qsizetype index) const;
    // The menu of a chip menu as it reads now.
    void rebuildMenu(int menuIndex);
    void rebuildEngagementMenu();

signals:
    void searchTextEdited(const QString& text);
    // Every chip edit by the user; `chips` is the new list.
    void chipsEdited(const QList<TaskFilterChip>& chips);
    void engagementKindsEdited(const QSet<TimelineEngagementKind>& kinds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<QRectF> chipRects() const;
    void editChips(const QList<TaskFilterChip>& chips);
    QMenu* makeMenu(int menuIndex);
    void makeEngagementMenu();
    void refreshControls();
    void arrange();

    DesignSystem::AppSearchField* m_search;
    QList<DesignSystem::AppFilterMenu*> m_chipMenus;
    DesignSystem::AppFilterMenu* m_engagementMenu = nullptr;
    DesignSystem::StyledButton* m_clear = nullptr;
    QList<TaskFilterChip> m_chips;
    QStringList m_projects;
    std::function<QStringList()> m_tags;
    std::optional<QSet<TimelineEngagementKind>> m_engagementKinds;
    qreal m_chipsLeft = 0;
    qreal m_chipsTop = 0;
};
