// A small capsule label for repository and pull-request facts, tinted in one colour.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QWidget>

class RepoBadge : public QWidget {
public:
    RepoBadge(const QString& text, DesignSystem::AdaptiveColor color, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    DesignSystem::AdaptiveColor m_color;
};
