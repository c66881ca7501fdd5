// Jira's and Asana's part in deleting the local account: their sign-ins in the Keychain and
// their local schedules in the application's folder.
#pragma once

#include "Model/Account/LocalDataHook.h"

#include <QString>

namespace Platform {
class Keychain;
}

class ExternalTaskLocalDataHook final : public LocalDataHook {
public:
    // `keychain` must outlive the hook.
    ExternalTaskLocalDataHook(Platform::Keychain& keychain, QString applicationFolder);

    LocalDataErasure eraseLocal() override;

private:
    Platform::Keychain& m_keychain;
    QString m_applicationFolder;
};
