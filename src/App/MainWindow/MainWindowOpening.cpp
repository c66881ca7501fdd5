#include "App/MainWindow/MainWindowOpening.h"

MainWindowOpening MainWindowOpening::on(const QRect& available)
{
    if (available.isEmpty())
        return {preferredSize, false};
    const QSize room = available.size() - frameRoom;
    if (preferredSize.width() <= room.width() && preferredSize.height() <= room.height())
        return {preferredSize, false};
    return {preferredSize.boundedTo(room), true};
}
