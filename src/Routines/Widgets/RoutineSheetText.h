// A wrapping line of text in the routine sheets: in the primary label colour, or the secondary
// one for what explains rather than states.
#pragma once

#include "DesignSystem/Theme/TextStyle.h"

#include <QFont>

class QString;

namespace DesignSystem {
class TintedLabel;
}

DesignSystem::TintedLabel* routineSheetText(const QString& value, DesignSystem::TextStyle style,
                                            bool secondary, QFont::Weight weight = QFont::Normal);
