// The error of GitHub's device flow, with the text the user sees. `network` is a transport
// failure, shown as the other clients show theirs.
#pragma once

#include <QString>

struct GitHubOAuthDeviceFlowError {
    enum class Kind {
        github,
        http,
        missingClientID,
        invalidResponse,
        authorizationPending,
        slowDown,
        expired,
        accessDenied,
        incorrectClientCredentials,
        network,
    };

    Kind kind = Kind::invalidResponse;
    int statusCode = 0; // for http
    QString message;    // for github and network

    static GitHubOAuthDeviceFlowError of(Kind kind) { return {kind, 0, {}}; }
    static GitHubOAuthDeviceFlowError http(int statusCode) { return {Kind::http, statusCode, {}}; }
    static GitHubOAuthDeviceFlowError github(const QString& message)
    {
        return {Kind::github, 0, message};
    }
    static GitHubOAuthDeviceFlowError network(const QString& message)
    {
        return {Kind::network, 0, message};
    }

    QString errorDescription() const;

    bool operator==(const GitHubOAuthDeviceFlowError&) const = default;
};
