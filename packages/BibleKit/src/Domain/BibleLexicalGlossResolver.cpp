/*
 * Chooses short glosses for a lemma and sorts them into an English and a Portuguese list, each
 * with its entry's id and a provenance. Lexicon entries and academic entries pass the same kind of
 * tests in resolve(): the license registry must approve the source, the dataset must suit the
 * lemma's language, and a gloss must be found in the entry's text or through the index. An entry
 * that fails a test is skipped without an error, so empty lists are a normal result. In the
 * English list the linked lexicon entries come first, sorted by id, and the academic ones follow
 * in the caller's order.
 */
#include "BibleKit/Domain/BibleLexicalGlossResolver.h"

#include <algorithm>

namespace BibleKit::BibleLexicalGlossResolver {
namespace {

bool isApprovedForShipping(const SourceProvenance& provenance, const LicenseRegistry& registry)
{
    const std::optional<LicenseRecord> record =
        registry.record(provenance.datasetID, provenance.sourceVersion);
    // One differing field is enough to refuse the source. Only the incoming checksum is
    // lowercased, so the approved set has to hold lowercase text for a match.
    return record && record->policy == LicensePolicy::bundledAllowed &&
           record->sourceID == provenance.sourceID && record->licenseID == provenance.licenseID &&
           record->licenseURL == provenance.licenseURL &&
           record->approvedChecksumsSHA256.contains(provenance.checksum.toLower());
}

// Trimmed; absent when empty, holding a control character, markup ("<", ">", "{", "}") or an
// unbalanced count of one of the bracket and quotation-mark pairs.
std::optional<QString> cleanGloss(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const QChar c : trimmed) {
        // Trimming has already removed a tab or line break at the ends; one inside the text still
        // refuses the whole gloss.
        if (c.category() == QChar::Other_Control || c == u'<' || c == u'>' || c == u'{' ||
            c == u'}')
            return std::nullopt;
    }
    const std::pair<QChar, QChar> pairs[] = {
        {u'(', u')'}, {u'[', u']'}, {QChar(0x201C), QChar(0x201D)}, {QChar(0x2018), QChar(0x2019)}};
    // Only the totals are compared, not order or nesting: "(a) b" passes and "(a" does not. U+2019
    // used as an apostrophe counts as a closing mark, so a gloss with a lone one is refused.
    for (const auto& [open, close] : pairs) {
        if (trimmed.count(open) != trimmed.count(close))
            return std::nullopt;
    }
    return trimmed;
}

bool isGlossLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

// The sense is what follows the prefix on its own line; later lines of the definition are ignored.
// The prefix has to match exactly, at the very start.
std::optional<QString> tbesgShortSense(const LexiconEntry& entry)
{
    static const QString prefix = QStringLiteral("Sentido breve (fonte): ");
    if (!entry.definition.startsWith(prefix))
        return std::nullopt;
    const QString rest = entry.definition.mid(prefix.size());
    // With no line break the search stops at the end and the whole rest is kept. A break right
    // after the prefix leaves an empty text, which cleanGloss() turns into no gloss.
    const auto lineEnd = std::find_if(rest.cbegin(), rest.cend(), isGlossLineBreak);
    return cleanGloss(rest.left(lineEnd - rest.cbegin()));
}

// The short gloss a brief lexicon's entry leads with (TBESH, Strong's), up to its next sentence.
std::optional<QString> openGloss(const BibleAcademicEntry& entry)
{
    static const QString prefix = QStringLiteral("Glosa breve: ");
    static const QStringList markers = {QStringLiteral(". Origem: "),
                                        QStringLiteral(". Forma hebraica: "),
                                        QStringLiteral(". Forma grega: "),
                                        QStringLiteral(". Transliteração: "),
                                        QStringLiteral(". Classe morfológica breve: "),
                                        QStringLiteral(". Na versão King James: ")};
    if (!entry.content.startsWith(prefix))
        return std::nullopt;
    const QString rest = entry.content.mid(prefix.size());
    // The markers may come in any order, so the one found nearest the start ends the gloss: "pai.
    // Origem: x. Forma grega: y" gives "pai".
    qsizetype earliest = -1;
    for (const QString& marker : markers) {
        const qsizetype at = rest.indexOf(marker);
        if (at >= 0 && (earliest < 0 || at < earliest))
            earliest = at;
    }
    if (earliest >= 0)
        return cleanGloss(rest.left(earliest));
    // Without a marker, the rest must be a single sentence closed by a full stop. "amor." gives
    // "amor", while "amor" and "amor. Ver x." give nothing, since nothing tells where the gloss
    // ends.
    if (!rest.endsWith(u'.'))
        return std::nullopt;
    const QString sentence = rest.chopped(1);
    if (sentence.contains(QStringLiteral(". ")))
        return std::nullopt;
    return cleanGloss(sentence);
}

bool isHebrewOrAramaic(const Lemma& lemma)
{
    return lemma.languageCode == u"hbo" || lemma.languageCode == u"arc";
}

// Accepts the bare code or the code with a region: "pt" and "pt-BR" match "pt", but "ptx" does
// not. Case matters.
bool isLanguage(const QString& code, const QString& language)
{
    return code == language || code.startsWith(language + u'-');
}

} // namespace

