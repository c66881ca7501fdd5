// A dashboard label keeps the heights it measured only while what it shows stays: a new text,
// font or wrapping is measured again, to the height a plain QLabel gives it.
#include "ActivityScreens/Widgets/Dashboard/DashboardLabels.h"

#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// One label goes through a series of changes, and after each its height is compared at several
// widths with that of a new QLabel set up alike.
TEST(DashboardLabels, AnswerTheHeightOfWhatTheyShowNow)
{
    using DesignSystem::TextStyle;
    std::unique_ptr<DesignSystem::TintedLabel> label(
        DashboardLabels::secondary(QStringLiteral("Curto"), TextStyle::caption));
    // A new QLabel is built on each call, so the expected height can't come from an earlier
    // measurement.
    const auto plainHeight = [&](int width) {
        QLabel plain(label->text());
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(label->font());
        plain.setWordWrap(label->wordWrap());
        plain.setAlignment(label->alignment());
        return plain.heightForWidth(width);
    };
    const QString longText =
        QStringLiteral("Registros locais disponíveis no intervalo, sem projeções. ").repeated(4);
    // The changes add up on the same label, so their order matters: the larger font stays for all
    // the steps after it, and wrapping is turned off before it is turned on again.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"as made", [] {}},
        {"a longer text", [&] { label->setText(longText); }},
        {"a larger font", [&] { label->setFont(DesignSystem::textFont(TextStyle::title2)); }},
        {"no wrapping", [&] { label->setWordWrap(false); }},
        {"wrapped again", [&] { label->setWordWrap(true); }},
        {"centred", [&] { label->setAlignment(Qt::AlignCenter); }},
        {"a short text again", [&] { label->setText(QStringLiteral("Curto")); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // 80 and 240 are asked twice with other widths between, so a height kept for one width
        // must not answer for another.
        for (const int width : {80, 240, 80, 600, 240})
            EXPECT_EQ(label->heightForWidth(width), plainHeight(width)) << "at " << width;
    }
}
