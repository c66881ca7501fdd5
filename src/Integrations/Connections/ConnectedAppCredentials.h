// Where the tokens of every connected service are read and written: each Keychain call runs
// on one worker thread of its own, in the order asked, so the GUI never waits on the Secret
// Service (or its unlock prompt) and no two read-change-writes of a collection interleave.
// What must happen on the main thread afterwards happens in the continuations here: the first
// connection dates are remembered, and the revision of what changed is raised, which tells
// every open screen. Results arrive on the main thread, where their futures finish, and the
// futures not answered when this object ends are cancelled there. A first connection date is
// written before its token, so a kill between the two never leaves a token without its date.
#pragma once

#include "Integrations/Bitbucket/BitbucketTokenStore.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Integrations/Connections/ConnectedAppMetadata.h"
#include "Integrations/GitHub/GitHubTokenStore.h"
#include "Integrations/Google/GoogleTokenStore.h"
#include "Integrations/Microsoft/MicrosoftTokenStore.h"
#include "Platform/Async/OwnerThreadAnswers.h"
#include "Platform/Core/LiveInstances.h"
#include "Platform/Keychain/ClosableKeychain.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QThreadPool>
#include <chrono>
#include <memory>
#include <type_traits>

namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class ConnectedAppCredentials final : public QObject,
                                      public Platform::LiveInstances<ConnectedAppCredentials> {
public:
    // `lifecycle` is raised as tokens are removed or pasted; it must outlive this object.
    ConnectedAppCredentials(Platform::Keychain& keychain, Platform::UserDefaults& defaults,
                            const Platform::Clock& clock, ConnectedAppLifecycle& lifecycle,
                            QObject* parent = nullptr);
    // Never waits long on the keyring: the calls still queued fail at once, and a call the
    // keyring holds past `longestWaitOnClose`, or past the end of the quit's shutdown budget
    // (an unlock prompt no one answers), is left to the process's end. The call is not
    // cancelled: a Prompt.Dismiss of a running unlock aborts gnome-keyring 42 (an assertion in
    // its perform_next_unlock, with gcr's own prompter too), which would take every other
    // program's secrets with it; so the prompt stays until the user answers it.
    ~ConnectedAppCredentials() override;

    static constexpr std::chrono::milliseconds longestWaitOnClose{1500};

    // The revisions of the connections, which every user of a connection checks its work
    // against.
    ConnectedAppLifecycle& lifecycle() const { return m_lifecycle; }

    // Runs `work` with the keychain on the worker; its answer finishes the future on this
    // object's thread.
    template <class Work> auto onKeychain(Work work)
    {
        using Answer = std::invoke_result_t<Work&, Platform::Keychain&>;
        auto [future, give] = m_answers.expect<Answer>();
        m_worker->start([keychain = m_keychain, work = std::move(work), give = std::move(give)] {
            give(work(*keychain));
        });
        return future;
    }

    template <class Token>
    QFuture<std::optional<Token>> token(const std::optional<QString>& email,
                                        ConnectedAppFeature feature)
    {
        return onKeychain([email, feature](Platform::Keychain& keychain) {
            return store<Token>(keychain).token(email, feature);
        });
    }

    template <class Token> QFuture<QList<Token>> tokens(ConnectedAppFeature feature)
    {
        return onKeychain([feature](Platform::Keychain& keychain) {
            return store<Token>(keychain).tokens(feature);
        });
    }

    // Remembers the account's first connection date, then saves; a failed save forgets the
    // dates it added. No revision moves: a sign-in raises its own after checking, and a refresh
    // raises none.
    template <class Token>
    QFuture<bool> save(const Token& token, std::optional<ConnectedAppFeature> feature,
                       bool makePrimary)
    {
        const QStringList added = ConnectedAppMetadata::rememberConnection(
            m_defaults, Token::provider, token.email, now());
        return onKeychain([token, feature, makePrimary](Platform::Keychain& keychain) {
                   return store<Token>(keychain).save(token, feature, makePrimary);
               })
            .then(this, [this, added](bool saved) {
                if (!saved)
                    forget(added);
                return saved;
            });
    }

    // Disconnects one account from one feature and raises that connection's revision.
    template <class Token> QFuture<bool> remove(const QString& email, ConnectedAppFeature feature)
    {
        return onKeychain([email, feature](Platform::Keychain& keychain) {
                   return store<Token>(keychain).remove(email, feature);
               })
            .then(this, [this, email, feature](bool removed) {
                if (removed)
                    m_lifecycle.didConnect(
                        ConnectedAppConnectionKey::of(Token::provider, email, feature));
                return removed;
            });
    }

    // Every account of the provider: the items, the connection dates, and every snapshot.
    template <class Token> QFuture<bool> clear()
    {
        return onKeychain(
                   [](Platform::Keychain& keychain) { return store<Token>(keychain).clear(); })
            .then(this, [this](bool cleared) {
                if (cleared) {
                    ConnectedAppMetadata::clearConnection(m_defaults, Token::provider);
                    m_lifecycle.didDisconnect(Token::provider);
                }
                return cleared;
            });
    }

    QFuture<std::optional<QString>> gitHubToken();
    QFuture<bool> saveGitHubToken(const QString& token);
    QFuture<bool> clearGitHubToken();

    QFuture<std::optional<QString>> bitbucketToken();
    QFuture<bool> saveBitbucketToken(const QString& token);
    QFuture<bool> clearBitbucketToken();

private:
    template <class Token> static OAuthTokenStore<Token> store(Platform::Keychain& keychain)
    {
        return OAuthTokenStore<Token>(keychain, Token::keychainService());
    }
    // After a pasted token's item changed: its dates, then its revision.
    bool pastedTokenChanged(ConnectedAppID provider, bool saved, bool cleared);
    // A pasted token's save: its date first, forgotten again when the save fails.
    QFuture<bool> savePastedToken(ConnectedAppID provider, const QString& token,
                                  bool (*save)(Platform::Keychain&, const QString&));
    void forget(const QStringList& addedDates);
    QDateTime now() const;

    // Shared with the worker's jobs, which may outlive this object when the keyring never
    // answers.
    const std::shared_ptr<Platform::ClosableKeychain> m_keychain;
    Platform::UserDefaults& m_defaults;
    const Platform::Clock& m_clock;
    ConnectedAppLifecycle& m_lifecycle;
    std::unique_ptr<QThreadPool> m_worker;
    Platform::OwnerThreadAnswers m_answers;
};
