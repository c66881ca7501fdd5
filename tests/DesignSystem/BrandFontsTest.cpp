#include "DesignSystem/Theme/BrandFonts.h"
#include "DesignSystem/Resources.h"
#include "Platform/Async/WorkAhead.h"
#include "Platform/Desktop/SystemFontConfiguration.h"

#include "TempFolder.h"
#include "WorkerOutcomes.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>

using namespace DesignSystem;

TEST(BrandFontsTest, BundledFacesRegisterOnceAndServeTheFonts)
{
    ensureResources();
    BrandFontRegistry registry(resourceRoot + QStringLiteral("/fonts"));
    EXPECT_FALSE(registry.didRegister());
    // Asking for a font registers first.
    const QFont label = BrandFonts::sectionLabel(registry);
    EXPECT_TRUE(registry.didRegister());
    EXPECT_EQ(label.family(), QStringLiteral("IBM Plex Mono"));
    EXPECT_EQ(BrandFonts::serifTitle(registry).family(), QStringLiteral("Newsreader 24pt"));
    EXPECT_EQ(QFontInfo(BrandFonts::serifTitle(registry)).family(),
              QStringLiteral("Newsreader 24pt"));

    const auto before = registry.families();
    EXPECT_EQ(before.size(), 2);
    registry.registerIfNeeded();
    EXPECT_EQ(registry.families(), before);
}

// A title or a note the user types may hold an emoji: the faces of the application's font
// packages draw it in colour, as the desktop shows it, and not as a face without it draws an
// empty box.
TEST(BrandFontsTest, AnEmojiInTheUsersTextIsDrawnInColour)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QFont font = QApplication::font();
        font.setPixelSize(40);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("\U0001F389"));
    }
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const auto [low, high] = std::minmax({pixel.red(), pixel.green(), pixel.blue()});
            coloured += high - low > 80;
        }
    EXPECT_GT(coloured, 100);
}

TEST(BrandFontsTest, MissingFacesFallBackToSystemFonts)
{
    TestSupport::TempFolder empty;
    BrandFontRegistry registry(empty.path());
    const QFont title = BrandFonts::serifTitle(registry);
    EXPECT_EQ(title.styleHint(), QFont::Serif);
    EXPECT_EQ(title.weight(), QFont::Medium);
    const QFont metric = BrandFonts::metricDisplay(registry, 40);
    EXPECT_TRUE(metric.fixedPitch());
    EXPECT_EQ(metric.weight(), QFont::DemiBold);
    EXPECT_TRUE(registry.families().isEmpty());
}

TEST(BrandFontsTest, AFileThatIsNoFontIsSkipped)
{
    TestSupport::TempFolder folder;
    QFile broken(folder.file(QStringLiteral("Broken.ttf")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    broken.close();
    BrandFontRegistry registry(folder.path());
    registry.registerIfNeeded();
    EXPECT_FALSE(registry.family(QStringLiteral("Broken")));
}

// The process loads the system's font configuration and registers the faces on a worker, and
// the first registration joins it: the faces come the same whether that worker did its work,
// failed or threw (the registry then registers them itself, and the font database loads the
// configuration).
TEST(BrandFontsTest, TheFirstRegistrationJoinsTheFontWorkerAndServesTheFacesWhateverItsOutcome)
{
    ensureResources();
    const QString folder = resourceRoot + QStringLiteral("/fonts");
    std::optional<BrandFontRegistry::Families> registeredAhead;
    for (const auto& worker : TestSupport::workerOutcomes([&] {
             if (!Platform::SystemFontConfiguration::load())
                 return false;
             registeredAhead = BrandFontRegistry::registerFolder(folder);
             return true;
         })) {
        SCOPED_TRACE(worker.name);
        registeredAhead.reset();
        Platform::WorkAhead fonts(worker.work);
        BrandFontRegistry registry(folder);
        int joins = 0;
        registry.setRegisteredElsewhere([&] {
            ++joins;
            return fonts.wait() ? registeredAhead : std::nullopt;
        });
        EXPECT_EQ(joins, 0) << "nothing joined before the first registration";
        EXPECT_EQ(BrandFonts::sectionLabel(registry).family(), QStringLiteral("IBM Plex Mono"));
        EXPECT_EQ(QFontInfo(BrandFonts::serifTitle(registry)).family(),
                  QStringLiteral("Newsreader 24pt"));
        registry.registerIfNeeded();
        EXPECT_EQ(joins, 1);
        EXPECT_EQ(registry.families().size(), 2);
        EXPECT_EQ(fonts.wait(), worker.succeeded);
        EXPECT_EQ(registeredAhead.has_value(), worker.succeeded);
    }
}
