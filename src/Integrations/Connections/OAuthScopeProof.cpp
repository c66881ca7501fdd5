/*
 * Turns the text of granted scopes into a list that, when there is one, holds at least one scope.
 */
#include "Integrations/Connections/OAuthScopeProof.h"

#include <QRegularExpression>
#include <QSet>

std::optional<QStringList> OAuthScopeProof::parse(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QStringList scopes;
    QSet<QString> seen;
    for (const QString& piece : text->split(blanks, Qt::SkipEmptyParts)) {
        // Folded for the comparison only: "Mail.Read mail.read openid" gives "Mail.Read" and
        // "openid".
        const QString folded = piece.toLower();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        scopes.push_back(piece);
    }
    if (scopes.isEmpty())
        return std::nullopt;
    return scopes;
}
