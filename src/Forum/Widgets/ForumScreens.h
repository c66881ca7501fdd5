// The forum area's part in a window: the "Fórum" destination, its palette entry and the
// detail of a post.
#pragma once

#include <functional>

class ForumAccountSession;
class ScreenAreas;
class ScreenHost;
namespace Platform {
class Clock;
class Timers;
} // namespace Platform

struct ForumScreenInputs {
    // None (either): the destination keeps its placeholder (a window drawn without the forum).
    ScreenHost* host = nullptr;
    ForumAccountSession* session = nullptr;
    // Opens the window's sign-in sheet; none: the forum never offers sign-in.
    std::function<void()> requestSignIn;
    const Platform::Clock* clock = nullptr;
    Platform::Timers* timers = nullptr;
};

void addForumScreens(ScreenAreas& areas, const ForumScreenInputs& inputs);
