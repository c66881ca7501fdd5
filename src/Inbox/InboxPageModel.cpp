/*
 * Loads the mailbox as a chain of asynchronous steps: beginLoad reads the accounts, fetchNext
 * fetches one and calls itself for the next, and finishLoad fills the index and asks for the
 * digest. The steps share a LoadRun, and a new value in m_loadRequestID is what makes an older
 * chain stop writing. Triage actions change the index first and then ask the mail service, undoing
 * the change on failure where they can. What rows show besides their message lives in the model,
 * so a change there has to be followed by rebuildRows. The small clearing helpers leave the
 * changed signal to their callers.
 */
#include "Inbox/InboxPageModel.h"

#include "Commands/WriteGate.h"
#include "Inbox/InboxAccountFetch.h"
#include "Inbox/InboxConnectedAccounts.h"
#include "Inbox/InboxFilter.h"
#include "Inbox/InboxMessageOrder.h"
#include "Inbox/InboxPresentation.h"
#include "Inbox/InboxRemovalRestore.h"
#include "Inbox/NewsletterSenderIdentity.h"
#include "Inbox/NewsletterSenderStore.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"

namespace {

// The error is a variant of failure types. One that has no isCancellation() is settled at compile
// time as a real failure, so a new type without it needs no case here.
bool isCancellation(const InboxMailError& error)
{
    return std::visit(
        [](const auto& failure) {
            if constexpr (requires { failure.isCancellation(); })
                return failure.isCancellation();
            else
                return false;
        },
        error);
}

} // namespace

// One load's state, held by shared pointer so that it outlives the call that began it and passes
// from answer to answer. Messages and failures gather here and reach the model in finishLoad, so a
// load overtaken halfway leaves no partial list.
struct InboxPageModel::LoadRun {
    QUuid request;
    bool forceDigest = false;
    LocalAccountLifecycle::Snapshot lifecycle;
    QList<std::pair<InboxProvider, QString>> accounts; // still to fetch
    QList<InboxMessage> collected;
    QStringList failures;
    QList<std::pair<InboxProvider, QString>> failedAccounts;
};

InboxPageModel::InboxPageModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_index([this] {
          // The context refers to two members declared after m_index, so the index must not call
          // it before they are constructed. As references, they show the values current at the
          // time of the call.
          return InboxMessageIndex::RowContext{m_newsletterSenders, m_unsubscribingMessageID,
                                               isIsolated()};
      }),
      m_digest({m_services.access, m_services.defaults, m_services.assistant, m_services.gate,
                m_services.clock, m_services.flags})
{
    // While isolated the stored senders are not read and the set stays empty.
    if (!isIsolated())
        m_newsletterSenders = NewsletterSenderStore::all(m_services.defaults);
    connect(&m_digest, &InboxDailyDigest::changed, this, &InboxPageModel::changed);
    connect(&m_digest, &InboxDailyDigest::generated, this, &InboxPageModel::refreshSelectedSummary);
}

// The order of the tests decides: an error takes the place of the rows even when messages are
// loaded.
InboxPageModel::ListContent InboxPageModel::listContent() const
{
    // An account state that is neither connected nor none shows as loading, so the invitation to
    // connect an account waits until the state is none.
    if (!m_load.isConnected())
        return isIsolated()                                        ? ListContent::isolated
               : m_load.accounts == InboxLoadState::Accounts::none ? ListContent::notConnected
                                                                   : ListContent::loading;
    if (m_load.error)
        return ListContent::error;
    // A running load shows here just while nothing is listed; during a refresh the earlier rows
    // stay until finishLoad replaces them.
    if (m_index.isEmpty())
        return m_load.isLoading ? ListContent::loading : ListContent::empty;
    if (!m_index.hasVisibleRows())
        return ListContent::noMatch;
    return ListContent::rows;
}

QString InboxPageModel::listText() const
{
    switch (listContent()) {
    case ListContent::isolated:
        return InboxPresentation::isolationText();
    case ListContent::notConnected:
        return QStringLiteral(
            "Conecte sua conta em Apps conectados > E-mail para ver seus e-mails aqui.");
    case ListContent::error:
        return m_load.error.value_or(QString());
    case ListContent::loading:
        return QStringLiteral("Carregando e-mails...");
    case ListContent::empty:
        return QStringLiteral("Inbox de e-mails vazia.");
    case ListContent::noMatch:
        return QStringLiteral("Nenhum e-mail neste filtro.");
    case ListContent::rows:
        break;
    }
    return {};
}

