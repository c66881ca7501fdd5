// The window-level modal popover: where its card goes, and how it closes, over a real window.
#include "DesignSystem/Controls/AppModalPopover.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Rules/AppModalPopoverGeometry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using DesignSystem::AppModalPopover;

namespace {

// Runs what the event loop would, the deletion of a closed popover included.
void settle()
{
    QCoreApplication::processEvents();
    // processEvents does not deliver deferred deletions outside a running event loop, so a
    // QPointer to a closed popover would stay set without this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AppModalPopoverGeometry, PlacesTheCardBesideItsControlWithinTheMargins)
{
    const QSizeF window(1000, 700);
    // The card keeps 8 from its control and 12 from the window's edges. In the first case x is 600
    // + 100 - 460 = 240 and y is 40 + 30 + 8 = 78. Placed above, y is 600 - 8 - 300 = 292. On the
    // right, x is held at 1000 - 12 - 460 = 528.
    const struct {
        const char* name;
        QRectF anchor;
        QSizeF menu;
        QPointF origin;
    } cases[] = {
        {"below, right edges aligned", {600, 40, 100, 30}, {460, 300}, {240, 78}},
        {"above when it does not fit below", {600, 600, 100, 30}, {460, 300}, {240, 292}},
        {"neither: the top margin wins", {600, 300, 100, 30}, {460, 690}, {240, 12}},
        {"near the left edge", {10, 40, 60, 30}, {460, 300}, {12, 78}},
        {"near the right edge", {900, 40, 100, 30}, {460, 300}, {528, 78}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppModalPopoverGeometry::origin(window, c.anchor, c.menu), c.origin);
    }
}

TEST(AppModalPopoverGeometry, ANarrowOrLowWindowShrinksTheCard)
{
    // A margin of 12 on both sides takes 24 off the window: 400 leaves 376 and 200 leaves 176. A
    // height of 10 would leave less than nothing, so the size stops at 1.
    EXPECT_EQ(AppModalPopoverGeometry::cardSize({400, 700}, 460, 300), QSizeF(376, 300));
    EXPECT_EQ(AppModalPopoverGeometry::cardSize({1000, 200}, 460, 300), QSizeF(460, 176));
    EXPECT_EQ(AppModalPopoverGeometry::cardSize({1000, 10}, 460, 300), QSizeF(460, 1));
}

class AppModalPopoverTest : public ::testing::Test {
protected:
    AppModalPopoverTest()
    {
        auto* column = new QVBoxLayout(&window);
        opener = new QPushButton(QStringLiteral("Período"));
        column->addWidget(opener);
        column->addStretch(1);
        window.resize(900, 600);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        opener->setFocus();
        // Stands in for the window's own close command. Counting its activations shows whether a
        // Ctrl+W pressed in the card reached the window.
        closeShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &window);
        connect(closeShortcut, &QShortcut::activated, [this] { ++windowCloses; });
    }

    AppModalPopover* present()
    {
        // The first callback builds the content for the width it is given, the second copies the
        // text out as the applied value, and the third counts closings. The value is a copy, so it
        // can be checked after the popover is gone.
        AppModalPopover::Client client{[this](int width) {
                                           cardWidth = width;
                                           field = new QLineEdit(QStringLiteral("março"));
                                           field->setAccessibleName(QStringLiteral("Início"));
                                           return field;
                                       },
                                       [this] { value = field->text(); }, [this] { ++closes; }};
        AppModalPopover* popover = AppModalPopover::present(*opener, 460, std::move(client));
        QCoreApplication::processEvents();
        return popover;
    }

    // The fixture is not a QObject, so this helper forwards to QObject::connect and lets the
    // constructor use a short call.
    static void connect(QShortcut* shortcut, void (QShortcut::*signal)(),
                        std::function<void()> slot)
    {
        QObject::connect(shortcut, signal, std::move(slot));
    }

    QWidget window;
    QPushButton* opener = nullptr;
    QShortcut* closeShortcut = nullptr;
    QLineEdit* field = nullptr;
    // The starting text marks that nothing was applied; it changes only when the apply callback
    // runs.
    QString value = QStringLiteral("antes");
    int cardWidth = 0;
    int closes = 0;
    int windowCloses = 0;
};

TEST_F(AppModalPopoverTest, TheBackdropAppliesTheWorkingCopyAndEscapeDoesNot)
{
    // Escape has to come first: both passes share the fixture, and once the backdrop has applied
    // "abril" the value would no longer be "antes" for the Escape check.
    for (const bool applying : {false, true}) {
        SCOPED_TRACE(applying ? "backdrop" : "escape");
        // A QPointer turns null when its object is deleted, which is how the test sees that the
        // popover is really gone.
        QPointer<AppModalPopover> popover = present();
        ASSERT_TRUE(popover);
        EXPECT_EQ(popover->accessibleName(), QStringLiteral("Selecionar período"));
        EXPECT_EQ(popover->backdrop()->accessibleName(),
                  QStringLiteral("Aplicar período e fechar"));
        EXPECT_EQ(cardWidth, 460);
        ASSERT_TRUE(field->hasFocus()) << "the card's first field takes the keyboard";
        // Selecting everything first makes the typed text replace "março" instead of adding to it.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("abril"));
        if (applying)
            QTest::mouseClick(popover->backdrop(), Qt::LeftButton, {}, QPoint(5, 590));
        else
            QTest::keyClick(field, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(popover);
        EXPECT_EQ(value, applying ? QStringLiteral("abril") : QStringLiteral("antes"));
        EXPECT_TRUE(opener->hasFocus()) << "the focus is back where it was";
    }
    // Both ways of closing must report it once each, whether or not the value was applied.
    EXPECT_EQ(closes, 2);
}

TEST_F(AppModalPopoverTest, CtrlWClosesThePopoverOnlyAndFieldsKeepTheirEditingKeys)
{
    QPointer<AppModalPopover> popover = present();
    ASSERT_TRUE(popover);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), QStringLiteral("março")) << "select all works in the card";
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    // End drops the selection and puts the cursor last. Otherwise the paste would replace the
    // selected text and leave a single "março".
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("marçomarço"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("março"));

