#include "DesignSystem/Controls/ReadingTextView.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "KeyboardOrder.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

// A field, a long text and a field after it, in an active window of its own.
struct ReadingWindow {
    ReadingWindow()
    {
        auto* column = new QVBoxLayout(&window);
        before->setAccessibleName(QStringLiteral("Antes"));
        after->setAccessibleName(QStringLiteral("Depois"));
        QStringList lines;
        for (int line = 1; line <= 200; ++line)
            lines << QStringLiteral("Linha %1 do corpo").arg(line);
        lines << QStringLiteral("Um parágrafo longo que quebra em várias linhas ").repeated(12);
        text->setPlainText(lines.join(QLatin1Char('\n')));
        column->addWidget(before);
        column->addWidget(text);
        column->addWidget(after);
        window.resize(420, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QLineEdit* before = new QLineEdit;
    ReadingTextView* text =
        new ReadingTextView(QStringLiteral("Corpo do e-mail"), textFont(TextStyle::callout));
    QLineEdit* after = new QLineEdit;
};

} // namespace

// Tab stops on the text once, by its name, and a screen reader reads the name and the text.
TEST(ReadingTextViewTest, IsOneNamedTabStopWhoseTextAScreenReaderReads)
{
    ReadingWindow shown;
    EXPECT_EQ(KeyboardOrder::tabRing(shown.before),
              (QStringList{"Antes", "Corpo do e-mail", "Depois"}));

    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(shown.text);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Corpo do e-mail"));
    EXPECT_TRUE(read->state().readOnly);
    ASSERT_NE(read->textInterface(), nullptr);
    EXPECT_EQ(read->textInterface()->text(0, 16), QStringLiteral("Linha 1 do corpo"));
}

// From the top, each key moves the view the way a reader expects, never the text; long lines
// wrap, so nothing scrolls sideways.
TEST(ReadingTextViewTest, TheArrowAndPageKeysHomeAndEndScrollIt)
{
    ReadingWindow shown;
    shown.text->setFocus(Qt::TabFocusReason);
    QScrollBar* bar = shown.text->verticalScrollBar();
    ASSERT_GT(bar->maximum(), bar->pageStep()) << "the text is longer than two pages";
    const QString original = shown.text->toPlainText();
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(shown.text, key);
        return bar->value();
    };
    EXPECT_EQ(press(Qt::Key_Down), bar->singleStep());
    EXPECT_EQ(press(Qt::Key_Up), 0);
    EXPECT_EQ(press(Qt::Key_PageDown), bar->pageStep());
    EXPECT_EQ(press(Qt::Key_PageUp), 0);
    EXPECT_EQ(press(Qt::Key_End), bar->maximum());
    EXPECT_EQ(press(Qt::Key_Home), 0);
    EXPECT_EQ(shown.text->toPlainText(), original);
    EXPECT_EQ(QApplication::focusWidget(), shown.text);
    EXPECT_FALSE(shown.text->horizontalScrollBar()->isVisible());
}

// The keyboard's place shows: the ring round the text while it has the focus, none after.
TEST(ReadingTextViewTest, ShowsTheFocusRingWhileItHasTheKeyboard)
{
    ReadingWindow shown;
    const auto edge = [&] {
        const QImage picture = shown.text->grab().toImage();
        return picture.pixelColor(1, picture.height() / 2);
    };
    shown.text->setFocus(Qt::TabFocusReason);
    const QColor focused = edge();
    shown.after->setFocus(Qt::TabFocusReason);
    EXPECT_NE(edge(), focused);
}

// A word the mouse selects is what Ctrl+C copies.
TEST(ReadingTextViewTest, WhatTheMouseSelectsIsCopied)
{
    ReadingWindow shown;
    QApplication::clipboard()->clear();
    const QRect firstWord = shown.text->cursorRect(QTextCursor(shown.text->document()));
    QTest::mouseDClick(shown.text->viewport(), Qt::LeftButton, Qt::NoModifier,
                       firstWord.center() + QPoint(4, 0));
    EXPECT_EQ(shown.text->textCursor().selectedText(), QStringLiteral("Linha"));
    QTest::keyClick(shown.text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Linha"));
}