InboxPageModel::HeaderAction InboxPageModel::briefingAction() const
{
    if (m_index.isEmpty())
        return {false, QStringLiteral("Carregue mensagens para abrir o boletim")};
    return {};
}

// Also the guard of refresh(), so a refresh asked for during a load does nothing.
InboxPageModel::HeaderAction InboxPageModel::refreshAction() const
{
    if (isIsolated())
        return {false, InboxPresentation::isolationText()};
    if (m_load.isLoading)
        return {false, QStringLiteral("Aguarde a atualização terminar")};
    if (!m_load.isConnected())
        return {false, QStringLiteral("Conecte uma conta de e-mail para atualizar")};
    return {};
}

std::array<VelmoDigestCardContent, 2> InboxPageModel::boardCards() const
{
    return VelmoDigestCardContent::board(
        InboxSummaryMetrics::of(messages(), m_newsletterSenders, m_services.timeZone,
                                m_services.clock.now()),
        digest(), isDigesting(), m_digest.isModelAvailable(),
        m_selectedSummary ? std::optional(m_selectedSummary->kind) : std::nullopt);
}

// Unlike refresh, this is not held back by a running load: the new one takes over the request id
// and the earlier one drops out at its next check.
void InboxPageModel::appear()
{
    beginLoad(false);
}

void InboxPageModel::refresh()
{
    if (refreshAction().enabled)
        beginLoad(true);
}

void InboxPageModel::beginLoad(bool forceDigest)
{
    if (isIsolated()) {
        emptyWhileIsolated();
        return;
    }
    const auto run = std::make_shared<LoadRun>();
    // Taken before the accounts are read, so an earlier load loses its turn at once. If load A
    // holds id a and load B now sets b, A's next answer finds b, fails isCurrentLoad, and
    // emptyAfterStaleLoad(a) returns without touching B's screen.
    run->request = m_loadRequestID = QUuid::createUuid();
    run->forceDigest = forceDigest;
    run->lifecycle = LocalAccountLifecycle::snapshot();
    InboxConnectedAccounts::read(m_services.access, this)
        .then(this, [this, run](const InboxConnectedAccounts& accounts) {
            if (!isCurrentLoad(*run))
                return emptyAfterStaleLoad(run->request);
            // Recorded even when no account is found: accountsMayHaveChanged compares against it
            // and does nothing without one, so a first account connected later would go unnoticed.
            m_loadedAccountScope = accounts.scope(QString(), m_services.flags);
            m_load.accounts = accounts.isEmpty() ? InboxLoadState::Accounts::none
                                                 : InboxLoadState::Accounts::connected;
            if (!m_load.isConnected())
                return emptyForNewTurn();
            for (const QString& email : accounts.gmail)
                run->accounts.push_back({InboxProvider::google, email});
            for (const QString& email : accounts.outlook)
                run->accounts.push_back({InboxProvider::microsoft, email});
            m_load.isLoading = true;
            m_load.error.reset();
            emit changed();
            fetchNext(run);
        });
}

// Each answer calls this again with one account fewer. The check at the top therefore runs before
// every fetch and once more before finishLoad, which makes no check of its own.
void InboxPageModel::fetchNext(std::shared_ptr<LoadRun> run)
{
    if (!isCurrentLoad(*run))
        return emptyAfterStaleLoad(run->request);
    if (run->accounts.isEmpty())
        return finishLoad(run);
    const auto [provider, account] = run->accounts.takeFirst();
    InboxAccountFetch::messages(provider, account, m_services.access)
        .then(this, [this, run, provider = provider, account = account](
                        const Platform::Result<QList<InboxMessage>, InboxMailError>& fetched) {
            if (fetched) {
                // This needs no check for a lost turn: it writes to the run alone, and the
                // fetchNext below checks before anything reaches the model.
                run->collected += fetched.value();
            } else {
                // A cancellation is not counted as that account's failure. It ends the whole run,
                // dropping what other accounts already brought.
                if (!isCurrentLoad(*run) || isCancellation(fetched.error()))
                    return emptyAfterStaleLoad(run->request);
                run->failures.push_back(
                    InboxPresentation::providerTitle(provider) + " (" + account +
                    "): " + InboxPresentation::errorText(describe(fetched.error()), "falha"));
                run->failedAccounts.push_back({provider, account});
            }
            fetchNext(run);
        });
}

