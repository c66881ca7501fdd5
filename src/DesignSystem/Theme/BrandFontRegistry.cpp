#include "DesignSystem/Theme/BrandFontRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

#include <utility>

namespace DesignSystem {

void BrandFontRegistry::registerIfNeeded()
{
    if (m_didRegister)
        return;
    m_didRegister = true;
    if (m_beforeRegistering)
        std::exchange(m_beforeRegistering, {})();
    const QDir folder(m_folder);
    for (const QString& name :
         folder.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(name));
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            m_families.insert(QFileInfo(name).completeBaseName(), families.first());
    }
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
