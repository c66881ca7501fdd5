/*
 * Joins account and path, or gives the account alone without a path.
 */
#include "Notes/Records/NotesFolder.h"

QString NotesFolder::displayName() const
{
    return path.isEmpty() ? accountName : accountName + QStringLiteral(" \u00B7 ") + path;
}
