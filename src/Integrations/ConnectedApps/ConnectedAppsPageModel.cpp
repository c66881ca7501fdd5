/*
 * Holds the state of the page of connected services and runs the user's actions on it. The
 * constructor lists the card builders, and cards, menus, account labels, health checks and
 * removals are gathered by walking that list in order. `appear` reads the keyring on the
 * credentials' worker and then runs the health checks; a newly stored token or a changed
 * connection reads it again. Counters and snapshots taken when an asynchronous action starts let
 * its continuation drop an answer that was overtaken, and `changed` tells the page to rebuild.
 */
#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"

#include "Integrations/ConnectedApps/BitbucketCardBuilder.h"
#include "Integrations/ConnectedApps/ConnectedAppsIsolationError.h"
#include "Integrations/ConnectedApps/ConnectedExternalTaskState.h"
#include "Integrations/ConnectedApps/DesktopCalendarCardBuilder.h"
#include "Integrations/ConnectedApps/DesktopCalendarConnection.h"
#include "Integrations/ConnectedApps/ExternalTaskCardBuilder.h"
#include "Integrations/ConnectedApps/GitHubCardBuilder.h"
#include "Integrations/ConnectedApps/GoogleCardBuilder.h"
#include "Integrations/ConnectedApps/MessagingCardBuilder.h"
#include "Integrations/ConnectedApps/MessagingConnectionList.h"
#include "Integrations/ConnectedApps/MicrosoftCardBuilder.h"
#include "Integrations/Connections/ConnectedAppPreferences.h"
#include "Integrations/ExternalTasks/ExternalTaskServices.h"
#include "Integrations/GitHub/GitHubOAuthDeviceFlow.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Google/GoogleConfig.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Core/Result.h"
#include "Platform/WebAuth/WebAuthBrowser.h"

#include <QGuiApplication>
#include <QPromise>

namespace {
namespace connectedAppsPageModelParts {

// The longer texts, each on one line.
// clang-format off
const QString accessDeniedText = QStringLiteral("Acesso negado. Permita Calendário em Configurações do sistema > Privacidade e Segurança.");
const QString bitbucketNotSavedText = QStringLiteral("não foi possível salvar o Access Token no chaveiro");
const QString disconnectFailedText = QStringLiteral("Não foi possível remover o acesso salvo neste computador. A conexão foi mantida. Tente novamente.");
const QString appleDisconnectedText = QStringLiteral("O Orv-Velmo deixou de ler o Calendário do sistema. Seus calendários e a permissão do sistema foram preservados.");
const QString disconnectedText = QStringLiteral("A conexão foi removida deste computador. Para usá-la novamente, escolha Conectar e conclua a autorização.");
// clang-format on

using Feature = ConnectedAppFeature;
using Provider = ConnectedAppProvider;
using TokenCheck = ConnectedAppsPageModel::TokenCheck;
using GoogleSignIn = Platform::Result<GoogleToken, GoogleAuth::Failure>;
using MicrosoftSignIn = Platform::Result<MicrosoftToken, MicrosoftAuth::Failure>;
using GitHubUserReply = Platform::Result<GitHubUser, GitHubError>;
using BitbucketReply = Platform::Result<QString, BitbucketError>;
using DeviceCodeReply = Platform::Result<GitHubDeviceCode, GitHubOAuthDeviceFlow::Failure>;
using DeviceTokenReply = Platform::Result<QString, GitHubOAuthDeviceFlow::Failure>;

// A repository service has one connection for the whole service, not one per account or feature.
// Issues, snapshots and revisions are looked up by this key, so code here that deals with GitHub
// or Bitbucket must build it through this function to find the same entry.
ConnectedAppConnectionKey repositoryKey(ConnectedAppID app)
{
    return {app, QString(), std::nullopt};
}

// The status line of a repository service: GitHub's or Bitbucket's.
ConnectedAppsPageModel::StatusLine repositoryLine(ConnectedAppID app)
{
    return app == ConnectedAppID::github ? ConnectedAppsPageModel::StatusLine::github
                                         : ConnectedAppsPageModel::StatusLine::bitbucket;
}

QString gitHubConnectedText(const QString& login)
{
    return QStringLiteral("GitHub conectado como @") + login + QLatin1Char('.');
}

QString repositoryConnectedText(ConnectedAppID app, const QString& account)
{
    if (app == ConnectedAppID::github)
        return gitHubConnectedText(account);
    return QStringLiteral("Bitbucket conectado: ") + account + QLatin1Char('.');
}

// The order in which both `statusLines` methods list the messages. A status line missing from this
// array could still be set through `setMessage` and read through `message`, but it would not
// appear in those lists.
constexpr ConnectedAppsPageModel::StatusLine linesInOrder[] = {
    ConnectedAppsPageModel::StatusLine::google,
    ConnectedAppsPageModel::StatusLine::github,
    ConnectedAppsPageModel::StatusLine::microsoft,
    ConnectedAppsPageModel::StatusLine::bitbucket,
    ConnectedAppsPageModel::StatusLine::externalTasks,
    ConnectedAppsPageModel::StatusLine::systemCalendar};

ConnectedAppsSection sectionOf(Feature feature)
{
    return feature == Feature::email ? ConnectedAppsSection::email : ConnectedAppsSection::agenda;
}

// Where a line stands before any action named its feature.
ConnectedAppsSection sectionOf(ConnectedAppsPageModel::StatusLine line)
{
    using Line = ConnectedAppsPageModel::StatusLine;
    switch (line) {
    case Line::google:
    case Line::microsoft:
        return ConnectedAppsSection::email;
    case Line::systemCalendar:
        return ConnectedAppsSection::agenda;
    case Line::externalTasks:
        return ConnectedAppsSection::externalTasks;
    case Line::github:
    case Line::bitbucket:
        // Both repository services leave the switch for the return below, which also gives the
        // function a value after the switch.
        break;
    }
    return ConnectedAppsSection::repositories;
}

bool sameEmail(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Gives an answer that is known at once the same type as one that has to be waited for, so callers
// can chain on either. `finish` must come before the promise goes out of scope, because a QPromise
// destroyed unfinished cancels its future.
template <class T> QFuture<T> ready(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

QFuture<void> done()
{
    QPromise<void> promise;
    promise.start();
    promise.finish();
    return promise.future();
}

// The promise is shared since nested continuations each hold a copy. A path through them should
// settle it once: if none did, the caller's future would end cancelled when the last copy went
// away.
template <class T> void settle(const std::shared_ptr<QPromise<T>>& promise, T value)
{
    promise->addResult(std::move(value));
    promise->finish();
}

void settle(const std::shared_ptr<QPromise<void>>& promise)
{
    promise->finish();
}

// Blocks on the keychain, so it belongs inside `onKeychain`, as in `reload`.
template <class Token> QList<Token> storedTokens(Platform::Keychain& keychain, Feature feature)
{
    return OAuthTokenStore<Token>(keychain, Token::keychainService()).tokens(feature);
}

} // namespace connectedAppsPageModelParts
using namespace connectedAppsPageModelParts;
} // namespace

// What the keyring holds, read in one go on the credentials' worker.
struct ConnectedAppsPageModel::StoredConnections {
    QList<GoogleToken> googleEmail;
    QList<GoogleToken> googleCalendar;
    QList<MicrosoftToken> microsoftEmail;
    QList<MicrosoftToken> microsoftCalendar;
    bool hasGitHubToken = false;
    bool hasBitbucketToken = false;
    QList<ExternalTaskOAuthSession> externalTaskSessions;
    // The user refused to unlock: nothing above was read.
    bool locked = false;
    // No keyring answered: nothing above was read either.
    bool unavailable = false;
};

// What a GitHub flow captured when it started.
struct ConnectedAppsPageModel::FlowStart {
    LocalAccountLifecycle::Snapshot local;
    ConnectedAppLifecycle::Snapshot connection;

