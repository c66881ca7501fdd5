#include "Notes/Records/NotesFolder.h"

QString NotesFolder::displayName() const
{
    return accountName + QStringLiteral(" \u00B7 ") + path;
}
