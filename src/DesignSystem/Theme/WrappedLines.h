// A text broken at words into at most a given number of lines at a width, the last one elided
// when more text would follow and a word too wide for a line elided on its own, for cards that
// draw their own titles.
#pragma once

#include <QFont>
#include <QStringList>

namespace DesignSystem {

QStringList wrappedLines(const QString& text, const QFont& font, qreal width, int lineLimit);

} // namespace DesignSystem
