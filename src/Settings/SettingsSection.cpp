/*
 * Keeps one static table that ties each settings section to its stored text, its Portuguese title
 * and its icon name, and answers the lookups from it. A lookup by section indexes the table with
 * the enum's numeric value, while the lookup by stored text scans it row by row. The list of
 * sections is built from the same table, so it follows the table's order.
 */
#include "Settings/SettingsSection.h"

namespace SettingsSections {

namespace {

struct Entry {
    SettingsSection section;
    const char* raw;
    QString title;
    const char* icon;
};

const QList<Entry>& entries()
{
    static const QList<Entry> table = {
        {SettingsSection::account, "account", QStringLiteral("Conta"), "person.crop.circle"},
        {SettingsSection::updates, "updates", QStringLiteral("Atualizações do sistema"),
         "arrow.down.circle"},
        {SettingsSection::tracking, "tracking", QStringLiteral("Rastreamento"), "record.circle"},
        {SettingsSection::appearance, "appearance", QStringLiteral("Aparência"), "paintbrush"},
        {SettingsSection::notifications, "notifications", QStringLiteral("Notificações & Rotinas"),
         "bell"},
        {SettingsSection::localAI, "localAI", QStringLiteral("IA neste computador"), "cpu"},
        {SettingsSection::data, "data", QStringLiteral("Dados"), "externaldrive"},
        {SettingsSection::legal, "legal", QStringLiteral("Legal"), "checkmark.shield"},
    };
    return table;
}

const Entry& entry(SettingsSection section)
{
    // The enum value is the row index: tracking is 2 and reads the third row. The rows must
    // therefore keep the enum's declaration order, with one row for each value.
    return entries().at(qsizetype(section));
}

} // namespace

const QList<SettingsSection>& all()
{
    static const QList<SettingsSection> sections = [] {
        QList<SettingsSection> list;
        for (const Entry& e : entries())
            list.append(e.section);
        return list;
    }();
    return sections;
}

QString rawValue(SettingsSection section)
{
    return QString::fromLatin1(entry(section).raw);
}

SettingsSection fromRaw(const QString& raw)
{
    for (const Entry& e : entries())
        if (raw == QLatin1String(e.raw))
            return e.section;
    // The comparison is exact and case-sensitive, so "localai" does not match "localAI" and ends
    // here.
    return SettingsSection::account;
}

QString title(SettingsSection section)
{
    return entry(section).title;
}

QString icon(SettingsSection section)
{
    return QString::fromLatin1(entry(section).icon);
}

} // namespace SettingsSections
