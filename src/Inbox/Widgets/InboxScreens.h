// The inbox's part in a window: its page, and the detail kinds of a summary and a message with
// their headers.
#pragma once

#include "Assistant/VelmoSkillContext.h"

#include <optional>

class ConnectedServices;
class ScreenAreas;
class TaskCreator;
class ScreenHost;
struct ProcessFlags;
namespace Platform {
class UserDefaults;
}

struct InboxScreenInputs {
    ScreenHost& host;
    const ProcessFlags& flags;
    ConnectedServices& services;
    Platform::UserDefaults& defaults;
    TaskCreator& taskCreator;
    std::optional<Assistant::VelmoSkillContext> assistant;
};

void addInboxScreens(ScreenAreas& areas, const InboxScreenInputs& inputs);
