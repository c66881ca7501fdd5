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

#include <QTimeZone>

namespace {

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
    : QObject(parent), m_services(std::move(services)),
      m_digest({m_services.access, m_services.defaults, m_services.assistant, m_services.gate,
                m_services.clock, m_services.flags})
{
    if (!isIsolated())
        m_newsletterSenders = NewsletterSenderStore::all(m_services.defaults);
    connect(&m_digest, &InboxDailyDigest::changed, this, &InboxPageModel::changed);
    connect(&m_digest, &InboxDailyDigest::generated, this, &InboxPageModel::refreshSelectedSummary);
}

InboxPageModel::Listed InboxPageModel::entryFor(const InboxMessage& message) const
{
    const std::optional<QString> address =
        NewsletterSenderIdentity::normalizedAddress(message.from);
    QString id = message.id();
    auto row = std::make_shared<const Row>(
        Row{message, message.resolvedCategory(m_newsletterSenders),
            address && m_newsletterSenders.contains(*address), address.has_value(),
            m_unsubscribingMessageID == id, isIsolated(), id});
    return {std::move(row), InboxFilter::searchText(message)};
}

void InboxPageModel::count(const Listed& entry, int step)
{
    m_categoryCounts[size_t(entry.row->category)] += step;
    m_unreadCount += entry.row->message.unread ? step : 0;
}

void InboxPageModel::reindex()
{
    m_listed.clear();
    m_listed.reserve(m_messages.size());
    m_categoryCounts = {};
    m_unreadCount = 0;
    for (const InboxMessage& message : std::as_const(m_messages)) {
        m_listed.push_back(entryFor(message));
        count(m_listed.back(), 1);
    }
    m_visible.reset();
}

void InboxPageModel::replaceListed(qsizetype index, const InboxMessage& message)
{
    m_messages[index] = message;
    count(m_listed[index], -1);
    m_listed[index] = entryFor(message);
    count(m_listed[index], 1);
    m_visible.reset();
}

void InboxPageModel::removeListed(const InboxMessage& message)
{
    const QString id = message.id();
    for (qsizetype i = m_listed.size() - 1; i >= 0; --i) {
        if (m_listed[i].row->id != id)
            continue;
        count(m_listed[i], -1);
        m_listed.removeAt(i);
        m_messages.removeAt(i);
    }
    m_visible.reset();
}

const QList<qsizetype>& InboxPageModel::visibleIndices() const
{
    if (!m_visible) {
        const InboxFilter::Criteria criteria(m_selectedCategory, m_showUnreadOnly, m_searchText);
        QList<qsizetype> passed;
        for (qsizetype i = 0; i < m_listed.size(); ++i) {
            const Listed& entry = m_listed[i];
            if (criteria.passes(entry.row->category, entry.row->message.unread, entry.searchText))
                passed.push_back(i);
        }
        m_visible = std::move(passed);
    }
    return *m_visible;
}

QList<InboxMessage> InboxPageModel::visibleMessages() const
{
    QList<InboxMessage> visible;
    for (const qsizetype i : visibleIndices())
        visible.push_back(m_messages[i]);
    return visible;
}

QList<InboxPageModel::SharedRow> InboxPageModel::rows() const
{
    QList<SharedRow> rows;
    rows.reserve(visibleIndices().size());
    for (const qsizetype i : visibleIndices())
        rows.push_back(m_listed[i].row);
    return rows;
}

int InboxPageModel::unreadCount() const
{
    return m_unreadCount;
}

InboxPageModel::Chip InboxPageModel::unreadChip() const
{
    return {QStringLiteral("Não lidos"),
            m_showUnreadOnly ? QStringLiteral("envelope.badge.fill")
                             : QStringLiteral("envelope.badge"),
            unreadCount(), std::nullopt, m_showUnreadOnly};
}

QList<InboxPageModel::Chip> InboxPageModel::categoryChips() const
{
    QList<Chip> chips{{QStringLiteral("Todos"), QStringLiteral("list.bullet"),
                       int(m_messages.size()), std::nullopt, !m_selectedCategory}};
    for (EmailCategory category : EmailCategories::allCases)
        if (const int count = m_categoryCounts[size_t(category)]; count > 0)
            chips.push_back({EmailCategories::title(category), EmailCategories::icon(category),
                             count, category, m_selectedCategory == category});
    return chips;
}

InboxPageModel::ListContent InboxPageModel::listContent() const
{
    if (!m_isConnected)
        return isIsolated()      ? ListContent::isolated
               : m_accountsKnown ? ListContent::notConnected
                                 : ListContent::loading;
    if (m_errorMessage)
        return ListContent::error;
    if (m_messages.isEmpty())
        return m_isLoading ? ListContent::loading : ListContent::empty;
    if (visibleIndices().isEmpty())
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
        return m_errorMessage.value_or(QString());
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
    if (m_messages.isEmpty())
        return {false, QStringLiteral("Carregue mensagens para abrir o boletim")};
    return {};
}

InboxPageModel::HeaderAction InboxPageModel::refreshAction() const
{
    if (isIsolated())
        return {false, InboxPresentation::isolationText()};
    if (m_isLoading)
        return {false, QStringLiteral("Aguarde a atualização terminar")};
    if (!m_isConnected)
        return {false, QStringLiteral("Conecte uma conta de e-mail para atualizar")};
    return {};
}

std::array<VelmoDigestCardContent, 2> InboxPageModel::boardCards() const
{
    return VelmoDigestCardContent::board(
        InboxSummaryMetrics::of(m_messages, m_newsletterSenders, QTimeZone::systemTimeZone(),
                                m_services.clock.now()),
        digest(), isDigesting(), m_digest.isModelAvailable(),
        m_selectedSummary ? std::optional(m_selectedSummary->kind) : std::nullopt);
}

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
        clearAutomationContent();
        return;
    }
    const auto run = std::make_shared<LoadRun>();
    run->request = m_loadRequestID = QUuid::createUuid();
    run->forceDigest = forceDigest;
    run->lifecycle = LocalAccountLifecycle::snapshot();
    InboxConnectedAccounts::read(m_services.access, this)
        .then(this, [this, run](const InboxConnectedAccounts& accounts) {
            if (!isCurrentLoad(*run))
                return abandonLoad(run->request);
            m_accountsKnown = true;
            m_loadedAccountScope = accounts.scope(QString(), m_services.flags);
            m_isConnected = !accounts.isEmpty();
            if (!m_isConnected)
                return clearAccountContent();
            for (const QString& email : accounts.gmail)
                run->accounts.push_back({InboxProvider::google, email});
            for (const QString& email : accounts.outlook)
                run->accounts.push_back({InboxProvider::microsoft, email});
            m_isLoading = true;
            m_errorMessage.reset();
            emit changed();
            fetchNext(run);
        });
}

