// The tinted, rounded panel the forum's notices sit on: a colour at a low opacity, and for the
// warnings a hairline of the same colour; its body is a vertical layout inset by `margin`.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QWidget>
#include <optional>

class QVBoxLayout;

class ForumNoticeSurface : public QWidget {
    Q_OBJECT

public:
    ForumNoticeSurface(DesignSystem::AdaptiveColor tint, double fillOpacity,
                       std::optional<double> strokeOpacity, int margin, int spacing,
                       QWidget* parent = nullptr);

    QVBoxLayout* body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DesignSystem::AdaptiveColor m_tint;
    double m_fillOpacity;
    std::optional<double> m_strokeOpacity;
    QVBoxLayout* m_body;
};
