/*
 * Maps each skill to its fixed word and builds the settings key from it.
 */
#include "Assistant/VelmoSkill.h"

namespace Assistant {

QString rawValue(VelmoSkill skill)
{
    // There is no default case, so compilers can warn when a new skill lacks its word.
    switch (skill) {
    case VelmoSkill::capture:
        return QStringLiteral("capture");
    case VelmoSkill::dayPlanning:
        return QStringLiteral("dayPlanning");
    case VelmoSkill::taskComments:
        return QStringLiteral("taskComments");
    case VelmoSkill::emailTask:
        return QStringLiteral("emailTask");
    case VelmoSkill::meetingTask:
        return QStringLiteral("meetingTask");
    case VelmoSkill::inboxDigest:
        return QStringLiteral("inboxDigest");
    case VelmoSkill::bibleStudy:
        return QStringLiteral("bibleStudy");
    case VelmoSkill::upcomingOverview:
        return QStringLiteral("upcomingOverview");
    }
    return {};
}

QString key(VelmoSkill skill)
{
    // `inboxDigest` gives "velmo.skill.inboxDigest.enabled". Changing a word loses the saved
    // switch, and the control then takes the skill as enabled.
    return QStringLiteral("velmo.skill.") + rawValue(skill) + QStringLiteral(".enabled");
}

} // namespace Assistant
