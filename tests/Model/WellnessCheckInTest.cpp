/*
 * Covers the defaults of a check-in created by a store and the reading back of one built with
 * explicit values. The first test drives the time through a manual clock; the second uses the
 * record store fixture.
 */
#include "Model/Routines/WellnessCheckIn.h"
#include "Platform/Core/Clock.h"
#include "RecordStore.h"
#include "TestStore.h"

namespace {

const QDateTime checkInTime = QDateTime(QDate(2026, 3, 7), QTime(12, 0), Qt::UTC);

using WellnessCheckInStore = RecordStore;

} // namespace

TEST(WellnessCheckIn, ANewCheckInIsAPauseMadeNow)
{
    TestSupport::TestStore store;
    const Platform::ManualClock clock(checkInTime);
    // The clock has to be in place before the insert, because the check-in takes its three times
    // from it while joining the store.
    store.context().setClock(clock);
    const WellnessCheckIn& checkIn = *store.insert<WellnessCheckIn>();
    EXPECT_EQ(checkIn.kindRawValue(), "break");
    EXPECT_EQ(checkIn.happenedAt(), checkInTime) << "stamped as it joins the store";
    EXPECT_EQ(checkIn.note(), "");
    EXPECT_EQ(checkIn.createdAt(), checkIn.happenedAt());
    EXPECT_EQ(checkIn.updatedAt(), checkIn.happenedAt());
}

TEST_F(WellnessCheckInStore, ACheckInRoundTrips)
{
    const WellnessCheckIn* checkIn = roundTrip(std::make_unique<WellnessCheckIn>(
        WellnessCheckInKind::hydration, checkInTime, QStringLiteral("Copo d'água"),
        checkInTime.addSecs(60), checkInTime.addSecs(120)));
    // Stops the test here on null, before the pointer is dereferenced.
    ASSERT_NE(checkIn, nullptr);
    EXPECT_EQ(checkIn->kindRawValue(), "hydration");
    EXPECT_EQ(WellnessCheckIn(WellnessCheckInKind::lunch, checkInTime, {}, checkInTime, checkInTime)
                  .note(),
              "");
}
