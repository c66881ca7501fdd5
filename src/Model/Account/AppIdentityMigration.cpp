/*
 * Keeps three outcomes apart: no receipt is false, a numeric 1 is true, and any other stored value
 * is an error, so a damaged marker is not mistaken for an absent one.
 */
#include "Model/Account/AppIdentityMigration.h"

#include "Platform/Core/Result.h"

namespace AppIdentityMigration {

Platform::Result<bool, AppIdentityMigrationError>
hasCompletedReceipt(const std::optional<QVariantMap>& defaultsDomain)
{
    if (!defaultsDomain || !defaultsDomain->contains(receiptKey))
        return false;
    const QVariant value = defaultsDomain->value(receiptKey);
    // The type is checked first because QVariant would also convert true or the text "1" to 1. A
    // double 1.0 passes; 1.2 does not.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        if (value.toLongLong() == 1)
            return true;
        break;
    case QMetaType::Double:
        if (value.toDouble() == 1.0)
            return true;
        break;
    default: // a Boolean, text, a date, a list: never a receipt
        break;
    }
    return Platform::failure(
        AppIdentityMigrationError(AppIdentityMigrationError::Kind::invalidReceipt));
}

} // namespace AppIdentityMigration
