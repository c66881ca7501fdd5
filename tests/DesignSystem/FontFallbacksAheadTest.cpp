#include "DesignSystem/Theme/FontFallbacksAhead.h"
#include "Platform/Async/WorkAhead.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

// The family a face of `font` comes from, and whether drawing a word in it marks any pixel.
struct Drawn {
    QString family;
    bool marked = false;
};

Drawn draw(const QFont& font)
{
    QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Ação"));
    }
    bool marked = false;
    for (int y = 0; y < image.height() && !marked; ++y)
        for (int x = 0; x < image.width() && !marked; ++x)
            marked = image.pixel(x, y) != qRgb(255, 255, 255);
    return {QFontInfo(font).family(), marked};
}

} // namespace

// The lists are made on a worker while the interface thread draws in the same families, as at a
// start; each thread's faces then come from the same installed family and draw.
TEST(FontFallbacksAheadTest, TheListsMadeOnAWorkerServeTheInterfaceThreadsFaces)
{
    const QList<QFont> interfaceFonts{QApplication::font(),
                                      QFontDatabase::systemFont(QFontDatabase::FixedFont)};
    QList<Drawn> onTheWorker;
    {
        Platform::WorkAhead lists(
            [work = FontFallbacksAhead::ofTheInterfaceFonts(), &onTheWorker,
             families = QStringList{interfaceFonts[0].family(), interfaceFonts[1].family()},
             fixed = interfaceFonts[1].styleHint()] {
                work();
                QFont application(families[0]);
                QFont fixedPitch(families[1]);
                fixedPitch.setStyleHint(fixed);
                onTheWorker = {draw(application), draw(fixedPitch)};
                return true;
            });
        for (const QFont& font : interfaceFonts)
            EXPECT_TRUE(draw(font).marked);
        ASSERT_TRUE(lists.wait());
    }
    const QStringList installed = QFontDatabase::families();
    for (qsizetype i = 0; i < interfaceFonts.size(); ++i) {
        SCOPED_TRACE(interfaceFonts[i].family().toStdString());
        const Drawn here = draw(interfaceFonts[i]);
        EXPECT_TRUE(here.marked);
        EXPECT_TRUE(onTheWorker[i].marked);
        EXPECT_EQ(onTheWorker[i].family, here.family);
        EXPECT_TRUE(installed.contains(here.family)) << here.family.toStdString();
    }
}
