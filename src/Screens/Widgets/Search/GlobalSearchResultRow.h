// One result of the toolbar's global search: the item's symbol, its title and subtitle on one
// line each, the first (highlighted) row on the accent gradient. A content-style button.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "Screens/Search/GlobalSearchItem.h"

class GlobalSearchResultRow : public DesignSystem::StyledButton {
public:
    static constexpr int height = 46;

    GlobalSearchResultRow(const GlobalSearchItem& item, bool isSelected, QWidget* parent = nullptr);

    const GlobalSearchItem& item() const { return m_item; }
    QSize sizeHint() const override;

protected:
    void paintBackground(QPainter& painter, const QRectF& bounds) override;
    void paintLabel(QPainter& painter, const QRectF& bounds) override;

private:
    GlobalSearchItem m_item;
};
