// A panel that paints a rounded fill in an adaptive colour behind its children, so their own
// palette (and with it the appearance they resolve colours for) stays the window's.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QWidget>

class DetailFilledPanel final : public QWidget {
public:
    DetailFilledPanel(DesignSystem::AdaptiveColor fill, qreal opacity, qreal cornerRadius,
                      QWidget* parent = nullptr);
    void setFill(DesignSystem::AdaptiveColor fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DesignSystem::AdaptiveColor m_fill;
    qreal m_opacity;
    qreal m_cornerRadius;
};
