// Project and tag names are unique without regard to letter case.
#pragma once

#include <QString>

namespace IssueCommands {

inline bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace IssueCommands
