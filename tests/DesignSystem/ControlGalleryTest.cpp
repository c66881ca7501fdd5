// Renders every shared control in each of its states, in the light and the dark appearance,
// into PNG files under the build folder (design-gallery/), so that a reviewer can look at them.
#include "ControlGallery.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

enum class ControlState { normal, hover, pressed, focused, disabled };
// The order here is the column order of the sheet. renderSheet sizes the sheet and draws its
// headings with a literal 5, so a state added here needs that number raised too, or its column
// lands beyond the right edge without a heading.
const ControlState allStates[] = {ControlState::normal, ControlState::hover, ControlState::pressed,
                                  ControlState::focused, ControlState::disabled};

const char* stateName(ControlState state)
{
    switch (state) {
    case ControlState::normal:
        return "normal";
    case ControlState::hover:
        return "hover";
    case ControlState::pressed:
        return "pressed";
    case ControlState::focused:
        return "focused";
    case ControlState::disabled:
        return "disabled";
    }
    return "";
}

// Returns the first descendant in findChildren order whose policy accepts focus, or the control
// itself when none does.
QWidget* deepestFocusTarget(QWidget* control)
{
    for (QWidget* child : control->findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus)
            return child;
    }
    return control;
}

// Brings running transitions to their end, so that the grab that follows doesn't catch a colour or
// size half way.
void settleAnimations(QWidget* control)
{
    for (AnimatedValue* value : control->findChildren<AnimatedValue*>())
        value->finish();
    QList<StyledButton*> buttons = control->findChildren<StyledButton*>();
    // findChildren looks at descendants only, so a control that is itself a StyledButton has to be
    // added by hand.
    if (auto* self = qobject_cast<StyledButton*>(control))
        buttons << self;
    for (StyledButton* button : buttons)
        button->finishAnimations();
}

// Returns the widget the pointer went to.
QWidget* apply(QWidget* control, ControlState state, const GalleryEntry& entry)
{
    QWidget* target = entry.interactionTarget ? entry.interactionTarget(control) : control;
    const QPoint inside = target->rect().center();
    switch (state) {
    case ControlState::normal:
        break;
    case ControlState::hover:
    case ControlState::pressed: {
        // No real pointer is involved: the event carries the same point in widget, window and
        // screen coordinates. Sent directly, it reaches the target alone, which is why children
        // under the point get their own below.
        QEnterEvent enter(inside, target->mapTo(target->window(), inside),
                          target->mapToGlobal(inside));
        QApplication::sendEvent(target, &enter);
        for (QWidget* child : target->findChildren<QWidget*>()) {
            QEnterEvent childEnter(child->rect().center(),
                                   child->mapTo(child->window(), child->rect().center()),
                                   child->mapToGlobal(child->rect().center()));
            if (child->geometry().contains(inside))
                QApplication::sendEvent(child, &childEnter);
        }
        // A press builds on the hover events above. The button stays down on return, so the caller
        // can grab the pressed look before releasing it on the returned target.
        if (state == ControlState::pressed)
            QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, inside);
        break;
    }
    case ControlState::focused:
        // The Tab reason marks the focus as coming from the keyboard, which is when a control may
        // choose to draw its focus ring.
        deepestFocusTarget(target)->setFocus(Qt::TabFocusReason);
        break;
    case ControlState::disabled:
        if (entry.disable)
            entry.disable(control);
        else
            control->setEnabled(false);
        break;
    }
    // Events still queued may start animations, so they are delivered before the animations are
    // finished.
    QApplication::processEvents();
    settleAnimations(control);
    return target;
}

// Works in two passes: the first grabs each control in each state, the second lays the images out,
// because the column width and row heights depend on the largest image.
QImage renderSheet(ColorScheme scheme)
{
    const QPalette palette = appPalette(scheme);
    const int labelWidth = 190;
    QList<QList<QImage>> rows;
    QList<int> heights;
    const QList<GalleryEntry> entries = galleryEntries();
    for (const GalleryEntry& entry : entries) {
        QList<QImage> images;
        int rowHeight = 0;
        for (ControlState state : allStates) {
            // A new host for each state keeps hover, focus or a press from carrying over into the
            // next picture.
            QWidget host;
            host.setPalette(palette);
            host.setAutoFillBackground(true);
            // Qt treats the host as shown, with layout and focus working, but no window appears on
            // the screen.
            host.setAttribute(Qt::WA_DontShowOnScreen);
            QWidget* control = entry.make(&host);
            control->adjustSize();
            control->move(10, 10);
            // Leaves a margin of 10 on each side: a control of 100 by 30 gets a host of 120 by 50.
            host.resize(control->width() + 20, control->height() + 20);
            host.show();
            QApplication::setActiveWindow(&host);
            QApplication::processEvents();
            // Takes the focus away from a control that received it on activation, so only the
            // focused state shows it.
            host.setFocus();
            QWidget* target = apply(control, state, entry);
            QImage image = host.grab().toImage();
            // Later tests must not find a mouse button held down.
            if (state == ControlState::pressed)
                QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier,
                                    target->rect().center());
            rowHeight = std::max(rowHeight, image.height());
            images << image;
        }
        rows << images;
        heights << rowHeight;
    }
    // Columns share one width, at least 160 and otherwise the widest image plus 20, so an image
    // 300 wide makes each column 320.
    int cell = 160;
    for (const QList<QImage>& images : rows)
        for (const QImage& image : images)
            cell = std::max(cell, image.width() + 20);
    // 40 is the heading strip and 8 the gap after each row: rows of 50 and 70 give 40 + 58 + 78 =
    // 176. The drawing loop must advance y by the same amounts.
    int total = 40;
    for (int h : heights)
        total += h + 8;
    QImage sheet(labelWidth + cell * 5, total, QImage::Format_ARGB32);
    sheet.fill(palette.color(QPalette::Window));
    QPainter painter(&sheet);
    painter.setPen(palette.color(QPalette::WindowText));
    painter.setFont(textFont(TextStyle::headline));
    for (int s = 0; s < 5; ++s)
        painter.drawText(QRect(labelWidth + s * cell, 8, cell, 24), Qt::AlignCenter,
                         stateName(allStates[s]));
    int y = 40;
    painter.setFont(textFont(TextStyle::callout));
    for (int r = 0; r < rows.size(); ++r) {
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(QRect(8, y, labelWidth - 16, heights[r]),
                         Qt::AlignVCenter | Qt::TextWordWrap, entries[r].name);
        for (int s = 0; s < rows[r].size(); ++s) {
            const QImage& image = rows[r][s];
            // Centres the image in its cell. With cells of 160, an image 120 wide in the second
            // column starts at 190 + 160 + 20 = 370.
            painter.drawImage(labelWidth + s * cell + (cell - image.width()) / 2,
                              y + (heights[r] - image.height()) / 2, image);
        }
        y += heights[r] + 8;
    }
    return sheet;
}

} // namespace

TEST(ControlGalleryTest, RendersEveryControlInEveryStateInBothAppearances)
{
    // The style applies to the whole application and stays set after this test.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Beside the suite's executable, wherever the test runs from.
    const QDir gallery(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ORV_GALLERY_DIR)));
    QDir().mkpath(gallery.path());
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QString name =
            scheme == ColorScheme::light ? "controls-light.png" : "controls-dark.png";
        const QImage sheet = renderSheet(scheme);
        ASSERT_FALSE(sheet.isNull());
        const QString path = gallery.filePath(name);
        // A failed save is reported without ending the loop, so the dark sheet is still attempted
        // after the light one fails.
        EXPECT_TRUE(sheet.save(path)) << path.toStdString();
    }
}
