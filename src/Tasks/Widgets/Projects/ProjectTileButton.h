// One top-level project's tile on the projects page: a painted button (folder, name, the
// description in two lines, the figures), lit in the project's colour while selected, with the
// pin button over its top-trailing corner and a context menu to pin or delete. It only draws
// its tile and forwards the clicks.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "Tasks/Projects/ProjectTile.h"

namespace DesignSystem {
class AppIconButton;
}

class ProjectTileButton final : public DesignSystem::StyledButton {
    Q_OBJECT
public:
    static constexpr int tileHeight = 132;

    explicit ProjectTileButton(QWidget* parent = nullptr);

    void setTile(const ProjectTile& tile);
    const ProjectTile& tile() const { return m_tile; }
    DesignSystem::AppIconButton* pinButton() const { return m_pin; }
    QSize sizeHint() const override;

signals:
    void selectRequested(Project* project);
    void pinRequested(Project* project);
    void deleteRequested(Project* project);

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ProjectTile m_tile;
    DesignSystem::AppIconButton* m_pin = nullptr;
    QString m_pinLook;
};
