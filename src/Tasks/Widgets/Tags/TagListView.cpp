/*
 * Shows the tags as tiles in an adaptive grid keyed by each tag's stable ID. setTags hands the IDs
 * to the grid, which gets its tiles from the factory set in the constructor, and then fills each
 * tile with its count. Tile clicks and the creation card become signals, while a delete request
 * goes through askToDelete, which records the pending tag in the model until the dialog finishes.
 */
#include "Tasks/Widgets/Tags/TagListView.h"

#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "DesignSystem/Layout/CatalogCreationCard.h"
#include "DesignSystem/Layout/PageContainer.h"
#include "Model/Tasks/TagDefinition.h"
#include "Tasks/Widgets/Tags/TagDeletionConfirmation.h"
#include "Tasks/Widgets/Tags/TagTile.h"

#include <QMessageBox>
#include <QVBoxLayout>

TagListView::TagListView(QWidget* parent) : QWidget(parent)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new DesignSystem::ScreenHeader(TagListPageModel::title));
    // The factory ignores the ID and returns a blank tile; setTags supplies the content. The
    // handlers read the tile's count when they fire, not when they are connected, so they report
    // the tag the tile holds at that moment.
    m_grid = new DesignSystem::AdaptiveGrid(220, 340, 12, [this](const QString&) -> QWidget* {
        auto* tile = new TagTile;
        connect(tile, &QAbstractButton::clicked, this,
                [this, tile] { emit tagChosen(tile->count().definition); });
        connect(tile, &TagTile::deleteRequested, this,
                [this, tile] { askToDelete(tile->count().definition); });
        return tile;
    });
    m_creation = new DesignSystem::CatalogCreationCard(TagListPageModel::creationTitle,
                                                       TagListPageModel::creationHint,
                                                       [this] { emit creationRequested(); });
    m_grid->setCreationCell(m_creation);
    column->addWidget(m_grid);
    column->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DesignSystem::PageContainer(true, content));
}

void TagListView::setTags(const QList<TagCount>& counts, const TagDefinition* selected)
{
    m_counts = counts;
    QStringList ids;
    for (const TagCount& count : counts)
        ids.append(count.definition->stableID());
    // The grid must know the IDs before its cells are asked for by ID below. The casts to TagTile
    // rely on the factory creating nothing else. Selection is compared by pointer, so a null
    // selected marks no tile.
    m_grid->setItems(ids);
    for (const TagCount& count : counts)
        static_cast<TagTile*>(m_grid->cell(count.definition->stableID()))
            ->setCount(count, count.definition == selected);
}

// Matches the exact name against the counts last given to setTags and returns the first hit, or
// null if there is none.
TagTile* TagListView::tile(const QString& tagName) const
{
    for (const TagCount& count : m_counts)
        if (count.definition->name() == tagName)
            return static_cast<TagTile*>(m_grid->cell(count.definition->stableID()));
    return nullptr;
}

QMessageBox* TagListView::deletionConfirmation() const
{
    return m_confirmation;
}

void TagListView::askToDelete(TagDefinition* tag)
{
    m_model.askToDelete(tag);
    // The dialog runs the dismissal before the confirmation, so the model has already dropped its
    // pending tag when deletionConfirmed goes out. That is why the signal uses the captured
    // pointer and not the model.
    m_confirmation = TagDeletionConfirmation::ask(
        this, TagListPageModel::deletionMessage(tag->name()),
        [this, tag] { emit deletionConfirmed(tag); }, [this] { m_model.dismissDeletion(); });
}

#include "moc_TagListView.cpp"
