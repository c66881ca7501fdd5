/*
 * Refuses on request, whatever the guard, and counts commit attempts, even failing ones.
 */
#include "StoreWriteGate.h"

std::optional<QString> StoreWriteGate::ownRefusal(Guard) const
{
    if (refuses)
        return QStringLiteral("refused");
    return std::nullopt;
}

std::optional<QString> StoreWriteGate::commit()
{
    ++saves;
    return WriteGate::commit();
}
