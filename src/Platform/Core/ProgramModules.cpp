/*
 * Builds a module's path from the program's folder and looks up its entry function by name.
 */
#include "Platform/Core/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace Platform::ProgramModules {

QString path(const QString& programFolder, const QString& fileName)
{
    return QDir::cleanPath(
        QDir(programFolder).filePath(QStringLiteral(ORV_PROGRAM_MODULES_DIR "/") + fileName));
}

QString besideProgram(const QString& fileName)
{
    return path(QCoreApplication::applicationDirPath(), fileName);
}

QFunctionPointer entry(QLibrary& module, const char* entry, const char* unavailable)
{
    // resolve() loads the library first if needed, so null means either a failed load or a missing
    // symbol; errorString() tells which.
    const QFunctionPointer found = module.resolve(entry);
    if (!found)
        std::fprintf(stderr, "%s: %s\n", unavailable, module.errorString().toUtf8().constData());
    return found;
}

} // namespace Platform::ProgramModules
