// Which mail service an inbox message came from.
#pragma once

#include <QString>

enum class InboxProvider { google, microsoft };

inline QString rawValue(InboxProvider provider)
{
    return provider == InboxProvider::microsoft ? QStringLiteral("microsoft")
                                                : QStringLiteral("google");
}
