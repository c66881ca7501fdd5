/*
 * Passes keychain calls to items implemented by a module loaded at run time. The instance calls go
 * through one helper, which runs the pending wait, gets the module's items and turns a missing
 * module into an error. Keychains made without a module share a single one for the process, which
 * the static openSession() also uses, without the wait.
 */
#include "Platform/Keychain/SecretServiceKeychain.h"

#include <mutex>
#include <utility>

namespace Platform {

namespace {

// The module's entry (SecretService/LibsecretItems.cpp).
constexpr const char* makeItemsEntry = "orvMakeSecretServiceItems";
constexpr const char* unavailableNote = "O chaveiro do sistema não está disponível";

// The local static is built on the first call, and the language makes that safe when several
// threads arrive together.
SecretServiceKeychain::Module& processModule()
{
    static SecretServiceKeychain::Module module(
        ProgramModules::besideProgram(QStringLiteral(ORV_SECRET_SERVICE_MODULE)), makeItemsEntry,
        unavailableNote);
    return module;
}

// Shared by all instances, whichever module they use, so a stored function runs once for all of
// them rather than once for each.
std::mutex beforeFirstCallMutex;
std::function<void()> beforeFirstCall;

// Held while it runs, so that a call on another thread waits for it too.
void runBeforeFirstCall()
{
    const std::lock_guard lock(beforeFirstCallMutex);
    if (beforeFirstCall)
        std::exchange(beforeFirstCall, {})();
}

// A call on the module's items, after the first call's wait; refused when the module did not
// load.
template <class T, class Call>
Result<T, KeychainError> onItems(SecretServiceKeychain::Module& module, Call call)
{
    // The wait comes before the module is asked for, so what it waits for has ended before this
    // call uses the items.
    runBeforeFirstCall();
    SecretServiceItems* loaded = module.get();
    if (!loaded)
        return failure(KeychainError{SecretServiceKeychain::unavailableText});
    return call(*loaded);
}

} // namespace

SecretServiceKeychain::SecretServiceKeychain() : m_module(processModule()) {}

// The keychain does not own `module`, which must outlive it.
SecretServiceKeychain::SecretServiceKeychain(Module& module) : m_module(module) {}

std::unique_ptr<SecretServiceKeychain::Module> SecretServiceKeychain::moduleAt(const QString& path)
{
    // Differs from the process's module only in its path. The caller owns the result and must keep
    // it longer than the keychains built on it.
    return std::make_unique<Module>(path, makeItemsEntry, unavailableNote);
}

Result<std::optional<QByteArray>, KeychainError> SecretServiceKeychain::read(const QString& service,
                                                                             const QString& account)
{
    return onItems<std::optional<QByteArray>>(
        m_module, [&](SecretServiceItems& items) { return items.read(service, account); });
}

Result<void, KeychainError>
SecretServiceKeychain::write(const QString& service, const QString& account, const QByteArray& data)
{
    return onItems<void>(
        m_module, [&](SecretServiceItems& items) { return items.write(service, account, data); });
}

Result<void, KeychainError> SecretServiceKeychain::remove(const QString& service,
                                                          const QString& account)
{
    return onItems<void>(m_module,
                         [&](SecretServiceItems& items) { return items.remove(service, account); });
}

Result<void, KeychainError> SecretServiceKeychain::removeAll(const QString& service)
{
    return onItems<void>(m_module,
                         [&](SecretServiceItems& items) { return items.removeAll(service); });
}

Result<QList<QByteArray>, KeychainError> SecretServiceKeychain::readAll(const QString& service)
{
    return onItems<QList<QByteArray>>(
        m_module, [&](SecretServiceItems& items) { return items.readAll(service); });
}

Result<bool, KeychainError> SecretServiceKeychain::unlock()
{
    return onItems<bool>(m_module, [](SecretServiceItems& items) { return items.unlock(); });
}

bool SecretServiceKeychain::openSession()
{
    // Goes round onItems because the pending wait may be joining the very thread that runs this;
    // waiting for it here would deadlock.
    SecretServiceItems* loaded = processModule().get();
    return loaded && loaded->openSession();
}

void SecretServiceKeychain::setBeforeFirstCall(std::function<void()> wait)
{
    // Blocks while an earlier function is running, and replaces one that has not run yet. Set
    // after calls were already made, it runs before the next one.
    const std::lock_guard lock(beforeFirstCallMutex);
    beforeFirstCall = std::move(wait);
}

} // namespace Platform
