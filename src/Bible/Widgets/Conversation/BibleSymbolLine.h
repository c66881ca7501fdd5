// A short line led by a symbol, both in one colour: the conversation's labels and notes.
#pragma once

#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QWidget>

namespace BibleSymbolLine {

QWidget* make(const QString& symbol, const QString& text, DesignSystem::TextStyle style,
              QFont::Weight weight, const DesignSystem::AdaptiveColor& color, bool wraps = true);

} // namespace BibleSymbolLine
