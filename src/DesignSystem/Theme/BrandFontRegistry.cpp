#include "DesignSystem/Theme/BrandFontRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <utility>

namespace DesignSystem {

BrandFontRegistry::Families BrandFontRegistry::registerFolder(const QString& folder)
{
    (void)QFontDatabase::families();
    Families families;
    const QDir files(folder);
    // Told by the name's end: a name filter is a regular expression, compiled to machine code
    // (mapping memory, which the other threads of the start wait for).
    for (const QString& name : files.entryList(QDir::Files, QDir::Name)) {
        if (!name.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive))
            continue;
        const int id = QFontDatabase::addApplicationFont(files.filePath(name));
        if (id < 0)
            continue;
        const QStringList named = QFontDatabase::applicationFontFamilies(id);
        if (!named.isEmpty())
            families.insert(QFileInfo(name).completeBaseName(), named.first());
    }
    return families;
}

void BrandFontRegistry::registerIfNeeded()
{
    if (m_didRegister)
        return;
    m_didRegister = true;
    std::optional<Families> registered;
    if (m_registeredElsewhere)
        registered = std::exchange(m_registeredElsewhere, {})();
    m_families = registered ? *std::move(registered) : registerFolder(m_folder);
}

std::optional<QString> BrandFontRegistry::family(const QString& fileName)
{
    registerIfNeeded();
    const auto found = m_families.constFind(fileName);
    if (found == m_families.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace DesignSystem
