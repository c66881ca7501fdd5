// The owner directory's part in a window: the "Administração" destination's page over the
// window's one directory model, which lives as long as the window and follows its account
// session. The page loads and renews the authorisation while it shows, and the account menu
// reads the directory's item from it.
#pragma once

#include "Screens/AccountMenuDirectory.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <QPointer>
#include <functional>
#include <memory>

class AccountSession;
class AdminUserDirectoryAccountLink;
class AdminUserDirectoryModel;
class AdminUserDirectoryRepository;
class AdminUserDirectoryScreen;
class AdminUserDirectoryView;
class ScreenHost;
namespace Platform {
class Clock;
class Timers;
} // namespace Platform

class AdminScreenProvider final : public ScreenProvider, public AccountMenuDirectory {
public:
    struct Inputs {
        ScreenHost& host;
        std::shared_ptr<const AdminUserDirectoryRepository> repository;
        // None: the model follows no account (a window drawn without one).
        AccountSession* session = nullptr;
        std::function<void(const QUuid&)> openForumPost;
        const Platform::Clock& clock;
        Platform::Timers& timers;
    };

    explicit AdminScreenProvider(Inputs inputs);
    ~AdminScreenProvider() override;

    QWidget* makePage(const TaskFilter& destination) override;
    // The page loads as it shows itself; a window state change asks nothing more of it.
    void showPage(const TaskFilter& destination) override;

    AdminUserDirectoryModel& model() const { return *m_model; }
    AdminUserDirectoryScreen& screen() const { return *m_screen; }
    // None without an account session.
    AdminUserDirectoryAccountLink* accountLink() const { return m_link.get(); }
    // Null until the page was made.
    AdminUserDirectoryView* view() const;

    void accountMenuOpened() override;
    bool showsDirectory() const override;
    bool offersDirectory() const override;
    void whenChanged(QObject* context, std::function<void()> changed) const override;

private:
    ScreenHost& m_host;
    std::function<void(const QUuid&)> m_openForumPost;
    std::shared_ptr<const AdminUserDirectoryRepository> m_repository;
    std::unique_ptr<AdminUserDirectoryModel> m_model;
    std::unique_ptr<AdminUserDirectoryScreen> m_screen;
    std::unique_ptr<AdminUserDirectoryAccountLink> m_link;
    QPointer<AdminUserDirectoryView> m_view;
};
