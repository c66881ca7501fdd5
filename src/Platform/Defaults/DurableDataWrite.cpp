/*
 * Learns whether a write worked by listening to `writeFailed` while `setData` runs.
 */
#include "Platform/Defaults/DurableDataWrite.h"

#include "Platform/Defaults/UserDefaults.h"

namespace Platform {

std::optional<QString> setDataDurably(UserDefaults& defaults, const QString& key,
                                      const QByteArray& data)
{
    const std::optional<QByteArray> earlier = defaults.dataValue(key);
    QString problem;
    const QMetaObject::Connection watch =
        QObject::connect(&defaults, &UserDefaults::writeFailed,
                         [&problem](const QString& message) { problem = message; });
    defaults.setData(key, data);
    // Disconnected before the earlier state is put back, as that writes again and a second failure
    // would replace the reason.
    QObject::disconnect(watch);
    if (problem.isEmpty())
        return std::nullopt;
    if (earlier)
        defaults.setData(key, *earlier);
    else
        defaults.remove(key);
    return problem;
}

} // namespace Platform
