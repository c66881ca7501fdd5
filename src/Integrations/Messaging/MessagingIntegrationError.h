// Why a messaging connection could not be validated or stored, with the Portuguese text the
// setup sheet shows.
#pragma once

#include <QString>

struct MessagingIntegrationError {
    enum class Kind {
        invalidConfiguration, // `detail` names the field or the problem
        http,                 // `status` is the provider's answer
        network,              // `detail` says how the transfer failed
        unauthorized,
        forbidden,
        invalidResponse,
        keychain,
    };

    Kind kind = Kind::invalidResponse;
    QString detail;
    int status = 0;

    static MessagingIntegrationError of(Kind kind) { return {kind, {}, 0}; }
    static MessagingIntegrationError invalidConfiguration(const QString& field)
    {
        return {Kind::invalidConfiguration, field, 0};
    }
    static MessagingIntegrationError http(int status) { return {Kind::http, {}, status}; }
    static MessagingIntegrationError network(const QString& message)
    {
        return {Kind::network, message, 0};
    }

    QString errorDescription() const;

    bool operator==(const MessagingIntegrationError&) const = default;
};
