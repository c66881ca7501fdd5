/*
 * Turns an error's kind into Portuguese text in two forms: reason() gives a short phrase without a
 * full stop, and description() gives whole sentences. Neither switch has a default, so a compiler
 * that warns about unhandled enumerators can point out a kind added later without its text.
 */
#include "Platform/Http/HttpError.h"

namespace Platform {

QString HttpError::reason() const
{
    switch (kind) {
    case Kind::cancelled:
        return QStringLiteral("requisição cancelada");
    case Kind::timedOut:
        return QStringLiteral("tempo limite esgotado");
    case Kind::tooSlow:
        return QStringLiteral("o servidor respondeu devagar demais");
    case Kind::tlsRequired:
        return QStringLiteral("conexão sem TLS recusada");
    case Kind::invalidUrl:
        return QStringLiteral("URL inválida");
    case Kind::invalidHeader:
        return QStringLiteral("cabeçalho inválido");
    case Kind::networkFailure:
        // The text is whatever the error carries, so an empty detail gives an empty reason.
        // description() wraps the same detail in a sentence: "host not found" becomes "Falha de
        // rede: host not found.".
        return detail;
    case Kind::redirectRefused:
        return QStringLiteral("redirecionamento recusado");
    case Kind::bodyTooLarge:
        return QStringLiteral("resposta grande demais");
    }
    // Reached only by a value that none of the cases names.
    return detail;
}

QString HttpError::description() const
{
    switch (kind) {
    case Kind::cancelled:
        return QStringLiteral("A requisição foi cancelada.");
    case Kind::timedOut:
        return QStringLiteral("A requisição excedeu o tempo limite.");
    case Kind::tooSlow:
        return QStringLiteral(
            "O servidor respondeu devagar demais e a resposta não chegou a tempo. A rede está funcionando; tente novamente mais tarde.");
    case Kind::tlsRequired:
        return QStringLiteral("Conexão recusada: o endereço precisa usar HTTPS.");
    case Kind::invalidUrl:
        return QStringLiteral("Endereço da requisição inválido.");
    case Kind::invalidHeader:
        return QStringLiteral("Cabeçalho da requisição inválido.");
    case Kind::networkFailure:
        return QStringLiteral("Falha de rede: %1.").arg(detail);
    case Kind::redirectRefused:
        return QStringLiteral("Redirecionamento recusado.");
    case Kind::bodyTooLarge:
        return QStringLiteral("A resposta do servidor excede o tamanho permitido.");
    }
    // Unlike reason(), a value without a case gives an empty string here and drops the detail.
    return {};
}

} // namespace Platform
