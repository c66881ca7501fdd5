/*
 * Decides whether a header can go on the wire, testing its name against an allowed character set
 * and its value against three forbidden bytes.
 */
#include "Platform/Http/HttpHeader.h"

#include <QByteArrayView>
#include <algorithm>

namespace Platform {

namespace {

bool isTokenCharacter(char c)
{
    static constexpr QByteArrayView punctuation("!#$%&'*+-.^_`|~");
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           punctuation.contains(c);
}

} // namespace

bool HttpHeader::isWellFormed() const
{
    // all_of is true for an empty range, so an empty name needs its own test.
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), isTokenCharacter))
        return false;
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

} // namespace Platform
