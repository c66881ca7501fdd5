// Qt's JSON reader names its errors in English ("unterminated object"), which its Portuguese
// catalogue does not translate: the same in Portuguese, with where it stopped.
#pragma once

#include <QString>

struct QJsonParseError;

namespace Platform {

// "objeto sem fim (posição 17)"; empty for a read without error.
QString jsonParseErrorText(const QJsonParseError& error);

} // namespace Platform
