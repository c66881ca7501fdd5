/*
 * Gives each workspace its stored name, bar label and symbol from one constant table, and tells
 * which workspaces work on verses. Lookups by workspace index the table directly, while fromRaw
 * searches it by name.
 */
#include "Bible/Workspace/BibleWorkspace.h"

namespace BibleWorkspaces {

namespace {

struct Entry {
    BibleWorkspace workspace;
    const char16_t* raw;
    const char16_t* label;
    const char16_t* symbol;
};

// The rows must stand in the order of the enum's values, because entry() uses the value as an
// index without a range check. A row out of place would give one workspace the texts of another.
constexpr Entry entries[] = {
    {BibleWorkspace::reader, u"reader", u"Leitura", u"text.book.closed"},
    {BibleWorkspace::study, u"study", u"Estudo acadêmico", u"books.vertical"},
    {BibleWorkspace::translations, u"translations", u"Traduções", u"character.book.closed"},
    {BibleWorkspace::askVelmo, u"askVelmo", u"Perguntar ao Velmo", u"sparkles.rectangle.stack"},
    {BibleWorkspace::sources, u"sources", u"Fontes e licenças", u"checkmark.seal"},
};

const Entry& entry(BibleWorkspace workspace)
{
    return entries[static_cast<int>(workspace)];
}

} // namespace

const QList<BibleWorkspace>& all()
{
    // This list is separate from the table, so a new workspace has to be added to both.
    static const QList<BibleWorkspace> workspaces{
        BibleWorkspace::reader, BibleWorkspace::study, BibleWorkspace::translations,
        BibleWorkspace::askVelmo, BibleWorkspace::sources};
    return workspaces;
}

QString rawValue(BibleWorkspace workspace)
{
    return QString::fromUtf16(entry(workspace).raw);
}

std::optional<BibleWorkspace> fromRaw(const QString& raw)
{
    // The match is exact: "study" is found, while "Study" and an empty string give none.
    for (const Entry& candidate : entries)
        if (raw == QStringView(candidate.raw))
            return candidate.workspace;
    return std::nullopt;
}

QString barLabel(BibleWorkspace workspace)
{
    return QString::fromUtf16(entry(workspace).label);
}

QString barSymbol(BibleWorkspace workspace)
{
    return QString::fromUtf16(entry(workspace).symbol);
}

bool isVerseScoped(BibleWorkspace workspace)
{
    // Building on togglesVerses keeps every workspace that toggles verses verse-scoped as well;
    // study is scoped without toggling.
    return workspace == BibleWorkspace::study || togglesVerses(workspace);
}

bool togglesVerses(BibleWorkspace workspace)
{
    return workspace == BibleWorkspace::translations || workspace == BibleWorkspace::askVelmo;
}

} // namespace BibleWorkspaces
