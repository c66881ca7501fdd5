// The sheet in which the owner studies one profile: its verified identity, the developer
// access the backend reports (granted or revoked only after an inline confirmation), and its
// records of one kind at a time. Window-modal; "Fechar" and Escape close it at any time, the
// window's own close not while an access change runs. It draws the screen's state and sends
// every action to it.
#pragma once

#include <QDialog>
#include <functional>

class AdminUserDirectoryScreen;
class QGroupBox;
class QLabel;
class QVBoxLayout;
namespace DesignSystem {
class AppHeaderTabs;
class TintedLabel;
} // namespace DesignSystem

class AdminUserDirectoryDetailView final : public QDialog {

public:
    AdminUserDirectoryDetailView(AdminUserDirectoryScreen& screen,
                                 std::function<void(const QUuid&)> openForumPost,
                                 QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();
    void refreshIdentity();
    void refreshAccess();
    void refreshActivity();
    QWidget* accessControl();
    QWidget* activityContent();
    // Keeps the keyboard in `area` when a rebuild took away the control that had it.
    void rebuild(QWidget* area, QVBoxLayout* holder, QWidget* replacement, QString& shownKey,
                 const QString& key);

    AdminUserDirectoryScreen& m_screen;
    std::function<void(const QUuid&)> m_openForumPost;
    DesignSystem::TintedLabel* m_title;
    QWidget* m_body;
    QGroupBox* m_identity;
    QGroupBox* m_access;
    DesignSystem::AppHeaderTabs* m_tabs;
    QWidget* m_activity;
    DesignSystem::TintedLabel* m_message;
    QString m_identityKey;
    QString m_accessKey;
    QString m_activityKey;
};
