// A window's backing store is made at its size before the window is shown and its memory faulted
// in on a worker: the first paint then writes into that same memory, and a window that goes
// before it paints takes nothing with it.
#include "App/Widgets/WindowMemoryAhead.h"
#include "TestWait.h"

#include <QBackingStore>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fills itself in one colour and counts its paints.
class FilledWindow final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), QColor(0x20, 0x80, 0xc0));
    }
};

const QImage* storeImage(QWidget& window)
{
    QBackingStore* store = window.backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device)
                                                           : nullptr;
}

} // namespace

TEST(WindowMemoryAhead, TheFirstPaintWritesIntoTheStoreMadeBeforeTheShowing)
{
    FilledWindow window;
    window.resize(700, 500);
    const uchar* madeAhead = nullptr;
    {
        WindowMemoryAhead memory(window);
        ASSERT_TRUE(window.backingStore());
        EXPECT_EQ(window.backingStore()->size(), window.size());
        const QImage* image = storeImage(window);
        ASSERT_TRUE(image);
        madeAhead = image->constBits();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(TestSupport::waitFor([&] { return window.paints > 0; }));
    }
    const QImage* painted = storeImage(window);
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->constBits(), madeAhead) << "the first paint made the store again";
    const qreal ratio = painted->devicePixelRatio();
    for (const QPoint at : {QPoint(1, 1), QPoint(350, 250), QPoint(698, 498)})
        EXPECT_EQ(painted->pixelColor((QPointF(at) * ratio).toPoint()), QColor(0x20, 0x80, 0xc0))
            << at.x() << "," << at.y();
}

TEST(WindowMemoryAhead, AWindowThatGoesBeforeItsFirstPaintTakesTheWorkerWithIt)
{
    for (int round = 0; round < 20; ++round) {
        auto window = std::make_unique<FilledWindow>();
        window->resize(1200, 800);
        WindowMemoryAhead memory(*window);
        window.reset();
    }
    FilledWindow after;
    after.resize(300, 200);
    after.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&after));
    EXPECT_TRUE(TestSupport::waitFor([&] { return after.paints > 0; }));
}
