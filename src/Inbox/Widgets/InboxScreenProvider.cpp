/*
 * Joins the inbox's models and views to the window that hosts them. makePage builds the mail
 * access, the page model and the list view on first demand. From then on a change of selection in
 * the model is passed to the host's detail selection, and detail() turns that selection into a
 * view, reusing the present one where it still fits. Models are owned through unique_ptr, while
 * views are held by QPointer because a parent or their own closing may delete them first. Views
 * and models that are replaced go to m_leaving, not straight to delete.
 */
#include "Inbox/Widgets/InboxScreenProvider.h"

#include "Inbox/AccountMailAccess.h"
#include "Inbox/EmailDetailModel.h"
#include "Inbox/EmailTaskReviewModel.h"
#include "Inbox/InboxDetailKinds.h"
#include "Inbox/InboxPageModel.h"
#include "Inbox/Widgets/EmailDetailView.h"
#include "Inbox/Widgets/InboxBriefingSheet.h"
#include "Inbox/Widgets/InboxSummaryDetailView.h"
#include "Inbox/Widgets/InboxView.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Screens/ScreenContext.h"
#include "Screens/ScreenHost.h"

#include <QDesktopServices>
#include <utility>

namespace {

bool openOnDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace

// Nothing is built yet. The host, flags, services, defaults and task creator are kept as
// references and must outlive the provider.
InboxScreenProvider::InboxScreenProvider(ScreenHost& host, const ProcessFlags& flags,
                                         ConnectedServices& services,
                                         Platform::UserDefaults& defaults, TaskCreator& taskCreator,
                                         std::optional<Assistant::VelmoSkillContext> assistant,
                                         InboxMailEndpoints endpoints, QObject* parent)
    : QObject(parent), m_host(host), m_flags(flags), m_services(services), m_defaults(defaults),
      m_taskCreator(taskCreator), m_assistant(std::move(assistant)),
      m_endpoints(std::move(endpoints))
{
}

// The views go before the models, and the models before the mail access they use.
InboxScreenProvider::~InboxScreenProvider()
{
    // A view that is already gone reads as null from its QPointer, and deleting null does nothing.
    // The mail access needs no line here: as a member it is destroyed after this body, when the
    // models are reset.
    delete m_briefingSheet.data();
    delete m_reviewSheet.data();
    m_reviewModel.reset();
    delete m_summaryView.data();
    delete m_detailView.data();
    m_detailModel.reset();
    delete m_view.data();
    m_model.reset();
}

InboxView* InboxScreenProvider::view() const
{
    return m_view;
}

EmailDetailView* InboxScreenProvider::detailView() const
{
    return m_detailView;
}

QList<TaskFilter::Kind> InboxScreenProvider::destinations() const
{
    return {TaskFilter::Kind::inbox};
}

QWidget* InboxScreenProvider::makePage(const TaskFilter&)
{
    // The page is made once; later calls return the same view, with its model and connections.
    if (m_view)
        return m_view;
    const Platform::Clock& clock = m_host.screenContext().clock();
    // Made before the page model, which is given a reference to it. The detail and review models
    // use the same object later.
    m_access = std::make_unique<AccountMailAccess>(
        m_services.google(), m_services.microsoft(), m_services.credentials(),
        m_services.transport(), m_defaults, m_endpoints.gmailApiBase, m_endpoints.microsoft);
    m_model = std::make_unique<InboxPageModel>(
        InboxPageModel::Services{*m_access,
                                 m_defaults,
                                 {&m_services.transport(), Platform::lookUpHost, m_flags},
                                 openOnDesktop,
                                 m_flags,
                                 m_assistant,
                                 &m_host.writeGate(),
                                 clock});
    connect(m_model.get(), &InboxPageModel::selectionChanged, this,
            &InboxScreenProvider::selectionChanged);
    connect(m_model.get(), &InboxPageModel::selectedSummaryChanged, this,
            &InboxScreenProvider::summaryChanged);
    connect(m_model.get(), &InboxPageModel::taskReviewRequested, this,
            &InboxScreenProvider::openTaskReview);
    // The model is the context object, so the connection ends with it and the captured pointer is
    // not used after its death. No key is checked: a change to any default makes the model look at
    // its accounts again.
    connect(&m_defaults, &Platform::UserDefaults::valueChanged, m_model.get(),
            [model = m_model.get()] { model->accountsMayHaveChanged(); });
    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            m_model.get(), [model = m_model.get()](const QString& name) {
                // The centre's signal carries only a name, so other notifications arrive here too
                // and are ignored.
                if (name == LocalAccountLifecycle::willResetNotification)
                    model->localAccountWillReset();
            });
    // Has no parent at this point. The destructor deletes it if nobody has done so by then.
    m_view = new InboxView(*m_model);
    connect(m_view, &InboxView::briefingRequested, this, &InboxScreenProvider::openBriefing);
    return m_view;
}

