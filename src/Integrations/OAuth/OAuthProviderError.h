// The error of a Google or Microsoft call, with the text the user sees. The two providers share
// their cases and differ in their words; `Texts` gives them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

template <class Texts> struct OAuthProviderError {
    enum class Kind {
        http,
        network,
        notConfigured,
        noToken,
        unauthorized,
        insufficientScope,
        forbidden,
        refusedInBrowser // the provider's consent page sent an "error" back
    };

    Kind kind = Kind::network;
    int statusCode = 0; // for http
    QString message;    // for network; the provider's code for refusedInBrowser

    static OAuthProviderError http(int statusCode) { return {Kind::http, statusCode, {}}; }
    static OAuthProviderError network(const QString& message)
    {
        return {Kind::network, 0, message};
    }
    static OAuthProviderError of(Kind kind) { return {kind, 0, {}}; }
    static OAuthProviderError refused(const QString& providerError)
    {
        return {Kind::refusedInBrowser, 0, providerError};
    }

    QString errorDescription() const
    {
        switch (kind) {
        case Kind::http:
            return Texts::httpLead + QString::number(statusCode) + QStringLiteral(").");
        case Kind::network:
            return QStringLiteral("Falha de rede: ") + message + QLatin1Char('.');
        case Kind::notConfigured:
            return Texts::notConfigured;
        case Kind::noToken:
            return Texts::noToken;
        case Kind::unauthorized:
            return Texts::unauthorized;
        case Kind::insufficientScope:
            return Texts::insufficientScope;
        case Kind::forbidden:
            return Texts::forbidden;
        case Kind::refusedInBrowser:
            // "access_denied" is the user's own no; any other code is the provider's.
            if (message == QLatin1String("access_denied"))
                return QStringLiteral("Acesso recusado no navegador.");
            return QStringLiteral("A autorização foi recusada no navegador (") + message +
                   QStringLiteral(").");
        }
        return {};
    }

    // Whether a 403 body names a missing scope: UTF-8 text, lower-cased, holding a marker.
    static bool indicatesInsufficientScope(const QByteArray& body)
    {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = QString(utf8.decode(body)).toLower();
        if (utf8.hasError())
            return false;
        for (const char* marker : Texts::scopeMarkers)
            if (text.contains(QLatin1String(marker)))
                return true;
        return false;
    }

    bool operator==(const OAuthProviderError&) const = default;
};
