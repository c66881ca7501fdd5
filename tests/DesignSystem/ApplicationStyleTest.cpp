#include "DesignSystem/Theme/ApplicationStyle.h"
#include "ChildProcess.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "TestWait.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QStyleFactory>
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
