// The sheet in which the user connects one WhatsApp Business number or one Discord bot: the
// connection's name, the provider's identifiers, the secret in a secure field, the consent box
// and "Validar e conectar". Failures show in red inside the sheet with the form kept; once the
// connection is stored, `connected` carries it and the sheet closes. Closing the sheet drops
// an attempt still running, which then stores nothing.
#pragma once

#include "Integrations/Messaging/MessagingConnectionSetup.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppSheet.h"

#include <memory>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
namespace DesignSystem {
class AppActionButton;
}

class MessagingConnectionSetupSheet final : public ConnectedAppSheet {
    Q_OBJECT
public:
    // clang-format off
    static inline const QString consentText = QStringLiteral("Autorizo o Orv-Velmo a validar e usar esta conta somente nas funções de mensagens que eu ativar.");
    static inline const QString keyringNote = QStringLiteral("As credenciais ficam no chaveiro deste usuário e não entram em backups ou sincronização.");
    // clang-format on

    MessagingConnectionSetupSheet(std::unique_ptr<MessagingConnectionSetup> setup, QWidget* parent);
    ~MessagingConnectionSetupSheet() override;

    // The form's fields in order, the secret last.
    const QList<QLineEdit*>& fields() const { return m_fields; }
    QLineEdit* secretField() const { return m_fields.back(); }
    QCheckBox* consentBox() const { return m_consent; }
    QLabel* errorLabel() const { return m_error; }
    DesignSystem::AppActionButton* connectButton() const { return m_connect; }
    MessagingConnectionSetup& setup() const { return *m_setup; }

    void done(int result) override;

signals:
    void connected(const MessagingConnection& connection);

private:
    QLineEdit* addField(QFormLayout* form, const QString& title, bool secure);
    MessagingSetupForm form() const;
    void refresh();

    std::unique_ptr<MessagingConnectionSetup> m_setup;
    QList<QLineEdit*> m_fields;
    QCheckBox* m_consent;
    QLabel* m_error;
    DesignSystem::AppActionButton* m_connect;
};
