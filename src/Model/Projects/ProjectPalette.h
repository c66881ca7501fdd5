// The colour names a project or a tag may carry; the colours themselves are the design
// system's. A stored name is valid only when it equals one of these exactly.
#pragma once

#include <QStringList>

namespace ProjectPalette {

inline const QStringList& names()
{
    static const QStringList list{"blue",   "green", "orange", "red",
                                  "purple", "pink",  "teal",   "gray"};
    return list;
}

inline bool isPaletteName(const QString& name)
{
    return names().contains(name, Qt::CaseSensitive);
}

} // namespace ProjectPalette
