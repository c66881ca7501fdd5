// Jira Cloud and Asana on the "Apps conectados" page: the "Tarefas externas" section's cards,
// one per stored account (or the provider's not-connected card), its "Conectar tarefas" menu,
// the connect flow through the process's consent coordinator and the removal of one account
// from this computer. Nothing here changes anything at the provider; the imported tasks are
// reloaded after a connection and forgotten after a removal.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCardBuilder.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthSession.h"

#include <QObject>

class ConnectedAppLifecycle;
class ConnectedAppsPageModel;
class ExternalTaskServices;
namespace Platform {
class UserDefaults;
}

class ExternalTaskCardBuilder final : public QObject, public ConnectedAppCardBuilder {
public:
    // clang-format off
    static inline const QString waitingText = QStringLiteral("Aguardando autorização segura no navegador…");
    static inline const QString idleText = QStringLiteral("Sincroniza tarefas atribuídas a você conforme data ou andamento.");
    static inline const QString missingText = QStringLiteral("Client ID, callback HTTPS e broker ainda não configurados neste build.");
    static inline const QString invalidText = QStringLiteral("Configuração OAuth inválida; confira Client ID, broker e callback.");
    static inline const QString readingUnavailableText = QStringLiteral("A configuração de leitura não está disponível neste build.");
    static inline const QString menuDisabledReason = QStringLiteral("Configure Client ID, callback HTTPS e broker antes de conectar");
    static inline const QString unconfiguredConnectText = QStringLiteral(": configure o Client ID, o callback HTTPS e o broker antes de conectar.");
    // clang-format on

    // `services` none: neither provider is configured. All must outlive the builder.
    ExternalTaskCardBuilder(ConnectedAppsPageModel& model, Platform::UserDefaults& defaults,
                            ConnectedAppLifecycle& connections, ExternalTaskServices* services);

    QList<ConnectedAppCard> cards(ConnectedAppsSection section) const override;
    QList<ConnectedAppMenuEntry> menu(ConnectedAppsSection section) const override;
    std::optional<QFuture<bool>> disconnect(const DisconnectRequest& request) override;

    // One card; without a session, the provider's not-connected card.
    ConnectedAppCard card(ExternalTaskProvider provider,
                          const std::optional<ExternalTaskOAuthSession>& session) const;
    // Never fails: it reports on the section's status line.
    QFuture<void> connectProvider(ExternalTaskProvider provider);
    // The import problem a card shows, if any.
    std::optional<QString> surfaceIssue(ExternalTaskProvider provider) const;
    void requestDisconnect(const ExternalTaskOAuthSession& session);
    // True when the session is gone.
    QFuture<bool> disconnectAccount(ExternalTaskProvider provider, const QString& remoteAccountID);
    const std::optional<ExternalTaskProvider>& connectingProvider() const { return m_connecting; }

private:
    bool isConfigured(ExternalTaskProvider provider) const;
    std::optional<QString> configurationIssue(ExternalTaskProvider provider) const;
    void setMessage(const QString& text);

    ConnectedAppsPageModel& m_model;
    Platform::UserDefaults& m_defaults;
    ConnectedAppLifecycle& m_connections;
    ExternalTaskServices* m_services;
    std::optional<ExternalTaskProvider> m_connecting;
};
