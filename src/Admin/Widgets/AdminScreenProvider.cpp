/*
 * Owns the directory's model, its screen state and, when there is a session, the account link, and
 * makes the page that draws them. The account menu's questions go to the link and are answered
 * with false without one, while change notices come straight from the model.
 */
#include "Admin/Widgets/AdminScreenProvider.h"

#include "Admin/AdminPages.h"
#include "Admin/AdminUserDirectoryAccountLink.h"
#include "Admin/AdminUserDirectoryModel.h"
#include "Admin/AdminUserDirectoryScreen.h"
#include "Admin/Widgets/AdminUserDirectoryView.h"
#include "Screens/ScreenHost.h"

// Members are built in declaration order, which matters here: the model takes a reference to
// `*m_repository` and the screen one to `*m_model`. The repository must therefore not be null.
AdminScreenProvider::AdminScreenProvider(Inputs inputs)
    : m_host(inputs.host), m_openForumPost(std::move(inputs.openForumPost)),
      m_repository(std::move(inputs.repository)),
      m_model(std::make_unique<AdminUserDirectoryModel>(*m_repository, inputs.clock)),
      m_screen(std::make_unique<AdminUserDirectoryScreen>(*m_model, inputs.timers))
{
    if (inputs.session)
        m_link = std::make_unique<AdminUserDirectoryAccountLink>(*inputs.session, *m_model, [this] {
            // Signed out while the directory shows: the window goes to its settings.
            if (m_host.selectedFilter() == TaskFilter(AdminPages::ownerDirectory)) {
                m_host.setSelectedFilter(TaskFilter(TaskFilter::Kind::settings));
                m_host.clearDetailSelection();
            }
        });
}

// `m_view` is a QPointer, so it is already null if the window destroyed the page first, and the
// delete then does nothing.
AdminScreenProvider::~AdminScreenProvider()
{
    // The page goes with the window's column; the screen it draws must outlive it there.
    delete m_view;
}

QWidget* AdminScreenProvider::makePage(const TaskFilter&)
{
    m_view = new AdminUserDirectoryView(*m_screen, m_openForumPost);
    return m_view;
}

void AdminScreenProvider::showPage(const TaskFilter&) {}

AdminUserDirectoryView* AdminScreenProvider::view() const
{
    return m_view;
}

void AdminScreenProvider::accountMenuOpened()
{
    if (m_link)
        m_link->accountMenuOpened();
}

bool AdminScreenProvider::showsDirectory() const
{
    return m_link && m_link->showsDirectory();
}

bool AdminScreenProvider::offersDirectory() const
{
    return m_link && m_link->offersDirectory();
}

void AdminScreenProvider::whenChanged(QObject* context, std::function<void()> changed) const
{
    // `context` bounds the connection: once it is destroyed, Qt drops the connection and `changed`
    // is no longer called.
    QObject::connect(m_model.get(), &AdminUserDirectoryModel::changed, context,
                     [changed = std::move(changed)] { changed(); });
}