    // Either change makes a flow stale: a reset of the local account, or a new revision of the
    // connection the flow was going to write. Its continuations ask this again after each wait
    // before they touch the page or the keyring.
    bool isCurrent() const
    {
        return LocalAccountLifecycle::isCurrent(local) && connection.isCurrent();
    }
};

// The messaging list is built from `m_services`, not from the `services` parameter, which has
// already been moved from by then.
ConnectedAppsPageModel::ConnectedAppsPageModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_messaging(std::make_unique<MessagingConnectionList>(
          m_services.flags, m_services.credentials, m_services.defaults, m_services.clock))
{
    // The page's order: Google, Microsoft, the desktop calendar, Jira and Asana, messaging,
    // GitHub, Bitbucket.
    m_cardBuilders.push_back(
        std::make_unique<GoogleCardBuilder>(*this, m_services.defaults, m_services.calendarEvents));
    m_cardBuilders.push_back(std::make_unique<MicrosoftCardBuilder>(*this, m_services.defaults));
    m_cardBuilders.push_back(std::make_unique<DesktopCalendarCardBuilder>(*this));
    auto externalTasks = std::make_unique<ExternalTaskCardBuilder>(
        *this, m_services.defaults, m_services.credentials.lifecycle(), m_services.externalTasks);
    // The pointer is taken before the move, which leaves `externalTasks` null. The list owns the
    // builder from then on, so this pointer stays good while the builder remains in the list.
    m_externalTaskCards = externalTasks.get();
    m_cardBuilders.push_back(std::move(externalTasks));
    // A card shows its provider's import problem.
    if (m_services.externalTasks)
        connect(&m_services.externalTasks->surface(), &ExternalTaskSurfaceStore::changed, this,
                &ConnectedAppsPageModel::changed);
    m_cardBuilders.push_back(std::make_unique<MessagingCardBuilder>(*this, *m_messaging));
    m_cardBuilders.push_back(std::make_unique<GitHubCardBuilder>(*this, m_services.defaults));
    m_cardBuilders.push_back(std::make_unique<BitbucketCardBuilder>(*this, m_services.defaults));
    connect(m_messaging.get(), &MessagingConnectionList::changed, this,
            &ConnectedAppsPageModel::changed);
    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            this, [this](const QString& name) {
                // The centre posts notifications under many names through this one signal, so the
                // name has to be tested before the keyring is read again.
                if (name == ConnectedAppLifecycle::didChangeNotification)
                    connectionsChanged();
            });
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    // Calendar access can be changed outside the application, so it is read again
                    // when the user comes back to the window.
                    if (state == Qt::ApplicationActive)
                        refreshSystemCalendar();
                });
    // Sets the calendar flags for the first time, so the first cards do not have to wait for an
    // activation or a reload.
    refreshSystemCalendar();
}

ConnectedAppsPageModel::~ConnectedAppsPageModel() = default;

// Lifecycle

QFuture<void> ConnectedAppsPageModel::appear()
{
    // The new number overtakes the visit before it: if the count was 4, this visit is 5, and a
    // continuation still holding 4 stops when it compares. It is raised before the early return,
    // so a visit that does nothing itself still ends the earlier one.
    const quint64 appearance = ++m_appearance;
    if (isIsolated() || LocalAccountLifecycle::isResetting())
        return done();
    const LocalAccountLifecycle::Snapshot local = LocalAccountLifecycle::snapshot();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // What an earlier visit was refused is forgotten here, because `reload` returns at once while
    // `isKeyringLocked()` holds. Without this, showing the page again or pressing retry would not
    // ask the keyring anything.
    m_keyringLocked = false;
    m_keyringUnavailable = false;
    reload().then(this, [this, promise, appearance, local] {
        // A locked keyring is asked nothing more this visit, the checks' reads included.
        if (appearance != m_appearance || !LocalAccountLifecycle::isCurrent(local) ||
            isKeyringLocked())
            return settle(promise);
        // The health checks come after the reload because the builders make them from the accounts
        // the reload has just put in place. Started earlier, they would cover the accounts of the
        // previous visit.
        validateConnectionHealth(appearance).then(this, [promise] { settle(promise); });
    });
    return promise->future();
}

void ConnectedAppsPageModel::disappear()
{
    // Nothing is stopped directly. The raised number makes `wanted` false for a health run under
    // way, which then ends without a result at its next checkpoint.
    ++m_appearance;
}

QFuture<void> ConnectedAppsPageModel::retryKeyring()
{
    // A retry is a whole new visit: it clears the refusal, asks for the unlock again and, if that
    // succeeds, goes on to the health checks.
    return appear();
}

