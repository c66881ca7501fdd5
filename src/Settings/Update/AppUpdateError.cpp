/*
 * Maps each error kind to the sentence shown to the user: fixed text for most, the status code
 * inserted for a server error, and the stored detail unchanged for the transport, decoding and
 * file kinds.
 */
#include "Settings/Update/AppUpdateError.h"

QString AppUpdateError::description() const
{
    // Without a default label the compiler can warn when a new kind has no case; the return after
    // the switch covers values outside the enumerators.
    switch (kind) {
    case Kind::server:
        return QStringLiteral("O servidor de atualizações respondeu com erro (") +
               QString::number(statusCode) + QStringLiteral(").");
    case Kind::notConfigured:
        return QStringLiteral("O servidor de atualizações não está configurado neste build.");
    case Kind::invalidManifest:
        return QStringLiteral("O servidor respondeu com informações de versão inválidas.");
    case Kind::checksumMismatch:
        return QStringLiteral("O arquivo baixado não confere com o publicado e foi descartado.");
    case Kind::missingChecksum:
        return QStringLiteral(
            "Esta versão ainda não tem uma verificação de integridade publicada.");
    case Kind::missingDownload:
        return QStringLiteral("Esta versão ainda não tem instalador para baixar.");
    case Kind::releaseWithdrawn:
        return QStringLiteral("Esta versão não está mais disponível para instalação.");
    case Kind::transport:
    case Kind::decoding:
    case Kind::file:
        return detail;
    }
    return detail;
}
