/*
 * Checks which cursor a widget shows as the pointer comes and goes, and when a cursor set for
 * after the first paint arrives. The hover tests send Enter and Leave straight to widgets that are
 * never shown, then read the shape back from the widget. The paint test renders into an image and
 * empties the posted events by hand, so each turn of the event loop is a separate step.
 */
#include "DesignSystem/Controls/PointerCursor.h"
#include "PointerEvents.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace DesignSystem;
using TestSupport::send;

// Enabled wins over blocked: the hand shows whatever the second flag says. Blocked counts only for
// a disabled widget, where it chooses between the forbidden cursor and no change at all.
TEST(PointerCursorTest, ClickableCursorFollowsTheEnabledAndBlockedFlags)
{
    struct Case {
        bool enabled;
        bool blocked;
        Qt::CursorShape inside;
        Qt::CursorShape afterLeaving;
    };
    // A widget that is left alone keeps the cross it started with.
    const Case cases[] = {
        {true, false, Qt::PointingHandCursor, Qt::ArrowCursor},
        {true, true, Qt::PointingHandCursor, Qt::ArrowCursor},
        {false, true, Qt::ForbiddenCursor, Qt::ArrowCursor},
        {false, false, Qt::CrossCursor, Qt::CrossCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.blocked);
        QWidget widget;
        // None of the expected hover shapes is a cross, so a cross read back means the widget was
        // not touched. Where a hover cursor was set, leaving gives the arrow and does not bring
        // the cross back.
        widget.setCursor(Qt::CrossCursor);
        pointerCursor(&widget, c.enabled, c.blocked);
        send(widget, QEvent::Enter);
        EXPECT_EQ(widget.cursor().shape(), c.inside);
        send(widget, QEvent::Leave);
        EXPECT_EQ(widget.cursor().shape(), c.afterLeaving);
    }
}

TEST(PointerCursorTest, DisablingUnderThePointerKeepsTheCursorUntilReentry)
{
    QWidget widget;
    PointerCursor* cursor = pointerCursor(&widget, true, true);
    send(widget, QEvent::Enter);
    // This disables the cursor helper, not the widget. The new state is read at the next Enter,
    // and since blocked is true that gives the forbidden cursor.
    cursor->setEnabled(false);
    EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
    send(widget, QEvent::Leave);
    send(widget, QEvent::Enter);
    EXPECT_EQ(widget.cursor().shape(), Qt::ForbiddenCursor);
}

TEST(PointerCursorTest, TextAndResizeCursors)
{
    QWidget text;
    textInputCursor(&text, false);
    send(text, QEvent::Enter);
    EXPECT_EQ(text.cursor().shape(), Qt::ForbiddenCursor);
    send(text, QEvent::Leave);
    EXPECT_EQ(text.cursor().shape(), Qt::ArrowCursor);

    QWidget handle;
    horizontalResizeCursor(&handle);
    send(handle, QEvent::Enter);
    EXPECT_EQ(handle.cursor().shape(), Qt::SplitHCursor);
}

TEST(PointerCursorTest, ACursorAfterTheFirstPaintComesOnTheTurnAfterIt)
{
    QWidget widget;
    widget.resize(80, 60);
    QImage frame(widget.size(), QImage::Format_ARGB32_Premultiplied);
    setCursorAfterFirstPaint(&widget, Qt::PointingHandCursor);
    // Emptying the queue before any paint shows that the cursor waits for the paint and is not
    // merely posted.
    QCoreApplication::sendPostedEvents();
    // The attribute tells whether the widget has a cursor of its own; the shape alone would read
    // as an arrow either way.
    EXPECT_FALSE(widget.testAttribute(Qt::WA_SetCursor)) << "not painted yet";
    widget.render(&frame);
    EXPECT_FALSE(widget.testAttribute(Qt::WA_SetCursor)) << "still in the paint's turn";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);

    // Later paints leave a cursor set since as it is.
    widget.setCursor(Qt::IBeamCursor);
    widget.render(&frame);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(widget.cursor().shape(), Qt::IBeamCursor);
}
