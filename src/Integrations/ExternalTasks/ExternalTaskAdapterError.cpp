#include "Integrations/ExternalTasks/ExternalTaskAdapterError.h"

QString ExternalTaskAdapterError::errorDescription() const
{
    using ExternalTaskProviders::displayName;
    switch (kind) {
    case Kind::notConfigured:
        return QStringLiteral("A leitura do ") + displayName(provider) +
               QStringLiteral(" ainda nao foi configurada.");
    case Kind::providerMismatch:
        return QStringLiteral("A conexao ") + displayName(received) +
               QStringLiteral(" nao pode ser usada no adapter ") + displayName(provider) +
               QLatin1Char('.');
    case Kind::cursorProviderMismatch:
        return QStringLiteral("A pagina solicitada pertence a outro provedor.");
    case Kind::cursorConnectionMismatch:
        return QStringLiteral("A pagina solicitada pertence a outra conta conectada.");
    case Kind::invalidNextCursor:
        return QStringLiteral("O provedor devolveu um cursor de paginacao invalido.");
    case Kind::paginationCycle:
        return QStringLiteral("O provedor repetiu um cursor de paginacao.");
    case Kind::paginationLimitExceeded:
        return QStringLiteral("A sincronizacao excedeu o limite seguro de paginas.");
    case Kind::resultLimitExceeded:
        return QStringLiteral("A sincronizacao excedeu o limite seguro de tarefas.");
    case Kind::invalidLimits:
        return QStringLiteral("Os limites locais de sincronizacao sao invalidos.");
    }
    return {};
}

bool ExternalTaskAdapterError::operator==(const ExternalTaskAdapterError& other) const
{
    if (kind != other.kind)
        return false;
    if (kind == Kind::notConfigured)
        return provider == other.provider;
    if (kind == Kind::providerMismatch)
        return provider == other.provider && received == other.received;
    return true;
}
