// The application's icon waits for the start's first painted window: the window paints without
// it, and carries it from the turn after, as every window shown later does.
#include "App/Widgets/ApplicationIconAfterFirstPaint.h"
#include "DesignSystem/Icons/BrandImage.h"
#include "TestWait.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Notes whether the application had its icon when it first painted.
class PaintNotingWindow final : public QWidget {
public:
    std::optional<bool> iconAtFirstPaint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!iconAtFirstPaint)
            iconAtFirstPaint = !QApplication::windowIcon().isNull();
    }
};

} // namespace

TEST(ApplicationIconAfterFirstPaint, TheFirstWindowPaintsBeforeTheIconIsMade)
{
    QApplication::setWindowIcon(QIcon());
    int made = 0;
    ApplicationIconAfterFirstPaint::install([&made] {
        ++made;
        return DesignSystem::BrandImage::applicationIcon();
    });
    auto window = std::make_unique<PaintNotingWindow>();
    window->resize(320, 200);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(TestSupport::waitFor([&] { return window->iconAtFirstPaint.has_value(); }));
    EXPECT_FALSE(*window->iconAtFirstPaint) << "the icon was made before the first frame";
    ASSERT_TRUE(TestSupport::waitFor([] { return !QApplication::windowIcon().isNull(); }));
    EXPECT_FALSE(window->windowIcon().isNull()) << "the shown window never took the icon";

    QWidget later;
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    TestSupport::deliverPostedEvents();
    EXPECT_EQ(made, 1) << "a later paint made the icon again";
    EXPECT_FALSE(later.windowIcon().isNull());
    QApplication::setWindowIcon(QIcon());
}
