// The drawn swatch of a highlight colour: a filled circle in the colour's token, or for no
// colour a struck-through ring, with a ring around it when it is the chosen one. As a button
// it is named by the colour's display name and carries the selected state.
#pragma once

#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Model/Bible/BibleHighlightColor.h"

class BibleHighlightSwatch final : public BibleSidebarButton {
    Q_OBJECT
public:
    BibleHighlightSwatch(BibleHighlightColor color, const QString& displayName, bool isChosen,
                         QWidget* parent = nullptr);

    BibleHighlightColor color() const { return m_color; }
    QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BibleHighlightColor m_color;
};
