// The tags page ("Etiquetas"): the header, then a grid of one tile per tag with the creation
// card last. A click on a tile asks to select the tag; its "Excluir" asks for a confirmation
// first. The view keeps nothing but the tag awaiting confirmation.
#pragma once

#include "Tasks/Tags/TagListPageModel.h"

#include <QPointer>
#include <QWidget>

class QMessageBox;
class TagTile;
namespace DesignSystem {
class AdaptiveGrid;
class CatalogCreationCard;
} // namespace DesignSystem

class TagListView : public QWidget {
    Q_OBJECT
public:
    explicit TagListView(QWidget* parent = nullptr);

    void setTags(const QList<TagCount>& counts, const TagDefinition* selected);

    TagTile* tile(const QString& tagName) const;
    DesignSystem::CatalogCreationCard* creationCard() const { return m_creation; }
    DesignSystem::AdaptiveGrid* grid() const { return m_grid; }
    QMessageBox* deletionConfirmation() const;
    // What a tile's "Excluir" does: the confirmation for that tag.
    void askToDelete(TagDefinition* tag);

signals:
    void tagChosen(TagDefinition* tag);
    void creationRequested();
    void deletionConfirmed(TagDefinition* tag);

private:
    TagListPageModel m_model;
    DesignSystem::AdaptiveGrid* m_grid;
    DesignSystem::CatalogCreationCard* m_creation;
    QList<TagCount> m_counts;
    QPointer<QMessageBox> m_confirmation;
};
