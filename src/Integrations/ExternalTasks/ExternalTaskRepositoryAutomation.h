// The GitHub and Bitbucket repositories a task names: every form of a repository link
// (https, ssh, "git@host:owner/repo") reduced to one key, "host/owner/repo" in lower case.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace ExternalTaskRepositoryAutomation {

// None when the text names no repository on one of the two hosts.
std::optional<QString> repositoryKey(const QString& text);
// The URLs that have a key, the first of each key, in the given order and unchanged.
QList<QUrl> normalizedRepositoryURLs(const QList<QUrl>& urls);
// The repository links in the text, in order of first appearance, one per repository.
QList<QUrl> repositoryURLs(const std::optional<QString>& text);

} // namespace ExternalTaskRepositoryAutomation
