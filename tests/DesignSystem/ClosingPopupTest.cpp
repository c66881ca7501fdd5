// The popups that close by themselves, the bare one and the popover beside its control, over a
// real window: however they go, they say so once, delete themselves and give the keyboard back.
#include "DesignSystem/Controls/ClosingPopup.h"
#include "DesignSystem/Controls/AnchoredPopover.h"
#include "DesignSystem/Controls/PopoverFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace ClosingPopupTestCases {

using DesignSystem::AnchoredPopover;
using DesignSystem::ClosingPopup;

// Runs what the event loop would, the deletion of a closed popup included.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ClosingPopupTest : public ::testing::Test {
protected:
    ClosingPopupTest()
    {
        auto* column = new QVBoxLayout(&window);
        opener = new QPushButton(QStringLiteral("Abrir"));
        column->addWidget(opener);
        column->addStretch(1);
        window.resize(700, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        opener->setFocus();
    }

    // A bare popup under the opener, its field holding the keyboard.
    QWidget* openBare()
    {
        auto* popup = new ClosingPopup([this] { ++closes; });
        field = new QLineEdit(popup);
        popup->resize(200, 60);
        popup->move(opener->mapToGlobal(QPoint(0, opener->height())));
        popup->show();
        field->setFocus(Qt::PopupFocusReason);
        return popup;
    }

    QWidget* openAnchored()
    {
        field = new QLineEdit;
        auto* popover = new AnchoredPopover(field, QStringLiteral("Detalhes"), &window, 8);
        QObject::connect(popover, &AnchoredPopover::closed, [this] { ++closes; });
        popover->showBeside(opener);
        return popover;
    }

    QWidget window;
    QPushButton* opener = nullptr;
    QLineEdit* field = nullptr;
    int closes = 0;
};

TEST_F(ClosingPopupTest, EveryWayOutClosesOnceDeletesAndGivesTheKeyboardBack)
{
    struct Kind {
        const char* name;
        std::function<QWidget*()> open;
    };
    const Kind kinds[] = {{"bare", [this] { return openBare(); }},
                          {"beside its control", [this] { return openAnchored(); }}};
    struct Way {
        const char* name;
        std::function<void(QWidget&)> close;
    };
    const Way ways[] = {
        {"Escape", [this](QWidget&) { QTest::keyClick(field, Qt::Key_Escape); }},
        {"a click outside",
         [this](QWidget&) {
             // Through the window system, as a real click comes, so the popup meets it first.
             QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                               QPoint(window.width() - 10, window.height() - 10));
         }},
        {"hidden by its owner", [](QWidget& popup) { popup.hide(); }},
        {"closed by its owner", [](QWidget& popup) { popup.close(); }},
    };
    for (const Kind& kind : kinds) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(kind.name) + ", " + way.name);
            closes = 0;
            QPointer<QWidget> popup = kind.open();
            QCoreApplication::processEvents();
            ASSERT_TRUE(popup && popup->isVisible());
            EXPECT_TRUE(field->hasFocus()) << "the popup takes the keyboard";
            way.close(*popup);
            settle();
            EXPECT_FALSE(popup);
            EXPECT_EQ(closes, 1);
            EXPECT_TRUE(opener->hasFocus()) << "the keyboard is back where it was";
        }
    }
}

// A popover of buttons answers the keys of a menu: Up and Down walk its buttons round the ends,
// Return presses the focused one, a text field keeps its own keys, and Escape closes it.
TEST_F(ClosingPopupTest, APopoverOfButtonsAnswersTheArrowsReturnAndEscape)
{
    auto* popup = new ClosingPopup([this] { ++closes; });
    auto* column = new QVBoxLayout(popup);
    QStringList pressed;
    QList<QPushButton*> buttons;
    for (const QString& name :
         {QStringLiteral("A fazer"), QStringLiteral("Em progresso"), QStringLiteral("Concluído")}) {
        auto* button = new QPushButton(name);
        QObject::connect(button, &QPushButton::clicked, [&pressed, name] { pressed << name; });
        column->addWidget(button);
        buttons << button;
    }
    auto* note = new QLineEdit;
    column->addWidget(note);
    popup->move(opener->mapToGlobal(QPoint(0, opener->height())));
    popup->show();
    DesignSystem::focusFirstField(*popup);
    ASSERT_TRUE(note->hasFocus()) << "a text field takes the keyboard first";
    buttons[0]->setFocus();
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_Down);
    EXPECT_TRUE(buttons[1]->hasFocus());
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_TRUE(note->hasFocus()) << "Up from the first goes round to the last";
    press(Qt::Key_Return);
    EXPECT_TRUE(pressed.isEmpty()) << "Return in the field presses no button";
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_TRUE(buttons[2]->hasFocus());
    press(Qt::Key_Return);
    EXPECT_EQ(pressed, QStringList{QStringLiteral("Concluído")});
    const QPointer<QWidget> open(popup);
    press(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(open.isNull());
    EXPECT_EQ(closes, 1);
}

} // namespace ClosingPopupTestCases
