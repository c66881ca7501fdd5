// The Bible area's part in a window: the "Bíblia" destination's page, drawing the window's one
// feature model with its study-sidebar disclosure, both kept by the window's screens until
// after this provider goes, so they outlive the page. The page starts its load as it shows itself.
#pragma once

#include "Screens/Widgets/ScreenProvider.h"

#include <QPointer>
#include <memory>

class BibleCloudSyncController;
class BibleFeatureModel;
class BibleStudyNotebook;
class BibleView;
class BibleWorkspacePage;
class ScreenHost;
struct BibleStudySidebarDisclosureState;
namespace Platform {
class Timers;
class UserDefaults;
} // namespace Platform

class BibleScreenProvider final : public ScreenProvider {
public:
    BibleScreenProvider(ScreenHost& host, BibleFeatureModel& model,
                        BibleStudySidebarDisclosureState& disclosure,
                        Platform::UserDefaults& defaults, Platform::Timers& timers);
    ~BibleScreenProvider() override;

    QList<TaskFilter::Kind> destinations() const override;
    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;

    // Null until the page was made.
    BibleWorkspacePage* page() const { return m_page.get(); }
    BibleView* view() const;

private:
    ScreenHost& m_host;
    BibleFeatureModel& m_model;
    BibleStudySidebarDisclosureState& m_disclosure;
    Platform::UserDefaults& m_defaults;
    Platform::Timers& m_timers;
    std::unique_ptr<BibleCloudSyncController> m_cloudSync;
    std::unique_ptr<BibleStudyNotebook> m_notebook;
    std::unique_ptr<BibleWorkspacePage> m_page;
    QPointer<BibleView> m_view;
};
