// A label drawn in an adaptive colour, resolved each time it paints, so it follows the
// appearance without being told.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QLabel>

class TintedLabel : public QLabel {
    Q_OBJECT
public:
    TintedLabel(const QString& text, const QFont& font, const DesignSystem::AdaptiveColor& color,
                QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DesignSystem::AdaptiveColor m_color;
};
