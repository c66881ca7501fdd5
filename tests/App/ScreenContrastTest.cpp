// Every text on the main window and the Novo item popover is 4.5:1 against the surface it is
// drawn on and every check box's edge 3:1, in the light and the dark appearance: the text's
// colour is read from the widget's palette, the surface from the rendered picture.
#include "App/Demo/DemoDataSeeding.h"
#include "App/MainWindow/MainWindowState.h"
#include "App/Navigation/AppNavigator.h"
#include "App/Services/AppRuntimeServices.h"
#include "App/Widgets/MainWindow.h"
#include "App/Widgets/NewItemPopover.h"
#include "ContrastProbe.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "FakeMeetingSubmission.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "TestStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

using TestSupport::contrastRatio;
using TestSupport::dominantColor;
using TestSupport::flattened;

namespace {

constexpr double textMinimum = 4.5;
constexpr double outlineMinimum = 3.0;

// Names a widget in a failure message by its class and the first 40 characters of its text.
QString describe(const QWidget* widget, const QString& text)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(widget->metaObject()->className()), text.left(40));
}

// The part of the widget that can be seen, in the window's coordinates, so that it can be looked
// up in the window's picture. It is empty for a widget that is hidden or scrolled out of view.
QRect rectIn(const QWidget* widget, const QWidget* window)
{
    return widget->visibleRegion().boundingRect().translated(widget->mapTo(window, QPoint()));
}

// The outline of a check box's box: the strongest of its left edge's pixels at mid-height.
double checkBoxOutlineRatio(const QCheckBox* box, const QWidget* window, const QImage& shot)
{
    // The style decides where the indicator sits inside the check box, so it is asked with the
    // widget's own state and size.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()
                                ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                .translated(box->mapTo(window, QPoint()));
    // The edge is compared with what lies around the box, so the parent's area gives the
    // background; a box without a parent falls back to itself.
    const QWidget* surface = box->parentWidget() ? box->parentWidget() : box;
    const QColor background = dominantColor(shot, rectIn(surface, window));
    // 1 is the contrast of a colour with itself, the lowest ratio there is.
    double best = 1;
    // Two columns are tried, so an edge drawn one pixel in still counts: with the indicator at x =
    // 20, pixels 20 and 21 are read and the stronger one wins.
    for (int x = indicator.left(); x <= indicator.left() + 1; ++x)
        best =
            std::max(best, contrastRatio(shot.pixelColor(x, indicator.center().y()), background));
    return best;
}

// The texts and control edges of one window below `contrastFloor`, one line each.
QStringList lowContrast(QWidget* window)
{
    // One picture serves all the measurements, so texts and edges are judged in the same state of
    // the window.
    const QImage shot = window->grab().toImage();
    QStringList found;
    const auto check = [&](const QWidget* widget, const QString& text, QColor ink, double need) {
        const QRect area = rectIn(widget, window);
        // Without text or a visible area there is nothing drawn to measure.
        if (text.trimmed().isEmpty() || area.isEmpty())
            return;
        // Letters cover less of the area than what is behind them, so the most frequent colour
        // stands for the surface.
        const QColor surface = dominantColor(shot, area);
        // The ink may be translucent, so it is combined with the surface before the ratio is
        // taken. The message still prints the ink with its alpha, as the palette holds it.
        const double ratio = contrastRatio(flattened(ink, surface), surface);
        if (ratio < need)
            found << QStringLiteral("%1: %2 on %3 is %4:1")
                         .arg(describe(widget, text), ink.name(QColor::HexArgb), surface.name())
                         .arg(ratio, 0, 'f', 2);
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        const QPalette& palette = widget->palette();
        // Rich text can set colours of its own in its markup, so the palette would not tell what
        // is drawn. A line edit is checked only while empty, when its placeholder shows.
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && label->textFormat() != Qt::RichText)
            check(label, label->text(), palette.color(label->foregroundRole()), textMinimum);
        else if (auto* field = qobject_cast<QLineEdit*>(widget); field && field->text().isEmpty())
            check(field, field->placeholderText(), palette.color(QPalette::PlaceholderText),
                  textMinimum);
        // A check box without text passes the text check unmeasured but still has its edge
        // measured, which is why that message uses the accessible name.
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            check(box, box->text(), palette.color(QPalette::WindowText), textMinimum);
            const double ratio = checkBoxOutlineRatio(box, window, shot);
            if (ratio < outlineMinimum)
                found << QStringLiteral("%1 outline is %2:1")
                             .arg(describe(box, box->accessibleName()))
                             .arg(ratio, 0, 'f', 2);
        }
    }
    return found;
}

class ScreenContrastTest : public ::testing::Test {
protected:
    ScreenContrastTest()
        : defaults(Platform::UserDefaults::makeInMemory()), navigator(*defaults, [] {})
    {
        // The standard defaults live in memory, so the view mode the test stores there never
        // reaches the user's own settings.
        Platform::UserDefaults::useInMemoryStandardSuite();
        flags.isRunningForTests = true;
    }

    std::unique_ptr<MainWindow> showWindow()
    {
        auto window = std::make_unique<MainWindow>(MainWindowServices{
            store.context(), navigator, services, notifications, languageModel, flags, &meeting});
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // The size decides which widgets are in view, and only texts in view are measured.
        window->resize(1280, 800);
        window->show();
        QApplication::setActiveWindow(window.get());
        // An `ASSERT` macro returns without a value, which a function returning a window cannot
        // do.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    TestSupport::TestStore store;
    // Must stay above `navigator`, whose initializer dereferences it: members are built in the
    // order of declaration.
    std::unique_ptr<Platform::UserDefaults> defaults;
    AppNavigator navigator;
    FakeMeetingSubmission meeting;
    AppRuntimeServices services;
    Platform::RecordingNotificationCenter notifications;
    Platform::UnavailableLanguageModel languageModel;
    ProcessFlags flags;
};

TEST_F(ScreenContrastTest, TextsAndCheckBoxesOfTheSampleWorkspaceMeetTheMinimum)
{
    ASSERT_EQ(DemoDataSeeding(store.context()).seedDemoData().saveErrorMessage, std::nullopt);
    auto window = showWindow();
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark}) {
        // The same window is recoloured for the dark pass; child widgets inherit the palette, from
        // which `lowContrast` reads the inks.
        window->setPalette(DesignSystem::appPalette(scheme));
        for (const char* mode : {"list", "timeline"}) {
            SCOPED_TRACE(
                std::string(scheme == DesignSystem::ColorScheme::dark ? "dark " : "light ") + mode);
            // Stored before the navigation and the event pass, so that the picture taken after
            // them shows this mode.
            Platform::UserDefaults::standard().setString(TaskListScreenModel::viewModeKey,
                                                         QString::fromLatin1(mode));
            window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::today));
            QCoreApplication::processEvents();
            const QStringList found = lowContrast(window.get());
            EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        }
        window->quickCaptureAction()->trigger();
        ASSERT_NE(window->newItemPopover(), nullptr);
        QCoreApplication::processEvents();
        // Measured from the popover's own top-level window, since widget positions and picture
        // must share one origin.
        const QStringList found = lowContrast(window->newItemPopover()->window());
        EXPECT_TRUE(found.isEmpty()) << "Novo item:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
        // Closed again so that the next appearance starts without it and the action opens it anew.
        window->state().setNewTaskPresented(false);
    }
}

} // namespace
