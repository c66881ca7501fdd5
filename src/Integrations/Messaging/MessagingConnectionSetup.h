// One attempt after another to connect a WhatsApp Business number or a Discord bot from the
// setup sheet: the values are trimmed, validated with the provider, and the connection (with
// autonomous sending off) is stored for the current owner, then announced by `connected`.
// Every failure becomes the sheet's error line; the form is the sheet's and stays as typed.
//
// The attempt belongs to the sheet: `cancel()` (the sheet closed) or destroying this object
// stops the requests and stores nothing, and says nothing. A local-data deletion that starts
// while the provider is asked stores nothing and says so. Isolated, nothing is read, sent or
// stored.
#pragma once

#include "Integrations/Messaging/MessagingConnection.h"
#include "Integrations/Messaging/MessagingSetupForm.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Core/ProcessFlags.h"

#include <QFuture>
#include <QObject>
#include <QUrl>
#include <optional>

class ConnectedAppCredentials;
namespace Platform {
class Clock;
class HttpTransport;
class UserDefaults;
} // namespace Platform

class MessagingConnectionSetup final : public QObject {
    Q_OBJECT
public:
    struct Services {
        ProcessFlags flags;
        ConnectedAppCredentials& credentials;
        Platform::HttpTransport& transport;
        Platform::UserDefaults& defaults;
        const Platform::Clock& clock;
        QUrl graphApiBase;
        QUrl discordApiBase;
    };

    // clang-format off
    static inline const QString cancelledText = QStringLiteral("A conexão foi cancelada porque os dados locais foram excluídos.");
    static inline const QString connectingReason = QStringLiteral("Aguarde a validação terminar");
    static inline const QString incompleteReason = QStringLiteral("Autorize a conexão e informe a credencial");
    // clang-format on

    MessagingConnectionSetup(Services services, MessagingProvider provider,
                             QObject* parent = nullptr);
    ~MessagingConnectionSetup() override;

    MessagingProvider provider() const { return m_provider; }
    bool isConnecting() const { return m_isConnecting; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    // Why "Validar e conectar" cannot be pressed now; none when it can.
    std::optional<QString> disabledReason(const MessagingSetupForm& form) const;

    // Finishes once the attempt has ended, whichever way.
    QFuture<void> connect(const MessagingSetupForm& form);
    void cancel();

signals:
    void changed();
    void connected(const MessagingConnection& connection);

private:
    struct Attempt;
    void validate(const std::shared_ptr<Attempt>& attempt);
    void store(const std::shared_ptr<Attempt>& attempt, MessagingConnection connection);
    void fail(const std::shared_ptr<Attempt>& attempt, const QString& text);
    void finish(const std::shared_ptr<Attempt>& attempt);

    Services m_services;
    MessagingProvider m_provider;
    Platform::CancellationSource m_cancellation;
    bool m_isConnecting = false;
    std::optional<QString> m_errorMessage;
};
