// The "Mensagens" section's state on the "Apps conectados" page: the current owner's messaging
// connections, the provider whose setup sheet is shown, and the section's status line; with
// what the section does: a save announced by the sheet, the rules explained, a connection
// removed. Keyring calls go through the credentials' worker. A messaging change moves no
// connection revision and tells no other section.
#pragma once

#include "Integrations/Messaging/MessagingConnection.h"
#include "Platform/Core/ProcessFlags.h"

#include <QFuture>
#include <QObject>
#include <optional>

class ConnectedAppCredentials;
namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class MessagingConnectionList final : public QObject {
    Q_OBJECT
public:
    // clang-format off
    static inline const QString rulesText = QStringLiteral("N1 exige lista de contatos autorizados; N2 e N3 exigem aprovação antes do envio.");
    static inline const QString removeFailedText = QStringLiteral("Não foi possível remover a conexão do chaveiro.");
    // clang-format on

    MessagingConnectionList(ProcessFlags flags, ConnectedAppCredentials& credentials,
                            Platform::UserDefaults& defaults, const Platform::Clock& clock,
                            QObject* parent = nullptr);

    const QList<MessagingConnection>& connections() const { return m_connections; }
    std::optional<MessagingConnection> connection(const QUuid& id) const;
    const std::optional<MessagingProvider>& setupProvider() const { return m_setupProvider; }
    const std::optional<QString>& message() const { return m_message; }

    // Reads the current owner's connections; isolated, there are none.
    QFuture<void> reload();
    void requestSetup(MessagingProvider provider);
    void setupClosed();
    // The sheet stored `connection`: the list again, its first date, and the line that says so.
    void didConnect(const MessagingConnection& connection);
    void explainRules();
    // True once the connection is gone from the owner's item.
    QFuture<bool> remove(const MessagingConnection& connection);

signals:
    void changed();

private:
    void setMessage(const QString& text);

    ProcessFlags m_flags;
    ConnectedAppCredentials& m_credentials;
    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;
    QList<MessagingConnection> m_connections;
    std::optional<MessagingProvider> m_setupProvider;
    std::optional<QString> m_message;
    quint64 m_reloads = 0;
};
