// The identity of a record across devices and exports: a new UUID in its 36-character
// upper-case form.
#pragma once

#include <QString>
#include <QUuid>

inline QString newStableID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
