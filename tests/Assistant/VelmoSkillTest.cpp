/*
 * Pins the order of the skills, their raw names and the settings keys built from them; capture,
 * for example, gives velmo.skill.capture.enabled.
 */
#include "Assistant/VelmoSkill.h"

#include <gtest/gtest.h>

using namespace Assistant;

TEST(VelmoSkill, CasesInSettingsOrderWithTheirSwitchKeys)
{
    const char* const names[] = {"capture",     "dayPlanning", "taskComments", "emailTask",
                                 "meetingTask", "inboxDigest", "bibleStudy",   "upcomingOverview"};
    // Stops the test on a different count, since the loop uses one index for both lists.
    ASSERT_EQ(allVelmoSkills.size(), std::size(names));
    for (std::size_t i = 0; i < allVelmoSkills.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(rawValue(allVelmoSkills[i]), QString::fromLatin1(names[i]));
        EXPECT_EQ(key(allVelmoSkills[i]),
                  QStringLiteral("velmo.skill.%1.enabled").arg(QString::fromLatin1(names[i])));
    }
}
