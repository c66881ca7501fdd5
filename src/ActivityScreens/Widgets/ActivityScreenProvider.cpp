/*
 * Makes the activity and rules pages and the detail column of a rule, an app or a segment, and
 * keeps them current. The models read through one shared `ActivityRecords`. Pages are built by
 * `makePage` and reloaded by `showPage`; a detail is reused and reloaded while its key still
 * matches the selection, and otherwise dropped and built anew. A save in the screen context
 * reloads whatever of these is on screen. The provider is also the timeline's host, passing the
 * selection to the window and asking the tracker getter for its status.
 */
#include "ActivityScreens/Widgets/ActivityScreenProvider.h"

#include "Activity/ActivityTracking.h"
#include "ActivityScreens/ActivityAppDetailModel.h"
#include "ActivityScreens/ActivityPages.h"
#include "ActivityScreens/ActivityRecords.h"
#include "ActivityScreens/ActivitySegmentActions.h"
#include "ActivityScreens/ActivityTimelinePageModel.h"
#include "ActivityScreens/AttributionRuleActions.h"
#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/RuleDetailModel.h"
#include "ActivityScreens/SegmentReviewModel.h"
#include "ActivityScreens/Widgets/ActivityAppDetailView.h"
#include "ActivityScreens/Widgets/ActivitySegmentDetailView.h"
#include "ActivityScreens/Widgets/ActivityTimelineView.h"
#include "ActivityScreens/Widgets/AttributionRulesView.h"
#include "ActivityScreens/Widgets/RuleDetailView.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Screens/WorkspaceDetailKinds.h"
#include "Screens/WorkspaceQueries.h"

#include <utility>

// Members are initialised in the order the header declares them: `m_notifications` must stay
// declared before `m_ruleActions`, which receives it.
ActivityScreenProvider::ActivityScreenProvider(ScreenHost& host,
                                               Platform::UserNotificationCenter& notificationCenter,
                                               Platform::UserDefaults& defaults,
                                               std::function<ActivityTracking*()> tracker,
                                               QObject* parent)
    : QObject(parent), m_host(host), m_defaults(defaults), m_tracker(std::move(tracker)),
      m_notifications(notificationCenter, defaults),
      m_ruleActions(std::make_unique<AttributionRuleActions>(host, m_notifications)),
      m_segmentActions(std::make_unique<ActivitySegmentActions>(host)),
      m_records(std::make_unique<ActivityRecords>(host.screenContext()))
{
    // A saved change (an action, the editor's automatic save) redraws what is on screen.
    connect(&host.screenContext(), &ScreenContext::saved, this, [this] {
        // The view pointer turns null when the content column deletes the page, hence the check. A
        // hidden page is skipped, since `showPage` reloads it when it is next shown.
        if (m_rulesView && m_rulesView->isVisible())
            refreshRulesPage();
        if (m_activityView && m_activityView->isVisible())
            refreshActivityPage();
        // With "app:a" on show and "app:b" already selected the keys differ, and nothing happens
        // here: the new selection gets its view from its own call to `detail`. With equal keys the
        // call takes the reload path and returns the widget already in place, so its result can be
        // ignored.
        if (m_detail && detailKey() == m_detailKey)
            detail(m_host.detailContent());
    });
}

// Defined here because the unique pointers need their complete types, which the header only
// forward declares.
ActivityScreenProvider::~ActivityScreenProvider() = default;

// Anything other than the rules destination gives the activity page. Each call builds a new model
// and view and overwrites the members, so the refresh methods reach the latest ones; the models
// belong to the provider, while the view is returned without a parent for the caller to place.
QWidget* ActivityScreenProvider::makePage(const TaskFilter& destination)
{
    if (destination == TaskFilter(ActivityPages::attributionRules)) {
        m_rulesPage = new AttributionRulesPageModel(m_host, *m_records, *m_ruleActions, this);
        m_rulesView = new AttributionRulesView(*m_rulesPage);
        return m_rulesView;
    }
    m_activityPage = new ActivityTimelinePageModel(*m_records, m_defaults, *this, this);
    m_activityView = new ActivityTimelineView(*m_activityPage);
    return m_activityView;
}

void ActivityScreenProvider::showPage(const TaskFilter& destination)
{
    if (destination == TaskFilter(ActivityPages::attributionRules))
        refreshRulesPage();
    else
        refreshActivityPage();
}

QList<DetailKind> ActivityScreenProvider::detailKinds() const
{
    return {WorkspaceDetailKinds::rule, WorkspaceDetailKinds::activityApp,
            WorkspaceDetailKinds::activitySegment};
}

AttributionRulesView* ActivityScreenProvider::rulesPage() const
{
    return m_rulesView;
}

ActivityTimelineView* ActivityScreenProvider::activityPage() const
{
    return m_activityView;
}

void ActivityScreenProvider::refreshRulesPage()
{
    // Null until `makePage` has built this page, so an earlier refresh does nothing.
    if (m_rulesPage)
        m_rulesPage->reload();
}