void InboxScreenProvider::showPage(const TaskFilter&)
{
    // The page loads when it comes on screen, not on every change of the window's state.
}

QList<DetailKind> InboxScreenProvider::detailKinds() const
{
    return {InboxDetailKinds::summary, InboxDetailKinds::message};
}

// A summary and a message never stand together: the one shown drops the other's view.
QWidget* InboxScreenProvider::detail(const DetailKind& kind)
{
    // Summary is tested by name; any other kind is taken to be the message.
    if (kind == InboxDetailKinds::summary) {
        dropMessageDetail();
        return summaryDetail();
    }
    dropSummaryDetail();
    return messageDetail();
}

QWidget* InboxScreenProvider::messageDetail()
{
    // The host's selection leads and the model follows it. Without an item, or before the page
    // exists, there is nothing to show.
    const DetailSelection::Item* item = m_host.detailSelection().item(InboxDetailKinds::message);
    if (!m_model || !item)
        return nullptr;
    m_model->select(item->identity);
    const std::optional<InboxMessage>& selected = m_model->selectedMessage();
    // Checked after select() because the identity may no longer lead to a message. The old detail
    // is then dropped instead of staying up for something that is not selected.
    if (!selected) {
        dropMessageDetail();
        return nullptr;
    }
    // The detail starts afresh for every message.
    if (m_detailView && m_detailModel->message().id() == selected->id())
        return m_detailView;
    // The old pair is handed over before the member is assigned. Otherwise the assignment would
    // delete the old model while its view, which goes later, still refers to it.
    leaveMessageDetail();
    m_detailModel = std::make_unique<EmailDetailModel>(
        *selected,
        EmailDetailModel::Services{*m_access,
                                   {&m_services.transport(), Platform::lookUpHost, m_flags},
                                   openOnDesktop,
                                   m_flags});
    // The callback holds its own copy of the message, so it opens the review of the message shown
    // even if the model's selection has moved on.
    m_detailView = new EmailDetailView(*m_detailModel,
                                       [this, message = *selected] { openTaskReview(message); });
    if (m_view)
        m_view->showSelection(selected->id());
    return m_detailView;
}

// Another kind of summary builds its view afresh; the same kind is kept current by
// summaryChanged, so the column's refreshes (a resize, a toast) leave it and its scroll alone.
QWidget* InboxScreenProvider::summaryDetail()
{
    if (!m_model || !m_model->selectedSummary()) {
        dropSummaryDetail();
        return nullptr;
    }
    const InboxSummarySelection& selection = *m_model->selectedSummary();
    // Only the kind is compared. A newer selection of the same kind is not applied here, so a
    // caller that changes it must update the view first.
    if (m_summaryView && m_summaryView->model().selection().kind == selection.kind)
        return m_summaryView;
    // The pointer is emptied as the view is handed over, so summaryView() no longer returns a view
    // that is on its way out.
    m_leaving.dropLater(std::exchange(m_summaryView, nullptr).data());
    m_summaryView = new InboxSummaryDetailView(selection, {openOnDesktop, m_flags});
    return m_summaryView;
}

void InboxScreenProvider::dropDetail()
{
    dropMessageDetail();
    dropSummaryDetail();
}

