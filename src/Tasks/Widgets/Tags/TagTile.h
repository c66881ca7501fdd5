// One tag on the tags page: "#" and the name beside a tag symbol in the tag's colour, the task
// count and the open count, on a card tinted and outlined in the tag's colour while selected.
// The whole tile is one button; its context menu offers the deletion.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "Tasks/Tags/TagListPageModel.h"

class TagTile : public DesignSystem::StyledButton {
    Q_OBJECT
public:
    static constexpr int tileHeight = 132;

    explicit TagTile(QWidget* parent = nullptr);
    void setCount(const TagCount& count, bool isSelected);
    const TagCount& count() const { return m_count; }
    QSize sizeHint() const override;

signals:
    void deleteRequested();

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TagCount m_count;
    QString m_name;
    QString m_colorName;
};
