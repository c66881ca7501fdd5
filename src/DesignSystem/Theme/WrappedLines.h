// A text broken into at most a given number of lines at a width, the last one elided when more
// text would follow, for cards that draw their own titles.
#pragma once

#include <QFont>
#include <QStringList>

namespace DesignSystem {

QStringList wrappedLines(const QString& text, const QFont& font, qreal width, int lineLimit);

} // namespace DesignSystem
