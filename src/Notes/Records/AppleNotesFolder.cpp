/*
 * Joins account name and path with a middle dot, as in "Home · Work".
 */
#include "Notes/Records/AppleNotesFolder.h"

QString AppleNotesFolder::displayName() const
{
    return accountName + QStringLiteral(" \u00B7 ") + path;
}