BibleTokenGlosses resolve(const Lemma& lemma, const QList<BibleAcademicEntry>& academicEntries,
                          const QList<LexiconEntry>& linkedEntries, const LicenseRegistry& registry,
                          const std::optional<BibleLexicalGlossIndex>& index)
{
    BibleTokenGlosses glosses;

    QList<LexiconEntry> linked = linkedEntries;
    // Ids are compared in composed form, so two spellings of the same accented id rank as equal,
    // and the stable sort then keeps them in the caller's order.
    std::stable_sort(linked.begin(), linked.end(),
                     [](const LexiconEntry& a, const LexiconEntry& b) {
                         return a.id.normalized(QString::NormalizationForm_C) <
                                b.id.normalized(QString::NormalizationForm_C);
                     });
    for (const LexiconEntry& entry : linked) {
        if (lemma.languageCode != u"grc" || entry.lemmaID != lemma.id ||
            entry.provenance.datasetID != u"stepbible.tbesg" ||
            !isApprovedForShipping(entry.provenance, registry))
            continue;
        if (const std::optional<QString> text = tbesgShortSense(entry))
            glosses.english.append({entry.id, *text, entry.provenance});
    }

    for (const BibleAcademicEntry& entry : academicEntries) {
        if (!isApprovedForShipping(entry.provenance, registry))
            continue;
        const QString& dataset = entry.provenance.datasetID;
        std::optional<QString> text;
        // Stays null for a dataset not named below, and the text stays absent when the language,
        // kind or index does not fit; either one drops the entry.
        QList<BibleLexicalGloss>* list = nullptr;
        if (dataset == u"ubs.hebrew-dictionary-pt") {
            // These glosses come only through the index, so without one the entry adds nothing.
            if (isHebrewOrAramaic(lemma) && entry.kind == u"ubs-lexicon" &&
                isLanguage(entry.languageCode, QStringLiteral("pt")) && index)
                text = index->gloss(entry);
            list = &glosses.portuguese;
        } else if (dataset == u"stepbible.tbesh-open-fields") {
            // The number chooses the entry: the Hebrew text's Aramaic words (Daniel, Ezra)
            // are stored as Hebrew, their entries as Aramaic.
            if (isHebrewOrAramaic(lemma) && entry.kind == u"stepbible-tbesh" &&
                (entry.languageCode == u"hbo" || entry.languageCode == u"arc"))
                text = openGloss(entry);
            list = &glosses.english;
        } else if (dataset == u"strongs.greek-dictionary") {
            if (lemma.languageCode == u"grc" && entry.kind == u"strongs-greek")
                text = openGloss(entry);
            list = &glosses.english;
        } else if (dataset == u"ubs.greek-dictionary") {
            if (lemma.languageCode == u"grc" && entry.kind == u"ubs-lexicon" &&
                isLanguage(entry.languageCode, QStringLiteral("en")) && index)
                text = index->gloss(entry);
            list = &glosses.english;
        }
        if (!text || !list)
            continue;
        // Only entries answered by the index have this kind once they get here. They carry the
        // provenance derived by the index class, the others their own; the license check above was
        // made on the entry's own.
        const SourceProvenance provenance =
            entry.kind == u"ubs-lexicon"
                ? BibleLexicalGlossIndex::provenanceForStructuredGloss(entry.provenance)
                : entry.provenance;
        list->append({entry.id, *text, provenance});
    }
    return glosses;
}

} // namespace BibleKit::BibleLexicalGlossResolver
