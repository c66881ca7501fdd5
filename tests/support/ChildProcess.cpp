#include "ChildProcess.h"

#include <QCoreApplication>
#include <QHash>
#include <cstdio>

namespace TestSupport {

static QHash<QByteArray, ChildEntry>& entries()
{
    static QHash<QByteArray, ChildEntry> table;
    return table;
}

bool registerChildEntry(const char* name, ChildEntry entry)
{
    entries().insert(name, std::move(entry));
    return true;
}

int runChildEntry(const char* name, int argc, char** argv)
{
    const auto entry = entries().value(name);
    if (!entry) {
        std::fprintf(stderr, "no child entry named %s\n", name);
        return 2;
    }
    int appArgc = 1;
    char* appArgv[] = {argv[-3], nullptr};
    QCoreApplication app(appArgc, appArgv);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return entry(arguments);
}

void startChild(QProcess& process, const QString& name, const QStringList& arguments)
{
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QStringList{QString::fromLatin1(childSwitch), name} + arguments);
    process.start();
}

} // namespace TestSupport
