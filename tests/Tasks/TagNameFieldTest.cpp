/*
 * Checks a tag name field that holds a name to twenty characters as a reader counts them, whether
 * the text is typed, pasted or composed by an input method. A change that breaks the limit is
 * refused whole: the old text stays, a message shows and the host is not told. Most tests work
 * through the field's line edit, while one goes straight to the model behind the refusal's caret
 * and shake.
 */
#include "Tasks/Widgets/Tags/TagNameField.h"

#include "Tasks/Tags/TagNameFieldModel.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "é" typed as "e" and a combining acute accent: two UTF-16 units, one character.
QString combiningAccents(int count)
{
    // Twenty of these take 40 UTF-16 units, so a limit based on QString::size() would refuse a
    // name that has to be accepted.
    return QString(QStringLiteral("e\u0301")).repeated(count);
}

// One edit at the end of `start`, with the text that must remain afterwards and whether the limit
// message must show.
struct LimitCase {
    const char* name;
    QString start;
    // Typed, or pasted when `pastes`.
    QString input;
    bool pastes;
    QString expectedText;
    bool expectsLimit;
};

// Adds the input after the existing text as a single edit. An input method commit delivers "e" and
// its accent together, whereas separate key presses would be judged one at a time.
void enter(QLineEdit* line, const LimitCase& c)
{
    line->end(false);
    if (c.pastes) {
        QApplication::clipboard()->setText(c.input);
        line->paste();
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(c.input);
    QApplication::sendEvent(line, &commit);
}

} // namespace

TEST(TagNameFieldTest, KeepsNamesWithinTwentyCharactersCountedAsTheUserSeesThem)
{
    // The limit is inclusive: 19 + 1 characters pass and 20 + 1 do not. Fifty pasted characters
    // are refused outright, not cut down to the first twenty.
    const LimitCase cases[] = {
        {"twenty accented characters", combiningAccents(19), combiningAccents(1), false,
         combiningAccents(20), false},
        {"a twenty-first character", combiningAccents(20), QStringLiteral("a"), false,
         combiningAccents(20), true},
        {"fifty characters pasted into an empty field", QString(), QString(50, QLatin1Char('x')),
         true, QString(), true},
        {"a paste that fits", QString(19, QLatin1Char('x')), QStringLiteral("y"), true,
         QString(19, QLatin1Char('x')) + QStringLiteral("y"), false},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TagNameField field(QStringLiteral("Nome"));
        field.setReducesMotion(true);
        field.setText(c.start);
        // Attached after setText(), so that only the edit made by enter() can be counted.
        QSignalSpy edits(&field, &TagNameField::textEdited);
        enter(field.lineEdit(), c);
        EXPECT_EQ(field.lineEdit()->text(), c.expectedText) << "a refusal leaves no trace";
        EXPECT_EQ(field.text(), c.expectedText);
        EXPECT_EQ(field.showsLimit(), c.expectsLimit);
        EXPECT_EQ(edits.size(), c.expectsLimit ? 0 : 1) << "only accepted text reaches the host";
        EXPECT_EQ(field.limitLabel()->text(), QStringLiteral("Use no máximo 20 caracteres."));
        // The field itself is never shown, so isVisible() would be false in each case.
        // isVisibleTo() asks whether the label would show if its parent did.
        EXPECT_EQ(field.limitLabel()->isVisibleTo(&field), c.expectsLimit);
    }
}

TEST(TagNameFieldTest, AnInputMethodCompositionIsLeftAloneUntilItIsCommitted)
{
    TagNameField field(QStringLiteral("Nome"));
    field.setText(combiningAccents(20));
    QLineEdit* line = field.lineEdit();
    line->end(false);
    // This event carries only a preedit string, which QLineEdit displays but leaves out of text().
    QInputMethodEvent composing(QStringLiteral("ka"), {});
    QApplication::sendEvent(line, &composing);
    EXPECT_FALSE(field.showsLimit()) << "nothing is judged while the input method composes";
    EXPECT_EQ(field.text(), combiningAccents(20));

    QInputMethodEvent committed;
    // One more character on top of twenty makes 21, so the commit is refused and the line returns
    // to its earlier text.
    committed.setCommitString(QStringLiteral("か"));
    QApplication::sendEvent(line, &committed);
    EXPECT_TRUE(field.showsLimit()) << "the committed text is judged";
    EXPECT_EQ(line->text(), combiningAccents(20));
}

TEST(TagNameFieldTest, ALongerNameFromTheHostMayOnlyShrinkAndTheMessageStaysUntilItFits)
{
    TagNameField field(QStringLiteral("Nome"));
    field.setReducesMotion(true);
    // A name set by the host is kept whole even at 22 characters; the limit applies to what the
    // user does next.
    field.setText(QString(22, QLatin1Char('a')));
    QLineEdit* line = field.lineEdit();
    line->end(false);
    QTest::keyClick(line, Qt::Key_B);
    EXPECT_EQ(field.text(), QString(22, QLatin1Char('a'))) << "never lengthened";
    // 22 to 21 is accepted because the name gets shorter, though it is still too long. The next
    // Backspace reaches 20, and only then does the message go.
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QString(21, QLatin1Char('a')));
    EXPECT_TRUE(field.showsLimit()) << "21 characters still exceed the limit";
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_FALSE(field.showsLimit());
}

TEST(TagNameFieldTest, ARefusalShakesTheTextUnlessMotionIsReduced)
{
    TagNameFieldModel model(QString(20, QLatin1Char('a')));
    EXPECT_EQ(model.edit(QString(21, QLatin1Char('a')), false),
              TagNameFieldModel::Outcome::refused);
    EXPECT_EQ(model.rejectedEdits(), 1);
    // The caret stood at 21, after the refused character. The kept text ends at 20, so the caret
    // is brought back to there.
    EXPECT_EQ(model.caretAfterRefusal(21), 20);
    EXPECT_NEAR(TagNameFieldModel::shakeOffset(1), 0, 1e-9) << "at rest between refusals";
    // Part way between two whole numbers the text is displaced. The tolerance is needed because
    // 1.0 / 12 has no exact binary value.
    EXPECT_NEAR(TagNameFieldModel::shakeOffset(1.0 + 1.0 / 12), 4, 1e-9);

    // 25 characters exceed the limit, yet the same text again is no edit. Being unchanged has to
    // win over being too long.
    TagNameFieldModel longName(QString(25, QLatin1Char('a')));
    EXPECT_EQ(longName.edit(QString(25, QLatin1Char('a')), false),
              TagNameFieldModel::Outcome::unchanged)
        << "ending an edit of an untouched long name gives no feedback";
}

TEST(TagNameFieldTest, ReturnSubmitsOnce)
{
    TagNameField field(QStringLiteral("Nome"));
    QSignalSpy submits(&field, &TagNameField::submitted);
    QTest::keyClicks(field.lineEdit(), QStringLiteral("obra"));
    QTest::keyClick(field.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(submits.size(), 1);
    EXPECT_EQ(field.text(), QStringLiteral("obra"));
}