QFuture<void> ConnectedAppsPageModel::reload()
{
    // Comes before the early return because the system calendar needs no secret, so its card stays
    // up to date while the keyring is locked.
    refreshSystemCalendar();
    if (isIsolated() || isKeyringLocked())
        return done();
    // Just the newest reload may apply its result. If reloads 7 and 8 overlap, the answer of 7
    // finds `m_reloads` at 8 and is dropped, even when it arrives last, so older contents cannot
    // replace newer ones.
    const quint64 reload = ++m_reloads;
    // This part runs on the credentials' worker. It captures nothing of the model and fills a
    // value of its own; the members are written in the continuation below, on the model's thread.
    return m_services.credentials
        .onKeychain([](Platform::Keychain& keychain) {
            StoredConnections stored;
            // One unlock prompt for every item; a keyring that cannot be opened at all (none
            // on the bus) is said as such rather than read item by item to nothing.
            const auto open = keychain.unlock();
            if (!open) {
                stored.unavailable = true;
                return stored;
            }
            // The unlock answers on two levels: a failed result means that no keyring could be
            // opened, while a result holding false means that the unlock was refused. They are
            // kept apart because the page shows a different notice for each.
            if (!open.value()) {
                stored.locked = true;
                return stored;
            }
            stored.googleEmail = storedTokens<GoogleToken>(keychain, Feature::email);
            stored.googleCalendar = storedTokens<GoogleToken>(keychain, Feature::calendar);
            stored.microsoftEmail = storedTokens<MicrosoftToken>(keychain, Feature::email);
            stored.microsoftCalendar = storedTokens<MicrosoftToken>(keychain, Feature::calendar);
            stored.hasGitHubToken = GitHubTokenStore::token(keychain).has_value();
            stored.hasBitbucketToken = BitbucketTokenStore::token(keychain).has_value();
            stored.externalTaskSessions = ConnectedExternalTaskState::sessions(keychain);
            return stored;
        })
        .then(this, [this, reload](const StoredConnections& stored) {
            if (reload == m_reloads)
                apply(stored);
        });
}

// A token was just stored, so the keyring is open whatever this visit was refused earlier.
void ConnectedAppsPageModel::reloadAfterStore()
{
    m_keyringLocked = false;
    m_keyringUnavailable = false;
    reload();
}

void ConnectedAppsPageModel::apply(const StoredConnections& stored)
{
    // The flags are set before the test, which reads them. When it holds, the lists of the last
    // successful read stay in memory, and `cards` hides what depends on them until a later read
    // succeeds.
    m_keyringLocked = stored.locked;
    m_keyringUnavailable = stored.unavailable;
    if (isKeyringLocked())
        return emit changed();
    m_googleEmail = stored.googleEmail;
    m_googleCalendar = stored.googleCalendar;
    m_microsoftEmail = stored.microsoftEmail;
    m_microsoftCalendar = stored.microsoftCalendar;
    m_hasGitHubToken = stored.hasGitHubToken;
    m_hasBitbucketToken = stored.hasBitbucketToken;
    m_externalTaskSessions = stored.externalTaskSessions;
    emit changed();
    // Reached after a keyring that opened, so the messaging list does not ask a locked one again.
    // It has its own `changed` signal, which the constructor forwards to the page.
    m_messaging->reload();
}

void ConnectedAppsPageModel::connectionsChanged()
{
    // Issues of connections that have moved on are dropped at once, before the page redraws, so a
    // connection just replaced does not keep its old warning while the slower keyring read is
    // still running.
    m_issues = m_services.credentials.lifecycle().currentHealthIssues(m_issues);
    emit changed();
    if (!isIsolated())
        reload();
}

void ConnectedAppsPageModel::refreshSystemCalendar()
{
    const bool show = !isIsolated() && m_services.calendar.shouldDisplay();
    // Access is asked about just when the calendar is to be shown, so `connected` cannot be true
    // while `show` is false.
    const bool connected = show && m_services.calendar.hasFullAccess();
    // This runs on each reload and each activation, so it signals just when one of the two values
    // differs; otherwise the page would be rebuilt for nothing.
    if (show == m_showApple && connected == m_systemCalendarConnected)
        return;
    m_showApple = show;
    m_systemCalendarConnected = connected;
    emit changed();
}

// Reading the state

QString ConnectedAppsPageModel::headerStatus() const
{
    if (isIsolated())
        return ConnectedAppsIsolationError::text;
    return m_keyringUnavailable ? headerLead : headerText;
}

std::optional<QString> ConnectedAppsPageModel::keyringNotice() const
{
    // Tested first, so if both flags were set the notice would say that no keyring answers rather
    // than that it is locked.
    if (m_keyringUnavailable)
        return keyringUnavailableText;
    if (m_keyringLocked)
        return keyringLockedText;
    return std::nullopt;
}

QStringList ConnectedAppsPageModel::statusLines() const
{
    QStringList lines;
    for (const StatusLine line : linesInOrder)
        if (const auto text = message(line))
            lines << *text;
    // The messaging list keeps its own message outside `m_messages`, so it has to be added
    // separately and comes last.
    if (const auto& messaging = m_messaging->message())
        lines << *messaging;
    return lines;
}

QStringList ConnectedAppsPageModel::statusLines(ConnectedAppsSection section) const
{
    QStringList lines;
    // Looks the entry up directly rather than through `message`, because the section stored beside
    // the text decides whether it belongs here.
    for (const StatusLine line : linesInOrder)
        if (const auto found = m_messages.constFind(line);
            found != m_messages.constEnd() && found->section == section)
            lines << found->text;
    if (const auto& messaging = m_messaging->message();
        messaging && section == ConnectedAppsSection::messaging)
        lines << *messaging;
    return lines;
}

std::optional<QString> ConnectedAppsPageModel::message(StatusLine line) const
{
    const auto found = m_messages.constFind(line);
    if (found == m_messages.constEnd())
        return std::nullopt;
    return found->text;
}

