/*
 * Keeps the section providers and picks, for one sidebar entry, those to show and their order.
 * Both ways of adding end in the same owning list, the second by wrapping its values in a
 * MadeSection.
 */
#include "Settings/Widgets/SettingsSectionRegistry.h"

#include <algorithm>

namespace {

class MadeSection final : public SettingsSectionProvider {
public:
    MadeSection(SettingsSection entry, int order,
                std::function<QWidget*(SettingsPageModel&)> makeSection)
        : m_entry(entry), m_order(order), m_make(std::move(makeSection))
    {
    }
    SettingsSection entry() const override { return m_entry; }
    int order() const override { return m_order; }
    QWidget* makeSection(SettingsPageModel& page) override { return m_make(page); }

private:
    SettingsSection m_entry;
    int m_order;
    std::function<QWidget*(SettingsPageModel&)> m_make;
};

} // namespace

// The provider must not be null, as sectionsFor calls each one without a test.
void SettingsSectionRegistry::add(std::unique_ptr<SettingsSectionProvider> provider)
{
    m_providers.push_back(std::move(provider));
}

void SettingsSectionRegistry::add(SettingsSection entry, int order,
                                  std::function<QWidget*(SettingsPageModel&)> makeSection)
{
    add(std::make_unique<MadeSection>(entry, order, std::move(makeSection)));
}

// The pointers stay owned by the registry and must not be deleted. An entry without sections gives
// an empty list.
QList<SettingsSectionProvider*> SettingsSectionRegistry::sectionsFor(SettingsSection entry) const
{
    QList<SettingsSectionProvider*> sections;
    for (const auto& provider : m_providers)
        if (provider->entry() == entry)
            sections.append(provider.get());
    // Stable, so orders 310, 300, 310 become 300 and then both 310s as added.
    std::stable_sort(sections.begin(), sections.end(),
                     [](const auto* a, const auto* b) { return a->order() < b->order(); });
    return sections;
}
