/*
 * Checks what a logo tile shows and how large its parts are. A tile is given a source, a title, a
 * colour and a size; when an application's icon cannot be found it falls back to a monogram. The
 * lookup itself runs against a temporary data folder, so it does not depend on what is installed.
 */
#include "DesignSystem/Controls/AppLogoView.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "Platform/Desktop/DesktopEntryIndex.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace DesignSystem;

TEST(AppLogoViewTest, MonogramText)
{
    EXPECT_EQ(AppLogoView::monogramText("slack"), QStringLiteral("SL"));
    EXPECT_EQ(AppLogoView::monogramText("x"), QStringLiteral("X"));
    EXPECT_EQ(AppLogoView::monogramText(""), QStringLiteral("?"));
}

TEST(AppLogoViewTest, TileGeometryScalesWithTheSize)
{
    // Each measure is a fixed share of the size: at 40 the corner is 0.22, the symbol 0.5, the
    // monogram 0.36 and the inset 0.12 of it.
    const AppLogoGeometry geometry = AppLogoGeometry::forSize(40);
    EXPECT_DOUBLE_EQ(geometry.cornerRadius, 8.8);
    EXPECT_DOUBLE_EQ(geometry.symbolSize, 20);
    EXPECT_DOUBLE_EQ(geometry.monogramSize, 14.4);
    EXPECT_DOUBLE_EQ(geometry.assetInset, 4.8);
}

TEST(AppLogoViewTest, AnApplicationThatIsNotFoundShowsTheMonogram)
{
    AppLogoView empty({AppLogoSource::AppBundle{""}}, "Figma", BrandAccent::color(), 40);
    EXPECT_TRUE(empty.drawsMonogram());
    AppLogoView missing({AppLogoSource::AppBundle{"org.example.NotInstalled"}}, "Figma",
                        BrandAccent::color(), 40);
    EXPECT_TRUE(missing.drawsMonogram());
    // A symbol source needs no installed application, so nothing falls back to the monogram.
    AppLogoView symbol({AppLogoSource::Symbol{"folder"}}, "", BrandAccent::color(), 40);
    EXPECT_FALSE(symbol.drawsMonogram());
    EXPECT_EQ(symbol.size(), QSize(40, 40));
}

TEST(AppLogoViewTest, AnInstalledApplicationIsFoundByItsDesktopEntry)
{
    TestSupport::TempFolder data;
    QDir(data.path()).mkpath("applications");
    QFile icon(data.file("editor.svg"));
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    icon.write("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' "
               "height='8'/></svg>");
    icon.close();
    // The file name without its .desktop ending is the identifier looked up below.
    QFile entry(data.file("applications/org.example.Editor.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // Icon holds a full path, so the result does not hang on an icon theme.
    entry.write(
        ("[Desktop Entry]\nType=Application\nName=Editor\nIcon=" + data.file("editor.svg") + "\n")
            .toUtf8());
    entry.close();
    // Both files are written and closed before the index is created, so their content is on disk
    // whenever it reads them.
    Platform::DesktopEntryIndex entries({data.path()});
    EXPECT_TRUE(AppLogoView::appIcon("org.example.Editor", entries));
}
