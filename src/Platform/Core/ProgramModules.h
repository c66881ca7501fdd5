// Where the program's own modules are, the shared objects it loads on first use rather than
// link: in their folder relative to the program's, the same in the build tree as once installed
// (bin/ and lib/orv-velmo/ under the prefix).
#pragma once

#include <QLibrary>
#include <QString>
#include <memory>
#include <mutex>

namespace Platform {

namespace ProgramModules {

// The module `fileName` for a program in `programFolder`.
QString path(const QString& programFolder, const QString& fileName);
// The module `fileName` of the running program.
QString besideProgram(const QString& fileName);
// The module's `entry`, loading it; none when it does not load, said on standard error after
// `unavailable`.
QFunctionPointer entry(QLibrary& module, const char* entry, const char* unavailable);

} // namespace ProgramModules

// The one object a module makes through its entry (`T* entry()`), the module loaded on the
// first call, on whichever thread makes it, and kept loaded with the process: the libraries it
// brings do not unload cleanly. None when the module did not load.
template <class T> class ProgramModule {
public:
    ProgramModule(const QString& path, const char* entry, const char* unavailable)
        : m_module(path), m_entry(entry), m_unavailable(unavailable)
    {
        m_module.setLoadHints(QLibrary::PreventUnloadHint);
    }
    ~ProgramModule()
    {
        // Freed with the module's own code, while the module is loaded.
        m_made.reset();
    }
    ProgramModule(const ProgramModule&) = delete;
    ProgramModule& operator=(const ProgramModule&) = delete;

    T* get()
    {
        std::call_once(m_loaded, [this] {
            using Make = T* (*)();
            if (const auto make =
                    reinterpret_cast<Make>(ProgramModules::entry(m_module, m_entry, m_unavailable)))
                m_made.reset(make());
        });
        return m_made.get();
    }

private:
    QLibrary m_module;
    const char* m_entry;
    const char* m_unavailable;
    std::once_flag m_loaded;
    std::unique_ptr<T> m_made;
};

} // namespace Platform
