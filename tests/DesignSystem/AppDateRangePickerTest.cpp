// The period field over a real window: its text and spoken value, the card it opens by
// keyboard, two clicks on days, a preset, the month steps, and the working copy that a click
// beside the card keeps and Escape drops.
#include "DesignSystem/Controls/AppDateRangePicker.h"
#include "DesignSystem/Controls/AppDateRangeCalendar.h"
#include "DesignSystem/Controls/AppDateRangeDayCell.h"
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppModalPopover.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Fields/AppTaskFieldControls.h"
#include "TestCalendar.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using TestSupport::saoPauloCalendar;

namespace {

// With this fixed now, a last-seven-days range counts today and covers 9 to 15 December.
const QDateTime pickerNow = inSaoPaulo(2026, 12, 15, 10);

void settlePicker()
{
    QCoreApplication::processEvents();
    // Outside a running event loop processEvents leaves deferred deletions pending, so they are
    // sent by hand. Without this a closed popover could still exist when a test expects it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class AppDateRangePickerTest : public ::testing::Test {
protected:
    AppDateRangePickerTest()
        : picker(new AppDateRangePicker(AppDateRange::defaultValue(), pickerNow, saoPauloCalendar))
    {
        // The layout makes the picker a child of the window, which then deletes it, so the fixture
        // has no clean-up of its own.
        auto* column = new QVBoxLayout(&window);
        column->addWidget(picker, 0, Qt::AlignRight);
        column->addStretch(1);
        window.resize(900, 640);
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus and key events depend on an active window. A fatal ASSERT cannot be used in a
        // constructor, hence the EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Focuses the field, presses Space and lets the events run before asking for the calendar. The
    // tests check the result for null before they use it.
    AppDateRangeCalendar* openByKeyboard()
    {
        picker->field()->setFocus();
        QTest::keyClick(picker->field(), Qt::Key_Space);
        settlePicker();
        return picker->calendarView();
    }

    // Looks only among days of the month on show, so a number that appears twice in the grid finds
    // the right cell. Callers use the result unchecked and must ask for a day that this month has.
    AppDateRangeDayCell* cell(AppDateRangeCalendar& calendar, int dayOfMonth)
    {
        for (AppDateRangeDayCell* c : calendar.dayCells())
            if (c->cell().inMonth && c->cell().dayOfMonth == dayOfMonth)
                return c;
        return nullptr;
    }

    // Works the button by keyboard and then runs pending events, so the next check sees the
    // updated calendar.
    void press(QAbstractButton* button)
    {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        settlePicker();
    }

    QWidget window;
    AppDateRangePicker* picker;
};

} // namespace

TEST_F(AppDateRangePickerTest, TheFieldShowsTheRangeAndNamesItForAScreenReader)
{
    EXPECT_EQ(picker->fieldText(), "09/12/26 – 15/12/26");
    EXPECT_EQ(picker->field()->accessibleName(), "Período");
    // The spoken value adds the preset's name and writes years in full, while the visible text
    // shortens them to two digits.
    EXPECT_EQ(picker->field()->accessibilityValue(), "Últimos 7 dias, 09/12/2026 – 15/12/2026");
    EXPECT_EQ(picker->field()->width(), AppDateRangePicker::fieldWidth);
}

TEST_F(AppDateRangePickerTest, TwoDayClicksMakeASpanThatABackdropClickKeeps)
{
    // Each emitted range is stored, so the test can check both how often the signal came and what
    // it carried.
    std::vector<AppDateRange> kept;
    QObject::connect(picker, &AppDateRangePicker::selectionChanged,
                     [&](const AppDateRange& range) { kept.push_back(range); });
    AppDateRangeCalendar* calendar = openByKeyboard();
    ASSERT_NE(calendar, nullptr);
    ASSERT_NE(picker->popover(), nullptr);
    EXPECT_EQ(picker->popover()->accessibleName(), "Selecionar período");
    EXPECT_EQ(calendar->monthText(), "dezembro 2026");
    EXPECT_FALSE(calendar->nextButton()->isEnabled()) << "no month after today's";

    // The 16th is the first day after now, the nearest one that must be refused, and it has to say
    // why.
    AppDateRangeDayCell* tomorrow = cell(*calendar, 16);
    EXPECT_FALSE(tomorrow->isEnabled());
    EXPECT_EQ(tomorrow->accessibleDescription(), "Datas futuras não estão disponíveis");
    AppDateRangeDayCell* tenth = cell(*calendar, 10);
    EXPECT_EQ(tenth->accessibleName(), "10 de dezembro de 2026");
    press(tenth);
    EXPECT_EQ(calendar->footerText(), "10/12/2026 · 1 dia");
    EXPECT_TRUE(tenth->isChecked());
    press(cell(*calendar, 3));
    EXPECT_EQ(calendar->footerText(), "03/12/2026 – 10/12/2026 · 8 dias");
    // The 7th was never clicked: a checked cell means that the day lies in the span, not that it
    // was pressed.
    for (int d : {3, 7, 10})
        EXPECT_TRUE(cell(*calendar, d)->isChecked()) << d << " is spoken as selected";
    EXPECT_TRUE(kept.empty()) << "the card edits a working copy";

    // The point is near the lower left corner of the 900 by 640 window, away from the card, which
    // belongs to a field at the top right.
    QTest::mouseClick(picker->popover()->backdrop(), Qt::LeftButton, {}, QPoint(5, 630));
    settlePicker();
    EXPECT_EQ(picker->popover(), nullptr);
    EXPECT_FALSE(picker->field()->isPresented());
    // This has to stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(kept.size(), 1u);
    const AppDateRange span =
        AppDateRange::custom(inSaoPaulo(2026, 12, 3, 0), inSaoPaulo(2026, 12, 10, 0));
    EXPECT_EQ(kept.front(), span);
    EXPECT_EQ(picker->selection(), span);
    EXPECT_EQ(picker->fieldText(), "03/12/26 – 10/12/26");
}

TEST_F(AppDateRangePickerTest, APresetDropsTheAnchorAndEscapeDropsTheChoice)
{
    std::vector<AppDateRange> kept;
    QObject::connect(picker, &AppDateRangePicker::selectionChanged,
                     [&](const AppDateRange& range) { kept.push_back(range); });
    AppDateRangeCalendar* calendar = openByKeyboard();
    ASSERT_NE(calendar, nullptr);
    press(calendar->previousButton());
    EXPECT_EQ(calendar->monthText(), "novembro 2026");
    EXPECT_TRUE(calendar->nextButton()->isEnabled());
    // Leaves an anchor on 20 November, which the preset pressed next must clear.
    press(cell(*calendar, 20));
    // The enum value serves as the index, so the buttons must stand in the order of the enum.
    DesignSystem::StyledButton* thisMonth =
        calendar->presetButtons()[int(AppDateRangePreset::thisMonth)];
    press(thisMonth);
    EXPECT_TRUE(thisMonth->isChecked());
    EXPECT_EQ(calendar->monthText(), "dezembro 2026") << "the month of the span's last day";
    EXPECT_EQ(calendar->footerText(), "01/12/2026 – 15/12/2026 · 15 dias");
    // Had the November anchor survived the preset, this click would close a span from 20 November
    // to 5 December. A one-day footer shows that it starts afresh.
    press(cell(*calendar, 5));
    EXPECT_EQ(calendar->footerText(), "05/12/2026 · 1 dia") << "a new span, not November's";

    // The key goes to whatever holds the focus inside the card, as it would for a user.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settlePicker();
    EXPECT_EQ(picker->popover(), nullptr);
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(picker->selection(), AppDateRange::defaultValue());
    EXPECT_TRUE(picker->field()->hasFocus()) << "the focus goes back to the field";
}

TEST_F(AppDateRangePickerTest, ArrowKeysMoveBetweenTheDaysThatCanBeChosen)
{
    AppDateRangeCalendar* calendar = openByKeyboard();
    ASSERT_NE(calendar, nullptr);
    cell(*calendar, 10)->setFocus();
    // The steps build on each other, each starting from the day the one before reached. From the
    // 11th, Down would reach the 18th and stays put; from the 4th, Up would reach 27 November, a
    // day of another month, and stays put too.
    const struct {
        Qt::Key key;
        int day;
    } steps[] = {
        {Qt::Key_Right, 11}, {Qt::Key_Down, 11}, // the 18th lies in the future
        {Qt::Key_Up, 4},     {Qt::Key_Up, 4},    // nothing above the 1st row's days
        {Qt::Key_Left, 3},   {Qt::Key_Left, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.day);
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), cell(*calendar, step.day));
    }
}