void InboxPageModel::finishLoad(const std::shared_ptr<LoadRun>& run)
{
    // An account that could not be read keeps the messages it showed, with the failure above.
    QList<InboxMessage> listed = run->collected;
    // The shown messages must be read before setMessages replaces them. If one account brings 25
    // messages and a failed one had 3 on screen, 28 are listed and keptEarlier is true.
    for (const InboxMessage& shown : messages())
        if (run->failedAccounts.contains(std::pair(shown.provider, shown.accountEmail)))
            listed.append(shown);
    const bool keptEarlier = listed.size() > run->collected.size();
    m_index.setMessages(InboxMessageOrder::sortedByDate(listed));
    // This clears the error and the loading state, so the outcome of the load has to be set after
    // it.
    m_load.clearReading();
    if (keptEarlier)
        m_load.refreshFailure = run->failures.join(' ');
    else if (m_index.isEmpty() && !run->failures.isEmpty())
        m_load.error = run->failures.join(' ');
    // A selection that left the mailbox goes with it; one still listed stays.
    if (m_selectedMessage && !messages().contains(*m_selectedMessage))
        clearSelection();
    emit changed();
    generateDigest(run->forceDigest);
}

bool InboxPageModel::isCurrentLoad(const LoadRun& run) const
{
    return m_loadRequestID == run.request && LocalAccountLifecycle::isCurrent(run.lifecycle);
}

// A run can be stale in two ways. With another request id a later turn owns the screen, or it was
// left, and nothing is touched; with the same id the local account was reset or the fetch
// cancelled, and the screen empties.
void InboxPageModel::emptyAfterStaleLoad(const QUuid& request)
{
    if (m_loadRequestID != request)
        return;
    dropShownContent();
    // Without a scope, account checks do nothing until another load records one.
    m_loadedAccountScope.reset();
    emit changed();
}

// The account scope is kept here, unlike in the other two emptyings, so that later account changes
// are still noticed.
void InboxPageModel::emptyForNewTurn()
{
    m_loadRequestID = QUuid::createUuid();
    dropShownContent();
    emit changed();
}

void InboxPageModel::emptyWhileIsolated()
{
    m_loadRequestID = QUuid::createUuid();
    dropShownContent();
    m_loadedAccountScope.reset();
    if (m_load.isConnected())
        m_load.accounts = InboxLoadState::Accounts::none;
    emit changed();
}

// The index is emptied before the selection and summary signals go out, so a slot they call
// directly already finds no messages. The changed signal is the caller's to emit.
void InboxPageModel::dropShownContent()
{
    m_index.setMessages({});
    clearSelection();
    clearSummary();
    m_digest.clear();
    m_load.clearReading();
}

void InboxPageModel::clearSelection()
{
    if (!m_selectedMessage)
        return;
    m_selectedMessage.reset();
    emit selectionChanged();
}

void InboxPageModel::closeSummary()
{
    if (!m_selectedSummary)
        return;
    clearSummary();
    emit changed();
}

void InboxPageModel::clearSummary()
{
    if (!m_selectedSummary)
        return;
    m_selectedSummary.reset();
    emit selectedSummaryChanged();
}

void InboxPageModel::disappear()
{
    m_loadRequestID = QUuid::createUuid();
    m_digest.stop();
    if (!m_load.isLoading)
        return;
    // The stopped run will find another request id and return without touching the load state, so
    // the flag has to come down here. Left up, it would keep refreshAction disabled until another
    // load ended.
    m_load.isLoading = false;
    emit changed();
}

void InboxPageModel::accountsMayHaveChanged()
{
    if (isIsolated() || !m_loadedAccountScope)
        return;
    if (m_accountCheckRunning) {
        // Calls made during a reading merge into one: three of them lead to a single further
        // reading.
        m_accountCheckAgain = true;
        return;
    }
    m_accountCheckRunning = true;
    InboxConnectedAccounts::read(m_services.access, this)
        .then(this, [this](const InboxConnectedAccounts& accounts) {
            m_accountCheckRunning = false;
            const Assistant::VelmoDigestCacheScope now =
                accounts.scope(QString(), m_services.flags);
            // The scope is tested again because it may have been reset while the accounts were
            // being read.
            if (m_loadedAccountScope && *m_loadedAccountScope != now) {
                m_loadedAccountScope = now;
                m_load.accounts = accounts.isEmpty() ? InboxLoadState::Accounts::none
                                                     : InboxLoadState::Accounts::connected;
                emptyForNewTurn();
                if (m_load.isConnected())
                    beginLoad(false);
            }
            // The flag is lowered before the new check starts, so a change during that check can
            // raise it again.
            if (std::exchange(m_accountCheckAgain, false))
                accountsMayHaveChanged();
        });
}

