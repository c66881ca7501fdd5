// The automation and activity screens of a window: the pages of "Automação" and "Atividade",
// made on first use, reading what they show from the screens' `ActivityRecords` and running
// their actions through the window's host, and the detail column of a selected rule, app or
// segment. The provider says when to read again: on showing a page, and after a save while it
// or a detail is on screen.
#pragma once

#include "ActivityScreens/ActivityTimelineHost.h"
#include "Commands/RuleNotificationScheduler.h"
#include "Screens/Widgets/LeavingDetails.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class ActivityAppDetailView;
class ActivityRecords;
class ActivitySegmentActions;
class ActivitySegmentDetailView;
class ActivityTimelinePageModel;
class ActivityTimelineView;
class AttributionRuleActions;
class AttributionRulesPageModel;
class AttributionRulesView;
class ActivityTracking;
class QWidget;
class RuleDetailView;
class ScreenHost;
namespace Platform {
class UserDefaults;
class UserNotificationCenter;
} // namespace Platform

// The automation page's rules go through `AttributionRuleActions`, run with this provider's
// notifications; the activity page's selection and prompts are the window's and the tracker's.
class ActivityScreenProvider final : public QObject,
                                     public ScreenProvider,
                                     private ActivityTimelineHost {
    Q_OBJECT
public:
    // `tracker` gives the running tracker, or null while none runs.
    ActivityScreenProvider(ScreenHost& host, Platform::UserNotificationCenter& notificationCenter,
                           Platform::UserDefaults& defaults,
                           std::function<ActivityTracking*()> tracker, QObject* parent = nullptr);
    ~ActivityScreenProvider() override;

    // The ScreenProvider contract, declared as every area's provider declares it.
    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;
    QList<DetailKind> detailKinds() const override;
    QWidget* detail(const DetailKind& kind) override;
    void dropDetail() override;

    // The pages once made; null before.
    AttributionRulesView* rulesPage() const;
    ActivityTimelineView* activityPage() const;
    void refreshRulesPage();
    void refreshActivityPage();
    QWidget* shownDetail() const { return m_detail; }

private:
    std::optional<QString> selectedAppIdentity() const override;
    void setSelectedAppIdentity(const std::optional<QString>& identity) override;
    TrackerStatus trackerStatus() const override;
    // The desktop has no accessibility permission to ask for.
    bool canRequestAccessibility() const override { return false; }
    void requestAccessibility() override {}
    bool canOpenBrowserAutomationSettings() const override { return true; }
    void openBrowserAutomationSettings() override;

    // Which detail the selection asks for: its kind and, for a rule or an app, which one.
    QString detailKey() const;
    QWidget* ruleDetail();
    QWidget* appDetail();
    QWidget* segmentDetail();

    ScreenHost& m_host;
    Platform::UserDefaults& m_defaults;
    std::function<ActivityTracking*()> m_tracker;
    RuleNotificationScheduler m_notifications;
    std::unique_ptr<AttributionRuleActions> m_ruleActions;
    std::unique_ptr<ActivitySegmentActions> m_segmentActions;
    std::unique_ptr<ActivityRecords> m_records;
    AttributionRulesPageModel* m_rulesPage = nullptr;
    // The content column owns the pages and may delete them first when the window goes.
    QPointer<AttributionRulesView> m_rulesView;
    ActivityTimelinePageModel* m_activityPage = nullptr;
    QPointer<ActivityTimelineView> m_activityView;
    QPointer<QWidget> m_detail;
    QString m_detailKey;
    LeavingDetails m_leaving;
};
