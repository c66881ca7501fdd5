// The error of the Bitbucket call, with the text the user sees.
#pragma once

#include <QString>

struct BitbucketError {
    enum class Kind { http, network, noToken, unauthorized, forbidden };

    Kind kind = Kind::network;
    int statusCode = 0; // for http
    QString message;    // for network

    static BitbucketError http(int statusCode) { return {Kind::http, statusCode, {}}; }
    static BitbucketError network(const QString& message) { return {Kind::network, 0, message}; }
    static BitbucketError of(Kind kind) { return {kind, 0, {}}; }

    QString errorDescription() const;

    bool operator==(const BitbucketError&) const = default;
};
