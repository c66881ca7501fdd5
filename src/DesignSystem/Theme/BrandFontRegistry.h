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
    explicit BrandFontRegistry(QString folder) : m_folder(std::move(folder)) {}

    // A file that cannot be registered, or that names no family, is skipped silently.
    void registerIfNeeded();
    bool didRegister() const { return m_didRegister; }
    // Runs once, just before the first registration: the process joins there the worker that
    // loads the system's font configuration, so that the font database never loads it itself.
    // An empty one clears it.
    void setBeforeRegistering(std::function<void()> wait) { m_beforeRegistering = std::move(wait); }
    // Registers first when that has not run yet.
    std::optional<QString> family(const QString& fileName);
    const QHash<QString, QString>& families() const { return m_families; }

private:
    QString m_folder;
    bool m_didRegister = false;
    std::function<void()> m_beforeRegistering;
    QHash<QString, QString> m_families;
};

} // namespace DesignSystem
