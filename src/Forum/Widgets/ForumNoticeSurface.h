// The tinted, rounded panel the forum's notices sit on: a colour at a low opacity, and for the
// warnings a hairline of the same colour; or a surface with a hairline of its own, as a card.
// Its body is a vertical layout inset by `margin`.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QWidget>
#include <optional>

class QVBoxLayout;

class ForumNoticeSurface : public QWidget {

public:
    ForumNoticeSurface(DesignSystem::AdaptiveColor tint, double fillOpacity,
                       std::optional<double> strokeOpacity, int margin, int spacing,
                       QWidget* parent = nullptr);
    ForumNoticeSurface(DesignSystem::AdaptiveColor fill, DesignSystem::AdaptiveColor stroke,
                       int margin, int spacing, QWidget* parent = nullptr);

    QVBoxLayout* body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DesignSystem::AdaptiveColor m_fill;
    std::optional<DesignSystem::AdaptiveColor> m_stroke;
    QVBoxLayout* m_body;
};
