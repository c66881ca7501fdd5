/*
 * Opens a second, reading connection from a given database and hands its ownership to the caller,
 * or returns the error taken from the failed one.
 */
#include "Platform/Store/ReadOnlyConnection.h"

#include "Platform/Core/Result.h"

namespace Store {

Result<std::unique_ptr<ReadOnlyConnection>, StoreError>
ReadOnlyConnection::open(const SqlDatabase& of)
{
    std::unique_ptr<ReadOnlyConnection> connection(new ReadOnlyConnection);
    if (!connection->m_database.openReadOnly(of))
        return failure(connection->m_database.error(
            QStringLiteral("Não foi possível abrir uma leitura do banco local")));
    return connection;
}

} // namespace Store
