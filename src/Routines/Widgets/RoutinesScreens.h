// The routines area's part in a window: the routines page.
#pragma once

#include <QList>
#include <functional>

class ScreenAreas;
class ScreenHost;
struct Routine;
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

struct RoutinesScreenInputs {
    ScreenHost& host;
    Platform::UserDefaults& defaults;
    const Platform::Clock& clock;
    // Replans the routines' notifications after an edit.
    std::function<void(const QList<Routine>&)> synchronizeRoutines;
};

void addRoutinesScreens(ScreenAreas& areas, const RoutinesScreenInputs& inputs);
