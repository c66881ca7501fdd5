// Hosts the automation and activity pages in the main window: it queries what they show,
// hands them the window's actions, and builds the detail column of a selected rule, app or
// segment. The window shows its pages for their destinations and asks it for the detail.
#pragma once

#include "Commands/RuleNotificationScheduler.h"

#include <QObject>
#include <QPointer>
#include <memory>

class ActivityAppDetailView;
class ActivitySegmentActions;
class ActivitySegmentDetailView;
class ActivityTimelinePageModel;
class ActivityTimelineView;
class AttributionRuleActions;
class AttributionRulesPageModel;
class AttributionRulesView;
class MainWindowState;
class QWidget;
class RuleDetailView;
struct MainWindowServices;

class ActivityScreensHost final : public QObject {
    Q_OBJECT
public:
    ActivityScreensHost(MainWindowServices& services, MainWindowState& state,
                        QObject* parent = nullptr);
    ~ActivityScreensHost() override;

    AttributionRulesView* rulesPage() const;
    ActivityTimelineView* activityPage() const;
    void refreshRulesPage();
    void refreshActivityPage();

    // The detail of the selected rule, app or segment, made or brought up to date; null when
    // the selection is none of them. The caller places it.
    QWidget* detail();
    QWidget* shownDetail() const { return m_detail; }

private:
    // Which detail the selection asks for: its kind and, for a rule or an app, which one.
    QString detailKey() const;
    QWidget* ruleDetail();
    QWidget* appDetail();
    QWidget* segmentDetail();
    void dropDetail();

    MainWindowServices& m_services;
    MainWindowState& m_state;
    std::unique_ptr<AttributionRuleActions> m_ruleActions;
    std::unique_ptr<ActivitySegmentActions> m_segmentActions;
    RuleNotificationScheduler m_notifications;
    AttributionRulesPageModel* m_rulesPage;
    // The content column owns the pages and may delete them first when the window goes.
    QPointer<AttributionRulesView> m_rulesView;
    ActivityTimelinePageModel* m_activityPage;
    QPointer<ActivityTimelineView> m_activityView;
    QPointer<QWidget> m_detail;
    QString m_detailKey;
};
