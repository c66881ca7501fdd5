// A symbol from the icon set drawn in one adaptive colour, for labels beside text.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QWidget>

namespace DesignSystem {

class SymbolLabel : public QWidget {
public:
    SymbolLabel(const QString& systemImage, AdaptiveColor color, int size,
                QWidget* parent = nullptr);
    void setSymbol(const QString& systemImage);
    const QString& symbol() const { return m_systemImage; }
    void setColor(AdaptiveColor color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_systemImage;
    AdaptiveColor m_color;
    int m_size;
};

} // namespace DesignSystem
