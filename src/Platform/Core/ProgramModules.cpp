#include "Platform/Core/ProgramModules.h"

#include <QCoreApplication>
#include <QDir>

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

} // namespace Platform::ProgramModules
