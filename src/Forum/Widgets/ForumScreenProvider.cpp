/*
 * Ties one window's forum feed and post detail to the host's detail selection. A post picked in
 * the feed screen goes through selectionChanged to the host, and detail() reads that identity back
 * to build the post's own screen and view. Feed and detail work over one model made on first need,
 * so makeScreen comes before either is used. The widgets are created here but live in the window's
 * columns, which is why they are held in guarded pointers.
 */
#include "Forum/Widgets/ForumScreenProvider.h"

#include "Forum/ForumAccountSession.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/ForumPages.h"
#include "Forum/ForumPostDetailScreen.h"
#include "Forum/Widgets/ForumDetailKinds.h"
#include "Forum/Widgets/ForumPostDetailView.h"
#include "Forum/Widgets/ForumView.h"
#include "Screens/ScreenHost.h"

#include <utility>

ForumScreenProvider::ForumScreenProvider(ScreenHost& host, ForumAccountSession& session,
                                         std::function<void()> requestSignIn,
                                         const Platform::Clock& clock, Platform::Timers& timers,
                                         QObject* parent)
    : QObject(parent), m_host(host), m_session(session), m_requestSignIn(std::move(requestSignIn)),
      m_clock(clock), m_timers(timers)
{
}

ForumScreenProvider::~ForumScreenProvider()
{
    // The page and the detail go with the window's columns; the screens they draw must outlive
    // them there.
    delete m_detailView;
    // The detail view goes before the screen it was built on. Deleting a null pointer does
    // nothing, which covers a post never opened and a widget its column already destroyed.
    delete m_detailScreen;
    delete m_view;
}

QWidget* ForumScreenProvider::makePage(const TaskFilter&)
{
    makeScreen();
    m_view = new ForumView(*m_screen);
    return m_view;
}

// Once per window: the page and a post opened from elsewhere share the model.
void ForumScreenProvider::makeScreen()
{
    if (m_screen)
        return;
    // The feed screen refers to the model, and the model is declared first in the class, so it is
    // also destroyed last.
    m_model = std::make_unique<ForumPresentationModel>(m_session.repository(), m_clock);
    m_screen =
        std::make_unique<ForumFeedScreen>(*m_model, m_clock, m_timers, &m_session, m_requestSignIn);
    connect(m_screen.get(), &ForumFeedScreen::changed, this,
            &ForumScreenProvider::selectionChanged);
}

void ForumScreenProvider::openPost(const QUuid& postID)
{
    // The destination first: the detail column then shows the forum's post.
    m_host.setSelectedFilter(TaskFilter(ForumPages::forum));
    // The feed's page may never have been made; without this there would be no screen to open the
    // post.
    makeScreen();
    m_screen->openPost(postID);
}

void ForumScreenProvider::showPage(const TaskFilter&) {}

ForumView* ForumScreenProvider::view() const
{
    return m_view;
}

ForumPostDetailView* ForumScreenProvider::detailView() const
{
    return m_detailView;
}

void ForumScreenProvider::selectionChanged()
{
    const std::optional<QUuid>& selected = m_screen->selectedPostID();
    // A post the host already shows is not selected again, and an empty selection in the feed
    // leaves the host's detail alone.
    const DetailSelection::Item* shown = m_host.detailSelection().item(ForumDetailKinds::post);
    if (selected && (!shown || shown->identity != selected->toString(QUuid::WithoutBraces)))
        m_host.selectDetail(DetailSelection::identified(ForumDetailKinds::post,
                                                        selected->toString(QUuid::WithoutBraces)));
}

QList<DetailKind> ForumScreenProvider::detailKinds() const
{
    return {ForumDetailKinds::post};
}

QWidget* ForumScreenProvider::detail(const DetailKind&)
{
    const DetailSelection::Item* item = m_host.detailSelection().item(ForumDetailKinds::post);
    // Text that is no UUID parses to a null id, so a malformed identity ends like no selection:
    // the detail is dropped and no widget returned.
    const QUuid id = item ? QUuid::fromString(item->identity) : QUuid();
    if (!m_model || id.isNull()) {
        dropDetail();
        return nullptr;
    }
    // One screen per selected post: another post starts afresh.
    if (m_detailView && m_detailScreen->postID() == id)
        return m_detailView;
    discardDetail();
    m_detailScreen = new ForumPostDetailScreen(
        *m_model, id, m_clock, m_timers, [this] { m_host.clearDetail(ForumDetailKinds::post); });
    m_detailView = new ForumPostDetailView(*m_detailScreen);
    return m_detailView;
}

void ForumScreenProvider::dropDetail()
{
    // A detail exists only once detail() has found a model, so past this check m_model can be used
    // without a test of its own.
    if (!m_detailView && !m_detailScreen)
        return;
    discardDetail();
    m_model->clearDetail();
    if (m_screen)
        m_screen->clearSelection();
}

// Both pointers are emptied at once, so detail() can build the next pair while the old one waits
// in m_leaving. The view is handed over before the screen it refers to.
void ForumScreenProvider::discardDetail()
{
    // Later: the column may be dropping it from one of the screen's own answers.
    m_leaving.dropLater(std::exchange(m_detailView, nullptr).data());
    m_leaving.dropLater(std::exchange(m_detailScreen, nullptr).data());
}

#include "moc_ForumScreenProvider.cpp"
