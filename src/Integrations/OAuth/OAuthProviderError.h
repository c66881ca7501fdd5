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
        forbidden
    };

    Kind kind = Kind::network;
    int statusCode = 0; // for http
    QString message;    // for network

    static OAuthProviderError http(int statusCode) { return {Kind::http, statusCode, {}}; }
    static OAuthProviderError network(const QString& message)
    {
        return {Kind::network, 0, message};
    }
    static OAuthProviderError of(Kind kind) { return {kind, 0, {}}; }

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
