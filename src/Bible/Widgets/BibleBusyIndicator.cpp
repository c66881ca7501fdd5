/*
 * Builds a fixed-size progress bar without a parent, which the caller has to place and own.
 */
#include "Bible/Widgets/BibleBusyIndicator.h"

#include <QProgressBar>

namespace BibleBusyIndicator {

QProgressBar* make(const QString& accessibleName, const QSize& size)
{
    auto* busy = new QProgressBar;
    // An empty range makes Qt show continuous activity instead of progress.
    busy->setRange(0, 0);
    busy->setFixedSize(size);
    busy->setTextVisible(false);
    busy->setAccessibleName(accessibleName);
    return busy;
}

} // namespace BibleBusyIndicator
