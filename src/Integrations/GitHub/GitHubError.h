// The error of every GitHub call, with the text the user sees.
#pragma once

#include <QString>

struct GitHubError {
    enum class Kind { http, network, noToken, unauthorized, forbidden, notFound };

    Kind kind = Kind::network;
    int statusCode = 0; // for http
    QString message;    // for network

    static GitHubError http(int statusCode) { return {Kind::http, statusCode, {}}; }
    static GitHubError network(const QString& message) { return {Kind::network, 0, message}; }
    static GitHubError of(Kind kind) { return {kind, 0, {}}; }

    QString errorDescription() const;

    bool operator==(const GitHubError&) const = default;
};
