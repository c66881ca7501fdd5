// Strong numbers as readers know them. The Greek New Testament numbers its words with a fifth
// digit: 0 for Strong's own word ("G17220" is Strong's G1722), any other digit for a word Strong
// has no number for ("G41775", πολλά, sits between G4177 and G4178).
#pragma once

#include <QString>

#include <optional>

namespace BibleKit::StrongNumbers {

// "G17220" as "G1722"; every other number as it is.
std::optional<QString> strongsOwn(const std::optional<QString>& number);
// True for a five-digit Greek number whose fifth digit is not 0: no Strong's entry is its own.
bool isBeyondStrongs(const QString& number);

} // namespace BibleKit::StrongNumbers
