// Where the program's own modules are, the shared objects it loads on first use rather than
// link: in their folder relative to the program's, the same in the build tree as once installed
// (bin/ and lib/orv-velmo/ under the prefix).
#pragma once

#include <QString>

namespace Platform::ProgramModules {

// The module `fileName` for a program in `programFolder`.
QString path(const QString& programFolder, const QString& fileName);
// The module `fileName` of the running program.
QString besideProgram(const QString& fileName);

} // namespace Platform::ProgramModules
