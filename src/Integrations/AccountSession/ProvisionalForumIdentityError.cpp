#include "Integrations/AccountSession/ProvisionalForumIdentityError.h"

QString ProvisionalForumIdentityError::description() const
{
    switch (m_kind) {
    case Kind::randomGeneration:
        return QStringLiteral("Não foi possível criar a credencial provisória deste computador.");
    case Kind::keychain:
        return QStringLiteral(
            "Não foi possível proteger a identidade provisória no chaveiro deste computador.");
    case Kind::invalidName:
        return QStringLiteral("Digite um nome entre 1 e 60 caracteres.");
    }
    return {};
}
