/*
 * Turns the error into Portuguese text around m_payload; every case but missingResource reads as a
 * blocked distribution.
 */
#include "BibleKit/Storage/BibleBundledDataError.h"

namespace BibleKit {

QString BibleBundledDataError::description() const
{
    if (m_case == Case::missingResource)
        return QStringLiteral("Recurso bíblico ausente: ") + m_payload + u'.';
    return QStringLiteral("Distribuição do corpus bloqueada: ") + m_payload;
}

} // namespace BibleKit
