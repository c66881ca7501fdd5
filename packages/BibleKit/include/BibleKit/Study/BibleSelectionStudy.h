// A reader's verse selection as passages: runs of consecutive verses in canonical order, values
// looked up per verse in that order, and the selection's original words split by language.
// Pure functions; never fail.
#pragma once

#include "BibleKit/Study/BibleOriginalLanguageGroup.h"
#include "BibleKit/Study/BibleSelectionRange.h"

#include <QHash>

namespace BibleKit::BibleSelectionStudy {

// Duplicates dropped, canonical order; a reference with a subverse is a range of its own.
QList<BibleSelectionRange> ranges(const QList<BibleReference>& references);

// The values stored under each reference of the range, in its order.
template <class Value>
QList<Value> orderedValues(const BibleSelectionRange& range,
                           const QHash<BibleReference, QList<Value>>& valuesByReference)
{
    QList<Value> values;
    for (const BibleReference& reference : range.references) {
        const auto found = valuesByReference.constFind(reference);
        if (found != valuesByReference.cend())
            values.append(found.value());
    }
    return values;
}

template <class Value>
QList<Value> orderedValues(const QList<BibleSelectionRange>& ranges,
                           const QHash<BibleReference, QList<Value>>& valuesByReference)
{
    QList<Value> values;
    for (const BibleSelectionRange& range : ranges)
        values.append(orderedValues(range, valuesByReference));
    return values;
}

// Runs of adjacent words with the same language code.
QList<BibleOriginalLanguageGroup> languageGroups(const QList<OriginalToken>& tokens);

} // namespace BibleKit::BibleSelectionStudy
