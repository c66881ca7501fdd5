// The value a cache of at most `capacity` entries keeps for `key`, made and kept when it is
// missing. A full cache forgets everything at once: the painted views that keep these draw the
// same few hundred texts and pictures over and over, so what they need comes straight back, and
// no order of use has to be kept on every lookup.
#pragma once

#include <QHash>

namespace Platform {

template <class Key, class Value, class Make>
const Value& keptOrMade(QHash<Key, Value>& cache, const Key& key, qsizetype capacity, Make make)
{
    if (const auto found = cache.constFind(key); found != cache.cend())
        return *found;
    if (cache.size() >= capacity)
        cache.clear();
    return *cache.insert(key, make());
}

} // namespace Platform