void ConnectedAppsPageModel::setMessage(StatusLine line, const QString& text,
                                        std::optional<Feature> feature)
{
    // The section is chosen in three steps: the feature named by the caller, else the section the
    // line already stands in, else the line's default. Connecting Google for the calendar moves
    // its line to the agenda section; a later `clientIDSaved` names no feature and the line stays
    // there, although Google's default is the email section.
    const auto kept = m_messages.constFind(line);
    const ConnectedAppsSection section = feature                         ? sectionOf(*feature)
                                         : kept != m_messages.constEnd() ? kept->section
                                                                         : sectionOf(line);
    m_messages.insert(line, {text, section});
    emit changed();
}

std::optional<QString> ConnectedAppsPageModel::connectionIssue(Provider provider,
                                                               const QString& email,
                                                               Feature feature) const
{
    // A provider other than Google is looked up as Microsoft, so the answer has a meaning just for
    // the two services that sign in with accounts.
    const ConnectedAppID app =
        provider == Provider::google ? ConnectedAppID::google : ConnectedAppID::microsoft;
    // Issues are kept per account and feature, so one account can be lost for email and still be
    // fine for the calendar.
    const auto found = m_issues.constFind(ConnectedAppConnectionKey::of(app, email, feature));
    if (found == m_issues.constEnd())
        return std::nullopt;
    return found->message;
}

std::optional<QString> ConnectedAppsPageModel::repositoryIssue(Provider provider) const
{
    const ConnectedAppID app =
        provider == Provider::github ? ConnectedAppID::github : ConnectedAppID::bitbucket;
    const auto found = m_issues.constFind(repositoryKey(app));
    if (found == m_issues.constEnd())
        return std::nullopt;
    return found->message;
}

QString ConnectedAppsPageModel::accountLabel(Provider provider) const
{
    // The first builder with a label decides. The provider's own display name is the fallback, so
    // the disconnect sheet has something to show when no builder answers.
    for (const auto& builder : m_cardBuilders)
        if (const auto label = builder->accountLabel(provider))
            return *label;
    return displayName(provider);
}

const QList<GoogleToken>& ConnectedAppsPageModel::googleAccounts(Feature feature) const
{
    // Returns the member list itself, not a copy. `apply` replaces its contents, so code that has
    // to wait for something must copy what it needs first.
    return feature == Feature::email ? m_googleEmail : m_googleCalendar;
}

const QList<MicrosoftToken>& ConnectedAppsPageModel::microsoftAccounts(Feature feature) const
{
    return feature == Feature::email ? m_microsoftEmail : m_microsoftCalendar;
}

std::optional<QString> ConnectedAppsPageModel::selectedGoogleAccount(Feature feature) const
{
    if (isIsolated())
        return std::nullopt;
    const QList<GoogleToken>& accounts = googleAccounts(feature);
    // The saved choice counts while a stored token matches it, letter case aside, and it is
    // returned as it was saved: a choice saved in capitals comes back in capitals even if the
    // token's address is in lower case. Without a match the first account is used and the saved
    // choice is left alone.
    if (const auto chosen =
            ConnectedAppPreferences::googleAccountEmail(m_services.defaults, feature))
        for (const GoogleToken& token : accounts)
            if (sameEmail(token.email, *chosen))
                return chosen;
    // The store's order puts the primary account first.
    if (accounts.isEmpty())
        return std::nullopt;
    return accounts.front().email;
}

// Cards and menus

QList<ConnectedAppCard> ConnectedAppsPageModel::cards(ConnectedAppsSection section) const
{
    // Cards of an earlier visit are not what a locked keyring holds now; those that need no
    // secret stay.
    QList<ConnectedAppCard> cards;
    for (const auto& builder : m_cardBuilders)
        if (!isKeyringLocked() || !builder->readsTheKeyring())
            cards << builder->cards(section);
    return cards;
}

QList<ConnectedAppsPageModel::MenuEntry>
ConnectedAppsPageModel::menu(ConnectedAppsSection section) const
{
    QList<MenuEntry> entries;
    // Unlike `cards`, this does not filter by the keyring's state, so the builders' entries stay
    // on offer while the keyring is locked.
    for (const auto& builder : m_cardBuilders)
        entries << builder->menu(section);
    return entries;
}

QList<ConnectedAppCard> ConnectedAppsPageModel::emailCards() const
{
    return cards(ConnectedAppsSection::email);
}

QList<ConnectedAppCard> ConnectedAppsPageModel::agendaCards() const
{
    return cards(ConnectedAppsSection::agenda);
}

QList<ConnectedAppCard> ConnectedAppsPageModel::externalTaskCards() const
{
    return cards(ConnectedAppsSection::externalTasks);
}

QList<ConnectedAppCard> ConnectedAppsPageModel::messagingCards() const
{
    return cards(ConnectedAppsSection::messaging);
}

QList<ConnectedAppCard> ConnectedAppsPageModel::repositoryCards() const
{
    return cards(ConnectedAppsSection::repositories);
}

QList<ConnectedAppsPageModel::MenuEntry> ConnectedAppsPageModel::emailMenu() const
{
    return menu(ConnectedAppsSection::email);
}

QList<ConnectedAppsPageModel::MenuEntry> ConnectedAppsPageModel::calendarMenu() const
{
    return menu(ConnectedAppsSection::agenda);
}

QList<ConnectedAppsPageModel::MenuEntry> ConnectedAppsPageModel::externalTaskMenu() const
{
    return menu(ConnectedAppsSection::externalTasks);
}

QList<ConnectedAppsPageModel::MenuEntry> ConnectedAppsPageModel::messagingMenu() const
{
    return menu(ConnectedAppsSection::messaging);
}

std::unique_ptr<MessagingConnectionSetup>
ConnectedAppsPageModel::makeMessagingSetup(MessagingProvider provider) const
{
    // Each call makes a new setup, which the caller owns; it works with the same flags,
    // credentials and defaults as this model.
    return std::make_unique<MessagingConnectionSetup>(
        MessagingConnectionSetup::Services{
            m_services.flags, m_services.credentials, m_services.transport, m_services.defaults,
            m_services.clock, m_services.graphApiBase, m_services.discordApiBase},
        provider);
}

QList<ConnectedAppsPageModel::MenuEntry> ConnectedAppsPageModel::repositoryMenu() const
{
    return menu(ConnectedAppsSection::repositories);
}

// Health

