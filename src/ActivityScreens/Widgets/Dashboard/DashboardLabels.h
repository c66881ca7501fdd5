// The labels the dashboard's cards are made of: a text style, primary or secondary colour,
// wrapping where a text must never be cut.
#pragma once

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"

namespace DashboardLabels {

DesignSystem::TintedLabel* primary(const QString& text, DesignSystem::TextStyle style,
                                   QFont::Weight weight = QFont::Normal, QWidget* parent = nullptr);
DesignSystem::TintedLabel* secondary(const QString& text, DesignSystem::TextStyle style,
                                     QWidget* parent = nullptr);
// A section's title: title 3, semibold.
DesignSystem::TintedLabel* sectionTitle(const QString& text, QWidget* parent = nullptr);

} // namespace DashboardLabels
