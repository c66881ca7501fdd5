#include "DesignSystem/Theme/ApplicationStyle.h"
#include "ChildProcess.h"
#include "ContrastProbe.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "TestWait.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <gtest/gtest.h>

#include <cstdio>

using namespace DesignSystem;

namespace {

// Makes a window with a menu bar and a tool bar under the style named ("application" or
// "fusion"), shows it and prints how many of Qt's image-format plugins the process then holds.
int makeWindowAndCountImagePlugins(const QStringList& arguments)
{
    if (arguments.value(0) == QLatin1String("application"))
        QApplication::setStyle(new ApplicationStyle);
    else
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Arquivo"));
    window.addToolBar(QStringLiteral("Ferramentas"))->addAction(QStringLiteral("Nova tarefa"));
    window.resize(600, 400);
    window.show();
    TestSupport::deliverPostedEvents();
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 2;
    QSet<QByteArray> plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins.insert(line.mid(line.lastIndexOf(' ') + 1));
    }
    std::printf("%d\n", int(plugins.size()));
    std::fflush(stdout);
    return 0;
}
ORV_WIDGETS_CHILD_ENTRY(makeWindowAndCountImagePlugins, makeWindowAndCountImagePlugins);

int imagePluginsHeldUnder(const char* style)
{
    QProcess child;
    TestSupport::startChild(child, QStringLiteral("makeWindowAndCountImagePlugins"),
                            {QString::fromLatin1(style)});
    EXPECT_TRUE(child.waitForFinished(TestSupport::patienceMs));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    bool read = false;
    const int count = child.readAllStandardOutput().trimmed().toInt(&read);
    EXPECT_TRUE(read);
    return count;
}

} // namespace

// Under Fusion alone a window with a menu bar and a tool bar loads every image-format plugin, to
// read the overflow buttons' images; under the application's style it loads none. The buttons
// show the app's chevrons instead, in the button text's colour of the moment (a change of theme
// recolours them), and the rest is Fusion's.
TEST(ApplicationStyleTest, ToolAndMenuBarsLoadNoImagePluginAndShowTheAppsChevrons)
{
    if (imagePluginsHeldUnder("fusion") == 0)
        GTEST_SKIP() << "this Qt has no image-format plugin to load";
    EXPECT_EQ(imagePluginsHeldUnder("application"), 0);

    ApplicationStyle style;
    const QIcon horizontal =
        style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
    const QIcon vertical =
        style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton, nullptr, nullptr);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    const auto pixels = [](const QIcon& icon) {
        return icon.pixmap(QSize(32, 32))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    for (const QColor text : {QColor(Qt::darkRed), QColor(230, 230, 240)}) {
        SCOPED_TRACE(text.name().toStdString());
        QPalette palette = before;
        palette.setColor(QPalette::ButtonText, text);
        QApplication::setPalette(palette);
        EXPECT_EQ(pixels(horizontal), pixels(symbolIcon(QStringLiteral("chevron.right"), text, 6)));
        EXPECT_EQ(pixels(vertical), pixels(symbolIcon(QStringLiteral("chevron.down"), text, 6)));
    }
    EXPECT_EQ(style.baseStyle()->name(), QStringLiteral("fusion"));
}

namespace {

// A text field's and a text area's frames, a check box and a radio button drawn by `style` on the
// dark window: how far the edge at the left of each, half way down, stands out from the window.
QList<double> darkOutlineContrasts(const QStyle& style)
{
    const QPalette dark = appPalette(ColorScheme::dark);
    const QColor window = dark.color(QPalette::Window);
    QList<double> ratios;
    for (const QStyle::PrimitiveElement element :
         {QStyle::PE_FrameLineEdit, QStyle::PE_Frame, QStyle::PE_IndicatorCheckBox,
          QStyle::PE_IndicatorRadioButton}) {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(window);
        QPainter painter(&image);
        QStyleOptionFrame frame;
        QStyleOptionButton button;
        const bool framed = element == QStyle::PE_FrameLineEdit || element == QStyle::PE_Frame;
        QStyleOption& option =
            framed ? static_cast<QStyleOption&>(frame) : static_cast<QStyleOption&>(button);
        option.rect = QRect(4, 4, 30, 30);
        option.palette = dark;
        option.state = QStyle::State_Enabled | QStyle::State_Off;
        frame.lineWidth = 1;
        style.drawPrimitive(element, &option, &painter);
        painter.end();
        double strongest = 1;
        for (int x = 3; x <= 6; ++x)
            strongest =
                std::max(strongest, TestSupport::contrastRatio(image.pixelColor(x, 19), window));
        ratios.append(strongest);
    }
    return ratios;
}

} // namespace

// On the dark window a text field's outline and an unticked check box's or radio button's edge
// (the "Tema" menu's) stand out at least 3:1, as a control's edge must; Fusion's own are a
// shade darker than the window.
TEST(ApplicationStyleTest, FieldAndCheckOutlinesShowOnTheDarkWindow)
{
    const ApplicationStyle style;
    for (const double ratio : darkOutlineContrasts(style))
        EXPECT_GE(ratio, TestSupport::outlineContrastMinimum);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const double ratio : darkOutlineContrasts(*fusion))
        EXPECT_LT(ratio, TestSupport::outlineContrastMinimum);
}
