/*
 * Takes the ticket out of a callback URL after a fixed series of checks, and the first one that
 * fails decides the error. The URL's shape comes first, then token-like parameters, then provider
 * and state, then a reported error, then unknown parameters and last the ticket itself. Because of
 * this order a denial is believed only when it carries the flow's own state.
 */
#include "Integrations/ExternalTasks/ExternalTaskOAuthCallbackValidator.h"

#include "Platform/Core/Result.h"

#include <QMap>
#include <QSet>
#include <QUrlQuery>

using Platform::failure;

namespace {

const QSet<QString> sensitiveCallbackKeys{
    QStringLiteral("access_token"), QStringLiteral("authorization"), QStringLiteral("code"),
    QStringLiteral("id_token"), QStringLiteral("refresh_token")};
const QSet<QString> allowedKeys{QStringLiteral("provider"), QStringLiteral("state"),
                                QStringLiteral("ticket")};

// Compares ASCII ranges by hand because QChar's letter and digit tests also accept characters such
// as "é".
bool isTicketCharacter(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
           (code >= '0' && code <= '9') || code == '-' || code == '.' || code == '_';
}

bool isSingle(const QMap<QString, QStringList>& groups, const QString& name, const QString& value)
{
    // An absent name gives an empty list and fails. A repeated one fails even with equal values:
    // "state=a&state=a" gives two entries.
    const QStringList values = groups.value(name);
    return values.size() == 1 && values.front() == value;
}

} // namespace

namespace ExternalTaskOAuthCallbackValidator {

Platform::Result<QString, ExternalTaskOAuthError>
ticket(const QUrl& callback, ExternalTaskProvider provider, const QString& expectedState)
{
    const QString raw = ExternalTaskProviders::rawValue(provider);
    // Scheme and host are compared without regard to case, the path exactly, so an added trailing
    // slash is refused.
    if (!callback.isValid() || callback.scheme().toLower() != callbackScheme ||
        callback.host().toLower() != QLatin1String("callback") ||
        callback.path() != QLatin1Char('/') + raw || !callback.userName().isEmpty() ||
        !callback.password().isEmpty() || callback.hasFragment())
        return failure(ExternalTaskOAuthError::invalidCallback);
    QMap<QString, QStringList> groups;
    // Names are decoded before they are compared, so "%63ode" is recognised as "code". Values are
    // gathered in lists to keep repeats visible.
    for (const auto& [name, value] : QUrlQuery(callback).queryItems(QUrl::FullyDecoded))
        groups[name].push_back(value);
    for (const QString& name : groups.keys())
        if (sensitiveCallbackKeys.contains(name))
            return failure(ExternalTaskOAuthError::invalidState);
    if (!isSingle(groups, QStringLiteral("provider"), raw) ||
        !isSingle(groups, QStringLiteral("state"), expectedState))
        return failure(ExternalTaskOAuthError::invalidState);
    // front() is valid here since a present key has at least one value. An empty error is not a
    // denial; it fails below as an unknown parameter.
    if (groups.contains(QStringLiteral("error")) &&
        !groups.value(QStringLiteral("error")).front().isEmpty())
        return failure(ExternalTaskOAuthError::denied);
    for (const QString& name : groups.keys())
        if (!allowedKeys.contains(name))
            return failure(ExternalTaskOAuthError::invalidCallback);
    const QStringList tickets = groups.value(QStringLiteral("ticket"));
    // The limit counts UTF-8 bytes. Accepted characters take one byte each, so it equals 61440
    // characters, and a longer ticket is refused before its characters are scanned.
    if (tickets.size() != 1 || tickets.front().isEmpty() ||
        tickets.front().toUtf8().size() > longestTicket ||
        !std::all_of(tickets.front().cbegin(), tickets.front().cend(), isTicketCharacter))
        return failure(ExternalTaskOAuthError::invalidCallback);
    return tickets.front();
}

} // namespace ExternalTaskOAuthCallbackValidator
