#include "WindowFrames.h"

#include "BenchCpu.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>

namespace {

constexpr qint64 largeWindowPixels = 500'000;
// A frame shows a page when it repaints a tenth of the window or more.
constexpr qint64 pageShare = 10;

qint64 pixelsOf(const QRegion& region)
{
    qint64 pixels = 0;
    for (const QRect& rect : region)
        pixels += qint64(rect.width()) * rect.height();
    return pixels;
}

// The pixels of the large window `watched` is, or 0 when it is none.
qint64 largeWindowArea(QObject* watched)
{
    QSize size;
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        size = static_cast<QWidget*>(watched)->size();
    else if (watched->isWindowType())
        size = static_cast<QWindow*>(watched)->size();
    const qint64 pixels = qint64(size.width()) * size.height();
    return pixels >= largeWindowPixels ? pixels : 0;
}

} // namespace

WindowFrames::WindowFrames()
{
    qApp->installEventFilter(this);
}

bool WindowFrames::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (m_handling && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            m_painted += static_cast<QPaintEvent*>(event)->region().translated(
                widget->mapTo(widget->window(), QPoint()));
        }
        return false;
    }
    if ((event->type() != QEvent::UpdateRequest && event->type() != QEvent::Expose) || m_handling)
        return false;
    const qint64 area = largeWindowArea(watched);
    if (area == 0)
        return false;
    // Handled here, through the usual dispatch (filters, then the receiver), to note its end.
    m_handling = true;
    m_painted = QRegion();
    QCoreApplication::sendEvent(watched, event);
    m_handling = false;
    if (pixelsOf(m_painted) * pageShare >= area)
        m_frames.append({monotonicNanoseconds(), threadCpuNanoseconds()});
    return true;
}