void InboxPageModel::localAccountWillReset()
{
    emptyForNewTurn();
}

void InboxPageModel::setSelectedCategory(std::optional<EmailCategory> category)
{
    if (m_index.setSelectedCategory(category))
        emit changed();
}

void InboxPageModel::toggleUnreadOnly()
{
    m_index.toggleUnreadOnly();
    emit changed();
}

void InboxPageModel::setSearchText(const QString& text)
{
    if (m_index.setSearchText(text))
        emit changed();
}

// An id that is not listed leaves an open summary alone. Choosing the message already selected
// emits nothing.
void InboxPageModel::select(const std::optional<QString>& messageID)
{
    const QList<InboxMessage>& listed = messages();
    const auto found =
        messageID
            ? std::find_if(listed.begin(), listed.end(),
                           [&](const InboxMessage& message) { return message.id() == *messageID; })
            : listed.end();
    if (found == listed.end()) {
        clearSelection();
        emit changed();
        return;
    }
    if (m_selectedMessage && *m_selectedMessage == *found)
        return;
    m_selectedMessage = found->snapshottingResolvedCategory(m_newsletterSenders);
    clearSummary();
    emit selectionChanged();
    emit changed();
}

void InboxPageModel::generateDigest(bool force)
{
    m_digest.generate(force, messages(), m_newsletterSenders);
}

InboxSummarySelection InboxPageModel::summary(InboxSummaryKind kind) const
{
    return InboxSummarySelection::make(kind, digest(), messages(), m_newsletterSenders,
                                       m_services.timeZone, m_services.clock.now());
}

// This clears the selection and select clears the summary, so once either is done at most one of
// the two is set.
void InboxPageModel::openSummary(InboxSummaryKind kind)
{
    clearSelection();
    m_selectedSummary = summary(kind);
    emit selectedSummaryChanged();
    emit changed();
}

void InboxPageModel::refreshSelectedSummary()
{
    if (!m_selectedSummary)
        return;
    InboxSummarySelection rebuilt = summary(m_selectedSummary->kind);
    // A summary that comes out the same emits nothing, which spares the detail column a needless
    // update.
    if (rebuilt == *m_selectedSummary)
        return;
    m_selectedSummary = std::move(rebuilt);
    emit selectedSummaryChanged();
    emit changed();
}

void InboxPageModel::setActionMessage(const QString& text)
{
    m_actionMessage = text;
    emit changed();
}

// Emits nothing, so the view that clears the text after showing it is not called to update again.
void InboxPageModel::clearActionMessage()
{
    m_actionMessage.reset();
}

void InboxPageModel::toggleRead(const InboxMessage& given)
{
    // A copy: `given` may be the list's own element, which changes below.
    const InboxMessage message = given;
    if (!message.canModify())
        return;
    if (isIsolated())
        return setActionMessage(InboxPresentation::isolationText());
    const bool unread = !message.unread;
    InboxMessage changedMessage = message;
    changedMessage.unread = unread;
    m_index.replace(changedMessage);
    emit changed();
    // The operation takes the read state, the opposite of the unread flag: for an unread message,
    // unread is now false and true is passed.
    EmailTriage::setRead(message, !unread, {m_services.access, m_services.flags})
        .then(this, [this, message](const Platform::Result<void, InboxMailError>& result) {
            if (result)
                return;
            // The captured original goes back by id, so a message that left the list meanwhile is
            // not brought back.
            m_index.replace(message);
            m_load.error = InboxPresentation::errorText(describe(result.error()),
                                                        "Falha ao atualizar o e-mail.");
            emit changed();
        });
}

