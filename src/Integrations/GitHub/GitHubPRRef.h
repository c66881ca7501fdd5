// A pull request named by its web address: owner, repository and number. The address must be
// on GitHub's web host itself or one of its subdomains, matched label by label, and owner and
// repository must be real path segments (never "." or ".."), since both end up in API paths.
// The path is split at "/" before each piece is percent-decoded, so an encoded "/" never
// makes a new segment.
#pragma once

#include <QString>
#include <optional>

struct GitHubPRRef {
    QString owner;
    QString repo;
    qint64 number = 0;

    // GitHub's web host, as the sync's messages name it.
    static QString webHost() { return QStringLiteral("github.com"); }
    // True for the web host and its subdomains only ("github.com.example.net" is not one).
    static bool isGitHubHost(const QString& host);

    // None when the text is not a pull-request address.
    static std::optional<GitHubPRRef> fromPullRequestURL(const QString& text);

    bool operator==(const GitHubPRRef&) const = default;
};
