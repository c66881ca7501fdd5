// Why an exchange with the broker or a provider failed at the HTTP level.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

struct ExternalTaskTransportError {
    enum class Kind {
        rateLimited,
        server,
        http,
        invalidRequest,
        invalidResponse,
        responseTooLarge,
        unauthorized,
        forbidden,
        identityMismatch,
        persistenceFailed,
    };

    Kind kind = Kind::invalidResponse;
    // server and http: the status.
    qint64 statusCode = 0;
    // rateLimited: when the provider said to try again.
    std::optional<QDateTime> retryAt;

    static ExternalTaskTransportError of(Kind kind) { return {kind}; }
    static ExternalTaskTransportError rateLimited(std::optional<QDateTime> retryAt)
    {
        return {Kind::rateLimited, 0, std::move(retryAt)};
    }
    static ExternalTaskTransportError status(Kind kind, qint64 statusCode)
    {
        return {kind, statusCode};
    }

    QString errorDescription() const;
    bool operator==(const ExternalTaskTransportError&) const = default;
};
