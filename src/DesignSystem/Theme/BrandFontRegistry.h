// Registers every TrueType file of one folder with the font database, once, and remembers the
// family each file brought in, keyed by the file name without its extension.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace DesignSystem {

class BrandFontRegistry {
public:
    // Each file's family, keyed by the file name without its extension.
    using Families = QHash<QString, QString>;

    explicit BrandFontRegistry(QString folder) : m_folder(std::move(folder)) {}

    const QString& folder() const { return m_folder; }
    // Registers every TrueType file of `folder`, after the font database has read the system's
    // faces (its own first use would). The font database is safe on any thread, so a worker
    // can do this beside the interface thread.
    static Families registerFolder(const QString& folder);

    // A file that cannot be registered, or that names no family, is skipped silently.
    void registerIfNeeded();
    bool didRegister() const { return m_didRegister; }
    // Runs once, in place of the first registration: the process joins there the worker that
    // registered the faces and takes their families; when it answers none (the worker failed),
    // the registry registers them itself. An empty one clears it.
    void setRegisteredElsewhere(std::function<std::optional<Families>()> take)
    {
        m_registeredElsewhere = std::move(take);
    }
    // Registers first when that has not run yet.
    std::optional<QString> family(const QString& fileName);
    const Families& families() const { return m_families; }

private:
    QString m_folder;
    bool m_didRegister = false;
    std::function<std::optional<Families>()> m_registeredElsewhere;
    Families m_families;
};

} // namespace DesignSystem
