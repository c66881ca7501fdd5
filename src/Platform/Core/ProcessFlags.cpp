#include "Platform/Core/ProcessFlags.h"

#include <QFile>

namespace {

// The arguments the process was started with, program first, from the kernel's copy of its
// command line (NUL-separated).
QStringList startArguments()
{
    QFile commandLine(QStringLiteral("/proc/self/cmdline"));
    if (!commandLine.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    const QByteArray bytes = commandLine.readAll();
    for (const QByteArray& argument : bytes.split('\0'))
        arguments.append(QString::fromLocal8Bit(argument));
    // The command line ends with a NUL, which leaves one empty piece after the last argument.
    if (bytes.endsWith('\0'))
        arguments.removeLast();
    return arguments;
}

} // namespace

ProcessFlags ProcessFlags::evaluate(const QProcessEnvironment& environment,
                                    const QStringList& arguments)
{
    ProcessFlags flags;
    flags.isRunningForPreviews =
        environment.value(QStringLiteral("XCODE_RUNNING_FOR_PREVIEWS")) == QLatin1String("1");
    flags.isRunningForTests = environment.contains(QStringLiteral("XCTestConfigurationFilePath"));
    flags.isAutomationIsolationRequested =
        arguments.contains(QStringLiteral("--ui-testing-skip-legal"));
    return flags;
}

const ProcessFlags& ProcessFlags::current()
{
    static const ProcessFlags flags =
        evaluate(QProcessEnvironment::systemEnvironment(), startArguments());
    return flags;
}
