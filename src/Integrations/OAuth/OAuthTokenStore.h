// The Keychain items of one provider's tokens: "oauth.accounts" holds the collection, and
// "oauth" the single token of older versions, read once to migrate and kept since as a mirror
// of the primary account's token. Nothing lives in memory: every call reads the items afresh
// and every change writes them back at once. Calls block on the Secret Service, so they run
// on ConnectedAppCredentials's worker, which also serialises every read, change and write;
// the revision bumps and connection dates are that class's, on the main thread.
#pragma once

#include "Integrations/OAuth/OAuthTokenCollection.h"
#include "Platform/Core/Result.h"
#include "Platform/Keychain/Keychain.h"

#include <QCollator>
#include <QJsonDocument>
#include <algorithm>

template <class Token> class OAuthTokenStore {
public:
    using Collection = OAuthTokenCollection<Token>;

    static inline const QString collectionAccount = QStringLiteral("oauth.accounts");
    static inline const QString legacyAccount = QStringLiteral("oauth");

    OAuthTokenStore(Platform::Keychain& keychain, QString service)
        : m_keychain(keychain), m_service(std::move(service))
    {
    }

    // Every token of the feature: by e-mail (case-insensitive, in the user's locale), the
    // primary account first when the provider's tokens put it there.
    QList<Token> tokens(ConnectedAppFeature feature) const
    {
        const Collection collection = tokenCollection();
        QList<Token> found;
        for (const Token& token : collection.tokens)
            if (token.feature == feature)
                found.push_back(token);
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const QString primary = collection.primaryEmail.value_or(QString());
        std::stable_sort(found.begin(), found.end(), [&](const Token& a, const Token& b) {
            if constexpr (Token::primaryFirst) {
                if (Collection::sameEmail(a.email, primary))
                    return true;
                if (Collection::sameEmail(b.email, primary))
                    return false;
            }
            return collator.compare(a.email, b.email) < 0;
        });
        return found;
    }

    // The account's token of the feature, never another account's; with no e-mail, the
    // primary account's, else the first.
    std::optional<Token> token(const std::optional<QString>& email,
                               ConnectedAppFeature feature) const
    {
        const Collection collection = tokenCollection();
        QList<Token> kept;
        for (const Token& token : collection.tokens)
            if (token.feature == feature)
                kept.push_back(token);
        if (email && !email->isEmpty())
            return first(kept, *email);
        if (collection.primaryEmail)
            if (auto primary = first(kept, *collection.primaryEmail))
                return primary;
        if (kept.isEmpty())
            return std::nullopt;
        return kept.front();
    }

    // The primary account's first token of either feature, else the first, else the older item.
    std::optional<Token> anyToken() const
    {
        const Collection collection = tokenCollection();
        if (collection.primaryEmail)
            if (auto primary = first(collection.tokens, *collection.primaryEmail))
                return primary;
        if (!collection.tokens.isEmpty())
            return collection.tokens.front();
        return legacyToken();
    }

    bool save(Token token, std::optional<ConnectedAppFeature> feature, bool makePrimary) const
    {
        if (feature)
            token.feature = feature;
        Collection collection = tokenCollection();
        collection.upsert(token, makePrimary);
        if (!write(collection.encode(), collectionAccount))
            return false;
        if (collection.primaryEmail && Collection::sameEmail(*collection.primaryEmail, token.email))
            write(encodedToken(token), legacyAccount);
        return true;
    }

    bool remove(const QString& email, ConnectedAppFeature feature) const
    {
        Collection collection = tokenCollection();
        collection.remove(email, feature);
        return persist(collection);
    }

    // Both items gone; false when a deletion failed (the second is not tried after the first).
    bool clear() const
    {
        return m_keychain.remove(m_service, legacyAccount).ok() &&
               m_keychain.remove(m_service, collectionAccount).ok();
    }

    Collection tokenCollection() const
    {
        if (const auto data = read(collectionAccount))
            if (auto collection = Collection::decode(*data)) {
                if (collection->migrateLegacyFeatures())
                    write(collection->encode(), collectionAccount);
                return *collection;
            }
        const auto legacy = legacyToken();
        if (!legacy)
            return {};
        Collection migrated;
        migrated.primaryEmail = legacy->email;
        for (const ConnectedAppFeature feature :
             {ConnectedAppFeature::email, ConnectedAppFeature::calendar}) {
            Token copy = *legacy;
            copy.feature = feature;
            migrated.tokens.push_back(copy);
        }
        write(migrated.encode(), collectionAccount);
        return migrated;
    }

private:
    static std::optional<Token> first(const QList<Token>& tokens, const QString& email)
    {
        for (const Token& token : tokens)
            if (Collection::sameEmail(token.email, email))
                return token;
        return std::nullopt;
    }

    static QByteArray encodedToken(const Token& token)
    {
        return QJsonDocument(token.toJson()).toJson(QJsonDocument::Compact);
    }

    std::optional<Token> legacyToken() const
    {
        const auto data = read(legacyAccount);
        if (!data)
            return std::nullopt;
        const QJsonDocument document = QJsonDocument::fromJson(*data);
        if (!document.isObject())
            return std::nullopt;
        return Token::fromJson(document.object());
    }

    bool persist(Collection collection) const
    {
        const auto mirror = collection.mirrorToken();
        if (!mirror) {
            if (!m_keychain.remove(m_service, legacyAccount).ok())
                return false;
            return write(collection.encode(), collectionAccount);
        }
        if (!write(encodedToken(*mirror), legacyAccount))
            return false;
        collection.primaryEmail = mirror->email;
        return write(collection.encode(), collectionAccount);
    }

    std::optional<QByteArray> read(const QString& account) const
    {
        auto found = m_keychain.read(m_service, account);
        if (!found)
            return std::nullopt;
        return found.value();
    }

    bool write(const QByteArray& data, const QString& account) const
    {
        return m_keychain.write(m_service, account, data).ok();
    }

    Platform::Keychain& m_keychain;
    const QString m_service;
};
