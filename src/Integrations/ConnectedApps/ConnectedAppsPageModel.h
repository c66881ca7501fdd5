// The state and the flows of the "Apps conectados" page: the connected Google and Microsoft
// accounts of each feature, the desktop calendar, Jira and Asana, GitHub and Bitbucket, and their
// status lines; the sign-ins (through the process's Google and Microsoft coordinators, and each
// GitHub device flow, which it owns), the pasted tokens, the health check run when the page is
// shown, and the confirmed disconnects with their outcome. Each provider's cards and menu entries
// come from its `ConnectedAppCardBuilder`. Every keyring call goes through the credentials' worker;
// results land on the main thread and are dropped when the page's appearance, the local
// account or the connection changed meanwhile.
//
// Isolated (previews, tests, UI automation), the page starts with nothing, reads no keyring
// item, opens no browser, sends nothing, and every action refuses with the isolation text.
#pragma once

#include "Integrations/Bitbucket/BitbucketClient.h"
#include "Integrations/ConnectedApps/ConnectedAppCard.h"
#include "Integrations/ConnectedApps/ConnectedAppMenuEntry.h"
#include "Integrations/ConnectedApps/ConnectedAppsHealthValidator.h"
#include "Integrations/ConnectedApps/ConnectedAppsSection.h"
#include "Integrations/ConnectedApps/DisconnectOutcome.h"
#include "Integrations/ConnectedApps/DisconnectRequest.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthSession.h"
#include "Integrations/GitHub/GitHubClient.h"
#include "Integrations/GitHub/GitHubDeviceCode.h"
#include "Integrations/GitHub/GitHubOAuthConfig.h"
#include "Integrations/Google/GoogleToken.h"
#include "Integrations/Messaging/DiscordBotClient.h"
#include "Integrations/Messaging/MessagingConnectionSetup.h"
#include "Integrations/Messaging/WhatsAppBusinessClient.h"
#include "Integrations/Microsoft/MicrosoftToken.h"
#include "Platform/Core/ProcessFlags.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

struct CalendarEventSummary;
class ConnectedAppCardBuilder;
class ConnectedAppCredentials;
class DesktopCalendarConnection;
class ExternalTaskCardBuilder;
class ExternalTaskServices;
class GitHubOAuthDeviceFlow;
class GoogleAuth;
template <class Event> class GoogleDataCache;
class MessagingConnectionList;
class MicrosoftAuth;
namespace Platform {
class HttpTransport;
template <class T, class E> class Result;
class SuspendAwareClock;
class WebAuthBrowser;
} // namespace Platform

class ConnectedAppsPageModel final : public QObject {
    Q_OBJECT
public:
    struct Services {
        ProcessFlags flags;
        ConnectedAppCredentials& credentials;
        Platform::HttpTransport& transport;
        Platform::WebAuthBrowser& browser;
        Platform::UserDefaults& defaults;
        const Platform::Clock& clock;
        Platform::SuspendAwareClock& deviceFlowClock;
        DesktopCalendarConnection& calendar;
        GoogleAuth& google;
        MicrosoftAuth& microsoft;
        QUrl gitHubWebBase = GitHubOAuthConfig::defaultWebBase();
        QUrl gitHubApiBase = GitHubClient::defaultApiBase();
        QUrl bitbucketApiBase = BitbucketClient::defaultApiBase();
        QUrl graphApiBase = WhatsAppBusinessClient::defaultApiBase();
        QUrl discordApiBase = DiscordBotClient::defaultApiBase();
        // None: neither Jira nor Asana is configured.
        ExternalTaskServices* externalTasks = nullptr;
        // The calendar's kept events, forgotten when a Google calendar account goes; none:
        // no calendar keeps any.
        GoogleDataCache<CalendarEventSummary>* calendarEvents = nullptr;
    };
    enum class StatusLine { google, github, microsoft, bitbucket, externalTasks, systemCalendar };
    using MenuEntry = ConnectedAppMenuEntry;
    // How a pasted token's check ended: accepted, refused with the text to show, or
    // cancelled (refused with no text).
    struct TokenCheck {
        bool accepted = false;
        QString error;
    };
    using Issues = ConnectedAppsHealthValidator::Issues;

    // clang-format off
    static inline const QString keyringLockedText = QStringLiteral("O chaveiro está bloqueado. Desbloqueie para ver as contas.");
    static inline const QString keyringUnavailableText = QStringLiteral("Nenhum chaveiro responde nesta sessão: as contas conectadas não podem ser lidas nem guardadas. Inicie o chaveiro da área de trabalho (por exemplo, o GNOME Keyring ou o KWallet) e tente novamente.");
    static inline const QString headerLead = QStringLiteral("Contas externas integram serviços ao Orv-Velmo; não são contas de login.");
    static inline const QString headerText = headerLead + QStringLiteral(" Os tokens ficam no chaveiro deste computador.");
    // clang-format on

    explicit ConnectedAppsPageModel(Services services, QObject* parent = nullptr);
    ~ConnectedAppsPageModel() override;