QFuture<void> ConnectedAppsPageModel::validateConnectionHealth(quint64 appearance)
{
    if (isIsolated())
        return done();
    // The run is tied to the visit that started it: once the page is hidden or shown again, the
    // number no longer matches and the run gives no result.
    return ConnectedAppsHealthValidator::validate(
               healthChecks(), m_services.credentials.lifecycle(), this,
               [this, appearance] { return appearance == m_appearance; })
        .then(this, [this](const std::optional<Issues>& issues) {
            // None and empty are different answers. None means that the run was overtaken, so the
            // issues already shown stay; an empty set means that the checks ran and found nothing
            // lost, so it replaces them and clears old warnings.
            if (!issues)
                return;
            m_issues = *issues;
            emit changed();
        });
}

QList<ConnectedAppsHealthValidator::Check> ConnectedAppsPageModel::healthChecks()
{
    QList<ConnectedAppsHealthValidator::Check> checks;
    // The validator runs the checks in this order and waits for each, so a slow service delays the
    // ones listed after it.
    for (const auto& builder : m_cardBuilders)
        checks << builder->healthChecks();
    return checks;
}

// Google and Microsoft

QFuture<void> ConnectedAppsPageModel::connectGoogle(Feature feature)
{
    if (isIsolated()) {
        setMessage(StatusLine::google, ConnectedAppsIsolationError::text, feature);
        return done();
    }
    if (GoogleConfig::clientID(m_services.defaults).isEmpty()) {
        // Set before `setMessage`, whose `changed` signal is what lets the page notice that the
        // sheet is wanted.
        m_clientIDSheet = ConnectedAppID::google;
        setMessage(StatusLine::google,
                   QStringLiteral("Configure o Client ID do Google antes de conectar."), feature);
        return done();
    }
    // The number is taken before the sign-in starts and travels with the continuation, which uses
    // it to tell whether a newer attempt has taken its place.
    const quint64 number = beginSignIn(m_pendingGoogle, feature);
    setMessage(StatusLine::google,
               QStringLiteral("Abrindo o consentimento do Google para ") + featureTitle(feature) +
                   QStringLiteral("..."),
               feature);
    return m_services.google.connect(feature).then(this, [this, feature,
                                                          number](const GoogleSignIn& signedIn) {
        // A replaced sign-in leaves the status line to the one that replaced it.
        if (!endSignIn(m_pendingGoogle, number))
            return;
        if (!signedIn) {
            // Some failures come without a text, so a general sentence stands in for them and the
            // status line is not left blank.
            const QString description = signedIn.error().description();
            setMessage(StatusLine::google,
                       description.isEmpty() ? QStringLiteral("Falha ao conectar a conta Google.")
                                             : description,
                       feature);
            return;
        }
        const QString email = signedIn->email;
        // The first account connected for a feature becomes the chosen one. Once there is a
        // choice, connecting a further account leaves it alone, and the user switches through
        // `selectGoogleAccount`.
        if (!ConnectedAppPreferences::googleAccountEmail(m_services.defaults, feature))
            ConnectedAppPreferences::setGoogleAccountEmail(m_services.defaults, email, feature);
        // A successful sign-in proves the account works again, so its warning is taken away now
        // instead of at the next health check.
        m_issues.remove(ConnectedAppConnectionKey::of(ConnectedAppID::google, email, feature));
        reloadAfterStore();
        setMessage(StatusLine::google,
                   QStringLiteral("Google conectado a ") + featureTitle(feature) +
                       QStringLiteral(": ") + email + QLatin1Char('.'),
                   feature);
    });
}

void ConnectedAppsPageModel::selectGoogleAccount(const QString& email, Feature feature)
{
    if (isIsolated())
        return;
    // Saved apart from the tokens. If the address has no stored token for this feature,
    // `selectedGoogleAccount` falls back to the first account.
    ConnectedAppPreferences::setGoogleAccountEmail(m_services.defaults, email, feature);
    setMessage(StatusLine::google,
               email + QStringLiteral(" será usado em ") + featureTitle(feature) + QLatin1Char('.'),
               feature);
}

// Brings the saved choice in line with the accounts in memory. A choice that matches an account,
// letter case aside, is kept and nothing is signalled. Otherwise the first account is saved in its
// place, or the choice is cleared when there are no accounts: with accounts A and B and a saved C,
// A is saved.
void ConnectedAppsPageModel::normalizeGoogleFeatureSelection(Feature feature)
{
    const QList<GoogleToken>& accounts = googleAccounts(feature);
    const auto chosen = ConnectedAppPreferences::googleAccountEmail(m_services.defaults, feature);
    if (chosen && std::any_of(accounts.begin(), accounts.end(), [&](const GoogleToken& token) {
            return sameEmail(token.email, *chosen);
        }))
        return;
    ConnectedAppPreferences::setGoogleAccountEmail(
        m_services.defaults,
        accounts.isEmpty() ? std::nullopt : std::optional(accounts.front().email), feature);
    emit changed();
}

QFuture<void> ConnectedAppsPageModel::connectMicrosoft(Feature feature)
{
    if (isIsolated()) {
        setMessage(StatusLine::microsoft, ConnectedAppsIsolationError::text, feature);
        return done();
    }
    if (MicrosoftOAuthConfig::clientID(m_services.defaults).isEmpty()) {
        m_clientIDSheet = ConnectedAppID::microsoft;
        setMessage(StatusLine::microsoft,
                   QStringLiteral("Configure o Client ID da Microsoft antes de conectar."),
                   feature);
        return done();
    }
    const quint64 number = beginSignIn(m_pendingMicrosoft, feature);
    setMessage(StatusLine::microsoft,
               QStringLiteral("Abrindo o consentimento da Microsoft para ") +
                   featureTitle(feature) + QStringLiteral("..."),
               feature);
    return m_services.microsoft.connect(feature).then(this, [this, feature, number](
                                                                const MicrosoftSignIn& signedIn) {
        // An attempt that was replaced stops here, before it can touch the issues or the status
        // line of the newer one.
        if (!endSignIn(m_pendingMicrosoft, number))
            return;
        if (!signedIn) {
            const QString description = signedIn.error().description();
            setMessage(StatusLine::microsoft,
                       description.isEmpty()
                           ? QStringLiteral("Falha ao conectar a conta Microsoft.")
                           : description,
                       feature);
            return;
        }
        // Unlike Google, no chosen account is saved for the feature here; the new account simply
        // joins the list on the reload.
        const QString email = signedIn->email;
        m_issues.remove(ConnectedAppConnectionKey::of(ConnectedAppID::microsoft, email, feature));
        reloadAfterStore();
        setMessage(StatusLine::microsoft,
                   QStringLiteral("Microsoft conectada a ") + featureTitle(feature) +
                       QStringLiteral(": ") + email + QLatin1Char('.'),
                   feature);
    });
}