// Shared by archive, spam and trash, which differ in the operation and the failure text. The
// message leaves the list before the service answers.
void InboxPageModel::removeWithTriage(InboxMessage message, const QString& failure,
                                      Operation operation)
{
    if (!message.canModify())
        return;
    if (isIsolated())
        return setActionMessage(InboxPresentation::isolationText());
    m_index.remove(message);
    if (m_selectedMessage && *m_selectedMessage == message)
        clearSelection();
    emit changed();
    // The request id and snapshot of this moment travel with the message, and restoredInto is also
    // given those current at the failure. When it returns nothing, the list stays as it is and
    // just the error is set. A selection cleared above is not brought back.
    const InboxRemoval removal{message, m_loadRequestID, LocalAccountLifecycle::snapshot()};
    operation(message, {m_services.access, m_services.flags})
        .then(this, [this, removal, failure](const Platform::Result<void, InboxMailError>& result) {
            if (result)
                return;
            if (auto restored = removal.restoredInto(messages(), m_loadRequestID,
                                                     LocalAccountLifecycle::snapshot()))
                m_index.setMessages(*std::move(restored));
            m_load.error = InboxPresentation::errorText(describe(result.error()), failure);
            emit changed();
        });
}

void InboxPageModel::archive(const InboxMessage& message)
{
    removeWithTriage(message, QStringLiteral("Falha ao arquivar."), &EmailTriage::archive);
}

void InboxPageModel::reportSpam(const InboxMessage& message)
{
    removeWithTriage(message, QStringLiteral("Falha ao marcar como spam."),
                     &EmailTriage::reportSpam);
}

void InboxPageModel::trash(const InboxMessage& message)
{
    removeWithTriage(message, QStringLiteral("Falha ao mover para a lixeira."),
                     &EmailTriage::trash);
}

void InboxPageModel::assignNewsletter(const InboxMessage& message)
{
    const std::optional<QString> address =
        NewsletterSenderIdentity::normalizedAddress(message.from);
    if (!address)
        return setActionMessage(
            QStringLiteral("Este e-mail não informa um endereço de remetente válido."));
    if (isIsolated())
        return setActionMessage(InboxPresentation::isolationText());
    bool added = false;
    const auto assign = [&] {
        added = NewsletterSenderStore::assign(*address, m_services.defaults);
    };
    if (!m_services.gate)
        assign();
    else if (!m_services.gate->run(assign))
        return;
    // The set is read back from the store before the rows are rebuilt, because the row context
    // reads this member.
    m_newsletterSenders = NewsletterSenderStore::all(m_services.defaults);
    m_index.rebuildRows();
    if (m_selectedMessage && *m_selectedMessage == message) {
        // The selected copy holds the category it had when chosen, so it has to be taken again to
        // show the new sender assignment.
        m_selectedMessage = message.snapshottingResolvedCategory(m_newsletterSenders);
        emit selectionChanged();
    }
    setActionMessage(added ? QStringLiteral("Remetente atribuído à newsletter.")
                           : QStringLiteral("Este remetente já está atribuído à newsletter."));
    refreshSelectedSummary();
    // The lists the digest reads changed. A load under way is left to finish: it asks for its
    // own digest over the new senders at its end.
    if (added)
        generateDigest(true);
}

void InboxPageModel::requestUnsubscribe(const InboxMessage& message)
{
    m_pendingUnsubscribe = message;
    emit changed();
}

void InboxPageModel::cancelUnsubscribe()
{
    m_pendingUnsubscribe.reset();
    emit changed();
}

void InboxPageModel::confirmUnsubscribe()
{
    if (isIsolated() || !m_pendingUnsubscribe)
        return;
    // The method and id are copied out first, since the reset below destroys the message they come
    // from.
    const std::optional<UnsubscribeMethod> method = m_pendingUnsubscribe->unsubscribePlan.method;
    const QString id = m_pendingUnsubscribe->id();
    m_pendingUnsubscribe.reset();
    // With no method to perform, confirming just closes the question.
    if (!method) {
        emit changed();
        return;
    }
    m_unsubscribingMessageID = id;
    m_index.rebuildRows();
    emit changed();
    UnsubscribeActionRunner::perform(*method, m_services.network, m_services.open)
        .then(this, [this](const Platform::Result<QString, UnsubscribeError>& result) {
            // The id is cleared and the rows rebuilt before setActionMessage, so its one changed
            // signal covers both the row and the toast.
            m_unsubscribingMessageID.reset();
            m_index.rebuildRows();
            setActionMessage(
                result ? result.value()
                       : InboxPresentation::errorText(describe(result.error()),
                                                      "Não foi possível iniciar o cancelamento."));
        });
}

void InboxPageModel::requestTaskReview(const InboxMessage& message)
{
    emit taskReviewRequested(message);
}

#include "moc_InboxPageModel.cpp"
