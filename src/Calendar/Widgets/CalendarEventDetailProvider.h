// The detail column's calendar event: the calendar screen hands it the event it selected, and
// the window's detail column then shows that event's pane. "Criar tarefa" there opens the task
// review sheet over the window, which creates through the window's own action. It shows no
// page of its own.
#pragma once

#include "Assistant/VelmoSkillContext.h"
#include "Calendar/Screen/CalendarDetailKinds.h"
#include "Calendar/Screen/MeetingNotesModel.h"
#include "Calendar/Widgets/CalendarTaskReviewSheet.h"
#include "Screens/Widgets/LeavingDetails.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <QObject>
#include <QPointer>

class CalendarEventDetailView;
class ScreenHost;

class CalendarEventDetailProvider final : public QObject, public ScreenProvider {
public:
    struct Services {
        MeetingNotesModel::Services notes;
        Assistant::VelmoSkillContext skills;
        TaskCreator& taskCreator;
        std::function<QDateTime()> now;
        QTimeZone zone;
        bool isIsolated = false;
    };

    CalendarEventDetailProvider(ScreenHost& host, Services services, QObject* parent = nullptr);
    ~CalendarEventDetailProvider() override;

    // Selects `event` in the host's detail column; none clears it.
    void showEvent(const std::optional<CalendarEventSummary>& event);
    // Opens the review sheet of the event shown.
    void requestTaskReview();

    QList<TaskFilter::Kind> destinations() const override { return {}; }
    QWidget* makePage(const TaskFilter&) override { return nullptr; }
    void showPage(const TaskFilter&) override {}
    QList<DetailKind> detailKinds() const override { return {CalendarDetailKinds::event}; }
    QWidget* detail(const DetailKind& kind) override;
    void dropDetail() override;

    CalendarEventDetailView* pane() const;
    CalendarTaskReviewSheet* reviewSheet() const { return m_review; }

private:
    ScreenHost& m_host;
    Services m_services;
    std::optional<CalendarEventSummary> m_event;
    QPointer<CalendarEventDetailView> m_pane;
    QString m_paneEventID;
    QPointer<CalendarTaskReviewSheet> m_review;
    LeavingDetails m_leaving;
};
