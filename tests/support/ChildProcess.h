// Lets a test start its own executable again as a helper process (a writer to kill,
// a concurrent writer, a window for another process to read) by naming an entry point
// registered with ORV_CHILD_ENTRY, ORV_WIDGETS_CHILD_ENTRY for one that shows widgets, or
// ORV_PROGRAM_CHILD_ENTRY for one that runs the program's own entry.
#pragma once

#include <QProcess>
#include <QStringList>
#include <functional>

namespace TestSupport {

inline constexpr const char* childSwitch = "--orv-child";

using ChildEntry = std::function<int(const QStringList& arguments)>;

// The application object the child runs under: widgets get one in the app's locale; `own`
// none, for an entry that makes its own (the program's entry does).
enum class ChildApplication { core, widgets, own };

bool registerChildEntry(const char* name, ChildEntry entry,
                        ChildApplication application = ChildApplication::core);
// `argv[0]` is the program; the entry gets the arguments after its name.
int runChildEntry(int argc, char** argv);
// The child's `argv[0]` alone, as an entry that makes its own application passes it on.
char** childProgramArguments(int& argc);

// Starts this executable as the child `name` with `arguments`; output goes to the process.
void startChild(QProcess& process, const QString& name, const QStringList& arguments);

} // namespace TestSupport

#define ORV_CHILD_ENTRY(name, function)                                                            \
    static const bool orvChildEntry_##name = TestSupport::registerChildEntry(#name, function)
#define ORV_WIDGETS_CHILD_ENTRY(name, function)                                                    \
    static const bool orvChildEntry_##name =                                                       \
        TestSupport::registerChildEntry(#name, function, TestSupport::ChildApplication::widgets)
#define ORV_PROGRAM_CHILD_ENTRY(name, function)                                                    \
    static const bool orvChildEntry_##name =                                                       \
        TestSupport::registerChildEntry(#name, function, TestSupport::ChildApplication::own)
