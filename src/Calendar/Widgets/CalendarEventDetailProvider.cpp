#include "Calendar/Widgets/CalendarEventDetailProvider.h"

#include "Calendar/Screen/CalendarDetailKinds.h"
#include "Calendar/Widgets/CalendarEventDetailView.h"
#include "Screens/ScreenHost.h"

#include <utility>

CalendarEventDetailProvider::CalendarEventDetailProvider(ScreenHost& host, Services services,
                                                         QObject* parent)
    : QObject(parent), m_host(host), m_services(std::move(services))
{
}

CalendarEventDetailProvider::~CalendarEventDetailProvider()
{
    delete m_pane.data();
}

void CalendarEventDetailProvider::showEvent(const std::optional<CalendarEventSummary>& event)
{
    // Another event's pane must not stay up with the old event's sheets.
    if (m_pane && (!event || m_paneEventID != event->id || m_event != event))
        dropDetail();
    m_event = event;
    if (event)
        m_host.selectDetail(DetailSelection::identified(CalendarDetailKinds::event, event->id));
    else
        m_host.clearDetail(CalendarDetailKinds::event);
}

QWidget* CalendarEventDetailProvider::detail(const DetailKind& kind)
{
    const DetailSelection::Item* item = m_host.detailSelection().item(kind);
    if (kind != CalendarDetailKinds::event || !item || !m_event || m_event->id != item->identity)
        return nullptr;
    if (!m_pane) {
        m_pane = new CalendarEventDetailView(
            CalendarEventDetailContent(*m_event, m_services.zone, m_services.isIsolated),
            [this] { requestTaskReview(); }, m_services.notes);
        m_paneEventID = m_event->id;
    }
    return m_pane;
}

// The pane goes once control is back in the event loop: one of its own controls may be what
// moved the selection on.
void CalendarEventDetailProvider::dropDetail()
{
    m_leaving.dropLater(std::exchange(m_pane, nullptr).data());
    m_paneEventID.clear();
}

void CalendarEventDetailProvider::requestTaskReview()
{
    if (!m_event || !m_pane || m_review)
        return;
    m_review = new CalendarTaskReviewSheet(*m_event, m_services.taskCreator, m_services.skills,
                                           m_services.now(), m_services.zone, m_pane->window());
    m_review->setAttribute(Qt::WA_DeleteOnClose);
    m_review->open();
}

CalendarEventDetailView* CalendarEventDetailProvider::pane() const
{
    return m_pane;
}
