// Pictures of the screens, for a person to look at: each view test renders its screen in both
// appearances at both window widths into one folder, `screen-renders` in the build folder
// (ORV_RENDER_DIR, relative to the suite's own folder, where its executable lies), wherever
// the test runs from. ORV_SCREEN_RENDERS names another folder. A picture's file is
// "<name>-<light|dark>-<width>.png".
#pragma once

#include "ContrastProbe.h"
#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "PngFile.h"

#include <QAbstractAnimation>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTextEdit>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace TestSupport {

inline QDir screenRendersFolder()
{
    const QString chosen = qEnvironmentVariable("ORV_SCREEN_RENDERS");
    const QString folder =
        chosen.isEmpty()
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ORV_RENDER_DIR))
            : chosen;
    QDir().mkpath(folder);
    return QDir(QDir::cleanPath(folder));
}

inline QString appearanceName(DesignSystem::ColorScheme scheme)
{
    return scheme == DesignSystem::ColorScheme::dark ? QStringLiteral("dark")
                                                     : QStringLiteral("light");
}

inline QString screenRenderFile(const QString& name, DesignSystem::ColorScheme scheme, int width)
{
    return QStringLiteral("%1-%2-%3.png").arg(name, appearanceName(scheme), QString::number(width));
}

// Every running fade of the controls in `widget` (its sheets too) jumps to its end, every
// spinner (an animation without an end: a busy ring or bar) to its first frame, and every text view
// lays out its whole document (Qt lays a long one out in steps on a timer, which moves its scroll
// bar), so that a picture shows the settled look however long the machine took to get there.
inline void settleAnimations(QWidget& widget)
{
    for (auto* text : widget.findChildren<QTextEdit*>())
        text->document()->documentLayout()->documentSize();
    if (auto* button = qobject_cast<DesignSystem::StyledButton*>(&widget))
        button->finishAnimations();
    for (auto* button : widget.findChildren<DesignSystem::StyledButton*>())
        button->finishAnimations();
    for (auto* value : widget.findChildren<DesignSystem::AnimatedValue*>())
        value->finish();
    for (auto* spinner : widget.findChildren<QAbstractAnimation*>())
        if ((spinner->loopCount() < 0 || spinner->duration() < 0) &&
            spinner->state() == QAbstractAnimation::Running)
            spinner->setCurrentTime(0);
}

// The widget as it looks once its fades are over.
inline QImage settledPicture(QWidget& widget)
{
    settleAnimations(widget);
    return widget.grab().toImage();
}

// Saves `picture` as `file` in the folder.
inline void saveScreenRender(const QImage& picture, const QString& file)
{
    const QString path = screenRendersFolder().filePath(file);
    EXPECT_TRUE(writePng(picture, path)) << path.toStdString();
}
// Saves the widget as it looks once its fades are over, as `file`.
inline void saveScreenRender(QWidget& widget, const QString& file)
{
    saveScreenRender(settledPicture(widget), file);
}

// Saves the widget as it is now, named by its appearance and `width` (a menu's own width may
// differ from the one its picture is named by).
inline void saveScreenRender(QWidget& widget, const QString& name, DesignSystem::ColorScheme scheme,
                             int width)
{
    saveScreenRender(settledPicture(widget), screenRenderFile(name, scheme, width));
}
// The same, named by the widget's own width.
inline void saveScreenRender(QWidget& widget, const QString& name, DesignSystem::ColorScheme scheme)
{
    saveScreenRender(widget, name, scheme, widget.width());
}

// Saves the widget as it is now as `file`, and walks that same picture's texts for contrast.
inline ContrastWalk savedScreenWalk(QWidget& widget, const QString& file)
{
    const QImage shot = settledPicture(widget);
    saveScreenRender(shot, file);
    return lowContrast(&widget, shot);
}

inline void expectReadable(QWidget& widget, const QString& what, const QImage& shot)
{
    EXPECT_EQ(lowContrast(&widget, shot).findings.join(u'\n').toStdString(), "")
        << what.toStdString();
}
inline void expectReadable(QWidget& widget, const QString& what)
{
    expectReadable(widget, what, settledPicture(widget));
}

struct ScreenRenderPass {
    DesignSystem::ColorScheme scheme;
    int width;
};

struct ScreenRenderSteps {
    // The height each width is shown at; the widget's own when zero.
    int height = 0;
    // After the palette and the size are set, before the picture: events, answers, a sheet's
    // own palette.
    std::function<void(const ScreenRenderPass&)> beforeGrab = {};
    // The picture, when it is not the widget's own (a sheet drawn over its window), made from
    // the widget's own.
    std::function<QImage(const ScreenRenderPass&, const QImage& own)> picture = {};
    // The contrast walk over the widget, when the test measures it.
    bool checksContrast = true;
    std::vector<int> widths = {1024, 1920};
};

// Light then dark, each at every width: the widget takes the appearance's palette and the
// width, the steps run, and the picture is saved as `name`'s.
inline void renderScreens(QWidget& widget, const QString& name, const ScreenRenderSteps& steps = {})
{
    for (const auto scheme : {DesignSystem::ColorScheme::light, DesignSystem::ColorScheme::dark})
        for (const int width : steps.widths) {
            const ScreenRenderPass pass{scheme, width};
            const QString file = screenRenderFile(name, scheme, width);
            SCOPED_TRACE(file.toStdString());
            widget.setPalette(DesignSystem::appPalette(scheme));
            widget.resize(width, steps.height > 0 ? steps.height : widget.height());
            if (steps.beforeGrab)
                steps.beforeGrab(pass);
            // The walk reads the very picture that is saved, or that the saved one is made of.
            const QImage shot = settledPicture(widget);
            if (steps.checksContrast)
                expectReadable(widget, file, shot);
            saveScreenRender(steps.picture ? steps.picture(pass, shot) : shot, file);
        }
}

} // namespace TestSupport
