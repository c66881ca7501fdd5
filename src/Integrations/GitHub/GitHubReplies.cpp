/*
 * Decodes GitHub's JSON replies into small structs. Each `decode` parses the body to an object,
 * then pulls its keys through the helpers, which answer none for a missing key as well as for one
 * of the wrong type. A single none ends the decode, so a caller gets a complete value or nothing.
 */
#include "Integrations/GitHub/GitHubReplies.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

std::optional<QJsonObject> gitHubObject(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

// Malformed JSON gives a null document, which fails the same test as a top-level array.
std::optional<QJsonObject> gitHubDocumentObject(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// A missing key reads as an undefined value, which is not a string, so absent, null and number all
// give none.
std::optional<QString> gitHubString(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

std::optional<GitHubUser> GitHubUser::decode(const QByteArray& body)
{
    const auto object = gitHubDocumentObject(body);
    const auto login = object ? gitHubString(*object, QStringLiteral("login")) : std::nullopt;
    if (!login)
        return std::nullopt;
    return GitHubUser{*login};
}

std::optional<GitHubPullRequest> GitHubPullRequest::decode(const QByteArray& body)
{
    const auto object = gitHubDocumentObject(body);
    if (!object)
        return std::nullopt;
    const auto state = gitHubString(*object, QStringLiteral("state"));
    // Kept raw until its type is checked: `toBool()` alone would turn a missing key into false,
    // and an incomplete reply would pass for an unmerged pull request.
    const QJsonValue merged = object->value(QStringLiteral("merged"));
    const auto head = gitHubObject(object->value(QStringLiteral("head")));
    if (!state || !merged.isBool() || !head)
        return std::nullopt;
    const auto sha = gitHubString(*head, QStringLiteral("sha"));
    const auto ref = gitHubString(*head, QStringLiteral("ref"));
    if (!sha || !ref)
        return std::nullopt;
    return GitHubPullRequest{*state, merged.toBool(), {*sha, *ref}};
}

std::optional<GitHubCombinedStatus> GitHubCombinedStatus::decode(const QByteArray& body)
{
    const auto object = gitHubDocumentObject(body);
    const auto state = object ? gitHubString(*object, QStringLiteral("state")) : std::nullopt;
    if (!state)
        return std::nullopt;
    return GitHubCombinedStatus{*state};
}
