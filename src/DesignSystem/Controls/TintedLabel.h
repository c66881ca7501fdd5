// A label drawn in an adaptive colour, resolved each time it paints, so it follows the
// appearance without being told. Plain text only.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QLabel>

namespace DesignSystem {

class TintedLabel : public QLabel {
public:
    TintedLabel(const QString& text, const QFont& font, const AdaptiveColor& color,
                QWidget* parent = nullptr);

    AdaptiveColor color() const { return m_color; }
    void setColor(const AdaptiveColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AdaptiveColor m_color;
};

} // namespace DesignSystem
