// A kept advance is the one the font metrics give for the text and font asked now: a new text,
// a bigger or bolder font, or a return to the first ones measures again.
#include "DesignSystem/Theme/MeasuredAdvance.h"
#include "DesignSystem/Theme/TextStyle.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using DesignSystem::MeasuredAdvance;
using DesignSystem::TextStyle;

TEST(MeasuredAdvanceTest, AnswersTheAdvanceOfTheTextAndFontAskedNow)
{
    const QFont body = DesignSystem::textFont(TextStyle::body);
    const QFont bold = DesignSystem::textFont(TextStyle::body, QFont::Bold);
    const QFont title = DesignSystem::textFont(TextStyle::largeTitle);
    const struct {
        const char* what;
        QString text;
        QFont font;
    } asks[] = {
        {"the first", QStringLiteral("Hoje"), body},
        {"the same again", QStringLiteral("Hoje"), body},
        {"a longer text", QStringLiteral("Hoje, 29 de dezembro"), body},
        {"a bolder font", QStringLiteral("Hoje, 29 de dezembro"), bold},
        {"a bigger font", QStringLiteral("Hoje, 29 de dezembro"), title},
        {"the first again", QStringLiteral("Hoje"), body},
        {"no text", QString(), title},
    };
    MeasuredAdvance measured;
    for (const auto& ask : asks) {
        SCOPED_TRACE(ask.what);
        EXPECT_EQ(measured.of(ask.text, ask.font),
                  QFontMetrics(ask.font).horizontalAdvance(ask.text));
    }
    EXPECT_LT(measured.of(QStringLiteral("Hoje"), body),
              measured.of(QStringLiteral("Hoje"), title));
}

// Drawn in any width around the text's own, the text is cut exactly where the font metrics
// would cut it, whether the measure came from a kept advance or not.
TEST(MeasuredAdvanceTest, AFittedTextIsCutAsTheFontMetricsCutIt)
{
    QFont spaced = DesignSystem::textFont(TextStyle::caption, QFont::DemiBold);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    const QFont fonts[] = {DesignSystem::textFont(TextStyle::body),
                           DesignSystem::textFont(TextStyle::largeTitle, QFont::Medium), spaced};
    const QString texts[] = {QStringLiteral("Quinta-feira, 31 de dezembro"),
                             QStringLiteral("Ação"), QStringLiteral("ii")};
    for (const QFont& font : fonts) {
        for (const QString& text : texts) {
            const QFontMetrics metrics(font);
            const int advance = metrics.horizontalAdvance(text);
            for (int width = 0; width <= advance + 3; ++width) {
                SCOPED_TRACE(text.toStdString() + " in " + std::to_string(width));
                EXPECT_EQ(DesignSystem::elidedToFit(text, font, advance, width),
                          metrics.elidedText(text, Qt::ElideRight, width));
            }
        }
    }
}
