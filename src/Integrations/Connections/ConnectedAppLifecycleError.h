// A refreshed credential that passed every check but could not be stored.
#pragma once

#include <QString>

struct ConnectedAppLifecycleError {
    enum class Kind { persistenceFailed };
    Kind kind = Kind::persistenceFailed;

    QString errorDescription() const
    {
        return QStringLiteral("Não foi possível atualizar as credenciais no chaveiro.");
    }

    bool operator==(const ConnectedAppLifecycleError&) const = default;
};
