/*
 * Gives each refusal of a provider read its Portuguese text and decides when two refusals are
 * equal. Both follow the kind, which alone says whether the provider fields carry meaning.
 */
#include "Integrations/ExternalTasks/ExternalTaskAdapterError.h"

QString ExternalTaskAdapterError::errorDescription() const
{
    using ExternalTaskProviders::displayName;
    switch (kind) {
    case Kind::notConfigured:
        return QStringLiteral("A leitura do ") + displayName(provider) +
               QStringLiteral(" ainda não foi configurada.");
    case Kind::providerMismatch:
        // The connection's own provider is named first and the expected one second.
        return QStringLiteral("A conexão ") + displayName(received) +
               QStringLiteral(" não pode ser usada na integração com ") + displayName(provider) +
               QLatin1Char('.');
    case Kind::cursorProviderMismatch:
        return QStringLiteral("A página solicitada pertence a outro provedor.");
    case Kind::cursorConnectionMismatch:
        return QStringLiteral("A página solicitada pertence a outra conta conectada.");
    case Kind::invalidNextCursor:
        return QStringLiteral("O provedor devolveu um cursor de paginação inválido.");
    case Kind::paginationCycle:
        return QStringLiteral("O provedor repetiu um cursor de paginação.");
    case Kind::paginationLimitExceeded:
        return QStringLiteral("A sincronização excedeu o limite seguro de páginas.");
    case Kind::resultLimitExceeded:
        return QStringLiteral("A sincronização excedeu o limite seguro de tarefas.");
    case Kind::invalidLimits:
        return QStringLiteral("Os limites locais de sincronização são inválidos.");
    }
    // Reached only by a value outside the enumeration, since each kind returns above.
    return {};
}

bool ExternalTaskAdapterError::operator==(const ExternalTaskAdapterError& other) const
{
    if (kind != other.kind)
        return false;
    // Provider fields count only for the kinds that use them: notConfigured for Jira and for Asana
    // differ, while two paginationCycle errors are equal whatever their provider fields hold.
    if (kind == Kind::notConfigured)
        return provider == other.provider;
    if (kind == Kind::providerMismatch)
        return provider == other.provider && received == other.received;
    return true;
}
