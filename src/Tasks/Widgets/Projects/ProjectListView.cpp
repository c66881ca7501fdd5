/*
 * Draws the project tiles in a grid and turns what the user does on them into calls on the page
 * model. Control runs in a circle: a tile's signal reaches the model, the model's change signal
 * leads to a refresh, and the refresh refills the grid and asks for confirmation if a deletion is
 * pending. The model is held by reference and must outlive the view.
 */
#include "Tasks/Widgets/Projects/ProjectListView.h"

#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Layout/CatalogCreationCard.h"
#include "DesignSystem/Layout/PageContainer.h"
#include "Model/Projects/Project.h"
#include "Tasks/Projects/ProjectListPageModel.h"
#include "Tasks/Widgets/Projects/ProjectTileButton.h"

#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

ProjectListView::ProjectListView(ProjectListPageModel& page, QWidget* parent)
    : QWidget(parent), m_page(page)
{
    setAccessibleName(ProjectListPageModel::title);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new DesignSystem::ScreenHeader(ProjectListPageModel::title));
    // The factory ignores the id: a tile starts blank and gets its project from refresh(). Its
    // signals carry the project held at that moment, so they are connected just once.
    m_grid = new DesignSystem::AdaptiveGrid(240, 380, 12, [this](const QString&) {
        auto* tile = new ProjectTileButton;
        connect(tile, &ProjectTileButton::selectRequested, this,
                [this](Project* project) { m_page.select(project); });
        connect(tile, &ProjectTileButton::pinRequested, this,
                [this](Project* project) { m_page.togglePin(project); });
        connect(tile, &ProjectTileButton::deleteRequested, this,
                [this](Project* project) { m_page.requestDeletion(project); });
        return tile;
    });
    m_creation = new DesignSystem::CatalogCreationCard(ProjectListPageModel::creationTitle,
                                                       ProjectListPageModel::creationHint,
                                                       [this] { m_page.beginCreation(); });
    m_grid->setCreationCell(m_creation);
    column->addWidget(m_grid);
    column->addStretch();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new DesignSystem::PageContainer(true, content));
    // The signal covers later changes only, so the first drawing needs its own call.
    connect(&m_page, &ProjectListPageModel::changed, this, &ProjectListView::refresh);
    refresh();
}

QMessageBox* ProjectListView::deletionConfirmation() const
{
    return m_confirmation;
}

void ProjectListView::refresh()
{
    const QList<ProjectTile> tiles = m_page.tiles();
    QStringList ids;
    for (const ProjectTile& tile : tiles)
        ids << tile.project->stableID();
    // The ids go in first because the loop below relies on finding a cell for each one. The cast
    // holds since the factory makes nothing but ProjectTileButton.
    m_grid->setItems(ids);
    for (const ProjectTile& tile : tiles)
        static_cast<ProjectTileButton*>(m_grid->cell(tile.project->stableID()))->setTile(tile);
    // Further changes may arrive while the question is open; the second condition keeps them from
    // stacking another dialog on it.
    if (m_page.projectPendingDeletion() && !m_confirmation)
        presentConfirmation();
}

// Window-modal, so the page stays responsive behind it; any way of closing it clears the
// pending deletion.
void ProjectListView::presentConfirmation()
{
    m_confirmation =
        new QMessageBox(QMessageBox::Warning, ProjectListPageModel::deletionTitle,
                        ProjectListPageModel::deletionTitle, QMessageBox::NoButton, this);
    // The dialog deletes itself on closing, which resets the QPointer and lets a later deletion
    // ask again.
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation->setInformativeText(m_page.deletionMessage());
    QPushButton* confirm = m_confirmation->addButton(ProjectListPageModel::deletionConfirmTitle,
                                                     QMessageBox::DestructiveRole);
    m_confirmation->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    // Escape and the close button end here as well, so the clicked button decides, not the result
    // code, which has no fixed meaning for custom buttons.
    connect(m_confirmation, &QMessageBox::finished, this, [this, confirm] {
        if (m_confirmation && m_confirmation->clickedButton() == confirm)
            m_page.confirmDeletion();
        else
            m_page.dismissDeletion();
    });
    m_confirmation->open();
}
