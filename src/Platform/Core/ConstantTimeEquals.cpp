/*
 * Gathers the differences of all byte pairs with XOR and OR, and judges them only after the last
 * one.
 */
#include "Platform/Core/ConstantTimeEquals.h"

#include <algorithm>

namespace Platform {

bool constantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    const qsizetype length = std::max(a.size(), b.size());
    // Unequal lengths count from the start; otherwise the zero padding would make "a" equal to "a"
    // followed by a NUL.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (qsizetype index = 0; index < length; ++index) {
        const auto left = index < a.size() ? static_cast<unsigned char>(a[index]) : 0;
        const auto right = index < b.size() ? static_cast<unsigned char>(b[index]) : 0;
        difference |= static_cast<unsigned char>(left ^ right);
    }
    return difference == 0;
}

} // namespace Platform
