// The sidebar's small pieces: a one-line label in a text style and an adaptive colour (wrapping
// text is BibleWrappedText's), the loading line, and the emptying of a section that draws
// itself again.
#pragma once

#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

namespace BibleSidebarLabels {

DesignSystem::TintedLabel*
label(const QString& text, DesignSystem::TextStyle style, QFont::Weight weight = QFont::Normal,
      const DesignSystem::AdaptiveColor& color = DesignSystem::SystemColor::primaryLabel());
// The monospaced caption of references and counts.
QFont monospacedCaption(DesignSystem::TextStyle style, QFont::Weight weight);

// A small spinning indicator beside a caption: "Carregando evidências..." and the like.
QWidget* loadingLine(const QString& text);

// Deletes every widget and nested layout of `layout`, for a section that draws itself again.
void clear(QLayout& layout);

} // namespace BibleSidebarLabels
