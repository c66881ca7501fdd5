#include "Forum/Widgets/ForumScreenProvider.h"

#include "Forum/ForumAccountSession.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/Widgets/ForumView.h"

ForumScreenProvider::ForumScreenProvider(ForumAccountSession& session,
                                         std::function<void()> requestSignIn,
                                         const Platform::Clock& clock, Platform::Timers& timers)
    : m_session(session), m_requestSignIn(std::move(requestSignIn)), m_clock(clock),
      m_timers(timers)
{
}

ForumScreenProvider::~ForumScreenProvider()
{
    // The page goes with the window's column; the screen it draws must outlive it there.
    delete m_view;
}

QList<TaskFilter::Kind> ForumScreenProvider::destinations() const
{
    return {TaskFilter::Kind::forum};
}

QWidget* ForumScreenProvider::makePage(TaskFilter::Kind)
{
    m_model = std::make_unique<ForumPresentationModel>(m_session.repository(), m_clock);
    m_screen =
        std::make_unique<ForumFeedScreen>(*m_model, m_clock, m_timers, &m_session, m_requestSignIn);
    m_view = new ForumView(*m_screen);
    return m_view;
}

void ForumScreenProvider::showPage(const TaskFilter&) {}

ForumView* ForumScreenProvider::view() const
{
    return m_view;
}