void ActivityScreenProvider::refreshActivityPage()
{
    if (m_activityPage)
        m_activityPage->reload();
}

QWidget* ActivityScreenProvider::detail(const DetailKind& kind)
{
    if (kind == WorkspaceDetailKinds::rule)
        return ruleDetail();
    if (kind == WorkspaceDetailKinds::activityApp)
        return appDetail();
    if (kind == WorkspaceDetailKinds::activitySegment)
        return segmentDetail();
    // A kind from another area leaves no detail here, and clearing the key makes a later return to
    // the same selection build a new view.
    dropDetail();
    return nullptr;
}

// The prefix keeps kinds apart: a rule and an app that share the identifier "x" give "rule:x" and
// "app:x". The selection must match the shown kind, as the pointers and the optional are
// dereferenced unchecked.
QString ActivityScreenProvider::detailKey() const
{
    const DetailKind shown = m_host.detailContent();
    if (shown == WorkspaceDetailKinds::rule)
        return QStringLiteral("rule:") + m_host.selectedRule()->stableID();
    if (shown == WorkspaceDetailKinds::activityApp)
        return QStringLiteral("app:") + *m_host.selectedActivityAppIdentity();
    // One key serves all segments, so moving from one to another keeps the view and reloads it.
    // That works because the review model is given the host, not a particular segment.
    if (shown == WorkspaceDetailKinds::activitySegment)
        return QStringLiteral("segment");
    return {};
}

QWidget* ActivityScreenProvider::ruleDetail()
{
    AttributionRule* rule = m_host.selectedRule();
    const QString key = detailKey();
    // The key alone is not enough: if the widget's owner deletes it, the guarded pointer becomes
    // null while the key stays.
    if (key != m_detailKey || !m_detail) {
        // Has to come before the two assignments below, since it clears both the pointer and the
        // key.
        dropDetail();
        m_detail = new RuleDetailView(
            std::make_unique<RuleDetailModel>(*rule, *m_records, m_host.writeGate()));
        m_detailKey = key;
        return m_detail;
    }
    // The cast holds because a key starting with "rule:" is stored in this method alone, next to a
    // `RuleDetailView`. The app and segment methods rely on the same pairing.
    auto* view = static_cast<RuleDetailView*>(m_detail.data());
    view->reload();
    return view;
}

QWidget* ActivityScreenProvider::appDetail()
{
    const QString identity = *m_host.selectedActivityAppIdentity();
    const QString key = detailKey();
    if (key != m_detailKey || !m_detail) {
        dropDetail();
        // The model is bound to one identity for its whole life, so another app needs another
        // view, not a reload.
        m_detail = new ActivityAppDetailView(std::make_unique<ActivityAppDetailModel>(
            identity, *m_records, m_defaults, *m_segmentActions));
        m_detailKey = key;
        return m_detail;
    }
    auto* view = static_cast<ActivityAppDetailView*>(m_detail.data());
    view->detail().reload();
    return view;
}

QWidget* ActivityScreenProvider::segmentDetail()
{
    if (m_detailKey != detailKey() || !m_detail) {
        dropDetail();
        m_detail = new ActivitySegmentDetailView(
            std::make_unique<SegmentReviewModel>(m_host, *m_records, *m_segmentActions));
        m_detailKey = detailKey();
        return m_detail;
    }
    auto* view = static_cast<ActivitySegmentDetailView*>(m_detail.data());
    view->review().reload();
    return view;
}

std::optional<QString> ActivityScreenProvider::selectedAppIdentity() const
{
    return m_host.selectedActivityAppIdentity();
}

void ActivityScreenProvider::setSelectedAppIdentity(const std::optional<QString>& identity)
{
    m_host.setSelectedActivityAppIdentity(identity);
}

// What the tracker saw at its last heartbeat.
ActivityTimelineHost::TrackerStatus ActivityScreenProvider::trackerStatus() const
{
    // Asked afresh at each call and not cached, because the tracker may start or stop while the
    // page lives. Without one, a default status is returned.
    const ActivityTracking* tracker = m_tracker();
    if (!tracker)
        return {};
    return {tracker->liveStatus(), tracker->accessibilityTrusted(),
            tracker->browserAutomationDenied()};
}

// Lets the tracker read the browser's page again and shows the page without the prompt.
void ActivityScreenProvider::openBrowserAutomationSettings()
{
    if (ActivityTracking* tracker = m_tracker())
        tracker->allowBrowserPageReading();
    refreshActivityPage();
}

// Later: the detail may be the sender of the change that replaces it.
void ActivityScreenProvider::dropDetail()
{
    // The key and the pointer are emptied at once, although the widget itself goes later. A save
    // arriving in between therefore finds no detail to reload.
    m_detailKey.clear();
    m_leaving.dropLater(std::exchange(m_detail, nullptr).data());
}

#include "moc_ActivityScreenProvider.cpp"
