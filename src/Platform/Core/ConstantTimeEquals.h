// Equality of two secrets in a time that depends only on the longer length, never on where
// they first differ: every byte of the longer one is visited, a missing byte counting as 0.
#pragma once

#include <QByteArray>

namespace Platform {

bool constantTimeEquals(const QByteArray& a, const QByteArray& b);

} // namespace Platform
