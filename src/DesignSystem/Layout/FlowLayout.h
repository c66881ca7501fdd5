// Wraps its items onto as many lines as they need: leading-aligned lines (from the right edge
// when its widget runs right to left), items top-aligned on each line, `spacing` between
// neighbours and between lines. An item wider than the width sits alone on its line; a hidden
// one takes no room.
#pragma once

#include <QLayout>
#include <optional>

namespace DesignSystem {

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(qreal spacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    // The size of items of these sizes for a proposed width (none: unbounded).
    static QSizeF flowSize(const QList<QSizeF>& items, std::optional<qreal> proposedWidth,
                           qreal spacing);
    // The top-left corner of each item inside `bounds`.
    static QList<QPointF> placements(const QList<QSizeF>& items, const QRectF& bounds,
                                     qreal spacing);

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    // Hidden widgets take no place and no spacing.
    QList<QLayoutItem*> shownItems() const;
    QList<QSizeF> itemSizes() const;

    qreal m_spacing;
    QList<QLayoutItem*> m_items;
};

} // namespace DesignSystem
