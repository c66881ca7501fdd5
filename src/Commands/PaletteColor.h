// The colour rule that projects and tags share: a requested colour is kept only when it is a
// palette name exactly, letter case included; anything else becomes "blue".
#pragma once

#include "Model/Projects/ProjectPalette.h"

#include <QString>

namespace IssueCommands {

inline QString paletteColorName(const QString& requested)
{
    return ProjectPalette::isPaletteName(requested) ? requested : QStringLiteral("blue");
}

} // namespace IssueCommands
