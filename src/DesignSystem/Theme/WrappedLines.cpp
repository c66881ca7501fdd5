/*
 * Lets QTextLayout find the word breaks, then copies each laid-out line into a plain string elided
 * to the width. The last permitted line takes all the remaining text instead of its own share,
 * which is what brings out the ellipsis.
 */
#include "DesignSystem/Theme/WrappedLines.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace DesignSystem {

QStringList wrappedLines(const QString& text, const QFont& font, qreal width, int lineLimit)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // A word wider than the line overflows its own line and is elided there, never cut in two.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With a limit of 3 this holds once two lines are stored; a limit of 0 or less counts as
        // 1.
        if (lines.size() == std::max(lineLimit, 1) - 1) {
            const QString rest = text.mid(line.textStart());
            lines << metrics.elidedText(rest.simplified(), Qt::ElideRight, width);
            break;
        }
        lines << metrics.elidedText(text.mid(line.textStart(), line.textLength()).trimmed(),
                                    Qt::ElideRight, width);
    }
    layout.endLayout();
    // Callers can rely on at least one entry, even when the layout yields no line.
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

} // namespace DesignSystem
