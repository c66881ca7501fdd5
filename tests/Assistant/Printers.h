// Readable failure output for the assistant's values.
#pragma once

#include "Assistant/VelmoSkillState.h"

#include <ostream>

namespace Assistant {

inline void PrintTo(const VelmoSkillState& state, std::ostream* out)
{
    *out << '"' << state.message().toStdString() << '"';
}

} // namespace Assistant
