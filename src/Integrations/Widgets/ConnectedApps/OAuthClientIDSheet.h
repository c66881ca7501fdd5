// The sheet in which the GitHub or Microsoft OAuth client ID is edited (see OAuthClientIDForm):
// "Salvar" stores it and closes, "Remover" forgets the stored one and stays open.
#pragma once

#include "Integrations/ConnectedApps/OAuthClientIDForm.h"
#include "Integrations/Widgets/ConnectedApps/ConnectedAppSheet.h"

class QLineEdit;
namespace DesignSystem {
class AppActionButton;
}

class OAuthClientIDSheet final : public ConnectedAppSheet {
    Q_OBJECT
public:
    OAuthClientIDSheet(ConnectedAppID app, Platform::UserDefaults& defaults, QWidget* parent);

    QLineEdit* field() const { return m_field; }
    DesignSystem::AppActionButton* saveButton() const { return m_save; }
    DesignSystem::AppActionButton* removeButton() const { return m_remove; }

signals:
    // After a save and after a removal, with the page's message.
    void saved(const QString& message);

private:
    void refreshButtons();

    OAuthClientIDForm m_form;
    QLineEdit* m_field;
    DesignSystem::AppActionButton* m_save;
    DesignSystem::AppActionButton* m_remove;
};
