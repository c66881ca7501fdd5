/*
 * Maps dataset and licence ids to the names, descriptions and categories shown to the reader, and
 * sorts sources into groups. One table, searched through known, answers for datasets listed by
 * exact id; for others friendlyName returns nothing, plainDescription gives a general sentence and
 * category judges by the id's text. shortName works apart from the table, by id prefix. grouped
 * combines category and friendlyName, so an edit to a table row can move a source to another group
 * or change its place there.
 */
#include "Bible/Presentation/BibleSourcePresentation.h"

#include <algorithm>

namespace BibleSourcePresentation {

namespace {

// Plain char pointers let the table be constexpr. name must not be null, since friendlyName reads
// its first character unchecked.
struct KnownDataset {
    const char* id;
    const char* name; // empty: the cross-reference project's, built below
    BibleSourceCategory category;
    const char* description;
};

using C = BibleSourceCategory;
// Ids are matched whole and case-sensitively, and the first match wins, so a new row needs an id
// not used by another. Names and descriptions hold accented letters and are decoded as UTF-8,
// while ids are compared as Latin-1 and should stay ASCII.
constexpr KnownDataset knownDatasets[] = {
    {"ebible.porbrbsl.text", "Bíblia Portuguesa Mundial", C::translations,
     "Tradução completa em português. É a leitura principal do app."},
    {"ebible.porbr2018.text", "Bíblia Livre", C::translations,
     "Tradução completa em português. É a leitura principal do app."},
    {"ebible.engwebp.text", "World English Bible", C::translations, "Tradução completa em inglês."},
    {"oshb.wlc.text", "Hebraico — Códice de Leningrado", C::originals,
     "O texto hebraico do Antigo Testamento, a partir do manuscrito mais antigo completo."},
    {"oshb.lemma-morphology", "Hebraico — gramática de cada palavra", C::originals,
     "Forma de dicionário e classe gramatical de cada palavra hebraica."},
    {"unfoldingword.ugnt", "Grego — Novo Testamento (unfoldingWord)", C::originals,
     "O texto grego do Novo Testamento, com a gramática de cada palavra."},
    {"macula.greek", "Grego — estrutura das frases (MACULA)", C::originals,
     "Como as palavras se ligam na frase e a tradução literal de cada uma (em inglês). Por ora, "
     "só 1, 2 e 3 João."},
    {"macula.hebrew", "Hebraico — estrutura das frases (MACULA)", C::originals,
     "Como as palavras se ligam na frase e a tradução literal de cada uma (em inglês). Por ora, "
     "só o Salmo 117."},
    {"stepbible.tbesg", "Dicionário breve de grego (STEPBible)", C::dictionaries,
     "Sentidos resumidos de palavras gregas (em inglês). Por ora, só os 14 primeiros números de "
     "Strong."},
    {"stepbible.tbesh-open-fields", "Dicionário breve de hebraico (STEPBible)", C::dictionaries,
     "O sentido em inglês de cada palavra hebraica e aramaica do Antigo Testamento."},
    {"strongs.greek-dictionary", "Dicionário de grego de Strong", C::dictionaries,
     "O sentido em inglês de cada palavra grega do Novo Testamento (1890, domínio público)."},
    {"ubs.greek-dictionary", "Dicionário de grego (Sociedades Bíblicas Unidas)", C::dictionaries,
     "Sentidos detalhados de palavras gregas do Novo Testamento (em inglês). Por ora, só os 8 "
     "primeiros verbetes; onde há verbete, vem antes do de Strong."},
    {"ubs.hebrew-dictionary-pt", "Dicionário de hebraico em português (Sociedades Bíblicas Unidas)",
     C::dictionaries,
     "Sentidos de palavras hebraicas, em português. Por ora, só os 2 primeiros verbetes."},
    {"unfoldingword.en-tn", "Notas de tradução (unfoldingWord)", C::studyNotes,
     "Explicam escolhas de tradução, versículo por versículo (em inglês)."},
    {"aquifer.open-study-notes-pt", "Notas de estudo (Aquifer / Tyndale)", C::studyNotes,
     "Comentários sobre contexto e sentido de cada trecho, em português."},
    {"openbible.cross-references", "", C::crossReferences,
     "Ligações entre passagens que tratam do mesmo tema, votadas por leitores."},
};

// The result points into the static table, so it stays valid after the call; null means the id is
// not listed.
const KnownDataset* known(const QString& datasetID)
{
    for (const KnownDataset& dataset : knownDatasets)
        if (datasetID == QLatin1String(dataset.id))
            return &dataset;
    return nullptr;
}

} // namespace

std::optional<QString> friendlyName(const QString& datasetID)
{
    const KnownDataset* dataset = known(datasetID);
    if (!dataset)
        return std::nullopt;
    if (*dataset->name == '\0')
        return QStringLiteral("Referências cruzadas (") + crossReferenceProjectName + u')';
    return QString::fromUtf8(dataset->name);
}

QString shortName(const QString& datasetID)
{
    // The closing dot keeps a prefix from matching a longer first part: "ubs." fits
    // "ubs.greek-dictionary" but not "ubsx.text". An empty name stands for
    // crossReferenceProjectName.
    static const std::pair<const char*, const char*> prefixes[] = {
        {"ubs.", "Sociedades Bíblicas Unidas"},
        {"stepbible.", "STEPBible"},
        {"strongs.", "Strong"},
        {"macula.", "MACULA"},
        {"unfoldingword.", "unfoldingWord"},
        {"aquifer.", "Aquifer / Tyndale"},
        {"oshb.", "Open Scriptures"},
        {"openbible.", ""},
    };
    for (const auto& [prefix, name] : prefixes)
        if (datasetID.startsWith(QLatin1String(prefix)))
            return *name == '\0' ? crossReferenceProjectName : QString::fromUtf8(name);
    // Ids with none of these prefixes, "ebible.engwebp.text" among them, come back unchanged.
    return datasetID;
}

QString plainDescription(const QString& datasetID)
{
    const KnownDataset* dataset = known(datasetID);
    return dataset ? QString::fromUtf8(dataset->description)
                   : QStringLiteral("Material de apoio ao estudo.");
}

QString plainLicense(const QString& licenseID)
{
    if (licenseID == QLatin1String("Public-Domain"))
        return QStringLiteral("Domínio público: pode ser usado e compartilhado livremente.");
    if (licenseID == QLatin1String("CC-BY-4.0"))
        return QStringLiteral(
            "Creative Commons BY 4.0: uso livre, desde que os autores sejam citados.");
    if (licenseID == QLatin1String("CC-BY-SA-4.0"))
        return QStringLiteral(
            "Creative Commons BY-SA 4.0: uso livre com crédito aos autores; adaptações mantêm a mesma licença.");
    // An unrecognised licence still shows its id: "CC-BY-3.0" yields "Licença CC-BY-3.0.".
    return QStringLiteral("Licença ") + licenseID + u'.';
}

BibleSourceCategory category(const QString& datasetID)
{
    // The table takes precedence over the rules below. An unlisted "ebible.x.text" becomes a
    // translation, another unlisted id containing "cross-reference" a cross-reference source, and
    // the remainder study notes, so originals and dictionaries are reached only through the table.
    if (const KnownDataset* dataset = known(datasetID))
        return dataset->category;
    if (datasetID.startsWith(QLatin1String("ebible.")))
        return C::translations;
    if (datasetID.contains(QLatin1String("cross-reference")))
        return C::crossReferences;
    return C::studyNotes;
}

QList<BibleSourceGroup> grouped(const QList<BibleKit::BibleSourceInfo>& sources)
{
    QList<BibleSourceGroup> groups;
    // This list fixes the order of the groups. It covers the categories that category can return,
    // so each source lands in exactly one group; a new category must be added here too, or its
    // sources would be missing from the result.
    for (const C kind :
         {C::translations, C::originals, C::dictionaries, C::studyNotes, C::crossReferences}) {
        BibleSourceGroup group{kind, {}};
        for (const BibleKit::BibleSourceInfo& source : sources)
            if (category(source.datasetID) == kind)
                group.sources.append(source);
        if (group.sources.isEmpty())
            continue;
        // The same expression as in BibleSourceCardContent::title, so cards sort by the title they
        // show. The stable sort keeps sources with equal titles in input order.
        const auto key = [](const BibleKit::BibleSourceInfo& source) {
            return friendlyName(source.datasetID).value_or(source.displayName);
        };
        std::stable_sort(
            group.sources.begin(), group.sources.end(),
            [&key](const auto& left, const auto& right) { return key(left) < key(right); });
        groups.append(group);
    }
    return groups;
}

} // namespace BibleSourcePresentation
