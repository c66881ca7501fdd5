// Where a damaged file of ours is kept beside itself: "<name>.damaged-<UTC time>", or that name
// with "-2", "-3"… when it is taken, the name shortened to fit the file system's limit. A file set
// aside never takes the place of one set aside before.
#pragma once

#include <QString>
#include <QStringList>

class QDateTime;

namespace Platform::SetAsidePath {

// `companions` are the suffixes of files kept with it under the same name ("-wal", "-shm"): the
// name is free for each of them too.
QString unusedBeside(const QString& path, const QDateTime& now, const QStringList& companions = {});

} // namespace Platform::SetAsidePath