    // The page is shown: reload, then check the connections' health. Finishes after both.
    QFuture<void> appear();
    // The page went away: a check under way is dropped.
    void disappear();
    // Reads what the keyring holds, asking to unlock it once a visit: after a refusal the
    // visit reads nothing more until "Tentar novamente".
    QFuture<void> reload();
    // The user refused to unlock the keyring this visit, or no keyring answers on the session
    // bus: nothing was read, which says nothing about what is connected. The cards that need
    // no secret (the system's calendar) stay.
    bool isKeyringLocked() const { return m_keyringLocked || m_keyringUnavailable; }
    bool isKeyringUnavailable() const { return m_keyringUnavailable; }
    // What the page says above its sections while the keyring cannot be read.
    std::optional<QString> keyringNotice() const;
    // "Tentar novamente": asks to unlock again, then reads and checks as on appearing.
    QFuture<void> retryKeyring();

    bool isIsolated() const { return m_services.flags.isIsolated(); }
    // For the card builders, which act on the provider they show.
    const Services& services() const { return m_services; }
    // Google's and Microsoft's lines stand in the section of the feature the action was for;
    // without one, a line stays in the section it last stood in.
    void setMessage(StatusLine line, const QString& text,
                    std::optional<ConnectedAppFeature> feature = std::nullopt);
    // After a Google account went: a chosen account no longer connected gives way to the first
    // one left.
    void normalizeGoogleFeatureSelection(ConnectedAppFeature feature);

    QString headerStatus() const;
    // Every status line, in the page's order.
    QStringList statusLines() const;
    // The lines of what was done from the section's menu and cards, shown in that section.
    QStringList statusLines(ConnectedAppsSection section) const;
    std::optional<QString> message(StatusLine line) const;
    const Issues& connectionIssues() const { return m_issues; }
    std::optional<QString> connectionIssue(ConnectedAppProvider provider, const QString& email,
                                           ConnectedAppFeature feature) const;
    std::optional<QString> repositoryIssue(ConnectedAppProvider provider) const;
    QString accountLabel(ConnectedAppProvider provider) const;

    const QList<GoogleToken>& googleAccounts(ConnectedAppFeature feature) const;
    const QList<MicrosoftToken>& microsoftAccounts(ConnectedAppFeature feature) const;
    bool hasGitHubToken() const { return m_hasGitHubToken; }
    bool hasBitbucketToken() const { return m_hasBitbucketToken; }
    bool showAppleConnection() const { return m_showApple; }
    bool systemCalendarConnected() const { return m_systemCalendarConnected; }
    std::optional<QString> selectedGoogleAccount(ConnectedAppFeature feature) const;
    // The stored Jira and Asana sessions, in the page's order.
    const QList<ExternalTaskOAuthSession>& externalTaskSessions() const
    {
        return m_externalTaskSessions;
    }
    // The "Tarefas externas" section's connects and removals.
    ExternalTaskCardBuilder& externalTaskConnections() const { return *m_externalTaskCards; }

    // Every provider's cards and menu entries of the section, in the page's order.
    QList<ConnectedAppCard> cards(ConnectedAppsSection section) const;
    QList<MenuEntry> menu(ConnectedAppsSection section) const;
    QList<ConnectedAppCard> emailCards() const;
    QList<ConnectedAppCard> agendaCards() const;
    QList<ConnectedAppCard> externalTaskCards() const;
    QList<ConnectedAppCard> messagingCards() const;
    QList<ConnectedAppCard> repositoryCards() const;
    QList<MenuEntry> emailMenu() const;
    QList<MenuEntry> calendarMenu() const;
    QList<MenuEntry> externalTaskMenu() const;
    QList<MenuEntry> messagingMenu() const;
    QList<MenuEntry> repositoryMenu() const;

    // The "Mensagens" section: its connections, its setup sheet and its status line.
    MessagingConnectionList& messaging() const { return *m_messaging; }
    // The attempts of the setup sheet shown for `provider`; it goes with the sheet.
    std::unique_ptr<MessagingConnectionSetup> makeMessagingSetup(MessagingProvider provider) const;

    // A connect replaces this page's sign-in of the same provider still waiting on the browser.
    QFuture<void> connectGoogle(ConnectedAppFeature feature);
    void selectGoogleAccount(const QString& email, ConnectedAppFeature feature);
    QFuture<void> connectMicrosoft(ConnectedAppFeature feature);
    // The feature of the provider's browser sign-in this page opened and still waits on.
    std::optional<ConnectedAppFeature> pendingSignIn(ConnectedAppProvider provider) const;
    // "Cancelar" on the pending sign-in's card.
    void cancelSignIn(ConnectedAppProvider provider);
    void connectApple();
    // After the desktop session became active again.
    void refreshSystemCalendar();

    void requestGitHubConnection();
    QFuture<void> connectGitHub();
    const std::optional<GitHubDeviceCode>& pendingGitHubDeviceCode() const
    {
        return m_pendingDeviceCode;
    }
    // "Abrir GitHub": the verification page, while the flow that asked for the code is current.
    void openGitHubVerificationPage();
    void dismissGitHubDeviceCode();

