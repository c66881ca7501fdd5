/*
 * Picks one Portuguese phrase for a Qt network error, putting errors that mean the same to the
 * user under one text, as the five proxy errors are.
 */
#include "Platform/QtNetwork/NetworkErrorText.h"

namespace Platform {

QString networkErrorText(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("o servidor recusou a conexão");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("o servidor encerrou a conexão");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("servidor não encontrado");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("não foi possível estabelecer uma conexão segura");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return QStringLiteral("a rede está indisponível");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("falha no proxy da rede");
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("o servidor respondeu fora do protocolo HTTP");
    // Takes every value not listed above, including NoError, which would also read as a failure,
    // so the caller must rule out success first. TimeoutError lands here too; the HTTP exchange
    // reports timeouts as a kind of their own before it asks for a text.
    default:
        return QStringLiteral("falha na comunicação com o servidor");
    }
}

} // namespace Platform
