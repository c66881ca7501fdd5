/*
 * Wraps short texts at a width measured from the font in use and compares the lines with expected
 * ones, cut by the same metrics, so no pixel width is fixed here.
 */
#include "DesignSystem/Theme/WrappedLines.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using DesignSystem::wrappedLines;

TEST(WrappedLinesTest, BreaksAtWordsUpToTheLimitAndElidesTheLastOrAWordTooWide)
{
    const QFont font;
    const QFontMetricsF metrics(font);
    const QString longTitle = QStringLiteral("Implementar captura em linguagem natural no app");
    // Room for exactly these two words; the extra 1 absorbs rounding but leaves no space for a
    // third word.
    const qreal width = metrics.horizontalAdvance(QStringLiteral("Implementar captura")) + 1;
    const struct {
        const char* name;
        QString text;
        int limit;
        // An empty text gives one empty line, not an empty list. When the limit is reached, the
        // last line is cut from all the remaining text. A word too wide is cut on a line of its
        // own, and the next word starts another.
        QStringList expected;
    } cases[] = {
        {"fits", QStringLiteral("Lanche"), 2, {QStringLiteral("Lanche")}},
        {"empty", QString(), 2, {QString()}},
        {"two whole lines",
         QStringLiteral("Implementar captura em linguagem"),
         2,
         {QStringLiteral("Implementar captura"), QStringLiteral("em linguagem")}},
        {"second elided",
         longTitle,
         2,
         {QStringLiteral("Implementar captura"),
          metrics.elidedText(QStringLiteral("em linguagem natural no app"), Qt::ElideRight,
                             width)}},
        {"one line elided", longTitle, 1, {metrics.elidedText(longTitle, Qt::ElideRight, width)}},
        {"a word wider than the line elided whole",
         QStringLiteral("Implementaçãoextraordinariamente longa"),
         2,
         {metrics.elidedText(QStringLiteral("Implementaçãoextraordinariamente"), Qt::ElideRight,
                             width),
          QStringLiteral("longa")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = wrappedLines(c.text, font, width, c.limit);
        EXPECT_EQ(lines, c.expected);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    }
}
