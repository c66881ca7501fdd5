#include "Commands/LocalHours.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using IssueCommands::LocalHours;

namespace {

// Instants around every transition of `zone` from 2014 to 2027 (a millisecond and half an hour
// either side), and one every seven hours across three of those years.
std::vector<QDateTime> instantsAround(const QTimeZone& zone)
{
    const QDateTime from(QDate(2014, 1, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime until(QDate(2027, 1, 1), QTime(0, 0), QTimeZone::utc());
    std::vector<QDateTime> instants;
    for (const QTimeZone::OffsetData& transition : zone.transitions(from, until)) {
        for (const qint64 shift : {-1'800'000LL, -1LL, 0LL, 1LL, 1'800'000LL})
            instants.push_back(transition.atUtc.addMSecs(shift));
    }
    for (QDateTime at(QDate(2018, 6, 1), QTime(0, 0), QTimeZone::utc());
         at < QDateTime(QDate(2021, 6, 1), QTime(0, 0), QTimeZone::utc());
         at = at.addSecs(7 * 3600))
        instants.push_back(at);
    return instants;
}

} // namespace

// For zones with and without summer time, half and quarter hours, a fixed offset and UTC, the
// hour is the one converting each instant gives: in time order, in a shuffled order that moves
// between more stretches than are kept, and with one reader going from zone to zone.
TEST(LocalHours, EveryHourIsTheOneTheConversionGives)
{
    const std::vector<QTimeZone> zones{
        QTimeZone::utc(),
        QTimeZone(3 * 3600),
        QTimeZone("America/Sao_Paulo"),
        QTimeZone("Europe/Berlin"),
        QTimeZone("Australia/Lord_Howe"),
        QTimeZone("Asia/Kathmandu"),
        QTimeZone("America/St_Johns"),
        QTimeZone("Pacific/Apia"),
    };
    LocalHours hours;
    std::mt19937 random(3);
    for (const QTimeZone& zone : zones) {
        SCOPED_TRACE(zone.id().toStdString());
        ASSERT_TRUE(zone.isValid());
        std::vector<QDateTime> instants = instantsAround(zone);
        std::sort(instants.begin(), instants.end());
        std::vector<QDateTime> shuffled = instants;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        for (const auto* order : {&instants, &shuffled}) {
            for (const QDateTime& instant : *order) {
                ASSERT_EQ(hours.hourOf(instant, zone), instant.toTimeZone(zone).time().hour())
                    << instant.toString(Qt::ISODateWithMs).toStdString();
            }
        }
        EXPECT_EQ(hours.hourOf(QDateTime(), zone), QDateTime().toTimeZone(zone).time().hour());
    }
}
