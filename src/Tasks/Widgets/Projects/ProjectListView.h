// The projects page: the "Projetos" header and a grid of the top-level projects' tiles ending
// with the "+ Novo Projeto" card, drawn from its page model; a tile's deletion asks first in a
// window-modal confirmation.
#pragma once

#include <QPointer>
#include <QWidget>

class ProjectListPageModel;
class QMessageBox;
namespace DesignSystem {
class AdaptiveGrid;
class CatalogCreationCard;
} // namespace DesignSystem

class ProjectListView : public QWidget {
public:
    explicit ProjectListView(ProjectListPageModel& page, QWidget* parent = nullptr);

    ProjectListPageModel& page() const { return m_page; }
    DesignSystem::AdaptiveGrid* grid() const { return m_grid; }
    DesignSystem::CatalogCreationCard* creationCard() const { return m_creation; }
    QMessageBox* deletionConfirmation() const;
    // Redraws the tiles from the page model.
    void refresh();

private:
    void presentConfirmation();

    ProjectListPageModel& m_page;
    DesignSystem::AdaptiveGrid* m_grid;
    DesignSystem::CatalogCreationCard* m_creation;
    QPointer<QMessageBox> m_confirmation;
};
