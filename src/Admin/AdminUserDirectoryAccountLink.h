// Keeps the window's directory model in step with the account session: a change of the signed-in
// profile (a sign-in, a sign-out, another profile) drops the owner authorisation and, while
// signed in, asks the backend again; going offline drops it too. A sign-out asks the window to
// leave the directory.
#pragma once

#include <QObject>
#include <QUuid>
#include <functional>
#include <optional>

class AccountSession;
class AdminUserDirectoryModel;

class AdminUserDirectoryAccountLink final : public QObject {

public:
    AdminUserDirectoryAccountLink(AccountSession& session, AdminUserDirectoryModel& model,
                                  std::function<void()> leaveDirectory, QObject* parent = nullptr);

    // The account menu opened: a signed-in account renews the authorisation.
    void accountMenuOpened();
    // Whether the account menu shows the directory: signed in, online, and the owner the model
    // authorised is the signed-in profile; and whether it opens it: that authorisation is also
    // less than a minute old.
    bool showsDirectory() const;
    bool offersDirectory() const;

private:
    void follow();

    AccountSession& m_session;
    AdminUserDirectoryModel& m_model;
    std::function<void()> m_leaveDirectory;
    std::optional<QUuid> m_profileID;
    bool m_isOffline = false;
};
