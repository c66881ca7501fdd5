// The replies the client reads, decoded strictly: every listed key must be present with its
// JSON type; other keys are ignored.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct GitHubUser {
    QString login;
    static std::optional<GitHubUser> decode(const QByteArray& body);
};

struct GitHubPullRequest {
    struct Head {
        QString sha;
        QString ref;
    };
    QString state;
    bool merged = false;
    Head head;
    static std::optional<GitHubPullRequest> decode(const QByteArray& body);
};

struct GitHubCombinedStatus {
    QString state;
    static std::optional<GitHubCombinedStatus> decode(const QByteArray& body);
};
