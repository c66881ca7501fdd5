#include "DesignSystem/Icons/ImageFormatPlugins.h"
#include "DesignSystem/Resources.h"
#include "Platform/Async/WorkAhead.h"

#include "WorkerOutcomes.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace DesignSystem;

// The process loads Qt's image-format plugins on a worker; the interface thread then reads with
// them, and reads the same when that worker failed or threw (it loads them itself, as before).
TEST(ImageFormatPluginsTest, ImagesReadOnTheInterfaceThreadWhateverTheEndOfThePluginsWorker)
{
    ensureResources();
    for (const auto& worker : TestSupport::workerOutcomes(ImageFormatPlugins::load)) {
        SCOPED_TRACE(worker.name);
        Platform::WorkAhead imageFormats(worker.work);
        EXPECT_EQ(imageFormats.wait(), worker.succeeded);
        // A bundled SVG read by its content alone goes through the plugins, the way the menu
        // bar's icon does.
        QFile svg(resourceRoot + QStringLiteral("/brand/ApplicationIcon.svg"));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        QBuffer content;
        content.setData(svg.readAll());
        ASSERT_TRUE(content.open(QIODevice::ReadOnly));
        QImageReader reader(&content);
        EXPECT_EQ(reader.format(), QByteArray("svg"));
        reader.setScaledSize(QSize(32, 32));
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), QSize(32, 32)) << reader.errorString().toStdString();
    }
}
