// The "Apps conectados" page: the header, the e-mail, meetings-and-events, messaging and
// repository sections with their menus, their cards and the status lines of what was done from
// them, drawn from the page model on each change; a card still shown keeps its widgets. It presents
// the model's sheets (window-modal over the window) and the disconnect outcome's alert, and tells
// the model when it is shown and when it goes.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <optional>

class ConnectedAppSection;
class ConnectedAppsPageModel;
struct ConnectedAppCard;
namespace DesignSystem {
class AppActionButton;
class ScreenHeader;
} // namespace DesignSystem
namespace Platform {
class UserDefaults;
}

class ConnectedAppsView final : public QWidget {
    Q_OBJECT
public:
    ConnectedAppsView(ConnectedAppsPageModel& model, Platform::UserDefaults& defaults,
                      QWidget* parent = nullptr);

    void refresh();

    ConnectedAppSection* emailSection() const { return m_email; }
    ConnectedAppSection* agendaSection() const { return m_agenda; }
    ConnectedAppSection* externalTaskSection() const { return m_externalTasks; }
    ConnectedAppSection* messagingSection() const { return m_messaging; }
    ConnectedAppSection* repositorySection() const { return m_repositories; }
    QDialog* presentedSheet() const { return m_sheet; }
    // "Tentar novamente", there only while the keyring stays locked.
    DesignSystem::AppActionButton* retryKeyringButton() const { return m_retryKeyring; }
    QMessageBox* outcomeAlert() const { return m_alert; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Sheet { none, disconnect, tokenPaste, deviceCode, clientID, messagingSetup };

    void showKeyringNotice(const std::optional<QString>& notice);
    DesignSystem::AppActionButton* makeMenu(const QString& title, int which);
    void showCards(ConnectedAppSection* section, const QList<ConnectedAppCard>& cards,
                   const QString& emptyNotice);
    void orderTabs();
    void presentSheets();
    void present(Sheet kind, QDialog* sheet);
    void presentOutcome();

    ConnectedAppsPageModel& m_model;
    Platform::UserDefaults& m_defaults;
    DesignSystem::ScreenHeader* m_header;
    ConnectedAppSection* m_email;
    ConnectedAppSection* m_agenda;
    ConnectedAppSection* m_externalTasks = nullptr;
    ConnectedAppSection* m_messaging;
    ConnectedAppSection* m_repositories;
    QWidget* m_keyringLocked = nullptr;
    DesignSystem::AppActionButton* m_retryKeyring = nullptr;
    std::optional<QString> m_keyringNotice;
    QList<DesignSystem::AppActionButton*> m_menus;
    Sheet m_sheetKind = Sheet::none;
    QPointer<QDialog> m_sheet;
    QPointer<QMessageBox> m_alert;
};
