// A key figure: an icon, the value in large monospaced figures and an upper-case caption, on a
// rounded secondary background.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QWidget>
#include <optional>

namespace DesignSystem {

class MetricTile : public QWidget {
    Q_OBJECT
public:
    MetricTile(const QString& title, const QString& value, const QString& icon,
               std::optional<AdaptiveColor> iconColor = std::nullopt, QWidget* parent = nullptr);
    void setValue(const QString& value);
    // The icon's colour: the caller's, else the accent.
    AdaptiveColor iconColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_value;
    QString m_icon;
    std::optional<AdaptiveColor> m_iconColor;
};

} // namespace DesignSystem
