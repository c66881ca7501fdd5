// The owner directory's part in a window: the "Administração" destination over the backend
// client when one is configured and the process is not isolated, else over the repository that
// refuses every call.
#pragma once

#include <QUuid>
#include <functional>

class AccountMenuDirectory;
class AccountSession;
class ScreenAreas;
class ScreenHost;
struct ProcessFlags;
namespace Platform {
class Clock;
class Timers;
} // namespace Platform

struct AdminScreenInputs {
    ScreenHost& host;
    const ProcessFlags& flags;
    // None: the directory is unavailable (a window drawn without an account).
    AccountSession* session = nullptr;
    std::function<void(const QUuid&)> openForumPost;
    const Platform::Clock& clock;
    Platform::Timers& timers;
};

// The directory's item of the account menu, for the window's services.
AccountMenuDirectory& addAdminScreens(ScreenAreas& areas, const AdminScreenInputs& inputs);
