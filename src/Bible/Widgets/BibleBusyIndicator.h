// The Bible page's indeterminate progress bar, named for screen readers.
#pragma once

class QProgressBar;
class QString;
class QSize;

namespace BibleBusyIndicator {

QProgressBar* make(const QString& accessibleName, const QSize& size);

} // namespace BibleBusyIndicator
