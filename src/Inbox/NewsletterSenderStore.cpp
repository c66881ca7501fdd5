/*
 * Reads and extends a set of sender addresses held as an array in the user defaults. Both the read
 * and the addition go through the same normalisation, so lookups compare like with like. An
 * addition reads the whole set, inserts one address and writes the whole array back.
 */
#include "Inbox/NewsletterSenderStore.h"

#include "Inbox/NewsletterSenderIdentity.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QVariantList>
#include <algorithm>

namespace NewsletterSenderStore {

QSet<QString> all(const Platform::UserDefaults& defaults)
{
    QSet<QString> senders;
    const QVariantList stored =
        defaults.arrayValue(QString::fromLatin1(key)).value_or(QVariantList{});
    // Anything but an array of strings reads as no senders at all.
    if (!std::all_of(stored.begin(), stored.end(),
                     [](const QVariant& entry) { return entry.typeId() == QMetaType::QString; }))
        return senders;
    // The set merges entries that differ in form alone, and an entry that names no address is
    // dropped.
    for (const QVariant& entry : stored) {
        if (auto address = NewsletterSenderIdentity::normalizedAddress(entry.toString()))
            senders.insert(*address);
    }
    return senders;
}

bool assign(const QString& sender, Platform::UserDefaults& defaults)
{
    const auto address = NewsletterSenderIdentity::normalizedAddress(sender);
    if (!address)
        return false;
    QSet<QString> senders = all(defaults);
    if (senders.contains(*address))
        return false;
    senders.insert(*address);
    QStringList sorted(senders.begin(), senders.end());
    // Unicode composition comes before the sort, so the order is that of the texts actually
    // stored.
    for (QString& entry : sorted)
        entry = entry.normalized(QString::NormalizationForm_C);
    // QSet has no defined iteration order; sorting makes equal sets give equal arrays.
    std::sort(sorted.begin(), sorted.end());
    QVariantList array;
    for (const QString& entry : sorted)
        array.push_back(entry);
    // The result is that of the write, so a new address can still return false.
    return defaults.setArray(QString::fromLatin1(key), array);
}

} // namespace NewsletterSenderStore
