// After a download the new translation is enabled once: written only when the stored list does
// not already enable it, and never for a pack that did not install.
#include "Bible/Workspace/BibleTranslationChooser.h"

#include <gtest/gtest.h>

namespace translationchooser {

TEST(BibleTranslationChooserTest, AnInstalledPackIsEnabledOnlyWhenTheListLacksIt)
{
    const QStringList available{QStringLiteral("porbr2018"), QStringLiteral("engwebp")};
    const struct {
        QString raw;
        QStringList available;
        std::optional<QString> stored;
    } cases[] = {
        {QStringLiteral("porbr2018"), available, QStringLiteral("porbr2018,engwebp")},
        // Left from an earlier installation: nothing rewritten.
        {QStringLiteral("engwebp,porbr2018"), available, std::nullopt},
        // Only removed packs: the list falls back to the first available before adding.
        {QStringLiteral("gone"), available, QStringLiteral("porbr2018,engwebp")},
        // The installation failed: the pack is not available.
        {QStringLiteral("porbr2018"), {QStringLiteral("porbr2018")}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BibleTranslationChooser::enabledAfterInstall(c.raw, QStringLiteral("engwebp"),
                                                                c.available),
                  c.stored)
            << c.raw.toStdString();
}

} // namespace translationchooser
