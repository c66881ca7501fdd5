// The closing question of an assistant answer, chosen by what the question asks about.
#pragma once

#include <QString>

namespace BibleVelmoReflection {

QString question(const QString& askedQuestion);

} // namespace BibleVelmoReflection
