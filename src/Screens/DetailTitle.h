// The detail column's header for a selection: the item's title and the label of its kind.
#pragma once

#include <QString>

struct DetailTitle {
    QString title;
    QString kind;
    bool operator==(const DetailTitle&) const = default;
};
