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

int runChildEntry(int argc, char** argv)
{
    const char* name = argv[2];
    const auto entry = entries().value(name);
    if (!entry) {
        std::fprintf(stderr, "no child entry named %s\n", name);
        return 2;
    }
    int appArgc = 1;
    QCoreApplication app(appArgc, argv);
    QStringList arguments;
    for (int i = 3; i < argc; ++i)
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
