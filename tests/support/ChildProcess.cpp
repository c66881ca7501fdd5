/*
 * Keeps a table of named entry points, filled during static initialisation, and runs one of them
 * when this executable is started again with the child switch. startChild builds the command line
 * that runChildEntry takes apart.
 */
#include "ChildProcess.h"

#include "Platform/Core/AppLocale.h"
#include "ReadablePlatform.h"

#include <QApplication>
#include <QHash>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace TestSupport {

namespace {

struct Registered {
    ChildEntry entry;
    ChildApplication application = ChildApplication::core;
};

char* programName = nullptr;

// A child has no case to fail: what the screen reader meets ends it, as the crash it may be.
void endTheChild(const QString& problem)
{
    std::fprintf(stderr, "A screen reader meets this %s\n", qPrintable(problem));
    std::abort();
}

// Registrations run from static initialisers of other files in no fixed order; a static inside the
// function exists by the first of them.
QHash<QByteArray, Registered>& entries()
{
    static QHash<QByteArray, Registered> table;
    return table;
}

} // namespace

bool registerChildEntry(const char* name, ChildEntry entry, ChildApplication application)
{
    entries().insert(name, {std::move(entry), application});
    return true;
}

int runChildEntry(int argc, char** argv)
{
    // argv[1] is the switch, argv[2] the name, and the entry's arguments start at argv[3].
    const char* name = argv[2];
    const Registered registered = entries().value(name);
    if (!registered.entry) {
        std::fprintf(stderr, "no child entry named %s\n", name);
        return 2;
    }
    programName = argv[0];
    // Qt keeps a reference to this count, so it is declared before app and outlives it. A count of
    // 1 hides the switch and name from Qt.
    int appArgc = 1;
    std::unique_ptr<QCoreApplication> app;
    if (registered.application == ChildApplication::widgets) {
        app = std::make_unique<QApplication>(appArgc, argv);
        Platform::AppLocale::install();
        readAsAScreenReaderWhereAccessibilityIsOn(endTheChild);
    } else if (registered.application == ChildApplication::core) {
        app = std::make_unique<QCoreApplication>(appArgc, argv);
    }
    QStringList arguments;
    for (int i = 3; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return registered.entry(arguments);
}

char** childProgramArguments(int& argc)
{
    // Filled on the first call, so runChildEntry must have set programName by then.
    static char* arguments[] = {programName, nullptr};
    argc = 1;
    return arguments;
}

void startChild(QProcess& process, const QString& name, const QStringList& arguments)
{
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments(QStringList{QString::fromLatin1(childSwitch), name} + arguments);
    process.start();
}

} // namespace TestSupport
