// What a skill's public entry runs on: the model it asks and the switchboard it asks through.
// The app passes its live model and the process's control; tests a scripted model and a
// control of their own.
#pragma once

#include "Assistant/VelmoSkillInstructions.h"

#include <chrono>

namespace Platform {
class LanguageModel;
}

namespace Assistant {

class VelmoSkillControl;

struct VelmoSkillContext {
    Platform::LanguageModel& model;
    VelmoSkillControl& control;
    std::chrono::milliseconds timeLimit = velmoSkillTimeLimit;
};

} // namespace Assistant
