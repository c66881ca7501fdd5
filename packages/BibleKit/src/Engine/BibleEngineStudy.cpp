// The engine's study queries: original words, witnesses and word studies from the main corpus,
// cross references and academic entries from the packs (none without a pack), and the short
// glosses of many words at once.
#include "BibleKit/Engine/BibleEngine.h"

#include "BibleKit/Domain/BibleLexicalGlossResolver.h"

namespace BibleKit {
namespace {

// A lemma in another language is never looked up for glosses.
const QStringList glossLanguages{QStringLiteral("grc"), QStringLiteral("hbo"),
                                 QStringLiteral("arc")};
// UBS first where it has the word; Strong's has every one.
const QStringList greekGlossDatasets{QStringLiteral("ubs.greek-dictionary"),
                                     QStringLiteral("strongs.greek-dictionary")};
// Serves both "hbo" and "arc" lemmas, asked in this order.
const QStringList hebrewGlossDatasets{QStringLiteral("ubs.hebrew-dictionary-pt"),
                                      QStringLiteral("stepbible.tbesh-open-fields")};

// The lemma must be in a gloss language and share the token's own. An "arc" token whose lemma is
// filed as "hbo" therefore has no glosses.
bool hasGlosses(const OriginalToken& token)
{
    return token.lemma && glossLanguages.contains(token.lemma->languageCode) &&
           token.lemma->languageCode == token.languageCode;
}

// The callback is tested before it is called, so a caller may pass an empty one when it has no
// wish to cancel.
bool cancelled(const BibleEngine::Cancellation& isCancelled)
{
    return isCancelled && isCancelled();
}

} // namespace

BibleResult<QList<OriginalToken>> BibleEngine::originalTokens(const BibleReference& reference) const
{
    return m_store->originalTokens(reference);
}

BibleResult<QHash<BibleReference, QList<OriginalToken>>>
BibleEngine::originalTokens(const QString& bookID, qint64 chapter) const
{
    return m_store->originalTokens(bookID, chapter);
}

BibleResult<QList<OriginalToken>> BibleEngine::originalTitleTokens(const QString& bookID,
                                                                   qint64 chapter) const
{
    return m_store->originalTitleTokens(bookID, chapter);
}

BibleResult<QList<TextualWitness>> BibleEngine::witnesses(const BibleReference& reference) const
{
    return m_store->witnesses(reference);
}

BibleResult<std::optional<BibleWordStudy>> BibleEngine::wordStudy(const QString& tokenID,
                                                                  qint64 occurrenceLimit) const
{
    return m_store->wordStudy(tokenID, occurrenceLimit);
}

BibleResult<QList<BibleCrossReference>>
BibleEngine::crossReferences(const BibleReference& reference, qint64 limit) const
{
    if (!m_crossReferenceStore)
        return QList<BibleCrossReference>();
    return m_crossReferenceStore->references(reference, limit);
}

BibleResult<QList<BibleAcademicEntry>> BibleEngine::academicEntries(const BibleReference& reference,
                                                                    qint64 limit) const
{
    if (!m_academicStore)
        return QList<BibleAcademicEntry>();
    return m_academicStore->entries(reference, limit);
}

// With a pack, a token without a lemma still asks it, giving neither lookup key, so the pack
// decides what such a token gets. A token with a lemma goes through the same lookup that
// studyContext uses.
BibleResult<QList<BibleAcademicEntry>>
BibleEngine::academicLexicalEntries(const OriginalToken& token, qint64 limit) const
{
    if (!m_academicStore)
        return QList<BibleAcademicEntry>();
    if (!token.lemma)
        return m_academicStore->lexicalEntries(std::nullopt, std::nullopt, limit);
    return m_academicStore->ownLexicalEntries(*token.lemma, limit);
}

// On success each token's id is a key of the answer, with empty glosses where the token has none
// to look up. A failed query or a cancellation drops what was gathered so far, so a caller never
// gets a partial hash.
BibleResult<QHash<QString, BibleTokenGlosses>>
BibleEngine::lexicalGlosses(const QList<OriginalToken>& tokens,
                            const Cancellation& isCancelled) const
{
    // An academic pack without its gloss index is an error, but only when there are tokens to
    // gloss. With no pack the loop goes on without academic entries, and the resolver works from
    // what is left.
    if (!tokens.isEmpty() && m_academicStore && !m_lexicalGlossIndex)
        return ImportGuardError::sourceMismatch(QStringLiteral("lexical-glosses unavailable"));
    QHash<QString, BibleTokenGlosses> glosses;
    // Lemmas compare as whole values, provenance included; the cache lives for this call.
    QHash<Lemma, BibleTokenGlosses> byLemma;
    for (const OriginalToken& token : tokens) {
        if (cancelled(isCancelled))
            return BibleError::cancelled();
        // The empty value is stored on purpose: it tells a token that was handled and has no
        // glosses from an id that was never asked about.
        if (!hasGlosses(token)) {
            glosses.insert(token.id, BibleTokenGlosses());
            continue;
        }
        const Lemma& lemma = *token.lemma;
        // A word that recurs in the passage costs one round of queries. If ten tokens share a
        // lemma, the first asks the stores and the other nine copy its result.
        if (const auto cached = byLemma.constFind(lemma); cached != byLemma.cend()) {
            glosses.insert(token.id, cached.value());
            continue;
        }
        const bool greek = lemma.languageCode == u"grc";
        QList<BibleAcademicEntry> academicEntries;
        // The entries of both datasets are appended in list order, so the resolver receives the
        // preferred dataset's entries first.
        for (const QString& datasetID : greek ? greekGlossDatasets : hebrewGlossDatasets) {
            if (cancelled(isCancelled))
                return BibleError::cancelled();
            if (m_academicStore) {
                BibleResult<QList<BibleAcademicEntry>> entries =
                    m_academicStore->glossEntries(lemma, datasetID);
                if (!entries)
                    return entries.error();
                academicEntries.append(std::move(entries).value());
            }
            // Asked again after the query, so that a cancellation made while the store was working
            // is seen before the next dataset or the resolver.
            if (cancelled(isCancelled))
                return BibleError::cancelled();
        }
        QList<LexiconEntry> linked;
        // The main corpus's lexicon is asked for Greek lemmas alone; for the others the resolver
        // gets an empty list.
        if (greek) {
            BibleResult<QList<LexiconEntry>> entries = m_store->lexiconEntries(lemma.id);
            if (!entries)
                return entries.error();
            linked = std::move(entries).value();
        }
        const BibleTokenGlosses resolved = BibleLexicalGlossResolver::resolve(
            lemma, academicEntries, linked, m_registry, m_lexicalGlossIndex);
        byLemma.insert(lemma, resolved);
        glosses.insert(token.id, resolved);
    }
    // Catches a cancellation made during the last token's resolving, and the case of an empty
    // token list, where the loop never asks.
    if (cancelled(isCancelled))
        return BibleError::cancelled();
    return glosses;
}

} // namespace BibleKit