void InboxPageModel::fetchNext(std::shared_ptr<LoadRun> run)
{
    if (!isCurrentLoad(*run))
        return abandonLoad(run->request);
    if (run->accounts.isEmpty())
        return finishLoad(run);
    const auto [provider, account] = run->accounts.takeFirst();
    InboxAccountFetch::messages(provider, account, m_services.access)
        .then(this, [this, run, provider = provider, account = account](
                        const Platform::Result<QList<InboxMessage>, InboxMailError>& fetched) {
            if (fetched) {
                run->collected += fetched.value();
            } else {
                if (!isCurrentLoad(*run) || isCancellation(fetched.error()))
                    return abandonLoad(run->request);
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
    for (const InboxMessage& shown : std::as_const(m_messages))
        if (run->failedAccounts.contains(std::pair(shown.provider, shown.accountEmail)))
            listed.append(shown);
    const bool keptEarlier = listed.size() > run->collected.size();
    m_messages = InboxMessageOrder::sortedByDate(listed);
    reindex();
    m_errorMessage.reset();
    m_refreshFailure.reset();
    if (keptEarlier)
        m_refreshFailure = run->failures.join(' ');
    else if (m_messages.isEmpty() && !run->failures.isEmpty())
        m_errorMessage = run->failures.join(' ');
    m_isLoading = false;
    // A selection that left the mailbox goes with it; one still listed stays.
    if (m_selectedMessage && !m_messages.contains(*m_selectedMessage))
        clearSelection();
    emit changed();
    generateDigest(run->forceDigest);
}

bool InboxPageModel::isCurrentLoad(const LoadRun& run) const
{
    return m_loadRequestID == run.request && LocalAccountLifecycle::isCurrent(run.lifecycle);
}

void InboxPageModel::abandonLoad(const QUuid& request)
{
    if (m_loadRequestID != request)
        return;
    dropShownContent();
    m_loadedAccountScope.reset();
    emit changed();
}

void InboxPageModel::clearAccountContent()
{
    m_loadRequestID = QUuid::createUuid();
    dropShownContent();
    emit changed();
}

void InboxPageModel::clearAutomationContent()
{
    m_loadRequestID = QUuid::createUuid();
    dropShownContent();
    m_loadedAccountScope.reset();
    m_isConnected = false;
    emit changed();
}

// What every clearing empties: the messages, the selection, the open summary, the digest, the
// error and the loading state.
void InboxPageModel::dropShownContent()
{
    m_messages.clear();
    reindex();
    clearSelection();
    clearSummary();
    m_digest.clear();
    m_errorMessage.reset();
    m_refreshFailure.reset();
    m_isLoading = false;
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
    if (!m_isLoading)
        return;
    m_isLoading = false;
    emit changed();
}

void InboxPageModel::accountsMayHaveChanged()
{
    if (isIsolated() || !m_loadedAccountScope)
        return;
    // One reading at a time; changes meanwhile ask for one more.
    if (m_accountCheckRunning) {
        m_accountCheckAgain = true;
        return;
    }
    m_accountCheckRunning = true;
    InboxConnectedAccounts::read(m_services.access, this)
        .then(this, [this](const InboxConnectedAccounts& accounts) {
            m_accountCheckRunning = false;
            const Assistant::VelmoDigestCacheScope now =
                accounts.scope(QString(), m_services.flags);
            if (m_loadedAccountScope && *m_loadedAccountScope != now) {
                m_loadedAccountScope = now;
                m_isConnected = !accounts.isEmpty();
                clearAccountContent();
                if (m_isConnected)
                    beginLoad(false);
            }
            if (std::exchange(m_accountCheckAgain, false))
                accountsMayHaveChanged();
        });
}

void InboxPageModel::localAccountWillReset()
{
    clearAccountContent();
}

void InboxPageModel::setSelectedCategory(std::optional<EmailCategory> category)
{
    if (m_selectedCategory == category)
        return;
    m_selectedCategory = category;
    m_visible.reset();
    emit changed();
}

void InboxPageModel::toggleUnreadOnly()
{
    m_showUnreadOnly = !m_showUnreadOnly;
    m_visible.reset();
    emit changed();
}

void InboxPageModel::setSearchText(const QString& text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    m_visible.reset();
    emit changed();
}

void InboxPageModel::select(const std::optional<QString>& messageID)
{
    const auto found =
        messageID
            ? std::find_if(m_messages.begin(), m_messages.end(),
                           [&](const InboxMessage& message) { return message.id() == *messageID; })
            : m_messages.end();
    if (found == m_messages.end()) {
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
    m_digest.generate(force, m_messages, m_newsletterSenders);
}

InboxSummarySelection InboxPageModel::summary(InboxSummaryKind kind) const
{
    return InboxSummarySelection::make(kind, digest(), m_messages, m_newsletterSenders,
                                       QTimeZone::systemTimeZone(), m_services.clock.now());
}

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
    const auto listed = std::find(m_messages.begin(), m_messages.end(), message);
    if (listed != m_messages.end()) {
        InboxMessage changedMessage = message;
        changedMessage.unread = unread;
        replaceListed(listed - m_messages.begin(), changedMessage);
    }
    emit changed();
    EmailTriage::setRead(message, !unread, {m_services.access, m_services.flags})
        .then(this, [this, message](const Platform::Result<void, InboxMailError>& result) {
            if (result)
                return;
            const auto current = std::find(m_messages.begin(), m_messages.end(), message);
            if (current != m_messages.end())
                replaceListed(current - m_messages.begin(), message);
            m_errorMessage = InboxPresentation::errorText(describe(result.error()),
                                                          "Falha ao atualizar o e-mail.");
            emit changed();
        });
}

void InboxPageModel::removeWithTriage(InboxMessage message, const QString& failure,
                                      Operation operation)
{
    if (!message.canModify())
        return;
    if (isIsolated())
        return setActionMessage(InboxPresentation::isolationText());
    removeListed(message);
    if (m_selectedMessage && *m_selectedMessage == message)
        clearSelection();
    emit changed();
    const InboxRemoval removal{message, m_loadRequestID, LocalAccountLifecycle::snapshot()};
    operation(message, {m_services.access, m_services.flags})
        .then(this, [this, removal, failure](const Platform::Result<void, InboxMailError>& result) {
            if (result)
                return;
            if (auto restored = removal.restoredInto(m_messages, m_loadRequestID,
                                                     LocalAccountLifecycle::snapshot())) {
                m_messages = *restored;
                reindex();
            }
            m_errorMessage = InboxPresentation::errorText(describe(result.error()), failure);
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
    m_newsletterSenders = NewsletterSenderStore::all(m_services.defaults);
    reindex();
    if (m_selectedMessage && *m_selectedMessage == message) {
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
    const std::optional<UnsubscribeMethod> method = m_pendingUnsubscribe->unsubscribePlan.method;
    const QString id = m_pendingUnsubscribe->id();
    m_pendingUnsubscribe.reset();
    if (!method) {
        emit changed();
        return;
    }
    m_unsubscribingMessageID = id;
    reindex();
    emit changed();
    UnsubscribeActionRunner::perform(*method, m_services.network, m_services.open)
        .then(this, [this](const Platform::Result<QString, UnsubscribeError>& result) {
            m_unsubscribingMessageID.reset();
            reindex();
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
