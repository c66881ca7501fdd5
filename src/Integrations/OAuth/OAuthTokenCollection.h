// The stored document of a provider's tokens: one token per account and feature (e-mails
// compared without regard to case), in the order each pair was first stored, and the primary
// account's e-mail. `Token` is GoogleToken or MicrosoftToken.
#pragma once

#include "Integrations/Connections/ConnectedAppFeature.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

template <class Token> struct OAuthTokenCollection {
    std::optional<QString> primaryEmail;
    QList<Token> tokens;

    static bool sameEmail(const QString& a, const QString& b)
    {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }

    // None when the document is not one: "tokens" missing, or a token that does not decode.
    static std::optional<OAuthTokenCollection> decode(const QByteArray& data)
    {
        const QJsonDocument document = QJsonDocument::fromJson(data);
        if (!document.isObject())
            return std::nullopt;
        const QJsonObject object = document.object();
        const QJsonValue list = object.value(QStringLiteral("tokens"));
        const QJsonValue primary = object.value(QStringLiteral("primaryEmail"));
        if (!list.isArray() || !(primary.isUndefined() || primary.isNull() || primary.isString()))
            return std::nullopt;
        OAuthTokenCollection collection;
        if (primary.isString())
            collection.primaryEmail = primary.toString();
        for (const QJsonValue& entry : list.toArray()) {
            auto token = entry.isObject() ? Token::fromJson(entry.toObject()) : std::nullopt;
            if (!token)
                return std::nullopt;
            collection.tokens.push_back(*token);
        }
        return collection;
    }

    QByteArray encode() const
    {
        QJsonObject object;
        if (primaryEmail)
            object.insert(QStringLiteral("primaryEmail"), *primaryEmail);
        QJsonArray list;
        for (const Token& token : tokens)
            list.push_back(token.toJson());
        object.insert(QStringLiteral("tokens"), list);
        return QJsonDocument(object).toJson(QJsonDocument::Compact);
    }

    // Each token without a feature becomes, in its place, its email copy then its calendar one.
    bool migrateLegacyFeatures()
    {
        bool changed = false;
        QList<Token> migrated;
        for (const Token& token : tokens) {
            if (token.feature) {
                migrated.push_back(token);
                continue;
            }
            changed = true;
            for (const ConnectedAppFeature feature :
                 {ConnectedAppFeature::email, ConnectedAppFeature::calendar}) {
                Token copy = token;
                copy.feature = feature;
                migrated.push_back(copy);
            }
        }
        tokens = migrated;
        return changed;
    }

    void upsert(const Token& token, bool makePrimary)
    {
        bool replaced = false;
        for (Token& stored : tokens) {
            if (sameEmail(stored.email, token.email) && stored.feature == token.feature) {
                stored = token;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            tokens.push_back(token);
        if (makePrimary || !primaryEmail)
            primaryEmail = token.email;
    }

    void remove(const QString& email, ConnectedAppFeature feature)
    {
        tokens.removeIf([&](const Token& token) {
            return token.feature == feature && sameEmail(token.email, email);
        });
        if (!primaryEmail || !sameEmail(*primaryEmail, email))
            return;
        for (const Token& token : tokens)
            if (sameEmail(token.email, email))
                return;
        primaryEmail = tokens.isEmpty() ? std::nullopt : std::optional(tokens.front().email);
    }

    // The primary account's token, else the first; the mirror of the older single item.
    std::optional<Token> mirrorToken() const
    {
        const QString primary = primaryEmail.value_or(QString());
        for (const Token& token : tokens)
            if (sameEmail(token.email, primary))
                return token;
        if (tokens.isEmpty())
            return std::nullopt;
        return tokens.front();
    }
};