// Records the attempt as the pending one and overwrites an earlier one. Google and Microsoft draw
// from the same counter, so a number belongs to a single attempt: if attempt 3 is replaced by 4,
// `endSignIn` with 3 returns false and leaves 4 pending.
quint64 ConnectedAppsPageModel::beginSignIn(std::optional<PendingSignIn>& pending, Feature feature)
{
    pending = PendingSignIn{feature, ++m_signIns};
    return pending->number;
}

bool ConnectedAppsPageModel::endSignIn(std::optional<PendingSignIn>& pending, quint64 number)
{
    // Without a pending record, or with a different number, the attempt has been replaced, and the
    // caller must leave the page as it is. Otherwise the record is cleared first and the page can
    // stop showing the sign-in as under way.
    if (!pending || pending->number != number)
        return false;
    pending.reset();
    emit changed();
    return true;
}

std::optional<Feature> ConnectedAppsPageModel::pendingSignIn(Provider provider) const
{
    const std::optional<PendingSignIn>& pending =
        provider == Provider::google ? m_pendingGoogle : m_pendingMicrosoft;
    // The choice above sends other providers to the Microsoft record, so they are ruled out here;
    // otherwise GitHub would report Microsoft's sign-in as its own.
    if (!pending || (provider != Provider::google && provider != Provider::outlook))
        return std::nullopt;
    return pending->feature;
}

void ConnectedAppsPageModel::cancelSignIn(Provider provider)
{
    // The pending record is not cleared here. That is left to `endSignIn`, when the sign-in's own
    // continuation runs.
    if (provider == Provider::google)
        m_services.google.cancelSignIn();
    else if (provider == Provider::outlook)
        m_services.microsoft.cancelSignIn();
}

// The desktop calendar

void ConnectedAppsPageModel::connectApple()
{
    if (isIsolated())
        return setMessage(StatusLine::systemCalendar, ConnectedAppsIsolationError::text);
    const bool granted = m_services.calendar.requestAccess();
    // Reads the access again after the request, so the card follows what the calendar service now
    // reports, and the message comes after the card is up to date.
    refreshSystemCalendar();
    setMessage(StatusLine::systemCalendar,
               granted ? QStringLiteral("Calendário do sistema conectado.") : accessDeniedText);
}

// GitHub

void ConnectedAppsPageModel::requestGitHubConnection()
{
    if (isIsolated())
        return setMessage(StatusLine::github, ConnectedAppsIsolationError::text);
    // Without a client ID this opens the sheet and leaves the status line alone, whereas
    // `connectGitHub` also says what is missing.
    if (!GitHubOAuthConfig::isConfigured(m_services.defaults)) {
        m_clientIDSheet = ConnectedAppID::github;
        emit changed();
        return;
    }
    connectGitHub();
}

QFuture<void> ConnectedAppsPageModel::connectGitHub()
{
    if (isIsolated()) {
        setMessage(StatusLine::github, ConnectedAppsIsolationError::text);
        return done();
    }
    // Captured before the first request, so the whole flow is measured against the account and the
    // connection as they were when the user asked for it.
    const FlowStart start{
        LocalAccountLifecycle::snapshot(),
        m_services.credentials.lifecycle().snapshot(repositoryKey(ConnectedAppID::github))};
    if (!start.isCurrent())
        return done();
    if (!GitHubOAuthConfig::isConfigured(m_services.defaults)) {
        m_clientIDSheet = ConnectedAppID::github;
        setMessage(StatusLine::github,
                   QStringLiteral("Configure o Client ID do GitHub OAuth antes de conectar."));
        return done();
    }
    setMessage(StatusLine::github, QStringLiteral("Solicitando código do GitHub..."));
    // A new flow replaces the one under way, which ends as cancelled.
    m_deviceFlow = std::make_unique<GitHubOAuthDeviceFlow>(GitHubOAuthDeviceFlow::Services{
        m_services.transport, m_services.defaults, m_services.deviceFlowClock,
        [start] { return start.isCurrent(); }, m_services.gitHubWebBase});
    GitHubOAuthDeviceFlow* flow = m_deviceFlow.get();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // The flow has three waits: for the device code, for the user's approval, and for the token to
    // be stored. After the first two the start is checked again, and the store checks the
    // connection for itself. Each way out settles the promise, so the caller's future finishes on
    // failure as well.
    flow->requestDeviceCode().then(this, [this, flow, start, promise](const DeviceCodeReply& code) {
        // A code that arrives after the start went stale is handled as a cancellation, with no
        // text: the user did not see anything fail, so no error is shown.
        if (!code || !start.isCurrent()) {
            failGitHubFlow(code ? QString() : code.error().description(),
                           !code ? code.error().isCancellation() : true, start);
            return settle(promise);
        }
        // These three are set together, because `openGitHubVerificationPage` opens the page just
        // when the code is there and both snapshots are still current.
        m_pendingDeviceCode = code.value();
        m_pendingLocal = start.local;
        m_pendingConnection = start.connection;
        // The verification page opens only when the user presses "Abrir GitHub".
        setMessage(StatusLine::github, QStringLiteral("Digite o código ") + code->userCode +
                                           QStringLiteral(" no GitHub para autorizar."));
        flow->pollForAccessToken(code.value())
            .then(this, [this, start, promise](const DeviceTokenReply& token) {
                if (!token || !start.isCurrent()) {
                    failGitHubFlow(token ? QString() : token.error().description(),
                                   !token ? token.error().isCancellation() : true, start);
                    return settle(promise);
                }
                // Passes the connection as it was when the flow began, so a token is not written
                // over a connection that changed while the user was in the browser.
                storePastedToken(ConnectedAppID::github, token.value(), start.connection)
                    .then(this, [this, start, promise](const TokenCheck& stored) {
                        // A refusal without text means that the connection changed in the
                        // meantime, so it is passed on as a cancellation. One with text is a real
                        // failure to store, and its text reaches the status line.
                        if (!stored.accepted)
                            failGitHubFlow(stored.error, stored.error.isEmpty(), start);
                        else
                            finishGitHubFlow(start);
                        settle(promise);
                    });
            });
    });
    return promise->future();
}

