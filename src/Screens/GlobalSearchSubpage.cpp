/*
 * Turns an area's table row into a tab and, when asked, writes that tab's preference into the
 * defaults. The row constructor settles which page and which type of value the row means, then
 * delegates to the plain one.
 */
#include "Screens/GlobalSearchSubpage.h"

#include "Platform/Defaults/UserDefaults.h"

GlobalSearchSubpage::GlobalSearchSubpage(QString rawValue, QString title, QString iconName,
                                         TaskFilter page, GlobalSearchPreference preference)
    : m_rawValue(std::move(rawValue)), m_title(std::move(title)), m_iconName(std::move(iconName)),
      m_page(std::move(page)), m_preference(std::move(preference))
{
}

// A set `ownPage` wins over `row.page`. Only a null `text` selects `number`; an empty but non-null
// text is still stored as a text.
GlobalSearchSubpage::GlobalSearchSubpage(const Row& row)
    : GlobalSearchSubpage(QString::fromUtf16(row.raw), QString::fromUtf16(row.title),
                          QString::fromUtf16(row.icon),
                          row.ownPage ? TaskFilter(*row.ownPage) : TaskFilter(row.page),
                          {QString::fromUtf16(row.key),
                           row.text ? GlobalSearchPreferenceValue(QString::fromUtf16(row.text))
                                    : GlobalSearchPreferenceValue(row.number)})
{
}

void GlobalSearchSubpage::apply(Platform::UserDefaults& defaults) const
{
    if (const qint64* number = std::get_if<qint64>(&m_preference.value))
        defaults.setInteger(m_preference.key, *number);
    else
        defaults.setString(m_preference.key, std::get<QString>(m_preference.value));
}
