// The Bible area's part in a window: the "Bíblia" destination over the window's feature model,
// and its workspaces as tabs of the global search.
#pragma once

class BibleFeatureModel;
class ScreenAreas;
class ScreenHost;
struct BibleStudySidebarDisclosureState;
namespace Platform {
class Timers;
class UserDefaults;
} // namespace Platform

struct BibleScreenInputs {
    ScreenHost& host;
    // None: the destination keeps its placeholder (a window drawn without the Bible).
    BibleFeatureModel* model = nullptr;
    BibleStudySidebarDisclosureState* disclosure = nullptr;
    Platform::UserDefaults& defaults;
    Platform::Timers& timers;
};

void addBibleScreens(ScreenAreas& areas, const BibleScreenInputs& inputs);