// Ends a flow that did not connect, in one of three ways. A cancellation clears the pending code
// and says nothing. A failure whose start is stale changes nothing. Any other failure clears the
// code and shows its text, or a general sentence when there is none.
void ConnectedAppsPageModel::failGitHubFlow(const QString& description, bool isCancellation,
                                            const FlowStart& start)
{
    if (isCancellation)
        return clearPendingGitHub();
    if (!start.isCurrent())
        return;
    clearPendingGitHub();
    setMessage(StatusLine::github,
               description.isEmpty() ? QStringLiteral("Falha ao conectar o GitHub.") : description);
}

// After the device flow's token was stored: the account's name, while nothing changed since.
void ConnectedAppsPageModel::finishGitHubFlow(const FlowStart& start)
{
    clearPendingGitHub();
    m_issues.remove(repositoryKey(ConnectedAppID::github));
    reloadAfterStore();
    // A new snapshot is needed because storing the token raised the connection's revision, which
    // makes `start.connection` stale. Measured against that one, the messages below would be
    // dropped each time. The local account half is carried over, so a reset during the flow still
    // counts.
    const FlowStart stored{start.local, m_services.credentials.lifecycle().snapshot(
                                            repositoryKey(ConnectedAppID::github))};
    m_services.credentials.gitHubToken().then(
        this, [this, stored](const std::optional<QString>& token) {
            if (!token) {
                // Connected, but with no token to ask about, so the message leaves out the account
                // name.
                if (stored.isCurrent())
                    setMessage(StatusLine::github, QStringLiteral("GitHub conectado."));
                return;
            }
            GitHubClient(*token, m_services.transport, m_services.gitHubApiBase)
                .currentUser()
                .then(this, [this, stored](const GitHubUserReply& user) {
                    // The name can arrive after the user has disconnected or reconnected; a late
                    // answer must not overwrite the newer message. A failed lookup still reports
                    // the connection, just without the name.
                    if (!stored.isCurrent())
                        return;
                    setMessage(StatusLine::github, user ? gitHubConnectedText(user->login)
                                                        : QStringLiteral("GitHub conectado."));
                });
        });
}

void ConnectedAppsPageModel::clearPendingGitHub()
{
    m_pendingDeviceCode.reset();
    m_pendingLocal.reset();
    m_pendingConnection.reset();
    emit changed();
}

void ConnectedAppsPageModel::openGitHubVerificationPage()
{
    if (!m_pendingDeviceCode)
        return;
    // The code may have been on screen for a long time, so both snapshots are checked again when
    // the button is pressed, and the key is compared to make sure that the connection is GitHub's.
    const bool current = m_pendingLocal && m_pendingConnection &&
                         LocalAccountLifecycle::isCurrent(*m_pendingLocal) &&
                         m_pendingConnection->key == repositoryKey(ConnectedAppID::github) &&
                         m_services.credentials.lifecycle().isCurrent(*m_pendingConnection);
    // A stale code is dropped instead of opened, since the flow it belongs to would discard the
    // token anyway.
    if (!current)
        return clearPendingGitHub();
    if (!isIsolated())
        m_services.browser.open(m_pendingDeviceCode->verificationURI);
}

void ConnectedAppsPageModel::dismissGitHubDeviceCode()
{
    // Hides the code but leaves the device flow running, so an approval given in the browser
    // afterwards still connects GitHub.
    m_pendingDeviceCode.reset();
    emit changed();
}

// Pasted tokens

void ConnectedAppsPageModel::requestRepositoryTokenPaste(ConnectedAppID app)
{
    if (isIsolated())
        return setMessage(repositoryLine(app), ConnectedAppsIsolationError::text);
    // The sheet is for pasted tokens, which just these two services take here; a request for
    // another app changes nothing.
    if (app != ConnectedAppID::github && app != ConnectedAppID::bitbucket)
        return;
    m_tokenPasteSheet = app;
    emit changed();
}

void ConnectedAppsPageModel::dismissTokenPasteSheet()
{
    m_tokenPasteSheet.reset();
    emit changed();
}

// Asks the service who owns the token before anything is stored, so a token it rejects does not
// reach the keyring. An answer that is not accepted and has no error text means that the attempt
// was overtaken or is no longer wanted; a rejection or a failed save has its text.
QFuture<TokenCheck> ConnectedAppsPageModel::connectPastedToken(ConnectedAppID app,
                                                               const QString& token,
                                                               std::function<bool()> wanted)
{
    if (isIsolated())
        return ready(TokenCheck{false, ConnectedAppsIsolationError::text});
    const FlowStart start{LocalAccountLifecycle::snapshot(),
                          m_services.credentials.lifecycle().snapshot(repositoryKey(app))};
    if (!wanted() || !start.isCurrent())
        return ready(TokenCheck{});
    auto promise = std::make_shared<QPromise<TokenCheck>>();
    promise->start();
    pastedTokenOwner(app, token)
        .then(this, [this, app, token, start, wanted, promise](const TokenOwner& owner) {
            if (!owner)
                return settle(promise, TokenCheck{false, owner.error()});
            // Asked again after the network wait: the sheet may have been closed or the connection
            // changed, and from here on the token would be written.
            if (!wanted() || !start.isCurrent())
                return settle(promise, TokenCheck{});
            storePastedToken(app, token, start.connection)
                .then(this, [this, app, text = repositoryConnectedText(app, owner.value()),
                             promise](const TokenCheck& stored) {
                    // The page changes just after a successful save. In each case the result goes
                    // on to the caller, whose sheet can show the error.
                    if (stored.accepted) {
                        m_issues.remove(repositoryKey(app));
                        reloadAfterStore();
                        setMessage(repositoryLine(app), text);
                    }
                    settle(promise, stored);
                });
        });
    return promise->future();
}

