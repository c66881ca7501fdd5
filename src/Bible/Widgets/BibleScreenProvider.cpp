/*
 * Builds the Bible page and the objects behind it in one pass, each handed to the ones made after
 * it: cloud sync, notebook, workspace page, then the view with its study sidebar. The provider
 * owns the first three and keeps only a guarded pointer to the view, which the window's widgets
 * may delete first.
 */
#include "Bible/Widgets/BibleScreenProvider.h"

#include "Bible/StudyNotes/BibleStudyNotebook.h"
#include "Bible/Widgets/BibleReaderView.h"
#include "Bible/Widgets/BibleView.h"
#include "Bible/Widgets/Sidebar/BibleStudySidebar.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"
#include "Sync/BibleCloud/BibleCloudSyncController.h"

BibleScreenProvider::BibleScreenProvider(ScreenHost& host, BibleFeatureModel& model,
                                         BibleStudySidebarDisclosureState& disclosure,
                                         Platform::UserDefaults& defaults, Platform::Timers& timers)
    : m_host(host), m_model(model), m_disclosure(disclosure), m_defaults(defaults), m_timers(timers)
{
}

// The guarded pointer turns null if the window has already destroyed the view, and deleting null
// does nothing.
BibleScreenProvider::~BibleScreenProvider()
{
    // The page goes with the window's column; what it draws must outlive it there.
    delete m_view;
}

QList<TaskFilter::Kind> BibleScreenProvider::destinations() const
{
    return {TaskFilter::Kind::bible};
}

QWidget* BibleScreenProvider::makePage(const TaskFilter&)
{
    ScreenContext& context = m_host.screenContext();
    // The order matters: the notebook takes the sync controller by reference, and the page
    // receives pointers to both.
    m_cloudSync = std::make_unique<BibleCloudSyncController>(context.clock());
    m_notebook = std::make_unique<BibleStudyNotebook>(context, *m_cloudSync);
    m_page = std::make_unique<BibleWorkspacePage>(
        BibleWorkspacePage::Services{m_model, m_disclosure, m_notebook.get(), m_defaults, m_timers,
                                     context.clock(), m_cloudSync.get()});
    m_view = new BibleView(*m_page);
    m_view->readerView()->setStudySidebar(
        new BibleStudySidebar(*m_page, *m_notebook, context.writeGate(), m_defaults));
    return m_view;
}

// With a single destination there is nothing to switch when it is shown again.
void BibleScreenProvider::showPage(const TaskFilter&) {}

BibleView* BibleScreenProvider::view() const
{
    return m_view;
}
