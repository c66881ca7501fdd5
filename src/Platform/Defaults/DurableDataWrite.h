// A data value that counts only once it is on disk, as a consent receipt: when the suite cannot
// write it, the earlier value (or its absence) is put back, since what stays in memory would be
// written with the next change, and the reason is the answer.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Platform {

class UserDefaults;

// None when the value was written.
std::optional<QString> setDataDurably(UserDefaults& defaults, const QString& key,
                                      const QByteArray& data);

} // namespace Platform
