// The fixed instant of the connected-apps scenario with made-up data: the expiry of its tokens.
#pragma once

#include <QDateTime>

namespace ConnectedAppsQA {

inline QDateTime date()
{
    return QDateTime::fromSecsSinceEpoch(1780000000, Qt::UTC);
}

} // namespace ConnectedAppsQA