QFuture<ConnectedAppsPageModel::TokenOwner>
ConnectedAppsPageModel::pastedTokenOwner(ConnectedAppID app, const QString& token)
{
    // Brings two different replies into one form: GitHub's login or Bitbucket's name on success,
    // and the error's user text on failure. The continuations name no context object, which works
    // because they use nothing of the model.
    if (app == ConnectedAppID::github)
        return GitHubClient(token, m_services.transport, m_services.gitHubApiBase)
            .currentUser()
            .then([](const GitHubUserReply& user) -> TokenOwner {
                if (!user)
                    return Platform::failure(user.error().errorDescription());
                return user->login;
            });
    return BitbucketClient(token, m_services.transport, m_services.bitbucketApiBase)
        .validateToken()
        .then([](const BitbucketReply& name) -> TokenOwner {
            if (!name)
                return Platform::failure(name.error().errorDescription());
            return name.value();
        });
}

// Stores the token unless its connection changed since `snapshot`, then raises its revision.
QFuture<TokenCheck>
ConnectedAppsPageModel::storePastedToken(ConnectedAppID app, const QString& token,
                                         const ConnectedAppLifecycle::Snapshot& snapshot)
{
    const ConnectedAppConnectionKey key = repositoryKey(app);
    // The last check before the write. A new connection or a removal since the snapshot makes this
    // attempt the older one, and it gives way with an empty answer.
    if (!m_services.credentials.lifecycle().isCurrent(snapshot, key))
        return ready(TokenCheck{});
    const bool gitHub = app == ConnectedAppID::github;
    QFuture<bool> saved = gitHub ? m_services.credentials.saveGitHubToken(token)
                                 : m_services.credentials.saveBitbucketToken(token);
    return saved.then(this, [this, key, gitHub](bool stored) {
        if (!stored)
            return TokenCheck{
                false, gitHub ? GitHubError::network(
                                    QStringLiteral("não foi possível salvar o token no chaveiro"))
                                    .errorDescription()
                              : BitbucketError::network(bitbucketNotSavedText).errorDescription()};
        // Comes after the save has succeeded, so a failed write does not announce a connection.
        // Snapshots taken earlier, such as those of a health check under way, are no longer
        // current after this.
        m_services.credentials.lifecycle().didConnect(key);
        return TokenCheck{true, {}};
    });
}

// Client IDs

void ConnectedAppsPageModel::dismissClientIDSheet()
{
    m_clientIDSheet.reset();
    emit changed();
}

void ConnectedAppsPageModel::clientIDSaved(ConnectedAppID app, const QString& message)
{
    // An app that is neither GitHub nor Google is reported on Microsoft's line.
    setMessage(app == ConnectedAppID::github   ? StatusLine::github
               : app == ConnectedAppID::google ? StatusLine::google
                                               : StatusLine::microsoft,
               message);
}

// Disconnecting

void ConnectedAppsPageModel::requestDisconnect(Provider provider,
                                               const std::optional<QString>& account,
                                               std::optional<Feature> feature,
                                               std::optional<QUuid> messagingConnectionID,
                                               std::optional<QString> externalAccountID)
{
    if (isIsolated()) {
        // The refusal goes straight to the outcome, since no confirmation sheet was opened that it
        // would have to wait for.
        m_outcome =
            DisconnectOutcome{DisconnectOutcome::Kind::failure, ConnectedAppsIsolationError::text};
        emit changed();
        return;
    }
    // Each request gets an identifier of its own, so two requests for the same account can be told
    // apart. The account text falls back to the provider's label when the card names none.
    m_disconnectRequest = DisconnectRequest{
        QUuid::createUuid(),   provider,         account.value_or(accountLabel(provider)), feature,
        messagingConnectionID, externalAccountID};
    // Stays true until `disconnectSheetClosed`, also after the user has confirmed, because
    // `deliverOutcome` needs to know whether the sheet is still on screen.
    m_disconnectSheetOpen = true;
    emit changed();
}

QFuture<void> ConnectedAppsPageModel::confirmDisconnect()
{
    // The request is taken out as it is read, so a second confirmation finds none and returns
    // without removing anything twice.
    const std::optional<DisconnectRequest> request = std::exchange(m_disconnectRequest, {});
    if (!request)
        return done();
    emit changed();
    if (isIsolated()) {
        deliverOutcome({DisconnectOutcome::Kind::failure, ConnectedAppsIsolationError::text});
        return done();
    }
    // The provider is copied into the continuation because the request is a local that is gone
    // when the removal finishes. It picks the text: for the system calendar nothing was deleted,
    // so its message differs.
    return performDisconnect(*request).then(this, [this, provider = request->provider](bool ok) {
        if (!ok)
            return deliverOutcome({DisconnectOutcome::Kind::failure, disconnectFailedText});
        deliverOutcome({DisconnectOutcome::Kind::success, provider == Provider::systemCalendar
                                                              ? appleDisconnectedText
                                                              : disconnectedText});
    });
}

void ConnectedAppsPageModel::cancelDisconnect()
{
    // Clears the request but not the open flag, which `disconnectSheetClosed` resets once the
    // sheet has really gone.
    m_disconnectRequest.reset();
    emit changed();
}

void ConnectedAppsPageModel::disconnectSheetClosed()
{
    m_disconnectRequest.reset();
    m_disconnectSheetOpen = false;
    // Releases an outcome that arrived while the sheet was open. If the removal is still running
    // there is nothing to release yet, and `deliverOutcome` will then find the flag false and show
    // the result directly.
    if (m_pendingOutcome)
        m_outcome = std::exchange(m_pendingOutcome, {});
    emit changed();
}

void ConnectedAppsPageModel::clearDisconnectOutcome()
{
    m_outcome.reset();
    emit changed();
}

// The outcome waits while the confirmation is still on screen.
void ConnectedAppsPageModel::deliverOutcome(const DisconnectOutcome& outcome)
{
    if (m_disconnectSheetOpen)
        m_pendingOutcome = outcome;
    else
        m_outcome = outcome;
    emit changed();
}

QFuture<bool> ConnectedAppsPageModel::performDisconnect(const DisconnectRequest& request)
{
    // The first builder that recognises the request carries it out and the rest are not asked. If
    // none does, the answer is false and the user is told that the removal failed.
    for (const auto& builder : m_cardBuilders)
        if (auto removal = builder->disconnect(request))
            return *removal;
    return ready(false);
}

#include "moc_ConnectedAppsPageModel.cpp"
