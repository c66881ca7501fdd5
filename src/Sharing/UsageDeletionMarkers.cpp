/*
 * Keeps the set of pending deletions in the defaults, with nothing cached in memory: each change
 * reads the stored array, edits it as a set and writes it back whole. Adding, clearing and looking
 * up all go through marker(), so they agree only as long as the stored key stays the same.
 */
#include "Sharing/UsageDeletionMarkers.h"

#include "Platform/Defaults/UserDefaults.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {

constexpr qsizetype secretLength = 32;

} // namespace

UsageDeletionMarkers::UsageDeletionMarkers(Platform::UserDefaults& defaults) : m_defaults(defaults)
{
}

QByteArray UsageDeletionMarkers::secret() const
{
    const std::optional<QByteArray> stored = m_defaults.dataValue(secretKey);
    // A stored key of another length counts as absent and is overwritten below.
    if (stored && stored->size() == secretLength)
        return *stored;
    QByteArray made(secretLength, Qt::Uninitialized);
    QRandomGenerator::system()->generate(made.begin(), made.end());
    // Stored before it is returned, so that the next call computes the same marker for the same
    // profile.
    m_defaults.setData(secretKey, made);
    return made;
}

QString UsageDeletionMarkers::marker(const QUuid& profileID) const
{
    // The exact bytes matter: braces or upper case would give another marker and leave stored ones
    // unmatched.
    const QByteArray id = profileID.toString(QUuid::WithoutBraces).toLower().toUtf8();
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(id, secret(), QCryptographicHash::Sha256).toHex());
}

QSet<QString> UsageDeletionMarkers::pending() const
{
    QSet<QString> markers;
    for (const QVariant& value : m_defaults.arrayValue(pendingKey).value_or(QVariantList()))
        if (value.typeId() == QMetaType::QString)
            markers.insert(value.toString());
    return markers;
}

bool UsageDeletionMarkers::isPending(const QUuid& profileID) const
{
    return pending().contains(marker(profileID));
}

void UsageDeletionMarkers::add(const QUuid& profileID)
{
    QSet<QString> markers = pending();
    markers.insert(marker(profileID));
    store(markers);
}

void UsageDeletionMarkers::clear(const QUuid& profileID)
{
    QSet<QString> markers = pending();
    markers.remove(marker(profileID));
    store(markers);
}

void UsageDeletionMarkers::store(const QSet<QString>& markers)
{
    QStringList sorted(markers.begin(), markers.end());
    // A QSet has no stable order; sorting makes equal sets write equal arrays.
    sorted.sort();
    m_defaults.setArray(pendingKey, QVariantList(sorted.begin(), sorted.end()));
}
