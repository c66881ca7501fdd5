// GitHub's OAuth device flow (RFC 8628), with no client secret and no redirect: it asks for a
// device code and a user code ("read:user" only), then polls the token endpoint until GitHub
// grants a token, the user refuses or the code expires. Before and after every request and
// every pause it asks the caller's currency check, and ends as cancelled when it fails.
//
// The pauses and the codes' life run on a clock that keeps going while the computer is
// suspended (SuspendAwareClock), so a code that expired during a night's sleep is known to
// have expired on waking, and a pause is never stretched by the suspend.
#pragma once

#include "Integrations/GitHub/GitHubDeviceCode.h"
#include "Integrations/GitHub/GitHubOAuthDeviceFlowError.h"
#include "Integrations/OAuth/ServiceFailure.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Http/FormBody.h"

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
class SuspendAwareClock;
class UserDefaults;
} // namespace Platform

class GitHubOAuthDeviceFlow final : public QObject {
public:
    using Failure = ServiceFailure<GitHubOAuthDeviceFlowError>;
    template <class T> using Outcome = QFuture<Platform::Result<T, Failure>>;
    // True while the work may go on (the task wanted, no reset, the connection unchanged).
    using CurrencyCheck = std::function<bool()>;

    struct Services {
        Platform::HttpTransport& transport;
        Platform::UserDefaults& defaults;
        Platform::SuspendAwareClock& clock;
        CurrencyCheck requireCurrent;
        QUrl webBase;
    };

    explicit GitHubOAuthDeviceFlow(Services services, QObject* parent = nullptr);
    // A pause or request still running ends as cancelled.
    ~GitHubOAuthDeviceFlow() override;

    Outcome<GitHubDeviceCode> requestDeviceCode();
    Outcome<QString> pollForAccessToken(const GitHubDeviceCode& deviceCode);
    void cancel();

private:
    struct Poll;
    void pollOnce(const std::shared_ptr<Poll>& poll);
    void decide(const std::shared_ptr<Poll>& poll, const QByteArray& body);
    QFuture<Platform::Result<QByteArray, Failure>> post(const QString& path,
                                                        const Platform::FormBody::Fields& fields);
    bool isCurrent() const;

    Services m_services;
    Platform::CancellationSource m_cancellation;
};
