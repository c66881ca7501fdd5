/*
 * Checks the conversion between typed text and instants in both directions, with São Paulo as the
 * zone. Parsing takes a date and an optional time and gives either an instant or nothing, so a
 * refused input is compared with nullopt. Display takes an instant, a format and a zone and gives
 * the text for that zone's clock.
 */
#include "Tasks/Editing/TaskDateInput.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
using TestSupport::saoPaulo;

TEST(TaskDateInput, ParsesTypedDatesAndTimesOrRefusesThem)
{
    // No value means that only a day was asked for, which gives 23:59. An optional holding an
    // empty QString is different: a time was expected, its text is not valid, and the whole input
    // is refused.
    const std::optional<QString> noTime;
    const struct {
        const char* name;
        // Length and pieces both matter: 5/3/2025 has eight characters and is refused, while
        // 1//03/2025 has ten and splits into 1, 03 and 2025, so a one-digit day passes there.
        QString date;
        std::optional<QString> time;
        std::optional<QDateTime> expected;
    } cases[] = {
        {"a day alone is 23:59", "15/03/2025", noTime, inSaoPaulo(2025, 3, 15, 23, 59)},
        {"a day and a time", "15/03/2025", QString("09:05"), inSaoPaulo(2025, 3, 15, 9, 5)},
        {"an empty time is a given time", "15/03/2025", QString(), std::nullopt},
        {"short day and month", "5/3/2025", noTime, std::nullopt},
        {"short year", "05/03/25", noTime, std::nullopt},
        {"a leap day", "29/02/2024", noTime, inSaoPaulo(2024, 2, 29, 23, 59)},
        {"no leap day", "29/02/2025", noTime, std::nullopt},
        {"31 April", "31/04/2025", noTime, std::nullopt},
        {"day 0", "00/01/2025", noTime, std::nullopt},
        {"month 13", "01/13/2025", noTime, std::nullopt},
        {"the last year", "31/12/9999", noTime, inSaoPaulo(9999, 12, 31, 23, 59)},
        {"year 0", "01/01/0000", noTime, std::nullopt},
        {"a letter drops its piece", "15/03/2O25", noTime, std::nullopt},
        {"empty pieces are skipped", "1//03/2025", noTime, inSaoPaulo(2025, 3, 1, 23, 59)},
        {"24:00", "15/03/2025", QString("24:00"), std::nullopt},
        {"23:60", "15/03/2025", QString("23:60"), std::nullopt},
        {"23:59", "15/03/2025", QString("23:59"), inSaoPaulo(2025, 3, 15, 23, 59)},
        {"four characters", "15/03/2025", QString("9:30"), std::nullopt},
        {"no colon", "15/03/2025", QString("0930"), std::nullopt},
        {"a trailing space", "15/03/2025", QString("09:30 "), std::nullopt},
        {"a number too large", "+9999999999999999999/1/2025", noTime, std::nullopt},
        // São Paulo moved its clocks from 00:00 to 01:00 on 4 November 2018.
        {"a time the clocks skip", "04/11/2018", QString("00:30"), std::nullopt},
        {"just after the skip", "04/11/2018", QString("01:00"), inSaoPaulo(2018, 11, 4, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = TaskDateInput::parse(c.date, c.time, saoPaulo);
        EXPECT_EQ(parsed, c.expected);
        if (parsed) {
            // Checked on the parsed value itself, so each accepted row is known to start on a
            // whole minute.
            EXPECT_EQ(parsed->time().second(), 0);
        }
    }
}

TEST(TaskDateInput, CountsUserPerceivedCharacters)
{
    // A combining accent joins the slash before it: eleven code units, ten characters; the
    // accent's own piece is no number and is dropped.
    const QString accented = QStringLiteral("1/\u0301/03/2025");
    EXPECT_EQ(accented.size(), 11);
    EXPECT_EQ(TaskDateInput::parse(accented, std::nullopt, saoPaulo),
              inSaoPaulo(2025, 3, 1, 23, 59));
}

TEST(TaskDateInput, DisplaysInTheGivenZone)
{
    // São Paulo is three hours behind UTC on this date, so 11:05 becomes 08:05 on the same day.
    const QDateTime instant = TestSupport::utc(2025, 3, 9, 11, 5);
    EXPECT_EQ(TaskDateInput::display(instant, TaskDateInput::dateFormat, saoPaulo),
              QStringLiteral("09/03/2025"));
    EXPECT_EQ(TaskDateInput::display(instant, TaskDateInput::timeFormat, saoPaulo),
              QStringLiteral("08:05"));
}
