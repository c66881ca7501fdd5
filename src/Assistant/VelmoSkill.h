// The assistant's skills: every feature that asks the on-device model for something is one,
// with its own switch, state and run epoch in the skill control. The order is the order of the
// settings list.
#pragma once

#include <QString>

#include <array>

namespace Assistant {

enum class VelmoSkill {
    capture,          // refines the proposal for a typed sentence
    dayPlanning,      // orders the day's tasks
    taskComments,     // replies to a new task comment
    emailTask,        // suggests a task from an e-mail
    meetingTask,      // suggests a task from a meeting
    inboxDigest,      // the inbox's daily digest
    bibleStudy,       // picks the Bible assistant's evidence
    upcomingOverview, // narrates the upcoming-work overview
};

inline constexpr std::array allVelmoSkills = {
    VelmoSkill::capture,    VelmoSkill::dayPlanning,      VelmoSkill::taskComments,
    VelmoSkill::emailTask,  VelmoSkill::meetingTask,      VelmoSkill::inboxDigest,
    VelmoSkill::bibleStudy, VelmoSkill::upcomingOverview,
};

// The case name, which is also the skill's identity.
QString rawValue(VelmoSkill skill);

// The user-defaults key of the skill's switch, a Boolean: "velmo.skill.<raw value>.enabled".
QString key(VelmoSkill skill);

} // namespace Assistant
