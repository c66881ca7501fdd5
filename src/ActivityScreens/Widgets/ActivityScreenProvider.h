// The automation and activity screens of a window: the pages of "Automação" and "Atividade",
// made on first use, with what they show queried here and their actions run through the
// window's host, and the detail column of a selected rule, app or segment.
#pragma once

#include "ActivityScreens/ActivityTimelineHost.h"
#include "Commands/RuleNotificationScheduler.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class ActivityAppDetailView;
class ActivityAppUsageAggregate;
class ActivitySegment;
class AttributionCorrection;
class AttributionRule;
class RuleExecutionEvent;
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
namespace Store {
template <class T> class LiveQuery;
}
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

    QList<TaskFilter::Kind> destinations() const override;
    QWidget* makePage(TaskFilter::Kind kind) override;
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
    void setSelectedAppIdentity(const std::optional<QString>& identity) override;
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
    // What the pages and details show, current after every save.
    std::unique_ptr<Store::LiveQuery<ActivitySegment>> m_segments;          // newest first
    std::unique_ptr<Store::LiveQuery<AttributionCorrection>> m_corrections; // newest first
    std::unique_ptr<Store::LiveQuery<AttributionRule>> m_rules;             // by name
    std::unique_ptr<Store::LiveQuery<ActivityAppUsageAggregate>> m_appTotals;
    std::unique_ptr<Store::LiveQuery<RuleExecutionEvent>> m_executionEvents;
    AttributionRulesPageModel* m_rulesPage = nullptr;
    // The content column owns the pages and may delete them first when the window goes.
    QPointer<AttributionRulesView> m_rulesView;
    ActivityTimelinePageModel* m_activityPage = nullptr;
    QPointer<ActivityTimelineView> m_activityView;
    QPointer<QWidget> m_detail;
    QString m_detailKey;
};
