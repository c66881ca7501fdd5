// The sheet in which the user pastes a repository service's access token: a secure field, the
// check that runs when "Salvar" is pressed (its error under the field), and the sheet closes
// once the token was accepted and stored. Closing it drops a check still running, so that
// token is never stored.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppSheet.h"

class QLabel;
class QLineEdit;
namespace DesignSystem {
class AppActionButton;
}

class TokenPasteSheet final : public ConnectedAppSheet {
public:
    using Validate = std::function<QFuture<ConnectedAppsPageModel::TokenCheck>(
        const QString& token, std::function<bool()> wanted)>;

    static inline const QString emptyReason = QStringLiteral("Informe o token para continuar");
    static inline const QString workingReason = QStringLiteral("Aguarde a validação terminar");

    TokenPasteSheet(const QString& title, const QString& help, Validate validate, QWidget* parent);
    ~TokenPasteSheet() override;

    QLineEdit* tokenField() const { return m_field; }
    QLabel* errorLabel() const { return m_error; }
    DesignSystem::AppActionButton* saveButton() const { return m_save; }
    bool isWorking() const { return m_isWorking; }

    void done(int result) override;

private:
    void save();
    void refreshSave();

    Validate m_validate;
    QLineEdit* m_field;
    QLabel* m_error;
    DesignSystem::AppActionButton* m_save;
    bool m_isWorking = false;
    // Raised by every save and by closing: a check of an older value is dropped.
    quint64 m_validation = 0;
};
