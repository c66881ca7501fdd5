/*
 * Checks that dates and times come out in Brazilian Portuguese whatever the language of the
 * process, and in the right zone. The fixture makes Qt and ICU default to English and puts the
 * locales and TZ back afterwards, because all of these are shared by the whole process. The tests
 * then format one fixed instant with different styles and zones, some given by the caller and some
 * taken from the system.
 */
#include "Model/Common/DateFormatting.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <unicode/locid.h>

namespace {

// Formats on a process whose language is English, so any leak of the system locale shows.
class DateFormatting : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // ICU keeps a default locale of its own, apart from Qt's, so a leak through either library
        // needs its own setting.
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en", "US"), status);
        // The value and its presence are kept apart, since qgetenv gives an empty array both for
        // an unset variable and for an empty one.
        m_savedTimeZone = qgetenv("TZ");
        m_hadTimeZone = qEnvironmentVariableIsSet("TZ");
    }

    void TearDown() override
    {
        if (m_hadTimeZone)
            qputenv("TZ", m_savedTimeZone);
        else
            qunsetenv("TZ");
        QLocale::setDefault(m_savedLocale);
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(m_savedIcuLocale, status);
    }

    // Saturday 7 March 2026, 14:30:05 in São Paulo.
    const QDateTime instant{QDate(2026, 3, 7), QTime(17, 30, 5), QTimeZone::utc()};
    const QTimeZone saoPaulo{"America/Sao_Paulo"};

private:
    // Both locales are default-constructed with the fixture, before SetUp runs, so they hold the
    // defaults from before the change to English. Moving their setup after setDefault would make
    // TearDown restore English.
    QLocale m_savedLocale;
    icu::Locale m_savedIcuLocale;
    QByteArray m_savedTimeZone;
    bool m_hadTimeZone = false;
};

} // namespace

TEST_F(DateFormatting, WritesBrazilianPortugueseOnAnEnglishSystem)
{
    struct Case {
        DateStyle date;
        TimeStyle time;
        const char* expected;
    };
    const Case cases[] = {
        {DateStyle::numeric, TimeStyle::omitted, "07/03/2026"},
        {DateStyle::abbreviated, TimeStyle::omitted, "7 de mar. de 2026"},
        {DateStyle::long_, TimeStyle::omitted, "7 de março de 2026"},
        {DateStyle::complete, TimeStyle::omitted, "sábado, 7 de março de 2026"},
        {DateStyle::omitted, TimeStyle::shortened, "14:30"},
        {DateStyle::omitted, TimeStyle::standard, "14:30:05"},
        {DateStyle::abbreviated, TimeStyle::shortened, "7 de mar. de 2026, 14:30"},
        {DateStyle::numeric, TimeStyle::shortened, "07/03/2026, 14:30"},
        {DateStyle::abbreviated, TimeStyle::standard, "7 de mar. de 2026, 14:30:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formattedPTBR(instant, c.date, c.time, saoPaulo).toStdString(), c.expected);
    }
}

TEST_F(DateFormatting, CompleteTimeNamesTheZoneInPortuguese)
{
    const QString text = formattedPTBR(instant, DateStyle::omitted, TimeStyle::complete, saoPaulo);
    EXPECT_TRUE(text.startsWith("14:30:05")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Brasília"))) << text.toStdString();
}

TEST_F(DateFormatting, FollowsTheSystemTimeZoneAsItChanges)
{
    // No zone is passed here, so the system's must be looked up again on each call. A zone kept
    // from the first call would still give 02:30 on the 8th after TZ moves to São Paulo.
    qputenv("TZ", "Asia/Tokyo");
    EXPECT_EQ(formattedPTBR(instant, DateStyle::abbreviated, TimeStyle::shortened).toStdString(),
              "8 de mar. de 2026, 02:30");
    qputenv("TZ", "America/Sao_Paulo");
    EXPECT_EQ(formattedPTBR(instant, DateStyle::abbreviated, TimeStyle::shortened).toStdString(),
              "7 de mar. de 2026, 14:30");
}

TEST_F(DateFormatting, TheSameInstantInZonesTakenInTurnIsWrittenInEachOne)
{
    struct Case {
        QTimeZone zone;
        TimeStyle time;
        const char* expected;
    };
    const QTimeZone tokyo("Asia/Tokyo");
    // The rows return to zones already used and switch the time style in between, so a formatter
    // kept for one zone or style and wrongly reused for another would show. At 17:30 UTC it is
    // 02:30 the next day in Tokyo, at UTC+9, and 18:30 at an offset of 3600 seconds.
    const Case cases[] = {
        {saoPaulo, TimeStyle::shortened, "7 de mar. de 2026, 14:30"},
        {tokyo, TimeStyle::shortened, "8 de mar. de 2026, 02:30"},
        {QTimeZone::utc(), TimeStyle::shortened, "7 de mar. de 2026, 17:30"},
        {saoPaulo, TimeStyle::shortened, "7 de mar. de 2026, 14:30"},
        {QTimeZone(3600), TimeStyle::shortened, "7 de mar. de 2026, 18:30"},
        {tokyo, TimeStyle::shortened, "8 de mar. de 2026, 02:30"},
        {tokyo, TimeStyle::standard, "8 de mar. de 2026, 02:30:05"},
        {saoPaulo, TimeStyle::standard, "7 de mar. de 2026, 14:30:05"},
        {tokyo, TimeStyle::shortened, "8 de mar. de 2026, 02:30"},
        {QTimeZone::utc(), TimeStyle::standard, "7 de mar. de 2026, 17:30:05"},
        {saoPaulo, TimeStyle::shortened, "7 de mar. de 2026, 14:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formattedPTBR(instant, DateStyle::abbreviated, c.time, c.zone).toStdString(),
                  c.expected);
    }
}

TEST_F(DateFormatting, ZoneUnknownByNameIsWrittenWithItsOffset)
{
    const QString text =
        formattedPTBR(instant, DateStyle::omitted, TimeStyle::complete, QTimeZone(3600));
    // This looks at the time alone: 17:30:05 UTC plus 3600 seconds.
    EXPECT_TRUE(text.startsWith("18:30:05")) << text.toStdString();
}

TEST_F(DateFormatting, NothingToWriteGivesAnEmptyText)
{
    // Two ways to have nothing to write: a valid instant with both parts omitted, and an invalid
    // instant with both parts asked for.
    EXPECT_TRUE(formattedPTBR(instant, DateStyle::omitted, TimeStyle::omitted).isEmpty());
    EXPECT_TRUE(formattedPTBR(QDateTime(), DateStyle::abbreviated, TimeStyle::shortened).isEmpty());
}
