/*
 * Builds the Keychain session store and the overlay store of the application folder, runs the
 * deletion on both and returns its outcome as a LocalDataErasure. The stores are made on the spot
 * for one call, so the hook keeps just the Keychain reference and the folder.
 */
#include "Integrations/ExternalTasks/ExternalTaskLocalDataHook.h"

#include "Integrations/ExternalTasks/ExternalTaskLocalAccountDeletion.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthKeychainStore.h"
#include "Integrations/ExternalTasks/FileExternalTaskScheduleOverlayStore.h"

ExternalTaskLocalDataHook::ExternalTaskLocalDataHook(Platform::Keychain& keychain,
                                                     QString applicationFolder)
    : m_keychain(keychain), m_applicationFolder(std::move(applicationFolder))
{
}

LocalDataErasure ExternalTaskLocalDataHook::eraseLocal()
{
    ExternalTaskOAuthKeychainStore sessionStore(
        m_keychain, ExternalTaskOAuthKeychainStore::defaultServicePrefix);
    // Both stores are locals passed by reference, which is enough because perform() finishes
    // before it returns.
    auto overlayStore =
        FileExternalTaskScheduleOverlayStore::inApplicationFolder(m_applicationFolder);
    return ExternalTaskLocalAccountDeletion::perform(sessionStore, overlayStore).erasure();
}