// The view goes, with its model after it, once control is back in the event loop: one of its
// own controls may be what moved the selection on.
void InboxScreenProvider::leaveMessageDetail()
{
    m_leaving.dropLater(std::exchange(m_detailView, nullptr).data());
    // release() gives up ownership without deleting, leaving the model's end to m_leaving.
    m_leaving.dropLater(m_detailModel.release());
}

void InboxScreenProvider::dropMessageDetail()
{
    leaveMessageDetail();
    // The model is deselected only when the host no longer holds a message. While one message
    // replaces another the host still holds an item, and the new selection must survive the old
    // view's removal.
    if (m_model && m_model->selectedMessage() &&
        !m_host.detailSelection().contains(InboxDetailKinds::message))
        m_model->select(std::nullopt);
}

void InboxScreenProvider::dropSummaryDetail()
{
    m_leaving.dropLater(std::exchange(m_summaryView, nullptr).data());
    // The same rule for summaries: the model keeps its summary as long as the host still lists
    // one.
    if (m_model && !m_host.detailSelection().contains(InboxDetailKinds::summary))
        m_model->closeSummary();
}

InboxSummaryDetailView* InboxScreenProvider::summaryView() const
{
    return m_summaryView;
}

EmailTaskReviewSheet* InboxScreenProvider::reviewSheet() const
{
    return m_reviewSheet;
}

void InboxScreenProvider::openTaskReview(const InboxMessage& message)
{
    // One review at a time. The old sheet goes first because it refers to the model that the next
    // statement replaces.
    delete m_reviewSheet.data();
    // The time is read once, at opening, and is not refreshed while the sheet stays open.
    m_reviewModel = std::make_unique<EmailTaskReviewModel>(message, *m_access,
                                                           m_host.screenContext().clock().now(),
                                                           QTimeZone::systemTimeZone(), m_flags);
    m_reviewSheet = new EmailTaskReviewSheet(*m_reviewModel, m_taskCreator, m_view);
    // Closing deletes the sheet and clears the QPointer, so reviewSheet() is null again. The
    // review model stays until the next review or the destructor.
    m_reviewSheet->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once and makes the sheet modal to its window, so both sheet and model must
    // be members, not locals.
    m_reviewSheet->open();
}

InboxBriefingSheet* InboxScreenProvider::briefingSheet() const
{
    return m_briefingSheet;
}

void InboxScreenProvider::openBriefing()
{
    // Asking again replaces an open bulletin with one made from the messages as they are now.
    delete m_briefingSheet.data();
    // The model is used unchecked: this slot is connected in makePage, after the model was made.
    m_briefingSheet = new InboxBriefingSheet(
        InboxBriefing{m_model->messages(), m_model->newsletterSenders()}, m_view);
    m_briefingSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_briefingSheet->open();
}

void InboxScreenProvider::selectionChanged()
{
    // Passes the model's selection to the host, and a lost selection as a cleared detail. The view
    // itself is built in messageDetail.
    const std::optional<InboxMessage>& selected = m_model->selectedMessage();
    if (selected)
        m_host.selectDetail(DetailSelection::identified(InboxDetailKinds::message, selected->id()));
    else
        m_host.clearDetail(InboxDetailKinds::message);
}

// The same kind made again keeps its place in the column, so its view is updated here.
void InboxScreenProvider::summaryChanged()
{
    const std::optional<InboxSummarySelection>& selected = m_model->selectedSummary();
    // Clearing the host's item is enough here; the view is dropped through dropSummaryDetail.
    if (!selected) {
        m_host.clearDetail(InboxDetailKinds::summary);
        return;
    }
    // Done before the host is told, since summaryDetail returns a view of the same kind unchanged.
    // For another kind this is skipped, and summaryDetail builds a new view from the model's
    // selection.
    if (m_summaryView && m_summaryView->model().selection().kind == selected->kind)
        m_summaryView->setSelection(*selected);
    m_host.selectDetail(DetailSelection::identified(InboxDetailKinds::summary, selected->id()));
}
