// The "Reuniões e Eventos" screen of a window: its page, which loads through the process's
// connected services (the keyring worker, the HTTP transport, the sign-ins), made on first use. The
// page loads when it comes on screen and stops being current when another destination is shown. The
// event a card's "Mais detalhes" selects, or another screen shows, is in the detail column.
#pragma once

#include "Assistant/VelmoSkillContext.h"
#include "Calendar/Screen/CalendarScreenSources.h"
#include "Calendar/Widgets/CalendarTaskReviewSheet.h"
#include "Platform/Core/ProcessFlags.h"
#include "Screens/Widgets/ScreenProvider.h"
#include "Timeline/CalendarEventShowing.h"

#include <QObject>
#include <QPointer>
#include <memory>

class CalendarEventDetailProvider;
class CalendarPageModel;
class CalendarScreenLoading;
class CalendarView;
class ConnectedServices;
class ScreenHost;

class CalendarScreenProvider final : public QObject,
                                     public ScreenProvider,
                                     public CalendarEventShowing {
    Q_OBJECT
public:
    // What the event's detail uses to turn the meeting into a task.
    struct Details {
        Assistant::VelmoSkillContext skills;
        TaskCreator& taskCreator;
    };

    CalendarScreenProvider(ScreenHost& host, const ProcessFlags& flags, ConnectedServices& services,
                           Details details, CalendarScreenSources sources = {},
                           QObject* parent = nullptr);
    ~CalendarScreenProvider() override;

    QWidget* makePage(const TaskFilter& destination) override;
    void showPage(const TaskFilter& destination) override;
    QList<DetailKind> detailKinds() const override;
    QWidget* detail(const DetailKind& kind) override;
    void dropDetail() override;

    // Null until the page was made.
    CalendarView* view() const;
    CalendarPageModel* model() const { return m_model.get(); }
    // Null until the page or an event was shown.
    CalendarEventDetailProvider* eventDetail() const { return m_detail.get(); }
    // Shows `event` in the window's detail column, from whichever screen asks.
    void showEvent(const CalendarEventSummary& event) override;

private:
    void makeEventDetail();

    ScreenHost& m_host;
    ProcessFlags m_flags;
    bool m_isIsolated;
    Details m_details;
    CalendarScreenSources m_sources;
    ConnectedServices& m_services;
    std::unique_ptr<CalendarScreenLoading> m_loading;
    std::unique_ptr<CalendarPageModel> m_model;
    std::unique_ptr<CalendarEventDetailProvider> m_detail;
    QPointer<CalendarView> m_view;
    bool m_isShown = false;
};