    // Ctrl+W closes the card as Escape does, without applying, and must not set off the window's
    // shortcut as well.
    QTest::keyClick(field, Qt::Key_W, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(popover);
    EXPECT_EQ(windowCloses, 0) << "Ctrl+W is consumed";
    EXPECT_EQ(value, QStringLiteral("antes"));
    QTest::keyClick(opener, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(windowCloses, 1) << "and works again once the card is gone";
}

TEST_F(AppModalPopoverTest, AResizeOfTheWindowClosesWithoutApplying)
{
    QPointer<AppModalPopover> popover = present();
    ASSERT_TRUE(popover);
    // The card's widget is larger than the visible card because it includes room for the shadow,
    // so those margins come off before measuring.
    const QRect card = popover->card()->geometry().marginsRemoved(
        DesignSystem::AppPopoverSurface::shadowMargins());
    EXPECT_EQ(card.width(), 460);
    // QRect::right() is one less than the true edge, hence the + 1 on both sides. The edge follows
    // the button but is held 12 short of the window's 900, at 888.
    EXPECT_EQ(card.right() + 1, std::min(900 - 12, opener->geometry().right() + 1))
        << "its right edge on the control's";
    EXPECT_EQ(card.top(), opener->geometry().bottom() + 1 + 8) << "8 points below the control";
    // A new window size closes the card instead of moving it, and the working copy is dropped,
    // though the closing is still reported.
    window.resize(700, 500);
    settle();
    EXPECT_FALSE(popover);
    EXPECT_EQ(value, QStringLiteral("antes"));
    EXPECT_EQ(closes, 1);
}

} // namespace
