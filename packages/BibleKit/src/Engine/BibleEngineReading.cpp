// The engine's reading operations: each routed to one store, or the stores' answers merged in a
// fixed order (main corpus, optional translations by id, then the packs) and sorted stably. A
// translation an installed pack holds is read from the pack, so the main corpus's copy of it
// is left out of the translation list and the comparison.
#include "BibleKit/Engine/BibleEngine.h"

#include <QCollator>

#include <algorithm>

namespace BibleKit {
namespace {

// Names as the user's locale orders them, regardless of case.
template <class Value, class Name> void sortByLocaleName(QList<Value>& values, Name name)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(values.begin(), values.end(), [&](const Value& lhs, const Value& rhs) {
        return collator.compare(name(lhs), name(rhs)) < 0;
    });
}

// Appends one store's answer; the first failure ends the whole merge.
template <class Value>
BibleResult<void> appendAnswer(QList<Value>& values, BibleResult<QList<Value>> answer)
{
    if (!answer)
        return answer.error();
    values.append(std::move(answer).value());
    return {};
}

// The main corpus's answer, then each optional translation's, in key order. Of the main
// corpus's values only those `keepsFromMain` accepts are kept.
template <class Value, class Ask, class Keeps>
BibleResult<QList<Value>> everyTranslationStore(const BibleStore& main,
                                                const BibleEngine::TranslationStores& optional,
                                                Ask ask, Keeps keepsFromMain)
{
    BibleResult<QList<Value>> fromMain = ask(main);
    if (!fromMain)
        return fromMain.error();
    QList<Value> all = std::move(fromMain).value();
    all.removeIf([&](const Value& value) { return !keepsFromMain(value); });
    for (const auto& [id, store] : optional) {
        if (BibleResult<void> added = appendAnswer(all, ask(*store)); !added)
            return added.error();
    }
    return all;
}

} // namespace

BibleResult<QList<BibleTranslation>> BibleEngine::translations() const
{
    BibleResult<QList<BibleTranslation>> all = everyTranslationStore<BibleTranslation>(
        *m_store, m_optionalTranslationStores,
        [](const BibleStore& store) { return store.translations(); },
        [this](const BibleTranslation& translation) {
            return !m_optionalTranslationStores.contains(translation.id);
        });
    if (all)
        sortByLocaleName(all.value(), [](const BibleTranslation& t) { return t.name; });
    return all;
}

BibleResult<QList<BibleBook>> BibleEngine::books(const QString& translationID) const
{
    return routedStore(translationID).books(translationID);
}

BibleResult<std::optional<BibleChapter>> BibleEngine::chapter(const QString& bookID, qint64 chapter,
                                                              const QString& translationID) const
{
    return routedStore(translationID).chapter(bookID, chapter, translationID);
}

BibleResult<std::optional<BibleVerse>> BibleEngine::verse(const BibleReference& reference,
                                                          const QString& translationID) const
{
    return routedStore(translationID).verse(reference, translationID);
}

BibleResult<QList<BibleSearchResult>>
BibleEngine::search(const QString& query, const QString& translationID, qint64 limit) const
{
    return routedStore(translationID).search(query, translationID, limit);
}

BibleResult<QList<BibleVerse>> BibleEngine::compare(const BibleReference& reference) const
{
    BibleResult<QList<BibleVerse>> verses = everyTranslationStore<BibleVerse>(
        *m_store, m_optionalTranslationStores,
        [&reference](const BibleStore& store) { return store.translations(reference); },
        [this](const BibleVerse& verse) {
            return !m_optionalTranslationStores.contains(verse.translationID);
        });
    if (!verses)
        return verses;
    // Plain text order of the ids, unlike the names' locale order.
    std::stable_sort(verses.value().begin(), verses.value().end(),
                     [](const BibleVerse& lhs, const BibleVerse& rhs) {
                         return lhs.translationID < rhs.translationID;
                     });
    return verses;
}

BibleResult<QList<BibleSourceInfo>> BibleEngine::sources() const
{
    BibleResult<QList<BibleSourceInfo>> translations = everyTranslationStore<BibleSourceInfo>(
        *m_store, m_optionalTranslationStores,
        [](const BibleStore& store) { return store.sources(); },
        // Every database's sources are listed, a dataset in two databases twice.
        [](const BibleSourceInfo&) { return true; });
    if (!translations)
        return translations;
    QList<BibleSourceInfo> all = std::move(translations).value();
    if (m_crossReferenceStore) {
        if (BibleResult<void> added = appendAnswer(all, m_crossReferenceStore->sources()); !added)
            return added.error();
    }
    if (m_academicStore) {
        if (BibleResult<void> added = appendAnswer(all, m_academicStore->sources()); !added)
            return added.error();
    }
    sortByLocaleName(all, [](const BibleSourceInfo& s) { return s.displayName; });
    return all;
}

} // namespace BibleKit
