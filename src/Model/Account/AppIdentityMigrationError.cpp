/*
 * Turns an error's kind into a fixed Portuguese sentence. Some kinds share a sentence and the
 * status code is not part of the text, so code that must tell errors apart compares kind() and
 * status() instead.
 */
#include "Model/Account/AppIdentityMigrationError.h"

QString AppIdentityMigrationError::description() const
{
    switch (m_kind) {
    case Kind::keychainUnavailable:
        return QStringLiteral(
            "Não foi possível acessar as credenciais anteriores no chaveiro. Os dados foram preservados.");
    // Defaults that cannot be reached and defaults with invalid content read the same to the user.
    case Kind::defaultsUnavailable:
    case Kind::invalidDefaults:
        return QStringLiteral(
            "Não foi possível ler as configurações anteriores com segurança. Os dados foram preservados.");
    case Kind::invalidCredential:
        return QStringLiteral(
            "Uma credencial anterior não pôde ser migrada com segurança. Os dados foram preservados.");
    case Kind::invalidReceipt:
        return QStringLiteral(
            "O registro da migração de identidade precisa ser verificado antes de abrir o app.");
    case Kind::destinationConflict:
        return QStringLiteral(
            "Existem configurações ou credenciais diferentes no destino. A migração não substituiu essas escolhas.");
    case Kind::sourceChanged:
        return QStringLiteral(
            "Os dados anteriores mudaram durante a migração. Feche a versão anterior antes de tentar novamente.");
    // A failed write and a failed check share this text: either way the copy is unconfirmed.
    case Kind::verificationFailed:
    case Kind::defaultsWriteFailed:
        return QStringLiteral(
            "Não foi possível confirmar a cópia dos dados. A migração não foi concluída e a origem foi preservada.");
    case Kind::cleanupRequiresCompletedMigration:
        return QStringLiteral(
            "A exclusão da instalação anterior requer uma migração concluída e verificada.");
    case Kind::cleanupIncomplete:
        return QStringLiteral(
            "Não foi possível confirmar a remoção de todas as configurações e credenciais da instalação anterior.");
    }
    // Reached only by a value outside the enumerators, which yields a null string; the switch has
    // no default label, so a compiler can point out an unhandled kind.
    return {};
}