    void requestRepositoryTokenPaste(ConnectedAppID app);
    const std::optional<ConnectedAppID>& tokenPasteSheet() const { return m_tokenPasteSheet; }
    void dismissTokenPasteSheet();
    // Checks the token with its service and stores it once accepted; `wanted` is asked after
    // every wait (false: the sheet went away, nothing is stored).
    QFuture<TokenCheck> connectPastedToken(ConnectedAppID app, const QString& token,
                                           std::function<bool()> wanted);

    // The client ID sheet shown, if any (github, google or microsoft).
    const std::optional<ConnectedAppID>& clientIDSheet() const { return m_clientIDSheet; }
    void dismissClientIDSheet();
    void clientIDSaved(ConnectedAppID app, const QString& message);

    void requestDisconnect(ConnectedAppProvider provider, const std::optional<QString>& account,
                           std::optional<ConnectedAppFeature> feature,
                           std::optional<QUuid> messagingConnectionID = std::nullopt,
                           std::optional<QString> externalAccountID = std::nullopt);
    const std::optional<DisconnectRequest>& disconnectRequest() const
    {
        return m_disconnectRequest;
    }
    // Runs the request's removal; the sheet closes, and the outcome follows once it has.
    QFuture<void> confirmDisconnect();
    void cancelDisconnect();
    void disconnectSheetClosed();
    const std::optional<DisconnectOutcome>& disconnectOutcome() const { return m_outcome; }
    void clearDisconnectOutcome();

signals:
    void changed();

private:
    struct StoredConnections;
    struct FlowStart;
    struct StatusMessage {
        QString text;
        ConnectedAppsSection section;
    };
    struct PendingSignIn {
        ConnectedAppFeature feature = ConnectedAppFeature::email;
        quint64 number = 0;
    };

    // Starts waiting on the provider's new sign-in; answers its number.
    quint64 beginSignIn(std::optional<PendingSignIn>& pending, ConnectedAppFeature feature);
    // Whether the sign-in numbered `number` is still the one waited on; it is no longer.
    bool endSignIn(std::optional<PendingSignIn>& pending, quint64 number);

    void apply(const StoredConnections& stored);
    void reloadAfterStore();
    void connectionsChanged();
    QFuture<void> validateConnectionHealth(quint64 appearance);
    QList<ConnectedAppsHealthValidator::Check> healthChecks();

    void failGitHubFlow(const QString& description, bool isCancellation, const FlowStart& start);
    void finishGitHubFlow(const FlowStart& start);
    void clearPendingGitHub();
    QFuture<TokenCheck> storePastedToken(ConnectedAppID app, const QString& token,
                                         const ConnectedAppLifecycle::Snapshot& snapshot);
    // The account a pasted token belongs to, asked of its service, or why the service refused it.
    using TokenOwner = Platform::Result<QString, QString>;
    QFuture<TokenOwner> pastedTokenOwner(ConnectedAppID app, const QString& token);

    QFuture<bool> performDisconnect(const DisconnectRequest& request);
    void deliverOutcome(const DisconnectOutcome& outcome);

    Services m_services;
    std::unique_ptr<MessagingConnectionList> m_messaging;
    std::vector<std::unique_ptr<ConnectedAppCardBuilder>> m_cardBuilders;
    ExternalTaskCardBuilder* m_externalTaskCards = nullptr;
    std::unique_ptr<GitHubOAuthDeviceFlow> m_deviceFlow;

    QList<GoogleToken> m_googleEmail;
    QList<GoogleToken> m_googleCalendar;
    QList<MicrosoftToken> m_microsoftEmail;
    QList<MicrosoftToken> m_microsoftCalendar;
    bool m_hasGitHubToken = false;
    bool m_hasBitbucketToken = false;
    QList<ExternalTaskOAuthSession> m_externalTaskSessions;
    bool m_showApple = false;
    bool m_systemCalendarConnected = false;
    std::optional<PendingSignIn> m_pendingGoogle;
    std::optional<PendingSignIn> m_pendingMicrosoft;
    quint64 m_signIns = 0;
    QHash<StatusLine, StatusMessage> m_messages;
    Issues m_issues;
    quint64 m_reloads = 0;
    quint64 m_appearance = 0;
    bool m_keyringLocked = false;
    bool m_keyringUnavailable = false;

    std::optional<GitHubDeviceCode> m_pendingDeviceCode;
    std::optional<LocalAccountLifecycle::Snapshot> m_pendingLocal;
    std::optional<ConnectedAppLifecycle::Snapshot> m_pendingConnection;
    std::optional<ConnectedAppID> m_tokenPasteSheet;
    std::optional<ConnectedAppID> m_clientIDSheet;
    std::optional<DisconnectRequest> m_disconnectRequest;
    bool m_disconnectSheetOpen = false;
    std::optional<DisconnectOutcome> m_pendingOutcome;
    std::optional<DisconnectOutcome> m_outcome;
};
